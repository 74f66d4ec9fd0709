/*
 * Keeps a process-wide list of resource tables. Each ResourceTable adds itself when it is
 * constructed and removes itself when it is destroyed. FindResource searches from the most
 * recently added table backwards, under one mutex.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <mutex>

namespace platform::resources {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<const ResourceTable*> tables;  // in the order the binaries were loaded
};

// A function-local static is built on first use, so tables constructed during static
// initialization find the registry ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

ResourceBytes FindResource(unsigned id) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  for (auto table = registry.tables.rbegin(); table != registry.tables.rend(); ++table) {
    // Empty bytes count as not found, so the search goes on to older tables.
    if (const ResourceBytes bytes = (*table)->Find(id); !bytes.empty()) return bytes;
  }
  return {};
}

ResourceTable::ResourceTable(std::initializer_list<Entry> entries) : entries(entries) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  registry.tables.push_back(this);
}

ResourceTable::~ResourceTable() {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  std::erase(registry.tables, this);
}

ResourceBytes ResourceTable::Find(unsigned id) const {
  const auto entry =
      std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  return entry == entries.end() ? ResourceBytes{} : entry->bytes;
}

}  // namespace platform::resources
