#pragma once
// PNG resources (platform/resources/Resources.h) as wx images, bitmaps and icons.
//
//   SetIcons(platform::gui::LoadResourceIconBundle(128));
//   button->SetBitmap(platform::gui::LoadResourceBitmap(145, wxSize(32, 32)));
//
// A resource that is missing or is no PNG gives an invalid image, bitmap or icon (IsOk() is
// false); nothing is reported. User-interface thread only.

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include "platform/gui/GuiApi.h"

namespace platform::gui {

// The PNG resource `id`, decoded at its own size.
PLATFORM_GUI_API wxImage LoadResourceImage(unsigned id);

// The PNG resource `id` at its own size, or scaled (smoothly) to `size` pixels.
PLATFORM_GUI_API wxBitmap LoadResourceBitmap(unsigned id, const wxSize& size = wxDefaultSize);

// The PNG resource `id` as an icon of `size` pixels.
PLATFORM_GUI_API wxIcon LoadResourceIcon(unsigned id, const wxSize& size);

// The PNG resource `id` as an icon in the sizes a desktop asks for (16, 24, 32 and 48
// pixels, and the image's own size).
PLATFORM_GUI_API wxIconBundle LoadResourceIconBundle(unsigned id);

}  // namespace platform::gui
