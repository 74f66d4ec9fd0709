// The search road behind button 1001: clear the list or not, connect, leave the maker list for
// the selector program, run it and read its condition, count and ask, then fetch the tools
// page by page under the progress dialog.
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stattext.h>

#include <filesystem>
#include <utility>

#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/Dlg_stopDB.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/CFormat.h"
#include "browser/model/SearchFiles.h"
#include "dbaccess/CindralDBAccess.h"
#include "platform/gui/MessageBox.h"
#include "platform/process/Process.h"

namespace browser {

namespace {

using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

// Hands every event that waits in the queue to its window.
void DispatchWaitingEvents() {
  if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
    while (loop->Pending()) loop->Dispatch();
  }
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

}  // namespace

void CcindralVelkDlg::OnBnClickedSearch(wxCommandEvent&) {
  CindralLib::CCindralDBAccess access;
  if (toolList && toolList->GetItemCount() > 0 &&
      platform::gui::ShowAppMessageBox("リスト上の工具データを初期化しますか？", MessageButtons::YesNo,
                                       MessageIcon::Default, this) == MessageAnswer::Yes) {
    toolItems.clear();
    RefreshList();
  }
  if (const int result = access.Connect(); result != 0) {
    ShowDBErrorMessage(result);
    return;
  }
  WriteMakerFile(access);
  // Dates are converted once per fetch, in the time zone of this search.
  dateTexts.Clear();

  std::string condition;
  int count = 0;
  for (;;) {
    count = 0;
    if (!RunSelector(condition)) return;
    if (const int result = access.GetToolCount(condition, count); result != 0) {
      ShowDBErrorMessage(result);
      condition.clear();
      continue;
    }
    if (count == 0 &&
        platform::gui::ShowAppMessageBox("適合工具が0件です。\n\n再検索しますか？", MessageButtons::YesNo,
                                         MessageIcon::Default, this) == MessageAnswer::Yes) {
      condition.clear();
      continue;
    }
    iniSettings.Load();
    if (count <= iniSettings.maxData) break;
    const std::string question = "検索条件にあった工具数が" + FormatD(iniSettings.maxData) +
                                 "を超えました。\n条件を変えて再検索しますか?";
    if (platform::gui::ShowAppMessageBox(question, MessageButtons::YesNo, MessageIcon::Default, this) ==
        MessageAnswer::No) {
      break;  // all of them are fetched
    }
    condition.clear();
  }
  FetchToolsPaged(condition, count, access);
  access.Close();
}

void CcindralVelkDlg::WriteMakerFile(CindralLib::CCindralDBAccess& access) {
  if (!makerFilePending) return;
  access.GetMakerList(makers);  // a failed reading leaves what was read
  // A file that cannot be written is tried again at the next search.
  if (WriteMakerFileText(kMakerFileName, makers)) makerFilePending = false;
}

bool CcindralVelkDlg::RunSelector(std::string& condition) {
  // A selector that writes nothing (its Cancel) must not bring back the previous search.
  std::error_code ignored;
  std::filesystem::remove(kConditionFileName, ignored);
  // Looked for beside this program, then in the working directory, then on the search path.
  const std::string selector = platform::process::FindProgram(kSelectorProgram);
  if (selector.empty() ||
      !platform::process::Run(platform::process::Command(selector, {kSelectorArgument})).Started()) {
    platform::gui::ShowAppMessageBox(std::string("検索条件を選ぶプログラム ") + kSelectorProgram +
                                         " が見つからないため、検索できません。\n" +
                                         "cindralVelk と同じフォルダーに置いてください。",
                                     MessageButtons::Ok, MessageIcon::Default, this);
    return false;
  }
  if (ReadConditionFile(kConditionFileName, condition) != ConditionFile::Read) return false;
  return !condition.empty();
}

void CcindralVelkDlg::FetchToolsPaged(const std::string& condition, int count,
                                      CindralLib::CCindralDBAccess& access) {
  Dlg_stopDB progress(this);
  Disable();
  progress.Create(IDD_STOPDB, this);
  progress.Show();
  // 64 bits: the last step past a count near the int limit must not wrap around.
  for (std::int64_t offset = 0; offset < count; offset += kPageSize) {
    CindralLib::ToolList tools;
    access.SearchTools("", PageCondition(condition, offset, kPageSize), tools);  // a failed page adds nothing
    AppendToolsToList(std::move(tools));
    DispatchWaitingEvents();
    if (progress.stopRequested == 1) break;
    if (progress.progressText)
      progress.progressText->SetLabel(wxString::FromUTF8(std::to_string(offset) + "/" + FormatD(count)));
  }
  Enable();
  progress.DestroyWindow();
}

void CcindralVelkDlg::ShowDBErrorMessage(int result) {
  if (result == 1)
    platform::gui::ShowAppMessageBox("データベース接続エラー:CANNOTCONNECT", MessageButtons::Ok,
                                     MessageIcon::Default, this);
}

}  // namespace browser
