/*
 * Tests ShowMessageBox with a ScriptedResponder installed for a scope by ScopedMessageResponder.
 * Scripted answers are used in order; once they run out, each box gets the answer its buttons
 * default to. Every box's text, caption and icon are recorded.
 */
#include "platform/mastercam/MessageBox.h"

#include <gtest/gtest.h>

#include "platform/mastercam/Document.h"

namespace {

using namespace platform::mastercam;

// The single scripted Yes answers the first box; the next YesNo box then gets No, and an Ok box
// gets Ok.
TEST(HostMessageBox, ScriptAnswersInOrderThenTakesEachBoxsSafeAnswer) {
  ResetDocument();
  ScriptedResponder script({MessageAnswer::Yes});
  ScopedMessageResponder installed(script);
  EXPECT_EQ(ShowMessageBox("install?", MessageButtons::YesNo), MessageAnswer::Yes);
  EXPECT_EQ(ShowMessageBox("again?", MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(ShowMessageBox("done"), MessageAnswer::Ok);
  EXPECT_EQ(script.Texts(), (std::vector<std::string>{"install?", "again?", "done"}));
}

// Without a caption argument, the recorded caption is the current document's title and the icon is
// None.
TEST(HostMessageBox, RecordsCaptionButtonsAndIconWithTheHostTitleAsDefaultCaption) {
  ResetDocument();
  ScriptedResponder script;
  ScopedMessageResponder installed(script);
  ShowMessageBox("テキスト");
  ShowMessageBox("trouble", MessageButtons::Ok, MessageIcon::Error, "警告");
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0].caption, CurrentDocument().title);
  EXPECT_EQ(script.Shown()[0].icon, MessageIcon::None);
  EXPECT_EQ(script.Shown()[1].caption, "警告");
  EXPECT_EQ(script.Shown()[1].icon, MessageIcon::Error);
}

// When the inner scope ends, the outer responder is installed again, so only "outer" reaches it.
TEST(HostMessageBox, ScopedResponderPutsThePreviousOneBack) {
  ScriptedResponder outer;
  ScopedMessageResponder outerInstalled(outer);
  {
    ScriptedResponder inner;
    ScopedMessageResponder innerInstalled(inner);
    ShowMessageBox("inner");
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  ShowMessageBox("outer");
  EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"outer"}));
}

}  // namespace
