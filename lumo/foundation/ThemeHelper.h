#pragma once
// Theme fonts from the desktop toolkit's library, loaded at run time.

#include <string>

namespace lumo::os {

// A font as the desktop theme gives it.
struct ThemeFont {
  std::string faceName;  // family name, possibly a comma-separated list
  double pointSize = 0;  // points
  int weight = 400;      // 100 (thin) to 1000, 400 normal, 700 bold
  bool italic = false;
};

// The desktop toolkit's library (GTK 3 here, the visual-styles library on
// Windows).
inline constexpr const char* DefaultThemeLibrary = "libgtk-3.so.0";

// Keeps the theme library loaded for as long as any user lives. The library,
// its entry points and the count of users are process-wide; the library counts
// as loaded only when every entry point was found. User-interface thread only.
class ThemeHelperBase {
 public:
  // Counts one more user and loads the library when it is not loaded (a load
  // that failed before is tried again).
  explicit ThemeHelperBase(const std::string& libraryName = DefaultThemeLibrary);
  // Counts one user less; the last one frees the library.
  virtual ~ThemeHelperBase();
  ThemeHelperBase(const ThemeHelperBase&) = delete;
  ThemeHelperBase& operator=(const ThemeHelperBase&) = delete;

  static bool IsLoaded();
  static int ReferenceCount();

 protected:
  static void LoadThemeLibrary(const std::string& libraryName);
};

// A theme handle on one theme class, opened by its owner.
class ThemeHelper : public ThemeHelperBase {
 public:
  explicit ThemeHelper(const std::string& libraryName = DefaultThemeLibrary);
  ~ThemeHelper() override;

  // Opens the theme class ("TEXTSTYLE": the text of a label) as seen inside the
  // native widget (a GtkWidget*, may be null). False when the library is not
  // loaded, the class is unknown or the toolkit has no display.
  bool OpenThemeData(void* nativeWidget, const std::string& className);
  bool HasThemeData() const { return theme != nullptr; }
  void CloseThemeData();

  // 0 with the font of the class's label text; 1 when the library is not
  // loaded, no theme handle is held or the theme has no font.
  int GetThemeFont(ThemeFont& font) const;
  // 0 with the desktop's interface font; 1 in the same failure cases.
  int GetThemeSysFont(ThemeFont& font) const;

 private:
  void* theme = nullptr;  // the toolkit's style context, null until opened
};

}  // namespace lumo::os
