#pragma once
// The address behind the detail dialog's product-information button.

#include <string>

#include "browser/model/ToolListItem.h"

namespace browser {

// The tool's URL, or its maker's URL_JP when the tool has none.
std::string ProductUrl(const ToolListItem& row);

// True for a web address: one that begins with "http://" or "https://" (the
// scheme in any case). Only such an address is handed to the desktop to open,
// so a catalogue entry cannot name a local program or file to run.
bool IsWebAddress(const std::string& address);

}  // namespace browser
