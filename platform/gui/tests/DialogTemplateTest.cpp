/*
 * Tests building dialogs from registered templates. Controls keep their template ids, texts, kinds
 * and places in dialog units. Base units follow the template font and the screen dpi rather than
 * any later font. Texts too big for their control are drawn in a smaller size of their font, and
 * the labels of one template share one size. Template faces map to gothic faces that draw distinct
 * glyphs. Each test registers ids of its own, so one test's templates never stand in for
 * another's.
 */
#include "platform/gui/DialogTemplate.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ToolkitText.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

namespace platform::gui {
namespace {

// Five controls on a dialog of 254 × 146 units, one of them hidden; `pointSize` sets the template
// font, so that tests can compare the base units of 9 and 12 points.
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

  // The client area is the template's size, converted with the dialog's own units.
  EXPECT_EQ(dialog.GetClientSize(), DialogUnitsToPixels(dialog, wxSize(254, 146)));
  for (const ControlTemplate& control : FindDialogTemplate(9201u)->controls) {
    wxWindow* window = dialog.FindWindow(control.id);
    ASSERT_NE(window, nullptr) << control.id;
    EXPECT_EQ(window->GetRect(),
              DialogUnitsToPixels(dialog, control.x, control.y, control.width, control.height))
        << control.id;
    // The hidden button exists but is not shown; each other control is shown.
    EXPECT_EQ(window->IsShown(), control.visible) << control.id;
  }
  EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow(1000))->GetLabel(),
            wxString::FromUTF8("Cindralサーバー接続チェックを実行..."));
  EXPECT_EQ(dynamic_cast<wxStaticText*>(dialog.FindWindow(1001))->GetLabel(),
            wxString::FromUTF8("お使いの環境でCindralが使用できるかどうか判定します。"));
  // A list view template becomes a list control in report view.
  EXPECT_TRUE(dynamic_cast<wxListCtrl*>(dialog.FindWindow(1002))->InReportView());
  EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)), nullptr);
  dialog.DestroyWindow();
}

TEST(DialogTemplate, BaseUnitsAreThoseOfTheTemplateFontOnWindows) {
  // Average letter width half an em, line one em; the em is points * dpi / 72, rounded.
  const struct {
    double points, dpi;
    wxSize units;
  } cases[] = {
      {12, 96, {8, 16}}, {9, 96, {6, 12}}, {12, 144, {12, 24}}, {10, 120, {9, 17}}, {8, 96, {6, 11}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TemplateBaseUnits(c.points, c.dpi), c.units) << c.points << " pt at " << c.dpi << " dpi";
  }
}

TEST(DialogTemplate, DialogUnitsFollowTheTemplateFontNotTheFontThatStandsInForIt) {
  RegisterDialogTemplate(9202u, CheckerLikeTemplate(9));
  RegisterDialogTemplate(9203u, CheckerLikeTemplate(12));
  Dialog small(9202u, nullptr);
  Dialog large(9203u, nullptr);
  ASSERT_TRUE(small.Create(9202u, nullptr));
  ASSERT_TRUE(large.Create(9203u, nullptr));
  // Sizes scale with the text dpi; 96 dpi gives a scale of 1.
  const double scale = TextDotsPerInch() / 96;
  EXPECT_NEAR(large.GetClientSize().x, 2 * 254 * scale, 1);  // 8 x 16 pixels at 96 dpi: 2 per unit
  EXPECT_NEAR(large.GetClientSize().y, 2 * 146 * scale, 1);
  // 9 points give base units of 6 × 12, and a quarter of 6 is 1.5 pixels per horizontal unit.
  EXPECT_NEAR(small.GetClientSize().x, 1.5 * 254 * scale, 1);
  EXPECT_EQ(large.FindWindow(1000)->GetRect(), DialogUnitsToPixels(large, 40, 29, 172, 14));
  // The button at 40, 29, 172 × 14 units lands at x 80 and is 28 pixels high, at 2 pixels per unit
  // each way (16 / 8 vertically).
  EXPECT_NEAR(large.FindWindow(1000)->GetRect().x, 80 * scale, 1);
  EXPECT_NEAR(large.FindWindow(1000)->GetRect().height, 28 * scale, 1);

  // A later font (a theme's) leaves the units; a page built from a template of its own has its own.
  const wxSize units = DialogBaseUnits(large);
  // A 20 pt font set after creation must leave the dialog's units unchanged, and with them the
  // units of its child buttons.
  large.SetFont(wxFont(wxFontInfo(20)));
  EXPECT_EQ(DialogBaseUnits(large), units);
  EXPECT_EQ(DialogBaseUnits(*large.FindWindow(1000)), units);
  auto* page = new wxPanel(&large);
  BuildFromTemplate(*page, CheckerLikeTemplate(9));
  // A page inside the 12 pt dialog, built from a 9 pt template, takes the 9 pt dialog's units, not
  // its parent's.
  EXPECT_EQ(DialogBaseUnits(*page->FindWindow(1000)), DialogBaseUnits(small));
}

