/*
 * Tests the layer in front of message boxes. While a ScriptedMessageResponder is alive,
 * ShowAppMessageBox and ShowMessageBox return its scripted answers in order. The responder records
 * each box's caption, text, buttons, icon and answer. Responders nest, and the innermost one
 * answers until it is destroyed.
 */
#include "platform/gui/MessageBox.h"

#include <gtest/gtest.h>
#include <wx/app.h>

namespace platform::gui {
namespace {

using enum MessageAnswer;

TEST(MessageBoxSeam, ScriptedResponderAnswersInOrderAndRecordsEveryBox) {
  wxTheApp->SetAppDisplayName("cindralVelk");
  ScriptedMessageResponder responder({Ok, No});

  // ShowAppMessageBox uses the app display name as caption and defaults to an OK box with the
  // exclamation icon.
  EXPECT_EQ(ShowAppMessageBox("保存しました。"), Ok);
  EXPECT_EQ(ShowMessageBox("続けますか?", "確認", MessageButtons::YesNo, MessageIcon::Error), No);

  const std::vector<MessageBoxRecord> expected{
      {"cindralVelk", "保存しました。", MessageButtons::Ok, MessageIcon::Exclamation, Ok},
      {"確認", "続けますか?", MessageButtons::YesNo, MessageIcon::Error, No},
  };
  EXPECT_EQ(responder.Shown(), expected);
  EXPECT_EQ(responder.UnexpectedCount(), 0u);
}

TEST(MessageBoxSeam, DefaultIconIsExclamationForOkAndQuestionForYesNo) {
  ScriptedMessageResponder responder({Ok, Yes});
  ShowMessageBox("a", "c", MessageButtons::Ok);
  ShowMessageBox("b", "c", MessageButtons::YesNo);
  ASSERT_EQ(responder.Shown().size(), 2u);
  EXPECT_EQ(responder.Shown()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(responder.Shown()[1].icon, MessageIcon::Question);
}

// A scripted Yes does not fit an OK box, so that box gets Ok. Beyond the script, a Yes/No box gets
// No and an OK box gets Ok. All three boxes count as unexpected and are still recorded.
TEST(MessageBoxSeam, BoxesBeyondTheScriptOrWithAnUnfitAnswerAreCountedAndAnsweredSafely) {
  ScriptedMessageResponder responder({Yes});
  EXPECT_EQ(ShowMessageBox("OK box scripted Yes", "c"), Ok);
  EXPECT_EQ(ShowMessageBox("unscripted question", "c", MessageButtons::YesNo), No);
  EXPECT_EQ(ShowMessageBox("unscripted notice", "c"), Ok);
  EXPECT_EQ(responder.UnexpectedCount(), 3u);
  EXPECT_EQ(responder.Shown().size(), 3u);
}

TEST(MessageBoxSeam, InnerResponderAnswersUntilItEndsThenTheOuterOneAgain) {
  ScriptedMessageResponder outer({Yes});
  {
    ScriptedMessageResponder inner({No});
    EXPECT_EQ(ShowMessageBox("q", "c", MessageButtons::YesNo), No);
  }
  EXPECT_EQ(ShowMessageBox("q", "c", MessageButtons::YesNo), Yes);
  // Only the box shown after the inner responder ended appears in the outer record.
  EXPECT_EQ(outer.Shown().size(), 1u);
}

}  // namespace
}  // namespace platform::gui
