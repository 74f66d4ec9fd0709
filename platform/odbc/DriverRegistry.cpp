/*
 * Resolves a driver name registered in odbcinst.ini to the file of its driver library.
 * FindDriverLibrary strips braces from the name and reads the driver's "Driver" key through
 * SQLGetPrivateProfileString. A value holding a '/' is checked as the path it is. A bare name is
 * looked for beside the driver manager's own library, located with dladdr, and last through
 * dlopen's search.
 */
#include "platform/odbc/DriverRegistry.h"

#include <dlfcn.h>
#include <odbcinst.h>
#include <sql.h>

#include <filesystem>
#include <system_error>

namespace platform::odbc {
namespace {

std::string WithoutBraces(const std::string& name) {
  // Only a name that both opens with '{' and closes with '}' loses them: "{a}" gives "a", while
  // "{a" stays as it is.
  if (name.size() >= 2 && name.front() == '{' && name.back() == '}') {
    return name.substr(1, name.size() - 2);
  }
  return name;
}

// The library path that the driver's "Driver" key names, or empty.
std::string RegisteredLibrary(const std::string& driver) {
  char library[4096] = "";
  // The empty default makes an unregistered driver or a missing key come back as an empty string.
  SQLGetPrivateProfileString(driver.c_str(), "Driver", "", library, sizeof library, "ODBCINST.INI");
  return library;
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

// The folder of the driver manager's own library.
std::filesystem::path DriverManagerFolder() {
  Dl_info info{};
  // dladdr on the address of SQLAllocHandle names the shared object that defines that function,
  // the driver manager's library.
  if (dladdr(reinterpret_cast<void*>(&SQLAllocHandle), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  return std::filesystem::path(info.dli_fname).parent_path();
}

bool LoadsBySystemSearch(const std::string& library) {
  // The library is loaded only to learn whether the system finds it, and is closed at once;
  // RTLD_LOCAL keeps its symbols out of the global scope meanwhile.
  void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    return false;
  }
  dlclose(handle);
  return true;
}

}  // namespace

std::optional<std::string> FindDriverLibrary(const std::string& name) {
  const std::string driver = WithoutBraces(name);
  if (driver.empty()) {
    return std::nullopt;
  }
  const std::string library = RegisteredLibrary(driver);
  if (library.empty()) {
    return std::nullopt;
  }
  // A library value with a '/' is a path: it is checked where it points and never searched for.
  if (library.find('/') != std::string::npos) {
    return IsFile(library) ? std::optional(library) : std::nullopt;
  }
  const std::filesystem::path manager = DriverManagerFolder();
  if (!manager.empty()) {
    for (const std::filesystem::path& candidate : {manager / "odbc" / library, manager / library}) {
      if (IsFile(candidate)) {
        return candidate.string();
      }
    }
  }
  return LoadsBySystemSearch(library) ? std::optional(library) : std::nullopt;
}

}  // namespace platform::odbc
