#include "platform/gui/ScreenUpdate.h"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include "platform/gui/ToolkitCall.h"

namespace platform::gui {
namespace {

// wx can neither hide a tooltip that the toolkit shows nor switch off its animations, so the
// toolkit is asked: its entry points are looked up in the running program (wx has loaded the
// toolkit), object types stay opaque. Without them (another toolkit) nothing is done.
struct ToolkitEntryPoints {
  struct List {
    void* data;
    List* next;
    List* prev;
  };
  List* (*gtk_window_list_toplevels)() = nullptr;
  int (*gtk_window_get_type_hint)(void* window) = nullptr;
  int (*gtk_widget_get_visible)(void* widget) = nullptr;
  void (*gtk_widget_hide)(void* widget) = nullptr;
  void (*g_list_free)(List* list) = nullptr;
  void* (*gtk_settings_get_default)() = nullptr;
  void (*g_object_set)(void* object, const char* firstProperty, ...) = nullptr;
};

constexpr int kToolTipTypeHint = 10;  // the toolkit's type hint of a tooltip window

#define PLATFORM_GUI_LOOK_UP(name) LookUpToolkit(#name, toolkit.name)

// All or nothing: null when any entry point is missing.
const ToolkitEntryPoints* Toolkit() {
  static const ToolkitEntryPoints* found = [] {
    static ToolkitEntryPoints toolkit;
    const bool complete =
        PLATFORM_GUI_LOOK_UP(gtk_window_list_toplevels) && PLATFORM_GUI_LOOK_UP(gtk_window_get_type_hint) &&
        PLATFORM_GUI_LOOK_UP(gtk_widget_get_visible) && PLATFORM_GUI_LOOK_UP(gtk_widget_hide) &&
        PLATFORM_GUI_LOOK_UP(g_list_free) && PLATFORM_GUI_LOOK_UP(gtk_settings_get_default) &&
        PLATFORM_GUI_LOOK_UP(g_object_set);
    return complete ? &toolkit : nullptr;
  }();
  return found;
}

#undef PLATFORM_GUI_LOOK_UP

void HideToolTips() {
  const ToolkitEntryPoints* toolkit = Toolkit();
  if (!toolkit) return;
  ToolkitEntryPoints::List* windows = toolkit->gtk_window_list_toplevels();
  for (const ToolkitEntryPoints::List* node = windows; node; node = node->next) {
    if (toolkit->gtk_window_get_type_hint(node->data) == kToolTipTypeHint &&
        toolkit->gtk_widget_get_visible(node->data))
      toolkit->gtk_widget_hide(node->data);
  }
  toolkit->g_list_free(windows);
}

// A transition under way (a released button fading back) would stay at its first frame while
// the thread is blocked: switched off, it ends at once, and none starts for the rest of the run.
void SwitchOffAnimations() {
  static bool done = false;
  const ToolkitEntryPoints* toolkit = Toolkit();
  if (done || !toolkit) return;
  if (void* settings = toolkit->gtk_settings_get_default())
    toolkit->g_object_set(settings, "gtk-enable-animations", 0, nullptr);
  done = true;
}

// Sends every request made so far and waits until the display has carried it out.
void SyncDisplay() {
  if (Display* display = wxGetX11Display()) XSync(display, False);
}

// The idle-time work of the controls themselves (a list that was changed lays its rows out
// and asks for its repaint), without the idle events that reach the program's own handlers.
void RunControlsIdleWork(wxWindow& window) {
  window.OnInternalIdle();
  for (wxWindow* child : window.GetChildren()) RunControlsIdleWork(*child);
}

}  // namespace

void BringScreenUpToDate() {
  if (!wxTheApp) return;
  HideToolTips();
  SwitchOffAnimations();
  // No event is taken from the queue: input (a click, a key, the pointer's moves, a close
  // request) and timers wait for the end of the handler, as they would on a blocked thread.
  for (wxWindow* window : wxTopLevelWindows) {
    if (window->IsShown()) RunControlsIdleWork(*window);
  }
  // Hidden and destroyed windows leave the screen; every shown window is painted whole at
  // once, where a box lay over it included, without waiting for the display's exposures.
  SyncDisplay();
  for (wxWindow* window : wxTopLevelWindows) {
    if (!window->IsShown()) continue;
    window->Refresh();
    window->Update();
  }
  SyncDisplay();
}

}  // namespace platform::gui
