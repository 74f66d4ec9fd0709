/*
 * Routes each message box either to the scripted responder in force or to a real wx dialog.
 * ShowMessageBox resolves the Default icon, builds a record and hands it to the responder when one
 * is installed. ShowAppMessageBox only supplies the application's display name as the caption.
 * Responders stack: each constructor remembers the one it replaces and its destructor restores it,
 * so nested responders must be destroyed in reverse order of construction.
 */
#include "platform/gui/MessageBox.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace platform::gui {
namespace {

// The responder in force, or null for real boxes.
ScriptedMessageResponder* activeResponder = nullptr;

// Default becomes Question for a Yes/No box and Exclamation for an OK box, so a record never holds
// Default.
MessageIcon ResolveIcon(MessageButtons buttons, MessageIcon icon) {
  if (icon != MessageIcon::Default) return icon;
  return buttons == MessageButtons::YesNo ? MessageIcon::Question : MessageIcon::Exclamation;
}

long IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return wxICON_INFORMATION;
    case MessageIcon::Exclamation:
      return wxICON_EXCLAMATION;
    case MessageIcon::Question:
      return wxICON_QUESTION;
    case MessageIcon::Error:
      return wxICON_ERROR;
    case MessageIcon::Default:
    case MessageIcon::None:
      break;
  }
  return wxICON_NONE;
}

// An OK box accepts only Ok; a Yes/No box accepts Yes or No.
bool Fits(MessageButtons buttons, MessageAnswer answer) {
  return buttons == MessageButtons::Ok ? answer == MessageAnswer::Ok : answer != MessageAnswer::Ok;
}

MessageAnswer ShowRealBox(const MessageBoxRecord& box, wxWindow* parent) {
  const long style = (box.buttons == MessageButtons::YesNo ? wxYES_NO : wxOK) | IconStyle(box.icon);
  wxMessageDialog dialog(parent, wxString::FromUTF8(box.text), wxString::FromUTF8(box.caption), style);
  const int result = dialog.ShowModal();
  // An OK box answers Ok whatever ShowModal returned. A Yes/No box answers Yes only on wxID_YES,
  // so closing it any other way gives No.
  if (box.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return result == wxID_YES ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace

MessageAnswer ShowMessageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                             MessageIcon icon, wxWindow* parent) {
  MessageBoxRecord box{caption, text, buttons, ResolveIcon(buttons, icon), MessageAnswer::Ok};
  if (activeResponder) return activeResponder->Respond(std::move(box));
  return ShowRealBox(box, parent);
}

MessageAnswer ShowAppMessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                wxWindow* parent) {
  // Without a wx application the caption is empty.
  const std::string caption = wxTheApp ? wxTheApp->GetAppDisplayName().utf8_string() : std::string();
  return ShowMessageBox(text, caption, buttons, icon, parent);
}

ScriptedMessageResponder::ScriptedMessageResponder(std::initializer_list<MessageAnswer> answers)
    : script(answers), previous(activeResponder) {
  activeResponder = this;
}

ScriptedMessageResponder::~ScriptedMessageResponder() { activeResponder = previous; }

void ScriptedMessageResponder::Script(std::initializer_list<MessageAnswer> answers) {
  script.insert(script.end(), answers);
}

MessageAnswer ScriptedMessageResponder::Respond(MessageBoxRecord box) {
  const MessageAnswer fallback = box.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  box.answer = fallback;
  // Example: script {Yes} and an OK box: Yes does not fit, so the box is answered Ok and
  // unexpected becomes 1.
  if (nextAnswer < script.size() && Fits(box.buttons, script[nextAnswer])) {
    box.answer = script[nextAnswer];
  } else {
    ++unexpected;
  }
  // The cursor advances even past an answer that did not fit, so that answer is used up and the
  // next box gets the following one.
  if (nextAnswer < script.size()) ++nextAnswer;
  shown.push_back(box);
  return box.answer;
}

}  // namespace platform::gui
