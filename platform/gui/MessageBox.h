#pragma once
// The one seam for the application's message boxes. Every question or notice that a program
// puts to the user goes through ShowMessageBox (or ShowAppMessageBox, captioned with the
// application's name). In a program it shows a real wx message dialog; in a test a
// ScriptedMessageResponder answers instead, in the order scripted, and records every box
// shown (caption, text, buttons, icon, answer).
//
//   platform::gui::ScriptedMessageResponder answers({MessageAnswer::Yes});
//   ... code under test asks ...
//   EXPECT_EQ(answers.Shown().at(0).text, "...");
//   EXPECT_EQ(answers.UnexpectedCount(), 0u);  // no box beyond the script
//
// The responder in force is process-wide: libNorq and the program load one GUI library.
// User-interface thread only. Texts are UTF-8.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gui/GuiApi.h"

class wxWindow;

namespace platform::gui {

enum class MessageButtons { Ok, YesNo };

// Default picks the class library's rule: the exclamation icon for an OK box, the question
// icon for a Yes/No box.
enum class MessageIcon { Default, None, Information, Exclamation, Question, Error };

enum class MessageAnswer { Ok, Yes, No };

// One message box as it was shown, with the answer it got.
struct PLATFORM_GUI_API MessageBoxRecord {
  std::string caption;
  std::string text;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::Exclamation;  // never Default: the icon actually shown
  MessageAnswer answer = MessageAnswer::Ok;

  bool operator==(const MessageBoxRecord&) const = default;
};

// Shows a modal message box over `parent` (or the active window) and returns the answer.
// A Yes/No box closed without a choice answers No.
PLATFORM_GUI_API MessageAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                              MessageButtons buttons = MessageButtons::Ok,
                                              MessageIcon icon = MessageIcon::Default,
                                              wxWindow* parent = nullptr);

// The same, captioned with the application's display name (wxApp::GetAppDisplayName; a
// program sets it to its title with wxTheApp->SetAppDisplayName, else wx capitalises the
// application name).
PLATFORM_GUI_API MessageAnswer ShowAppMessageBox(const std::string& text,
                                                 MessageButtons buttons = MessageButtons::Ok,
                                                 MessageIcon icon = MessageIcon::Default,
                                                 wxWindow* parent = nullptr);

// Answers message boxes in place of the user while it exists: installed by its constructor,
// the previous responder put back by its destructor.
class PLATFORM_GUI_API ScriptedMessageResponder {
 public:
  explicit ScriptedMessageResponder(std::initializer_list<MessageAnswer> answers = {});
  ~ScriptedMessageResponder();
  ScriptedMessageResponder(const ScriptedMessageResponder&) = delete;
  ScriptedMessageResponder& operator=(const ScriptedMessageResponder&) = delete;

  // Adds answers at the end of the script.
  void Script(std::initializer_list<MessageAnswer> answers);

  // Every box shown so far, in order.
  const std::vector<MessageBoxRecord>& Shown() const { return shown; }

  // Boxes that found the script empty, or a scripted answer that is not one of the box's
  // buttons; such a box is answered OK (an OK box) or No (a Yes/No box).
  std::size_t UnexpectedCount() const { return unexpected; }

  // Answers one box; called by the seam.
  MessageAnswer Respond(MessageBoxRecord box);

 private:
  std::vector<MessageAnswer> script;
  std::size_t nextAnswer = 0;
  std::vector<MessageBoxRecord> shown;
  std::size_t unexpected = 0;
  ScriptedMessageResponder* previous = nullptr;
};

}  // namespace platform::gui
