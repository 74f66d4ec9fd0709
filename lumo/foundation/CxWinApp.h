#pragma once
// The base of the application object of a dialog program.

#include <wx/app.h>

#include "lumo/foundation/Mutex.h"
#include "lumo/foundation/Path.h"
#include "lumo/foundation/VersionStrings.h"

namespace lumo::mfc {

// Adds to the application: a single-instance test through a named mutex, a
// per-program data folder under the shared documents folder and the removal
// of a log file an earlier run left there. It only records a second instance;
// the derived application decides what to do about it.
//
// The start-up follows the dialog programs' order: InitInstance runs the whole
// program (it may run a modal dialog) and returns whether a message loop
// follows; ExitInstance runs at the end either way, and the process then ends
// with status 0.
class CxWinApp : public wxApp {
 public:
  CxWinApp();
  ~CxWinApp() override;

  // Single-instance test, data folder, removal of the leftover log file.
  // Derived applications call it from their own InitInstance.
  virtual bool InitInstance();
  // Gives the single-instance name up.
  virtual int ExitInstance();

  // The running executable; an empty path when it cannot be read.
  lumo::filesystem::Path GetModulePath() const;
  // The version strings of the running executable.
  lumo::os::VersionStrings GetVersionStrings() const;
  // The shared documents folder joined with the registry-key text (the
  // profile's vendor name here), the product name and the file description;
  // an empty or absent part adds nothing.
  lumo::filesystem::Path GetDataFolder() const;
  // Removes "<file title>.log" from the data folder when it is there.
  void DeleteLogFile() const;

 protected:
  lumo::os::Mutex instanceMutex;      // held when this process took the name
  lumo::filesystem::Path dataFolder;  // formed by InitInstance
  int alreadyRunning = 0;             // 1 when another instance held the name

 private:
  // From wxApp
  bool OnInit() final;
  int OnRun() final;
  int OnExit() final;

  bool runMessageLoop = false;
};

}  // namespace lumo::mfc
