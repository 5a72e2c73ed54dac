// The screen on the terminal: the 80 x 25 cells are kept in a grid and
// drawn at the terminal's top-left, so a resize or a terminal that was too
// small for a while never loses a cell.
//
// A terminal of 24 rows, the common default size, shows 24 of the 25: the
// top ones until the bottom row is in use, then the bottom ones. The menu's
// first two rows are empty, and output that reaches the bottom row has
// scrolled its oldest row away anyway, so whatever the program shows stays
// in sight, and the grid, the cursor and every result stay those of 25
// rows.
//
// While output streams, the grid is drawn in frames, at most one per
// kFrameInterval; whoever waits (for a key, a pause, a tone) calls
// present() first, and the destructor draws the last frame, so every screen
// a person can look at is exact.
#pragma once

#include <chrono>

#include "platform/terminal_colours.h"
#include "services/console_screen.h"
#include "terminal/bell_gate.h"
#include "terminal/screen_grid.h"

namespace senrok {

class TerminalScreen : public ConsoleScreen {
 public:
  // About one frame of a 60 Hz display.
  static constexpr std::chrono::milliseconds kFrameInterval{16};

  // On the dark blue background until told otherwise, so that not even the
  // first frame shows black. With `bell` false no bell is ever rung.
  explicit TerminalScreen(bool bell = true);
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  void write(std::string_view text) override;
  void newline() override;
  void setColour(int colour) override;
  void moveTo(int row, int column) override;
  void clear() override;
  void beep() override;
  void setBackground(Background background) override;
  int cursorRow() const override { return grid_.cursorRow(); }
  int cursorColumn() const override { return grid_.cursorColumn(); }

  ScreenGrid& grid() { return grid_; }
  // Draws the cells that changed and puts the terminal's cursor in place,
  // now.
  void present();
  // Draws everything again, as after a resize.
  void redrawAll();
  // The fewest rows the screen is shown on.
  static constexpr int kFewestRows = kScreenRows - 1;
  // Whether the terminal has room for 80 x 24.
  bool fits() const;
  // The notice asking for a larger terminal, in place of the screen.
  void showSizeNotice();
  // The screen as it stood `back` rows earlier, from the rows that scrolled
  // away since it was cleared (back is clamped to the first), drawn on the
  // terminal alone with a sign on the bottom row; 0 draws the screen as it
  // is. Returns the rows back it shows.
  int showScrolledBack(int back);
  // The rows the terminal shows of the screen: 25, or 24 on a short one.
  int shownRows() const;
  // While the S key holds the output: a sign over the bottom row shown,
  // which only the terminal holds, or the row drawn again from the grid.
  void showHoldSign(bool shown);

 private:
  void drawRow(int row);
  void drawCells(int terminalRow, const Cell* cells);
  int holdSignRow() const;
  void drawHoldSign();
  // How many rows at the top are not shown: 1 on a terminal one row short
  // while the bottom row is in use, else 0.
  int hiddenRows() const;
  // Draws when the last frame is at least kFrameInterval old. Reading the
  // clock costs more than putting a few characters in the grid, so it is
  // read at every kChangesPerClockRead-th change only: a frame comes that
  // many short writes late at most.
  void presentWhenDue();
  static constexpr int kChangesPerClockRead = 8;
  void ringBells();

  ScreenGrid grid_;
  TerminalColours colours_;
  Background background_ = Background::darkBlue;
  int hidden_ = 0;  // hiddenRows() when the last frame was drawn
  bool holdSign_ = false;
  int bells_ = 0;  // asked for since the last frame
  BellGate bellGate_;
  std::chrono::steady_clock::time_point lastFrame_{};
  int changesSinceClockRead_ = 0;
};

}  // namespace senrok
