// Started by the process tests: writes its working directory, then each argument and the
// value of PROBE_VARIABLE (or "unset"), every one followed by a NUL byte, to its standard
// output, and exits with the code in PROBE_EXIT (0 without it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  char folder[4096];
  const std::string workingDirectory = ::getcwd(folder, sizeof folder) ? folder : "?";
  std::fwrite(workingDirectory.c_str(), 1, workingDirectory.size() + 1, stdout);
  for (int i = 1; i < argc; ++i) {
    std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, stdout);
  }
  const char* variable = std::getenv("PROBE_VARIABLE");
  const std::string value = variable ? variable : "unset";
  std::fwrite(value.c_str(), 1, value.size() + 1, stdout);
  const char* exitCode = std::getenv("PROBE_EXIT");
  return exitCode ? std::atoi(exitCode) : 0;
}
