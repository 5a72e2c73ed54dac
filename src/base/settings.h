// What the environment and the configuration file tell the program, read
// once at start.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.h"

namespace senrok {

struct Settings {
  // DAT, or `data` in the file: the directory of both data files; nothing
  // when unset.
  std::optional<std::string> dat;
  // SENROK_PRINTER, or `printer` in the file, when it names a command: a
  // shell command that takes the printer's text in place of the PDF filter
  // and lp; empty for those.
  std::string printCommand{};
  // `printer = none`: the printer's lines are dropped, as by a printer that
  // is switched off.
  bool printerOff = false;
  // `fares = on` (SENROK_FARES) and `background = black`
  // (SENROK_BACKGROUND): as "/U" and "/K", which turn them on whatever
  // these say.
  bool fares = false;
  bool blackBackground = false;
  // `bell = off` (SENROK_BELL): no console bell is ever rung.
  bool bell = true;
  // SENROK_TICK_US when set and not empty: microseconds per unit of tone
  // length, a whole decimal number from 0 (no waits) to
  // kMaxTickMicroseconds; by default a tone of length 10 waits about 3 ms.
  long tickMicroseconds = 300;
  // `changes` (SENROK_CHANGES): where nothing is found within two changes,
  // the screen says how many changes it takes up to this many,
  // kMinChangesSetting (no such line) to kMaxChangesSetting.
  int changes = 4;
  // SENROK_HANDOVER set, not empty and not "0": VELTAMOR runs at the end.
  bool handOver = false;
  // XDG_STATE_HOME and HOME, nothing when unset: where typed lines are kept.
  std::optional<std::string> stateHome = std::nullopt;
  std::optional<std::string> home = std::nullopt;
  // XDG_CACHE_HOME, nothing when unset: where station readings are kept.
  std::optional<std::string> cacheHome = std::nullopt;
  // A value of the environment the program cannot use, in English, to be
  // refused at start before the screen is touched; empty when there is none.
  std::string error{};
  // The lines of the configuration file that were not taken, each as one
  // line for standard error naming the file and the line; the rest of the
  // file still counts.
  std::vector<std::string> warnings{};
};

inline constexpr long kMaxTickMicroseconds = 1000000;
inline constexpr int kMinChangesSetting = 2;
inline constexpr int kMaxChangesSetting = 6;

// One setting of the configuration file ("key = value") and the
// environment variable that overrides it.
struct SettingKey {
  const char* key;
  const char* variable;
  // A set but empty variable counts (DAT="" is the current directory);
  // otherwise an empty one is as unset.
  bool emptyCounts;
  // Takes a value; returns what is wrong with it, in English, or "".
  std::string (*take)(Settings& settings, std::string_view value);
};

// Every key of the configuration file, in the order the manual lists them.
std::span<const SettingKey> settingKeys();

// The configuration file as read: its name for messages and its text.
struct ConfigFile {
  std::string name;
  std::string text;
};

// The configuration file's place: $XDG_CONFIG_HOME/senrok/config, or
// ~/.config/senrok/config; nothing without either variable.
std::optional<std::string> configFilePath(const char* xdgConfigHome, const char* home);

// The settings from `config` (none when there is no file), then from
// `lookup`, which gives a variable's value or null and overrides the file.
Settings readSettings(FunctionRef<const char*(const char*)> lookup,
                      const std::optional<ConfigFile>& config = std::nullopt);

}  // namespace senrok
