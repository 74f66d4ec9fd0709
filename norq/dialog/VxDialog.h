#pragma once
// The dialog base that libNorq exports for the dialogs of the programs that load it.
// On top of the class library's dialog (platform::gui::Dialog) it
//  - restores the dialog's window placement when it opens (centred at its template size the
//    first time) and saves it whenever its window is destroyed, at the end of a modal run as
//    at the close of a modeless one, under the entry `dialogName` of profile section
//    "WindowPlacement" in the application profile of the program that loads the library;
//  - keeps the dialog's size at creation as its minimum tracking size (wx min size, the
//    window manager's size hint), so a resizable dialog cannot be dragged smaller than its
//    template; DestroyWindow forgets it, the next creation learns it again.
//
// Derived dialogs call VxDialog::DoDataExchange first from their own data exchange and
// VxDialog::OnInitDialog first from their own initialisation; their wx event tables chain to
// norqs::VxDialog.

#include "norq/NorqApi.h"
#include "platform/gui/Dialog.h"

#include <cstdint>
#include <string>

namespace norqs {

class NORQ_API VxDialog : public platform::gui::Dialog {
 public:
  // No template; the placement entry is "Dialog:Default".
  VxDialog();
  // Template `templateId`; the placement entry is "Dialog:<templateId>".
  VxDialog(unsigned templateId, wxWindow* parent);
  ~VxDialog() override;

  // Modeless creation; the entry becomes "Dialog:<templateId>" or "Dialog:<templateName>".
  bool Create(unsigned templateId, wxWindow* parent) override;
  bool Create(const std::string& templateName, wxWindow* parent) override;

  // Saves the placement, forgets the minimum size, then destroys the window; returns the
  // base's result.
  bool DestroyWindow() override;

 protected:
  void DoDataExchange(platform::gui::DataExchange& exchange) override;
  // The base's initialisation, then LoadWindowPlacement; true.
  bool OnInitDialog() override;

  // Both minimum sizes 0 and the name "Dialog:Default".
  void Init();
  // 0: a stored placement was applied; 1: none was found, the dialog stays centred.
  int LoadWindowPlacement();
  // 0: written (whatever the profile reported); 1: the window's placement could not be read.
  int SaveWindowPlacement();

  int OnCreate(const platform::gui::CreateStruct& create) override;
  void OnGetMinMaxInfo(platform::gui::MinMaxInfo& info) override;

  std::string dialogName;
  std::int32_t minTrackWidth = 0;   // pixels; 0: none known
  std::int32_t minTrackHeight = 0;  // pixels

 private:
  wxDECLARE_CLASS(VxDialog);
};

}  // namespace norqs
