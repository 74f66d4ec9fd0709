#pragma once
// A second connection to the sample catalogue (its owner's, through psql) that holds an
// exclusive lock on the cutting conditions for aluminium (WORK_ALMINIUM), so that a reader's
// query of them waits inside the server until the test releases the lock. No other test reads
// that table, so the lock holds up no one else.

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/ChildProcess.h"

namespace browser::testing {

class ConditionTableLock {
 public:
  // Takes the lock; Held() tells whether that worked.
  ConditionTableLock() {
    if (!FindServer()) return;
    script = folder / ("condition-lock-" + std::to_string(::getpid()) + ".sql");
    // `\!` runs cat on psql's own input: the transaction stays open until the test closes it.
    std::ofstream(script) << "begin;\nlock table WORK_ALMINIUM in access exclusive mode;\n\\echo locked\n"
                             "\\! cat > /dev/null\ncommit;\n\\echo released\n";
    holder = Psql({"-f", script.string()});
    held = holder->ReadLine(20000) == std::optional<std::string>("locked");
  }
  ~ConditionTableLock() {
    Release();
    if (!script.empty()) std::filesystem::remove(script);
  }
  ConditionTableLock(const ConditionTableLock&) = delete;
  ConditionTableLock& operator=(const ConditionTableLock&) = delete;

  bool Held() const { return held; }

  // The number of connections that wait for the lock.
  int Waiters() const {
    const auto query =
        Psql({"-tA", "-c",
              "select count(*) from pg_locks where not granted and relation = 'work_alminium'::regclass"});
    const std::optional<std::string> count = query->ReadLine(20000);
    query->Wait();
    return count ? std::atoi(count->c_str()) : -1;
  }

  // Ends the lock's transaction and its connection.
  void Release() {
    if (!holder) return;
    holder->CloseInput();
    holder->ReadLine(20000);
    holder->Wait();
    holder.reset();
    held = false;
  }

 private:
  // The server that scripts/catalogue-server runs, from the settings it wrote.
  bool FindServer() {
    const char* settings = std::getenv("CINDRAL_DB_SETTINGS");
    if (settings == nullptr) return false;
    folder = std::filesystem::path(settings).parent_path();
    std::stringstream text;
    text << std::ifstream(settings).rdbuf();
    std::smatch match;
    const std::string content = text.str();
    if (!std::regex_search(content, match, std::regex("server=127\\.0\\.0\\.1,([0-9]+)"))) return false;
    port = match[1];
    return std::filesystem::exists(folder / "pgpass") && std::filesystem::exists(folder / "server.crt");
  }

  std::unique_ptr<platform::testing::ChildProcess> Psql(std::vector<std::string> arguments) const {
    std::vector<std::string> all = {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1",
                                    "-p", port, "-U", "cindral_owner",   "-d", "cindral"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return std::make_unique<platform::testing::ChildProcess>(
        "/usr/bin/psql", all,
        platform::testing::ChildProcess::EnvironmentChanges{
            {"PGPASSFILE", (folder / "pgpass").string()},
            {"PGSSLMODE", "verify-full"},
            {"PGSSLROOTCERT", (folder / "server.crt").string()},
        });
  }

  std::filesystem::path folder;
  std::filesystem::path script;
  std::string port;
  std::unique_ptr<platform::testing::ChildProcess> holder;
  bool held = false;
};

}  // namespace browser::testing
