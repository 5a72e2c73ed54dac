#include "support/scripted_keyboard.h"

#include <stdexcept>

#include "common/sjis.h"
#include "platform/line_editor.h"
#include "platform/utf8.h"

namespace senrok {

ScriptedKeyboard& ScriptedKeyboard::press(std::string_view keys) {
  for (size_t i = 0; i < keys.size();) {
    size_t n = utf8Length(static_cast<unsigned char>(keys[i]));
    script_.push_back({Kind::key, sj(keys.substr(i, n))});
    i += n;
  }
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::pressEscape() {
  script_.push_back({Kind::key, Text(1, kEscapeKey)});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::typeLine(std::string_view utf8) {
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
    if (script_.front().kind == Kind::line) throw std::logic_error("the script types a line where a key is awaited");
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
  if (front.kind != Kind::key) return Text();
  Text key = front.text;
  script_.pop_front();
  return key;
}

TypedLine ScriptedKeyboard::readLine() {
  while (!script_.empty() && (script_.front().kind == Kind::idle || script_.front().kind == Kind::later)) {
    script_.pop_front();
  }
  if (script_.empty()) scriptEnded("line");
  if (script_.front().kind != Kind::line) throw std::logic_error("the script presses a key where a line is awaited");
  std::string utf8 = script_.front().text;
  script_.pop_front();
  LineEditor editor(screen_.grid());
  for (char32_t code : codePointsOf(utf8)) {
    if (code == U'\b') {
      editor.backspace();
    } else if (!editor.type(code)) {
      screen_.beep();
    }
  }
  return editor.finish();
}

}  // namespace senrok
