// Frames drawn by Mesa and read back: background, axis marks, the model's materials, contexts.
#include "norq/preview/tests/PreviewFixture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/testing/Screenshot.h"

namespace norqs::testing {
namespace {

bool Near(const Rgb& actual, const Rgb& expected, int tolerance) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(actual[i] - expected[i]) > tolerance) return false;
  }
  return true;
}

// Pixels in the colour of the axis lines: (128, 0, 0), (0, 128, 0) or (0, 0, 128) on a
// background without red or green.
int CountRedAndGreenAxisPixels(const Frame& frame) {
  int count = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Rgb pixel = frame.At(x, y);
      count += Near(pixel, {128, 0, 0}, 8) || Near(pixel, {0, 128, 0}, 8);
    }
  }
  return count;
}

// Gold: red and green well above blue. Silver and grey: the three channels alike.
bool IsGold(const Rgb& pixel) { return pixel[0] > 120 && pixel[0] >= pixel[1] && pixel[0] - pixel[2] > 60; }
bool IsGrey(const Rgb& pixel) {
  return pixel[0] > 40 && std::abs(pixel[0] - pixel[2]) < 8 && std::abs(pixel[1] - pixel[2]) < 8;
}

Rgb PixelAtModelPoint(PreviewProbe& preview, const Frame& frame, double x, double y, double z) {
  const auto [px, py] = PixelOf(preview, x, y, z);
  return frame.At(px, py);
}

TEST_F(PreviewTest, BackgroundRunsFromTheTopColourToTheBottomColour) {
  preview->SetBGColor(0x000000, 0x800000);
  preview->EnableViewAxis(0);
  preview->UpdateView();
  const Frame frame = ReadFrame(*preview);
  ASSERT_EQ(frame.width, kWidth);
  for (int x : {0, kWidth / 2, kWidth - 1}) {
    EXPECT_TRUE(Near(frame.At(x, kHeight - 1), {0, 0, 0}, 1)) << "top row, x " << x;
    EXPECT_TRUE(Near(frame.At(x, 0), {0, 0, 128}, 1)) << "bottom row, x " << x;
  }
  const Rgb middle = frame.At(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(Near(middle, {0, 0, 64}, 2)) << middle[2];
}

// Columns left and right of the origin where the X axis shows red. A line of one pixel through
// the centre of the view lies on the edge between two rows and takes either.
std::array<int, 2> RedPixelsBesideTheOrigin(PreviewProbe& preview) {
  const Frame frame = ReadFrame(preview);
  const auto [cx, cy] = PixelOf(preview, 0.0, 0.0, 0.0);
  std::array<int, 2> count{0, 0};
  for (int x = 0; x < frame.width; ++x) {
    const bool red = Near(frame.At(x, cy), {128, 0, 0}, 8) || Near(frame.At(x, cy - 1), {128, 0, 0}, 8);
    if (std::abs(x - cx) > 3 && red) ++count[x > cx ? 1 : 0];
  }
  return count;
}

TEST_F(PreviewTest, TriadPointsXToTheRightAndYUpInTheTopView) {
  preview->ViewTop(0);
  const Frame frame = ReadFrame(*preview);
  const auto [cx, cy] = PixelOf(*preview, 0.0, 0.0, 0.0);
  EXPECT_TRUE(Near(frame.At(cx + 50, cy), {128, 0, 0}, 8));
  EXPECT_TRUE(Near(frame.At(cx, cy + 50), {0, 128, 0}, 8));
  EXPECT_FALSE(Near(frame.At(cx, cy - 50), {0, 128, 0}, 8));
  const auto [left, right] = RedPixelsBesideTheOrigin(*preview);
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 40);
}

TEST_F(PreviewTest, LongStippledAxisLinesRunBothWaysAcrossTheView) {
  preview->SetAxisType(1);
  preview->ViewTop(0);
  const auto [left, right] = RedPixelsBesideTheOrigin(*preview);
  // Stippled: dashes with gaps on either side.
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 20);
  EXPECT_LT(left + right, kWidth - 8);
}

TEST_F(PreviewTest, AxisMarksAreDrawnOnlyWhileEnabled) {
  for (int type : {0, 1}) {
    preview->SetAxisType(type);
    preview->EnableViewAxis(1);
    preview->ViewFit(0, 255);
    EXPECT_GT(CountRedAndGreenAxisPixels(ReadFrame(*preview)), 50) << "axis type " << type;
    preview->EnableViewAxis(0);
    preview->UpdateView();
    EXPECT_EQ(CountRedAndGreenAxisPixels(ReadFrame(*preview)), 0) << "axis type " << type;
  }
}

TEST_F(PreviewTest, ToolPartsShowTheirMaterials) {
  preview->EnableViewAxis(0);
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  const Frame frame = ReadFrame(*preview);
  // Off the highlight on the axis, where the side faces the light at about 30 degrees.
  const Rgb flutes = PixelAtModelPoint(*preview, frame, 2.5, 0.0, 12.0);
  const Rgb shank = PixelAtModelPoint(*preview, frame, 2.5, 0.0, 55.0);
  EXPECT_TRUE(IsGold(flutes)) << flutes[0] << " " << flutes[1] << " " << flutes[2];
  EXPECT_TRUE(IsGrey(shank)) << shank[0] << " " << shank[1] << " " << shank[2];
  // Beside the tool only the background shows.
  const Rgb beside = PixelAtModelPoint(*preview, frame, 8.0, 0.0, 55.0);
  EXPECT_EQ(beside[0], 0);
  EXPECT_EQ(beside[1], 0);
}

