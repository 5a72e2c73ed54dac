#include "platform/terminal_keyboard.h"

#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/stop_signals.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

// How long one read waits at most, so a stop signal is seen promptly.
constexpr int kSliceMs = 50;

// Asking the terminal whether a key waits is a system call, dearer than a
// whole search of a pair, so within this long of finding none pollKey
// answers none without asking; a person cannot tell a key seen so late.
constexpr std::chrono::microseconds kQuietPoll{1000};

using Clock = std::chrono::steady_clock;

// A terminal that is gone (its emulator or tmux server killed) answers every
// read at once with nothing; without this its reads would be retried for ever
// when the hangup signal never comes, as under a shell that ignores it.
void endIfTerminalGone() {
  struct pollfd terminal = {STDIN_FILENO, POLLIN, 0};
  if (::poll(&terminal, 1, 0) == 1 && (terminal.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    throw Interrupted{SIGHUP};
  }
}

// The flag is needed because curses key codes overlap characters: in ncurses KEY_ENTER is 343,
// which is also the letter U+0157.
bool isEnter(wint_t code, bool function) {
  return function ? code == KEY_ENTER : code == L'\r' || code == L'\n';
}

bool isBackspace(wint_t code, bool function) {
  return function ? code == KEY_BACKSPACE : code == 0x7F || code == 0x08;
}

}  // namespace

std::optional<TerminalKeyboard::RawKey> TerminalKeyboard::rawKey(int milliseconds) {
  if (milliseconds != 0) {
    screen_.present();  // what the user waits on is all drawn
    keepTypedLine();
  }
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    throwIfStopped();
    int wait = kSliceMs;
    if (milliseconds >= 0) {
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait = static_cast<int>(std::max<long long>(0, std::min<long long>(left, kSliceMs)));
    }
    timeout(wait);
    wint_t code;
    int kind = get_wch(&code);
    throwIfStopped();
    if (kind == KEY_CODE_YES && code == KEY_RESIZE) {
      waitForRoom();
      continue;
    }
    if (kind != ERR) return RawKey{code, kind == KEY_CODE_YES};
    if (wait > 0) endIfTerminalGone();
    if (milliseconds >= 0 && Clock::now() >= deadline) return std::nullopt;
  }
}

// The key as the original keyboard gave it: Enter as a carriage return,
// Backspace as 0x08, the escape key as 0x1B. Function keys and characters
// without a Shift-JIS form give nothing.
std::optional<Text> TerminalKeyboard::keyText(const RawKey& key) {
  if (isEnter(key.code, key.function)) return Text("\r");
  if (isBackspace(key.code, key.function)) return Text("\b");
  if (key.function) return std::nullopt;
  std::optional<Text> sjis = utf8ToSjis(utf8Of(static_cast<char32_t>(key.code)));
  if (!sjis || sjis->empty()) return std::nullopt;
  return sjis;
}

std::optional<Text> TerminalKeyboard::keyWithin(int milliseconds) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    int left = milliseconds;
    if (milliseconds >= 0) {
      left = static_cast<int>(std::max<long long>(
          0,
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count()));
    }
    std::optional<RawKey> key = rawKey(left);
    if (!key) return std::nullopt;
    if (std::optional<Text> text = keyText(*key)) return text;
  }
}

// Without a limit keyWithin returns with a key or throws, so there is a value to take.
Text TerminalKeyboard::waitKey() { return *keyWithin(-1); }

