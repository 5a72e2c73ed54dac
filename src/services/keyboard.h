// The keyboard: single keys, with and without waiting, and typed lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/text.h"

namespace senrok {

// A typed line in two forms: the Shift-JIS bytes the program works on, and
// the characters as they were typed, in UTF-8. Several characters share one
// Shift-JIS form (U+301C and U+FF5E, for one), so a file is named by the
// typed characters.
struct TypedLine {
  Text sjis;
  std::string typed;
  // The escape key gave the prompt up (where the prompt allows it).
  bool cancelled = false;
};

// The escape key reads as this one-byte text.
inline constexpr char kEscapeKey = 0x1B;

// The kinds of prompt whose typed lines are remembered, each apart.
enum class LineKind { plain, station, fileName };

// What Tab offers for a typed text: the names further Tabs step through,
// best first and each once, and the line the first Tab leaves (the typed
// text itself when the names agree on nothing more).
struct Completion {
  std::vector<Text> names;
  Text line;
};

// The names Tab offers at a prompt.
class NameCompletion {
 public:
  virtual ~NameCompletion() = default;
  // For a typed Shift-JIS text.
  virtual Completion completionsOf(const Text& typed) = 0;
};

// What a prompt offers while its line is typed: the earlier lines of its
// kind (Up and Down; none for plain lines), and the names Tab completes
// (none when null; they must outlive the read).
struct LineAids {
  LineKind kind = LineKind::plain;
  NameCompletion* names = nullptr;
  // The escape key ends the line at once as cancelled.
  bool escapeCancels = false;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for one key, not echoed; its Shift-JIS text.
  virtual Text waitKey() = 0;
  // The same at "Hit any key " after a long output: a terminal lets the
  // keys that scroll (PgUp, PgDn, Up, Down, Home, End) read back through
  // the rows that went by, and returns the first other key.
  virtual Text waitKeyScrollingBack() { return waitKey(); }
  // The same while the S key holds the output: a terminal says so on its
  // bottom row meanwhile, leaving the screen's cells as they are.
  virtual Text waitKeyWhileHeld() { return waitKey(); }
  // The waiting key without waiting; the empty text when there is none.
  virtual Text pollKey() = 0;
  // A key within `milliseconds` (-1: no limit), nothing when none came; a
  // keyboard that cannot tell the time waits for the key.
  virtual std::optional<Text> keyWithin(int /*milliseconds*/) { return waitKey(); }
  // One typed line in Shift-JIS, echoed on the screen, edited with the
  // editing keys and ended by Enter; afterwards the cursor stands at the
  // start of the row after it.
  virtual TypedLine readLine(const LineAids& aids) = 0;
  TypedLine readLine() { return readLine(LineAids{}); }
};

}  // namespace senrok
