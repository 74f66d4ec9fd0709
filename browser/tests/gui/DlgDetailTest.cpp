// The detail dialog on rows of the live sample catalogue, driven with real X input.
#include "browser/gui/DlgDetail.h"

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "browser/gui/DlgDetailTemplate.h"
#include "browser/tests/gui/DetailFixture.h"
#include "platform/gui/ResourceImages.h"
#include "platform/testing/RecordingOpener.h"

namespace browser::testing {
namespace {

using LineTexts = std::vector<std::vector<std::string>>;
using platform::testing::RecordingOpener;

// The conditions are filled in by a loader while the dialog already runs, so the test waits for
// all seven lines before checking anything. The lines come grouped by material, and within a group
// in the order the query returned them. An empty last column means the condition has no comment.
TEST_F(DetailDialogTest, ShowsTheRowAndItsConditionsInCodeOrderThenQueryOrder) {
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kQuoteTool);
  RunModal(dialog, [&] {
    ASSERT_TRUE(WaitForConditions(dialog, 7));
    EXPECT_EQ(Lines(dialog), (LineTexts{
                                 {"炭素鋼", "5000", "800", ""},
                                 {"炭素鋼", "5000", "1200", "荒加工"},
                                 {"炭素鋼", "6000", "900", "仕上げ"},
                                 {"炭素鋼", "4000", "600", "溝加工"},
                                 {"ステンレス鋼", "3500", "500", "仕上げ"},
                                 {"ステンレス鋼", "3500", "500", "荒加工"},
                                 {"ステンレス鋼", "3000", "400", ""},
                             }));
    // Each column is checked for its title, its width in pixels and its left alignment.
    wxListCtrl& list = List(dialog);
    const char* titles[] = {"被削材", "回転数", "送り速度", "コメント"};
    const int widths[] = {210, 120, 120, 500};
    ASSERT_EQ(list.GetColumnCount(), 4);
    for (int column = 0; column < 4; ++column) {
      wxListItem item;
      // The mask must name text, width and format, because GetColumn only fills the fields that
      // the mask requests.
      item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH | wxLIST_MASK_FORMAT);
      list.GetColumn(column, item);
      EXPECT_EQ(item.GetText().utf8_string(), titles[column]);
      EXPECT_EQ(item.GetWidth(), widths[column]);
      EXPECT_EQ(item.GetAlign(), wxLIST_FORMAT_LEFT);
    }
    // The row has no condition of its own yet.
    EXPECT_EQ(CurrentCondition(dialog), kNoCondition);
    // These three controls are shown when the row has conditions. The test for a tool without
    // conditions expects them hidden together with the list.
    for (int id : {1076, 1077, 1078}) EXPECT_TRUE(dialog.FindWindow(id)->IsShown()) << id;

    // Each field is checked by control id against the text it shows. An empty string means the
    // field is present but blank for this row.
    const struct {
      int id;
      std::string text;
    } fields[] = {
        {1003, "ブライトウォーター・ツーリング"},
        {1004, "1/4\" Square End Mill 4FL"},
        {1005, ""},
        {1006, "BW Imperial"},
        {1007, "スクエアエンドミル"},
        {1008, "超硬"},
        {1009, "TiAlN"},
        {1022, "20240315"},
        {1011, ""},
        {1012, "6.35"},
        {1013, "0"},
        {1015, "4"},
        {1016, "19.05"},
        {1018, "63.5"},
        {1019, "30"},
        {1020, "6.35"},
        {1025, "0"},
    };
    // The id is streamed into each failure so that a mismatch names its control.
    for (const auto& field : fields) EXPECT_EQ(Text(dialog, field.id), field.text) << field.id;
    // Control 1010 is hidden for this row even though the fields around it are shown.
    EXPECT_FALSE(dialog.FindWindow(1010)->IsShown());
    // STATUS 1 with dates long past: no label, in the normal colour.
    EXPECT_EQ(Text(dialog, DlgDetail::kStatus), "");
    // The normal colour is checked by comparing with an ordinary field's colour rather than with a
    // fixed value.
    EXPECT_EQ(dialog.FindWindow(DlgDetail::kStatus)->GetForegroundColour(),
              dialog.FindWindow(1003)->GetForegroundColour());
    // Neither the tool nor its maker has an address.
    EXPECT_EQ(dialog.ProductAddress(), "");

    // A sketch for the screenshot: the mouse on the diameter's label.
    ASSERT_TRUE(MoveOver(dialog, Middle(*dialog.FindWindow(1089))));
    // The same pairing of 1089 with 164 appears in the sketch table of a later test.
    EXPECT_EQ(dialog.ShownSketch(), 164);
    EXPECT_TRUE(SaveScreenshot(dialog, "detail-dialog-conditions.png"));
    PressButton(dialog, wxID_CANCEL);
  });
}

