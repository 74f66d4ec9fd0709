#include "platform/mastercam/host/DialogResponder.h"

#include <wx/msgdlg.h>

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
  wxMessageDialog dialog(parent_, wxString::FromUTF8(shown.text), wxString::FromUTF8(shown.caption),
                         (question ? wxYES_NO : wxOK) | IconStyle(shown.icon));
  const int result = dialog.ShowModal();
  if (!question) return MessageAnswer::Ok;
  return result == wxID_YES ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace platform::mastercam
