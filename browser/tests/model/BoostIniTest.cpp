/*
 * Tests the three-switch BoostINI file: a save writes exactly the Boost XML archive with CRLF line
 * ends and reads back, a hand-written archive loads its values, and every missing, cut or altered
 * file makes the load return false while leaving the switches as they were. Archive builds the
 * expected bytes using the linked library's own archive version, so the expected text follows the
 * Boost in use. Each test works in its own temporary folder.
 */
#include "browser/model/BoostIni.h"

#include <gtest/gtest.h>

#include <array>
#include <boost/archive/basic_archive.hpp>

#include "platform/testing/TemporaryFolder.h"

namespace browser {
namespace {

using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

// Loads start from all switches on, so any value that a load writes or fails to write shows up in
// the comparison.
BoostINI AllOn() { return BoostINI{1, 1, 1}; }

// Packs the three switches into an array so one EXPECT_EQ compares them all.
std::array<int, 3> Values(const BoostINI& s) {
  return {s.openURL_amazon, s.openURL_misumi, s.openURL_monotaro};
}

// A whole bini.txt with the given three values, as the library lays it out.
std::string Archive(int amazon, int misumi, int monotaro, const std::string& eol) {
  // The library's current archive version is put into the signature line, and the text ends with
  // one extra line end after the closing tag.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>" + eol +
         "<!DOCTYPE boost_serialization>" + eol +
         "<boost_serialization signature=\"serialization::archive\" version=\"" +
         std::to_string(boost::archive::BOOST_ARCHIVE_VERSION()) + "\">" + eol +
         "<Root class_id=\"0\" tracking_level=\"0\" version=\"0\">" + eol + "\t<openURL_amazon>" +
         std::to_string(amazon) + "</openURL_amazon>" + eol + "\t<openURL_misumi>" + std::to_string(misumi) +
         "</openURL_misumi>" + eol + "\t<openURL_monotaro>" + std::to_string(monotaro) +
         "</openURL_monotaro>" + eol + "</Root>" + eol + "</boost_serialization>" + eol + eol;
}

TEST(BoostIni, WrittenFileIsTheXmlArchiveWithTextModeLineEndsAndReadsBack) {
  TemporaryFolder dir;
  const std::string path = dir.File("bini.txt");
  ASSERT_TRUE(SaveBoostINIFile(BoostINI{1, 0, 3}, path));
  // On disk the line ends are CRLF even though Archive is built from one eol string.
  EXPECT_EQ(ReadBytes(path), Archive(1, 0, 3, "\r\n"));
  BoostINI read = AllOn();
  EXPECT_TRUE(LoadBoostINI(read, path));
  EXPECT_EQ(Values(read), (std::array<int, 3>{1, 0, 3}));
}

TEST(BoostIni, FileWithOneSwitchOffReadsOneZeroOne) {
  TemporaryFolder dir;
  const std::string path = dir.File("bini.txt");
  // A file with bare LF line ends must load too.
  WriteBytes(path, Archive(1, 0, 1, "\n"));
  BoostINI switches = AllOn();
  EXPECT_TRUE(LoadBoostINI(switches, path));
  EXPECT_EQ(Values(switches), (std::array<int, 3>{1, 0, 1}));
}

TEST(BoostIni, MissingOrRejectedFileLeavesTheSwitchesAsTheyWere) {
  TemporaryFolder dir;
  const std::string good = Archive(0, 0, 0, "\n");
  // Replaces the first match at or after `from`. The "newer archive version" case starts at
  // "signature" so that it hits the archive's version attribute and not version="1.0" in the XML
  // declaration.
  auto replaced = [&](const std::string& what, const std::string& with, std::size_t from = 0) {
    return std::string(good).replace(good.find(what, from), what.size(), with);
  };
  // "truncated" keeps 17 bytes from the start of the 16-byte "<openURL_misumi>" tag, that is the
  // tag and its digit but no end tag. "cut after Root" keeps the 7-byte "</Root>" and the line end
  // after it.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated", good.substr(0, good.find("<openURL_misumi>") + 17)},
      {"empty", ""},
      {"bad signature", replaced("serialization::archive", "serialization::xrchive")},
      {"newer archive version",
       replaced("version=\"" + std::to_string(boost::archive::BOOST_ARCHIVE_VERSION()), "version=\"99",
                good.find("signature"))},
      {"misnamed element", replaced("</openURL_misumi", "</openURL_mosumi")},
      {"misplaced element", replaced("\t<openURL_amazon>0</openURL_amazon>\n", "")},
      {"no number", replaced(">0</openURL_monotaro", ">x</openURL_monotaro")},
      // Files on which the archive's own reader ended the process or read out of bounds.
      {"cut after the header", good.substr(0, good.find("<Root"))},
      {"cut after Root", good.substr(0, good.find("</Root>") + 8)},
      {"end tag longer than the element's name", replaced("</openURL_amazon>", "</openUpenURL_amazon>")},
      // Other archives not of the expected form.
      {"number beyond 32 bits", replaced(">0</openURL_misumi", ">2147483648</openURL_misumi")},
      {"fourth switch", replaced("</Root>", "<openURL_other>1</openURL_other></Root>")},
      {"text beside the switches", replaced("\t<openURL_misumi>", "x<openURL_misumi>")},
      {"second Root", replaced("</boost_serialization>", "<Root></Root></boost_serialization>")},
      {"declarations of its own",
       replaced("<!DOCTYPE boost_serialization>", "<!DOCTYPE boost_serialization [<!ENTITY one \"1\">]>")},
  };
  // Every case overwrites the same file, so each load sees only that case's bytes.
  for (const auto& c : cases) {
    const std::string path = dir.File("bini.txt");
    WriteBytes(path, c.bytes);
    BoostINI switches = AllOn();
    EXPECT_FALSE(LoadBoostINI(switches, path)) << c.name;
    EXPECT_EQ(Values(switches), Values(AllOn())) << c.name;
  }
  BoostINI switches = AllOn();
  // none.txt is never written, so this is the missing-file case.
  EXPECT_FALSE(LoadBoostINI(switches, dir.File("none.txt")));
  EXPECT_EQ(Values(switches), Values(AllOn()));
}

TEST(BoostIni, UnwritableFileGivesFalse) {
  TemporaryFolder dir;
  // The "missing" folder does not exist, so the file cannot be opened for writing.
  EXPECT_FALSE(SaveBoostINIFile(AllOn(), dir.File("missing/bini.txt")));
}

}  // namespace
}  // namespace browser