TEST_F(DetailDialogTest, HidesTheListOfAToolWithoutConditions) {
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kNoConditions);
  // STATUS is forced to 0. The same dialog then shows the status label in red, unlike the STATUS 1
  // row of the first test.
  dialog.toolItem.tool.STATUS = 0;
  RunModal(dialog, [&] {
    ASSERT_TRUE(WaitForConditions(dialog, 0));
    // Without conditions, the list (1000) is hidden along with the three controls that go with it.
    for (int id : {1000, 1076, 1077, 1078}) EXPECT_FALSE(dialog.FindWindow(id)->IsShown()) << id;
    EXPECT_EQ(CurrentCondition(dialog), kNoCondition);
    EXPECT_EQ(Text(dialog, DlgDetail::kStatus), "不明");
    EXPECT_EQ(dialog.FindWindow(DlgDetail::kStatus)->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_TRUE(SaveScreenshot(dialog, "detail-dialog-no-conditions.png"));
    PressButton(dialog, wxID_OK);
  });
  // OK without a click hands back the default condition.
  EXPECT_TRUE(dialog.conditionTaken);
  // The chosen condition is a default-constructed row, because nothing was clicked.
  EXPECT_EQ(dialog.chosenCondition, ConditionListRow{});
}

TEST_F(DetailDialogTest, ShowsTheRowsOwnConditionUntilOneIsClicked) {
  // The first case prints whole values without decimals, material first, with two spaces after
  // each value. The second case shows that a feed and spindle of 0.00005 count as no condition at
  // all.
  const struct {
    double feed;
    double spindle;
    std::string text;
  } cases[] = {
      {1200, 8000, "被削材:炭素鋼  回転数:8000  送り速度:1200  "},
      {0.00005, 0.00005, kNoCondition},
  };
  for (const auto& c : cases) {
    DlgDetail dialog;
    dialog.toolItem = FetchRow(kNoConditions);
    dialog.toolItem.workMaterialText = "炭素鋼";
    dialog.toolItem.feed = c.feed;
    dialog.toolItem.spindle = c.spindle;
    RunModal(dialog, [&] {
      ASSERT_TRUE(WaitForConditions(dialog, 0));
      EXPECT_EQ(CurrentCondition(dialog), c.text);
      PressButton(dialog, wxID_CANCEL);
    });
  }
}

TEST_F(DetailDialogTest, AClickedLineBecomesTheConditionThatOkHandsBack) {
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kQuoteTool);
  RunModal(dialog, [&] {
    ASSERT_TRUE(WaitForConditions(dialog, 7));
    ASSERT_TRUE(ClickList(dialog, LinePoint(dialog, 4)));
    EXPECT_EQ(CurrentCondition(dialog), "被削材:ステンレス鋼  回転数:3500  送り速度:500  ");
    // Below the last line: nothing changes.
    wxListCtrl& list = List(dialog);
    const wxRect listRect = list.GetScreenRect();
    // This point lies 60 pixels in from the list's left edge and 8 above its bottom, past the
    // seventh line. Clicking there keeps the previous choice.
    ASSERT_TRUE(ClickList(dialog, {listRect.x + 60, listRect.GetBottom() - 8}));
    EXPECT_EQ(CurrentCondition(dialog), "被削材:ステンレス鋼  回転数:3500  送り速度:500  ");
    ASSERT_TRUE(ClickList(dialog, LinePoint(dialog, 1)));
    EXPECT_EQ(CurrentCondition(dialog), "被削材:炭素鋼  回転数:5000  送り速度:1200  ");
    PressButton(dialog, wxID_OK);
  });
  EXPECT_TRUE(dialog.conditionTaken);
  EXPECT_EQ(dialog.chosenCondition.WORKCODE, 2);
  EXPECT_EQ(dialog.chosenCondition.NAME_JP, "炭素鋼");
  EXPECT_EQ(dialog.chosenCondition.NAME_EN, "Carbon Steel");
  EXPECT_EQ(dialog.chosenCondition.workComment, "S45C・S50C");
  EXPECT_EQ(dialog.chosenCondition.SPINDLE, 5000);
  EXPECT_EQ(dialog.chosenCondition.FEED, 1200);
  EXPECT_EQ(dialog.chosenCondition.ADAPTATION, 1);
  EXPECT_EQ(dialog.chosenCondition.PITCH, 0.635);
  EXPECT_EQ(dialog.chosenCondition.PITCH_Z, 6.35);
  EXPECT_EQ(dialog.chosenCondition.comment, "荒加工");
}

