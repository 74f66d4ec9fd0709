#pragma once
// Environment variables set for one test and put back when it ends.

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::testing {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
      it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }
  }

  // Sets the variable; a null value unsets it.
  void Set(const char* name, const char* value) {
    const char* old = getenv(name);
    kept.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

}  // namespace platform::testing