Text TerminalKeyboard::waitKeyScrollingBack() {
  screen_.present();
  int back = 0;
  while (true) {
    RawKey key = *rawKey(-1);
    int page = screen_.shownRows() - 1;  // a row of the last view stays in sight
    std::optional<int> to;
    if (key.function) {
      switch (key.code) {
        case KEY_PPAGE: to = back + page; break;
        case KEY_NPAGE: to = back - page; break;
        case KEY_UP: to = back + 1; break;
        case KEY_DOWN: to = back - 1; break;
        case KEY_HOME: to = std::numeric_limits<int>::max() / 2; break;
        case KEY_END: to = 0; break;
        default: break;
      }
    }
    if (to) {
      back = screen_.showScrolledBack(*to);
      continue;
    }
    std::optional<Text> text = keyText(key);
    if (!text) continue;  // a key without a text, as waitKey passes over it
    if (back != 0) screen_.showScrolledBack(0);
    return *text;
  }
}

Text TerminalKeyboard::waitKeyWhileHeld() {
  screen_.present();
  screen_.showHoldSign(true);
  Text key = waitKey();
  screen_.showHoldSign(false);
  return key;
}

Text TerminalKeyboard::pollKey() {
  Clock::time_point now = Clock::now();
  if (now - lastEmptyPoll_ < kQuietPoll) {
    throwIfStopped();
    return Text();
  }
  std::optional<Text> key = keyWithin(0);
  lastEmptyPoll_ = key ? Clock::time_point{} : now;
  return key ? *key : Text();
}

std::optional<EditKey> TerminalKeyboard::editKeyOf(const RawKey& key) {
  if (!key.function) return editKeyOfControl(static_cast<char32_t>(key.code));
  switch (key.code) {
    case KEY_LEFT: return EditKey::left;
    case KEY_RIGHT: return EditKey::right;
    case KEY_HOME: return EditKey::home;
    case KEY_END: return EditKey::end;
    case KEY_BACKSPACE: return EditKey::backspace;
    case KEY_DC: return EditKey::deleteForward;
    case KEY_UP: return EditKey::earlier;
    case KEY_DOWN: return EditKey::later;
    default: return std::nullopt;
  }
}

TypedLine TerminalKeyboard::readLine(const LineAids& aids) {
  // The answer to the last line is drawn before that line is stored, and
  // stored before it is looked for among the earlier lines.
  screen_.present();
  keepTypedLine();
  const std::vector<std::string>* earlier = history_ ? &history_->lines(aids.kind) : nullptr;
  LineEditor editor(screen_.grid(), earlier, aids.names);
  while (true) {
    screen_.present();
    RawKey key = *rawKey(-1);
    if (isEnter(key.code, key.function)) break;
    if (aids.escapeCancels && !key.function && key.code == static_cast<wint_t>(kEscapeKey)) {
      TypedLine given = editor.finish();
      given.cancelled = true;  // and not kept among the earlier lines
      screen_.present();
      return given;
    }
    bool taken = true;
    if (std::optional<EditKey> edit = editKeyOf(key)) {
      taken = editor.apply(*edit);
    } else if (!key.function && key.code >= 0x20) {
      taken =
          editor.type(static_cast<char32_t>(key.code));  // no Shift-JIS form, or the line is full
    }
    if (!taken) screen_.beep();
  }
  TypedLine line = editor.finish();
  if (history_) typedLine_.emplace(aids.kind, line.typed);
  screen_.present();
  return line;
}

TerminalKeyboard::~TerminalKeyboard() {
  try {
    keepTypedLine();
  } catch (...) {
    // Only the line is lost, when there is no memory left to store it.
  }
}

void TerminalKeyboard::keepTypedLine() {
  if (!typedLine_) return;
  std::pair<LineKind, std::string> line = std::move(*typedLine_);
  typedLine_.reset();
  history_->add(line.first, line.second);
}

void TerminalKeyboard::waitForRoom() {
  while (!screen_.fits()) {
    screen_.showSizeNotice();
    timeout(kSliceMs);
    wint_t code;
    int kind = get_wch(&code);
    throwIfStopped();
    if (kind == ERR) endIfTerminalGone();
    if (kind == OK && (code == L'q' || code == L'Q')) throw QuitRequested{};
  }
  screen_.redrawAll();  // a resized terminal may hold anything
}

}  // namespace senrok
