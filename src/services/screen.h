// The 80 x 25 colour text screen every subsystem writes on.
#pragma once

#include <string_view>

#include "text/text.h"

namespace senrok {

// Text colours of the original screen; kWhite is the normal colour to which
// every coloured passage returns.
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kRed = 2,
  kMagenta = 3,
  kGreen = 4,
  kCyan = 5,
  kYellow = 6,
  kWhite = 7,
};

// Lines on the screen alone that help beside an answer.
inline constexpr int kHintColour = kCyan;

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// The control character that moves the cursor up one row (never above row
// 1) and leaves its column.
inline constexpr char kCursorUp = 0x1E;

class Screen {
 public:
  virtual ~Screen() = default;
  // Shift-JIS text at the cursor in the current colour; kCursorUp inside it
  // moves the cursor up. Writing past the right edge wraps, past the bottom
  // row scrolls.
  virtual void write(std::string_view text) = 0;
  // Cursor to column 1 of the next row, scrolling at the bottom.
  virtual void newline() = 0;
  virtual void setColour(int colour) = 0;
  // 1-based: rows 1..25, columns 1..80.
  virtual void moveTo(int row, int column) = 0;
  // Whole screen cleared, cursor to row 1, column 1.
  virtual void clear() = 0;
  // One console bell.
  virtual void beep() = 0;
};

}  // namespace senrok
