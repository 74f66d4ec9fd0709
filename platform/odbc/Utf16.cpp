/*
 * Converts between UTF-8 and UTF-16 in SQLWCHAR units by decoding each input to code points and
 * encoding those anew. Input that does not decode to a valid scalar value is replaced by U+FFFD
 * rather than rejected, so neither conversion fails.
 */
#include "platform/odbc/Utf16.h"

namespace platform::odbc {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void PushUtf16(char32_t cp, WideString& out) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    // U+1F600 leaves 0xF600 after the subtraction, giving the units 0xD83D and 0xDE00.
    out.push_back(static_cast<SQLWCHAR>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<SQLWCHAR>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<SQLWCHAR>(cp));
  }
}

void PushUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 gives the bytes 0xC3 0xA9.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

WideString ToWide(std::string_view utf8) {
  WideString out;
  // Each input byte yields at most one unit; a four-byte sequence gives two.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // A lead byte that is a continuation byte or 0xF8 and above, or a sequence that runs past the
    // end, yields one U+FFFD for that byte, and the scan goes on at the next byte.
    if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size()) {
      out.push_back(static_cast<SQLWCHAR>(kReplacement));
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values above U+10FFFF, and
    // surrogates, which UTF-8 must not carry.
    if (!valid || cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(static_cast<SQLWCHAR>(kReplacement));
      ++i;
      continue;
    }
    PushUtf16(cp, out);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

void AppendUtf8(const SQLWCHAR* wide, size_t length, std::string& out) {
  for (size_t i = 0; i < length; ++i) {
    char32_t cp = wide[i];
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));  // the common case, kept short
      continue;
    }
    // A high surrogate followed by a low one is joined: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = U+1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    PushUtf8(cp, out);
  }
}

}  // namespace platform::odbc
