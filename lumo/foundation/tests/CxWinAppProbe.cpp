// A program on the application base that prints what its start-up found:
//   alreadyRunning=<0|1> held=<0|1> dataFolder=<path>
// Options: --registry-key <text> sets the key before the base start-up; --hold keeps the
// program (and its single-instance name) alive until its standard input closes.

#include <cstdio>
#include <iostream>
#include <string>

#include "lumo/foundation/CxWinApp.h"

namespace {

class ProbeApp : public lumo::mfc::CxWinApp {
 public:
  bool InitInstance() override {
    bool hold = false;
    for (int i = 1; i < argc; ++i) {
      const wxString argument = argv[i];
      if (argument == "--registry-key" && i + 1 < argc) {
        SetVendorName(argv[++i]);
      } else if (argument == "--hold") {
        hold = true;
      }
    }
    CxWinApp::InitInstance();
    std::cout << "alreadyRunning=" << alreadyRunning << " held=" << instanceMutex.IsHeld()
              << " dataFolder=" << dataFolder.Text() << std::endl;
    if (hold) {
      std::string ignored;
      while (std::getline(std::cin, ignored)) {
      }
    }
    return false;
  }
};

}  // namespace

wxIMPLEMENT_APP(ProbeApp);
