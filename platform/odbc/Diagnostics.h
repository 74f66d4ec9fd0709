#pragma once
// Turns the diagnostic records of a failed ODBC call into a DBException.

#include <sql.h>

#include <string>
#include <string_view>

#include "platform/odbc/DBException.h"

namespace platform::odbc {

// The exception for `retCode` from the call on `handle`: the messages without
// their "[vendor][component]" prefixes as the error text, and one
// "State:...,Native:...,Origin:..." line per record. Every occurrence of
// `secret` (when not empty) is blanked out of both texts.
DBException MakeException(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle,
                          std::string_view secret = {});

// Replaces every occurrence of `secret` in `text` by "***"; nothing when `secret` is empty.
void BlankOut(std::string& text, std::string_view secret);

// Throws MakeException(...) unless `retCode` reports success.
void Check(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle);

inline bool Succeeded(SQLRETURN retCode) {
  return retCode == SQL_SUCCESS || retCode == SQL_SUCCESS_WITH_INFO;
}

}  // namespace platform::odbc
