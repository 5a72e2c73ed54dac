/*
 * Runs a table of setting texts, from unset to malformed, through tickMicroseconds and compares
 * each parsed value with the expected one.
 */
#include "platform/terminal_timer.h"

#include <gtest/gtest.h>

namespace senrok {
namespace {

TEST(TickSettingTest, WholeMicrosecondsUpToOneSecondOrTheDefault) {
  // std::nullopt marks a refused text, while 0 is a valid tick that makes TerminalBuzzer::tone
  // return without waiting.
  const std::pair<const char*, std::optional<long>> cases[] = {
      {nullptr, 300},
      {"", 300},
      {"0", 0},
      {"1000", 1000},
      {"0001000000", 1000000},
      {"1000001", std::nullopt},
      {"9223372036854775807", std::nullopt},  // would overflow the tone's length times it
      {"99999999999999999999999", std::nullopt},
      {"-1", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5ms", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& [value, tick] : cases) {
    // The ternary keeps the null of the unset case out of the stream, which must not be given a
    // null char pointer.
    EXPECT_EQ(tickMicroseconds(value), tick) << (value ? value : "unset");
  }
}

}  // namespace
}  // namespace senrok
