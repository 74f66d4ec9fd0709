#include "browser/model/BoostIni.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <charconv>
#include <exception>
#include <initializer_list>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "browser/model/SettingsPaths.h"
#include "browser/model/TextFile.h"

namespace browser {

namespace {

constexpr std::array<std::string_view, 3> kSwitchNames = {"openURL_amazon", "openURL_misumi",
                                                          "openURL_monotaro"};

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal whole number with an optional sign, blanks around it allowed, that
// fits in an int.
std::optional<int> ParseWholeNumber(std::string_view text) {
  while (!text.empty() && IsXmlBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The archive's form, checked by a real XML parser: the element
// boost_serialization (signature "serialization::archive", a version no newer
// than this library's), in it the one element Root, in that the three
// switches in their order, each holding a whole number and nothing else.
// Blanks, comments and the document type line may stand between the
// elements; anything else makes the file "not an archive of ours".
class ArchiveChecker {
 public:
  // The three values of `bytes`, or nothing when they are not such an archive.
  static std::optional<std::array<int, 3>> Read(std::string_view bytes) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              &XML_ParserFree);
    if (!parser) return std::nullopt;
    ArchiveChecker checker(parser.get());
    XML_SetUserData(parser.get(), &checker);
    XML_SetElementHandler(parser.get(), &ArchiveChecker::OnStart, &ArchiveChecker::OnEnd);
    XML_SetCharacterDataHandler(parser.get(), &ArchiveChecker::OnText);
    XML_SetStartDoctypeDeclHandler(parser.get(), &ArchiveChecker::OnDoctype);
    XML_SetEntityDeclHandler(parser.get(), &ArchiveChecker::OnEntity);
    // Feed in pieces: the parser's length argument is an int.
    constexpr std::size_t kPiece = 1 << 20;
    do {
      const std::string_view piece = bytes.substr(0, kPiece);
      bytes.remove_prefix(piece.size());
      if (XML_Parse(parser.get(), piece.data(), static_cast<int>(piece.size()), bytes.empty()) !=
          XML_STATUS_OK)
        return std::nullopt;
    } while (!bytes.empty());
    if (checker.failed_ || !checker.rootDone_) return std::nullopt;
    return checker.values_;
  }

 private:
  explicit ArchiveChecker(XML_Parser parser) : parser_(parser) {}

  void Fail() {
    failed_ = true;
    XML_StopParser(parser_, XML_FALSE);
  }

  // Every attribute is one of `allowed` and passes `check`.
  template <typename Check>
  static bool AttributesAre(const XML_Char** attributes, std::initializer_list<std::string_view> allowed,
                            Check check) {
    for (; attributes[0] != nullptr; attributes += 2) {
      const std::string_view name = attributes[0];
      if (std::find(allowed.begin(), allowed.end(), name) == allowed.end() || !check(name, attributes[1]))
        return false;
    }
    return true;
  }

  bool ArchiveAttributesValid(const XML_Char** attributes) const {
    bool signature = false;
    bool version = false;
    const bool known =
        AttributesAre(attributes, {"signature", "version"}, [&](std::string_view name, const char* value) {
          if (name == "signature") return signature = std::string_view(value) == "serialization::archive";
          const std::optional<int> number = ParseWholeNumber(value);
          return version = number && *number >= 0 &&
                           *number <= static_cast<int>(boost::archive::BOOST_ARCHIVE_VERSION());
        });
    return known && signature && version;
  }

  static bool RootAttributesValid(const XML_Char** attributes) {
    return AttributesAre(
        attributes, {"class_id", "tracking_level", "version"},
        [](std::string_view, const char* value) { return ParseWholeNumber(value).has_value(); });
  }

  void Start(std::string_view name, const XML_Char** attributes) {
    bool valid = false;
    switch (depth_) {
      case 0:
        valid = name == "boost_serialization" && ArchiveAttributesValid(attributes);
        break;
      case 1:
        valid = name == "Root" && !rootSeen_ && RootAttributesValid(attributes);
        rootSeen_ = true;
        break;
      case 2:
        valid = next_ < kSwitchNames.size() && name == kSwitchNames[next_] && attributes[0] == nullptr;
        text_.clear();
        break;
      default:
        break;
    }
    ++depth_;
    if (!valid) Fail();
  }

  void End() {
    --depth_;
    if (depth_ == 2) {
      const std::optional<int> value = ParseWholeNumber(text_);
      if (!value) return Fail();
      values_[next_++] = *value;
    } else if (depth_ == 1) {
      if (next_ != kSwitchNames.size()) return Fail();
      rootDone_ = true;
    }
  }

  void Text(std::string_view text) {
    if (depth_ == 3) {
      text_ += text;
    } else if (!std::all_of(text.begin(), text.end(), IsXmlBlank)) {
      Fail();
    }
  }

  static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<ArchiveChecker*>(self)->Start(name, attributes);
  }
  static void XMLCALL OnEnd(void* self, const XML_Char*) { static_cast<ArchiveChecker*>(self)->End(); }
  static void XMLCALL OnText(void* self, const XML_Char* text, int length) {
    static_cast<ArchiveChecker*>(self)->Text(std::string_view(text, static_cast<std::size_t>(length)));
  }
  // The archive's document type line has no declarations; one that brings
  // its own (entities that grow the text) is not ours.
  static void XMLCALL OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
                                int hasInternalSubset) {
    if (hasInternalSubset) static_cast<ArchiveChecker*>(self)->Fail();
  }
  static void XMLCALL OnEntity(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                               const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<ArchiveChecker*>(self)->Fail();
  }

  XML_Parser parser_;
  int depth_ = 0;
  bool rootSeen_ = false;
  bool rootDone_ = false;
  bool failed_ = false;
  std::size_t next_ = 0;
  std::string text_;
  std::array<int, 3> values_{};
};

}  // namespace

bool LoadBoostINI(BoostINI& switches) { return LoadBoostINI(switches, BoostIniFilePath()); }

bool LoadBoostINI(BoostINI& switches, const std::string& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  // Read with an XML parser, not with the archive's own reader: that one ends
  // the process on some malformed files and reads out of bounds on others.
  const std::optional<std::array<int, 3>> values = ArchiveChecker::Read(*bytes);
  if (!values) return false;
  switches.openURL_amazon = (*values)[0];
  switches.openURL_misumi = (*values)[1];
  switches.openURL_monotaro = (*values)[2];
  return true;
}

bool SaveBoostINIFile(const BoostINI& switches) { return SaveBoostINIFile(switches, BoostIniFilePath()); }

bool SaveBoostINIFile(const BoostINI& switches, const std::string& path) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  try {
    boost::archive::xml_oarchive archive(out);
    archive << boost::serialization::make_nvp("Root", switches);
  } catch (const std::exception&) {
    return false;
  }
  return WriteTextFile(path, out.str(), WriteMode::Replace);
}

}  // namespace browser
