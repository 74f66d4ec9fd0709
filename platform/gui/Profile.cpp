#include "platform/gui/Profile.h"

#include <wx/app.h>
#include <wx/fileconf.h>

#include <cstdlib>
#include <system_error>

namespace platform::gui {
namespace {

wxString ToWx(const std::string& text) { return wxString::FromUTF8(text.data(), text.size()); }

// The profile keeps one group per section; an entry is a key of that group.
wxString EntryPath(const std::string& section, const std::string& entry) {
  return "/" + ToWx(section) + "/" + ToWx(entry);
}

void Install(std::unique_ptr<wxFileConfig> config) {
  // wx hands back the previous config and leaves it to us.
  std::unique_ptr<wxConfigBase> previous(wxConfigBase::Set(config.release()));
  if (previous) previous->Flush();
}

}  // namespace

std::filesystem::path ProfileFilePath(const std::string& vendorName, const std::string& appName) {
  std::filesystem::path folder;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    folder = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / ".config";
  } else {
    folder = std::filesystem::temp_directory_path();
  }
  if (!vendorName.empty()) folder /= vendorName;
  return folder / (appName + ".ini");
}

void OpenApplicationProfile(const std::string& vendorName, const std::string& appName) {
  if (wxTheApp) {
    wxTheApp->SetVendorName(ToWx(vendorName));
    wxTheApp->SetAppName(ToWx(appName));
  }
  OpenProfileFile(ProfileFilePath(vendorName, appName));
}

void OpenProfileFile(const std::filesystem::path& file) {
  std::error_code ignored;  // a folder that cannot be made shows up as a failed write
  std::filesystem::create_directories(file.parent_path(), ignored);
  const wxString name = wxString::FromUTF8(file.string());
  auto config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, name, wxEmptyString,
                                               wxCONFIG_USE_LOCAL_FILE);
  // A profile hands back the text that was stored: "$NAME" in a value is no variable here.
  config->SetExpandEnvVars(false);
  Install(std::move(config));
}

void CloseProfile() { Install(nullptr); }

std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue) {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return defaultValue;
  wxString value;
  if (!config->Read(EntryPath(section, entry), &value)) return defaultValue;
  return value.utf8_string();
}

bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return false;
  return config->Write(EntryPath(section, entry), ToWx(value)) && config->Flush();
}

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) {
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return defaultValue;
  long value = defaultValue;
  config->Read(EntryPath(section, entry), &value, defaultValue);
  return static_cast<int>(value);
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  return WriteProfileString(section, entry, std::to_string(value));
}

}  // namespace platform::gui
