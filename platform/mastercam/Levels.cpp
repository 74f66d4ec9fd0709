/*
 * Reads and changes the current document's level map. Naming or showing a level creates its entry,
 * and each change is logged as a host call.
 */
#include "platform/mastercam/Levels.h"

#include "platform/mastercam/Document.h"

using platform::mastercam::CurrentDocument;

void get_active_levels(int* count, int* levels) {
  if (count == nullptr) {
    return;
  }
  const auto& inUse = CurrentDocument().levels;
  // A null list makes this a count query. When a list is given, the map's key order yields the
  // level numbers in ascending order.
  if (levels == nullptr) {
    *count = static_cast<int>(inUse.size());
    return;
  }
  int filled = 0;
  for (auto it = inUse.begin(); it != inUse.end() && filled < *count; ++it) {
    levels[filled++] = it->first;
  }
  *count = filled;
}

bool SetLevelName(int level, const std::string& name) {
  if (level < 1) {
    return false;
  }
  auto& document = CurrentDocument();
  document.levels[level].name = name;
  document.calls.push_back({"SetLevelName", 0, {double(level)}, name});
  return true;
}

bool set_level_visible(int level, bool visible) {
  if (level < 1) {
    return false;
  }
  auto& document = CurrentDocument();
  document.levels[level].visible = visible;
  document.calls.push_back({"set_level_visible", 0, {double(level), visible ? 1.0 : 0.0}, {}});
  return true;
}
