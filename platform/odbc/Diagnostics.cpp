/*
 * Builds a DBException from the diagnostic records that an ODBC handle holds after a failed call,
 * and blanks a secret out of the resulting texts. MakeException reads records 1, 2, … through
 * SQLGetDiagRecW until that call fails. It splits each message into its bracketed origin prefix
 * and its text, and gathers the texts and the state lines separately. Check calls it, with no
 * secret, for any return code other than SQL_SUCCESS or SQL_SUCCESS_WITH_INFO.
 */
#include "platform/odbc/Diagnostics.h"

#include <sqlext.h>

#include <algorithm>
#include <limits>

#include "platform/odbc/Utf16.h"

namespace platform::odbc {
namespace {

// Splits "[unixODBC][Driver]message" into its origin and its message.
void SplitOrigin(const std::string& message, std::string& origin, std::string& text) {
  // Skips each leading bracketed tag: for "[A][B]msg" the loop stops at 6, giving origin "[A][B]"
  // and text "msg". A '[' without a closing ']' ends the loop and stays in the text.
  size_t at = 0;
  while (at < message.size() && message[at] == '[') {
    const size_t close = message.find(']', at);
    if (close == std::string::npos) {
      break;
    }
    at = close + 1;
  }
  origin = message.substr(0, at);
  text = message.substr(at);
}

// The most characters a diagnostic call can hand over.
constexpr size_t kMaxLength = std::numeric_limits<SQLSMALLINT>::max();

}  // namespace

void BlankOut(std::string& text, std::string_view secret) {
  if (secret.empty()) {
    return;
  }
  // Searching again from at + 3 starts past the "***" just written. So a secret that occurs inside
  // "***", such as "*", is never found again in its own replacement, which would loop forever.
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
    text.replace(at, secret.size(), "***");
  }
}

DBException MakeException(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle,
                          std::string_view secret) {
  std::string error;
  std::string stateNativeOrigin;
  // SQLGetDiagRecW fails (SQL_NO_DATA) past the last record, which ends the loop; a null handle
  // gives no record at all and so the fallback text below.
  for (SQLSMALLINT record = 1; handle != SQL_NULL_HANDLE; ++record) {
    // Sized for the five-character SQLSTATE and its terminating null; WideString(state) below
    // stops at that null.
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    WideString message(1024, SQLWCHAR{0});
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRecW(handleType, handle, record, state, &native, message.data(),
                                  static_cast<SQLSMALLINT>(message.size()), &length);
    // length counts characters without the terminator, so a length at or above the buffer size
    // means the text was cut; the retry buffer is capped at SQLSMALLINT's maximum, the most the
    // call's buffer length can state.
    if (rc == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
      // Read the whole message: a secret cut at the buffer's end would escape the blanking.
      message.assign(std::min<size_t>(static_cast<size_t>(length) + 1, kMaxLength), SQLWCHAR{0});
      rc = SQLGetDiagRecW(handleType, handle, record, state, &native, message.data(),
                          static_cast<SQLSMALLINT>(message.size()), &length);
    }
    if (!Succeeded(rc)) {
      break;
    }
    // Trims the buffer to the characters actually written; when the capped buffer is still shorter
    // than length, its own size is the bound.
    message.resize(std::min(message.size(), static_cast<size_t>(std::max<SQLSMALLINT>(length, 0))));
    std::string origin;
    std::string text;
    SplitOrigin(ToUtf8(message), origin, text);
    if (!error.empty()) {
      error += '\n';
    }
    error += text;
    stateNativeOrigin += "State:" + ToUtf8(WideString(state)) + ",Native:" + std::to_string(native) +
                         ",Origin:" + origin + "\n";
  }
  if (error.empty()) {
    error = "ODBC call failed with return code " + std::to_string(retCode);
  }
  // Blanked only after all records are joined, so the whole text of each message is searched.
  BlankOut(error, secret);
  BlankOut(stateNativeOrigin, secret);
  return DBException(retCode, std::move(error), std::move(stateNativeOrigin));
}

void Check(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle) {
  if (!Succeeded(retCode)) {
    throw MakeException(retCode, handleType, handle);
  }
}

}  // namespace platform::odbc
