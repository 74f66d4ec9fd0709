#include "platform/gui/DialogTemplate.h"

#include "platform/gui/Dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

namespace platform::gui {
namespace {

DialogTemplate CheckerLikeTemplate(int pointSize) {
  return DialogTemplate("Cindral", 254, 146, "MS Shell Dlg", pointSize)
      .Add({ControlKind::PushButton, wxID_CANCEL, "閉じる", 196, 124, 50, 14})
      .Add({ControlKind::PushButton, 1000, "Cindralサーバー接続チェックを実行...", 40, 29, 172, 14})
      .Add({ControlKind::StaticText, 1001, "お使いの環境でCindralが使用できるかどうか判定します。", 45, 56,
            159, 34})
      .Add({ControlKind::ListView, 1002, "", 7, 100, 100, 20})
      .Add(ControlTemplate(ControlKind::PushButton, 1003, "非表示", 7, 124, 18, 18).Hidden());
}

TEST(DialogTemplate, ControlsKeepIdsTextsKindsAndDialogUnitPlaces) {
  RegisterDialogTemplate(9201u, CheckerLikeTemplate(9));
  Dialog dialog;
  ASSERT_TRUE(dialog.Create(9201u, nullptr));

  EXPECT_EQ(dialog.GetClientSize(), dialog.ConvertDialogToPixels(wxSize(254, 146)));
  for (const ControlTemplate& control : FindDialogTemplate(9201u)->controls) {
    wxWindow* window = dialog.FindWindow(control.id);
    ASSERT_NE(window, nullptr) << control.id;
    EXPECT_EQ(window->GetRect(),
              DialogUnitsToPixels(dialog, control.x, control.y, control.width, control.height))
        << control.id;
    EXPECT_EQ(window->IsShown(), control.visible) << control.id;
  }
  EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow(1000))->GetLabel(),
            wxString::FromUTF8("Cindralサーバー接続チェックを実行..."));
  EXPECT_EQ(dynamic_cast<wxStaticText*>(dialog.FindWindow(1001))->GetLabel(),
            wxString::FromUTF8("お使いの環境でCindralが使用できるかどうか判定します。"));
  EXPECT_TRUE(dynamic_cast<wxListCtrl*>(dialog.FindWindow(1002))->InReportView());
  EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)), nullptr);
  dialog.DestroyWindow();
}

TEST(DialogTemplate, DialogUnitsScaleWithTheTemplateFont) {
  RegisterDialogTemplate(9202u, CheckerLikeTemplate(9));
  RegisterDialogTemplate(9203u, CheckerLikeTemplate(12));
  Dialog small(9202u, nullptr);
  Dialog large(9203u, nullptr);
  ASSERT_TRUE(small.Create(9202u, nullptr));
  ASSERT_TRUE(large.Create(9203u, nullptr));
  EXPECT_GT(large.GetClientSize().x, small.GetClientSize().x);
  EXPECT_GT(large.GetClientSize().y, small.GetClientSize().y);
  // One dialog unit across is a quarter of the average character width.
  const int charWidth = small.GetCharWidth();
  EXPECT_NEAR(small.ConvertDialogToPixels(wxSize(400, 0)).x, 100 * charWidth, 100);
}

TEST(DialogTemplate, FontFacesMapToTheJapaneseGothicFontAtTheirPointSize) {
  const struct {
    const char* face;
    int points;
    const char* mapped;
  } cases[] = {
      {"MS UI Gothic", 12, "IPAPGothic"},
      {"MS Shell Dlg", 9, "IPAPGothic"},
      {"MS Gothic", 10, "IPAGothic"},
      {"ＭＳ ゴシック", 9, "IPAGothic"},
  };
  for (const auto& c : cases) {
    const wxFont font = TemplateFont(c.face, c.points);
    EXPECT_EQ(font.GetFaceName(), c.mapped) << c.face;
    EXPECT_EQ(font.GetPointSize(), c.points) << c.face;
  }
}

// Draws `text` black on white in the template font and returns the picture.
wxImage Render(const wxString& text) {
  wxBitmap bitmap(48, 24, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetFont(TemplateFont("MS UI Gothic", 12));
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, 2, 2);
  dc.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

int InkPixels(const wxImage& image) {
  int ink = 0;
  const unsigned char* rgb = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) ink += rgb[3 * i] < 128;
  return ink;
}

TEST(DialogTemplate, JapaneseTextRendersAsDistinctGlyphs) {
  const wxImage tool = Render(wxString::FromUTF8("工"));
  const wxImage maker = Render(wxString::FromUTF8("製"));
  EXPECT_GT(InkPixels(tool), 10);
  EXPECT_GT(InkPixels(maker), InkPixels(tool));  // a box for a missing glyph would look the same
  EXPECT_NE(std::vector<unsigned char>(tool.GetData(), tool.GetData() + 48 * 24 * 3),
            std::vector<unsigned char>(maker.GetData(), maker.GetData() + 48 * 24 * 3));
}

}  // namespace
}  // namespace platform::gui
