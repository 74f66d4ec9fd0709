#pragma once
// The base class of the foundation's dialogs.

#include <wx/font.h>
#include <wx/timer.h>

#include <string>

#include "lumo/foundation/ThemeHelper.h"
#include "platform/gui/Dialog.h"

class wxMenu;
class wxMenuEvent;
class wxMenuItem;

namespace lumo::mfc {

// A dialog that reopens where the user left it (its placement is kept in the
// application profile under its name), takes the theme's text font, fires
// OnPostInitDialog once shortly after it opened, and runs the command-update
// handlers of its controls and popup menus.
class CxDialog : public platform::gui::Dialog {
 public:
  static constexpr int kPostInitTimerId = 99990001;
  static constexpr int kPostInitDelayMs = 100;

  // `themeLibrary` names the library of theme fonts (tests name an absent one).
  CxDialog(unsigned templateId, wxWindow* parent,
           const std::string& themeLibrary = lumo::os::DefaultThemeLibrary);
  ~CxDialog() override;

  // Name the dialog after the template ("Dialog:<number>" or "Dialog:<name>"),
  // then create it.
  bool Create(unsigned templateId, wxWindow* parent) override;
  bool Create(const std::string& templateName, wxWindow* parent) override;

  // Saves the placement, then destroys the window: every closing saves.
  bool DestroyWindow() override;

  // The key of the stored placement.
  const std::string& GetDialogName() const { return name; }

 protected:
  // Restores the placement, updates the controls, takes the main window's
  // icons and the theme font, enables tooltips and starts the timer of
  // OnPostInitDialog.
  bool OnInitDialog() override;
  int OnCreate(const platform::gui::CreateStruct& create) override;
  void OnGetMinMaxInfo(platform::gui::MinMaxInfo& info) override;

  // Called once, about 100 ms after OnInitDialog, from the message loop.
  virtual void OnPostInitDialog() {}
  // Centres the dialog, then applies the stored placement (shown normally; a
  // dialog without a sizing border keeps its size at the stored place).
  virtual void LoadWindowPlacement();
  // Stores the placement, with the restore-to-maximised flag while maximised.
  virtual void SaveWindowPlacement();

  // The command-update pass over a popup menu: every item is updated through
  // its update handler; an item below the system commands (0xF000) that has
  // neither an update nor a command handler is disabled.
  void UpdateMenuItems(wxMenu& menu);

 private:
  void ApplyThemeFont();
  void UpdateMenuItem(wxMenuItem& item, int commandId, bool disableIfNoHandler);
  bool HasCommandHandler(int commandId) const;
  void OnTimer(wxTimerEvent& event);
  void OnMenuOpen(wxMenuEvent& event);

  std::string name = "Dialog:Default";
  wxFont font;  // the theme font, empty until OnInitDialog
  lumo::os::ThemeHelper theme;
  wxSize minTrackSize{0, 0};  // pixels, the window size at creation
  wxTimer postInitTimer;
};

}  // namespace lumo::mfc
