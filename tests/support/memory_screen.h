// The screen in memory, for tests: every cell, colour and the cursor can be
// read back after a whole session.
#pragma once

#include <string>
#include <vector>

#include "services/console_screen.h"
#include "terminal/screen_grid.h"
#include "text/utf8.h"

namespace senrok {

// What the screen showed at one moment.
struct ScreenShot {
  std::vector<std::string> rows;  // rows 1 to 25 as by MemoryScreen::row
  int cursorRow = 1, cursorColumn = 1;
  int colour = kWhite;
  const std::string& row(int r) const { return rows.at(static_cast<size_t>(r - 1)); }
};

class MemoryScreen : public ConsoleScreen {
 public:
  void write(std::string_view text) override { grid_.write(text); }
  void newline() override { grid_.newline(); }
  void setColour(int colour) override { grid_.setColour(colour); }
  void moveTo(int row, int column) override { grid_.moveTo(row, column); }
  void clear() override {
    grid_.clear();
    ++clears_;
  }
  void beep() override { ++beeps_; }
  void setBackground(Background background) override { background_ = background; }
  int cursorRow() const override { return grid_.cursorRow(); }
  int cursorColumn() const override { return grid_.cursorColumn(); }

  ScreenGrid& grid() { return grid_; }
  const ScreenGrid& grid() const { return grid_; }
  std::string row(int r) const { return grid_.rowText(r); }
  // The character at a cell as UTF-8, and its colour.
  std::string characterAt(int r, int c) const { return utf8Of(grid_.cell(r, c).code); }
  int colourAt(int r, int c) const { return grid_.cell(r, c).colour; }
  int colour() const { return grid_.colour(); }
  int beeps() const { return beeps_; }
  int clears() const { return clears_; }
  Background background() const { return background_; }
  ScreenShot shot() const {
    ScreenShot s{{}, cursorRow(), cursorColumn(), colour()};
    for (int r = 1; r <= kScreenRows; ++r) s.rows.push_back(row(r));
    return s;
  }

 private:
  ScreenGrid grid_;
  int beeps_ = 0;
  int clears_ = 0;
  Background background_ = Background::black;
};

}  // namespace senrok
