/*
 * Gives a template-built wxDialog a class-library life cycle. CreateFromTemplate finds the
 * template by id or name and makes the native wxDialog once, reusing it on later creations. It
 * then sizes the dialog, calls OnCreate, builds the controls and records the normal rectangle.
 * DoModal and CreateModeless wrap this around OnInitDialog. OK and Cancel travel as wxEVT_BUTTON
 * commands from clicks, SendCommand, Enter, Esc or the close box, and TryAfter sends those that no
 * table handled to OnOK and OnCancel. windowCreated marks the span from creation to DestroyWindow.
 */
#include "platform/gui/Dialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "platform/gui/ScreenRoom.h"

namespace platform::gui {
namespace {

// The client size that `window` opens at: its template's, or for a dialog with a sizing
// border as much of it as the screen holds with the frame (on Windows a sizing window's size
// at creation is limited to the largest it can be dragged to, the screen's).
wxSize OpeningClientSize(const wxTopLevelWindow& window) {
  // The window's rectangle is clamped to the screen, and the frame (outer size minus client size)
  // is subtracted to get a client size.
  return FitOnScreen(window, window.GetRect()).GetSize() - (window.GetSize() - window.GetClientSize());
}

}  // namespace

const wxWindow& DataExchange::Window() const { return dialog; }

Dialog::Dialog() { BindHandlers(); }

Dialog::Dialog(unsigned templateId, wxWindow* parent) : templateId(templateId), templateParent(parent) {
  BindHandlers();
}

Dialog::Dialog(const std::string& templateName, wxWindow* parent)
    : templateName(templateName), templateParent(parent) {
  BindHandlers();
}

Dialog::~Dialog() = default;

void Dialog::BindHandlers() {
  Bind(wxEVT_CHAR_HOOK, &Dialog::OnCharHook, this);
  Bind(wxEVT_CLOSE_WINDOW, &Dialog::OnClose, this);
  Bind(wxEVT_MOVE, &Dialog::OnMoveOrSize, this);
  Bind(wxEVT_SIZE, &Dialog::OnMoveOrSize, this);
}

const DialogTemplate* Dialog::FindTemplate() const {
  // A set id wins over the name. Each SetTemplate clears the other.
  return templateId ? FindDialogTemplate(*templateId) : FindDialogTemplate(templateName);
}

bool Dialog::CreateFromTemplate() {
  const DialogTemplate* dialog = FindTemplate();
  // A second creation while a window exists fails, which DoModal reports as -1.
  if (!dialog || windowCreated) return false;
  const wxString caption = wxString::FromUTF8(dialog->caption);
  if (!nativeCreated) {
    // The native window is made once; a later creation of the same object reuses it.
    if (!wxDialog::Create(templateParent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, dialog->style))
      return false;
    nativeCreated = true;
    // OK and Cancel are ours to route (TryAfter), not wx's built-in dialog buttons.
    SetAffirmativeId(wxID_NONE);
    SetEscapeId(wxID_NONE);
  } else {
    SetTitle(caption);
    SetWindowStyleFlag(dialog->style);
  }
  // Clears a minimum size left by an earlier creation or by UpdateMinMaxInfo, so the template size
  // can apply.
  SetMinSize(wxDefaultSize);
  SizeFromTemplate(*this, *dialog);
  windowCreated = true;
  // The controls take their template places; a dialog that opens smaller moves them after.
  const wxSize opening = OpeningClientSize(*this);
  // OnCreate receives the outer rectangle at the opening client size.
  const wxRect rect(GetPosition(), opening + (GetSize() - GetClientSize()));
  if (OnCreate({rect.x, rect.y, rect.width, rect.height, GetWindowStyleFlag()}) == -1) {
    // The native window stays made, so a later creation takes the reuse branch.
    windowCreated = false;
    return false;
  }
  UpdateMinMaxInfo();
  layout = CreateTemplateControls(*this, *dialog);
  // The controls were placed at the template size. A dialog that opens smaller shrinks now and
  // lets the layout move them.
  if (GetClientSize() != opening) {
    SetClientSize(opening);
    if (layout) layout->OpenAtCurrentSize();
  }
  normalRect = GetRect();
  return true;
}

int Dialog::DoModal() {
  if (!CreateFromTemplate()) return -1;
  // EndDialog called from OnInitDialog, before any loop runs, is recorded instead of ending a
  // loop. ShowModal is then skipped and the stored code returned.
  inModalSetup = true;
  endedDuringSetup = false;
  OnInitDialog();
  inModalSetup = false;
  const int result = endedDuringSetup ? GetReturnCode() : ShowModal();
  // Runs after every modal run, so derived closing work in DestroyWindow always happens.
  DestroyWindow();
  return result;
}

bool Dialog::Create(unsigned id, wxWindow* parent) {
  SetTemplate(id);
  return CreateModeless(parent);
}

bool Dialog::Create(const std::string& name, wxWindow* parent) {
  SetTemplate(name);
  return CreateModeless(parent);
}

bool Dialog::CreateModeless(wxWindow* parent) {
  templateParent = parent;
  if (!CreateFromTemplate()) return false;
  OnInitDialog();
  if (FindTemplate()->visible) Show();
  return true;
}

bool Dialog::DestroyWindow() {
  if (!windowCreated) return false;
  // A still-running modal loop is ended with Cancel before the controls go.
  if (IsModal()) EndModal(wxID_CANCEL);
  layout.reset();
  DestroyChildren();
  Hide();
  // The dialog returns to its normal state so that the next creation starts from it.
  if (IsIconized()) Iconize(false);
  if (IsMaximized()) Maximize(false);
  SetMinSize(wxDefaultSize);
  windowCreated = false;
  PostNcDestroy();
  return true;
}

void Dialog::EndDialog(int result) {
  if (IsModal()) {
    EndModal(result);
    return;
  }
  // This path is for a modeless dialog or a modal one still in setup: the code is stored for
  // GetReturnCode and the dialog hidden.
  SetReturnCode(result);
  if (inModalSetup) endedDuringSetup = true;
  Hide();
}

bool Dialog::UpdateData(bool saveAndValidate) {
  DataExchange exchange(*this, saveAndValidate);
  DoDataExchange(exchange);
  return !exchange.Failed();
}

bool Dialog::GetWindowPlacement(WindowPlacement& placement) const {
  return windowCreated && GetTopLevelPlacement(*this, normalRect, placement);
}

bool Dialog::SetWindowPlacement(const WindowPlacement& placement) {
  return windowCreated && SetTopLevelPlacement(*this, placement, normalRect);
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
  if (UpdateData(true)) EndDialog(wxID_OK);
}

void Dialog::OnCancel() { EndDialog(wxID_CANCEL); }

int Dialog::OnCreate(const CreateStruct&) { return 0; }

void Dialog::OnGetMinMaxInfo(MinMaxInfo&) {}

void Dialog::UpdateMinMaxInfo() {
  MinMaxInfo info;
  OnGetMinMaxInfo(info);
  SetMinSize(info.minTrackSize);
}

void Dialog::SetTemplate(unsigned id) {
  templateId = id;
  templateName.clear();
}

void Dialog::SetTemplate(const std::string& name) {
  templateId.reset();
  templateName = name;
}

void Dialog::SendCommand(int id) {
  wxCommandEvent command(wxEVT_BUTTON, id);
  command.SetEventObject(this);
  // Going through the event tables lets a derived class take the command first. Only when none did
  // does TryAfter reach OnOK or OnCancel.
  ProcessWindowEvent(command);
}

bool Dialog::TryAfter(wxEvent& event) {
  if (event.GetEventType() == wxEVT_BUTTON) {
    if (event.GetId() == wxID_OK) {
      OnOK();
      return true;
    }
    if (event.GetId() == wxID_CANCEL) {
      OnCancel();
      return true;
    }
  }
  return wxDialog::TryAfter(event);
}

void Dialog::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE) {
    SendCommand(wxID_CANCEL);
    return;
  }
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    wxWindow* focus = FindFocus();
    const auto* text = dynamic_cast<wxTextCtrl*>(focus);
    // A focused button takes Enter as its own click; a multi-line edit takes it as a new line.
    if (!dynamic_cast<wxButton*>(focus) && !(text && text->IsMultiLine())) {
      auto* button = dynamic_cast<wxButton*>(GetDefaultItem());
      // The default item is used only when it is an enabled button; otherwise Enter acts as OK.
      SendCommand(button && button->IsEnabled() ? button->GetId() : wxID_OK);
      return;
    }
  }
  event.Skip();
}

void Dialog::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed proceeds normally. Otherwise the close box acts as Cancel, and
  // OnCancel decides whether the dialog ends.
  if (!event.CanVeto()) {
    event.Skip();
    return;
  }
  SendCommand(wxID_CANCEL);
}

void Dialog::OnMoveOrSize(wxEvent& event) {
  // Only the normal-state rectangle is kept, so the placement calls restore the size the dialog
  // had before it was minimized or maximized.
  if (windowCreated && !IsIconized() && !IsMaximized()) normalRect = GetRect();
  event.Skip();
}

}  // namespace platform::gui
