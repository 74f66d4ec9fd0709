#pragma once
// Dialog templates: a dialog described as data, the way the dialogs of the programs are
// specified: caption, client size in dialog units, font, frame style, and the controls with
// their ids, texts, places and sizes in dialog units and their resize shares.
//
// Dialog units are those of the template's font (DialogUnits.h). Template fonts map to the
// Japanese gothic font installed here (fonts-ipafont-gothic): fixed-pitch faces to
// "IPAGothic", every other face to the proportional "IPAPGothic"; the point size is kept.
//
// Ids: IDOK and IDCANCEL are wxID_OK and wxID_CANCEL here; a control without an id
// (-1 in the template) is wxID_ANY; every other id stays as the template gives it.
//
// Templates are resources of the program: register them once at start-up (or before a test)
// under their number or name, and platform::gui::Dialog builds its window from them:
//
//   RegisterDialogTemplate(102, DialogTemplate("Cindral", 254, 146, "MS Shell Dlg", 9, wxCAPTION)
//       .Visible()
//       .Add({ControlKind::PushButton, wxID_CANCEL, "閉じる", 196, 124, 50, 14})
//       .Add({ControlKind::PushButton, 1000, "Cindralサーバー接続チェックを実行...", 40, 29, 172, 14}));

#include "platform/gui/DialogUnits.h"
#include "platform/gui/DynamicLayout.h"
#include "platform/gui/GuiApi.h"

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxWindow;

namespace platform::gui {

enum class ControlKind {
  PushButton,     // wxButton
  DefPushButton,  // wxButton, the dialog's default button
  StaticText,     // wxStaticText (fixed size; alignment through style)
  GroupBox,       // wxStaticBox
  Frame,          // a plain framed wxWindow (a black frame)
  Edit,           // wxTextCtrl (wxTE_READONLY, wxTE_MULTILINE ... through style)
  CheckBox,       // wxCheckBox
  RadioButton,    // wxRadioButton
  ListBox,        // wxListBox
  CheckListBox,   // wxCheckListBox
  ListView,       // wxListCtrl, report view
  TabControl,     // wxNotebook
  SpinButton,     // wxSpinButton
  Picture,        // wxStaticBitmap showing PNG resource `imageId`, sized by the image (the
                  // template's size holds when there is no such image)
  Custom,         // made by ControlTemplate::create
};

// Makes a custom control: parent, id, place and size in pixels.
using ControlFactory = std::function<wxWindow*(wxWindow& parent, int id, const wxPoint&, const wxSize&)>;

// One control of a template. Place and size in dialog units.
//   ControlTemplate(ControlKind::PushButton, 1003, "非表示", 483, 3, 18, 18).Hidden()
//   ControlTemplate(ControlKind::ListView, 1000, "", 7, 41, 491, 229, wxLC_HRULES).Grow(70, 100)
struct PLATFORM_GUI_API ControlTemplate {
  ControlTemplate(ControlKind kind, int id, std::string text, int x, int y, int width, int height,
                  long style = 0);

  ControlTemplate& Hidden();
  // Shares of the dialog's size change in percent (0..100) per direction.
  ControlTemplate& Move(int xPercent, int yPercent);
  ControlTemplate& Grow(int xPercent, int yPercent);
  // The factory of a Custom control.
  ControlTemplate& MadeBy(ControlFactory factory);
  // The PNG resource that a Picture shows.
  ControlTemplate& Image(unsigned resourceId);

  ControlKind kind;
  int id;
  std::string text;
  int x;
  int y;
  int width;
  int height;
  long style;  // wx style flags added to the kind's own
  bool visible = true;
  LayoutShare move;
  LayoutShare grow;
  ControlFactory create;
  unsigned imageId = 0;
};

// One dialog. Size of the client area in dialog units; `style` holds the wx frame flags
// (wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxRESIZE_BORDER for a sizing border,
// wxMAXIMIZE_BOX ...). Controls in tab order.
struct PLATFORM_GUI_API DialogTemplate {
  static constexpr long kModalFrame = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

  DialogTemplate(std::string caption, int width, int height, std::string fontFace = "MS Shell Dlg",
                 int pointSize = 9, long style = kModalFrame);

  // A modeless creation shows the dialog at once.
  DialogTemplate& Visible();
  DialogTemplate& Add(ControlTemplate control);

  std::string caption;
  int width;
  int height;
  std::string fontFace;
  int pointSize;
  long style;
  bool visible = false;
  std::vector<ControlTemplate> controls;
};

// The font that stands in for a template font face at `pointSize` points.
PLATFORM_GUI_API wxFont TemplateFont(const std::string& faceName, int pointSize);

// Creates one control on `parent` (its place converted with the parent's dialog units).
// Returns the control, or null for a Custom control without a factory.
PLATFORM_GUI_API wxWindow* CreateTemplateControl(wxWindow& parent, const ControlTemplate& control);

// Sets the template's font, dialog units and client size on `window`.
PLATFORM_GUI_API void SizeFromTemplate(wxWindow& window, const DialogTemplate& dialog);

// Creates the template's controls on `window`, which SizeFromTemplate sized, in template order
// (which is the tab order). Returns the layout for the controls with resize shares, with the
// window's current client size as its reference, or null when no control has one.
PLATFORM_GUI_API std::unique_ptr<DynamicLayout> CreateTemplateControls(wxWindow& window,
                                                                       const DialogTemplate& dialog);

// SizeFromTemplate, then CreateTemplateControls.
PLATFORM_GUI_API std::unique_ptr<DynamicLayout> BuildFromTemplate(wxWindow& window,
                                                                  const DialogTemplate& dialog);

// The program's template resources.
PLATFORM_GUI_API void RegisterDialogTemplate(unsigned templateId, DialogTemplate dialog);
PLATFORM_GUI_API void RegisterDialogTemplate(const std::string& templateName, DialogTemplate dialog);
// The registered template, or null.
PLATFORM_GUI_API const DialogTemplate* FindDialogTemplate(unsigned templateId);
PLATFORM_GUI_API const DialogTemplate* FindDialogTemplate(const std::string& templateName);

}  // namespace platform::gui