TEST_F(DetailDialogTest, CancelAfterAClickTakesNothing) {
  DlgDetail dialog;
  ToolListItem row = FetchRow(kQuoteTool);
  dialog.toolItem = row;
  RunModal(dialog, [&] {
    ASSERT_TRUE(WaitForConditions(dialog, 7));
    ASSERT_TRUE(ClickList(dialog, LinePoint(dialog, 2)));
    EXPECT_EQ(CurrentCondition(dialog), "被削材:炭素鋼  回転数:6000  送り速度:900  ");
    // The key is sent as real X input, so the dialog is raised first for the Escape tap to reach
    // it. Escape ends the dialog like Cancel.
    dialog.Raise();
    input.Tap(XK_Escape);
  });
  EXPECT_FALSE(dialog.conditionTaken);
  // A condition that was not taken leaves the row untouched, so its material text keeps the value
  // it was fetched with.
  EXPECT_FALSE(TakeConditionIntoRow(dialog.conditionTaken, dialog.chosenCondition, row));
  EXPECT_EQ(row.workMaterialText, "設定なし");
}

TEST_F(DetailDialogTest, AFeedWithoutSpindleIsTakenAndNeitherIsNot) {
  const struct {
    long line;
    std::string text;
    bool changesRow;
  } cases[] = {
      {0, kNoCondition, false},
      {1, "被削材:アルミニウム合金  回転数:0  送り速度:1200  ", true},
  };
  for (const auto& c : cases) {
    DlgDetail dialog;
    ToolListItem row = FetchRow(kFeedOnly);
    dialog.toolItem = row;
    RunModal(dialog, [&] {
      ASSERT_TRUE(WaitForConditions(dialog, 2));
      EXPECT_EQ(Lines(dialog), (LineTexts{{"アルミニウム合金", "0", "0", "未設定"},
                                          {"アルミニウム合金", "0", "1200", "送りのみ"}}));
      ASSERT_TRUE(ClickList(dialog, LinePoint(dialog, c.line)));
      EXPECT_EQ(CurrentCondition(dialog), c.text);
      PressButton(dialog, wxID_OK);
    });
    // OK marks the condition as taken in both cases. Whether the row changes is decided by
    // TakeConditionIntoRow's own check.
    EXPECT_TRUE(dialog.conditionTaken);
    EXPECT_EQ(TakeConditionIntoRow(dialog.conditionTaken, dialog.chosenCondition, row), c.changesRow);
    EXPECT_EQ(row.feed, c.changesRow ? 1200 : 0);
    EXPECT_EQ(row.spindle, 0);
    EXPECT_EQ(row.workMaterialText, c.changesRow ? "アルミニウム合金" : "設定なし");
  }
}

