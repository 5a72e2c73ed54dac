#include "terminal/line_editor.h"

#include "text/name_matching.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

bool isBlank(const std::string& sjis) { return sjis == " " || sjis == "\x81\x40"; }

}  // namespace

std::optional<EditKey> editKeyOfControl(char32_t code) {
  switch (code) {
    case 0x01: return EditKey::home;
    case 0x02: return EditKey::left;
    case 0x05: return EditKey::end;
    case 0x06: return EditKey::right;
    case 0x08: return EditKey::backspace;
    case 0x09: return EditKey::complete;
    case 0x0B: return EditKey::killToEnd;
    case 0x15: return EditKey::killToStart;
    case 0x17: return EditKey::killWordBefore;
    case 0x7F: return EditKey::backspace;
    default: return std::nullopt;
  }
}

LineEditor::LineEditor(ScreenGrid& grid, const std::vector<std::string>* history,
                       NameCompletion* names)
    : grid_(grid), history_(history), names_(names), start_(markHere()), end_(start_),
      recalled_(history ? history->size() : 0) {
  // Nothing left on the row from before may stand beside the cursor, as
  // beside a prompt written again over an older line.
  grid_.erase(start_.row, start_.column, start_.row, kScreenColumns);
}

LineEditor::Mark LineEditor::markHere() const {
  return {grid_.cursorRow(), grid_.cursorColumn(), grid_.scrolls()};
}

// A mark whose row has scrolled off the top stands for the top-left corner.
void LineEditor::goTo(const Mark& mark) {
  int row = mark.row - static_cast<int>(grid_.scrolls() - mark.scrolls);
  if (row < 1) {
    grid_.moveTo(1, 1);
  } else {
    grid_.moveTo(row, mark.column);
  }
}

// Characters without a Shift-JIS form are left out.
LineEditor::Characters LineEditor::charactersOfTyped(const std::string& utf8) {
  Characters characters;
  for (char32_t code : codePointsOf(utf8)) {
    std::string typed = utf8Of(code);
    if (std::optional<Text> sjis = utf8ToSjis(typed); sjis && !sjis->empty())
      characters.push_back({*sjis, typed});
  }
  return characters;
}

LineEditor::Characters LineEditor::charactersOfSjis(const Text& sjis) {
  Characters characters;
  for (std::string_view c : charactersOf(sjis)) characters.push_back({Text(c), sjisToUtf8(c)});
  return characters;
}

size_t LineEditor::bytes() const {
  size_t n = 0;
  for (const Character& c : characters_) n += c.sjis.size();
  return n;
}

Text LineEditor::text() const {
  Text line;
  for (const Character& c : characters_) line += c.sjis;
  return line;
}

// Written again from the start of the line, which may have scrolled up
// since, so a full-width character that wrapped comes back whole.
void LineEditor::redraw() {
  goTo(end_);
  Mark oldEnd = markHere();
  goTo(start_);
  grid_.erase(grid_.cursorRow(), grid_.cursorColumn(), oldEnd.row, oldEnd.column);
  Mark cursor = markHere();
  for (size_t i = 0; i < characters_.size(); ++i) {
    if (i == cursor_) cursor = markHere();
    grid_.write(characters_[i].sjis);
  }
  end_ = markHere();
  if (cursor_ < characters_.size()) goTo(cursor);
}

bool LineEditor::type(char32_t code) {
  completing_ = false;
  hideOffered();
  if (code < 0x20 || code == 0x7F) return false;
  std::optional<Text> sjis = utf8ToSjis(utf8Of(code));
  if (!sjis || sjis->empty() || bytes() + sjis->size() > kMaxLineBytes) return false;
  characters_.insert(characters_.begin() + static_cast<long>(cursor_),
                     Character{*sjis, utf8Of(code)});
  ++cursor_;
  if (cursor_ == characters_.size()) {
    grid_.write(*sjis);  // at the end of the line nothing else moves
    end_ = markHere();
  } else {
    redraw();
  }
  return true;
}

bool LineEditor::replaceLine(const Characters& line) {
  size_t n = 0;
  for (const Character& c : line) n += c.sjis.size();
  if (n > kMaxLineBytes) return false;
  characters_ = line;
  cursor_ = characters_.size();
  redraw();
  return true;
}

bool LineEditor::recall(int step) {
  if (!history_) return false;
  size_t typing = history_->size();
  if ((step < 0 && recalled_ == 0) || (step > 0 && recalled_ >= typing)) return false;
  if (recalled_ == typing) typedAside_ = characters_;
  recalled_ = step < 0 ? recalled_ - 1 : recalled_ + 1;
  return replaceLine(recalled_ == typing ? typedAside_ : charactersOfTyped((*history_)[recalled_]));
}

