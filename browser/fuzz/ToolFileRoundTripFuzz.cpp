// Random rows written by the browser and read by the plug-in's reader: every
// field comes back in its place. Texts are built from the pieces that could
// shift a field (apostrophes, quotes, the line tags, line breaks, characters
// CP932 lacks, bytes that are no UTF-8), empty ones and very long ones.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "browser/model/CFormat.h"
#include "browser/model/ToolFile.h"
#include "chook/ToolFileReader.h"
#include "platform/fuzzing/FuzzFiles.h"
#include "platform/text/CNumbers.h"
#include "platform/text/CodePage.h"

namespace {

using browser::ToolListItem;

// Builds a text from 0 to 12 pieces. Each piece is picked by a draw of 0 to 9: 0 adds a random
// string of up to 16 bytes, 1 adds a run of 0 to 5000 'x' characters, and 2 to 9 add one entry of
// kPieces, so the listed pieces take eight of the ten choices. A draw of zero pieces gives an
// empty text.
std::string Text(FuzzedDataProvider& in) {
  static constexpr std::string_view kPieces[] = {
      "'",  "\"", "’", "100 - ", "200 - ",   "300 - ", "100 - '", "300 - '", "\r\n", "\n",
      "\r", " ",  "-", "0",      "€",        "😀",      "ü",       "超硬",    "ｶﾀｶﾅ", "\\",
      "~",  "\t", "@", "\x80",   "\xE3\x81", "\xFF",   "IMAGE ",  "L100 - "};
  std::string text;
  const int pieces = in.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < pieces; ++i) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
      case 0:
        text += in.ConsumeRandomLengthString(16);
        break;
      case 1:
        text.append(in.ConsumeIntegralInRange<std::size_t>(0, 5000), 'x');
        break;
      default:
        // The index is bounded by the table's size minus one, so every draw lands inside kPieces
        // whatever the input bytes are.
        text += kPieces[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
        break;
    }
  }
  return text;
}

// Half the draws, chosen by a bool, give any double across the whole range. The rest give a
// multiple of 1/16 from -62.5 to 6250, which a double holds exactly (a draw of 25 gives 1.5625).
// This mixes values the text format must round with values it can carry unchanged.
double Real(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeFloatingPoint<double>()
                          : in.ConsumeIntegralInRange(-1000, 100000) / 16.0;
}

// What the plug-in must read for a written text: the apostrophe as its
// typographic look-alike, a line break (CR LF, CR or LF) as one blank, no
// blank at the end where it would complete a line tag, and the text through
// CP932 (a character CP932 lacks as '?').
std::string Expected(const std::string& text) {
  std::string field;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      field += "’";
    } else if (text[i] == '\r' || text[i] == '\n') {
      // A CR directly followed by LF is consumed as one break, while a lone CR or LF each counts
      // on its own, so "a\r\n\nb" becomes "a  b" with two blanks.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      field += ' ';
    } else {
      field += text[i];
    }
  }
  // Only the last character, the blank, is dropped, and each tag is tested against the field as
  // already shortened, so "x100 - " ends as "x100 -".
  for (const char* tagStart : {"100 - ", "200 - ", "300 - "}) {
    if (field.ends_with(tagStart)) field.pop_back();
  }
  // The conversion comes last, after apostrophes and breaks are replaced, so the expected text is
  // the same UTF-8 the reader produces from the CP932 file.
  return platform::text::Cp932ToUtf8(platform::text::Utf8ToCp932(field));
}

// The expected value is the written one formatted by the writer's FormatG and parsed back with
// Atof, so precision lost in the text is allowed for. Two NaNs count as equal here, because NaN
// never compares equal to itself.
bool SameReal(double written, double read) {
  const double expected = platform::text::Atof(browser::FormatG(written));
  return (std::isnan(expected) && std::isnan(read)) || expected == read;
}

