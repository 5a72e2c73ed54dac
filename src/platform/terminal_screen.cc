/*
 * Keeps the program's output in a grid and copies it to curses in frames. Output calls change the
 * grid first and leave it to presentWhenDue() to decide whether a frame is drawn. present() draws
 * the rows the grid marked dirty, shifted up by hidden_, then the hold sign, the cursor and the
 * bells. Scrolled-back views and the size notice bypass the grid, so redrawAll() can restore the
 * screen from it. The curses session must outlast this object, whose destructor still draws.
 */
#include "platform/terminal_screen.h"

#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/stop_signals.h"

namespace senrok {

TerminalScreen::TerminalScreen(bool bell) : bellGate_(bell) { colours_.use(background_); }

TerminalScreen::~TerminalScreen() { present(); }

void TerminalScreen::write(std::string_view text) {
  throwIfStopped();
  grid_.write(text);
  presentWhenDue();
}

void TerminalScreen::newline() {
  throwIfStopped();
  grid_.newline();
  presentWhenDue();
}

void TerminalScreen::setColour(int colour) { grid_.setColour(colour); }

void TerminalScreen::moveTo(int row, int column) {
  grid_.moveTo(row, column);
  presentWhenDue();
}

void TerminalScreen::clear() {
  throwIfStopped();
  grid_.clear();
  presentWhenDue();
}

void TerminalScreen::presentWhenDue() {
  // Seven changes return here and the eighth reads the clock; if no frame is due then, the next
  // look comes eight changes later.
  if (++changesSinceClockRead_ < kChangesPerClockRead) return;
  changesSinceClockRead_ = 0;
  if (std::chrono::steady_clock::now() - lastFrame_ >= kFrameInterval) present();
}

// Bells wait for the next frame, where those of a short time ring once.
void TerminalScreen::beep() {
  ++bells_;
  presentWhenDue();
}

void TerminalScreen::setBackground(Background background) {
  if (background == background_) return;
  background_ = background;
  colours_.use(background);
  redrawAll();
}

bool TerminalScreen::fits() const { return LINES >= kFewestRows && COLS >= kScreenColumns; }

int TerminalScreen::hiddenRows() const {
  if (LINES >= kScreenRows) return 0;
  int cursor = grid_.cursorRow();
  // The cursor decides first, since its row must stay in sight: on row 25 the top row goes, on row
  // 1 it stays. Elsewhere any non-blank in row 25 hides the top row.
  if (cursor == kScreenRows) return 1;
  if (cursor == 1) return 0;
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (grid_.cell(kScreenRows, column).code != ' ') return 1;
  }
  return 0;
}

void TerminalScreen::drawRow(int row) {
  // On 24 lines with hidden_ 1, row 1 gives -1 and is skipped, and row 25 gives 23, the last line.
  int shown = row - 1 - hidden_;  // the terminal's row, from 0
  if (shown >= 0 && shown < LINES) drawCells(shown, &grid_.cell(row, 1));
}

void TerminalScreen::drawCells(int terminalRow, const Cell* row) {
  std::vector<cchar_t> cells;
  cells.reserve(kScreenColumns);
  for (int column = 0; column < kScreenColumns; ++column) {
    const Cell& cell = row[column];
    // curses advances two columns for the full-width character itself, so a cell for its right
    // half would push the rest of the row along.
    if (cell.columns == 0) continue;  // the right half of a full-width character
    wchar_t text[2] = {static_cast<wchar_t>(cell.code), L'\0'};
    cchar_t c;
    setcchar(&c, text, colours_.attributes(cell.colour), colours_.pair(cell.colour), nullptr);
    cells.push_back(c);
  }
  mvadd_wchnstr(terminalRow, 0, cells.data(), static_cast<int>(cells.size()));
}

int TerminalScreen::shownRows() const { return std::min(LINES, kScreenRows); }

