/*
 * Plays a queue of entries from the front, so the order in which a test adds them is the order the
 * program meets them. Polling takes a key or an idle entry but stops at a line or a later entry,
 * while waiting skips idle and later entries. Keys and lines are not interchangeable: waiting for
 * one when the other is next throws, as does running out. Waits and lines each save a shot of the
 * screen before the program gets its input.
 */
#include "support/scripted_keyboard.h"

#include <stdexcept>

#include "terminal/line_editor.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {

ScriptedKeyboard& ScriptedKeyboard::press(std::string_view keys) {
  forEachUtf8Character(keys, [this](char32_t, std::string_view key) {
    script_.push_back({Kind::key, sj(key)});
  });
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::pressEscape() {
  script_.push_back({Kind::key, Text(1, kEscapeKey)});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::typeLine(std::string_view utf8) {
  // Stays in UTF-8, unlike a key, because readLine walks its code points.
  script_.push_back({Kind::line, Text(utf8)});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::idle(int polls) {
  for (int i = 0; i < polls; ++i) script_.push_back({Kind::idle, {}});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::later() {
  script_.push_back({Kind::later, {}});
  return *this;
}

void ScriptedKeyboard::scriptEnded(const char* what) const {
  throw std::logic_error(std::string("the keyboard script has no ") + what + " left");
}

Text ScriptedKeyboard::waitKey() {
  while (!script_.empty() && script_.front().kind != Kind::key) {
    if (script_.front().kind == Kind::line)
      throw std::logic_error("the script types a line where a key is awaited");
    script_.pop_front();
  }
  if (script_.empty()) scriptEnded("key");
  Text key = script_.front().text;
  script_.pop_front();
  waited_.push_back(sjisToUtf8(key));
  screensAtWaits_.push_back(screen_.shot());
  return key;
}

Text ScriptedKeyboard::pollKey() {
  if (script_.empty()) return Text();
  Entry& front = script_.front();
  if (front.kind == Kind::idle) {
    script_.pop_front();
    return Text();
  }
  // The entry stays queued, so a later entry hides the keys behind it until waitKey or readLine
  // drops it.
  if (front.kind != Kind::key) return Text();
  Text key = front.text;
  script_.pop_front();
  return key;
}

namespace {

// The private-use codes are the characters of kKeyLeft to kKeyDown in the header and must change
// with them; other codes are left to editKeyOfControl.
std::optional<EditKey> scriptedEditKey(char32_t code) {
  switch (code) {
    case 0xE000: return EditKey::left;
    case 0xE001: return EditKey::right;
    case 0xE002: return EditKey::home;
    case 0xE003: return EditKey::end;
    case 0xE004: return EditKey::deleteForward;
    case 0xE005: return EditKey::earlier;
    case 0xE006: return EditKey::later;
    default: return editKeyOfControl(code);
  }
}

}  // namespace

std::optional<Text> ScriptedKeyboard::keyWithin(int) {
  // The limit is not measured; one idle entry stands for one timeout.
  if (!script_.empty() && script_.front().kind == Kind::idle) {
    script_.pop_front();
    return std::nullopt;
  }
  return waitKey();
}

TypedLine ScriptedKeyboard::readLine(const LineAids& aids) {
  while (!script_.empty() &&
         (script_.front().kind == Kind::idle || script_.front().kind == Kind::later)) {
    script_.pop_front();
  }
  if (script_.empty()) scriptEnded("line");
  if (script_.front().kind != Kind::line)
    throw std::logic_error("the script presses a key where a line is awaited");
  std::string utf8 = script_.front().text;
  script_.pop_front();
  // Taken before the editor runs, so the shot shows the prompt without the typed text.
  screensAtLines_.push_back(screen_.shot());
  const std::vector<std::string>* earlier = history_ ? &history_->lines(aids.kind) : nullptr;
  LineEditor editor(screen_.grid(), earlier, aids.names);
  for (char32_t code : codePointsOf(utf8)) {
    if (aids.escapeCancels && code == static_cast<char32_t>(kEscapeKey)) {
      // Giving up ignores the rest of the scripted line and returns before anything is added to
      // the history.
      TypedLine given = editor.finish();
      given.cancelled = true;
      return given;
    }
    bool taken = true;
    if (std::optional<EditKey> edit = scriptedEditKey(code)) {
      taken = editor.apply(*edit);
    } else if (code >= 0x20) {
      taken = editor.type(code);
    }
    if (!taken) screen_.beep();
  }
  TypedLine line = editor.finish();
  if (history_) history_->add(aids.kind, line.typed);
  return line;
}

}  // namespace senrok
