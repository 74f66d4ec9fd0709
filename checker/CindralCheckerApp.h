#pragma once
// The connection checker's application object.

#include "lumo/foundation/CxWinApp.h"

// Runs the checker's dialog once; a second instance ends at once without a window.
class CCindralCheckerApp : public lumo::mfc::CxWinApp {
 public:
  // Runs the whole program; false always, so that no message loop follows.
  bool InitInstance() override;
};
