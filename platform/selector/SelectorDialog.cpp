/*
 * Builds the selector dialog and turns its fields into a SelectorChoice when OK is pressed. The
 * maker list starts with an every-maker entry, so selection n stands for makers[n-1]. The type
 * list follows kTypeFamilies in order, so its index picks a family code. OnOk validates both
 * diameters with ParseDiameter, and only then stores the choice and ends the modal loop.
 */
#include "platform/selector/SelectorDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <charconv>
#include <cmath>

#include "platform/gui/MessageBox.h"

namespace platform::selector {

namespace {

wxString Wx(const std::string& text) { return wxString::FromUTF8(text); }

}  // namespace

bool ParseDiameter(const std::string& text, std::optional<double>& diameter) {
  // Only spaces and tabs are trimmed; a field of blanks alone counts as empty and clears the
  // diameter.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    diameter.reset();
    return true;
  }
  const std::size_t last = text.find_last_not_of(" \t");
  double value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars reads a full stop as the decimal point and must consume the whole trimmed span, so
  // "2,5" and "1; drop" fail. "inf" and "nan" parse but are refused by isfinite. On false,
  // `diameter` keeps its earlier value.
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return false;
  diameter = value;
  return true;
}

SelectorDialog::SelectorDialog(wxWindow* parent, std::vector<MakerEntry> makerEntries)
    : wxDialog(parent, wxID_ANY, Wx("検索条件の選択")), makers(std::move(makerEntries)) {
  // Index 0 is the every-maker entry, so each maker's index is one more than in `makers`; OnOk
  // relies on this offset.
  makerChoice = new wxChoice(this, kMaker);
  makerChoice->Append(Wx("すべてのメーカー"));
  for (const MakerEntry& maker : makers)
    makerChoice->Append(Wx(std::to_string(maker.number) + ": " + maker.name));
  makerChoice->SetSelection(0);
  typeChoice = new wxChoice(this, kType);
  // Entries are appended in kTypeFamilies order, so a selection index is also an index into
  // kTypeFamilies.
  for (const TypeFamily& family : kTypeFamilies) typeChoice->Append(Wx(family.name));
  typeChoice->SetSelection(0);
  diameterFrom = new wxTextCtrl(this, kDiameterFrom);
  diameterTo = new wxTextCtrl(this, kDiameterTo);
  name = new wxTextCtrl(this, kName);

  // Two columns, labels and fields, with gaps of 8 by 6 pixels; column 1 grows with the dialog.
  auto* fields = new wxFlexGridSizer(2, wxSize(8, 6));
  fields->AddGrowableCol(1);
  const auto row = [&](const char* label, wxWindow* field) {
    fields->Add(new wxStaticText(this, wxID_ANY, Wx(label)), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(field, 1, wxEXPAND);
  };
  row("メーカー", makerChoice);
  row("工具の種類", typeChoice);
  auto* range = new wxBoxSizer(wxHORIZONTAL);
  range->Add(diameterFrom, 1);
  range->Add(new wxStaticText(this, wxID_ANY, Wx(" mm ～ ")), 0, wxALIGN_CENTER_VERTICAL);
  range->Add(diameterTo, 1);
  range->Add(new wxStaticText(this, wxID_ANY, Wx(" mm")), 0, wxALIGN_CENTER_VERTICAL);
  // The diameter row is added by hand because its field is a sizer holding both text boxes, not a
  // single window.
  fields->Add(new wxStaticText(this, wxID_ANY, Wx("工具径")), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(range, 1, wxEXPAND);
  row("工具名に含む文字", name);

  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK, Wx("検索")));
  buttons->AddButton(new wxButton(this, wxID_CANCEL, Wx("キャンセル")));
  buttons->Realize();

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(fields, 1, wxEXPAND | wxALL, 12);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(top);
  // Widens the fitted dialog to at least 420 pixels and keeps the fitted height.
  SetMinSize(wxSize(std::max(GetSize().x, 420), GetSize().y));
  SetSize(GetMinSize());
  // OnOk does not skip the event, so the default OK handling never runs and the dialog closes with
  // OK only through EndModal in OnOk.
  Bind(wxEVT_BUTTON, &SelectorDialog::OnOk, this, wxID_OK);
}

void SelectorDialog::OnOk(wxCommandEvent&) {
  SelectorChoice chosen;
  const int maker = makerChoice->GetSelection();
  // Selection 0, or -1 when nothing is selected, leaves maker empty, which means every maker.
  if (maker > 0) chosen.maker = makers[static_cast<std::size_t>(maker - 1)].number;
  const int family = typeChoice->GetSelection();
  if (family >= 0) chosen.typeFamily = kTypeFamilies[family].code;
  // When the from field fails, the to field is not parsed. Either failure shows the message and
  // returns without touching `choice`, so the dialog stays open.
  if (!ParseDiameter(diameterFrom->GetValue().utf8_string(), chosen.diameterFrom) ||
      !ParseDiameter(diameterTo->GetValue().utf8_string(), chosen.diameterTo)) {
    platform::gui::ShowMessageBox("工具径は数値で入力してください。", "検索条件の選択",
                                  platform::gui::MessageButtons::Ok, platform::gui::MessageIcon::Default,
                                  this);
    return;
  }
  chosen.nameFragment = name->GetValue().utf8_string();
  // `choice` is assigned only here, so Choice() keeps its defaults unless an OK went through.
  choice = std::move(chosen);
  EndModal(wxID_OK);
}

}  // namespace platform::selector
