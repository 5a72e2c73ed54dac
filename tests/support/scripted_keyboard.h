// A keyboard that plays a script, for tests: keys, typed lines, polls that
// find nothing, and keys that arrive only once the program waits.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "services/keyboard.h"
#include "support/memory_screen.h"
#include "terminal/line_history.h"

namespace senrok {

// Keys of a typed line that have no character, for scripts; the control
// keys are their characters ("\x15" is Ctrl-U, "\t" Tab, "\b" Backspace).
inline const std::string kKeyLeft = "\uE000", kKeyRight = "\uE001", kKeyHome = "\uE002",
                         kKeyEnd = "\uE003", kKeyDelete = "\uE004", kKeyUp = "\uE005",
                         kKeyDown = "\uE006";

class ScriptedKeyboard : public Keyboard {
 public:
  // Typed lines are echoed on `screen`, as a person's typing is.
  explicit ScriptedKeyboard(MemoryScreen& screen) : screen_(screen) {}

  // Each UTF-8 character of `keys` is one key press, waiting in the buffer.
  ScriptedKeyboard& press(std::string_view keys);
  ScriptedKeyboard& pressEscape();
  // A line typed at a prompt and ended with Enter: characters, control
  // keys and the keys above; "\x1b" gives up a prompt that allows it.
  ScriptedKeyboard& typeLine(std::string_view utf8);
  // Typed lines are kept in `history` from now on; null: not kept.
  void keepLinesIn(LineHistory* history) { history_ = history; }
  // Polls that find no key, before the entries that follow.
  ScriptedKeyboard& idle(int polls = 1);
  // The entries that follow are pressed only when the program waits for a
  // key: polls before that find nothing.
  ScriptedKeyboard& later();

  Text waitKey() override;
  Text pollKey() override;
  // An idle entry next: the time passes without a key; else waitKey.
  std::optional<Text> keyWithin(int milliseconds) override;
  using Keyboard::readLine;
  TypedLine readLine(const LineAids& aids) override;

  // Every key that waitKey returned, in UTF-8, and the screen as it stood
  // while the program waited for it.
  const std::vector<std::string>& waitedKeys() const { return waited_; }
  const std::vector<ScreenShot>& screensAtWaits() const { return screensAtWaits_; }
  // The screen as it stood when each typed line was asked for.
  const std::vector<ScreenShot>& screensAtLines() const { return screensAtLines_; }
  // Entries not yet taken.
  size_t remaining() const { return script_.size(); }

 private:
  enum class Kind { key, line, idle, later };
  struct Entry {
    Kind kind;
    Text text;  // a key in Shift-JIS, or a line in UTF-8
  };
  [[noreturn]] void scriptEnded(const char* what) const;

  MemoryScreen& screen_;
  LineHistory* history_ = nullptr;
  std::deque<Entry> script_;
  std::vector<std::string> waited_;
  std::vector<ScreenShot> screensAtWaits_;
  std::vector<ScreenShot> screensAtLines_;
};

}  // namespace senrok
