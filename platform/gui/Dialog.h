#pragma once
// The class library's dialog on wx: a wxDialog built from a registered template (see
// DialogTemplate.h) with the life of a class-library dialog, so that dialog classes keep
// their shape (constructor with a template, OnInitDialog, DoDataExchange, OnOK, OnCancel,
// DestroyWindow):
//
//   DoModal():      window from the template -> OnCreate -> controls -> OnInitDialog ->
//                   modal loop until EndDialog -> DestroyWindow() -> the EndDialog code
//   Create(id|name, parent): the same up to OnInitDialog, modeless; shown at once when the
//                   template is visible
//   DestroyWindow(): the window goes (its controls are destroyed, it is hidden and restored);
//                   the object stays and can be created again (the native window is kept
//                   and takes the new template's caption and style; its parent stays the
//                   one of the first creation). Derived classes hook their
//                   closing work here: it runs at the end of every modal run.
//
// Commands: the buttons wxID_OK and wxID_CANCEL, the Enter key (the default button, else OK),
// the Esc key and the close box reach the virtual OnOK / OnCancel, unless a derived class
// handles the button in its own event table. Override OnOK / OnCancel rather than handling
// the close event.
//
// Derived classes chain their wx event table to Dialog as to any wx class
// (wxBEGIN_EVENT_TABLE(MyDialog, platform::gui::Dialog)). Dialog binds its own handlers
// (key hook, close, move, size) per object, so they run before the derived tables.

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FindControl.h"
#include "platform/gui/GuiApi.h"
#include "platform/gui/Placement.h"

#include <wx/dialog.h>

#include <memory>
#include <optional>
#include <string>

namespace platform::gui {

class Dialog;

// One data-exchange pass (UpdateData): binds members to the template's controls and moves
// values between them. `saveAndValidate` is true when reading the controls (OK), false when
// filling them (opening).
class PLATFORM_GUI_API DataExchange {
 public:
  DataExchange(Dialog& dialog, bool saveAndValidate) : dialog(dialog), saveAndValidate(saveAndValidate) {}

  // Binds `control` to the dialog's control `id`. The template lacking it, or holding one of
  // another kind, is a programming error: it stops as FindControl does, so no member is left
  // null for a handler to trip on.
  template <class T>
  void Control(int id, T*& control) {
    control = &FindControl<T>(Window(), id);
  }

  void Fail() { failed = true; }
  bool Failed() const { return failed; }

  Dialog& dialog;
  const bool saveAndValidate;

 private:
  const wxWindow& Window() const;
  bool failed = false;
};

// The outer window's place and size at creation, in pixels (what the create message carries).
struct CreateStruct {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  long style = 0;
};

// The tracking limits that a dialog asks for; a default size means no limit.
struct MinMaxInfo {
  wxSize minTrackSize = wxDefaultSize;
};

class PLATFORM_GUI_API Dialog : public wxDialog {
 public:
  // No template yet; give one with Create.
  Dialog();
  Dialog(unsigned templateId, wxWindow* parent);
  Dialog(const std::string& templateName, wxWindow* parent);
  ~Dialog() override;

  // Modal run; returns the code given to EndDialog, or -1 when the template is unknown, the
  // window exists already or its creation fails.
  virtual int DoModal();

  // Modeless creation from a template; false on the same failures as DoModal.
  virtual bool Create(unsigned templateId, wxWindow* parent);
  virtual bool Create(const std::string& templateName, wxWindow* parent);

  // Destroys the window (see above); false when there is none.
  virtual bool DestroyWindow();

  // True between creation and DestroyWindow.
  bool HasWindow() const { return windowCreated; }

  // Ends a modal run with `result`; hides a modeless dialog.
  void EndDialog(int result);

  // Runs DoDataExchange; false when the pass failed.
  bool UpdateData(bool saveAndValidate = true);

  // The window's placement, like the platform's; false without a window.
  bool GetWindowPlacement(WindowPlacement& placement) const;
  bool SetWindowPlacement(const WindowPlacement& placement);

 protected:
  // The base: UpdateData(false). True lets the default focus rule apply.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(DataExchange& exchange);
  // The base: UpdateData(true), then EndDialog(wxID_OK) when it succeeded.
  virtual void OnOK();
  // The base: EndDialog(wxID_CANCEL).
  virtual void OnCancel();
  // The window exists at its template size, before its controls; -1 fails the creation.
  virtual int OnCreate(const CreateStruct& create);
  // Asked after creation and whenever UpdateMinMaxInfo is called; the default asks nothing.
  virtual void OnGetMinMaxInfo(MinMaxInfo& info);
  // Last step of DestroyWindow.
  virtual void PostNcDestroy() {}

  // Asks OnGetMinMaxInfo again and applies the answer as the window's minimum size.
  void UpdateMinMaxInfo();

  // Names the template that the next DoModal uses, for a dialog constructed without one.
  void SetTemplate(unsigned templateId);
  void SetTemplate(const std::string& templateName);

  // Sends a button command with `id` through the dialog's event tables (as a click would).
  void SendCommand(int id);

  // wx: buttons wxID_OK / wxID_CANCEL that no table took go to OnOK / OnCancel.
  bool TryAfter(wxEvent& event) override;

 private:
  const DialogTemplate* FindTemplate() const;
  bool CreateFromTemplate();
  bool CreateModeless(wxWindow* parent);
  void BindHandlers();
  void OnCharHook(wxKeyEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnMoveOrSize(wxEvent& event);

  std::optional<unsigned> templateId;
  std::string templateName;
  wxWindow* templateParent = nullptr;
  bool nativeCreated = false;
  bool windowCreated = false;
  bool inModalSetup = false;
  bool endedDuringSetup = false;
  wxRect normalRect;
  std::unique_ptr<DynamicLayout> layout;
};

}  // namespace platform::gui
