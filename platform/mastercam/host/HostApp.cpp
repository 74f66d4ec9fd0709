// The host program: a small stand-in for the CAM host that a person can use.
// It opens a document with one machine group (none with --no-machine-group),
// loads the plug-in Velk_Cindral from its add-ins folder, asks m_version with
// its version number and offers the plug-in's command, which calls m_main.
//
//   mastercam [--no-machine-group] [--plugin FILE]

#include <wx/app.h>
#include <wx/cmdline.h>

#include <filesystem>
#include <memory>

#include "platform/mastercam/Application.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/host/ChookLoader.h"
#include "platform/mastercam/host/HostFolders.h"
#include "platform/mastercam/host/HostFrame.h"
#include "platform/process/ModulePath.h"

namespace platform::mastercam {
namespace {

constexpr const char* kPluginFile = "Velk_Cindral.so";

std::string ProgramFolder() {
  const std::string program = platform::process::ProgramPath();
  return program.empty() ? std::string(".") : std::filesystem::path(program).parent_path().string();
}

class HostApp : public wxApp {
 public:
  void OnInitCmdLine(wxCmdLineParser& parser) override {
    wxApp::OnInitCmdLine(parser);
    parser.AddSwitch("", "no-machine-group", "open a document without a machine group");
    parser.AddOption("", "plugin", "the plug-in file (default: Velk_Cindral.so in the add-ins folder)");
  }
  bool OnCmdLineParsed(wxCmdLineParser& parser) override {
    withoutMachineGroup_ = parser.Found("no-machine-group");
    wxString plugin;
    if (parser.Found("plugin", &plugin)) plugin_ = plugin.utf8_string();
    return wxApp::OnCmdLineParsed(parser);
  }
  bool OnInit() override {
    if (!wxApp::OnInit()) return false;
    ResetDocument();
    Document& document = CurrentDocument();
    document.folders = HostFoldersFor(ProgramFolder());
    document.mainMachineGroupCount = withoutMachineGroup_ ? 0 : 1;
    const std::string file = plugin_.empty() ? document.folders[kMcFolderAddIns] + kPluginFile : plugin_;
    auto* frame = new HostFrame(std::make_unique<ChookLoader>(file), file);
    frame->Show();
    return true;
  }

 private:
  bool withoutMachineGroup_ = false;
  std::string plugin_;
};

}  // namespace
}  // namespace platform::mastercam

wxIMPLEMENT_APP(platform::mastercam::HostApp);
