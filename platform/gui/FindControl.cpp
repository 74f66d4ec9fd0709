/*
 * Reports a failed FindControl lookup on stderr and aborts. Looking the id up again separates a
 * control of the wrong type from a missing one.
 */
#include "platform/gui/FindControl.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace platform::gui {
namespace {

// The type's name as the source writes it, for the message only.
std::string ReadableName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // If demangling fails, the raw type name is used; the unique_ptr frees the buffer __cxa_demangle
  // allocates.
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void MissingControl(const wxWindow& parent, int id, const std::type_info& kind) {
  const std::string window = ReadableName(typeid(parent));
  const std::string wanted = ReadableName(kind);
  if (const wxWindow* found = parent.FindWindow(id)) {
    std::fprintf(stderr, "Control %d of %s is a %s, not a %s.\n", id, window.c_str(),
                 ReadableName(typeid(*found)).c_str(), wanted.c_str());
  } else {
    std::fprintf(stderr, "Control %d (%s) is missing from %s.\n", id, wanted.c_str(), window.c_str());
  }
  std::abort();
}

}  // namespace platform::gui