TEST(DialogTemplate, ATextThatWouldNotFitItsControlIsDrawnInASmallerSizeOfItsFont) {
  const std::string wide = "ホルダー径　　　シャンク径×";
  enum class Drawn { AsGiven, Smaller, Smallest };
  const struct {
    int points;  // the template's
    ControlTemplate control;
    Drawn drawn;
  } cases[] = {
      {12, {ControlKind::StaticText, 1001, wide, 7, 10, 88, 9}, Drawn::Smaller},
      {12, {ControlKind::PushButton, 1001, "データ取得最大件数", 7, 10, 60, 14}, Drawn::Smaller},
      {12, {ControlKind::StaticText, 1001, "ホルダー長", 7, 10, 88, 9}, Drawn::AsGiven},
      {12, {ControlKind::StaticText, 1001, wide + wide, 7, 10, 88, 30}, Drawn::AsGiven},  // it wraps
      {12, {ControlKind::StaticText, 1001, wide + wide, 7, 10, 88, 9}, Drawn::Smallest},
      // Too wide even at 9 points, which the template gives: drawn at 9 still.
      {9, {ControlKind::StaticText, 1001, wide, 7, 10, 88, 9}, Drawn::Smallest},
      {9,
       {ControlKind::PushButton, 1001, "Cindralサーバー接続チェックを実行...", 7, 10, 60, 14},
       Drawn::Smallest},
  };
  // Each case registers a new id, so every dialog is built from its own template.
  unsigned templateId = 9210;
  for (const auto& c : cases) {
    RegisterDialogTemplate(templateId, DialogTemplate("", 200, 120, "MS UI Gothic", c.points).Add(c.control));
    Dialog dialog;
    ASSERT_TRUE(dialog.Create(templateId++, nullptr));
    wxWindow& control = *dialog.FindWindow(1001);
    // The size the control is drawn in after creation, which the fit may have lowered.
    const double points = control.GetFont().GetFractionalPointSize();
    const std::string what = c.control.text + " at " + std::to_string(c.points);
    switch (c.drawn) {
      case Drawn::AsGiven:
        EXPECT_EQ(points, c.points) << what;
        break;
      case Drawn::Smaller:
        EXPECT_LT(points, c.points) << what;
        EXPECT_GE(points, 9) << what;
        // A smaller size must also make the text narrower than its control.
        EXPECT_LT(control.GetTextExtent(control.GetLabel()).x, control.GetSize().x) << what;
        break;
      case Drawn::Smallest:
        EXPECT_EQ(points, 9) << what;
        break;
    }
    // A text that the program sets later fits the same way, and a short one takes the size back.
    if (c.drawn == Drawn::AsGiven && c.control.height == 9) {
      control.SetLabel(wxString::FromUTF8(wide));
      EXPECT_LT(control.GetFont().GetFractionalPointSize(), c.points);
      control.SetLabel("25");
      EXPECT_EQ(control.GetFont().GetFractionalPointSize(), c.points);
    }
    dialog.DestroyWindow();
  }
}

