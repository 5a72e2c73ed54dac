// The keyboard on the terminal: keys without echo, with and without
// waiting, and typed lines echoed on the screen, in UTF-8 from the terminal
// (text an input method commits included) and Shift-JIS to the program.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "platform/terminal_screen.h"
#include "services/interruption.h"
#include "services/keyboard.h"
#include "terminal/line_editor.h"
#include "terminal/line_history.h"

namespace senrok {

class TerminalKeyboard : public Keyboard {
 public:
  // Typed lines are kept in `history`, when there is one.
  explicit TerminalKeyboard(TerminalScreen& screen, LineHistory* history = nullptr)
      : screen_(screen), history_(history) {}
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  Text waitKey() override;
  Text waitKeyWhileHeld() override;
  Text waitKeyScrollingBack() override;
  Text pollKey() override;
  using Keyboard::readLine;
  TypedLine readLine(const LineAids& aids) override;

  // A key within `milliseconds` (-1: no limit), nothing when none came.
  std::optional<Text> keyWithin(int milliseconds) override;
  // While the terminal is smaller than 80 x 24, shows the notice and waits
  // for it to grow; Q there throws QuitRequested. Then draws the screen.
  void waitForRoom();

 private:
  struct RawKey {
    wint_t code;
    bool function;  // a curses key code such as KEY_ENTER
  };
  // One key from the terminal within `milliseconds` (0: only a waiting
  // one); resizes are handled here and are no key.
  std::optional<RawKey> rawKey(int milliseconds);
  std::optional<Text> keyText(const RawKey& key);
  static std::optional<EditKey> editKeyOf(const RawKey& key);
  // Adds the last typed line to the history, which stores it at once.
  // Storing waits on the disk, so readLine leaves it until the next wait
  // for a key, when the answer to the line is drawn.
  void keepTypedLine();

  TerminalScreen& screen_;
  LineHistory* history_;
  std::optional<std::pair<LineKind, std::string>> typedLine_;  // not yet in the history
  // When pollKey last found no key waiting; the epoch when it found one.
  std::chrono::steady_clock::time_point lastEmptyPoll_{};
};

}  // namespace senrok