TEST_F(DetailDialogTest, TheSketchFollowsTheControlUnderTheMouseAndThePreviewTakesClicks) {
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kNoConditions);
  RunModal(dialog, [&] {
    // Before the mouse is over any listed control, the general sketch is shown.
    EXPECT_EQ(dialog.ShownSketch(), kGeneralSketch);
    const struct {
      int control;
      int sketch;
    } cases[] = {
        {1089, 164},        {1012, 164}, {1087, 177},    {1013, 177}, {1088, 178}, {1014, 178}, {1015, 163},
        {1090, 171},        {1016, 171}, {1091, 170},    {1017, 170}, {1092, 169}, {1018, 169}, {1093, 163},
        {1019, 163},        {1094, 167}, {1020, 167},    {1095, 168}, {1025, 168}, {1096, 172}, {1029, 172},
        {1097, 175},        {1026, 175}, {1098, 174},    {1027, 174}, {1099, 176}, {1028, 176}, {1003, 163},
        {IDC_PREVIEW, 163}, {1000, 163}, {wxID_OK, 163},
    };
    // The sketch picture must be a wxStaticBitmap for its bitmap to be compared.
    auto* picture = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(DlgDetail::kSketch));
    ASSERT_TRUE(picture);
    for (const auto& c : cases) {
      ASSERT_TRUE(MoveOver(dialog, Middle(*dialog.FindWindow(c.control)))) << c.control;
      EXPECT_EQ(dialog.ShownSketch(), c.sketch) << c.control;
      // The picture shows the sketch's own image at its own size.
      const wxImage expected = platform::gui::LoadResourceImage(static_cast<unsigned>(c.sketch));
      ASSERT_TRUE(expected.IsOk()) << c.sketch;
      const wxBitmap shown = picture->GetBitmap();
      ASSERT_TRUE(shown.IsOk()) << c.control;
      EXPECT_EQ(shown.GetSize(), expected.GetSize()) << c.control;
      EXPECT_EQ(picture->GetSize(), expected.GetSize()) << c.control;
      const wxImage pixels = shown.ConvertToImage();
      // Only the RGB bytes are compared, 3 per pixel, since wxImage keeps alpha apart from that
      // data.
      EXPECT_TRUE(std::equal(pixels.GetData(), pixels.GetData() + 3 * pixels.GetWidth() * pixels.GetHeight(),
                             expected.GetData()))
          << c.control;
    }
    // The preview takes the mouse as the main dialog's does: a click frames the cutting part,
    // the next one shows the front view. The second lies farther from the first than a double
    // click may, so that it is a click of its own however soon it follows.
    const wxRect preview = dialog.FindWindow(IDC_PREVIEW)->GetScreenRect();
    // The clicks fall at a quarter and at three quarters of the preview's width, so they lie half
    // the width apart.
    const wxPoint first(preview.x + preview.width / 4, preview.y + preview.height / 2);
    const wxPoint second(preview.x + 3 * preview.width / 4, first.y);
    // GetMetric can report -1 when the distance is unknown, so at least 10 pixels of separation
    // are required in any case.
    ASSERT_GT(second.x - first.x, std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_X), 10));
    ClickAt(dialog, first);
    // The first click sets fitShown, and the second clears it again. Each is waited for because
    // the preview handles the click through the event loop.
    EXPECT_TRUE(gui_testing::WaitFor([&] { return dialog.PreviewMouse().fitShown; }));
    ClickAt(dialog, second);
    EXPECT_TRUE(gui_testing::WaitFor([&] { return !dialog.PreviewMouse().fitShown; }));
    PressButton(dialog, wxID_CANCEL);
  });
}

TEST_F(DetailDialogTest, EnlargingMovesTheButtonsAndGrowsListBoxAndPreview) {
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kQuoteTool);
  RunModal(dialog, [&] {
    ASSERT_TRUE(WaitForConditions(dialog, 7));
    wxWindow* dimensions = nullptr;
    wxWindow* conditions = nullptr;
    // Static boxes are told apart by label. The box labelled 寸法 is taken as the dimensions box,
    // and any other static box as the conditions box.
    for (wxWindow* child : dialog.GetChildren()) {
      if (!dynamic_cast<wxStaticBox*>(child)) continue;
      (child->GetLabel().utf8_string() == "寸法" ? dimensions : conditions) = child;
    }
    ASSERT_TRUE(dimensions && conditions);
    const int ids[] = {wxID_OK, wxID_CANCEL, 1078, 1000, IDC_PREVIEW, 1012, 1075};
    std::map<int, wxRect> before;
    for (int id : ids) before[id] = dialog.FindWindow(id)->GetRect();
    const wxRect dimensionsBefore = dimensions->GetRect();
    const wxRect conditionsBefore = conditions->GetRect();

    // The dialog grows by 200 by 150 pixels. Layout follows through events, so the test waits
    // until OK has moved before measuring.
    dialog.SetSize(dialog.GetSize() + wxSize(200, 150));
    ASSERT_TRUE(
        gui_testing::WaitFor([&] { return dialog.FindWindow(wxID_OK)->GetRect() != before[wxID_OK]; }));
    // OK, Cancel and 1078 move by the full growth and keep their size.
    for (int id : {int{wxID_OK}, int{wxID_CANCEL}, 1078}) {
      EXPECT_EQ(dialog.FindWindow(id)->GetRect(),
                wxRect(before[id].GetPosition() + wxPoint(200, 150), before[id].GetSize()))
          << id;
    }
    // The list and its box grow in both directions.
    EXPECT_EQ(dialog.FindWindow(1000)->GetRect(),
              wxRect(before[1000].GetPosition(), before[1000].GetSize() + wxSize(200, 150)));
    EXPECT_EQ(conditions->GetRect(),
              wxRect(conditionsBefore.GetPosition(), conditionsBefore.GetSize() + wxSize(200, 150)));
    // The preview and the dimensions box grow only in width.
    EXPECT_EQ(dialog.FindWindow(IDC_PREVIEW)->GetRect(),
              wxRect(before[IDC_PREVIEW].GetPosition(), before[IDC_PREVIEW].GetSize() + wxSize(200, 0)));
    EXPECT_EQ(dimensions->GetRect(),
              wxRect(dimensionsBefore.GetPosition(), dimensionsBefore.GetSize() + wxSize(200, 0)));
    // Controls 1012 and 1075 neither move nor resize.
    for (int id : {1012, 1075}) EXPECT_EQ(dialog.FindWindow(id)->GetRect(), before[id]) << id;
    PressButton(dialog, wxID_CANCEL);
  });
}

