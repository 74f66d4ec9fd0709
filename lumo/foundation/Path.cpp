/*
 * Builds path values by appending components with one separator, finds named known folders, and
 * takes the last component's name and title. Append does the work for both Join overloads, and
 * every std::string overload forwards to its char pointer twin.
 */
#include "lumo/foundation/Path.h"

#include "lumo/foundation/KnownFolders.h"

namespace lumo::filesystem {

Path Path::GetCommonDocumentsFolder() {
  Path folder = GetShellFolder("Common Documents");
  if (!folder.IsEmpty()) {
    folder.RemoveTrailingBackslash();
  }
  return folder;
}

Path Path::GetShellFolder(const std::string& valueName) { return Path(FindKnownFolder(valueName)); }

Path& Path::Append(const char* component) {
  // The path is cut first so that one separator is kept: "/a//" with "b" gives "/a/b", and an
  // empty path with "b" gives "/b".
  if (!text.empty()) {
    RemoveTrailingBackslash();
  }
  text += Separator;
  if (component != nullptr) {
    text += component;
  }
  return *this;
}

Path& Path::Append(const std::string& component) { return Append(component.c_str()); }

Path Path::Join(const char* component) const {
  Path joined(*this);
  joined.Append(component);
  return joined;
}

Path Path::Join(const std::string& component) const { return Join(component.c_str()); }

void Path::RemoveTrailingBackslash() {
  const auto last = text.find_last_not_of(Separator);
  // A text made only of separators, such as "/", has no character to keep, so it becomes empty.
  text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string Path::GetFileName() const {
  const auto slash = text.rfind(Separator);
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string Path::GetFileTitle() const {
  const std::string name = GetFileName();
  const auto dot = name.rfind('.');
  // A leading dot keeps the name whole, so ".profile" stays ".profile" while "a.tar.gz" gives
  // "a.tar".
  if (dot == std::string::npos || dot == 0) {
    return name;
  }
  return name.substr(0, dot);
}

}  // namespace lumo::filesystem
