/*
 * Keeps one document per process in a function-local static and filters its call log by operation.
 * It also resets the document and the session globals from Geometry to the host defaults.
 */
#include "platform/mastercam/Document.h"

namespace platform::mastercam {

std::vector<HostCall> Document::CallsOf(const std::string& operation) const {
  std::vector<HostCall> found;
  for (const HostCall& call : calls) {
    if (call.operation == operation) {
      found.push_back(call);
    }
  }
  return found;
}

Document& CurrentDocument() {
  static Document document;
  return document;
}

void ResetDocument() {
  CurrentDocument() = Document{};
  tol = kDefaultTol;
  g_sysTol = CTolerance(kDefaultSysTol);
  main_color = kDefaultColour;
  main_attrib = McAttributes{};
}

}  // namespace platform::mastercam
