// cindral_selector: the stand-in for the outside selector program. Started by the browser
// with the argument "1" in the browser's working directory, it offers the makers of maker.txt
// in a small dialog and leaves the chosen search condition in sql.txt; Cancel leaves nothing.
// A scripted run (the variable CINDRAL_SELECTOR_CONDITION set) writes the condition of its
// file instead of asking.
#include <wx/app.h>

#include <cstdlib>

#include "platform/selector/SelectorCondition.h"
#include "platform/selector/SelectorDialog.h"
#include "platform/selector/SelectorFiles.h"

namespace {

class SelectorApp : public wxApp {
 public:
  bool OnInit() override { return true; }

  // 0 when sql.txt was written, 1 when not.
  int OnRun() override {
    using namespace platform::selector;
    if (const char* files = std::getenv(kScriptedConditionVariable)) {
      std::string condition;
      return TakeScriptedCondition(files, condition) && WriteCp932Text(kConditionFileName, condition) ? 0 : 1;
    }
    SelectorDialog dialog(nullptr, ParseMakerLines(ReadCp932Lines(kMakerFileName)));
    if (dialog.ShowModal() != wxID_OK) return 1;
    return WriteCp932Text(kConditionFileName, BuildCondition(dialog.Choice()) + "\n") ? 0 : 1;
  }
};

}  // namespace

wxIMPLEMENT_APP(SelectorApp);
