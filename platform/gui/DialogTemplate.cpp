#include "platform/gui/DialogTemplate.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "platform/gui/FittedText.h"
#include "platform/gui/ResourceImages.h"
#include "platform/gui/TemplateLabel.h"

namespace platform::gui {
namespace {

// The template resources of the process.
std::map<unsigned, DialogTemplate>& TemplatesById() {
  // A function-local static is constructed on first use, so registrations made from other static
  // initialisers still find the map ready.
  static std::map<unsigned, DialogTemplate> templates;
  return templates;
}
std::map<std::string, DialogTemplate>& TemplatesByName() {
  static std::map<std::string, DialogTemplate> templates;
  return templates;
}

// A template without a font size gets the dialog font's usual 9 points.
int PointSizeOr9(int pointSize) { return pointSize > 0 ? pointSize : 9; }

// The explicit length keeps an embedded NUL byte from cutting the text short.
wxString ToWx(const std::string& text) { return wxString::FromUTF8(text.data(), text.size()); }

// Lower-cases byte by byte through unsigned char, which std::tolower needs for UTF-8 bytes above
// 127; the Japanese spelling is compared against the unchanged face.
bool IsFixedPitchFace(const std::string& face) {
  std::string lower(face.size(), '\0');
  std::transform(face.begin(), face.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // "MS Gothic" and its Japanese spelling are fixed pitch; "MS UI Gothic", "MS PGothic" are not.
  return lower == "ms gothic" || face == "ＭＳ ゴシック";
}

wxWindow* CreateKind(wxWindow& parent, const ControlTemplate& c, const wxPoint& pos, const wxSize& size) {
  const wxString text = ToWx(c.text);
  // Every other id, wxID_OK and wxID_CANCEL included, passes through unchanged.
  const int id = c.id == -1 ? wxID_ANY : c.id;
  switch (c.kind) {
    // Exact fit: the button's best size is what GTK needs, not wx's default button size.
    case ControlKind::PushButton:
      return new FittedText<wxButton>(&parent, id, text, pos, size, c.style | wxBU_EXACTFIT);
    case ControlKind::DefPushButton: {
      auto* button = new FittedText<wxButton>(&parent, id, text, pos, size, c.style | wxBU_EXACTFIT);
      // Makes this the button that Enter activates in the parent's top-level window.
      button->SetDefault();
      return button;
    }
    case ControlKind::StaticText:
      // wxST_NO_AUTORESIZE keeps the template size when the label changes later.
      return new TemplateLabel(&parent, id, text, pos, size, c.style | wxST_NO_AUTORESIZE);
    case ControlKind::GroupBox:
      return new wxStaticBox(&parent, id, text, pos, size, c.style);
    case ControlKind::Frame:
      // The text is not used: a Frame is only a bordered empty window.
      return new wxWindow(&parent, id, pos, size, c.style | wxBORDER_SIMPLE);
    case ControlKind::Edit:
      return new wxTextCtrl(&parent, id, text, pos, size, c.style);
    case ControlKind::CheckBox:
      return new FittedText<wxCheckBox>(&parent, id, text, pos, size, c.style);
    case ControlKind::RadioButton:
      return new FittedText<wxRadioButton>(&parent, id, text, pos, size, c.style);
    case ControlKind::ListBox:
      // List kinds start empty and ignore the template text.
      return new wxListBox(&parent, id, pos, size, 0, nullptr, c.style);
    case ControlKind::CheckListBox:
      return new wxCheckListBox(&parent, id, pos, size, 0, nullptr, c.style);
    case ControlKind::ListView:
      return new wxListCtrl(&parent, id, pos, size, c.style | wxLC_REPORT);
    case ControlKind::TabControl:
      return new wxNotebook(&parent, id, pos, size, c.style);
    case ControlKind::SpinButton:
      // A style of 0 would carry no orientation flag, so it becomes wxSP_VERTICAL; a nonzero style
      // is used as given and must name its own orientation.
      return new wxSpinButton(&parent, id, pos, size, c.style != 0 ? c.style : long{wxSP_VERTICAL});
    case ControlKind::Picture:
      return new wxStaticBitmap(&parent, id, LoadResourceBitmap(c.imageId), pos, size, c.style);
    case ControlKind::Custom:
      // A Custom control without a factory yields null, which CreateTemplateControl passes on and
      // CreateTemplateControls skips.
      return c.create ? c.create(parent, id, pos, size) : nullptr;
  }
  // Reached only for a value outside the enum.
  return nullptr;
}

}  // namespace

ControlTemplate::ControlTemplate(ControlKind kind, int id, std::string text, int x, int y, int width,
                                 int height, long style)
    : kind(kind), id(id), text(std::move(text)), x(x), y(y), width(width), height(height), style(style) {}

// Each builder returns *this, so calls chain on a temporary before it is passed to Add.
ControlTemplate& ControlTemplate::Hidden() {
  visible = false;
  return *this;
}

// The percentages are stored unchecked; DynamicLayout applies whatever values are given.
ControlTemplate& ControlTemplate::Move(int xPercent, int yPercent) {
  move = {xPercent, yPercent};
  return *this;
}

ControlTemplate& ControlTemplate::Grow(int xPercent, int yPercent) {
  grow = {xPercent, yPercent};
  return *this;
}

ControlTemplate& ControlTemplate::MadeBy(ControlFactory factory) {
  create = std::move(factory);
  return *this;
}

ControlTemplate& ControlTemplate::Image(unsigned resourceId) {
  imageId = resourceId;
  return *this;
}

DialogTemplate::DialogTemplate(std::string caption, int width, int height, std::string fontFace,
                               int pointSize, long style)
    : caption(std::move(caption)),
      width(width),
      height(height),
      fontFace(std::move(fontFace)),
      pointSize(pointSize),
      style(style) {}

DialogTemplate& DialogTemplate::Visible() {
  visible = true;
  return *this;
}

// Insertion order becomes creation order, which is the tab order.
DialogTemplate& DialogTemplate::Add(ControlTemplate control) {
  controls.push_back(std::move(control));
  return *this;
}

// For example, ("MS Gothic", 0) gives 9 pt IPAGothic in the teletype family, and ("MS Shell Dlg",
// 12) gives 12 pt IPAPGothic in the swiss family.
wxFont TemplateFont(const std::string& faceName, int pointSize) {
  const char* face = IsFixedPitchFace(faceName) ? "IPAGothic" : "IPAPGothic";
  const wxFontFamily family = IsFixedPitchFace(faceName) ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_SWISS;
  return wxFont(wxFontInfo(PointSizeOr9(pointSize)).Family(family).FaceName(face));
}

wxWindow* CreateTemplateControl(wxWindow& parent, const ControlTemplate& control) {
  // The units come from the nearest window above the control that stores them, which
  // SizeFromTemplate set on the dialog.
  wxRect place = DialogUnitsToPixels(parent, control.x, control.y, control.width, control.height);
  wxWindow* window = CreateKind(parent, control, place.GetPosition(), place.GetSize());
  if (!window) return nullptr;
  // A picture takes its image's size, as a bitmap picture does.
  if (const auto* picture = dynamic_cast<wxStaticBitmap*>(window);
      picture && control.kind == ControlKind::Picture && picture->GetBitmap().IsOk()) {
    // Only the size changes; the template's position is kept, and a missing or failed image leaves
    // the template size.
    place.SetSize(picture->GetBitmap().GetSize());
  }
  // Some controls pick their own best size on creation; the template's size holds.
  window->SetSize(place, wxSIZE_ALLOW_MINUS_ONE);
  // Padding goes in before fitting starts, because the room left for the text is measured with the
  // padding in place.
  UseTemplatePadding(*window, control.kind);
  if (auto* text = dynamic_cast<TextFitting*>(window)) {
    // A label needs its text, which the toolkit may round up by a pixel across.
    text->StartFitting(control.kind == ControlKind::StaticText ? wxSize(1, 0) : RoomBesidesText(*window));
  }
  // The control is hidden only after it is placed, so showing it later finds it at its template
  // place.
  if (!control.visible) window->Hide();
  return window;
}

void SizeFromTemplate(wxWindow& window, const DialogTemplate& dialog) {
  // The order matters: the font first, then units from the point size, then a client size measured
  // with those units.
  window.SetFont(TemplateFont(dialog.fontFace, dialog.pointSize));
  // Units depend only on the point size, so every face at 9 pt gives the same units.
  SetTemplateUnits(window, PointSizeOr9(dialog.pointSize));
  // At 9 pt and 96 dpi the units are 6 x 12, so a 254 x 146 template becomes 381 x 219 pixels.
  window.SetClientSize(DialogUnitsToPixels(window, wxSize(dialog.width, dialog.height)));
}

std::unique_ptr<DynamicLayout> CreateTemplateControls(wxWindow& window, const DialogTemplate& dialog) {
  std::unique_ptr<DynamicLayout> layout;
  for (const ControlTemplate& control : dialog.controls) {
    wxWindow* made = CreateTemplateControl(window, control);
    // Share-free controls are still created; they just stay at their template place.
    if (!made || (control.move.IsZero() && control.grow.IsZero())) continue;
    // Made lazily: a template without shares binds no size handler and returns null. Its reference
    // is the client size SizeFromTemplate just set.
    if (!layout) layout = std::make_unique<DynamicLayout>(window);
    // Add records the control's current rectangle, which CreateTemplateControl has just set, so
    // the template places become the reference.
    layout->Add(*made, control.move, control.grow);
  }
  return layout;
}

std::unique_ptr<DynamicLayout> BuildFromTemplate(wxWindow& window, const DialogTemplate& dialog) {
  SizeFromTemplate(window, dialog);
  return CreateTemplateControls(window, dialog);
}

void RegisterDialogTemplate(unsigned templateId, DialogTemplate dialog) {
  // Registering again under the same key assigns over the stored template, and an earlier found
  // pointer then sees the new one.
  TemplatesById().insert_or_assign(templateId, std::move(dialog));
}

void RegisterDialogTemplate(const std::string& templateName, DialogTemplate dialog) {
  TemplatesByName().insert_or_assign(templateName, std::move(dialog));
}

const DialogTemplate* FindDialogTemplate(unsigned templateId) {
  const auto& templates = TemplatesById();
  const auto found = templates.find(templateId);
  // std::map nodes never move, so the pointer stays valid while the entry exists.
  return found == templates.end() ? nullptr : &found->second;
}

const DialogTemplate* FindDialogTemplate(const std::string& templateName) {
  const auto& templates = TemplatesByName();
  const auto found = templates.find(templateName);
  return found == templates.end() ? nullptr : &found->second;
}

}  // namespace platform::gui
