/*
 * Loads the program's icon, the button icons and the top band from resources compiled into the
 * program; button icons are always loaded at 32 x 32 pixels.
 */
#include "browser/gui/BrowserImages.h"

#include "browser/gui/BrowserResources.h"
#include "platform/gui/ResourceImages.h"

namespace browser {

wxIconBundle LoadProgramIcon() { return platform::gui::LoadResourceIconBundle(IDR_MAINFRAME); }

wxBitmap LoadButtonBitmap(unsigned id) { return platform::gui::LoadResourceBitmap(id, wxSize(32, 32)); }

wxBitmap LoadBandBitmap() { return platform::gui::LoadResourceBitmap(IDB_BAND); }

}  // namespace browser
