/*
 * Checks which scripted keys polling yields and which need a wait.
 */
#include "platform/scripted_keyboard.h"

#include <gtest/gtest.h>

namespace senrok {
namespace {

TEST(ScriptedKeyboardTest, KeysAfterLaterWaitForTheProgramToWait) {
  MemoryScreen screen;
  ScriptedKeyboard keyboard(screen);
  keyboard.press("a").idle().press("b").later().press("c");
  EXPECT_EQ(keyboard.pollKey(), "a");
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.pollKey(), "b");
  // One empty poll used up idle(), but later() outlasts repeated polls until waitKey.
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.pollKey(), "");
  EXPECT_EQ(keyboard.waitKey(), "c");
  // With the script used up, waiting throws.
  EXPECT_THROW(keyboard.waitKey(), std::logic_error);
}

}  // namespace
}  // namespace senrok
