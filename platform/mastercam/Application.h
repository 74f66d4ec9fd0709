#pragma once
// The host application: its folders and its shell-execute helper.

#include <string>

// Folder kinds of the folder query. Paths end in the separator ("/" here).
inline constexpr int kMcFolderInstallation = 1;
inline constexpr int kMcFolderUserData = 2;
inline constexpr int kMcFolderAddIns = 3;  // where plug-ins and their programs are installed

// The running host application.
class CMastercamInterface {
 public:
  // Writes the folder of `kind` to `path`; false (path empty) for an unknown kind.
  bool GetFolder(std::string& path, int kind) const;
};

CMastercamInterface* GetApp();

// Opens `file` with `parameters`. `inFolder` true looks the file up in
// `folder`. The stand-in records the call and runs nothing; returns true.
bool OurShellExecute(bool inFolder, const std::string& file, const std::string& parameters,
                     const std::string& folder);
