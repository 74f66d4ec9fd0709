#include "CodePage.h"

#include <iconv.h>
#include <cerrno>
#include <stdexcept>

namespace platform::text {
namespace {

// One iconv descriptor per call keeps the functions thread-safe without locks;
// opening one is cheap next to the file I/O around every conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input; an unconvertible or invalid sequence at the
  // current position is replaced by '?' and skipped by `skip(in)` bytes.
  template <typename Skip>
  std::string Run(std::string_view input, Skip skip) {
    std::string out;
    out.reserve(input.size() * 3 / 2 + 4);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (rc != static_cast<size_t>(-1)) {
        continue;
      }
      if (errno == E2BIG) {
        continue;
      }
      // EILSEQ (invalid or unrepresentable) or EINVAL (incomplete at the end).
      out.push_back('?');
      const size_t n = std::min(inLeft, skip(std::string_view(in, inLeft)));
      in += n;
      inLeft -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence that starts the text, or 1 when its lead byte is
// not a valid start, so that an invalid byte costs exactly one '?'.
size_t Utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  size_t n = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
  }
  if (n > s.size()) {
    return 1;
  }
  for (size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      return 1;
    }
  }
  return n;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  Converter converter("CP932", "UTF-8");
  return converter.Run(utf8, Utf8SequenceLength);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  Converter converter("UTF-8", "CP932");
  // An invalid lead byte or a lead byte without a valid trail byte: skip the
  // lead alone, so a valid character that follows is not lost.
  return converter.Run(cp932, [](std::string_view) { return size_t{1}; });
}

}  // namespace platform::text
