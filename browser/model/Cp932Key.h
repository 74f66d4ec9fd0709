#pragma once
// CP932 sort keys of many texts: each text as the sequence of its CP932
// character codes (a single-byte character as its byte, a double-byte one as
// its two-byte code), with each distinct character converted once instead of
// one converter per text.

#include <string>
#include <string_view>
#include <vector>

namespace browser {

// Makes the keys of one batch of texts (one sort); not shared between threads.
class Cp932KeyMaker {
 public:
  Cp932KeyMaker();

  // The CP932 character codes of a UTF-8 text, the characters that
  // platform::text::Utf8ToCp932 gives; a character CP932 lacks, and any byte
  // that is not valid UTF-8, becomes '?'. Comparing two keys compares the
  // texts character by character, so every single-byte character (half-width
  // kana included) sorts before every double-byte one.
  std::u16string Key(std::string_view utf8);

 private:
  char16_t CodeOf(char32_t c, std::string_view utf8);

  std::vector<char16_t> codes;  // by character of the basic plane
};

}  // namespace browser
