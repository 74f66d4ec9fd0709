/*
 * Tests loading pictures from embedded resources by numeric id. LoadResourceImage decodes a PNG
 * with its alpha channel, the bitmap and icon loaders scale it to a requested size, and the icon
 * bundle holds four square sizes. Missing or non-PNG resources give invalid images, bitmaps and
 * icons, and an empty bundle. A Picture control in a template shows its image at the image's own
 * size, or stays empty at the template's size.
 */
#include "platform/gui/ResourceImages.h"

#include <gtest/gtest.h>
#include <wx/statbmp.h>

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogTemplate.h"

namespace platform::gui {
namespace {

// Resource 5 is a 3 x 2 RGBA image: red, half-transparent green, clear blue / white,
// black, (10, 20, 30) at alpha 40. Resource 6 is text, not a PNG.
constexpr unsigned kPng = 5;
// The resource exists but is not a PNG, so it is the decoding that must fail, not the lookup.
constexpr unsigned kNotPng = 6;
// No resource has this id.
constexpr unsigned kMissing = 99;

TEST(ResourceImages, APngResourceDecodesWithItsColoursAndTransparency) {
  const wxImage image = LoadResourceImage(kPng);
  ASSERT_TRUE(image.IsOk());
  EXPECT_EQ(image.GetSize(), wxSize(3, 2));
  ASSERT_TRUE(image.HasAlpha());
  EXPECT_EQ(image.GetRed(0, 0), 255);
  EXPECT_EQ(image.GetAlpha(0, 0), 255);
  // Coordinates are (x, y): (1, 0) is the second pixel of the first row and (2, 1) the last pixel
  // of the second row.
  EXPECT_EQ(image.GetGreen(1, 0), 255);
  EXPECT_EQ(image.GetAlpha(1, 0), 128);
  EXPECT_EQ(image.GetAlpha(2, 0), 0);
  EXPECT_EQ(image.GetBlue(2, 1), 30);
  EXPECT_EQ(image.GetAlpha(2, 1), 40);
}

TEST(ResourceImages, BitmapsAndIconsComeAtTheirOwnOrTheRequestedSize) {
  EXPECT_EQ(LoadResourceBitmap(kPng).GetSize(), wxSize(3, 2));
  // Without a size the bitmap keeps the image's 3 by 2 pixels; with a size it is scaled to exactly
  // that size.
  EXPECT_EQ(LoadResourceBitmap(kPng, wxSize(32, 32)).GetSize(), wxSize(32, 32));
  const wxIcon icon = LoadResourceIcon(kPng, wxSize(24, 24));
  ASSERT_TRUE(icon.IsOk());
  EXPECT_EQ(icon.GetSize(), wxSize(24, 24));

  const wxIconBundle bundle = LoadResourceIconBundle(kPng);
  ASSERT_EQ(bundle.GetIconCount(), 4u);
  for (const int side : {16, 24, 32, 48}) {
    // FALLBACK_NONE makes GetIcon return only an exact match, so each of the four sizes must be
    // present itself.
    EXPECT_EQ(bundle.GetIcon(wxSize(side, side), wxIconBundle::FALLBACK_NONE).GetSize(), wxSize(side, side));
  }
}

TEST(ResourceImages, AMissingOrBrokenResourceGivesInvalidPictures) {
  for (const unsigned id : {kMissing, kNotPng}) {
    // Adds the id to any failure reported inside the loop body.
    SCOPED_TRACE(id);
    EXPECT_FALSE(LoadResourceImage(id).IsOk());
    EXPECT_FALSE(LoadResourceBitmap(id, wxSize(16, 16)).IsOk());
    EXPECT_FALSE(LoadResourceIcon(id, wxSize(16, 16)).IsOk());
    EXPECT_TRUE(LoadResourceIconBundle(id).IsEmpty());
  }
}

TEST(ResourceImages, ATemplatePictureShowsItsImageAtTheImagesSizeOrStaysEmptyAtTheTemplatesSize) {
  RegisterDialogTemplate(
      9301u, DialogTemplate("pictures", 100, 60)
                 .Add(ControlTemplate(ControlKind::Picture, 10, "", 4, 4, 40, 20).Image(kPng))
                 .Add(ControlTemplate(ControlKind::Picture, 11, "", 4, 30, 40, 20).Image(kMissing)));
  Dialog dialog;
  ASSERT_TRUE(dialog.Create(9301u, nullptr));
  auto* shown = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(10));
  auto* empty = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(11));
  ASSERT_TRUE(shown && empty);
  EXPECT_EQ(shown->GetBitmap().GetSize(), wxSize(3, 2));
  // The picture keeps the template's top-left corner, converted from dialog units, but shrinks to
  // the image's 3 by 2 pixels.
  EXPECT_EQ(shown->GetRect(), wxRect(DialogUnitsToPixels(dialog, 4, 4, 40, 20).GetPosition(), wxSize(3, 2)));
  EXPECT_FALSE(empty->GetBitmap().IsOk());
  // Without an image the control keeps the whole template rectangle.
  EXPECT_EQ(empty->GetRect(), DialogUnitsToPixels(dialog, 4, 30, 40, 20));
  dialog.DestroyWindow();
}

}  // namespace
}  // namespace platform::gui
