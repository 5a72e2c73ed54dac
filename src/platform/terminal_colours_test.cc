#include <curses.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/stop_signals.h"
#include "platform/terminal_screen.h"

namespace senrok {
namespace {

// The default colours of xterm and of the Linux console, the terminals of
// eight and sixteen colours: 0 to 7, then the bright ones. Both draw bold
// text of the first eight in the bright colour.
constexpr int kXterm[16] = {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD,
                            0x00CDCD, 0xE5E5E5, 0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00,
                            0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr int kLinux[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA,
                            0x00AAAA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55,
                            0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

// A colour number of the terminal as 0xRRGGBB.
int rgbOf(int number, ColourDepth depth, const int (&basic)[16]) {
  if (depth == ColourDepth::direct) return number;
  if (number < 16) return basic[number];
  if (number >= 232) return (8 + 10 * (number - 232)) * 0x010101;
  static const int levels[6] = {0, 95, 135, 175, 215, 255};
  int cube = number - 16;
  return levels[cube / 36] << 16 | levels[cube / 6 % 6] << 8 | levels[cube % 6];
}

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double contrast(int a, int b) {
  auto luminance = [](int rgb) {
    auto channel = [](int v) {
      double c = v / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) +
           0.0722 * channel(rgb & 255);
  };
  double x = luminance(a) + 0.05, y = luminance(b) + 0.05;
  return x > y ? x / y : y / x;
}

// A curses session on a terminal of the given type whose output goes to a
// file: what it would show is read back from curses' own screen.
class CursesOn {
 public:
  explicit CursesOn(const char* type) {
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    screen_ = newterm(type, out_, in_);
    if (screen_) resizeterm(30, 100);  // larger than 80 x 25: a margin
  }
  ~CursesOn() {
    if (screen_) {
      endwin();
      delscreen(screen_);
    }
    std::fclose(out_);
    std::fclose(in_);
  }
  bool started() const { return screen_ != nullptr; }

  struct Shown {
    int foreground, background;
    bool bold;
  };
  // Row and column from 1.
  Shown at(int row, int column) const {
    cchar_t cell;
    mvin_wch(row - 1, column - 1, &cell);
    wchar_t text[CCHARW_MAX + 1];
    attr_t attributes;
    short pair;
    int extendedPair = 0;
    getcchar(&cell, text, &attributes, &pair, &extendedPair);
    int foreground, background;
    extended_pair_content(extendedPair, &foreground, &background);
    return {foreground, background, (attributes & A_BOLD) != 0};
  }

 private:
  std::FILE* out_;
  std::FILE* in_;
  ::screen* screen_;
};

TEST(TerminalColoursTest, EveryTextColourReadsWellOnItsBackgroundAtEveryDepth) {
  StopSignals stopSignals;  // as in the program: no stop noted before the screen is drawn
  struct Case {
    const char* type;
    ColourDepth depth;
  };
  for (const Case& c : {Case{"xterm", ColourDepth::eight}, Case{"linux", ColourDepth::eight},
                        Case{"xterm-16color", ColourDepth::sixteen},
                        Case{"xterm-256color", ColourDepth::palette256},
                        Case{"xterm-direct", ColourDepth::direct}}) {
    for (Background background : {Background::darkBlue, Background::black}) {
      CursesOn curses(c.type);
      if (!curses.started())
        GTEST_SKIP() << "no terminfo entry for " << c.type << " (apt-get install ncurses-term)";
      TerminalScreen screen;  // starts colour
      ASSERT_EQ(colourDepthOf(COLORS), c.depth) << c.type;
      const int(&basic)[16] = std::string(c.type) == "linux" ? kLinux : kXterm;
      screen.setBackground(background);
      screen.redrawAll();  // as at the start, once the terminal has room
      // Colour 0, black, is the original's black text, which no line kind uses.
      for (int colour = kBlue; colour <= kWhite; ++colour) {
        screen.setColour(colour);
        screen.moveTo(colour, 1);
        screen.write("X");
      }
      screen.present();
      CursesOn::Shown margin = curses.at(28, 90);
      for (int colour = kBlue; colour <= kWhite; ++colour) {
        CursesOn::Shown cell = curses.at(colour, 1);
        int foreground = cell.foreground + (cell.bold && cell.foreground < 8 ? 8 : 0);
        int fg = rgbOf(foreground, c.depth, basic), bg = rgbOf(cell.background, c.depth, basic);
        EXPECT_GE(contrast(fg, bg), 4.0)
            << c.type << " colour " << colour << " " << std::hex << fg << " on " << bg;
        // The margin and the blanks of the screen have the text's background.
        EXPECT_EQ(cell.background, margin.background) << c.type;
        EXPECT_EQ(curses.at(colour, 50).background, margin.background) << c.type;
      }
      bool dark = rgbOf(margin.background, c.depth, basic) != 0 &&
                  rgbOf(margin.background, c.depth, basic) != 0x010101;
      // Only a palette has a dark blue as dark as the original's.
      EXPECT_EQ(dark, background == Background::darkBlue && c.depth >= ColourDepth::palette256)
          << c.type;
    }
  }
}

}  // namespace
}  // namespace senrok
