#include "chook/CindralCommand.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "chook/CommandMessages.h"
#include "chook/DriverCheck.h"
#include "chook/ProductVersion.h"
#include "chook/ToolImporter.h"
#include "lumo/foundation/RemoveFile.h"
#include "platform/mastercam/Application.h"
#include "platform/mastercam/MachineGroups.h"
#include "platform/mastercam/MessageBox.h"
#include "platform/process/Process.h"

namespace chook {
namespace {

using platform::mastercam::MessageAnswer;
using platform::mastercam::MessageButtons;
using platform::mastercam::MessageIcon;
using platform::mastercam::ShowMessageBox;

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// The installation folder, ending in the separator.
std::string InstallationFolder() {
  std::string addIns;
  GetApp()->GetFolder(addIns, kMcFolderAddIns);
  return addIns + kInstallationSubfolder;
}

// False when the driver is missing and the user declines its installer.
bool EnsureDatabaseDriver(const std::string& folder) {
  if (IsDatabaseDriverInstalled(folder)) {
    return true;
  }
  if (ShowMessageBox(messages::kDriverMissingQuestion, MessageButtons::YesNo, MessageIcon::Question) !=
      MessageAnswer::Yes) {
    return false;
  }
  // The installer runs on its own; the command goes on at once.
  OurShellExecute(true, kDriverInstaller, "", folder);
  return true;
}

}  // namespace

int RunCindralCommand() {
  if (TpMainGrpMgr().GetMainGrpList().GetSize() == 0) {
    ShowMessageBox(messages::kNeedsMachineDefinition);
    return 0;
  }
  const std::string folder = InstallationFolder();
  const std::string toolFile = folder + kToolFileName;
  // A tool file of an earlier run must never be imported.
  lumo::os::RemoveFile(lumo::filesystem::Path(toolFile));

  if (!EnsureDatabaseDriver(folder)) {
    return 0;
  }
  const std::string browser = folder + kBrowserProgram;
  if (!Exists(browser)) {
    ShowMessageBox(messages::kBrowserMissing);
    return 0;
  }
  platform::process::Command command(browser, {toolFile, VersionTextForBrowser()});
  command.workingDirectory = folder;
  platform::process::Process process(command);
  if (!process.Started()) {
    ShowMessageBox(messages::kStartTrouble, MessageButtons::Ok, MessageIcon::Error,
                   messages::kStartTroubleCaption);
    ShowMessageBox(messages::kCannotRunBrowser);
    return 0;
  }
  // The host is blocked until the person is done in the browser; its exit
  // code says nothing, the tool file does.
  process.Wait();

  ToolImporter importer;
  if (Exists(toolFile)) {
    importer.ImportToolFile(toolFile);
  } else {
    ShowMessageBox(messages::kNoDataReceived);
  }
  return 0;
}

}  // namespace chook
