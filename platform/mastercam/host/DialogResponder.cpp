#include "platform/mastercam/host/DialogResponder.h"

#include <wx/msgdlg.h>

#include "platform/gui/ScreenUpdate.h"

namespace platform::mastercam {
namespace {

long IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation:
      return wxICON_EXCLAMATION;
    case MessageIcon::Question:
      return wxICON_QUESTION;
    case MessageIcon::Error:
      return wxICON_ERROR;
    case MessageIcon::None:
      break;
  }
  return wxICON_NONE;
}

}  // namespace

MessageAnswer DialogResponder::Answer(const MessageRecord& shown) {
  const bool question = shown.buttons == MessageButtons::YesNo;
  int result = wxID_NO;
  {
    wxMessageDialog dialog(parent_, wxString::FromUTF8(shown.text), wxString::FromUTF8(shown.caption),
                           (question ? wxYES_NO : wxOK) | IconStyle(shown.icon));
    result = dialog.ShowModal();
  }
  // As on the host's platform, an answered box is gone from the screen at once, also when the
  // command goes on to block this thread (while the browser runs).
  platform::gui::BringScreenUpToDate();
  if (!question) return MessageAnswer::Ok;
  return result == wxID_YES ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace platform::mastercam
