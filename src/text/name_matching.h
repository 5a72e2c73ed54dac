// Station names near a typed text: the part that Tab completes, and those
// offered when a typed name is on no line. Texts are compared character by
// character, never across a character boundary.
#pragma once

#include <vector>

#include "text/text.h"

namespace senrok {

// The names in the order given, each once.
std::vector<Text> distinctNames(const std::vector<Text>& names);

// The longest text, in whole characters, that every name starts with.
Text commonPrefix(const std::vector<Text>& names);

// Up to `limit` names, each once, close to `typed`: first those that contain
// it, then those one edit away (a character added, dropped or changed),
// then those that have at least half of its characters, most first; the
// order given within each group. Nothing for the empty text.
std::vector<Text> closeNames(const Text& typed, const std::vector<Text>& names, size_t limit);

}  // namespace senrok
