#include "common/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace senrok {
namespace {

// The graphic character 0x86A2 of the original character set (the menu
// banner's ornament) has no CP932 form; it is shown as U+3013, which every
// terminal draws two columns wide.
constexpr std::string_view kOrnamentSjis = "\x86\xA2";
constexpr std::string_view kOrnamentUtf8 = "\xE3\x80\x93";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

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

Converter& toUtf8() {
  static Converter c("UTF-8", "CP932");
  return c;
}

Converter& toSjis() {
  static Converter c("CP932", "UTF-8");
  return c;
}

// Where the next ornament character starts, walking whole characters so a
// trail byte 0x86 followed by a one-byte 0xA2 is not mistaken for it.
size_t findOrnament(std::string_view sjis) {
  for (size_t i = 0; i < sjis.size(); ++i) {
    if (isLeadByte(static_cast<unsigned char>(sjis[i]))) {
      if (sjis.substr(i, 2) == kOrnamentSjis) return i;
      ++i;
    }
  }
  return std::string_view::npos;
}

// Shift-JIS to UTF-8; `strict` gives up at the first bad sequence.
std::optional<std::string> decode(std::string_view sjis, bool strict) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  while (!sjis.empty()) {
    size_t ornament = findOrnament(sjis);
    std::string_view piece = sjis.substr(0, ornament);
    size_t used = toUtf8().convert(piece, out);
    if (used < piece.size()) {
      if (strict) return std::nullopt;
      out.append(kReplacementUtf8);
      sjis.remove_prefix(used + 1);
      continue;
    }
    sjis.remove_prefix(piece.size());
    if (!sjis.empty()) {  // at an ornament
      out.append(kOrnamentUtf8);
      sjis.remove_prefix(kOrnamentSjis.size());
    }
  }
  return out;
}

}  // namespace

std::optional<Text> utf8ToSjis(std::string_view utf8) {
  Text out;
  if (toSjis().convert(utf8, out) != utf8.size()) return std::nullopt;
  return out;
}

std::string sjisToUtf8(std::string_view sjis) { return *decode(sjis, false); }

std::optional<std::string> sjisToUtf8Strict(std::string_view sjis) {
  return decode(sjis, true);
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
