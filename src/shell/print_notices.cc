#include "shell/print_notices.h"

#include "text/sjis.h"

namespace senrok {
namespace {

constexpr int kNoticeRow = 18;
constexpr int kNoticeColumn = 17;

// The longest start of `text` that takes at most `columns` cells, no
// two-byte character split; one cell is a byte in Shift-JIS.
Text firstColumns(const Text& text, size_t columns) {
  size_t end = 0;
  while (end < text.size()) {
    size_t n = isLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + n > columns) break;
    end += n;
  }
  return text.substr(0, end);
}

}  // namespace

Text PrintNotices::waitKey(Keyboard& keyboard) {
  while (true) {
    tell();
    if (!destinations_.printing()) return keyboard.waitKey();
    if (std::optional<Text> key = keyboard.keyWithin(kListenMilliseconds)) return *key;
  }
}

void PrintNotices::tell() {
  PrintNews news = destinations_.printNews();
  bool noPrinter = news.noPrinter && !noPrinterTold_;
  if (news.failures.empty() && !noPrinter) return;
  int row = screen_.cursorRow(), column = screen_.cursorColumn();
  auto line = [&](int r, const Text& text) {
    screen_.moveTo(r, kNoticeColumn);
    screen_.write(Text(kScreenColumns - kNoticeColumn, ' '));  // what an earlier notice left
    screen_.moveTo(r, kNoticeColumn);
    screen_.write(firstColumns(text, kScreenColumns - kNoticeColumn));
  };
  screen_.setColour(kYellow);
  if (noPrinter) {
    noPrinterTold_ = true;
    line(kNoticeRow - 1, sj("プリンタが設定されていないため、印字されませんでした"));
  }
  if (!news.failures.empty()) {
    // The latest failure; an earlier one of the same wait is outdated by it.
    line(kNoticeRow, sj("プリンタに印刷できませんでした。"));
    line(kNoticeRow + 1, news.failures.back());
    screen_.beep();
  }
  screen_.setColour(kWhite);
  screen_.moveTo(row, column);
}

}  // namespace senrok
