#pragma once
// CP932 bytes of many texts, for sort keys: the same bytes as
// platform::text::Utf8ToCp932 gives, with each distinct character converted
// once instead of one converter per text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace browser {

// Makes the keys of one batch of texts (one sort); not shared between threads.
class Cp932KeyMaker {
 public:
  Cp932KeyMaker();

  // The CP932 bytes of a UTF-8 text; a character CP932 lacks, and any byte
  // that is not valid UTF-8, becomes '?'.
  std::string Key(std::string_view utf8);

 private:
  std::uint16_t CodeOf(char32_t c, std::string_view utf8);

  std::vector<std::uint16_t> codes;  // by character of the basic plane
};

}  // namespace browser
