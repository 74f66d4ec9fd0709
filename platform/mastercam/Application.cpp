/*
 * Answers the host's folder query from the current document's folder map. It also records each
 * shell-execute request in the document without running it and returns true; the application
 * object is one function-local static.
 */
#include "platform/mastercam/Application.h"

#include "platform/mastercam/Document.h"

using platform::mastercam::CurrentDocument;

bool CMastercamInterface::GetFolder(std::string& path, int kind) const {
  const auto& folders = CurrentDocument().folders;
  const auto found = folders.find(kind);
  // An unknown kind clears path and yields false.
  path = found == folders.end() ? std::string() : found->second;
  return found != folders.end();
}

CMastercamInterface* GetApp() {
  static CMastercamInterface application;
  return &application;
}

bool OurShellExecute(bool inFolder, const std::string& file, const std::string& parameters,
                     const std::string& folder) {
  CurrentDocument().shellExecutions.push_back({inFolder, file, parameters, folder});
  return true;
}