// The first Tab completes what the names have in common, or puts the name
// read as typed in place, and shows the names when there are several; each
// further one shows the next name in place, and after the last the text
// the names came from.
bool LineEditor::complete() {
  if (!names_) return false;
  if (completing_) {
    offeredAt_ = (offeredAt_ + 1) % (offered_.size() + 1);
    bool fits = replaceLine(offeredAt_ < offered_.size() ? charactersOfSjis(offered_[offeredAt_])
                                                         : completedFrom_);
    if (offeredRow_) showOffered();  // below the line as it now ends
    return fits;
  }
  Text typed = text();
  Completion completion = names_->completionsOf(typed);
  offered_ = completion.names;
  if (offered_.empty()) return false;
  Characters from = characters_;
  if (completion.line != typed && !replaceLine(charactersOfSjis(completion.line))) return false;
  offeredAt_ = offered_.size();
  completedFrom_ = characters_;
  if (!startsWith(completion.line, typed)) {
    // A name in the place of a reading: the next Tab shows the name after
    // it, and the reading comes back after the last.
    completedFrom_ = from;
    for (size_t i = 0; i < offered_.size(); ++i) {
      if (offered_[i] == completion.line) offeredAt_ = i;
    }
  }
  completing_ = true;
  if (offered_.size() > 1) showOffered();
  return true;
}

void LineEditor::showOffered() {
  static const Text kHead = sj("候補：");
  static const Text kBetween = sj("　");
  static const Text kMore = sj("…");
  hideOffered();
  // In Shift-JIS a character takes as many columns as it has bytes; the
  // last column stays free, so that the row never wraps.
  const size_t room = kScreenColumns - 1;
  Text shown = kHead;
  for (size_t i = 0; i < offered_.size(); ++i) {
    Text next = (i ? kBetween : Text()) + offered_[i];
    bool last = i + 1 == offered_.size();
    if (shown.size() + next.size() + (last ? 0 : kMore.size()) > room) {
      shown += kMore;
      break;
    }
    shown += next;
  }
  Mark cursor = markHere();
  goTo(end_);
  grid_.newline();  // at the bottom the screen scrolls, and the line with it
  offeredRow_ = markHere();
  int colour = grid_.colour();
  grid_.setColour(kCyan);
  grid_.write(shown);
  grid_.setColour(colour);
  goTo(cursor);
}

void LineEditor::hideOffered() {
  if (!offeredRow_) return;
  Mark cursor = markHere();
  goTo(*offeredRow_);
  grid_.erase(grid_.cursorRow(), 1, grid_.cursorRow(), kScreenColumns);
  offeredRow_.reset();
  goTo(cursor);
}

bool LineEditor::apply(EditKey key) {
  if (key == EditKey::complete) return complete();
  completing_ = false;
  hideOffered();
  switch (key) {
    case EditKey::left:
      if (cursor_ > 0) --cursor_;
      break;
    case EditKey::right:
      if (cursor_ < characters_.size()) ++cursor_;
      break;
    case EditKey::home: cursor_ = 0; break;
    case EditKey::end: cursor_ = characters_.size(); break;
    case EditKey::backspace:
      if (cursor_ == 0) return true;
      characters_.erase(characters_.begin() + static_cast<long>(--cursor_));
      break;
    case EditKey::deleteForward:
      if (cursor_ == characters_.size()) return true;
      characters_.erase(characters_.begin() + static_cast<long>(cursor_));
      break;
    case EditKey::killToStart:
      characters_.erase(characters_.begin(), characters_.begin() + static_cast<long>(cursor_));
      cursor_ = 0;
      break;
    case EditKey::killToEnd: characters_.resize(cursor_); break;
    case EditKey::killWordBefore: {
      size_t from = cursor_;
      while (from > 0 && isBlank(characters_[from - 1].sjis)) --from;
      while (from > 0 && !isBlank(characters_[from - 1].sjis)) --from;
      characters_.erase(characters_.begin() + static_cast<long>(from),
                        characters_.begin() + static_cast<long>(cursor_));
      cursor_ = from;
      break;
    }
    case EditKey::earlier: return recall(-1);
    case EditKey::later: return recall(+1);
    case EditKey::complete: break;
  }
  redraw();
  return true;
}

TypedLine LineEditor::finish() {
  hideOffered();
  goTo(end_);
  grid_.newline();
  TypedLine line;
  for (const Character& c : characters_) {
    line.sjis += c.sjis;
    line.typed += c.typed;
  }
  return line;
}

}  // namespace senrok
