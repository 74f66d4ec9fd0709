#pragma once
// The resource and control ids of the browser program and the registration of its dialog
// templates (main dialog 102, About box 100, progress dialog 140).

#include "browser/gui/PreviewMouse.h"

namespace browser {

// Dialog templates.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_CINDRALVELK_DIALOG = 102;
inline constexpr unsigned IDD_STOPDB = 140;

// Images: the program's icon, the button icons and the band across the top of the main dialog.
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDI_SEARCH = 145;
inline constexpr unsigned IDI_OPTION = 146;
inline constexpr unsigned IDI_RESET = 147;
inline constexpr unsigned IDI_DELETE = 148;
inline constexpr unsigned IDB_BAND = 182;

// The system menu's About item and its text.
inline constexpr int IDM_ABOUTBOX = 16;
inline constexpr const char* IDS_ABOUTBOX = "バージョン情報 cindralVelk(&A)...";

// Controls of the main dialog; its preview, IDC_PREVIEW, is the detail dialog's too (PreviewMouse.h).
inline constexpr int IDC_TOOLLIST = 1000;
inline constexpr int IDC_SEARCH = 1001;
inline constexpr int IDC_OPTION = 1002;
inline constexpr int IDC_RESET = 1003;   // hidden, no function
inline constexpr int IDC_DELETE = 1004;  // hidden, no function
inline constexpr int IDC_WEBSEARCH = 1100;

// The version line of the About box and the progress text of the progress dialog.
inline constexpr int IDC_VERSION = 1079;
inline constexpr int IDC_PROGRESS = 1079;

// Registers templates 100, 102 and 140 with the program's resources (once; later calls do
// nothing).
void RegisterBrowserTemplates();

}  // namespace browser
