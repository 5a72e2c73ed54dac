#include "terminal/colour_scheme.h"

#include <array>

namespace senrok {
namespace {

// Text colours 0 to 7: black, blue, red, magenta, green, cyan, yellow, white,
// as the terminal numbers its first eight colours.
constexpr std::array<int, 8> kBasic = {0, 4, 1, 5, 2, 6, 3, 7};
constexpr int kTerminalBlack = 0;
constexpr int kBright = 8;

// With a palette, light colours, so that every text colour stays readable
// on the dark blue of the original.
constexpr std::array<int, 8> kRgb = {0x010101, 0x5FAFFF, 0xFF5F5F, 0xFF87FF,
                                     0x5FFF5F, 0x5FFFFF, 0xFFFF5F, 0xFFFFFF};
constexpr std::array<int, 8> kPalette256 = {16, 75, 203, 213, 83, 87, 227, 231};

// The original background, palette code 0x238: green 2, red 3, blue 8 of 15.
constexpr int kDarkBlueRgb = 0x332288;
// Of the 256-colour palette, the nearest to it in CIELAB: #00005f.
constexpr int kDarkBlue256 = 17;
constexpr int kBlackRgb = 0x010101;
constexpr int kBlack256 = 16;

constexpr int kDirectColours = 0x1000000;

}  // namespace

ColourDepth colourDepthOf(int colours) {
  if (colours >= kDirectColours) return ColourDepth::direct;
  if (colours >= 256) return ColourDepth::palette256;
  if (colours >= 16) return ColourDepth::sixteen;
  if (colours >= 8) return ColourDepth::eight;
  return ColourDepth::none;
}

// Eight and sixteen colours have one blue, far lighter than the original's,
// on which blue, red and magenta text cannot be read: there the background
// is black, and the text takes the bright colours (with eight, as bold,
// which those terminals draw in the bright colour).
CellColours cellColours(ColourDepth depth, Background background, int colour) {
  bool dark = background == Background::darkBlue;
  int c = colour & 7;
  switch (depth) {
    case ColourDepth::none: break;
    case ColourDepth::eight: return {kBasic[c], kTerminalBlack, c >= 1 && c <= 3};
    case ColourDepth::sixteen:
      return {c == 0 ? kTerminalBlack : kBasic[c] + kBright, kTerminalBlack, false};
    case ColourDepth::palette256: return {kPalette256[c], dark ? kDarkBlue256 : kBlack256, false};
    case ColourDepth::direct: return {kRgb[c], dark ? kDarkBlueRgb : kBlackRgb, false};
  }
  return {kBasic[c], kTerminalBlack, false};
}

}  // namespace senrok
