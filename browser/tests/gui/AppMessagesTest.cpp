/*
 * Checks AppMessages through a ScriptedMessageResponder, which records each box and answers it in
 * script order. The checks cover ask as a Yes/No box with the question icon and show as an OK box
 * with the exclamation icon, each titled with the application's display name. An unscripted
 * question returns No and counts as unexpected.
 */
#include "browser/gui/AppMessages.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include "platform/gui/MessageBox.h"

namespace browser {
namespace {

using platform::gui::MessageAnswer;
using platform::gui::MessageBoxRecord;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::gui::ScriptedMessageResponder;

TEST(AppMessages, QuestionsAreYesNoBoxesWithTheQuestionIconAnsweredInScriptOrder) {
  // The recorded titles below expect this display name.
  wxTheApp->SetAppDisplayName("cindralVelk");
  // The third answer, Ok, is taken by the show call, not by a question.
  ScriptedMessageResponder responder({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Ok});
  const UserMessages messages = AppMessages();

  EXPECT_TRUE(messages.ask("リスト上の工具データを初期化しますか？"));
  EXPECT_FALSE(messages.ask("続けますか？"));
  messages.show("工具が見つかりませんでした。");

  const std::vector<MessageBoxRecord> expected{
      {"cindralVelk", "リスト上の工具データを初期化しますか？", MessageButtons::YesNo, MessageIcon::Question,
       MessageAnswer::Yes},
      {"cindralVelk", "続けますか？", MessageButtons::YesNo, MessageIcon::Question, MessageAnswer::No},
      {"cindralVelk", "工具が見つかりませんでした。", MessageButtons::Ok, MessageIcon::Exclamation,
       MessageAnswer::Ok},
  };
  EXPECT_EQ(responder.Shown(), expected);
  EXPECT_EQ(responder.UnexpectedCount(), 0u);
}

TEST(AppMessages, AnUnscriptedQuestionIsAnsweredNo) {
  ScriptedMessageResponder responder;
  // Nothing is scripted, so the responder answers No and counts the box as unexpected.
  EXPECT_FALSE(AppQuestionBox()("初期化しますか？"));
  EXPECT_EQ(responder.UnexpectedCount(), 1u);
}

}  // namespace
}  // namespace browser
