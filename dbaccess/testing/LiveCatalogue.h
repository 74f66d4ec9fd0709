#pragma once
// Test helpers for the sample catalogue server that scripts/catalogue-server runs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "dbaccess/DBConnectionSettings.h"
#include "platform/testing/TemporaryFolder.h"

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
    folder_.reset();
    if (!livePath_.empty()) setenv(DBConnectionSettings::kPathVariable, livePath_.c_str(), 1);
  }

  // Points the settings variable at a private copy of `settings`.
  void UseSettings(const DBConnectionSettings& settings) {
    // The copy holds the password: the folder is the owner's alone from its creation on.
    if (!folder_) folder_.emplace("cindral-live");
    const std::string path = folder_->File(DBConnectionSettings::kFileName);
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
  std::optional<platform::testing::TemporaryFolder> folder_;
};

}  // namespace CindralLib::testing
