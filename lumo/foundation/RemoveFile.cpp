/*
 * Deletes a file through Boost.Filesystem and turns both error codes and exceptions into the
 * result 1.
 */
#include "lumo/foundation/RemoveFile.h"

#include <boost/filesystem/operations.hpp>

namespace lumo::os {

int RemoveFile(const lumo::filesystem::Path& path) {
  try {
    boost::system::error_code error;
    boost::filesystem::remove(boost::filesystem::path(path.Text()), error);
    return error ? 1 : 0;
  } catch (...) {
    return 1;
  }
}

}  // namespace lumo::os
