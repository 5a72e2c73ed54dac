#include "common/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace senrok {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      std::fprintf(stderr, "senrok: iconv cannot convert %s to %s\n", from, to);
      std::abort();
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can; returns the number of input bytes used.
  // Stops at the first sequence it cannot convert.
  size_t convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - srcLeft;
  }

 private:
  iconv_t cd_;
};

Converter& toSjis() {
  static Converter c("CP932", "UTF-8");
  return c;
}

// Writes the character at `at` and returns the end; three bytes at most,
// as every Shift-JIS character lies in the basic plane.
char* putUtf8(char* at, char32_t code) {
  if (code < 0x80) {
    *at++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *at++ = static_cast<char>(0xC0 | (code >> 6));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *at++ = static_cast<char>(0xE0 | (code >> 12));
    *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return at;
}

}  // namespace

std::optional<Text> utf8ToSjis(std::string_view utf8) {
  // ASCII is the same in both, and needs no converter opened.
  bool ascii = true;
  for (char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return Text(utf8);
  Text out;
  if (toSjis().convert(utf8, out) != utf8.size()) return std::nullopt;
  return out;
}

void appendSjisAsUtf8(std::string& out, std::string_view sjis) {
  // Through a buffer on the stack, appended a piece at a time: a line of a
  // report is one piece.
  char buffer[512];
  char* at = buffer;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(sjis.data());
  const unsigned char* end = p + sjis.size();
  while (p < end) {
    if (at > buffer + sizeof buffer - 3) {
      out.append(buffer, static_cast<size_t>(at - buffer));
      at = buffer;
    }
    char32_t code;
    p += decodeSjisCharacter(p, end, code);
    at = putUtf8(at, code);
  }
  out.append(buffer, static_cast<size_t>(at - buffer));
}

std::string sjisToUtf8(std::string_view sjis) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  appendSjisAsUtf8(out, sjis);
  return out;
}

std::optional<std::string> sjisToUtf8Strict(std::string_view sjis) {
  std::string out = sjisToUtf8(sjis);
  // No character of the table is U+FFFD; only a byte that begins none gives it.
  if (out.find("\xEF\xBF\xBD") != std::string::npos) return std::nullopt;
  return out;
}

Text sj(std::string_view utf8) {
  std::optional<Text> text = utf8ToSjis(utf8);
  if (!text) {
    std::fprintf(stderr, "senrok: no Shift-JIS form for a built-in text\n");
    std::abort();
  }
  return *text;
}

}  // namespace senrok
