#pragma once
// The rules of the ODBC layer for a statement's text: one statement per call, read to its end.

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

// True when every reader of `sql` reads it to its end: it holds no comment (no
// "--" or "/*" outside a quoted text) and no NUL character, where the driver's
// copy of the text ends. Either would silence what a caller appends behind a
// piece of the statement it was handed (the paging clause behind a search
// condition). Built like the rule above: "--" and "/*" pass only inside a plain
// '...' text, and only when the statement holds no backslash, dollar quote or
// double quote.
bool IsReadToItsEnd(std::string_view sql);

}  // namespace platform::odbc
