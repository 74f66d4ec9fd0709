#pragma once
// The browser's settings in ini.txt: seven whole numbers (output defaults of
// the tool file, the search's record limit, one stored option) and the
// tool-name template.

#include <string>
#include <string_view>

#include "browser/model/UserMessage.h"

namespace browser {

// Holds the current values of ini.txt and reads them anew on Load.
class IniSettings {
 public:
  static constexpr std::string_view kSeparator = "@:@";
  static constexpr std::string_view kShoulderKey = "shoulder";
  static constexpr std::string_view kHolderDiaKey = "holderDia";
  static constexpr std::string_view kHolderLenKey = "holderLen";
  static constexpr std::string_view kZFeedKey = "zFeed";
  static constexpr std::string_view kRFeedKey = "rFeed";
  static constexpr std::string_view kMaxDataKey = "maxData";
  static constexpr std::string_view kIsOldFmtTlKey = "isOldFmtTl";
  static constexpr std::string_view kToolNameAfterKey = "toolNameAfter";

  static constexpr int kDefaultShoulder = 80;
  static constexpr int kDefaultHolderDia = 200;
  static constexpr int kDefaultHolderLen = 25;
  static constexpr int kDefaultZFeed = 100;
  static constexpr int kDefaultRFeed = 10000;
  static constexpr int kDefaultMaxData = 1000;
  static constexpr int kDefaultIsOldFmtTl = 0;

  // Settings of ini.txt in the program's folder, loaded at once.
  explicit IniSettings(ShowMessageFn showMessage);
  // Settings of the ini.txt at `path`, loaded at once.
  IniSettings(std::string path, ShowMessageFn showMessage);

  // (Re)reads the file: creates it with the defaults when missing, appends
  // the lines of missing keys with their defaults, and stops at the first
  // bad whole number after telling the user.
  void Load();

  // Sets `value` from a line holding a whole number for `key`; false, after
  // the two bad-value messages, when characters follow the number.
  bool ParseIntValue(const std::string& line, std::string_view key, int& value) const;

  // The line with every key + "@:@" removed.
  void ParseStringValue(const std::string& line, std::string_view key, std::string& value) const;

  const std::string& path() const { return path_; }

  int shoulder = kDefaultShoulder;    // percent of LENGTH used when the catalogue has no shoulder
  int holderDia = kDefaultHolderDia;  // percent of DIA
  int holderLen = kDefaultHolderLen;  // written as it stands
  int zFeed = kDefaultZFeed;          // plunge rate in percent of the feed
  int rFeed = kDefaultRFeed;          // retract rate
  int maxData = kDefaultMaxData;      // found tools above which the search asks
  int isOldFmtTl = kDefaultIsOldFmtTl;
  std::string toolNameAfter;

 private:
  std::string path_;
  ShowMessageFn showMessage_;
};

}  // namespace browser
