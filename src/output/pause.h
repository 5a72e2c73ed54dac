// Holding long output with the S key.
#pragma once

#include "services/keyboard.h"

namespace senrok {

// When `key` is S or s, waits until the next key press and swallows it;
// any other key, or none, returns at once.
void pauseIfRequested(Keyboard& keyboard, const Text& key);

}  // namespace senrok
