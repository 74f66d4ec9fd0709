/*
 * Builds the detail dialog's layout in code and registers it once under the dialog's template id.
 * Two tables drive it: the left column's labelled read-only edits and the dimension edits, each
 * holding a function that turns a row into its text. MakeDetailTemplate places their controls from
 * these tables. DetailFieldTexts uses the same tables to fill the edits, and DimensionSketch uses
 * them to pick the sketch for a control under the mouse. The sketch picture and the 3D preview are
 * custom controls made by factory functions.
 */
#include "browser/gui/DlgDetailTemplate.h"

#include <wx/listctrl.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <array>

#include "browser/gui/DlgDetail.h"
#include "browser/model/CFormat.h"
#include "browser/model/ToolRows.h"
#include "dbaccess/CodeTables.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/DialogTemplate.h"

namespace browser {
namespace {

using platform::gui::ControlKind;
using platform::gui::ControlTemplate;
using platform::gui::DialogTemplate;

// Every edit in the dialog is created read-only; the remark adds multi-line and a vertical scroll
// bar to this flag.
constexpr long kReadOnly = wxTE_READONLY;

using CindralLib::ToolData;

// What a field shows of the row.
using FieldText = std::string (*)(const ToolListItem& row);

// Each member pointer gives its own plain function, so these fit FieldText in a constexpr table.
// The captureless lambdas below convert to it the same way.
template <std::string ToolData::*text>
std::string AsItStands(const ToolListItem& row) {
  return row.tool.*text;
}
// Double-valued dimensions go through FormatG, and the integer flute count goes through WithD and
// FormatD.
template <double ToolData::*value>
std::string WithG(const ToolListItem& row) {
  return FormatG(row.tool.*value);
}
template <int ToolData::*value>
std::string WithD(const ToolListItem& row) {
  return FormatD(row.tool.*value);
}

// An edit of the left column with its label on its left; `y` is the edit's.
struct TextField {
  int id;
  const char* label;
  int y;
  FieldText text;
};

// The dimension edits in the "寸法" box with their labels and the sketch of their dimension
// (-1: no label id of its own; 163: the general sketch), top to bottom.
struct DimensionField {
  // With -1, only the edit itself selects the sketch; hovering its label shows the general one.
  int id;
  int labelId;
  const char* label;
  int sketch;
  FieldText text;
};

constexpr std::array<TextField, 9> kTextFields = {{
    {1003, "メーカー", 18, [](const ToolListItem& row) { return row.makerName; }},
    {1004, "工具名", 33, AsItStands<&ToolData::NAME>},
    {1005, "コード", 48, AsItStands<&ToolData::CODE>},
    {1006, "シリーズ", 63, AsItStands<&ToolData::SERIES>},
    {1007, "タイプ", 78,
     [](const ToolListItem& row) { return CindralLib::GetToolTypeName(row.tool.TYPE, 0); }},
    {1008, "材質", 93,
     [](const ToolListItem& row) { return CindralLib::GetToolMaterialName(row.tool.MATERIAL, 0); }},
    {1009, "コーディング", 108, AsItStands<&ToolData::COATING_NAME>},
    {DlgDetail::kStatus, "ステータス", 123, [](const ToolListItem& row) { return GetStatusText(row.tool); }},
    {1022, "発売日", 138, AsItStands<&ToolData::RELEASEDATE>},
}};

// The remark, several lines under its label.
constexpr TextField kRemarkField = {1011, "備考", 183, AsItStands<&ToolData::COMMENT>};

// The order here, not the ids, sets each edit's height, so 1029 sits above 1026.
constexpr std::array<DimensionField, 14> kDimensionFields = {{
    {1012, 1089, "外径(D)", 164, WithG<&ToolData::DIA>},
    {1013, 1087, "工具R(R)", 177, WithG<&ToolData::CRAD>},
    {1014, 1088, "テーパー角(θ)", 178, WithG<&ToolData::TAPER_ANGLE>},
    {1015, -1, "刃数", 163, WithD<&ToolData::FLUTE>},
    {1016, 1090, "刃長(L2)", 171, WithG<&ToolData::FLUTE_LENGTH>},
    {1017, 1091, "首下長(L1)", 170, WithG<&ToolData::SHOLDER_LENGTH>},
    {1018, 1092, "全長(L)", 169, WithG<&ToolData::LENGTH>},
    {1019, 1093, "ねじれ角", 163, WithG<&ToolData::TWIST_ANGLE>},
    {1020, 1094, "シャンク径(D1)", 167, WithG<&ToolData::SHANK_DIA>},
    {1025, 1095, "首径(D2)", 168, WithG<&ToolData::NECK_DIA>},
    {1029, 1096, "首接続長(L3)", 172, WithG<&ToolData::NECK_LENGTH>},
    {1026, 1097, "首角度(θ1)", 175, WithG<&ToolData::NECK_ANGLE>},
    {1027, 1098, "首部R(R1)", 174, WithG<&ToolData::NECK_RAD>},
    {1028, 1099, "首ﾃｰﾊﾟｰ角(θ2)", 176, WithG<&ToolData::NECK_TAPERANGLE>},
}};

// The picture of the dimension sketches; the image gives it its size.
wxWindow* CreateSketchPicture(wxWindow& parent, int id, const wxPoint& position, const wxSize& size) {
  // The picture starts without an image; ShowSketch sets one later and resizes the picture to it.
  return new wxStaticBitmap(&parent, id, wxNullBitmap, position, size);
}

// The preview takes the place of the template's frame.
wxWindow* CreatePreview(wxWindow& parent, int id, const wxPoint& position, const wxSize& size) {
  return new norqs::VxToolPreviewCtrl(&parent, id, position, size);
}

DialogTemplate MakeDetailTemplate() {
  // Positions and sizes in this template are in dialog units, not pixels.
  DialogTemplate dialog("工具データ詳細1", 446, 407, "MS UI Gothic", 12,
                        DialogTemplate::kModalFrame | wxRESIZE_BORDER);
  dialog.Add(ControlTemplate(ControlKind::DefPushButton, wxID_OK, "OK", 336, 387, 50, 14).Move(100, 100))
      .Add(ControlTemplate(ControlKind::PushButton, wxID_CANCEL, "キャンセル", 390, 387, 50, 14)
               .Move(100, 100));
  for (const TextField& field : kTextFields) {
    // The label is 8 units high and its edit 14, so y + 3 centres it: (14 - 8) / 2 = 3.
    dialog.Add({ControlKind::StaticText, -1, field.label, 18, field.y + 3, 41, 8});
    dialog.Add({ControlKind::Edit, field.id, "", 60, field.y, 117, 14, kReadOnly});
  }
  dialog.Add({ControlKind::PushButton, DlgDetail::kProductInfo, "製品情報はこちら", 18, 153, 159, 14})
      .Add({ControlKind::StaticText, -1, kRemarkField.label, 18, kRemarkField.y - 10, 40, 8})
      .Add({ControlKind::Edit, kRemarkField.id, "", 18, kRemarkField.y, 159, 60,
            kReadOnly | wxTE_MULTILINE | wxVSCROLL})
      .Add(ControlTemplate(ControlKind::Edit, 1010, "", 0, 0, 6, 14).Hidden())
      .Add(ControlTemplate(ControlKind::GroupBox, -1, "寸法", 192, 24, 249, 225).Grow(100, 0));
  // The first dimension row is at 33 and each row is 15 lower. The fourteenth lands at 33 + 13 ×
  // 15 = 228, and its edit ends at 242, inside the box's bottom at 24 + 225 = 249.
  int y = 33;
  for (const DimensionField& field : kDimensionFields) {
    dialog.Add({ControlKind::StaticText, field.labelId, field.label, 198, y + 3, 51, 8});
    // Wider than the 20 units of the original, so that a value such as "12.3456" fits GTK's
    // padded entries.
    dialog.Add({ControlKind::Edit, field.id, "", 250, y, 32, 14, kReadOnly});
    y += 15;
  }
  dialog
      .Add(ControlTemplate(ControlKind::Custom, DlgDetail::kSketch, "説明", 285, 33, 10, 11)
               .MadeBy(CreateSketchPicture))
      .Add(ControlTemplate(ControlKind::Custom, IDC_PREVIEW, "選択工具", 381, 33, 57, 213)
               .Grow(100, 0)
               .MadeBy(CreatePreview))
      .Add(ControlTemplate(ControlKind::GroupBox, -1, "切削条件", 18, 252, 423, 132).Grow(100, 100))
      .Add({ControlKind::StaticText, -1, "■ 現在の切削条件:", 24, 270, 74, 8})
      .Add({ControlKind::StaticText, DlgDetail::kCurrentCondition, "", 168, 270, 207, 8})
      .Add({ControlKind::StaticText, DlgDetail::kRegisteredLabel, "登録されている切削条件", 21, 285, 75, 8})
      .Add({ControlKind::StaticText, DlgDetail::kClickHint, "(クリックで変更できます。)", 102, 285, 71, 8})
      .Add(ControlTemplate(ControlKind::ListView, DlgDetail::kConditionList, "", 21, 294, 417, 72,
                           wxLC_HRULES | wxLC_VRULES)
               .Grow(100, 100))
      .Add(ControlTemplate(
               ControlKind::StaticText, DlgDetail::kNote,
               "＊切削条件はメーカー提供の推奨値です。　切削方法、工作機械などを考慮して参考としてくださ"
               "い。",
               21, 369, 315, 8)
               .Move(100, 100));
  return dialog;
}

}  // namespace

// The first field whose edit or label id matches wins. For example, 1087, the label of 工具R, gives
// 177 and edit 1015 gives 163. Any other id, wxID_ANY included, gives kGeneralSketch.
int DimensionSketch(int controlId) {
  for (const DimensionField& field : kDimensionFields) {
    if (controlId == field.id || (field.labelId != -1 && controlId == field.labelId)) return field.sketch;
  }
  return kGeneralSketch;
}

// The result has 9 + 1 + 14 = 24 entries in table order; FillFields looks each control up by its
// id.
std::vector<DetailFieldText> DetailFieldTexts(const ToolListItem& row) {
  std::vector<DetailFieldText> texts;
  for (const TextField& field : kTextFields) texts.push_back({field.id, field.text(row)});
  texts.push_back({kRemarkField.id, kRemarkField.text(row)});
  for (const DimensionField& field : kDimensionFields) texts.push_back({field.id, field.text(row)});
  return texts;
}

void RegisterDetailTemplate() {
  // A function-local static is initialised once, even with concurrent callers. So only the first
  // call, from the first DlgDetail constructed, registers the template; later calls do nothing.
  static const bool registered = [] {
    platform::gui::RegisterDialogTemplate(DlgDetail::kTemplateId, MakeDetailTemplate());
    return true;
  }();
  (void)registered;
}

}  // namespace browser
