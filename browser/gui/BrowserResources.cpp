/*
 * Describes the browser's main dialog, About box and progress dialog as DialogTemplate values and
 * registers them under their resource ids. Each control entry gives its kind, id, text, position
 * and size. Custom controls name the factory that builds their real window (MadeBy), and Move and
 * Grow adjust how a control responds as the dialog's size changes. RegisterBrowserTemplates
 * registers all three on its first call only.
 */
#include "browser/gui/BrowserResources.h"

#include <wx/statbmp.h>

#include "browser/gui/BrowserImages.h"
#include "browser/gui/ToolListCtrl.h"
#include "norq/preview/PreviewSite.h"
#include "platform/gui/DialogTemplate.h"

namespace browser {

namespace {

using platform::gui::ControlKind;
using platform::gui::ControlTemplate;
using platform::gui::DialogTemplate;

// Report view, border, several rows selectable; check boxes and grid lines come at start-up.
wxWindow* CreateToolList(wxWindow& parent, int id, const wxPoint& position, const wxSize& size) {
  return new ToolListCtrl(&parent, id, position, size, wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
}

// The black frame IDC_PREVIEW becomes the 3D preview in its place once the dialog is on screen.
wxWindow* CreatePreview(wxWindow& parent, int id, const wxPoint& position, const wxSize& size) {
  return new norqs::PreviewSite(&parent, id, position, size);
}

wxWindow* CreateProgramIcon(wxWindow& parent, int id, const wxPoint& position, const wxSize& size) {
  // The bundle hands back its icon for the control's size, 20 x 20 in the About template.
  return new wxStaticBitmap(&parent, id, LoadProgramIcon().GetIcon(size), position, size);
}

DialogTemplate MainDialogTemplate() {
  // The style flags give a resizable dialog with a caption, system menu, close box and maximize
  // box, but no minimize box.
  DialogTemplate dialog("Cindral  Velk", 551, 298, "MS UI Gothic", 12,
                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
  dialog.Visible()
      .Add(ControlTemplate(ControlKind::DefPushButton, wxID_OK, "取り込む", 440, 280, 50, 14).Move(100, 100))
      .Add(ControlTemplate(ControlKind::PushButton, wxID_CANCEL, "キャンセル", 498, 280, 50, 14)
               .Move(100, 100))
      .Add(ControlTemplate(ControlKind::Custom, IDC_TOOLLIST, "", 7, 41, 491, 229)
               .MadeBy(CreateToolList)
               .Grow(70, 100))
      .Add(ControlTemplate(ControlKind::PushButton, IDC_SEARCH, "", 9, 14, 24, 24))
      .Add(ControlTemplate(ControlKind::PushButton, IDC_OPTION, "", 39, 20, 18, 18))
      .Add(ControlTemplate(ControlKind::PushButton, IDC_RESET, "", 483, 3, 18, 18).Hidden())
      .Add(ControlTemplate(ControlKind::PushButton, IDC_DELETE, "", 507, 3, 18, 18).Hidden())
      .Add(ControlTemplate(ControlKind::StaticText, -1, "選択工具", 449, 25, 40, 8).Hidden().Move(70, 0))
      .Add(ControlTemplate(ControlKind::Custom, IDC_PREVIEW, "", 501, 55, 48, 215)
               .MadeBy(CreatePreview)
               .Move(70, 0)
               .Grow(30, 100))
      .Add(ControlTemplate(ControlKind::PushButton, IDC_WEBSEARCH, "Web検索", 501, 40, 48, 14)
               .Move(70, 0)
               .Grow(30, 0));
  return dialog;
}

DialogTemplate AboutTemplate() {
  DialogTemplate dialog("バージョン情報 cindralVelk", 170, 62, "MS UI Gothic", 9);
  dialog.Add(ControlTemplate(ControlKind::Custom, -1, "", 14, 14, 20, 20).MadeBy(CreateProgramIcon))
      .Add({ControlKind::StaticText, IDC_VERSION, "cindralVelk, Version 1.0", 42, 14, 114, 8, wxALIGN_LEFT})
      .Add({ControlKind::StaticText, -1, "Copyright (C) 2026", 42, 26, 114, 8, wxALIGN_LEFT})
      .Add({ControlKind::DefPushButton, wxID_OK, "OK", 113, 41, 50, 14});
  return dialog;
}

DialogTemplate ProgressTemplate() {
  // The progress dialog has an empty caption. IDC_PROGRESS sits to the right of the fixed text; it
  // shares 1079 with IDC_VERSION, which lives only in the About template.
  DialogTemplate dialog("", 215, 99, "MS UI Gothic", 12);
  dialog.Add({ControlKind::PushButton, wxID_CANCEL, "キャンセル", 36, 54, 147, 14})
      .Add({ControlKind::StaticText, -1, "データを取り込み中です。", 36, 27, 108, 8, wxALIGN_LEFT})
      .Add({ControlKind::StaticText, IDC_PROGRESS, "", 153, 27, 30, 8, wxALIGN_LEFT});
  return dialog;
}

}  // namespace

void RegisterBrowserTemplates() {
  // A function-local static is initialised once, and the language makes that initialisation
  // thread-safe, so the three registrations run a single time. The (void) cast only silences the
  // unused-variable warning.
  static const bool registered = [] {
    platform::gui::RegisterDialogTemplate(IDD_CINDRALVELK_DIALOG, MainDialogTemplate());
    platform::gui::RegisterDialogTemplate(IDD_ABOUTBOX, AboutTemplate());
    platform::gui::RegisterDialogTemplate(IDD_STOPDB, ProgressTemplate());
    return true;
  }();
  (void)registered;
}

}  // namespace browser
