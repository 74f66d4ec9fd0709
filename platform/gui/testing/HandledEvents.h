#pragma once
// Counts the events of some types that reach a window of the test process, each once the
// window's own handling of it is over, so that a test waits for the event it means instead of
// a fixed time:
//
//   const HandledEvents<wxMouseEvent> clicks(*list, {wxEVT_LEFT_UP}, dialog);
//   input.ClickAt(point);
//   ASSERT_TRUE(clicks.WaitForMoreThan(0));   // what the click did is done now
//
// "Over" takes in what the handlers of `window` queue on `queue` for the event (a CallAfter):
// the counter is bound last, so it runs first, queues a call on `queue` that queues the count
// behind whatever those handlers queue there meanwhile.

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/gui/testing/GuiTest.h"

namespace platform::gui::testing {

template <typename Event>
class HandledEvents {
 public:
  // Counts `types` reaching `window` (and every window inside it when `withChildren`), as
  // handled once the calls queued on `queue` for them have run.
  HandledEvents(wxWindow& window, std::vector<wxEventTypeTag<Event>> types, wxEvtHandler& queue,
                bool withChildren = false)
      : types(std::move(types)), queue(queue) {
    BindTo(window, withChildren);
  }
  ~HandledEvents() {
    for (wxWeakRef<wxWindow>& window : windows) {
      if (!window) continue;
      for (const auto& type : types) window->Unbind(type, &HandledEvents::OnEvent, this);
    }
  }
  HandledEvents(const HandledEvents&) = delete;
  HandledEvents& operator=(const HandledEvents&) = delete;

  int Count() const { return *handled; }
  // Delivers events until more than `count` were handled; false at the deadline.
  bool WaitForMoreThan(int count, int timeoutMilliseconds = 10000) const {
    return WaitFor([&] { return *handled > count; }, timeoutMilliseconds);
  }

 private:
  void BindTo(wxWindow& window, bool withChildren) {
    for (const auto& type : types) window.Bind(type, &HandledEvents::OnEvent, this);
    windows.emplace_back(&window);
    if (!withChildren) return;
    for (wxWindow* child : window.GetChildren()) BindTo(*child, true);
  }
  void OnEvent(Event& event) {
    event.Skip();
    // The calls may run after this object has gone: they hold the counter, not the object.
    queue.CallAfter([&later = queue, handled = handled] { later.CallAfter([handled] { ++*handled; }); });
  }

  std::vector<wxEventTypeTag<Event>> types;
  wxEvtHandler& queue;
  std::vector<wxWeakRef<wxWindow>> windows;
  std::shared_ptr<int> handled = std::make_shared<int>(0);
};

}  // namespace platform::gui::testing
