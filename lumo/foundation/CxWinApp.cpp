#include "lumo/foundation/CxWinApp.h"

#include <clocale>
#include <filesystem>
#include <system_error>

#include "lumo/foundation/ModulePath.h"
#include "lumo/foundation/RemoveFile.h"

namespace lumo::mfc {
namespace {

std::string ValueOf(const lumo::os::VersionStrings& strings, const char* name) {
  const auto found = strings.find(name);
  return found == strings.end() ? std::string() : found->second;
}

// Join for the data folder: an empty part adds nothing.
void JoinPart(lumo::filesystem::Path& folder, const std::string& part) {
  if (!part.empty()) {
    folder.Append(part);
  }
}

}  // namespace

CxWinApp::CxWinApp() = default;

CxWinApp::~CxWinApp() = default;

bool CxWinApp::InitInstance() {
  // The base start-up has nothing to refuse: the command line is the program's own.
  const bool result = true;
  std::setlocale(LC_ALL, "");

  const std::string mutexName = "h" + GetModulePath().GetFileTitle() + "Instance";
  alreadyRunning = instanceMutex.Create(mutexName) == 1 ? 1 : 0;

  dataFolder = GetDataFolder();
  DeleteLogFile();
  return result;
}

int CxWinApp::ExitInstance() {
  instanceMutex.Close();
  return 0;
}

lumo::filesystem::Path CxWinApp::GetModulePath() const { return lumo::os::GetProgramPath(); }

lumo::os::VersionStrings CxWinApp::GetVersionStrings() const {
  return lumo::os::ReadVersionStrings(GetModulePath());
}

lumo::filesystem::Path CxWinApp::GetDataFolder() const {
  const lumo::os::VersionStrings strings = GetVersionStrings();
  lumo::filesystem::Path folder = lumo::filesystem::Path::GetCommonDocumentsFolder();
  if (folder.IsEmpty()) {
    return folder;
  }
  JoinPart(folder, GetVendorName().utf8_string());
  JoinPart(folder, ValueOf(strings, "ProductName"));
  JoinPart(folder, ValueOf(strings, "FileDescription"));
  return folder;
}

void CxWinApp::DeleteLogFile() const {
  // Without a data folder the name would point at the root folder: nothing is ours there.
  if (dataFolder.IsEmpty()) {
    return;
  }
  const lumo::filesystem::Path logFile = dataFolder.Join(GetModulePath().GetFileTitle() + ".log");
  std::error_code error;
  if (std::filesystem::exists(logFile.Text(), error)) {
    lumo::os::RemoveFile(logFile);
  }
}

bool CxWinApp::OnInit() {
  runMessageLoop = InitInstance();
  return true;
}

int CxWinApp::OnRun() { return runMessageLoop ? wxApp::OnRun() : 0; }

int CxWinApp::OnExit() {
  ExitInstance();
  return wxApp::OnExit();
}

}  // namespace lumo::mfc
