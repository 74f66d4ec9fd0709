#pragma once
// Resources by id: files (PNG images) that the build compiles into a program or library with
// cindral_add_resources (cmake/CindralResources.cmake), found at run time by their ids. The
// bytes come as they were in the file; platform/gui/ResourceImages.h turns PNG resources into
// wx bitmaps and icons.
//
//   cindral_add_resources(cindralVelk 128=resources/icon128.png 182=resources/band182.png)
//   ...
//   const platform::resources::ResourceBytes png = platform::resources::FindResource(182);
//   if (png.empty()) ... // no loaded binary carries resource 182
//
// One registry for the process: a program and the libraries it loads share it. Ids are one
// space for every kind of resource; when two loaded binaries carry the same id, the one
// loaded last (the program before its libraries) wins. Any thread.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#define PLATFORM_RESOURCES_API __attribute__((visibility("default")))

namespace platform::resources {

// The bytes of one resource; they stay valid while the binary that carries them is loaded.
using ResourceBytes = std::span<const unsigned char>;

// The bytes of resource `id`; empty when no loaded binary carries it.
PLATFORM_RESOURCES_API ResourceBytes FindResource(unsigned id);

// The resources of one binary, registered while it is loaded. Made only by the source that
// cindral_add_resources generates.
class PLATFORM_RESOURCES_API ResourceTable {
 public:
  struct Entry {
    unsigned id;
    ResourceBytes bytes;
  };

  explicit ResourceTable(std::initializer_list<Entry> entries);
  ~ResourceTable();
  ResourceTable(const ResourceTable&) = delete;
  ResourceTable& operator=(const ResourceTable&) = delete;

  // The bytes of `id` in this table; empty when it has none.
  ResourceBytes Find(unsigned id) const;

 private:
  std::vector<Entry> entries;
};

}  // namespace platform::resources
