#include "output/pause.h"

namespace senrok {

void pauseIfRequested(Keyboard& keyboard, const Text& key) {
  if (key != "S" && key != "s") return;
  keyboard.waitKeyWhileHeld();  // the key that ends the pause is not looked at
}

}  // namespace senrok
