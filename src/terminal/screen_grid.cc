#include "terminal/screen_grid.h"

#include <algorithm>
#include <cstring>

#include "text/utf8.h"

namespace senrok {
namespace {

constexpr unsigned kAllRows = (1u << kScreenRows) - 1;

// Eight bytes at a time, as one word.
constexpr uint64_t kEveryByte = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;

// The high bit of each byte whose low seven bits are at least m (1..127).
constexpr uint64_t atLeast(uint64_t low7, unsigned m) { return (low7 + kEveryByte * (128 - m)) & kHighBits; }

// How many of the word's bytes take one column at most on their own:
// printable ASCII (0x20 to 0x7E) and half-width katakana (0xA1 to 0xDF).
int narrowBytes(uint64_t word) {
  uint64_t low7 = word & ~kHighBits;
  uint64_t ascii = atLeast(low7, 0x20) & ~atLeast(low7, 0x7F) & ~word;
  uint64_t katakana = atLeast(low7, 0x21) & ~atLeast(low7, 0x60) & word;
  return static_cast<int>((((ascii | katakana) >> 7) * kEveryByte) >> 56);
}

bool hasCursorUp(uint64_t word) {
  uint64_t zeroWhereUp = word ^ (kEveryByte * static_cast<unsigned char>(kCursorUp));
  return ((zeroWhereUp - kEveryByte) & ~zeroWhereUp & kHighBits) != 0;
}

// The columns at most, from the bytes alone: one for a narrow byte (see
// narrowBytes), two for any other (a byte that begins no character shows
// as one of one or two columns, and so does a control; a character of two
// bytes takes two). Whether the text holds the cursor-up control, too.
int looseColumns(std::string_view text, bool& cursorUp) {
  const char* p = text.data();
  size_t left = text.size();
  int columns = 2 * static_cast<int>(left);
  uint64_t word;
  for (; left >= 8; p += 8, left -= 8) {
    std::memcpy(&word, p, 8);
    columns -= narrowBytes(word);
    cursorUp = cursorUp || hasCursorUp(word);
  }
  if (left > 0) {
    // Put together in a register: bytes stored and read back as a word
    // would keep the processor waiting. A zero byte is neither narrow nor
    // the cursor up.
    word = 0;
    for (size_t i = 0; i < left; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    columns -= narrowBytes(word);
    cursorUp = cursorUp || hasCursorUp(word);
  }
  return columns;
}

// The columns at most, character by character: two for a character of two
// bytes, and for a byte alone what looseColumns counts.
int closeColumns(std::string_view text) {
  int columns = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = p + text.size();
  while (p < end) {
    char32_t code;
    size_t length = decodeSjisCharacter(p, end, code);
    bool narrow = length == 1 && ((*p >= 0x20 && *p < 0x7F) || (*p >= 0xA1 && *p <= 0xDF));
    columns += narrow ? 1 : 2;
    p += length;
  }
  return columns;
}

}  // namespace

void ScreenGrid::write(std::string_view text) {
  if (kept_.empty() && !keptFromBottom_) startKeeping();
  makeRoom(text.size());
  if (!keep(text)) {
    settle();
    layText(text);
    return;
  }
  kept_.push_back({static_cast<uint32_t>(text.size()), static_cast<int16_t>(colour_), false});
  keptText_ += text;
  keptUp_ = text.back() == kCursorUp;
}

void ScreenGrid::startKeeping() {
  keptRow_ = row_;
  keptColumns_ = column_ - 1;
  keptUp_ = false;
}

bool ScreenGrid::keep(std::string_view text) {
  if (text.empty() || keptUp_) return false;
  // First a bound from the bytes alone, which is enough for most text;
  // where it is not, one character by character, for the whole row kept so
  // far, text by text as each is laid.
  bool cursorUp = false;
  int columns = keptColumns_ + looseColumns(text, cursorUp);
  // A cursor up only at the end, ahead of the line end that comes back.
  if (cursorUp) {
    const void* up = std::memchr(text.data(), kCursorUp, text.size());
    if (up != &text.back() || keptRow_ < 2) return false;
  }
  if (columns >= kScreenColumns) {
    columns = keptRowColumns() + closeColumns(text);
    if (columns >= kScreenColumns) return false;
  }
  keptColumns_ = columns;
  return true;
}

int ScreenGrid::keptRowColumns() const {
  // The row's kept texts follow the last kept line end; before any, the
  // row started where the cursor stood in the cells, or at the start of
  // the bottom row when what came before was dropped.
  size_t n = kept_.size();
  size_t at = keptText_.size();
  while (n > 0 && !kept_[n - 1].lineEnd) at -= kept_[--n].bytes;
  int columns = n == 0 && !keptFromBottom_ ? column_ - 1 : 0;
  for (; n < kept_.size(); at += kept_[n++].bytes) {
    columns += closeColumns(std::string_view(keptText_).substr(at, kept_[n].bytes));
  }
  return columns;
}

void ScreenGrid::newline() {
  if (kept_.empty() && !keptFromBottom_) startKeeping();
  makeRoom(0);
  kept_.push_back({0, static_cast<int16_t>(colour_), true});
  keptColumns_ = 0;
  if (keptUp_) {
    keptUp_ = false;  // up and down again: the same row
  } else if (keptRow_ < kScreenRows) {
    ++keptRow_;
  } else {
    keptScrolls_.push_back(static_cast<uint32_t>(kept_.size()));
    if (keptScrolls_.size() >= 2 * kKeptScrolls) dropUnseen();
  }
}

void ScreenGrid::makeRoom(size_t bytes) {
  if (kept_.capacity() == 0) {
    kept_.reserve(kKeptRoom);
    keptText_.reserve(kKeptTextRoom);
    keptScrolls_.reserve(2 * kKeptScrolls);
  }
  // Full: laid into the cells now rather than more storage taken, so
  // that streaming output never asks for any once it has flowed.
  if (kept_.size() == kept_.capacity() || keptText_.size() + bytes > keptText_.capacity()) settle();
}

void ScreenGrid::dropUnseen() {
  size_t dropScrolls = keptScrolls_.size() - kKeptScrolls;
  size_t cut = keptScrolls_[dropScrolls - 1];
  size_t bytes = 0;
  for (size_t n = 0; n < cut; ++n) bytes += kept_[n].bytes;
  scrollsBeforeKept_ = (keptFromBottom_ ? scrollsBeforeKept_ : scrolls_) + static_cast<long>(dropScrolls);
  keptFromBottom_ = true;
  kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(cut));
  keptText_.erase(0, bytes);
  keptScrolls_.erase(keptScrolls_.begin(), keptScrolls_.begin() + static_cast<std::ptrdiff_t>(dropScrolls));
  for (uint32_t& at : keptScrolls_) at -= static_cast<uint32_t>(cut);
}

void ScreenGrid::settle() {
  if (kept_.empty() && !keptFromBottom_) return;
  if (keptFromBottom_) {
    // What the cells held is scrolled away by what is kept: more than a
    // screen of scrolls follow.
    cells_.fill(Cell{' ', kWhite, 1});
    row_ = kScreenRows;
    column_ = 1;
    scrolls_ = scrollsBeforeKept_;
  }
  int colour = colour_;
  size_t at = 0;
  for (const Kept& k : kept_) {
    colour_ = k.colour;
    if (k.lineEnd) {
      layLineEnd();
    } else {
      layText(std::string_view(keptText_).substr(at, k.bytes));
      at += k.bytes;
    }
  }
  colour_ = colour;
  kept_.clear();
  keptText_.clear();
  keptScrolls_.clear();
  keptFromBottom_ = false;
  startKeeping();  // again from the cells
}

void ScreenGrid::layText(std::string_view text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = p + text.size();
  while (p < end) {
    // The quick way, for the characters that fit on the cursor's row over
    // narrow cells: the cursor and the colour are kept in locals, since a
    // store to a cell could be a store to any member and would have them
    // all read again.
    int column = column_;
    Cell* row = &cells_[index(row_, 1)];
    const int16_t colour = static_cast<int16_t>(colour_);
    bool wrote = false;
    while (p < end) {
      char32_t code;
      size_t length = decodeSjisCharacter(p, end, code);
      if (isScreenControl(code)) break;  // the cursor-up control too
      int width = columns(code);
      if (column + width - 1 > kScreenColumns) break;
      Cell* here = row + (column - 1);
      if (here[0].columns != 1 || (width == 2 && here[1].columns != 1)) break;
      here[0].code = code;
      here[0].colour = colour;
      here[0].columns = static_cast<int8_t>(width);
      if (width == 2) {
        here[1].code = ' ';
        here[1].colour = colour;
        here[1].columns = 0;
      }
      column += width;
      p += length;
      wrote = true;
      if (column > kScreenColumns) break;  // on to the next row at once
    }
    column_ = column;
    if (wrote) dirty_ |= 1u << (row_ - 1);
    if (column_ > kScreenColumns) {
      layLineEnd();
      continue;
    }
    if (p == end) break;
    // The character the quick way stopped at, the careful way.
    char32_t code;
    p += decodeSjisCharacter(p, end, code);
    if (code == static_cast<unsigned char>(kCursorUp)) {
      layCharacter(ScreenCharacter{0, 0, true});
      continue;
    }
    if (isScreenControl(code)) code = kReplacementCharacter;
    layCharacter(ScreenCharacter{code, columns(code), false});
  }
}

int ScreenGrid::columns(char32_t code) {
  if (code > 0xFFFF) return columnsOf(code);
  std::uint8_t& slot = columns_[code / 4];
  int shift = static_cast<int>(code % 4) * 2;
  int known = (slot >> shift) & 3;
  if (known != 0) return known;
  int asked = columnsOf(code);
  slot = static_cast<std::uint8_t>(slot | (asked << shift));
  return asked;
}

void ScreenGrid::writeCharacter(const ScreenCharacter& character) {
  settle();
  layCharacter(character);
}

void ScreenGrid::layCharacter(const ScreenCharacter& character) {
  if (character.cursorUp) {
    row_ = std::max(1, row_ - 1);
    return;
  }
  // A full-width character is never split at the right edge.
  if (column_ + character.columns - 1 > kScreenColumns) layLineEnd();
  Cell cell{character.code, colour_, character.columns};
  Cell* here = &cells_[index(row_, column_)];
  bool wide = character.columns == 2;
  if (here[0].columns == 1 && (!wide || here[1].columns == 1)) {
    // Over narrow characters only, so no full-width one is broken.
    // Field by field: a whole Cell built first and then copied makes the
    // processor wait to read back what it has just stored.
    here[0].code = character.code;
    here[0].colour = static_cast<int16_t>(colour_);
    here[0].columns = static_cast<int8_t>(character.columns);
    if (wide) {
      here[1].code = ' ';
      here[1].colour = static_cast<int16_t>(colour_);
      here[1].columns = 0;
    }
    dirty_ |= 1u << (row_ - 1);
  } else {
    put(row_, column_, cell);
    if (wide) put(row_, column_ + 1, Cell{' ', colour_, 0});
  }
  column_ += character.columns;
  if (column_ > kScreenColumns) layLineEnd();
}

void ScreenGrid::put(int row, int column, const Cell& cell) {
  breakWideCharacterAt(row, column);
  cells_[index(row, column)] = cell;
  dirty_ |= 1u << (row - 1);
}

// Overwriting one half of a full-width character blanks its other half.
void ScreenGrid::breakWideCharacterAt(int row, int column) {
  Cell& here = cells_[index(row, column)];
  if (here.columns == 0 && column > 1) {
    Cell& left = cells_[index(row, column - 1)];
    left.code = ' ';
    left.columns = 1;
  } else if (here.columns == 2 && column < kScreenColumns) {
    Cell& right = cells_[index(row, column + 1)];
    right.code = ' ';
    right.columns = 1;
  }
  here.columns = 1;
}

void ScreenGrid::layLineEnd() {
  column_ = 1;
  if (row_ == kScreenRows) {
    scrollUp();
  } else {
    ++row_;
  }
}

void ScreenGrid::scrollUp() {
  // The old top row becomes the new bottom row, blank.
  // Four blank cells, then copies of them: a few wide moves in place of a
  // store per field of every cell.
  Cell* bottom = &cells_[index(1, 1)];
  constexpr int kRun = 4;
  static_assert(kScreenColumns % kRun == 0);
  for (int i = 0; i < kRun; ++i) bottom[i] = Cell{' ', colour_, 1};
  for (int i = kRun; i < kScreenColumns; i += kRun) std::memcpy(bottom + i, bottom, kRun * sizeof(Cell));
  top_ = (top_ + 1) % kScreenRows;
  ++scrolls_;
  dirty_ = kAllRows;
}

void ScreenGrid::moveTo(int row, int column) {
  settle();
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
}

void ScreenGrid::clear() {
  settle();  // for the count of scrolls
  cells_.fill(Cell{' ', colour_, 1});
  row_ = column_ = 1;
  dirty_ = kAllRows;
}

void ScreenGrid::erase(int fromRow, int fromColumn, int toRow, int toColumn) {
  settle();
  // Positions in reading order, 0 at row 1, column 1.
  auto order = [](int row, int column) {
    return (std::clamp(row, 1, kScreenRows) - 1) * kScreenColumns + std::clamp(column, 1, kScreenColumns) - 1;
  };
  for (int i = order(fromRow, fromColumn); i <= order(toRow, toColumn); ++i) {
    put(i / kScreenColumns + 1, i % kScreenColumns + 1, Cell{' ', colour_, 1});
  }
}

std::string ScreenGrid::rowText(int row) const {
  settled();
  std::string text;
  size_t kept = 0;
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& c = cell(row, column);
    if (c.columns == 0) continue;
    text += utf8Of(c.code);
    if (c.code != ' ') kept = text.size();
  }
  text.resize(kept);
  return text;
}

}  // namespace senrok
