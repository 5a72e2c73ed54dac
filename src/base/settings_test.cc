/*
 * Exercises readSettings and configFilePath without touching the real environment or file system.
 * Most tests go through settingsOf, which serves variables from a map and wraps an optional text
 * as the configuration file, then check the resulting fields, `error` and `warnings`. Together
 * they pin down the precedence of environment over file over defaults, and the different treatment
 * of bad values from the two sources.
 */
#include "base/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace senrok {
namespace {

// No configText means no file at all, while "" is a file that is present but empty.
Settings settingsOf(const std::map<std::string, std::string>& environment,
                    const std::optional<std::string>& configText = std::nullopt) {
  std::optional<ConfigFile> config;
  if (configText) config = ConfigFile{"/home/u/.config/senrok/config", *configText};
  return readSettings(
      [&](const char* name) -> const char* {
        // A name missing from the map gives null, as for an unset variable, which keeps it
        // distinct from one set to "". The returned pointer refers to the caller's map, which
        // outlives the readSettings call.
        auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
      },
      config);
}

TEST(SettingsTest, HandOverFlagFromTheEnvironment) {
  EXPECT_FALSE(settingsOf({}).handOver);
  const std::pair<const char*, bool> cases[] = {
      {"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (auto [value, flag] : cases) {
    EXPECT_EQ(settingsOf({{"SENROK_HANDOVER", value}}).handOver, flag) << value;
  }
}

TEST(SettingsTest, DefaultsAndGivenValues) {
  Settings none = settingsOf({});
  EXPECT_FALSE(none.dat);
  EXPECT_EQ(none.printCommand, "");
  EXPECT_EQ(none.tickMicroseconds, 300);

  Settings given =
      settingsOf({{"DAT", ""}, {"SENROK_PRINTER", "cat >/dev/null"}, {"SENROK_TICK_US", "0"}});
  EXPECT_EQ(given.dat, std::string());  // set but empty: the current directory
  EXPECT_EQ(given.printCommand, "cat >/dev/null");
  EXPECT_EQ(given.tickMicroseconds, 0);

  EXPECT_EQ(settingsOf({{"SENROK_PRINTER", ""}}).printCommand, "");
  // A refused tick leaves the default in place; the next test checks the error text that goes with
  // it.
  EXPECT_EQ(settingsOf({{"SENROK_TICK_US", "12x"}}).tickMicroseconds, 300);
}

TEST(SettingsTest, ATickOutsideZeroToOneSecondIsRefused) {
  // The last value has ten digits but equals the upper limit, so the bound applies to the number
  // and not to its length.
  const std::pair<const char*, long> accepted[] = {
      {"", 300}, {"0", 0}, {"1000", 1000}, {"0001000000", 1000000}};
  for (auto [value, tick] : accepted) {
    Settings s = settingsOf({{"SENROK_TICK_US", value}});
    EXPECT_EQ(s.tickMicroseconds, tick) << value;
    EXPECT_EQ(s.error, "") << value;
  }
  // The first value is one above the limit. The two long ones are refused at their seventh digit,
  // when the running value first passes 1000000, so the number never grows far enough to overflow
  // a long. The others each contain a character that is not a digit.
  const char* refused[] = {
      "1000001", "9223372036854775807", "99999999999999999999999", "-1", "+5", " 5", "5ms", "0x10"};
  for (const char* value : refused) {
    Settings s = settingsOf({{"SENROK_TICK_US", value}});
    EXPECT_EQ(s.error, std::string("SENROK_TICK_US must be a whole number of microseconds from 0 "
                                   "to 1000000, not \"") +
                           value + "\"");
  }
  EXPECT_EQ(settingsOf({}).error, "");
}

TEST(SettingsTest, TheConfigurationFileSetsEveryKey) {
  Settings none = settingsOf({}, "");
  EXPECT_FALSE(none.fares);
  EXPECT_FALSE(none.blackBackground);
  EXPECT_TRUE(none.bell);
  EXPECT_FALSE(none.printerOff);
  EXPECT_FALSE(none.dat);

  // The text also covers the line syntax: a comment ending in "\r\n", a blank line, leading
  // blanks, "=" with and without blanks around it, a value containing a space, and a last line
  // without a newline.
  Settings all = settingsOf({},
                            "# mine\r\n\n  fares = on\nbackground=black\ndata = /srv/rail net\n"
                            "printer = lpr -P office\nbell = off");
  EXPECT_TRUE(all.fares);
  EXPECT_TRUE(all.blackBackground);
  EXPECT_EQ(all.dat, "/srv/rail net");
  EXPECT_EQ(all.printCommand, "lpr -P office");
  EXPECT_FALSE(all.bell);
  EXPECT_TRUE(all.warnings.empty());

  EXPECT_TRUE(settingsOf({}, "printer = none").printerOff);
  // When a key is repeated the later line wins, and "default" clears the command set before it.
  EXPECT_EQ(settingsOf({}, "printer = lp\nprinter = default").printCommand, "");
  EXPECT_EQ(settingsOf({}, "data =").dat, "");  // the current directory
}

TEST(SettingsTest, TheEnvironmentOverridesTheFile) {
  // Each value here differs from the one the environment gives below, so a variable that failed to
  // override its key would show.
  const std::string file =
      "fares = on\nbell = off\ndata = /srv\nprinter = none\nbackground = black\n";
  Settings s = settingsOf({{"SENROK_FARES", "off"},
                           {"SENROK_BELL", "on"},
                           {"DAT", ""},
                           {"SENROK_PRINTER", "cat >> p"},
                           {"SENROK_BACKGROUND", "blue"}},
                          file);
  EXPECT_FALSE(s.fares);
  EXPECT_TRUE(s.bell);
  EXPECT_EQ(s.dat, "");
  // Naming a command has to undo the file's "none" as well as set printCommand.
  EXPECT_FALSE(s.printerOff);
  EXPECT_EQ(s.printCommand, "cat >> p");
  EXPECT_FALSE(s.blackBackground);
  // Set but empty is as unset, except for DAT.
  EXPECT_TRUE(settingsOf({{"SENROK_FARES", ""}}, file).fares);
  // A value the program cannot use from the environment is refused at start.
  EXPECT_EQ(settingsOf({{"SENROK_BELL", "loud"}}).error,
            "SENROK_BELL must be on or off, not \"loud\"");
}

TEST(SettingsTest, ABadLineIsOneWarningWithFileAndLineAndTheRestStillCounts) {
  // Four bad lines stand between two good ones, so the last check on background proves that
  // reading goes on after a refusal. The bell keeps its default because neither bell line is
  // taken.
  Settings s = settingsOf(
      {}, "fares = on\nbell: off\ncolour = red\nbell = loud\nprinter =\nbackground = black\n");
  EXPECT_TRUE(s.fares);
  EXPECT_TRUE(s.bell);
  EXPECT_TRUE(s.blackBackground);
  // Problems in the file never reach `error`, which would refuse the start.
  EXPECT_EQ(s.error, "");
  const std::string at = "senrok: /home/u/.config/senrok/config:";
  EXPECT_EQ(s.warnings, (std::vector<std::string>{
                            at + "2: not \"key = value\"; line ignored",
                            at + "3: unknown key \"colour\"; line ignored",
                            at + "4: bell must be on or off, not \"loud\"; line ignored",
                            at + "5: printer must be default, none or a command; line ignored"}));
}

TEST(SettingsTest, TheFileIsUnderXdgConfigHomeOrHome) {
  EXPECT_EQ(configFilePath("/x/conf", "/home/u"), "/x/conf/senrok/config");
  EXPECT_EQ(configFilePath(nullptr, "/home/u"), "/home/u/.config/senrok/config");
  // Neither a relative path nor an empty one begins with "/", so both fall back to HOME.
  EXPECT_EQ(configFilePath("relative", "/home/u"), "/home/u/.config/senrok/config");
  EXPECT_EQ(configFilePath("", "/home/u"), "/home/u/.config/senrok/config");
  EXPECT_EQ(configFilePath(nullptr, nullptr), std::nullopt);
}

TEST(SettingsTest, ChangesForTheHintBeyondTwo) {
  EXPECT_EQ(settingsOf({}).changes, 4);
  // An empty variable is skipped before takeChanges sees it; passed on, it would be refused as not
  // being one digit.
  EXPECT_EQ(settingsOf({{"SENROK_CHANGES", ""}}).changes, 4);
  for (const char* n : {"2", "3", "6"}) {
    Settings s = settingsOf({{"SENROK_CHANGES", n}});
    EXPECT_EQ(s.changes, n[0] - '0');
    EXPECT_EQ(s.error, "");
  }
  // 1 and 7 lie just outside the range. " 4" is refused because values from the environment are
  // not trimmed, unlike those from the file.
  for (const char* n : {"1", "7", "x", " 4", "-3"}) {
    Settings s = settingsOf({{"SENROK_CHANGES", n}});
    EXPECT_EQ(s.changes, 4) << n;
    EXPECT_NE(s.error, "") << n;
  }
  EXPECT_EQ(settingsOf({}, "changes = 6").changes, 6);
  EXPECT_EQ(settingsOf({{"SENROK_CHANGES", "3"}}, "changes = 6").changes, 3);
  Settings wrong = settingsOf({}, "changes = 9\n");
  // The same kind of bad value from the file leaves the default and gives a warning, not an error.
  EXPECT_EQ(wrong.changes, 4);
  EXPECT_EQ(wrong.warnings,
            (std::vector<std::string>{
                "senrok: /home/u/.config/senrok/config:1: changes must be a number of "
                "changes from 2 to 6, not \"9\"; line ignored"}));
}

}  // namespace
}  // namespace senrok
