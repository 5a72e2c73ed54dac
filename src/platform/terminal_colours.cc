#include "platform/terminal_colours.h"

#include <curses.h>

namespace senrok {
namespace {

// Pairs 1 to 8 are the text colours; this one is the margin's.
constexpr short kMarginPair = 9;

}  // namespace

TerminalColours::TerminalColours() {
  if (!has_colors() || start_color() == ERR || COLOR_PAIRS <= kMarginPair) {
    depth_ = ColourDepth::none;
  } else {
    depth_ = colourDepthOf(COLORS);
  }
}

void TerminalColours::use(Background background) {
  background_ = background;
  if (depth_ == ColourDepth::none) return;
  for (int c = 0; c < 8; ++c) {
    CellColours colours = cellColours(depth_, background, c);
    init_extended_pair(c + 1, colours.foreground, colours.background);
  }
  CellColours margin = cellColours(depth_, background, kWhite);
  init_extended_pair(kMarginPair, margin.foreground, margin.background);
  bkgdset(COLOR_PAIR(kMarginPair) | ' ');
}

short TerminalColours::pair(int colour) const {
  if (depth_ == ColourDepth::none) return 0;
  return static_cast<short>((colour & 7) + 1);
}

unsigned TerminalColours::attributes(int colour) const {
  if (depth_ == ColourDepth::none) return A_NORMAL;
  return cellColours(depth_, background_, colour).bold ? A_BOLD : A_NORMAL;
}

}  // namespace senrok
