#pragma once
// Dialog template 138 of the tool detail dialog.

namespace browser {

// The general dimension sketch, shown wherever no dimension has one of its own.
inline constexpr int kGeneralSketch = 163;

// The sketch of the dimension whose edit or label is the control `controlId`; the general
// sketch for any other control.
int DimensionSketch(int controlId);

// Registers template 138 with the program's resources (once; later calls do nothing).
void RegisterDetailTemplate();

}  // namespace browser
