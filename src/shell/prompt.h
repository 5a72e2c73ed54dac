// Keyboard prompts: a text, then one typed line taken as one text item.
#pragma once

#include "common/keyboard.h"
#include "common/screen.h"

namespace senrok {

// Writes `prompt` at the cursor and reads a line, with the history of its
// kind and its names for Tab. A line with a comma outside double quotes is
// refused with "再入力してください" on a line of its own, and the prompt is
// written again at the start of the row below.
Text promptForItem(Screen& screen, Keyboard& keyboard, const Text& prompt, const LineAids& aids = {});

}  // namespace senrok
