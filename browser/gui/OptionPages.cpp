/*
 * Builds the three option pages from dialog templates that are registered when the first page is
 * constructed. Each page is a panel made a child of the dialog, filled with its template's
 * controls, and its controls are looked up by id through Edit, CheckBox and the spin accessors.
 * The form page ties each of its five digit-only edits to an up-down control. The data page ties
 * its record-limit edit to one and shows the tool-name help on "?". The URL page holds three check
 * boxes, and every page swallows Enter and Esc.
 */
#include "browser/gui/OptionPages.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FindControl.h"
#include "platform/gui/MessageBox.h"

namespace browser {

namespace {

using platform::gui::ControlKind;
using platform::gui::ControlTemplate;
using platform::gui::DialogTemplate;

// An up-down control in the template.
ControlTemplate UpDown(int id, int x, int y, int width, int height) {
  // A custom control whose factory makes a SpinBuddy at the template's place and size, under the
  // page being built.
  return ControlTemplate(ControlKind::Custom, id, "", x, y, width, height)
      .MadeBy([](wxWindow& parent, int controlId, const wxPoint& place, const wxSize& size) -> wxWindow* {
        return new SpinBuddy(&parent, controlId, place, size);
      });
}

// Templates 142, 143 and 184, positions and sizes in dialog units.
void RegisterPageTemplates() {
  // Runs once. Every page's constructor calls this, so whichever page comes first registers all
  // three templates.
  static const bool registered = [] {
    DialogTemplate form("", 156, 120, "MS UI Gothic", 12, 0);
    const char* const labels[] = {"首下長指定無　　　全長×", "ホルダー径　　　シャンク径×", "ホルダー長",
                                  "切込み速度　　　　切削×", "退避速度"};
    const bool percent[] = {true, true, false, true, false};
    for (int i = 0; i < Dlg_0_op_form::kEditCount; ++i) {
      // Rows are 20 units apart starting at 10, so row 0 sits at 10 and row 4 at 90, and each
      // label sits 2 lower than its edit.
      const int y = 10 + 20 * i;
      form.Add({ControlKind::StaticText, -1, labels[i], 7, y + 2, 88, 9})
          .Add({ControlKind::Edit, Dlg_0_op_form::kShoulder + i, "", 96, y, 46, 12})
          .Add(UpDown(Dlg_0_op_form::kShoulderSpin + i, 132, y, 10, 12));
      // Only rows 0, 1 and 3 get a "%" sign after the up-down.
      if (percent[i]) form.Add({ControlKind::StaticText, -1, "%", 144, y + 2, 8, 9});
    }
    // The old-format check box is hidden, but the dialog still reads and writes its state.
    form.Add(ControlTemplate(ControlKind::CheckBox, Dlg_0_op_form::kOldFormat,
                             "Mastercam工具出力時、旧方式で出力する", 7, 108, 145, 10)
                 .Hidden());
    platform::gui::RegisterDialogTemplate(Dlg_0_op_form::kTemplateId, std::move(form));

    platform::gui::RegisterDialogTemplate(
        Dlg_0_op_data::kTemplateId,
        DialogTemplate("", 156, 110, "MS UI Gothic", 12, 0)
            .Add({ControlKind::StaticText, -1, "データ取得最大件数", 7, 12, 90, 9})
            .Add({ControlKind::Edit, Dlg_0_op_data::kMaxData, "", 98, 10, 46, 12})
            .Add(UpDown(Dlg_0_op_data::kMaxDataSpin, 134, 10, 10, 12))
            .Add({ControlKind::StaticText, -1, "工具名に追記するテキスト", 7, 36, 110, 9})
            .Add({ControlKind::PushButton, Dlg_0_op_data::kHelp, "?", 126, 32, 18, 14})
            .Add({ControlKind::Edit, Dlg_0_op_data::kToolNameAfter, "", 7, 50, 137, 12}));

    platform::gui::RegisterDialogTemplate(
        Dlg_0_op_url::kTemplateId,
        DialogTemplate("", 309, 176, "MS UI Gothic", 12, 0)
            .Add({ControlKind::StaticText, -1, "Web検索実行時、起動するWebサイト", 7, 7, 160, 9})
            .Add({ControlKind::CheckBox, Dlg_0_op_url::kAmazon, "amazon", 14, 22, 100, 11})
            .Add({ControlKind::CheckBox, Dlg_0_op_url::kMisumi, "MiSUMi-VONA", 14, 38, 100, 11})
            .Add({ControlKind::CheckBox, Dlg_0_op_url::kMonotaro, "モノタロウ", 14, 54, 100, 11})
            .Add(ControlTemplate(ControlKind::DefPushButton, wxID_OK, "OK", 198, 155, 50, 14).Hidden())
            .Add(ControlTemplate(ControlKind::PushButton, wxID_CANCEL, "キャンセル", 252, 155, 50, 14)
                     .Hidden()));
    return true;
  }();
  (void)registered;
}

}  // namespace

using platform::gui::FindControl;

const char* const kToolNameHelpText =
    "■工具名称に、工具情報等を追記できます。\n"
    "\n"
    "変数一覧:\n"
    "全長:@dLength@\n"
    "首下長:@dSholderLength@\n"
    "刃長:@dFluteLength@\n"
    "工具径:@dDia@\n"
    "コーナーR:@dCrad@\n"
    "刃数:@nFlute@\n"
    "テーパー角:@dTaperAngle@\n"
    "ねじれ角:@dTwistAngle@\n"
    "ランピング角:@dRampingAngle@\n"
    "ヘリカル半径:@dHelicalRad@\n"
    "首径:@dNeckDia@\n"
    "首接続長:@dNeckLength@\n"
    "首テーパー角:@dNeckTaperAngle@\n"
    "首部R:@dNeckRad@\n"
    "首角度:@dNeckAngle@\n"
    "シャンクテーパー角:@dShankTaperAngle@\n"
    "シャンク径:@dShankDia@\n"
    "\n"
    "\n"
    "例\n"
    "工具名に追記するテキスト:-D@dDia@L@dLength@\n"
    "工具径が10mm 工具長が150mmの工具の検索結果\n"
    "\n"
    "工具名称-D10L150\n";

// Registration comes first, since BuildFromTemplate takes the template that FindDialogTemplate
// finds by id.
OptionPage::OptionPage(wxWindow& dialog, unsigned templateId) : wxPanel(&dialog, wxID_ANY) {
  RegisterPageTemplates();
  // The page's controls have no resize shares: the page is placed once.
  platform::gui::BuildFromTemplate(*this, *platform::gui::FindDialogTemplate(templateId));
  Bind(wxEVT_CHAR_HOOK, &OptionPage::OnCharHook, this);
}

wxTextCtrl& OptionPage::Edit(int id) const { return FindControl<wxTextCtrl>(*this, id); }

wxCheckBox& OptionPage::CheckBox(int id) const { return FindControl<wxCheckBox>(*this, id); }

SpinBuddy& Dlg_0_op_form::Spin(int i) const { return FindControl<SpinBuddy>(*this, kShoulderSpin + i); }

SpinBuddy& Dlg_0_op_data::MaxDataSpin() const { return FindControl<SpinBuddy>(*this, kMaxDataSpin); }

void OptionPage::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // A key swallowed here goes no further, so it neither ends the dialog nor presses a button.
  if (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) return;
  event.Skip();
}

Dlg_0_op_form::Dlg_0_op_form(wxWindow& dialog) : OptionPage(dialog, kTemplateId) {
  for (int i = 0; i < kEditCount; ++i) {
    wxTextCtrl& edit = Edit(kShoulder + i);
    // Only digits can be typed, and each edit then gets its up-down control attached.
    edit.SetValidator(wxTextValidator(wxFILTER_DIGITS));
    Spin(i).AttachTo(edit);
  }
}

Dlg_0_op_data::Dlg_0_op_data(wxWindow& dialog) : OptionPage(dialog, kTemplateId) {
  // The record-limit edit gets its up-down attached, and "?" opens the help text.
  MaxDataSpin().AttachTo(Edit(kMaxData));
  Bind(wxEVT_BUTTON, &Dlg_0_op_data::OnBnClickedHelp, this, kHelp);
}

void Dlg_0_op_data::OnBnClickedHelp(wxCommandEvent&) {
  platform::gui::ShowAppMessageBox(kToolNameHelpText, platform::gui::MessageButtons::Ok,
                                   platform::gui::MessageIcon::Default, this);
}

Dlg_0_op_url::Dlg_0_op_url(wxWindow& dialog) : OptionPage(dialog, kTemplateId) {}

}  // namespace browser
