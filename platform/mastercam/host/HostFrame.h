#pragma once
// The host program's window: the command button and the current document
// (machine groups, tool list, levels, drawn profiles).

#include <wx/frame.h>

#include <memory>

class wxListCtrl;
class wxStaticText;

namespace platform::mastercam {

class ChookLoader;
class DialogResponder;
class ProfileCanvas;
class ScopedMessageResponder;

class HostFrame : public wxFrame {
 public:
  // `plugin` may have failed to load; the frame then says why and offers no command.
  HostFrame(std::unique_ptr<ChookLoader> plugin, const std::string& pluginFile);
  ~HostFrame() override;

  // Shows the document as it stands.
  void RefreshDocument();

 private:
  void OnRunCommand(wxCommandEvent& event);
  // Runs the plug-in's command and shows the document it left.
  void RunCommand();

  std::unique_ptr<ChookLoader> plugin_;
  std::unique_ptr<DialogResponder> responder_;
  std::unique_ptr<ScopedMessageResponder> installedResponder_;
  wxStaticText* status_ = nullptr;
  wxListCtrl* tools_ = nullptr;
  wxListCtrl* levels_ = nullptr;
  ProfileCanvas* profiles_ = nullptr;
};

}  // namespace platform::mastercam
