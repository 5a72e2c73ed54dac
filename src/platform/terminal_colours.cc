#include "platform/terminal_colours.h"

#include <curses.h>

#include <array>

#include "common/screen.h"

namespace senrok {
namespace {

// Text colours 0 to 7: black, blue, red, magenta, green, cyan, yellow, white.
constexpr std::array<short, 8> kBasic = {COLOR_BLACK, COLOR_BLUE,  COLOR_RED,    COLOR_MAGENTA,
                                         COLOR_GREEN, COLOR_CYAN,  COLOR_YELLOW, COLOR_WHITE};

// Where the terminal has fixed colours to choose from, light ones, so that
// every text colour stays readable on the dark blue background.
constexpr std::array<int, 8> kRgb = {0x010101, 0x5FAFFF, 0xFF5F5F, 0xFF87FF,
                                     0x5FFF5F, 0x5FFFFF, 0xFFFF5F, 0xFFFFFF};
constexpr std::array<short, 8> kPalette256 = {16, 75, 203, 213, 83, 87, 227, 231};

// The original background, palette code 0x238: green 2, red 3, blue 8 of 15.
constexpr int kDarkBlueRgb = 0x332288;
// Of the 256-colour palette, the nearest to it in CIELAB: #00005f.
constexpr short kDarkBlue256 = 17;
constexpr int kBlackRgb = 0x010101;
constexpr short kBlack256 = 16;

constexpr int kDirectColours = 0x1000000;

}  // namespace

TerminalColours::TerminalColours() {
  if (!has_colors() || start_color() == ERR || COLOR_PAIRS < 9) {
    depth_ = Depth::none;
  } else if (COLORS >= kDirectColours) {
    depth_ = Depth::direct;
  } else if (COLORS >= 256) {
    depth_ = Depth::palette256;
  } else if (COLORS >= 16) {
    depth_ = Depth::sixteen;
  } else {
    depth_ = Depth::eight;
  }
}

void TerminalColours::use(Background background) {
  background_ = background;
  bool dark = background == Background::darkBlue;
  // The terminal's own colours (pair 0), which curses returns to between
  // updates and paints blank and scrolled-in rows with, are white on the
  // background too, so no cell ever shows black on the dark blue screen.
  switch (depth_) {
    case Depth::none:
      break;
    case Depth::eight:
      assume_default_colors(COLOR_WHITE, dark ? COLOR_BLUE : COLOR_BLACK);
      break;
    case Depth::sixteen:
      assume_default_colors(COLOR_WHITE + 8, dark ? COLOR_BLUE : COLOR_BLACK);
      break;
    case Depth::palette256:
      assume_default_colors(kPalette256[kWhite], dark ? kDarkBlue256 : kBlack256);
      break;
    case Depth::direct:
      assume_default_colors(kRgb[kWhite], dark ? kDarkBlueRgb : kBlackRgb);
      break;
  }
  for (int c = 0; c < 8; ++c) {
    short pairNumber = static_cast<short>(c + 1);
    switch (depth_) {
      case Depth::none:
        break;
      case Depth::eight:
        init_pair(pairNumber, kBasic[c], dark ? COLOR_BLUE : COLOR_BLACK);
        break;
      case Depth::sixteen:
        init_pair(pairNumber, c == 0 ? COLOR_BLACK : static_cast<short>(kBasic[c] + 8),
                  dark ? COLOR_BLUE : COLOR_BLACK);
        break;
      case Depth::palette256:
        init_pair(pairNumber, kPalette256[c], dark ? kDarkBlue256 : kBlack256);
        break;
      case Depth::direct:
        init_extended_pair(pairNumber, kRgb[c], dark ? kDarkBlueRgb : kBlackRgb);
        break;
    }
  }
}

short TerminalColours::pair(int colour) const {
  if (depth_ == Depth::none) return 0;
  return static_cast<short>((colour & 7) + 1);
}

unsigned TerminalColours::attributes(int colour) const {
  // Eight colours have no light blue; bold brightens blue on blue.
  bool blueOnBlue = depth_ == Depth::eight && background_ == Background::darkBlue && (colour & 7) == 1;
  return blueOnBlue ? A_BOLD : A_NORMAL;
}

}  // namespace senrok
