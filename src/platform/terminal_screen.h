// The screen on the terminal: the 80 x 25 cells are kept in a grid and
// drawn at the terminal's top-left, so a resize or a terminal that was too
// small for a while never loses a cell.
#pragma once

#include "common/console_screen.h"
#include "platform/screen_grid.h"
#include "platform/terminal_colours.h"

namespace senrok {

class TerminalScreen : public ConsoleScreen {
 public:
  TerminalScreen() = default;

  void write(const Text& text) override;
  void newline() override;
  void setColour(int colour) override;
  void moveTo(int row, int column) override;
  void clear() override;
  void beep() override;
  void setBackground(Background background) override;
  int cursorRow() const override { return grid_.cursorRow(); }
  int cursorColumn() const override { return grid_.cursorColumn(); }

  ScreenGrid& grid() { return grid_; }
  // Draws the rows that changed and puts the terminal's cursor in place.
  void present();
  // Draws everything again, as after a resize.
  void redrawAll();
  // Whether the terminal has room for 80 x 25.
  bool fits() const;
  // The notice asking for a larger terminal, in place of the screen.
  void showSizeNotice();

 private:
  void drawRow(int row);

  ScreenGrid grid_;
  TerminalColours colours_;
};

}  // namespace senrok
