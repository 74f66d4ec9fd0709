/*
 * Decodes a PNG resource from memory. The bitmap, icon and icon-bundle loaders all start from that
 * decoded image and scale it smoothly when a size is given. A missing or undecodable resource
 * gives an invalid object at every level rather than a message.
 */
#include "platform/gui/ResourceImages.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/resources/Resources.h"

namespace platform::gui {

wxImage LoadResourceImage(unsigned id) {
  const platform::resources::ResourceBytes bytes = platform::resources::FindResource(id);
  if (bytes.empty()) return wxImage();
  // Registers the PNG handler on first use, so callers need not set up wx image handlers first.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  // wxLogNull silences wx logging while it exists, so a decode failure shows no log popup.
  const wxLogNull quiet;  // a broken image is reported by its invalid result
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxImage();
  return image;
}

namespace {

// `image` scaled smoothly to `size` pixels; as it is when `size` is not fully given.
wxBitmap ScaledBitmap(wxImage image, const wxSize& size) {
  // wxDefaultSize, (-1,-1), keeps the image's own size, and an equal size skips the rescale.
  if (size.GetWidth() > 0 && size.GetHeight() > 0 && size != image.GetSize()) {
    image.Rescale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH);
  }
  return wxBitmap(image);
}

wxIcon IconOf(const wxBitmap& bitmap) {
  wxIcon icon;
  icon.CopyFromBitmap(bitmap);
  return icon;
}

}  // namespace

wxBitmap LoadResourceBitmap(unsigned id, const wxSize& size) {
  const wxImage image = LoadResourceImage(id);
  return image.IsOk() ? ScaledBitmap(image, size) : wxBitmap();
}

wxIcon LoadResourceIcon(unsigned id, const wxSize& size) {
  const wxImage image = LoadResourceImage(id);
  return image.IsOk() ? IconOf(ScaledBitmap(image, size)) : wxIcon();
}

wxIconBundle LoadResourceIconBundle(unsigned id) {
  wxIconBundle bundle;
  const wxImage image = LoadResourceImage(id);
  if (!image.IsOk()) return bundle;
  for (const int side : {16, 24, 32, 48}) bundle.AddIcon(IconOf(ScaledBitmap(image, wxSize(side, side))));
  // Example: a 64-pixel image yields icons of 16, 24, 32, 48 and 64. A 48-pixel image yields only
  // the four sizes, with no duplicate 48.
  if (image.GetWidth() > 48) bundle.AddIcon(IconOf(wxBitmap(image)));
  return bundle;
}

}  // namespace platform::gui
