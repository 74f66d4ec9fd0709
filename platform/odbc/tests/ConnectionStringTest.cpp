/*
 * Checks how CanonicalConnectionString rewrites a connection string for each driver, how
 * ConnectionStringValue reads a key back, and how QuoteDriver braces a driver name.
 */
#include "platform/odbc/ConnectionString.h"

#include <gtest/gtest.h>

using platform::odbc::CanonicalConnectionString;
using platform::odbc::ConnectionStringValue;

TEST(ConnectionString, PostgreSqlDriverGetsItsOwnKeys) {
  // For the PostgreSQL Unicode driver, the spaces after each ';' go and SERVER's host,port is
  // split into Server and Port. Trusted_Connection and Encrypt are dropped, with Encrypt=yes
  // becoming SSLmode=verify-full, and a pqopt of keepalive and read-only options is appended.
  EXPECT_EQ(
      CanonicalConnectionString("Driver={PostgreSQL Unicode}; SERVER=127.0.0.1,5433; DATABASE=cindral; "
                                "UID=reader; PWD=pw; Trusted_Connection=no; Encrypt=yes;"),
      "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=5433;DATABASE=cindral;UID=reader;PWD=pw;"
      "SSLmode=verify-full;pqopt={keepalives=1 keepalives_idle=10 keepalives_interval=5 keepalives_count=3 "
      "options='-c default_transaction_read_only=on'};");
}

TEST(ConnectionString, SqlServerDriverKeepsItsKeysAndLosesOnlyBlanks) {
  // For another driver every key and every empty value stays; only the blanks after each ';' go.
  EXPECT_EQ(CanonicalConnectionString("Driver={SQL Server Native Client 11.0}; SERVER=db.example,1433; "
                                      "DATABASE=cindral; UID=; PWD=; Trusted_Connection=no; Encrypt=yes;"),
            "Driver={SQL Server Native Client 11.0};SERVER=db.example,1433;DATABASE=cindral;UID=;PWD=;"
            "Trusted_Connection=no;Encrypt=yes;");
}

TEST(ConnectionString, BracedValuesKeepTheirSeparatorsAndCertificatesBecomeLibpqOptions) {
  const std::string canonical = CanonicalConnectionString(
      "Driver={PostgreSQL Unicode}; SERVER=h; PWD={a;b}}c}; Encrypt=no; ServerCertificate=/x/it's.crt;");
  // Encrypt=no becomes SSLmode=disable, and the quote in the certificate path is escaped by a
  // backslash inside the libpq option's single quotes.
  EXPECT_EQ(canonical,
            "Driver={PostgreSQL Unicode};Server=h;PWD={a;b}}c};SSLmode=disable;"
            "pqopt={sslrootcert='/x/it\\'s.crt' keepalives=1 keepalives_idle=10 keepalives_interval=5 "
            "keepalives_count=3 options='-c default_transaction_read_only=on'};");
  // Key lookup ignores case, and the braced value comes back unescaped, with "}}" read as one '}'.
  EXPECT_EQ(ConnectionStringValue(canonical, "pwd"), "a;b}c");
  EXPECT_EQ(ConnectionStringValue(canonical, "missing"), "");
}

TEST(ConnectionString, DriverIsAlwaysBracedSoABrokenSettingCannotSwallowThePassword) {
  using platform::odbc::QuoteDriver;
  EXPECT_EQ(QuoteDriver("{PostgreSQL Unicode}"), "{PostgreSQL Unicode}");
  EXPECT_EQ(QuoteDriver("PostgreSQL Unicode"), "{PostgreSQL Unicode}");
  // An unclosed brace becomes part of the name: the whole name is braced, so "{{PostgreSQL
  // Unicode}" is one value that holds a literal '{'.
  EXPECT_EQ(QuoteDriver("{PostgreSQL Unicode"), "{{PostgreSQL Unicode}");
  // A '}' inside the name is doubled so that it does not end the braced value.
  EXPECT_EQ(QuoteDriver("{a}b}"), "{a}}b}");

  const std::string canonical = CanonicalConnectionString("Driver=" + QuoteDriver("{PostgreSQL Unicode") +
                                                          "; SERVER=h,1; UID=u; PWD=secret; Encrypt=yes;");
  EXPECT_EQ(ConnectionStringValue(canonical, "Driver"), "{PostgreSQL Unicode");
  EXPECT_EQ(ConnectionStringValue(canonical, "PWD"), "secret");
  // The driver value ends at its closing brace and never runs into the next ';', so the password
  // stays a key of its own.
  EXPECT_EQ(canonical.find("{PostgreSQL Unicode;"), std::string::npos) << canonical;
  EXPECT_EQ(CanonicalConnectionString("Driver={a}}b}; PWD=p;"), "Driver={a}}b};PWD=p;");
}