int TerminalScreen::showScrolledBack(int back) {
  // The lines of the cycle: those that scrolled away, then the screen's;
  // the view ends `back` lines before the last, and at most at the first.
  int away = static_cast<int>(grid_.scrolledRows());
  int rows = shownRows(), total = away + kScreenRows;
  back = std::clamp(back, 0, total - rows);
  if (back == 0 || !fits()) {
    redrawAll();
    return 0;
  }
  int first = total - back - rows;
  for (int r = 0; r < rows; ++r) {
    int line = first + r;
    if (line < away) {
      drawCells(r, grid_.scrolledRow(static_cast<size_t>(line)).data());
    } else {
      drawCells(r, &grid_.cell(line - away + 1, 1));
    }
  }
  std::string sign =
      " " + std::to_string(back) + " 行前（PgUp PgDn ↑ ↓ Home End、ほかのキーで続きます） ";
  attr_t attributes = colours_.attributes(kWhite) | A_REVERSE | COLOR_PAIR(colours_.pair(kWhite));
  attron(attributes);
  mvaddstr(rows - 1, 0, sign.c_str());
  attroff(attributes);
  move(rows - 1, 0);
  refresh();
  return back;
}

void TerminalScreen::present() {
  lastFrame_ = std::chrono::steady_clock::now();
  // Taken even when nothing can be drawn; the marks are then lost, and redrawAll(), which ignores
  // them, has to follow once there is room.
  unsigned dirty = grid_.takeDirtyRows();
  if (!fits()) {
    ringBells();
    return;
  }
  // The rows shown moved: every one of them is drawn again.
  if (int hidden = hiddenRows(); hidden != hidden_) {
    hidden_ = hidden;
    dirty = ~0u;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    if (dirty & (1u << (row - 1))) drawRow(row);
  }
  // A row just drawn may have covered the sign.
  if (dirty) drawHoldSign();
  move(grid_.cursorRow() - 1 - hidden_, grid_.cursorColumn() - 1);
  refresh();
  ringBells();
}

void TerminalScreen::ringBells() {
  if (bells_ == 0) return;
  // Cleared before the gate is asked, so a refused bell is dropped, not postponed.
  bells_ = 0;
  if (!bellGate_.ring(lastFrame_)) return;
  const char* bell = tigetstr("bel");
  if (!bell || bell == reinterpret_cast<const char*>(-1)) {
    ::beep();  // what curses does instead (a flash)
    return;
  }
  // After the frame curses sent.
  std::fputs(bell, stdout);
  std::fflush(stdout);
}

void TerminalScreen::redrawAll() {
  lastFrame_ = std::chrono::steady_clock::now();
  erase();
  if (!fits()) return;
  grid_.takeDirtyRows();
  hidden_ = hiddenRows();
  for (int row = 1; row <= kScreenRows; ++row) drawRow(row);
  drawHoldSign();
  move(grid_.cursorRow() - 1 - hidden_, grid_.cursorColumn() - 1);
  // Makes refresh() repaint the whole terminal instead of only what differs from curses' record of
  // it.
  clearok(curscr, TRUE);
  refresh();
}

void TerminalScreen::showHoldSign(bool shown) {
  holdSign_ = shown;
  if (!fits()) return;
  // Undoes the shift in drawRow(): on 24 lines with hidden_ 1, terminal row 23 is grid row 25.
  if (!shown) drawRow(holdSignRow() + 1 + hidden_);
  drawHoldSign();
  move(grid_.cursorRow() - 1 - hidden_, grid_.cursorColumn() - 1);
  refresh();
}

// The terminal's bottom row of the screen, from 0.
int TerminalScreen::holdSignRow() const { return std::min(kScreenRows - 1 - hidden_, LINES - 1); }

void TerminalScreen::drawHoldSign() {
  if (!holdSign_) return;
  static const char kSign[] = " 一時停止中：何かキーを押すと続きます ";
  attr_t attributes = colours_.attributes(kWhite) | A_REVERSE | COLOR_PAIR(colours_.pair(kWhite));
  attron(attributes);
  mvaddstr(holdSignRow(), 0, kSign);
  attroff(attributes);
}

void TerminalScreen::showSizeNotice() {
  erase();
  std::string size = std::to_string(COLS) + "x" + std::to_string(LINES);
  mvaddstr(0, 0, "端末を 80x24 以上に広げてください（Q で終了）");
  mvaddstr(1, 0,
           ("The terminal is " + size + "; senrok needs 80x24. Enlarge it, or press Q to quit.")
               .c_str());
  refresh();
}

}  // namespace senrok
