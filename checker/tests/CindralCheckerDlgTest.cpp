/*
 * Tests the checker dialog by clicking its check button from inside the modal loop. The connection
 * settings come from the file named by CINDRAL_DB_SETTINGS. Tests that need the real catalogue
 * server are skipped when that variable names no existing file. The failure cases write their own
 * settings into a temporary folder, pointing at a closed port or a server that never answers. A
 * last test reads the band picture and the icon from the shown dialog.
 */
#include "checker/CindralCheckerDlg.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "checker/CheckerResources.h"
#include "lumo/foundation/MessageBeep.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/WindowScreenshot.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TemporaryFolder.h"

using lumo::os::BeepSound;
namespace gui_testing = platform::gui::testing;

using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;

namespace {

// Must match the static text in the registered template, since the label is read before the click.
const std::string kExplanation = "お使いの環境でCindralが使用できるかどうか判定します。";

// What the dialog showed and rang while one check ran.
struct CheckOutcome {
  std::string before;
  std::string after;
  bool buttonEnabledAfter = true;
  std::vector<BeepSound> beeps;
};

// The lambda given to WhileModal does the work while DoModal runs. It reads the label, clicks,
// reads it again and then ends the dialog so that DoModal returns.
CheckOutcome RunOneCheck() {
  CheckOutcome outcome;
  // The observer writes into this local outcome by reference, so it is removed again before the
  // function returns.
  lumo::os::SetMessageBeepObserver([&](BeepSound sound) { outcome.beeps.push_back(sound); });
  CCindralCheckerDlg dialog;
  gui_testing::WhileModal([&] {
    auto* message = dynamic_cast<wxStaticText*>(dialog.FindWindow(checker::IDC_MESSAGE));
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(checker::IDC_CHECK));
    ASSERT_TRUE(message && button);
    outcome.before = message->GetLabel().utf8_string();
    // The click is handled at once by the handler bound in the constructor, so the label can be
    // read right after it.
    wxCommandEvent click(wxEVT_BUTTON, checker::IDC_CHECK);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    outcome.after = message->GetLabel().utf8_string();
    outcome.buttonEnabledAfter = button->IsEnabled();
    dialog.EndDialog(wxID_CANCEL);
  });
  dialog.DoModal();
  lumo::os::SetMessageBeepObserver({});
  return outcome;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Settings for a server at 127.0.0.1:port with a made-up login.
std::string LocalSettings(int port) {
  // The port follows the host after a comma.
  return "driver={PostgreSQL Unicode}\nserver=127.0.0.1," + std::to_string(port) +
         "\nuser=nobody\npassword=nothing\n";
}

// A TCP port on the loopback that accepts connections and never says a word.
class SilentServer {
 public:
  // Binding to port 0 lets the system choose a free port, which getsockname reads back. Nothing
  // ever calls accept, so connections wait in the listen queue and the client never hears a word.
  SilentServer() {
    handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(handle, 4);
    socklen_t length = sizeof address;
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~SilentServer() { close(handle); }
  int Port() const { return port; }

 private:
  int handle = -1;
  int port = 0;
};

// A loopback port with nothing listening on it.
int ClosedPort() {
  // The server's destructor closes the socket, so nothing listens on the returned port.
  SilentServer released;
  return released.Port();
}

class CheckerDialog : public ::testing::Test {
 protected:
  // Registers template 102 before any test constructs a dialog.
  void SetUp() override { checker::RegisterCheckerTemplates(); }

  // Points the check at `settings` (written to a file) for this test.
  void UseSettings(const std::string& settings) {
    const std::filesystem::path file = folder.Path() / "connection.ini";
    std::ofstream(file) << settings;
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The file's path goes into the variable the check reads its settings from.
    environment.Set("CINDRAL_DB_SETTINGS", file.c_str());
  }
  // The catalogue server's settings, or nothing when no server was started for the tests.
  std::string ServerSettings() const {
    // Reads the variable as set outside the tests; the tests call this before UseSettings replaces
    // it.
    const char* file = std::getenv("CINDRAL_DB_SETTINGS");
    return file != nullptr && std::filesystem::exists(file) ? ReadFile(file) : std::string();
  }

