/*
 * Builds the host window and keeps it in step with the current document. The frame owns the
 * plug-in loader and a DialogResponder wrapped in a ScopedMessageResponder; the wrapper is
 * declared after the responder, so it is made after it and destroyed before it. A press of the
 * command button reaches RunCommand through CallAfter; it runs the plug-in's command, refills the
 * tool list, level list and profile drawing from the document, and prints the document report to
 * standard output.
 */
#include "platform/mastercam/host/HostFrame.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>

#include "platform/gui/ScreenUpdate.h"
#include "platform/mastercam/Document.h"
#include "platform/mastercam/host/ChookLoader.h"
#include "platform/mastercam/host/DialogResponder.h"
#include "platform/mastercam/host/DocumentReport.h"
#include "platform/mastercam/host/ProfileCanvas.h"

namespace platform::mastercam {
namespace {

// Ids above wxID_HIGHEST do not clash with the toolkit's own.
constexpr int kRunCommandId = wxID_HIGHEST + 1;

wxListCtrl* ReportList(wxWindow* parent, const std::vector<std::string>& headings) {
  auto* list = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_HRULES);
  for (std::size_t i = 0; i < headings.size(); ++i) {
    list->AppendColumn(wxString::FromUTF8(headings[i]));
  }
  return list;
}

void FillRow(wxListCtrl* list, const std::vector<std::string>& fields) {
  // fields must not be empty: field 0 makes the row, field i fills column i; tool rows have 15
  // fields and level rows 4, as many as their lists' columns.
  const long row = list->InsertItem(list->GetItemCount(), wxString::FromUTF8(fields[0]));
  for (std::size_t i = 1; i < fields.size(); ++i)
    list->SetItem(row, static_cast<long>(i), wxString::FromUTF8(fields[i]));
}

// Each column as wide as its widest text, heading included.
void FitColumns(wxListCtrl* list) {
  // Keeps text from touching the column edge.
  constexpr int kPaddingPixels = 16;
  for (int column = 0; column < list->GetColumnCount(); ++column) {
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, heading);
    int width = list->GetTextExtent(heading.GetText()).x;
    for (long row = 0; row < list->GetItemCount(); ++row) {
      width = std::max(width, list->GetTextExtent(list->GetItemText(row, column)).x);
    }
    list->SetColumnWidth(column, width + kPaddingPixels);
  }
  list->Refresh();
}

}  // namespace

// The responder is made before installedResponder_, which refers to it, because members are made
// in declaration order.
HostFrame::HostFrame(std::unique_ptr<ChookLoader> plugin, const std::string& pluginFile)
    : wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(CurrentDocument().title), wxDefaultPosition,
              wxSize(1400, 850)),
      plugin_(std::move(plugin)),
      responder_(std::make_unique<DialogResponder>(this)),
      installedResponder_(std::make_unique<ScopedMessageResponder>(*responder_)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* commands = new wxBoxSizer(wxHORIZONTAL);
  auto* run = new wxButton(this, kRunCommandId, "Cindral");
  // With a disabled button RunCommand can only run for a loaded plug-in.
  run->Enable(plugin_->IsLoaded());
  commands->Add(run, 0, wxALL, 6);
  status_ = new wxStaticText(this, wxID_ANY, "");
  commands->Add(status_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 6);
  top->Add(commands, 0, wxEXPAND);
  if (!plugin_->IsLoaded()) {
    top->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Plug-in not loaded: " + plugin_->Error())),
             0, wxALL, 6);
  } else {
    top->Add(new wxStaticText(this, wxID_ANY,
                              wxString::FromUTF8(pluginFile + ": m_version(" + std::to_string(kHostVersion) +
                                                 ") = " + std::to_string(plugin_->Version()))),
             0, wxLEFT | wxRIGHT, 6);
  }

  // Tool list on top, levels and profiles side by side below; 300 and 420 are the first sash
  // positions in pixels, 80 the smallest pane.
  auto* split = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
  tools_ = ReportList(split, ToolReportHeadings());
  auto* lower = new wxSplitterWindow(split, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
  levels_ = ReportList(lower, {"Level", "Name", "Visible", "Entities"});
  profiles_ = new ProfileCanvas(lower, CurrentDocument());
  lower->SplitVertically(levels_, profiles_, 420);
  split->SplitHorizontally(tools_, lower, 300);
  split->SetMinimumPaneSize(80);
  lower->SetMinimumPaneSize(80);
  top->Add(split, 1, wxEXPAND | wxALL, 6);
  SetSizer(top);

  Bind(wxEVT_BUTTON, &HostFrame::OnRunCommand, this, kRunCommandId);
  // The first fill; RunCommand refills after each run.
  RefreshDocument();
}

HostFrame::~HostFrame() = default;

void HostFrame::RefreshDocument() {
  const Document& document = CurrentDocument();
  status_->SetLabel(wxString::Format("Machine groups: %d    Tools: %zu", document.mainMachineGroupCount,
                                     document.toolList.size()));
  // Emptied before refilling so rows from an earlier state do not stay; columns are fitted only
  // after all rows are in.
  tools_->DeleteAllItems();
  for (const ToolReportRow& row : ToolReport(document)) FillRow(tools_, ToolReportFields(row));
  FitColumns(tools_);
  levels_->DeleteAllItems();
  for (const LevelReportRow& row : LevelReport(document)) {
    FillRow(levels_, {std::to_string(row.number), row.name, row.visible ? "yes" : "no",
                      std::to_string(row.entityCount)});
  }
  FitColumns(levels_);
  // Refresh only marks the canvas for repainting; its paint handler reads the document again.
  profiles_->Refresh();
  Layout();
}

void HostFrame::OnRunCommand(wxCommandEvent&) {
  // Once the press is over: the toolkit reports the click while the button is still down, and
  // the button must look released while the command blocks this window.
  CallAfter(&HostFrame::RunCommand);
}

void HostFrame::RunCommand() {
  // Like the host, this window does not respond while the plug-in's command runs (it waits
  // for the browser): first it shows the press as over.
  platform::gui::BringScreenUpToDate();
  plugin_->RunCommand();
  RefreshDocument();
  // Printed after the window has been refreshed; the flush makes the report appear at once, also
  // when standard output is a pipe.
  std::fputs(DocumentReportText(CurrentDocument()).c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace platform::mastercam
