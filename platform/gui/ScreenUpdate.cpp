#include "platform/gui/ScreenUpdate.h"

#include <dlfcn.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

namespace platform::gui {
namespace {

// wx cannot hide a tooltip that the toolkit shows, so the toolkit's own windows are asked:
// its entry points are looked up in the running program (wx has loaded the toolkit), object
// types stay opaque. Without them (another toolkit) tooltips are left as they are.
struct ToolkitWindows {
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
};

constexpr int kToolTipTypeHint = 10;  // the toolkit's type hint of a tooltip window

template <typename Function>
bool LookUp(const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
  return function != nullptr;
}

#define PLATFORM_GUI_LOOK_UP(name) LookUp(#name, toolkit.name)

// All or nothing: null when any entry point is missing.
const ToolkitWindows* Toolkit() {
  static const ToolkitWindows* found = [] {
    static ToolkitWindows toolkit;
    const bool complete = PLATFORM_GUI_LOOK_UP(gtk_window_list_toplevels) &&
                          PLATFORM_GUI_LOOK_UP(gtk_window_get_type_hint) &&
                          PLATFORM_GUI_LOOK_UP(gtk_widget_get_visible) &&
                          PLATFORM_GUI_LOOK_UP(gtk_widget_hide) && PLATFORM_GUI_LOOK_UP(g_list_free);
    return complete ? &toolkit : nullptr;
  }();
  return found;
}

#undef PLATFORM_GUI_LOOK_UP

void HideToolTips() {
  const ToolkitWindows* toolkit = Toolkit();
  if (!toolkit) return;
  ToolkitWindows::List* windows = toolkit->gtk_window_list_toplevels();
  for (const ToolkitWindows::List* node = windows; node; node = node->next) {
    if (toolkit->gtk_window_get_type_hint(node->data) == kToolTipTypeHint &&
        toolkit->gtk_widget_get_visible(node->data))
      toolkit->gtk_widget_hide(node->data);
  }
  toolkit->g_list_free(windows);
}

// Sends every request made so far and waits until the display has carried it out.
void SyncDisplay() {
  if (Display* display = wxGetX11Display()) XSync(display, False);
}

}  // namespace

void BringScreenUpToDate() {
  if (!wxTheApp) return;
  HideToolTips();
  // Hidden and destroyed windows leave the screen; the display answers with the exposures of
  // what they uncovered.
  SyncDisplay();
  if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
  // Controls refresh after a change in idle time (a list that was cleared).
  wxTheApp->ProcessIdle();
  for (wxWindow* window : wxTopLevelWindows) {
    if (window->IsShown()) window->Update();
  }
  SyncDisplay();
}

}  // namespace platform::gui
