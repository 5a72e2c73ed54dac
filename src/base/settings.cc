/*
 * Builds one Settings value in layers: the defaults, then the configuration file, then the
 * environment, so a later source overrides an earlier one. Both sources go through the same key
 * table, whose functions store a value and return a problem text, empty on success. A problem in
 * the file undoes that line and becomes a warning, while one in the environment goes into `error`.
 * The tick, the hand-over and the XDG and HOME directories come from the environment alone.
 */
#include "base/settings.h"

#include <cstring>

namespace senrok {
namespace {

// Decimal digits alone, no sign or blank, whose value is at most `limit`.
std::optional<long> wholeNumberUpTo(const char* text, long limit) {
  // Empty text would give 0, so the caller tests for it first. Leading zeros do no harm:
  // "0001000000" is 1000000.
  long value = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    value = value * 10 + (*c - '0');
    if (value > limit) return std::nullopt;  // before it can overflow
  }
  return value;
}

std::string onOff(bool& flag, std::string_view value) {
  if (value == "on" || value == "off") {
    flag = value == "on";
    return "";
  }
  return "must be on or off, not \"" + std::string(value) + "\"";
}

std::string takeFares(Settings& s, std::string_view value) { return onOff(s.fares, value); }
std::string takeBell(Settings& s, std::string_view value) { return onOff(s.bell, value); }

std::string takeBackground(Settings& s, std::string_view value) {
  if (value == "blue" || value == "black") {
    s.blackBackground = value == "black";
    return "";
  }
  return "must be blue or black, not \"" + std::string(value) + "\"";
}

std::string takeData(Settings& s, std::string_view value) {
  s.dat = std::string(value);
  return "";
}

// Both fields are written on each call, so a command from a later source also cancels an earlier
// "none". They are written even when an empty value is refused, so a caller that carries on must
// restore them, as readConfig does.
std::string takePrinter(Settings& s, std::string_view value) {
  s.printerOff = value == "none";
  s.printCommand = value == "none" || value == "default" ? "" : std::string(value);
  return value.empty() ? "must be default, none or a command" : "";
}

std::string takeChanges(Settings& s, std::string_view value) {
  // Exactly one character is taken, so "04" is refused. The comparison holds only while both
  // limits are single digits.
  if (value.size() == 1 && value[0] >= '0' + kMinChangesSetting &&
      value[0] <= '0' + kMaxChangesSetting) {
    s.changes = value[0] - '0';
    return "";
  }
  return "must be a number of changes from " + std::to_string(kMinChangesSetting) + " to " +
         std::to_string(kMaxChangesSetting) + ", not \"" + std::string(value) + "\"";
}

std::string_view trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  // Blank text has to leave here, since substr from npos would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

constexpr SettingKey kKeys[] = {
    {"fares", "SENROK_FARES", false, takeFares},
    {"background", "SENROK_BACKGROUND", false, takeBackground},
    {"data", "DAT", true, takeData},
    {"printer", "SENROK_PRINTER", false, takePrinter},
    {"bell", "SENROK_BELL", false, takeBell},
    {"changes", "SENROK_CHANGES", false, takeChanges},
};

void readConfig(Settings& settings, const ConfigFile& config) {
  std::string_view rest = config.text;
  // The count rises in the loop header, so skipped blank and comment lines still count and
  // warnings name the true line.
  for (int number = 1; !rest.empty(); ++number) {
    size_t end = rest.find('\n');
    std::string_view line = trimmed(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty() || line[0] == '#') continue;
    std::string where = "senrok: " + config.name + ":" + std::to_string(number) + ": ";
    // Only the first "=" splits the line, so a printer command may contain more of them.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      settings.warnings.push_back(where + "not \"key = value\"; line ignored");
      continue;
    }
    std::string_view key = trimmed(line.substr(0, equals)),
                     value = trimmed(line.substr(equals + 1));
    const SettingKey* found = nullptr;
    for (const SettingKey& k : kKeys) {
      if (key == k.key) found = &k;
    }
    if (!found) {
      settings.warnings.push_back(where + "unknown key \"" + std::string(key) + "\"; line ignored");
      continue;
    }
    Settings before = settings;
    std::string problem = found->take(settings, value);
    if (!problem.empty()) {
      // Puts back what the function may have changed before refusing: after "printer = lp", a bare
      // "printer =" clears printCommand and is then refused, and this restores "lp". The warning
      // is added afterwards, or the restore would drop it.
      settings = before;
      settings.warnings.push_back(where + std::string(key) + " " + problem + "; line ignored");
    }
  }
}

}  // namespace

std::span<const SettingKey> settingKeys() { return kKeys; }

std::optional<std::string> configFilePath(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
  if (xdgConfigHome && xdgConfigHome[0] == '/')
    return std::string(xdgConfigHome) + "/senrok/config";
  if (home && *home) return std::string(home) + "/.config/senrok/config";
  return std::nullopt;
}

Settings readSettings(FunctionRef<const char*(const char*)> lookup,
                      const std::optional<ConfigFile>& config) {
  Settings settings;
  if (config) readConfig(settings, *config);
  for (const SettingKey& k : settingKeys()) {
    const char* value = lookup(k.variable);
    if (!value || (!*value && !k.emptyCounts)) continue;
    std::string problem = k.take(settings, value);
    // Only the first problem in table order is kept, though the remaining variables are still
    // read.
    if (!problem.empty() && settings.error.empty())
      settings.error = std::string(k.variable) + " " + problem;
  }
  if (const char* tick = lookup("SENROK_TICK_US"); tick && *tick) {
    std::optional<long> value = wholeNumberUpTo(tick, kMaxTickMicroseconds);
    if (value) {
      settings.tickMicroseconds = *value;
    } else {
      settings.error = "SENROK_TICK_US must be a whole number of microseconds from 0 to " +
                       std::to_string(kMaxTickMicroseconds) + ", not \"" + tick + "\"";
    }
  }
  const char* handOver = lookup("SENROK_HANDOVER");
  settings.handOver = handOver && *handOver && std::strcmp(handOver, "0") != 0;
  if (const char* state = lookup("XDG_STATE_HOME")) settings.stateHome = std::string(state);
  if (const char* home = lookup("HOME")) settings.home = std::string(home);
  if (const char* cache = lookup("XDG_CACHE_HOME")) settings.cacheHome = std::string(cache);
  return settings;
}

}  // namespace senrok
