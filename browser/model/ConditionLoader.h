#pragma once
// The detail dialog's condition loader: reads the work materials and one tool's cutting
// conditions on a thread of its own, so that the dialog opens at once, and hands each change of
// the condition list to the user-interface thread. It never touches a window.
//
//   loader.Start(tool.ID, MakeConditionCatalogue(),
//                [this](ConditionChange change) { CallAfter([this, change] { Apply(change); }); });
//   ...
//   loader.RequestStop();  // then wait for ConditionChange::Kind::Ended, still handling events
//   loader.Join();

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "browser/model/ConditionRows.h"

namespace browser {

class ConditionCatalogue;

// One change of the condition list that the loader asks for, in the order it asks.
struct ConditionChange {
  enum class Kind {
    LoadFailed,    // the list becomes the single line "読み込みに失敗しました。"
    Cleared,       // the list's lines go and the current condition is written out
    NoConditions,  // the list and its three labels are hidden
    Line,          // `row` is appended to the list
    Ended,         // the loader has ended and closed its connection: always the last, also after a stop
  };
  Kind kind = Kind::Ended;
  ConditionListRow row;  // the line, for Line

  bool operator==(const ConditionChange&) const = default;
};

class ConditionLoader {
 public:
  // Called on the loader's thread with each change; hands it to the user-interface thread and
  // returns without waiting for it to be applied.
  using PostChange = std::function<void(ConditionChange change)>;

  ConditionLoader() = default;
  // Asks the loader to stop and waits for its end (without handling events).
  ~ConditionLoader();
  ConditionLoader(const ConditionLoader&) = delete;
  ConditionLoader& operator=(const ConditionLoader&) = delete;

  // Starts reading the conditions of the tool `toolId` from `catalogue`, which the loader owns
  // and uses on its thread alone. False when no thread could be started: then nothing is ever
  // posted. One start per loader.
  bool Start(std::string toolId, std::unique_ptr<ConditionCatalogue> catalogue, PostChange post);

  // Asks the loader to stop; from the return on it posts nothing but Ended. It looks at the
  // request between its steps: a catalogue call under way is finished first. Any thread.
  void RequestStop();
  bool StopRequested() const;

  // True once the loader's work is over and its connection closed, with Ended posted or on its
  // way; true also when it never started.
  bool Ended() const { return ended.load(std::memory_order_acquire); }

  // Waits for the loader's thread to end; returns at once when there is none.
  void Join();

 private:
  // The thread's entry: the load, then its end, whatever happened.
  void LoaderThreadProc(const std::string& toolId, std::unique_ptr<ConditionCatalogue> catalogue);
  // Connect, work materials, the tool's conditions, the list's changes.
  void LoadCuttingConditions(const std::string& toolId, ConditionCatalogue& catalogue);
  // Posts `change` unless a stop was asked for; false when it was.
  bool Post(ConditionChange change);

  bool started = false;
  PostChange post;
  mutable std::mutex stopMutex;  // held while a change is posted, so a stop request waits for it
  bool stopRequested = false;
  std::atomic<bool> ended{true};
  std::thread thread;
};

}  // namespace browser
