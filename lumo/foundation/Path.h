#pragma once
// A path value that joins its parts with the platform's separator and finds
// the platform's known folders.

#include <string>

namespace lumo::filesystem {

// A path text (UTF-8). The separator is the only one it knows: backslash on
// Windows, slash here. Joining never doubles a separator.
class Path {
 public:
  static constexpr char Separator = '/';

  Path() = default;
  explicit Path(std::string text) : text(std::move(text)) {}
  virtual ~Path() = default;
  Path(const Path&) = default;
  Path& operator=(const Path&) = default;

  // The shared documents folder, without trailing separators.
  static Path GetCommonDocumentsFolder();

  // The known folder of that name ("Common Documents"); an empty path when the
  // name is unknown or the folder cannot be found.
  static Path GetShellFolder(const std::string& valueName);

  // Removes the trailing separators of a non-empty path, then adds one
  // separator and the component (only the separator for a null component).
  Path& Append(const char* component);
  Path& Append(const std::string& component);

  // A copy of this path with Append(component) applied; this one is unchanged.
  Path Join(const char* component) const;
  Path Join(const std::string& component) const;

  // Cuts the whole run of separators at the end.
  void RemoveTrailingBackslash();

  // The text after the last separator, or the whole text without one.
  std::string GetFileName() const;

  // The file name without its last extension; the whole file name when that
  // would leave nothing (no dot, or a name whose only dot is its first char).
  std::string GetFileTitle() const;

  const std::string& Text() const { return text; }
  bool IsEmpty() const { return text.empty(); }

  friend bool operator==(const Path&, const Path&) = default;

 private:
  std::string text;
};

}  // namespace lumo::filesystem