TEST_F(PreviewTest, ViewChosenBeforeTheWindowIsShownReachesTheFirstFrame) {
  auto* hidden =
      new wxFrame(nullptr, wxID_ANY, "hidden", wxDefaultPosition, wxSize(kWidth + 100, kHeight + 100));
  auto* early = new PreviewProbe(new wxPanel(hidden), wxPoint(0, 0));
  early->EnableViewAxis(0);
  early->SetTool(BallEndMill<Tool>());
  early->ViewFront(0);
  hidden->Show();
  ASSERT_TRUE(WaitUntilShown(*early));
  const Frame frame = ReadFrame(*early);
  EXPECT_TRUE(IsGold(PixelAtModelPoint(*early, frame, 2.5, 0.0, 12.0)));
  EXPECT_TRUE(IsGrey(PixelAtModelPoint(*early, frame, 2.5, 0.0, 55.0)));
  hidden->Destroy();
}

TEST_F(PreviewTest, BallEndMillScreenshotIsSavedForPeopleToLookAt) {
  preview->SetBGColor(0x200000, 0xA00000);
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  const Frame frame = ReadFrame(*preview);
  ASSERT_EQ(frame.width, kWidth);
  // GL rows run bottom up, a picture's top down.
  platform::testing::Picture picture{frame.width, frame.height, std::vector<unsigned char>(frame.rgb.size())};
  for (int y = 0; y < frame.height; ++y) {
    std::copy_n(&frame.rgb[static_cast<std::size_t>(y) * frame.width * 3], frame.width * 3,
                picture.rgb.begin() + static_cast<std::ptrdiff_t>(frame.height - 1 - y) * frame.width * 3);
  }
  EXPECT_TRUE(platform::testing::SavePng(
      picture, platform::testing::ScreenshotPath("preview-ball-end-mill-front.png")));
  // The ball's tip is gold right above the tip point.
  EXPECT_TRUE(IsGold(PixelAtModelPoint(*preview, frame, 1.0, 0.0, 1.5)));
}

TEST_F(PreviewTest, ModelListIsCompiledOncePerModel) {
  preview->SetTool(SquareEndMill<Tool>());
  preview->ViewFront(0);
  const unsigned int list = preview->Record().modelList;
  ASSERT_NE(list, 0u);
  preview->ViewZoom(1);
  EXPECT_EQ(preview->Record().modelList, list);
  preview->SetTool(BallEndMill<Tool>());
  EXPECT_EQ(preview->Record().modelList, 0u);
  preview->UpdateView();
  EXPECT_NE(preview->Record().modelList, 0u);
  EXPECT_TRUE(glIsList(preview->Record().modelList));
}

TEST_F(PreviewTest, EachControlDrawsItsOwnModelAfterAnotherIsDestroyed) {
  auto* second = new PreviewProbe(panel_, wxPoint(kWidth + 10, 0));
  ASSERT_TRUE(WaitUntilShown(*second));
  preview->SetTool(BallEndMill<Tool>());
  preview->ViewFront(0);
  Tool wide = SquareEndMill<Tool>();
  wide.diameter = 40.0;
  wide.shankDiameter = 40.0;
  second->SetBGColor(0x002000, 0x002000);
  second->EnableViewAxis(0);
  second->SetTool(wide);
  second->ViewFront(0);
  const double secondZoom = second->Record().zoom;

  delete preview;
  preview = nullptr;
  second->UpdateView();
  const Frame frame = ReadFrame(*second);
  EXPECT_TRUE(Near(frame.At(1, kHeight - 2), {0, 32, 0}, 1));
  EXPECT_TRUE(IsGold(PixelAtModelPoint(*second, frame, 10.0, 0.0, 10.0)));
  EXPECT_TRUE(IsGrey(PixelAtModelPoint(*second, frame, 10.0, 0.0, 40.0)));
  EXPECT_DOUBLE_EQ(second->Record().zoom, secondZoom);
}

// Attaches to its window without creating a rendering context, as when no pixel format fits.
class PreviewWithoutContext : public PreviewProbe {
 public:
  using PreviewProbe::PreviewProbe;

 protected:
  void PreSubclassWindow() override {}
};

TEST_F(PreviewTest, ControlWithoutContextPaintsSizesAndIsDestroyed) {
  auto* bare = new PreviewWithoutContext(panel_, wxPoint(kWidth + 10, 0));
  ASSERT_TRUE(WaitUntilShown(*bare));
  EXPECT_EQ(bare->Record().renderingContext, nullptr);
  bare->SetTool(BallEndMill<Tool>());
  bare->ViewFront(1);
  bare->ViewZoom(0);
  ASSERT_TRUE(WaitUntilSized(*bare, wxSize(kWidth / 2, kHeight / 2)));
  EXPECT_GT(bare->paints, 0);
  EXPECT_EQ(bare->Record().modelList, 0u);
  delete bare;
  // The other control is not disturbed.
  preview->ViewFront(0);
  EXPECT_NE(preview->Record().modelList, 0u);
}

}  // namespace
}  // namespace norqs::testing
