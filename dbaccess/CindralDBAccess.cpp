/*
 * Owns the ODBC connection to the catalogue and turns database exceptions into result codes. The
 * constructor makes the Database object and fills workTableNames from kWorkMaterials. Connect
 * loads the settings file, builds the connection string and opens it. OpenRecordset runs a
 * statement on a recordset made over that connection. RecordError copies a caught exception into
 * the last-error members, and Connect then blanks the password out of them.
 */
#include "dbaccess/CindralDBAccess.h"

#include "dbaccess/CodeTables.h"
#include "dbaccess/DBConnectionSettings.h"
#include "platform/odbc/ConnectionString.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/Diagnostics.h"
#include "platform/odbc/Recordset.h"

namespace CindralLib {
CCindralDBAccess::CCindralDBAccess() : database(std::make_unique<platform::odbc::Database>()) {
  // Fills the code-to-table map that GetToolAdaptation reads with at(), one entry per work
  // material.
  for (const WorkMaterialCode& work : kWorkMaterials) workTableNames.emplace(work.code, work.table);
}

CCindralDBAccess::~CCindralDBAccess() {
  // Close is called only when the connection is open, so a never-connected or already closed
  // object is destroyed without calling it.
  if (IsOpen()) Close();
}

bool CCindralDBAccess::IsOpen() const { return database->IsOpen(); }

std::string CCindralDBAccess::FormatConnectionString(const DBConnectionSettings& settings) {
  // Always the catalogue database, always a database login, always encrypted.
  std::string connect = "Driver=" + platform::odbc::QuoteDriver(settings.driver) +
                        "; SERVER=" + platform::odbc::QuoteValue(settings.server) +
                        "; DATABASE=cindral; UID=" + platform::odbc::QuoteValue(settings.user) +
                        "; PWD=" + platform::odbc::QuoteValue(settings.password) +
                        "; Trusted_Connection=no; Encrypt=yes;";
  // The certificate key is added only when a value is set; otherwise the string ends after
  // Encrypt=yes.
  if (!settings.serverCertificate.empty())
    connect += " ServerCertificate=" + platform::odbc::QuoteValue(settings.serverCertificate) + ";";
  return connect;
}

int CCindralDBAccess::Connect() {
  const std::optional<DBConnectionSettings> settings =
      DBConnectionSettings::Load(DBConnectionSettings::Path());
  if (!settings) return CANNOTCONNECT;
  try {
    return database->OpenEx(FormatConnectionString(*settings)) ? DBRESULT_OK : CANNOTCONNECT;
  } catch (const platform::odbc::DBException& error) {
    RecordError(error);
    // The driver may echo any part of the string it could not read: the
    // password goes, in the form the setting holds and in its quoted form.
    for (const std::string& secret : {settings->password, platform::odbc::QuoteValue(settings->password)}) {
      // Both the raw and the quoted password are blanked, in the error text and in the state.
      platform::odbc::BlankOut(lastErrorText, secret);
      platform::odbc::BlankOut(lastErrorState, secret);
    }
    return CANNOTCONNECT;
  }
}

void CCindralDBAccess::Close() { database->Close(); }

int CCindralDBAccess::OpenRecordset(const std::string& sql, platform::odbc::Recordset& recordset) {
  if (!IsOpen()) return CANNOTCONNECT;
  try {
    // A false return from Open and a thrown DBException both give SQLEXECERROR, but only the
    // exception is recorded in the last-error members.
    return recordset.Open(sql) ? DBRESULT_OK : SQLEXECERROR;
  } catch (const platform::odbc::DBException& error) {
    RecordError(error);
    return SQLEXECERROR;
  }
}

void CCindralDBAccess::RecordError(const platform::odbc::DBException& error) {
  lastErrorCode = error.RetCode();
  lastErrorText = error.Error();
  lastErrorState = error.StateNativeOrigin();
}

}  // namespace CindralLib
