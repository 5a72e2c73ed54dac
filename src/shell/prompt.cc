#include "shell/prompt.h"

#include <optional>

#include "common/item_reader.h"
#include "common/sjis.h"

namespace senrok {

Text promptForItem(Screen& screen, Keyboard& keyboard, const Text& prompt) {
  return promptForTypedItem(screen, keyboard, prompt).sjis;
}

TypedLine promptForTypedItem(Screen& screen, Keyboard& keyboard, const Text& prompt) {
  static const Text kTypeAgain = sj("再入力してください");
  while (true) {
    screen.write(prompt);
    TypedLine line = keyboard.readLine();
    std::optional<Text> item = typedLineItem(line.sjis);
    if (item) return {*item, *typedLineItem(line.typed)};
    screen.write(kTypeAgain);
    screen.newline();
  }
}

}  // namespace senrok
