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
// "Trusted_Connection" is dropped. For any other driver only the blanks change.
// A value holding ';', '{' or '}' is written in braces.
std::string CanonicalConnectionString(std::string_view connect);

// `value` as a connection-string value: in braces, with "}" doubled, when it
// holds ';', '{' or '}'; unchanged otherwise.
std::string QuoteValue(const std::string& value);

// The value of `key` (case-insensitive) in a connection string, or empty.
std::string ConnectionStringValue(std::string_view connect, std::string_view key);

}  // namespace platform::odbc
