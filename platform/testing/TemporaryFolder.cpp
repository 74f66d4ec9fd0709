/*
 * Creates a uniquely named folder under the system temporary directory and removes it, with all
 * its content, on destruction. The two byte helpers read and write whole files by path.
 */
#include "platform/testing/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::testing {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  // mkdtemp makes the folder with mode 0700, so a copied password file is never readable by others.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so `pattern` holds the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot create a temporary folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path, ignored);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields equal iterators, and so an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is flushed and closed at the end of this statement, and a failure goes
  // unreported.
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace platform::testing
