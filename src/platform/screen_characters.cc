#include "platform/screen_characters.h"

#include <cwchar>

#include "common/screen.h"
#include "common/sjis.h"
#include "platform/utf8.h"

namespace senrok {
namespace {

bool isControl(char32_t code) { return code < 0x20 || code == 0x7F; }

}  // namespace

int columnsOf(char32_t code) {
  int width = ::wcwidth(static_cast<wchar_t>(code));
  if (width == 1 || width == 2) return width;
  bool narrow = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) || code == kReplacementCharacter;
  return narrow ? 1 : 2;
}

std::vector<ScreenCharacter> screenCharacters(std::string_view sjis) {
  std::vector<ScreenCharacter> out;
  out.reserve(sjis.size());
  forEachSjisCharacter(sjis, [&out](char32_t code) {
    if (code == static_cast<unsigned char>(kCursorUp)) {
      out.push_back({0, 0, true});
      return;
    }
    if (isControl(code)) code = kReplacementCharacter;
    out.push_back({code, columnsOf(code), false});
  });
  return out;
}

}  // namespace senrok
