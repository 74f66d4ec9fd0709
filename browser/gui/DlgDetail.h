#pragma once
// "工具データ詳細1": one row of the result list in full, with dimension sketches that follow
// the mouse, a 3D preview and the tool's cutting conditions, which the condition loader reads
// from the catalogue on a thread of its own so that the dialog opens at once. The user may
// click one condition and take it with OK.
//
//   DlgDetail detail;
//   detail.toolItem = toolItems[row];
//   detail.DoModal();
//   if (TakeConditionIntoRow(detail.conditionTaken, detail.chosenCondition, copy)) ...
//
// The loader never touches a window: it posts each change of the condition list to the dialog,
// which applies it on the user-interface thread unless it has asked the loader to stop. OK,
// Cancel, Esc and the close box ask it to stop and wait for its end while the dialog keeps
// handling events, so the window goes only after the loader has ended.

#include <memory>
#include <string>
#include <vector>

#include "browser/gui/PreviewMouse.h"
#include "browser/model/ConditionLoader.h"
#include "browser/model/ConditionRows.h"
#include "browser/model/ToolListItem.h"
#include "platform/gui/Dialog.h"

#include <wx/bitmap.h>

class wxCommandEvent;
class wxCloseEvent;
class wxEventLoopBase;
class wxListCtrl;
class wxMouseEvent;
class wxStaticBitmap;
class wxStaticText;

namespace norqs {
class VxToolPreviewCtrl;
}

namespace browser {

class PreTranslateFilter;

class DlgDetail : public platform::gui::Dialog {
 public:
  static constexpr unsigned kTemplateId = 138;
  enum ControlId {
    kConditionList = 1000,
    kProductInfo = 1001,
    kStatus = 1021,
    kCurrentCondition = 1075,
    kRegisteredLabel = 1076,
    kClickHint = 1077,
    kNote = 1078,
    kSketch = 1084,
  };

  // From template 138 without a parent (a modal run takes the active window as owner).
  DlgDetail();
  ~DlgDetail() override;

  // The row shown; the caller sets it before DoModal.
  ToolListItem toolItem;
  // What OK hands back: the condition clicked last, a default one when none was.
  ConditionListRow chosenCondition;
  // True once OK was pressed.
  bool conditionTaken = false;

  // Writes the current condition into the current-condition text; true when one is shown.
  bool FormatConditionText();
  // Shows dimension sketch `sketchId` (one of the program's PNG resources) in the picture,
  // replacing the one before; an image that cannot be loaded leaves the picture empty.
  void ShowSketch(int sketchId);
  // The sketch shown now (0 before the first).
  int ShownSketch() const { return shownSketch; }
  // The preview's mouse state (a left click in the preview toggles its fit).
  const PreviewMouseState& PreviewMouse() const { return previewMouse; }
  // The address that the product-information button opens.
  const std::string& ProductAddress() const { return productUrl; }

  // Closes the window after the loader has ended (see above).
  bool DestroyWindow() override;

 protected:
  // From platform::gui::Dialog
  bool OnInitDialog() override;
  void DoDataExchange(platform::gui::DataExchange& exchange) override;

 private:
  // A change that the loader posted, on the user-interface thread.
  void ApplyLoaderChange(const ConditionChange& change);
  void ShowLoadFailure();
  void ClearConditionLines();
  void HideConditionList();
  void AppendConditionLine(const ConditionListRow& row);

  void FillFields();
  void StartLoader();
  // Asks the loader to stop and waits for its end, still handling events; false when a wait
  // is under way already (a second close request while the first one waits).
  bool StopLoader();

  void OnBnClickedOk(wxCommandEvent& event);
  void OnBnClickedCancel(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnNMClickConditionList();
  void OnBnClickedProductInfo(wxCommandEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  // Binds the mouse handlers to `window` and every window inside it.
  void BindMouse(wxWindow& window);

  std::vector<ConditionListRow> conditionRows;  // user-interface thread only
  PreviewMouseState previewMouse;
  // Shows every event of the dialog to the preview's mouse handling first.
  std::unique_ptr<PreTranslateFilter> preTranslate;
  wxEventLoopBase* stopWait = nullptr;  // the loop that waits for the loader's end
  CurrentCondition currentCondition;
  wxBitmap sketchBitmap;
  int shownSketch = 0;
  std::string productUrl;

  wxListCtrl* conditionList = nullptr;
  wxStaticText* currentConditionText = nullptr;
  wxStaticBitmap* sketch = nullptr;
  norqs::VxToolPreviewCtrl* preview = nullptr;
  // Declared last, so it goes first: the loader has ended before any other member goes.
  std::unique_ptr<ConditionLoader> loader;
};

}  // namespace browser
