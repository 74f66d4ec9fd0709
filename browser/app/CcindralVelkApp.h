#pragma once
// The browser program's application object.

#include "lumo/foundation/CxWinApp.h"

// Runs the main dialog modally once; the program ends when it closes, after the export or
// without it.
class CcindralVelkApp : public lumo::mfc::CxWinApp {
 public:
  // Runs the whole program; false always, so that no message loop follows.
  bool InitInstance() override;
};
