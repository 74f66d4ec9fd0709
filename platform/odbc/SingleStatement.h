#pragma once
// The one-statement-per-call rule of the ODBC layer.

#include <string_view>

namespace platform::odbc {

// True when `sql` can hold one statement only: it has no ';' outside a quoted
// text. Built so that no reader of the text (the driver's scanner or the
// server's) can find a second statement where this finds none: a ';' passes
// only inside a plain '...' text, and only when the statement holds nothing
// that could move where texts begin and end (a backslash, a dollar quote, a
// double quote or a comment). A text without any ';' always passes, as the
// server needs one between two statements.
bool HoldsOneStatement(std::string_view sql);

}  // namespace platform::odbc
