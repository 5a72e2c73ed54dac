#include "shell/prompt.h"

#include <optional>

#include "common/item_reader.h"
#include "common/sjis.h"

namespace senrok {

Text promptForItem(Screen& screen, Keyboard& keyboard, const Text& prompt, const LineAids& aids) {
  static const Text kTypeAgain = sj("再入力してください");
  while (true) {
    screen.write(prompt);
    std::optional<Text> item = typedLineItem(keyboard.readLine(aids));
    if (item) return *item;
    screen.write(kTypeAgain);
    screen.newline();
  }
}

}  // namespace senrok
