// The search road behind button 1001, run by SearchRoad on this dialog's rows and message
// boxes, the selector program and the catalogue; the fetch under the progress dialog.
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stattext.h>

#include <optional>
#include <string>
#include <utility>

#include "browser/gui/AppMessages.h"
#include "browser/gui/BrowserResources.h"
#include "browser/gui/CcindralVelkDlg.h"
#include "browser/gui/Dlg_stopDB.h"
#include "browser/gui/SelectorProcess.h"
#include "browser/gui/ToolListCtrl.h"
#include "browser/model/DBAccessCatalogue.h"
#include "browser/model/SearchRoad.h"
#include "dbaccess/CindralDBAccess.h"

namespace browser {

namespace {

// The pages of the fetch: rows of the main dialog, the progress dialog's text and Cancel.
class ProgressPages : public PageSink {
 public:
  ProgressPages(CcindralVelkDlg& dialog, Dlg_stopDB& progress) : dialog(dialog), progress(progress) {}

  void AddPage(CindralLib::ToolList&& tools) override { dialog.AppendToolsToList(std::move(tools)); }
  void DispatchWaitingEvents() override {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
      while (loop->Pending()) loop->Dispatch();
    }
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }
  bool StopRequested() const override { return progress.stopRequested == 1; }
  void ShowProgress(const std::string& text) override {
    if (progress.progressText) progress.progressText->SetLabel(wxString::FromUTF8(text));
  }

 private:
  CcindralVelkDlg& dialog;
  Dlg_stopDB& progress;
};

// However the fetch ends, an exception included, the main dialog takes input again and the
// progress dialog goes.
class FetchUnderProgress {
 public:
  FetchUnderProgress(CcindralVelkDlg& dialog, Dlg_stopDB& progress) : dialog(dialog), progress(progress) {
    dialog.Disable();
  }
  ~FetchUnderProgress() {
    dialog.Enable();
    progress.DestroyWindow();
  }
  FetchUnderProgress(const FetchUnderProgress&) = delete;
  FetchUnderProgress& operator=(const FetchUnderProgress&) = delete;

 private:
  CcindralVelkDlg& dialog;
  Dlg_stopDB& progress;
};

}  // namespace

void CcindralVelkDlg::OnSearchPressed(wxCommandEvent& event) {
  // The toolkit reports the click while the button is still down; the search blocks this
  // thread while the selector runs, and the button must look released meanwhile.
  CallAfter([this, event] {
    wxCommandEvent click(event);
    OnBnClickedSearch(click);
  });
}

void CcindralVelkDlg::OnBnClickedSearch(wxCommandEvent&) {
  CindralLib::CCindralDBAccess access;
  DBAccessCatalogue catalogue(access);
  SelectorProcess selector;

  // This dialog's rows as the search sees them, fetched through the connection of this search.
  class Rows : public ResultList {
   public:
    Rows(CcindralVelkDlg& dialog, CindralLib::CCindralDBAccess& access) : dialog(dialog), access(access) {}
    bool HasRows() const override { return dialog.toolList && dialog.toolList->GetItemCount() > 0; }
    void Clear() override {
      dialog.toolItems.clear();
      dialog.RefreshList();
    }
    void FetchPaged(const std::string& condition, int count) override {
      dialog.FetchToolsPaged(condition, count, access);
    }

   private:
    CcindralVelkDlg& dialog;
    CindralLib::CCindralDBAccess& access;
  } rows(*this, access);

  SearchRoad(AppMessages(this), selector, catalogue, rows, {makers, makerFilePending, iniSettings}).Run();
}

void CcindralVelkDlg::FetchToolsPaged(const std::string& condition, int count,
                                      CindralLib::CCindralDBAccess& access) {
  // Dates are converted once per fetch, in the time zone of this search.
  dateTexts.Clear();
  Dlg_stopDB progress(this);
  const FetchUnderProgress underProgress(*this, progress);
  progress.Create(IDD_STOPDB, this);
  progress.Show();
  ProgressPages pages(*this, progress);
  DBAccessCatalogue catalogue(access);
  // The pages' rows arrive at the end of the list: those out of view cost no drawing.
  std::optional<ToolListCtrl::Appending> appending;
  if (toolList) appending.emplace(*toolList);
  SearchRoad::FetchPages(catalogue, condition, count, pages);
}

}  // namespace browser
