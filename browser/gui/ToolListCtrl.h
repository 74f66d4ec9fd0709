#pragma once
// The browser's result list: a virtual report list over the main dialog's rows. Row i is
// element i of the rows vector; its cells are asked of the row (GetCellText) only when the
// list draws them, and its check box shows and sets the row's `checked`. So the list holds
// no copy of any row and always shows the vector as it is.

#include <wx/listctrl.h>

#include <vector>

#include "browser/model/ListHeaderConfig.h"
#include "browser/model/ToolListItem.h"

namespace browser {

class ToolListCtrl : public wxListCtrl {
 public:
  // A report list in virtual mode (`style` adds to that); it shows no rows until SetRows.
  ToolListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);

  // Shows `rows` with the data columns of `columns` (list column k + 1 for entry k; list
  // column 0 holds the check boxes). Both must outlive the control.
  void SetRows(std::vector<ToolListItem>& rows, const ListHeaderConfig& columns);

  // Makes the row count follow the vector and redraws row `row`.
  void ShowRow(long row);

  // While one lives, a row shown with ShowRow below the list's last visible line leaves the
  // list's picture as it is: only its scroll bar follows the count. A change of the count
  // would otherwise redraw every visible row and the header. The list is drawn anew once a
  // row lands in view, when the list changes size and when the last one ends. For a run of
  // appended rows, such as the paged fetch, during which nothing else changes the list. (Kept,
  // the list also leaves a window dragged over it undrawn until then.)
  class Appending {
   public:
    explicit Appending(ToolListCtrl& list);
    ~Appending();
    Appending(const Appending&) = delete;
    Appending& operator=(const Appending&) = delete;

   private:
    ToolListCtrl& list;
  };

  // Makes the row count follow the vector, clears the selection and redraws every row; the
  // rebuild reports no selection or focus change to the list's parent.
  void ShowAllRows();

  // The first selected row from the top, or -1.
  long FirstSelectedRow() const;

 protected:
  // From wxListCtrl (virtual mode)
  wxString OnGetItemText(long item, long column) const override;
  bool OnGetItemIsChecked(long item) const override;

 private:
  bool IsRowInView(long row) const;
  // Keeps the picture (true) or lets the list draw again (false).
  void KeepPicture(bool keep);
  void OnSize(wxSizeEvent& event);
  void OnStateChanged(wxListEvent& event);
  void OnCheckChanged(wxListEvent& event);

  std::vector<ToolListItem>* rows = nullptr;
  const ListHeaderConfig* columns = nullptr;
  bool rebuilding = false;  // within ShowAllRows
  int appending = 0;        // Appending objects alive
  bool pictureKept = false;
  bool mayKeepPicture = true;  // false once resized during the run
};

}  // namespace browser
