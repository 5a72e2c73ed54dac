/*
 * Write, read and parse repeat until a line yields exactly one text item or is cancelled. The
 * plain form keeps only the Shift-JIS half, so its callers see a cancelled line as empty text.
 */
#include "shell/prompt.h"

#include <optional>

#include "text/item_reader.h"
#include "text/sjis.h"

namespace senrok {

Text promptForItem(Screen& screen, Keyboard& keyboard, const Text& prompt, const LineAids& aids) {
  return promptForTypedItem(screen, keyboard, prompt, aids).sjis;
}

TypedLine promptForTypedItem(Screen& screen, Keyboard& keyboard, const Text& prompt,
                             const LineAids& aids) {
  static const Text kTypeAgain = sj("再入力してください");
  while (true) {
    screen.write(prompt);
    TypedLine line = keyboard.readLine(aids);
    if (line.cancelled) return {{}, {}, true};
    std::optional<Text> item = typedLineItem(line.sjis);
    // The second parse is dereferenced unchecked: it succeeds whenever the first does, because
    // commas, quotes and blanks split both forms alike.
    if (item) return {*item, *typedLineItem(line.typed)};
    screen.write(kTypeAgain);
    screen.newline();
  }
}

}  // namespace senrok
