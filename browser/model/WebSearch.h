#pragma once
// The web search for the tool shown in the preview: the shops' search
// addresses, built from the tool's name and code.

#include <string>
#include <vector>

#include "browser/model/BoostIni.h"
#include "browser/model/ToolListItem.h"

namespace browser {

// The host names of the three shops' search pages (the settings of the web
// search; the paths and queries are fixed).
struct WebSearchHosts {
  std::string amazon = "www.amazon.co.jp";
  std::string monotaro = "www.monotaro.com";
  std::string misumi = "jp.misumi-ec.com";
};

// `text` percent-encoded as UTF-8 for a query value: letters, digits and
// "-._~" stay, every other byte becomes %XX (upper-case hex).
std::string PercentEncode(const std::string& text);

// Appends "+" and the row's CODE (blanks at both ends removed, percent-encoded)
// to `address`, unless the code is empty or equals the keyword with its outer
// blanks removed.
void AppendCodeKeyword(std::string& address, const ToolListItem& row, const std::string& keyword);

// The addresses to open for `previewItem`, in the order amazon, モノタロウ,
// MiSUMi-VONA, each only when its switch is above 0; none when the tool's
// NAME is empty (no row shown yet).
std::vector<std::string> WebSearchAddresses(const ToolListItem& previewItem, const BoostINI& switches,
                                            const WebSearchHosts& hosts = WebSearchHosts());

}  // namespace browser
