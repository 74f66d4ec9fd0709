#include "browser/gui/BrowserImages.h"

namespace browser {

wxIconBundle LoadProgramIcon() { return {}; }

wxBitmap LoadButtonBitmap(unsigned) { return {}; }

wxBitmap LoadBandBitmap() { return {}; }

}  // namespace browser
