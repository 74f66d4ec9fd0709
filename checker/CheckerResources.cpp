/*
 * Builds the connection checker's dialog layout and registers it under dialog id 102, and loads
 * the program's icon bundle. The template must be registered before any CCindralCheckerDlg is
 * constructed, because the dialog is built from that id.
 */
#include "checker/CheckerResources.h"

#include <utility>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/ResourceImages.h"

namespace checker {

void RegisterCheckerTemplates() {
  using platform::gui::ControlKind;
  using platform::gui::ControlTemplate;
  // No system menu, so no close box; not resizable.
  platform::gui::DialogTemplate dialog("Cindral", 254, 146, "MS Shell Dlg", 9, wxCAPTION);
  // The band picture sits at the top-left corner; the dialog test expects it there, with its
  // bitmap the size of its control.
  dialog.Visible()
      .Add(ControlTemplate(ControlKind::Picture, wxID_ANY, "", 0, 0, 1097, 14).Image(IDB_BAND))
      .Add(ControlTemplate(ControlKind::PushButton, wxID_CANCEL, "閉じる", 196, 124, 50, 14))
      .Add(ControlTemplate(ControlKind::PushButton, IDC_CHECK, "Cindralサーバー接続チェックを実行...", 40, 29,
                           172, 14))
      .Add(ControlTemplate(ControlKind::StaticText, IDC_MESSAGE,
                           "お使いの環境でCindralが使用できるかどうか判定します。", 45, 56, 159, 34,
                           wxALIGN_LEFT));
  // The dialog is moved into the registry under the id that the dialog's constructor asks for.
  platform::gui::RegisterDialogTemplate(IDD_CINDRALCHECKER_DIALOG, std::move(dialog));
}

wxIconBundle LoadCheckerIcon() { return platform::gui::LoadResourceIconBundle(IDR_MAINFRAME); }

}  // namespace checker
