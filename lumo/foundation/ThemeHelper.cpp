/*
 * Loads GTK with dlopen at run time and reads theme fonts through entry points looked up by name.
 * One process-wide record holds the handle, the entry points and the count of ThemeHelperBase
 * objects. Construction loads the library when needed, and the last destruction unloads it.
 * ThemeHelper builds a style context for a label, optionally inside a given widget's path. It
 * turns either that context's font or the desktop's font-name setting into a ThemeFont through
 * Pango.
 */
#include "lumo/foundation/ThemeHelper.h"

#include <dlfcn.h>

namespace lumo::os {
namespace {

// The toolkit's entry points, looked up by name. Object types stay opaque.
struct EntryPoints {
  void* (*gdk_screen_get_default)() = nullptr;
  void* (*gtk_widget_path_new)() = nullptr;
  void* (*gtk_widget_path_copy)(const void* path) = nullptr;
  const void* (*gtk_widget_get_path)(void* widget) = nullptr;
  int (*gtk_widget_path_append_type)(void* path, unsigned long type) = nullptr;
  void (*gtk_widget_path_unref)(void* path) = nullptr;
  unsigned long (*gtk_label_get_type)() = nullptr;
  void* (*gtk_style_context_new)() = nullptr;
  void (*gtk_style_context_set_path)(void* context, void* path) = nullptr;
  // Takes pairs of property name and result pointer, ended by a null pointer, as g_object_get
  // below does.
  void (*gtk_style_context_get)(void* context, int state, ...) = nullptr;
  void* (*gtk_settings_get_default)() = nullptr;
  void (*g_object_get)(void* object, const char* firstProperty, ...) = nullptr;
  void (*g_object_unref)(void* object) = nullptr;
  void (*g_free)(void* memory) = nullptr;
  void* (*pango_font_description_from_string)(const char* text) = nullptr;
  const char* (*pango_font_description_get_family)(const void* description) = nullptr;
  int (*pango_font_description_get_size)(const void* description) = nullptr;
  int (*pango_font_description_get_size_is_absolute)(const void* description) = nullptr;
  int (*pango_font_description_get_weight)(const void* description) = nullptr;
  int (*pango_font_description_get_style)(const void* description) = nullptr;
  void (*pango_font_description_free)(void* description) = nullptr;
};

struct ThemeLibrary {
  void* handle = nullptr;
  // Set only after every entry point was found. Callers test this flag, not the handle, before
  // they call through entry.
  bool loaded = false;
  EntryPoints entry;
  // Counts the live helpers and is kept across unloads. The next construction retries a failed
  // load whatever the count.
  int referenceCount = 0;
};

ThemeLibrary& Library() {
  // A function-local static, so the record exists before the first helper is built, whatever the
  // order of static initialisation.
  static ThemeLibrary library;
  return library;
}

template <typename Function>
bool LookUp(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// #name gives the symbol text and entry.name the field of the same name, so each field must carry
// exactly its symbol's name.
#define LUMO_THEME_LOOK_UP(name) LookUp(handle, #name, entry.name)

// All or nothing: false, with every entry point cleared, when any is missing.
bool LookUpEntryPoints(void* handle, EntryPoints& entry) {
  // The && chain stops at the first missing symbol, so later fields are never looked up; the reset
  // below clears the ones already filled.
  const bool found =
      LUMO_THEME_LOOK_UP(gdk_screen_get_default) && LUMO_THEME_LOOK_UP(gtk_widget_path_new) &&
      LUMO_THEME_LOOK_UP(gtk_widget_path_copy) && LUMO_THEME_LOOK_UP(gtk_widget_get_path) &&
      LUMO_THEME_LOOK_UP(gtk_widget_path_append_type) && LUMO_THEME_LOOK_UP(gtk_widget_path_unref) &&
      LUMO_THEME_LOOK_UP(gtk_label_get_type) && LUMO_THEME_LOOK_UP(gtk_style_context_new) &&
      LUMO_THEME_LOOK_UP(gtk_style_context_set_path) && LUMO_THEME_LOOK_UP(gtk_style_context_get) &&
      LUMO_THEME_LOOK_UP(gtk_settings_get_default) && LUMO_THEME_LOOK_UP(g_object_get) &&
      LUMO_THEME_LOOK_UP(g_object_unref) && LUMO_THEME_LOOK_UP(g_free) &&
      LUMO_THEME_LOOK_UP(pango_font_description_from_string) &&
      LUMO_THEME_LOOK_UP(pango_font_description_get_family) &&
      LUMO_THEME_LOOK_UP(pango_font_description_get_size) &&
      LUMO_THEME_LOOK_UP(pango_font_description_get_size_is_absolute) &&
      LUMO_THEME_LOOK_UP(pango_font_description_get_weight) &&
      LUMO_THEME_LOOK_UP(pango_font_description_get_style) && LUMO_THEME_LOOK_UP(pango_font_description_free);
  if (!found) {
    entry = EntryPoints{};
  }
  return found;
}

#undef LUMO_THEME_LOOK_UP

void FreeThemeLibrary() {
  ThemeLibrary& library = Library();
  // dlclose is skipped when nothing is open, but the fields are reset either way, so loaded and
  // the entries always agree.
  if (library.handle != nullptr) {
    dlclose(library.handle);
  }
  library.handle = nullptr;
  library.loaded = false;
  library.entry = EntryPoints{};
}

// Fills font from a toolkit font description; false when it names no family.
bool ToThemeFont(const EntryPoints& entry, const void* description, ThemeFont& font) {
  const char* family = entry.pango_font_description_get_family(description);
  if (family == nullptr || *family == '\0') {
    return false;
  }
  // Pango sizes are in units of 1/1024. An absolute size is in pixels and becomes points at 72/96:
  // 13312 gives 13 px, which is 9.75 pt.
  constexpr double kPangoScale = 1024.0;
  constexpr double kPointsPerPixel = 72.0 / 96.0;
  const double size = entry.pango_font_description_get_size(description) / kPangoScale;
  font.faceName = family;
  font.pointSize =
      entry.pango_font_description_get_size_is_absolute(description) ? size * kPointsPerPixel : size;
  font.weight = entry.pango_font_description_get_weight(description);
  font.italic = entry.pango_font_description_get_style(description) != 0;  // oblique or italic
  return true;
}

}  // namespace

ThemeHelperBase::ThemeHelperBase(const std::string& libraryName) {
  // Counted before the load, so the count includes this object even when the load fails; its
  // destructor still decrements it.
  ++Library().referenceCount;
  if (!Library().loaded) {
    LoadThemeLibrary(libraryName);
  }
}

ThemeHelperBase::~ThemeHelperBase() {
  ThemeLibrary& library = Library();
  const int count = library.referenceCount;
  if (count > 0) {
    --library.referenceCount;
  }
  // count is the value before the decrement, so 1 means this object was the last user.
  if (count == 1 || count == 0) {
    FreeThemeLibrary();
  }
}

bool ThemeHelperBase::IsLoaded() { return Library().loaded; }

int ThemeHelperBase::ReferenceCount() { return Library().referenceCount; }

void ThemeHelperBase::LoadThemeLibrary(const std::string& libraryName) {
  ThemeLibrary& library = Library();
  FreeThemeLibrary();
  // RTLD_NOW resolves every symbol at once, so missing dependencies fail here rather than at a
  // later call.
  library.handle = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library.handle == nullptr) {
    return;
  }
  if (LookUpEntryPoints(library.handle, library.entry)) {
    library.loaded = true;
  } else {
    // A library that lacks any entry point is closed again and does not count as loaded.
    FreeThemeLibrary();
  }
}

ThemeHelper::ThemeHelper(const std::string& libraryName) : ThemeHelperBase(libraryName) {}

ThemeHelper::~ThemeHelper() { CloseThemeData(); }

bool ThemeHelper::OpenThemeData(void* nativeWidget, const std::string& className) {
  // Any context already held is released first, so a failed open leaves no handle.
  CloseThemeData();
  const ThemeLibrary& library = Library();
  // gdk_screen_get_default gives null when GTK has no display, and then no context is made.
  if (!library.loaded || className != "TEXTSTYLE" || library.entry.gdk_screen_get_default() == nullptr) {
    return false;
  }
  const EntryPoints& entry = library.entry;
  // The widget's path is copied so that appending the label type changes only the copy. Without a
  // widget, the label sits in a new empty path.
  void* path = nativeWidget != nullptr ? entry.gtk_widget_path_copy(entry.gtk_widget_get_path(nativeWidget))
                                       : entry.gtk_widget_path_new();
  entry.gtk_widget_path_append_type(path, entry.gtk_label_get_type());
  theme = entry.gtk_style_context_new();
  entry.gtk_style_context_set_path(theme, path);
  entry.gtk_widget_path_unref(path);
  return true;
}

void ThemeHelper::CloseThemeData() {
  if (theme != nullptr && IsLoaded()) {
    // Skipped once the library is gone, because g_object_unref is then cleared; the handle is
    // forgotten either way.
    Library().entry.g_object_unref(theme);
  }
  theme = nullptr;
}

int ThemeHelper::GetThemeFont(ThemeFont& font) const {
  const ThemeLibrary& library = Library();
  if (!library.loaded || theme == nullptr) {
    return 1;
  }
  const EntryPoints& entry = library.entry;
  constexpr int kStateNormal = 0;
  void* description = nullptr;
  // The returned description belongs to the caller, which is why it is freed below.
  entry.gtk_style_context_get(theme, kStateNormal, "font", &description, nullptr);
  if (description == nullptr) {
    return 1;
  }
  const bool found = ToThemeFont(entry, description, font);
  entry.pango_font_description_free(description);
  return found ? 0 : 1;
}

int ThemeHelper::GetThemeSysFont(ThemeFont& font) const {
  const ThemeLibrary& library = Library();
  if (!library.loaded || theme == nullptr) {
    return 1;
  }
  const EntryPoints& entry = library.entry;
  void* settings = entry.gtk_settings_get_default();
  if (settings == nullptr) {
    return 1;
  }
  char* fontName = nullptr;
  // The setting is a newly allocated string such as "Cantarell 11", freed with g_free once it is
  // parsed.
  entry.g_object_get(settings, "gtk-font-name", &fontName, nullptr);
  if (fontName == nullptr) {
    return 1;
  }
  void* description = entry.pango_font_description_from_string(fontName);
  entry.g_free(fontName);
  const bool found = description != nullptr && ToThemeFont(entry, description, font);
  if (description != nullptr) {
    entry.pango_font_description_free(description);
  }
  return found ? 0 : 1;
}

}  // namespace lumo::os
