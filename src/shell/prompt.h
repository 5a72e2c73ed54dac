// Keyboard prompts: a text, then one typed line taken as one text item.
#pragma once

#include "services/keyboard.h"
#include "services/screen.h"

namespace senrok {

// Writes `prompt` at the cursor and reads a line, with the history of its
// kind and its names for Tab. A line with a comma outside double quotes is
// refused with "再入力してください" on a line of its own, and the prompt is
// written again at the start of the row below.
Text promptForItem(Screen& screen, Keyboard& keyboard, const Text& prompt,
                   const LineAids& aids = {});

// The same, with the item in both forms: the item rules read the typed
// characters as they read the Shift-JIS bytes, since blanks, commas and
// quotes are the same bytes in both. A prompt given up with the escape key
// (where `aids` allows it) is an empty item marked cancelled.
TypedLine promptForTypedItem(Screen& screen, Keyboard& keyboard, const Text& prompt,
                             const LineAids& aids = {});

}  // namespace senrok
