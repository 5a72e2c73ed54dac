#include "platform/terminal_colours.h"

#include <curses.h>

#include "services/screen.h"

namespace senrok {
namespace {

// Pairs 1 to 8 are the text colours; this one is that of blank cells.
constexpr short kBlankPair = 9;

}  // namespace

TerminalColours::TerminalColours() {
  if (!has_colors() || start_color() == ERR || COLOR_PAIRS <= kBlankPair) {
    depth_ = ColourDepth::none;
  } else {
    depth_ = colourDepthOf(COLORS);
  }
}

void TerminalColours::use(Background background) {
  background_ = background;
  if (depth_ == ColourDepth::none) return;
  // The terminal's own colours (pair 0), which curses returns to between
  // updates, and those of the cells it clears, the margin beyond the 80 x 25
  // area included, are white on the background too, so no cell ever shows
  // the terminal's black on the dark blue screen.
  CellColours white = cellColours(depth_, background, kWhite);
  assume_default_colors(white.foreground, white.background);
  init_extended_pair(kBlankPair, white.foreground, white.background);
  bkgdset(COLOR_PAIR(kBlankPair) | ' ');
  for (int c = 0; c < 8; ++c) {
    CellColours colours = cellColours(depth_, background, c);
    init_extended_pair(c + 1, colours.foreground, colours.background);
  }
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
