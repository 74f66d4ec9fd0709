#pragma once
// The rules of the ODBC layer for a statement's text: one statement per call, read to its end.

#include <string_view>

namespace platform::odbc {

// Both rules read `sql` as each of its readers may: the driver's scanner and the server's, with
// standard_conforming_strings on or off (any statement of the session may change it). A mark
// passes inside a quoted text or name only where they all agree on it. Past a point where they
// may not (a dollar sign, which may open a dollar-quoted text; a comment; a backslash before a
// quote in a text that is not surely an escape string), every mark counts as outside.

// True when `sql` can hold one statement only: it has no ';' outside a quoted text or name. A
// text without any ';' always passes, as the server needs one between two statements.
bool HoldsOneStatement(std::string_view sql);

// True when every reader of `sql` reads it to its end: it holds no comment (no "--" or "/*"
// outside a quoted text or name) and no NUL character, where the driver's copy of the text
// ends. Either would silence what a caller appends behind a piece of the statement it was
// handed (the paging clause behind a search condition).
bool IsReadToItsEnd(std::string_view sql);

}  // namespace platform::odbc
