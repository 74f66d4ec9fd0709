#pragma once

namespace lumo::util {

class STLFacet;

// Receiver of facets handed to a mesh.
class STLReader {
 public:
  // Takes a copy of the facet; the result tells whether to stop.
  virtual bool AddFacet(const STLFacet& facet) = 0;
  virtual ~STLReader() = default;

 protected:
  STLReader() = default;
  STLReader(const STLReader&) = default;
  STLReader& operator=(const STLReader&) = default;
};

}  // namespace lumo::util
