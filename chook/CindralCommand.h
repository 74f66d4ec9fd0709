#pragma once
// The plug-in's one command: from the host's current file to imported tools.

namespace chook {

// Installation folder below the host's add-ins folder, and its files.
inline constexpr const char* kInstallationSubfolder = "VELKCHOOK/Cindral/";
inline constexpr const char* kBrowserProgram = "cindralVelk";
inline constexpr const char* kToolFileName = "convertToolFile.txt3";
inline constexpr const char* kDriverInstaller = "SQL Server Native Client 11_x64.msi";

// Checks the machine group, deletes the last run's tool file, makes sure the
// database driver is there (offering its installer), starts the browser with
// the tool file's path and the plug-in's version, waits until it ends and
// imports the tool file it wrote. Every failure is told to the user. Runs on
// the host's user-interface thread, which it blocks while the browser runs.
// Returns 0.
int RunCindralCommand();

}  // namespace chook
