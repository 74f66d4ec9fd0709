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

namespace platform::gui {

// The PNG resource `id`, decoded at its own size.
wxImage LoadResourceImage(unsigned id);

// The PNG resource `id` at its own size, or scaled (smoothly) to `size` pixels.
wxBitmap LoadResourceBitmap(unsigned id, const wxSize& size = wxDefaultSize);

// The PNG resource `id` as an icon of `size` pixels.
wxIcon LoadResourceIcon(unsigned id, const wxSize& size);

// The PNG resource `id` as an icon in the sizes a desktop asks for (16, 24, 32 and 48
// pixels, and the image's own size).
wxIconBundle LoadResourceIconBundle(unsigned id);

}  // namespace platform::gui
