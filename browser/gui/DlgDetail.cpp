#include "browser/gui/DlgDetail.h"

#include <wx/evtloop.h>
#include <wx/listctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <iterator>
#include <utility>

#include "browser/gui/DlgDetailTemplate.h"
#include "browser/gui/PreTranslateFilter.h"
#include "browser/model/ConditionCatalogue.h"
#include "browser/model/PreviewTool.h"
#include "browser/model/ProductUrl.h"
#include "norq/preview/VxToolPreviewCtrl.h"
#include "platform/gui/FindControl.h"
#include "platform/gui/ResourceImages.h"
#include "platform/process/Process.h"

namespace browser {
namespace {

wxString ToWx(const std::string& text) { return wxString::FromUTF8(text.data(), text.size()); }

// The condition list's columns: header text and width in pixels.
struct ConditionColumn {
  const char* title;
  int width;
};
constexpr ConditionColumn kConditionColumns[] = {
    {"被削材", 210}, {"回転数", 120}, {"送り速度", 120}, {"コメント", 500}};

// The first line of `list` that is both focused and selected, or -1.
long FirstFocusedAndSelected(const wxListCtrl& list) {
  constexpr long kBoth = wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED;
  for (long line = 0; line < list.GetItemCount(); ++line) {
    if ((list.GetItemState(line, kBoth) & kBoth) == kBoth) return line;
  }
  return -1;
}

}  // namespace

DlgDetail::DlgDetail() : Dialog(kTemplateId, nullptr) {
  RegisterDetailTemplate();
  Bind(wxEVT_BUTTON, &DlgDetail::OnBnClickedOk, this, wxID_OK);
  Bind(wxEVT_BUTTON, &DlgDetail::OnBnClickedCancel, this, wxID_CANCEL);
  Bind(wxEVT_BUTTON, &DlgDetail::OnBnClickedProductInfo, this, kProductInfo);
  // Bound after the base's close handler, so it runs first.
  Bind(wxEVT_CLOSE_WINDOW, &DlgDetail::OnClose, this);
}

// Only reached with a running loader when the dialog goes without being closed: the loader
// (which touches no window) ends with its member, and what it posted goes with the dialog.
DlgDetail::~DlgDetail() = default;

bool DlgDetail::OnInitDialog() {
  Dialog::OnInitDialog();
  conditionRows.clear();
  currentCondition = CurrentConditionOf(toolItem);
  shownSketch = 0;
  FillFields();
  productUrl = ProductUrl(toolItem);

  for (int column = 0; column < static_cast<int>(std::size(kConditionColumns)); ++column) {
    conditionList->InsertColumn(column, ToWx(kConditionColumns[column].title), wxLIST_FORMAT_LEFT,
                                kConditionColumns[column].width);
  }
  conditionList->InsertItem(0, ToWx("読み込み中です…"));
  StartLoader();

  preview->SetTool(MakePreviewTool(toolItem.tool));
  preview->ViewFront(0);
  preview->EnableViewAxis(0);

  ShowSketch(kGeneralSketch);
  BindMouse(*this);
  previewMouse = PreviewMouseState{};
  preTranslate = std::make_unique<PreTranslateFilter>(*this, [this](wxEvent& event) {
    HandlePreviewMessage(previewMouse, *preview, *this, event);
    return false;
  });
  return true;
}

void DlgDetail::DoDataExchange(platform::gui::DataExchange& exchange) {
  Dialog::DoDataExchange(exchange);
  exchange.Control(kConditionList, conditionList);
  exchange.Control(kCurrentCondition, currentConditionText);
  exchange.Control(kSketch, sketch);
  exchange.Control(IDC_PREVIEW, preview);
}

void DlgDetail::FillFields() {
  for (const DetailFieldText& field : DetailFieldTexts(toolItem)) {
    platform::gui::FindControl<wxTextCtrl>(*this, field.id).ChangeValue(ToWx(field.text));
  }
  if (toolItem.tool.STATUS != 1) {
    platform::gui::FindControl<wxTextCtrl>(*this, kStatus).SetForegroundColour(wxColour(255, 0, 0));
  }
}

bool DlgDetail::FormatConditionText() {
  const CurrentConditionText text = FormatCurrentCondition(currentCondition);
  currentConditionText->SetLabel(ToWx(text.text));
  return text.shown;
}

// The loader.

void DlgDetail::StartLoader() {
  // One loader per showing. One that cannot start leaves the loading line, and closing has
  // nothing to wait for.
  loader = std::make_unique<ConditionLoader>();
  loader->Start(toolItem.tool.ID, MakeConditionCatalogue(), [this](ConditionChange change) {
    CallAfter([this, change = std::move(change)] { ApplyLoaderChange(change); });
  });
}

void DlgDetail::ApplyLoaderChange(const ConditionChange& change) {
  using Kind = ConditionChange::Kind;
  // Posted before the stop request, applied after it: dropped.
  if (change.kind != Kind::Ended && loader->StopRequested()) return;
  switch (change.kind) {
    case Kind::LoadFailed:
      ShowLoadFailure();
      break;
    case Kind::Cleared:
      ClearConditionLines();
      break;
    case Kind::NoConditions:
      HideConditionList();
      break;
    case Kind::Line:
      AppendConditionLine(change.row);
      break;
    case Kind::Ended:
      // The wait for the loader's end, when one is under way, is over.
      if (stopWait) stopWait->ScheduleExit();
      break;
  }
}

void DlgDetail::ShowLoadFailure() {
  // No line may be chosen any more, also when the failure came after some lines.
  conditionRows.clear();
  conditionList->DeleteAllItems();
  conditionList->InsertItem(0, ToWx("読み込みに失敗しました。"));
}

void DlgDetail::ClearConditionLines() {
  conditionList->DeleteAllItems();
  FormatConditionText();
}

void DlgDetail::HideConditionList() {
  for (int id : {int{kConditionList}, int{kRegisteredLabel}, int{kClickHint}, int{kNote}}) {
    platform::gui::FindControl<wxWindow>(*this, id).Hide();
  }
}

void DlgDetail::AppendConditionLine(const ConditionListRow& row) {
  conditionRows.push_back(row);
  const long line = conditionList->GetItemCount();
  const std::vector<std::string> texts = ConditionColumnTexts(row);
  conditionList->InsertItem(line, ToWx(texts[0]));
  for (int column = 1; column < static_cast<int>(texts.size()); ++column) {
    conditionList->SetItem(line, column, ToWx(texts[column]));
  }
}

bool DlgDetail::StopLoader() {
  if (stopWait) return false;
  if (!loader) return true;
  loader->RequestStop();
  if (!loader->Ended()) {
    // The loader may be inside a database call: wait for its end in an event loop of our own,
    // so the dialog keeps painting. The loader's last change ends the loop.
    wxGUIEventLoop wait;
    stopWait = &wait;
    wait.Run();
    stopWait = nullptr;
  }
  loader->Join();
  return true;
}

bool DlgDetail::DestroyWindow() {
  StopLoader();
  preTranslate.reset();
  return Dialog::DestroyWindow();
}

// Commands.

void DlgDetail::OnBnClickedOk(wxCommandEvent&) {
  if (!StopLoader()) return;
  conditionTaken = true;
  EndDialog(wxID_OK);
}

void DlgDetail::OnBnClickedCancel(wxCommandEvent&) {
  if (!StopLoader()) return;
  EndDialog(wxID_CANCEL);
}

void DlgDetail::OnClose(wxCloseEvent& event) {
  // The base's handling ends the dialog as Cancel does.
  if (StopLoader() || !event.CanVeto()) event.Skip();
}

void DlgDetail::OnNMClickConditionList() {
  if (!loader || loader->StopRequested() || conditionRows.empty()) return;
  const long line = FirstFocusedAndSelected(*conditionList);
  if (line < 0 || line >= static_cast<long>(conditionRows.size())) return;
  chosenCondition = conditionRows[static_cast<std::size_t>(line)];
  currentCondition = CurrentConditionOf(chosenCondition);
  FormatConditionText();
}

void DlgDetail::OnBnClickedProductInfo(wxCommandEvent&) {
  // Only a web address goes to the desktop: a catalogue entry naming a program or a file
  // must not be run. Whether the desktop could open it is not looked at.
  if (!IsWebAddress(productUrl)) return;
  platform::process::OpenDocument(productUrl);
}

// The mouse.

void DlgDetail::BindMouse(wxWindow& window) {
  window.Bind(wxEVT_MOTION, &DlgDetail::OnMouseMove, this);
  window.Bind(wxEVT_ENTER_WINDOW, &DlgDetail::OnMouseMove, this);
  if (window.GetParent() == conditionList) {
    window.Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
      event.Skip();
      // After the list has taken the click as its own selection.
      CallAfter(&DlgDetail::OnNMClickConditionList);
    });
  }
  for (wxWindow* child : window.GetChildren()) BindMouse(*child);
}

void DlgDetail::OnMouseMove(wxMouseEvent& event) {
  event.Skip();
  // Where the pointer is now: a motion that waited in the queue may tell of an earlier place.
  const wxPoint screen = wxGetMousePosition();
  // The control under the mouse; a group box lets the mouse through to what lies in it.
  int control = wxID_ANY;
  for (const wxWindow* child : GetChildren()) {
    if (child->IsShown() && !dynamic_cast<const wxStaticBox*>(child) &&
        child->GetScreenRect().Contains(screen)) {
      control = child->GetId();
      break;
    }
  }
  ShowSketch(DimensionSketch(control));
}

void DlgDetail::ShowSketch(int sketchId) {
  // The mouse moves often over one control: its sketch stays as long as it is shown.
  if (sketchId == shownSketch) return;
  shownSketch = sketchId;
  // The picture shares the one image with sketchBitmap; the one before goes with it.
  sketchBitmap = platform::gui::LoadResourceBitmap(static_cast<unsigned>(sketchId));
  sketch->SetBitmap(sketchBitmap);
  if (sketchBitmap.IsOk()) sketch->SetSize(sketchBitmap.GetSize());
}

}  // namespace browser