// abort makes the fuzzer record the input as a crash, and unlike assert it still acts when NDEBUG
// is defined.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Integer fields must match exactly, texts must match after Expected and reals after SameReal.
// imageNumber must read as 0 and the four extra texts as empty, whatever the row held.
void CheckRecord(const ToolListItem& row, const browser::IniSettings& settings,
                 const chook::ToolFileRecord& r) {
  const CindralLib::ToolData& t = row.tool;
  Require(r.MANUFACTURER == t.MANUFACTURER && r.TYPE == t.TYPE && r.MATERIAL == t.MATERIAL &&
          r.COATING == t.COATING && r.imageNumber == 0);
  Require(r.NAME == Expected(t.NAME) && r.SERIES == Expected(t.SERIES) && r.MODEL == Expected(t.MODEL) &&
          r.CODE == Expected(t.CODE) && r.URL == Expected(t.URL) &&
          r.COATING_NAME == Expected(t.COATING_NAME));
  Require(r.extraText1.empty() && r.extraText2.empty() && r.extraText3.empty() && r.extraText4.empty());
  Require(SameReal(t.LENGTH, r.LENGTH) && SameReal(t.FLUTE_LENGTH, r.FLUTE_LENGTH) &&
          SameReal(t.DIA, r.DIA) && SameReal(t.CRAD, r.CRAD) && r.FLUTE == t.FLUTE &&
          SameReal(t.TAPER_ANGLE, r.TAPER_ANGLE) && SameReal(t.TWIST_ANGLE, r.TWIST_ANGLE) &&
          SameReal(t.RAMPING_ANGLE, r.RAMPING_ANGLE) && SameReal(t.HELICAL_RAD, r.HELICAL_RAD) &&
          SameReal(t.NECK_DIA, r.NECK_DIA) && SameReal(t.NECK_LENGTH, r.NECK_LENGTH) &&
          SameReal(t.NECK_TAPERANGLE, r.NECK_TAPERANGLE) && SameReal(t.NECK_RAD, r.NECK_RAD) &&
          SameReal(t.NECK_ANGLE, r.NECK_ANGLE) && r.SHANK_TYPE == t.SHANK_TYPE &&
          SameReal(t.SHANK_TAPERANGLE, r.SHANK_TAPERANGLE) && SameReal(t.SHANK_DIA, r.SHANK_DIA));
  Require(r.SHANK_SHAPE == Expected(t.SHANK_SHAPE));
  // Feed and spindle are written as reals but read back as whole numbers, so the expectation runs
  // the same FormatG text through the reader's own converter. Retract rate and holder length come
  // from the settings, not from the row.
  Require(r.feedRate == chook::ReadRealAsWholeNumber(browser::FormatG(row.feed)) &&
          r.retractRate == settings.rFeed &&
          r.spindleSpeed == chook::ReadRealAsWholeNumber(browser::FormatG(row.spindle)) &&
          r.holderLength == settings.holderLen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The path and the settings are static, so they are made once per process and shared by every
  // input; each run overwrites the fields it uses before writing.
  static const std::string iniPath = platform::fuzzing::FreshFuzzPath("ini.txt");
  static browser::IniSettings settings(iniPath, nullptr);
  FuzzedDataProvider in(data, size);
  settings.rFeed = in.ConsumeIntegral<int>();
  settings.holderLen = in.ConsumeIntegral<int>();
  settings.zFeed = in.ConsumeIntegralInRange(0, 1000);
  settings.holderDia = in.ConsumeIntegralInRange(0, 1000);
  settings.shoulder = in.ConsumeIntegralInRange(0, 1000);

  // Each input writes one to four rows, and the bool pushed for each row decides whether that row
  // is checked for export.
  std::vector<ToolListItem> rows(in.ConsumeIntegralInRange(1, 4));
  std::vector<bool> checks;
  for (ToolListItem& row : rows) {
    CindralLib::ToolData& t = row.tool;
    t.ID = Text(in);
    t.MANUFACTURER = in.ConsumeIntegral<int>();
    t.NAME = Text(in);
    t.SERIES = Text(in);
    t.MODEL = Text(in);
    t.CODE = Text(in);
    t.URL = Text(in);
    t.TYPE = in.ConsumeIntegral<int>();
    t.MATERIAL = in.ConsumeIntegral<int>();
    t.COATING = in.ConsumeIntegral<int>();
    t.COATING_NAME = Text(in);
    t.COMMENT = Text(in);
    for (double* real : {&t.LENGTH, &t.SHOLDER_LENGTH, &t.FLUTE_LENGTH, &t.DIA, &t.CRAD, &t.TAPER_ANGLE,
                         &t.TWIST_ANGLE, &t.RAMPING_ANGLE, &t.HELICAL_RAD, &t.NECK_DIA, &t.NECK_LENGTH,
                         &t.NECK_TAPERANGLE, &t.NECK_RAD, &t.NECK_ANGLE, &t.SHANK_TAPERANGLE, &t.SHANK_DIA}) {
      *real = Real(in);
    }
    t.FLUTE = in.ConsumeIntegral<int>();
    t.SHANK_TYPE = in.ConsumeIntegral<int>();
    t.SHANK_SHAPE = Text(in);
    row.feed = Real(in);
    row.spindle = Real(in);
    checks.push_back(in.ConsumeBool());
  }

  const std::string path = platform::fuzzing::FreshFuzzPath("convertToolFile.txt3");
  const browser::ToolExportResult result = browser::WriteCheckedTools(rows, checks, settings, path);
  std::vector<const ToolListItem*> written;
  // Checked rows are gathered in list order, which is the order the records must come back in,
  // because records[k] is compared with written[k].
  for (std::size_t j = 0; j < rows.size(); ++j) {
    if (checks[j]) written.push_back(&rows[j]);
  }
  // With no row checked the writer must report NothingChecked, and no file is read.
  if (written.empty()) {
    Require(result == browser::ToolExportResult::NothingChecked);
    return 0;
  }
  Require(result == browser::ToolExportResult::Written);
  std::vector<chook::ToolFileRecord> records;
  // The read must succeed and yield exactly one record per checked row before any field is
  // compared.
  Require(chook::ReadToolFile(path, records) && records.size() == written.size());
  for (std::size_t k = 0; k < records.size(); ++k) CheckRecord(*written[k], settings, records[k]);
  return 0;
}
