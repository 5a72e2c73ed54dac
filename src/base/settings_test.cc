#include "base/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace senrok {
namespace {

Settings settingsOf(const std::map<std::string, std::string>& environment) {
  return readSettings([&](const char* name) -> const char* {
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  });
}

TEST(SettingsTest, HandOverFlagFromTheEnvironment) {
  EXPECT_FALSE(settingsOf({}).handOver);
  const std::pair<const char*, bool> cases[] = {{"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (auto [value, flag] : cases) {
    EXPECT_EQ(settingsOf({{"SENROK_HANDOVER", value}}).handOver, flag) << value;
  }
}

TEST(SettingsTest, DefaultsAndGivenValues) {
  Settings none = settingsOf({});
  EXPECT_FALSE(none.dat);
  EXPECT_EQ(none.printCommand, "");
  EXPECT_EQ(none.tickMicroseconds, 300);

  Settings given = settingsOf({{"DAT", ""}, {"SENROK_PRINTER", "cat >/dev/null"}, {"SENROK_TICK_US", "0"}});
  EXPECT_EQ(given.dat, std::string());  // set but empty: the current directory
  EXPECT_EQ(given.printCommand, "cat >/dev/null");
  EXPECT_EQ(given.tickMicroseconds, 0);

  EXPECT_EQ(settingsOf({{"SENROK_PRINTER", ""}}).printCommand, "");
  EXPECT_EQ(settingsOf({{"SENROK_TICK_US", "12x"}}).tickMicroseconds, 300);
}

TEST(SettingsTest, ATickOutsideZeroToOneSecondIsRefused) {
  const std::pair<const char*, long> accepted[] = {
      {"", 300}, {"0", 0}, {"1000", 1000}, {"0001000000", 1000000}};
  for (auto [value, tick] : accepted) {
    Settings s = settingsOf({{"SENROK_TICK_US", value}});
    EXPECT_EQ(s.tickMicroseconds, tick) << value;
    EXPECT_EQ(s.error, "") << value;
  }
  const char* refused[] = {"1000001", "9223372036854775807", "99999999999999999999999",
                           "-1", "+5", " 5", "5ms", "0x10"};
  for (const char* value : refused) {
    Settings s = settingsOf({{"SENROK_TICK_US", value}});
    EXPECT_EQ(s.error, std::string("SENROK_TICK_US must be a whole number of microseconds from 0 "
                                   "to 1000000, not \"") + value + "\"");
  }
  EXPECT_EQ(settingsOf({}).error, "");
}

}  // namespace
}  // namespace senrok