TEST_F(DetailDialogTest, TheProductButtonOpensOnlyAWebAddress) {
  // The desktop's opener, as the dialog finds it on PATH, writes down what it was asked to open.
  const struct {
    std::string toolUrl;
    std::string makerUrl;
    std::string opens;
  } cases[] = {
      {"https://maker.example.jp/products/em4", "https://maker.example.jp/",
       "https://maker.example.jp/products/em4"},
      {"", "http://maker.example.jp/", "http://maker.example.jp/"},
      {"", "", ""},
      {"/usr/bin/xterm", "https://maker.example.jp/", ""},
      {"file:///etc/passwd", "", ""},
  };
  for (const auto& c : cases) {
    // With Ending, each opener ends right after it records the address it was given.
    const RecordingOpener opener(RecordingOpener::Runs::Ending);
    DlgDetail dialog;
    dialog.toolItem = FetchRow(kNoConditions);
    dialog.toolItem.tool.URL = c.toolUrl;
    dialog.toolItem.maker.URL_JP = c.makerUrl;
    RunModal(dialog, [&] {
      EXPECT_TRUE(PressButton(dialog, DlgDetail::kProductInfo));
      PressButton(dialog, wxID_CANCEL);
    });
    // The opener is not waited for: once it has ended, what it opened is on file.
    EXPECT_TRUE(opener.AllEnded());
    // A case that should open nothing expects no run at all rather than an empty address.
    EXPECT_EQ(opener.Addresses(), c.opens.empty() ? std::vector<std::string>{} : std::vector{c.opens})
        << c.toolUrl;
  }
}

// Outside a desktop session the opener stays while the web browser runs: the address is handed
// over at once, and the dialog goes on taking input meanwhile.
TEST_F(DetailDialogTest, TheProductButtonHandsTheAddressOverAtOnceAndTheDialogAnswersWhileItOpens) {
  // With Held, the opener keeps running until Release, like a web browser started outside a
  // desktop session.
  RecordingOpener opener(RecordingOpener::Runs::Held);
  DlgDetail dialog;
  dialog.toolItem = FetchRow(kQuoteTool);
  dialog.toolItem.tool.URL = "https://maker.example.jp/products/em4";
  RunModal(dialog, [&] {
    ASSERT_TRUE(WaitForConditions(dialog, 7));
    EXPECT_TRUE(PressButton(dialog, DlgDetail::kProductInfo));
    // The address reaches the opener while it is still running, so the dialog does not wait for
    // the opener to end before passing it on.
    EXPECT_TRUE(gui_testing::WaitFor([&] { return opener.Addresses().size() == 1u; }));
    EXPECT_EQ(opener.Addresses(), std::vector<std::string>{"https://maker.example.jp/products/em4"});

    // The click is taken and the condition changes while the opener still runs.
    EXPECT_TRUE(ClickList(dialog, LinePoint(dialog, 2)));
    EXPECT_EQ(CurrentCondition(dialog), "被削材:炭素鋼  回転数:6000  送り速度:900  ");
    EXPECT_EQ(opener.Running(), 1u) << "the dialog took the click only once the opener had ended";
    EXPECT_TRUE(gui_testing::SaveScreenshot(dialog, "browser-detail-dialog-while-product-opens.png"));
    PressButton(dialog, wxID_CANCEL);
  });
  // After Release the opener ends, and it must be reaped rather than left behind.
  opener.Release();
  EXPECT_TRUE(opener.AllEnded()) << "an opener that ended is left as a zombie";
}

}  // namespace
}  // namespace browser::testing
