#pragma once
// Dialog template 138 of the tool detail dialog.

#include <string>
#include <vector>

#include "browser/model/ToolListItem.h"

namespace browser {

// The general dimension sketch, shown wherever no dimension has one of its own.
inline constexpr int kGeneralSketch = 163;

// The sketch of the dimension whose edit or label is the control `controlId`; the general
// sketch for any other control.
int DimensionSketch(int controlId);

// A read-only field of the template and the text it shows.
struct DetailFieldText {
  int id;
  std::string text;
};

// Every field of the template that shows the row, with its text for `row` by the template's
// field table (the hidden edit 1010 is never filled).
std::vector<DetailFieldText> DetailFieldTexts(const ToolListItem& row);

// Registers template 138 with the program's resources (once; later calls do nothing).
void RegisterDetailTemplate();

}  // namespace browser
