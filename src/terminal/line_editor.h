// A typed line echoed on the screen grid and edited in place: characters go
// in at the cursor, keys move it, delete, recall earlier lines and complete
// names. A full-width character moves and goes as one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/keyboard.h"
#include "terminal/screen_grid.h"
#include "text/text.h"

namespace senrok {

// The longest typed line, in Shift-JIS bytes, as on the original system.
inline constexpr size_t kMaxLineBytes = 255;

enum class EditKey {
  left,
  right,
  home,
  end,
  backspace,
  deleteForward,
  killToStart,
  killToEnd,
  killWordBefore,
  earlier,
  later,  // history
  complete,
};

// The control characters every keyboard reads the same way: Ctrl-A, B, E,
// F, K, U, W, Tab, and Backspace as 0x08 or 0x7F. Nothing for the others.
std::optional<EditKey> editKeyOfControl(char32_t code);

class LineEditor {
 public:
  // Clears the row from the cursor to its end. `history`: earlier lines of
  // the prompt's kind as typed (UTF-8), oldest first, for Up and Down.
  // `names`: what Tab completes. Both may be null, and must outlive the
  // editor.
  explicit LineEditor(ScreenGrid& grid, const std::vector<std::string>* history = nullptr,
                      NameCompletion* names = nullptr);

  // Keeps a typed character at the cursor. False, and nothing changes, when
  // it has no Shift-JIS form or the line would pass kMaxLineBytes: the
  // caller beeps.
  bool type(char32_t code);
  // False when the key could do nothing that the user should hear about:
  // no earlier or later line, no name to complete, a completion too long.
  bool apply(EditKey key);
  // Enter: the cursor goes to the start of the row after the line; the
  // line.
  TypedLine finish();

  // The line's Shift-JIS bytes.
  Text text() const;

 private:
  // One character in both forms: a recalled line keeps the characters as
  // they were typed; a completed name is typed as its Shift-JIS reads.
  struct Character {
    Text sjis;
    std::string typed;
  };
  using Characters = std::vector<Character>;
  static Characters charactersOfTyped(const std::string& utf8);
  static Characters charactersOfSjis(const Text& sjis);

  // Where the cursor stood at some moment; the rows may have scrolled since.
  struct Mark {
    int row, column;
    long scrolls;
  };
  Mark markHere() const;
  void goTo(const Mark& mark);
  size_t bytes() const;
  // The line shown again from its start, with the cursor at `cursor_`.
  void redraw();
  bool replaceLine(const Characters& line);
  bool recall(int step);
  bool complete();
  // The names a Tab offers, on the row below the line: on the screen
  // alone, and gone again once the line is edited or ended.
  void showOffered();
  void hideOffered();

  ScreenGrid& grid_;
  const std::vector<std::string>* history_;
  NameCompletion* names_;
  Mark start_, end_;
  Characters characters_;
  size_t cursor_ = 0;  // in characters

  // Up and Down: the history entry shown, history_->size() for the line
  // being typed, which is kept aside meanwhile.
  size_t recalled_;
  Characters typedAside_;

  // Tab: after the first, the names the next ones step through; the text
  // they started from comes back after the last.
  bool completing_ = false;
  std::vector<Text> offered_;
  size_t offeredAt_ = 0;
  Characters completedFrom_;
  // Where the offered names are shown, while they are.
  std::optional<Mark> offeredRow_;
};

}  // namespace senrok
