// Any keys at a typed line: it never passes 255 bytes, and once the names a
// Tab offers are gone (at End) the screen shows exactly the line, as if it
// had been written afresh where typing began; Enter gives the line and the
// start of the next row.
#include <cstdint>
#include <vector>

#include "data/station_lookup.h"
#include "terminal/line_editor.h"
#include "text/sjis.h"

using namespace senrok;

namespace {

constexpr EditKey kKeys[] = {EditKey::left,        EditKey::right,     EditKey::home,
                             EditKey::end,         EditKey::backspace, EditKey::deleteForward,
                             EditKey::killToStart, EditKey::killToEnd, EditKey::killWordBefore,
                             EditKey::earlier,     EditKey::later,     EditKey::complete};
constexpr char32_t kCharacters[] = {U'a', U' ', U'東', U'京', U'　', U'ア', U'\U0001F683'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static StationLookup names({sj("東京"), sj("東京ア"), sj("京"), sj("ア東 京"), Text(250, 'a')});
  static const std::vector<std::string> history = {"東京", std::string(255, 'a'), "", "a\u301C"};
  // Rows 1 to 20: no line of 255 bytes, nor the row of names under it,
  // reaches past the bottom from there.
  int row = data[0] % 20 + 1, column = data[1] % 80 + 1;
  ScreenGrid grid;
  grid.moveTo(row, column);
  LineEditor editor(grid, &history, &names);
  for (size_t i = 2; i < size; ++i) {
    uint8_t b = data[i];
    if (b < 2 * std::size(kKeys)) {
      editor.apply(kKeys[b % std::size(kKeys)]);
    } else {
      editor.type(kCharacters[b % std::size(kCharacters)]);
    }
    if (editor.text().size() > kMaxLineBytes) __builtin_trap();
  }
  editor.apply(EditKey::end);
  ScreenGrid fresh;
  fresh.moveTo(row, column);
  fresh.write(editor.text());
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      const Cell &a = grid.cell(r, c), &b = fresh.cell(r, c);
      if (a.code != b.code || a.columns != b.columns) __builtin_trap();
    }
  }
  Text line = editor.text();
  if (editor.finish().sjis != line || grid.cursorColumn() != 1) __builtin_trap();
  return 0;
}
