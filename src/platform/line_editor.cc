/*
 * Keeps each accepted character twice, as Shift-JIS and as typed, in two lists that grow and
 * shrink together, while echoing it on the grid from where the cursor stood at construction.
 */
#include "platform/line_editor.h"

#include <optional>

#include "common/sjis.h"
#include "platform/utf8.h"

namespace senrok {

LineEditor::LineEditor(ScreenGrid& grid)
    : grid_(grid),
      startRow_(grid.cursorRow()),
      startColumn_(grid.cursorColumn()),
      startScrolls_(grid.scrolls()) {}

bool LineEditor::type(char32_t code) {
  if (code < 0x20 || code == 0x7F) return false;
  std::optional<Text> sjis = utf8ToSjis(utf8Of(code));
  if (!sjis || sjis->empty()) return false;
  size_t bytes = sjis->size();
  // Counted in bytes, not characters: at 254 bytes a two-byte character is refused, but a one-byte
  // one still fits.
  for (const Text& c : characters_) bytes += c.size();
  if (bytes > kMaxLineBytes) return false;
  characters_.push_back(*sjis);
  typed_.push_back(code);
  grid_.write(*sjis);
  return true;
}

// The line is written again from its start, which may have scrolled up
// since, so a full-width character that wrapped comes back whole.
void LineEditor::backspace() {
  if (characters_.empty()) return;
  characters_.pop_back();
  typed_.pop_back();
  // A line begun on row 25 starts on row 24 after one scroll. When its start has left the screen,
  // rewriting begins at the top left.
  int row = startRow_ - static_cast<int>(grid_.scrolls() - startScrolls_);
  int column = startColumn_;
  if (row < 1) row = 1, column = 1;
  grid_.erase(row, column, grid_.cursorRow(), grid_.cursorColumn());
  grid_.moveTo(row, column);
  for (const Text& c : characters_) grid_.write(c);
}

TypedLine LineEditor::finish() {
  grid_.newline();
  TypedLine line;
  for (const Text& c : characters_) line.sjis += c;
  for (char32_t code : typed_) line.typed += utf8Of(code);
  return line;
}

}  // namespace senrok
