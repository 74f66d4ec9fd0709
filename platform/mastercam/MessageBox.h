#pragma once
// The host's message boxes, through one seam: a responder answers each box.
// Tests install a ScriptedResponder; with none installed the console
// responder prints the box and answers OK, or No to a question.

#include <deque>
#include <string>
#include <vector>

namespace platform::mastercam {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Exclamation, Question, Error };
enum class MessageAnswer { Ok, Yes, No };

// One box as shown: caption, text, buttons, icon, and the answer it got.
struct MessageRecord {
  std::string caption;
  std::string text;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  MessageAnswer answer = MessageAnswer::Ok;
};

// Answers message boxes.
class MessageResponder {
 public:
  virtual ~MessageResponder() = default;
  virtual MessageAnswer Answer(const MessageRecord& shown) = 0;
};

// Answers from a script, in order, and records every box. When the script is
// used up, an OK box gets OK and a question No.
class ScriptedResponder : public MessageResponder {
 public:
  explicit ScriptedResponder(std::deque<MessageAnswer> answers = {}) : answers_(std::move(answers)) {}
  MessageAnswer Answer(const MessageRecord& shown) override;
  const std::vector<MessageRecord>& Shown() const { return shown_; }
  std::vector<std::string> Texts() const;

 private:
  std::deque<MessageAnswer> answers_;
  std::vector<MessageRecord> shown_;
};

// Installs a responder for its lifetime and puts the previous one back.
class ScopedMessageResponder {
 public:
  explicit ScopedMessageResponder(MessageResponder& responder);
  ~ScopedMessageResponder();
  ScopedMessageResponder(const ScopedMessageResponder&) = delete;
  ScopedMessageResponder& operator=(const ScopedMessageResponder&) = delete;

 private:
  MessageResponder* previous_;
};

// Shows a modal box; an empty caption is the host's title. Returns the answer.
MessageAnswer ShowMessageBox(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None, const std::string& caption = {});

}  // namespace platform::mastercam
