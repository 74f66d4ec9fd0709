/*
 * Builds the shop search addresses for the previewed tool. The tool's NAME is percent-encoded as
 * the query. For the first two shops, its trimmed CODE is appended as a second term, unless it
 * repeats the name. Each shop is included only when its switch in BoostINI is above 0.
 */
#include "browser/model/WebSearch.h"

#include <string_view>

namespace browser {

namespace {

// White space as the C locale knows it.
std::string_view TrimBlanks(std::string_view text) {
  // These are the six characters that isspace accepts in the C locale.
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // A text made only of blanks gives an empty view.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // In the worst case every byte becomes three characters.
  encoded.reserve(text.size() * 3);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      encoded += ch;
    } else {
      encoded += '%';
      // For example, the UTF-8 bytes of "あ", E3 81 82, become "%E3%81%82", and a space becomes
      // "%20".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

void AppendCodeKeyword(std::string& address, const ToolListItem& row, const std::string& keyword) {
  const std::string_view code = TrimBlanks(row.tool.CODE);
  // The trimmed forms are compared, so a code that merely repeats the name is not added twice.
  if (code.empty() || code == TrimBlanks(keyword)) return;
  address += '+';
  address += PercentEncode(std::string(code));
}

std::vector<std::string> WebSearchAddresses(const ToolListItem& previewItem, const BoostINI& switches,
                                            const WebSearchHosts& hosts) {
  std::vector<std::string> addresses;
  const std::string& keyword = previewItem.tool.NAME;
  // An empty name yields an empty list, so no page is opened.
  if (keyword.empty()) return addresses;
  const std::string encoded = PercentEncode(keyword);
  if (switches.openURL_amazon > 0) {
    std::string address = "https://" + hosts.amazon + "/s?k=" + encoded;
    AppendCodeKeyword(address, previewItem, keyword);
    addresses.push_back(std::move(address));
  }
  if (switches.openURL_monotaro > 0) {
    std::string address = "https://" + hosts.monotaro + "/s/?c=&q=" + encoded;
    AppendCodeKeyword(address, previewItem, keyword);
    addresses.push_back(std::move(address));
  }
  if (switches.openURL_misumi > 0) {
    // This address gets the name only; no code is appended.
    addresses.push_back("https://" + hosts.misumi + "/vona2/result/?Keyword=" + encoded);
  }
  return addresses;
}

}  // namespace browser
