// The GUI library is one shared library that libNorq and the programs load; none of them
// carries a copy of it, so the profile, the message seam and the template table are one.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/MessageBox.h"

namespace {

// What `command` prints on its standard output.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
  pclose(pipe);
  return out;
}

// Functions of the GUI library that hold or reach its state.
const std::vector<std::string> kStatefulFunctions{
    "platform::gui::ShowMessageBox(",
    "platform::gui::ScriptedMessageResponder::ScriptedMessageResponder(",
    "platform::gui::RegisterDialogTemplate(",
    "platform::gui::OpenApplicationProfile(",
    "platform::gui::Dialog::DoModal()",
};

// The symbols that `binary` defines itself (not those it merely calls), demangled.
std::string DefinedSymbols(const std::string& binary) {
  return Output("nm -C --defined-only '" + binary + "'");
}

bool Defines(const std::string& symbols, const std::string& function) {
  return symbols.find(" " + function) != std::string::npos;
}

TEST(SharedGuiLibrary, LibNorqAndTheProgramsLoadTheGuiLibraryBesideThemAndCarryNoCopy) {
  ASSERT_TRUE(Defines(DefinedSymbols(PLATFORM_GUI_LIBRARY), kStatefulFunctions.front()))
      << "nm reads the library";
  for (const std::string binary : {NORQ_LIBRARY, CINDRAL_CHECKER, THIS_TEST_PROGRAM}) {
    SCOPED_TRACE(binary);
    const std::string dynamic = Output("readelf -d '" + binary + "'");
    EXPECT_NE(dynamic.find("[libplatform_gui.so]"), std::string::npos) << dynamic;
    EXPECT_NE(dynamic.find("[$ORIGIN"), std::string::npos) << "a relative run path\n" << dynamic;
    const std::string symbols = DefinedSymbols(binary);
    for (const std::string& function : kStatefulFunctions) {
      EXPECT_FALSE(Defines(symbols, function)) << function;
    }
  }
}

TEST(SharedGuiLibrary, ThePlugInLoadsNoWx) {
  const std::string dynamic = Output("readelf -d '" VELK_CINDRAL "'");
  ASSERT_NE(dynamic.find("NEEDED"), std::string::npos) << "readelf reads the plug-in";
  EXPECT_EQ(dynamic.find("libwx_"), std::string::npos) << dynamic;
  EXPECT_EQ(dynamic.find("libplatform_gui"), std::string::npos) << dynamic;
}

TEST(SharedGuiLibrary, TheProcessHoldsOneGuiLibraryAndResolvesItsSeamThere) {
  std::vector<std::string> guiLibraries;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        if (std::filesystem::path(info->dlpi_name).filename() == "libplatform_gui.so") {
          static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
        }
        return 0;
      },
      &guiLibraries);
  ASSERT_EQ(guiLibraries.size(), 1u);

  Dl_info where{};
  using Show =
      platform::gui::MessageAnswer (*)(const std::string&, const std::string&, platform::gui::MessageButtons,
                                       platform::gui::MessageIcon, wxWindow*);
  const Show show = &platform::gui::ShowMessageBox;
  ASSERT_NE(dladdr(reinterpret_cast<void*>(show), &where), 0);
  EXPECT_EQ(std::filesystem::path(where.dli_fname).filename(), "libplatform_gui.so");
}

}  // namespace