  TemporaryFolder folder;
  ScopedEnvironment environment;
};

TEST_F(CheckerDialog, ConnectsToTheCatalogueServerAndAllowsOneCheck) {
  if (ServerSettings().empty()) {
    GTEST_SKIP() << "the catalogue server is not running (scripts/test starts it)";
  }
  const CheckOutcome outcome = RunOneCheck();
  EXPECT_EQ(outcome.before, kExplanation);
  EXPECT_EQ(outcome.after, CCindralCheckerDlg::kConnectedText);
  EXPECT_FALSE(outcome.buttonEnabledAfter);
  EXPECT_EQ(outcome.beeps, std::vector<BeepSound>{BeepSound::Information});
}

TEST_F(CheckerDialog, AWrongPasswordIsNotConnected) {
  const std::string settings = ServerSettings();
  if (settings.empty()) {
    GTEST_SKIP() << "the catalogue server is not running (scripts/test starts it)";
  }
  UseSettings(
      std::regex_replace(settings, std::regex("(^|\n)password=[^\n]*"), "$1password=not-the-password"));
  const CheckOutcome outcome = RunOneCheck();
  EXPECT_EQ(outcome.after, CCindralCheckerDlg::kNotConnectedText);
  EXPECT_FALSE(outcome.buttonEnabledAfter);
  EXPECT_EQ(outcome.beeps, std::vector<BeepSound>{BeepSound::Error});
}

TEST_F(CheckerDialog, EveryOtherFailureShowsTheOneNotConnectedText) {
  // Lives across the whole loop, so its port stays open for the case that uses it.
  const SilentServer silent;
  struct Case {
    const char* what;
    std::string settings;  // empty: no settings file at all
  };
  const Case cases[] = {
      {"no settings file", ""},
      {"a settings file that is no settings", "this is not a settings file\n"},
      {"nothing listens on the port", LocalSettings(ClosedPort())},
      {"a server that never answers", LocalSettings(silent.Port())},
  };
  for (const Case& c : cases) {
    if (c.settings.empty()) {
      // A path in the temporary folder where no file is ever written.
      environment.Set("CINDRAL_DB_SETTINGS", (folder.Path() / "missing.ini").c_str());
    } else {
      UseSettings(c.settings);
    }
    const CheckOutcome outcome = RunOneCheck();
    EXPECT_EQ(outcome.after, CCindralCheckerDlg::kNotConnectedText) << c.what;
    EXPECT_FALSE(outcome.buttonEnabledAfter) << c.what;
    EXPECT_EQ(outcome.beeps, std::vector<BeepSound>{BeepSound::Error}) << c.what;
  }
}

// Inspects the shown dialog: the picture control's bitmap size, its own size and position, and the
// number of icon sizes.
TEST_F(CheckerDialog, ShowsTheBandAcrossTheTopAndTheProgramIcon) {
  CCindralCheckerDlg dialog;
  wxSize band;
  wxSize bandControl;
  wxPoint bandPlace;
  size_t icons = 0;
  gui_testing::WhileModal([&] {
    for (wxWindow* child : dialog.GetChildren()) {
      if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
        band = picture->GetBitmap().GetSize();
        bandControl = picture->GetSize();
        bandPlace = picture->GetPosition();
      }
    }
    icons = dialog.GetIcons().GetIconCount();
    // For people to look at: the dialog as the screen shows it.
    EXPECT_TRUE(gui_testing::SaveScreenshot(dialog, "checker-dialog.png"));
    dialog.EndDialog(wxID_CANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(bandPlace, wxPoint(0, 0));
  EXPECT_EQ(band, bandControl) << "the picture fills its control from the left edge";
  EXPECT_GT(band.GetHeight(), 10);
  // At least two sizes of the program's icon, as LoadCheckerIcon bundles them.
  EXPECT_GE(icons, 2u);
}

}  // namespace
