#pragma once
// The failure that every operation of the ODBC layer raises.

#include <stdexcept>
#include <string>

namespace platform::odbc {

// A failed ODBC call: the call's return code, the driver's message text and the
// diagnostic records as "State:...,Native:...,Origin:..." lines. Neither text ever
// holds a connection string, a password or a parameter value.
class DBException : public std::runtime_error {
 public:
  DBException(int retCode, std::string error, std::string stateNativeOrigin)
      : std::runtime_error(error),
        retCode_(retCode),
        error_(std::move(error)),
        stateNativeOrigin_(std::move(stateNativeOrigin)) {}

  int RetCode() const { return retCode_; }
  const std::string& Error() const { return error_; }
  const std::string& StateNativeOrigin() const { return stateNativeOrigin_; }

 private:
  int retCode_;
  std::string error_;
  std::string stateNativeOrigin_;
};

}  // namespace platform::odbc
