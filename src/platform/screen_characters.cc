/*
 * Cuts the Shift-JIS text at each cursor-up control, decodes the pieces between through UTF-8 into
 * code points, and gives each code point its column count, keeping the order of the text.
 */
#include "platform/screen_characters.h"

#include <cwchar>

#include "common/screen.h"
#include "common/sjis.h"
#include "platform/utf8.h"

namespace senrok {
namespace {

bool isTrailByte(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool isControl(char32_t code) { return code < 0x20 || code == 0x7F; }

}  // namespace

int columnsOf(char32_t code) {
  // wcwidth gives -1 for what the locale cannot print and 0 for a combining mark; both fall
  // through to the fixed cells.
  int width = ::wcwidth(static_cast<wchar_t>(code));
  if (width == 1 || width == 2) return width;
  return fixedCellsOf(code);
}

std::vector<ScreenCharacter> screenCharacters(std::string_view sjis) {
  std::vector<ScreenCharacter> out;
  size_t start = 0;
  auto decodePiece = [&](size_t end) {
    for (char32_t code : codePointsOf(sjisToUtf8(sjis.substr(start, end - start)))) {
      if (isControl(code)) code = kReplacementCharacter;
      out.push_back({code, columnsOf(code), false});
    }
  };
  for (size_t i = 0; i < sjis.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(sjis[i]);
    // A lead byte without a valid trail byte is not paired, so in 0x81 0x1E the second byte still
    // counts as the control.
    if (isLeadByte(b) && i + 1 < sjis.size() && isTrailByte(sjis[i + 1])) {
      ++i;  // a trail byte is never the control
    } else if (b == static_cast<unsigned char>(kCursorUp)) {
      decodePiece(i);
      out.push_back({0, 0, true});
      start = i + 1;
    }
  }
  decodePiece(sjis.size());
  return out;
}

}  // namespace senrok
