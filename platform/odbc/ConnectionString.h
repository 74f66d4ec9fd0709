#pragma once
// The connection string as the installed driver reads it.

#include <string>
#include <string_view>

namespace platform::odbc {

// The canonical form of an ODBC connection string "Key=Value; Key=Value; ...":
// blanks around keys and values trimmed, empty parts dropped, parts joined by
// ";". For a PostgreSQL driver the SQL Server keys that it does not read are
// rewritten: "SERVER=host,port" becomes "Server=host;Port=port",
// "Encrypt=yes" becomes "SSLmode=verify-full" ("no" gives "SSLmode=disable"),
// "ServerCertificate=file" becomes the driver's root-certificate option and
// "Trusted_Connection" is dropped; the connection gets TCP keepalives and
// read-only transactions. For any other driver only the blanks change.
// A value holding ';', '{' or '}' is written in braces; the driver name always is.
std::string CanonicalConnectionString(std::string_view connect);

// `value` as a connection-string value: in braces, with "}" doubled, when it
// holds ';', '{' or '}'; unchanged otherwise.
std::string QuoteValue(const std::string& value);

// A driver setting as the connection string's driver value: always in braces,
// with "}" doubled, so a setting that lacks its closing brace cannot swallow the
// keys after it. One pair of enclosing braces in the setting is taken as these
// braces: "{PostgreSQL Unicode}" stays as it is.
std::string QuoteDriver(const std::string& driver);

// The value of `key` (case-insensitive, braces removed) in a connection string, or empty.
std::string ConnectionStringValue(std::string_view connect, std::string_view key);

}  // namespace platform::odbc