TEST(DialogTemplate, TheLabelsOfOneTemplateAreDrawnInTheSmallestSizeThatAnyOfThemNeeds) {
  RegisterDialogTemplate(9220u, DialogTemplate("", 120, 40, "MS UI Gothic", 12)
                                    .Add({ControlKind::StaticText, 1001, "退避速度", 7, 10, 88, 9}));
  RegisterDialogTemplate(
      9221u, DialogTemplate("", 200, 120, "MS UI Gothic", 12)
                 .Add({ControlKind::StaticText, 1001, "ホルダー径　　　シャンク径×", 7, 10, 88, 9})
                 .Add({ControlKind::StaticText, 1002, "ホルダー長", 7, 30, 88, 9})
                 .Add({ControlKind::StaticText, 1003, "%", 100, 30, 8, 9})
                 .Add({ControlKind::StaticText, 1004, "切込み速度", 7, 50, 88, 30})
                 .Add({ControlKind::PushButton, 1005, "OK", 7, 90, 50, 14}));
  Dialog dialog;
  ASSERT_TRUE(dialog.Create(9221u, nullptr));
  // Its label is a child of the page, not of the dialog, so it is sized apart from the dialog's
  // labels.
  auto* page = new wxPanel(&dialog);  // a page of its own template
  BuildFromTemplate(*page, *FindDialogTemplate(9220u));
  const auto points = [](wxWindow& window, int id) {
    return window.FindWindow(id)->GetFont().GetFractionalPointSize();
  };
  // Only label 1001 needs a smaller size; 1002, 1003 and the taller 1004 must follow it.
  const double smaller = points(dialog, 1001);
  EXPECT_LT(smaller, 12);
  for (int id : {1002, 1003, 1004}) EXPECT_EQ(points(dialog, id), smaller) << id;
  EXPECT_EQ(points(dialog, 1005), 12) << "a button is not a label";
  EXPECT_EQ(points(*page, 1001), 12) << "the labels of another template";

  // Once the one label that needed a smaller size is short, the smallest need is 12 again, and all
  // four labels must return to it.
  dynamic_cast<wxStaticText&>(*dialog.FindWindow(1001)).SetLabel("25");
  for (int id : {1001, 1002, 1003, 1004}) EXPECT_EQ(points(dialog, id), 12) << id;
  dialog.DestroyWindow();
}

TEST(DialogTemplate,
     ALabelWithRoomForMoreLinesWrapsAndShrinksOnlyTillItsWrappedTextFitsNeverBelowNinePoints) {
  // Room for three lines of 12 points (the checker's result text in the theme's font).
  RegisterDialogTemplate(9205u, DialogTemplate("", 254, 146, "MS Shell Dlg", 9)
                                    .Add({ControlKind::StaticText, 1001, "", 45, 56, 159, 34}));
  Dialog dialog;
  ASSERT_TRUE(dialog.Create(9205u, nullptr));
  auto& result = dynamic_cast<wxStaticText&>(*dialog.FindWindow(1001));
  const auto points = [&] { return result.GetFont().GetFractionalPointSize(); };
  // The font is set later, as a theme would set it; fitting starts from this font rather than from
  // the template's 9 points.
  result.SetFont(TemplateFont("MS UI Gothic", 12));
  // Its first line wraps.
  result.SetLabel(wxString::FromUTF8("Cindralサーバーへ正常に接続できました。\nこの環境で使用できます。"));
  // The two lines fit in three once the first wraps, so the size stays at 12.
  EXPECT_EQ(points(), 12);
  // Wrapped to four lines at 12 points: drawn smaller, until it fits.
  result.SetLabel(wxString::FromUTF8(
      "Cindralサーバーへ正常に接続できました。\nこの環境でCindralをお使いいただくことができます。"));
  EXPECT_LT(points(), 12);
  EXPECT_GE(points(), 9);
  // WaitFor is needed because the toolkit's wrapped height follows the new font only once the
  // toolkit has taken it.
  EXPECT_TRUE(testing::WaitFor([&] { return testing::WrappedTextHeight(result) <= result.GetSize().y; }))
      << testing::WrappedTextHeight(result) << " pixels high in " << result.GetSize().y;
  dialog.DestroyWindow();
}

