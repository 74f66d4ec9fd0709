#pragma once
// The browser's images, compiled into the program: its icon, the button icons and the band.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

namespace browser {

// Icon 128 (IDR_MAINFRAME) in the sizes a desktop asks for.
wxIconBundle LoadProgramIcon();

// Icon `id` (145 to 148) at 32 x 32 pixels, for a button; an empty bitmap when there is none.
wxBitmap LoadButtonBitmap(unsigned id);

// Image 182, 4000 x 24 pixels, drawn unscaled across the top of the main dialog.
wxBitmap LoadBandBitmap();

}  // namespace browser
