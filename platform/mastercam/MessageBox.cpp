/*
 * Routes every message box through one installed responder pointer, which starts at a console
 * printer. ScriptedResponder replays queued answers and records each box. ScopedMessageResponder
 * swaps the pointer for one scope and restores it.
 */
#include "platform/mastercam/MessageBox.h"

#include <cstdio>

#include "platform/mastercam/Document.h"

namespace platform::mastercam {
namespace {

MessageAnswer DefaultAnswer(MessageButtons buttons) {
  // No is the default for a yes/no box, so an unanswered question declines.
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

// Without a person or a script to ask: print the box and take its safe answer.
class ConsoleResponder : public MessageResponder {
 public:
  MessageAnswer Answer(const MessageRecord& shown) override {
    std::fprintf(stderr, "[%s] %s\n", shown.caption.c_str(), shown.text.c_str());
    return DefaultAnswer(shown.buttons);
  }
};

// Returns a reference to the pointer itself, so the scoped installer can assign it and put it
// back.
MessageResponder*& InstalledResponder() {
  static ConsoleResponder console;
  static MessageResponder* installed = &console;
  return installed;
}

}  // namespace

MessageAnswer ScriptedResponder::Answer(const MessageRecord& shown) {
  MessageRecord record = shown;
  record.answer = DefaultAnswer(shown.buttons);
  // Once the script is used up, the default answer stands; the record keeps whichever answer was
  // returned.
  if (!answers_.empty()) {
    record.answer = answers_.front();
    answers_.pop_front();
  }
  shown_.push_back(record);
  return record.answer;
}

std::vector<std::string> ScriptedResponder::Texts() const {
  std::vector<std::string> texts;
  for (const MessageRecord& record : shown_) {
    texts.push_back(record.text);
  }
  return texts;
}

// The current responder is saved before the new one is installed, so nested scopes restore in
// reverse order.
ScopedMessageResponder::ScopedMessageResponder(MessageResponder& responder)
    : previous_(InstalledResponder()) {
  InstalledResponder() = &responder;
}

ScopedMessageResponder::~ScopedMessageResponder() { InstalledResponder() = previous_; }

MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon,
                             const std::string& caption) {
  MessageRecord shown;
  shown.caption = caption.empty() ? CurrentDocument().title : caption;
  shown.text = text;
  shown.buttons = buttons;
  shown.icon = icon;
  return InstalledResponder()->Answer(shown);
}

}  // namespace platform::mastercam