TEST(DialogTemplate, AFontGivenLaterIsFittedAsTheTemplateFontWas) {
  // Each fits at 12 points, none at 16.
  RegisterDialogTemplate(9206u, DialogTemplate("", 200, 120, "MS UI Gothic", 12)
                                    .Add({ControlKind::PushButton, 1001, "キャンセル", 7, 10, 50, 14})
                                    .Add({ControlKind::CheckBox, 1002, "モノタロウ", 7, 30, 66, 11})
                                    .Add({ControlKind::RadioButton, 1003, "東雲ツーリング", 7, 50, 86, 11})
                                    .Add({ControlKind::StaticText, 1004, "ホルダー長", 7, 70, 88, 9}));
  Dialog dialog;
  ASSERT_TRUE(dialog.Create(9206u, nullptr));
  for (int id : {1001, 1002, 1003, 1004}) {
    wxWindow& control = *dialog.FindWindow(id);
    EXPECT_EQ(control.GetFont().GetFractionalPointSize(), 12) << id;
    // 16 points must shrink each kind of control (button, check box, radio button and label) to a
    // size from 9 up to, but not including, 16.
    control.SetFont(TemplateFont("MS UI Gothic", 16));  // as a theme's font
    const double points = control.GetFont().GetFractionalPointSize();
    EXPECT_LT(points, 16) << id;
    EXPECT_GE(points, 9) << id;
    const wxSize text = control.GetTextExtent(control.GetLabel());
    EXPECT_LE(text.x, control.GetSize().x) << id;
    EXPECT_LE(text.y, control.GetSize().y) << id;
    // The fit starts from the font given, not from the template's: 10 points fit and stay at 10.
    control.SetFont(TemplateFont("MS UI Gothic", 10));  // one that fits as it is
    EXPECT_EQ(control.GetFont().GetFractionalPointSize(), 10) << id;
  }
  dialog.DestroyWindow();
}

TEST(DialogTemplate, TheToolkitDrawsATemplateTextInTheFontGivenLaterEvenTheDesktopsOwn) {
  RegisterDialogTemplate(9207u, DialogTemplate("", 200, 120, "MS Shell Dlg", 9)
                                    .Add({ControlKind::StaticText, 1001, "ホルダー長", 7, 10, 88, 30})
                                    .Add({ControlKind::PushButton, 1002, "閉じる", 7, 50, 50, 14}));
  Dialog dialog;
  ASSERT_TRUE(dialog.Create(9207u, nullptr));
  const wxFont desktops = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  for (int id : {1001, 1002}) {
    wxWindow& control = *dialog.FindWindow(id);
    // The desktop's font is set after creation; the toolkit's own report of the font is polled
    // until it matches wx's description.
    control.SetFont(desktops);  // as a theme's font
    const std::string font = control.GetFont().GetNativeFontInfoDesc().utf8_string();
    EXPECT_TRUE(testing::WaitFor([&] { return testing::ToolkitFont(control) == font; }))
        << id << " is drawn in " << testing::ToolkitFont(control) << ", not " << font;
  }
  dialog.DestroyWindow();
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
    // The face is replaced, but the point size is kept.
    const wxFont font = TemplateFont(c.face, c.points);
    EXPECT_EQ(font.GetFaceName(), c.mapped) << c.face;
    EXPECT_EQ(font.GetPointSize(), c.points) << c.face;
  }
}

// Draws `text` black on white in the template font and returns the picture.
wxImage Render(const wxString& text) {
  // A 48 × 24 bitmap at 24 bits per pixel, with room for one 12 pt character drawn at 2, 2.
  wxBitmap bitmap(48, 24, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetFont(TemplateFont("MS UI Gothic", 12));
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, 2, 2);
  // The bitmap is taken out of the DC before it is converted.
  dc.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

int InkPixels(const wxImage& image) {
  int ink = 0;
  const unsigned char* rgb = image.GetData();
  // A pixel counts as ink when its red byte is below 128; black drawn on white leaves red, green
  // and blue alike, so one channel is enough.
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) ink += rgb[3 * i] < 128;
  return ink;
}

TEST(DialogTemplate, JapaneseTextRendersAsDistinctGlyphs) {
  const wxImage tool = Render(wxString::FromUTF8("工"));
  const wxImage maker = Render(wxString::FromUTF8("製"));
  EXPECT_GT(InkPixels(tool), 10);
  // The denser character must leave more ink, and the two pictures must differ over their whole 48
  // × 24 × 3 bytes.
  EXPECT_GT(InkPixels(maker), InkPixels(tool));  // a box for a missing glyph would look the same
  EXPECT_NE(std::vector<unsigned char>(tool.GetData(), tool.GetData() + 48 * 24 * 3),
            std::vector<unsigned char>(maker.GetData(), maker.GetData() + 48 * 24 * 3));
}

}  // namespace
}  // namespace platform::gui
