#pragma once
// The resources of the connection checker: its dialog template, icon and band picture (the
// pictures are PNG resources drawn by scripts/draw-images, see checker/CMakeLists.txt).

#include <wx/iconbndl.h>

namespace checker {

// Resource and control ids.
inline constexpr unsigned IDD_CINDRALCHECKER_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;  // the program's icon
inline constexpr int IDB_BAND = 132;       // the band across the top of the dialog
inline constexpr int IDC_CHECK = 1000;     // "run the check" button
inline constexpr int IDC_MESSAGE = 1001;   // explanation, then the result

// Registers dialog template 102 with the program's resources.
void RegisterCheckerTemplates();

// Icon 128 in the sizes a desktop asks for: a catalogue server with a check mark.
wxIconBundle LoadCheckerIcon();

}  // namespace checker
