#pragma once
// Test helpers for the sample catalogue server that scripts/catalogue-server runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "dbaccess/DBConnectionSettings.h"

namespace CindralLib::testing {

// Skips the test when no catalogue server was started for this run.
class LiveCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv(DBConnectionSettings::kPathVariable);
    if (path == nullptr || *path == '\0') {
      GTEST_SKIP() << "no catalogue server: run scripts/catalogue-server start and set "
                   << DBConnectionSettings::kPathVariable;
    }
    livePath_ = path;
    const auto settings = DBConnectionSettings::Load(livePath_);
    ASSERT_TRUE(settings) << "unreadable settings file " << livePath_;
    live_ = *settings;
  }

  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    if (!livePath_.empty()) setenv(DBConnectionSettings::kPathVariable, livePath_.c_str(), 1);
  }

  // Points the settings variable at a private copy of `settings`.
  void UseSettings(const DBConnectionSettings& settings) {
    if (folder_.empty()) {
      folder_ = std::filesystem::temp_directory_path() / ("cindral-live-" + std::to_string(getpid()));
      std::filesystem::create_directories(folder_);
      // The copy holds the password: nobody else may read it, not even briefly.
      std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    const std::string path = (folder_ / DBConnectionSettings::kFileName).string();
    std::ofstream(path) << "driver=" << settings.driver << "\nserver=" << settings.server
                        << "\nuser=" << settings.user << "\npassword=" << settings.password
                        << "\nservercertificate=" << settings.serverCertificate << "\n";
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    setenv(DBConnectionSettings::kPathVariable, path.c_str(), 1);
  }

  DBConnectionSettings live_;

 private:
  std::string livePath_;
  std::filesystem::path folder_;
};

}  // namespace CindralLib::testing
