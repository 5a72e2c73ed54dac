// What the environment tells the program, read once at start.
#pragma once

#include <optional>
#include <string>

#include "base/function_ref.h"

namespace senrok {

struct Settings {
  // DAT: the directory of both data files; nothing when unset.
  std::optional<std::string> dat;
  // SENROK_PRINTER when set and not empty: a shell command that takes the
  // printer's text in place of the PDF filter and lp; empty for those.
  std::string printCommand{};
  // SENROK_TICK_US when set and not empty: microseconds per unit of tone
  // length, a whole decimal number from 0 (no waits) to
  // kMaxTickMicroseconds; by default a tone of length 10 waits about 3 ms.
  long tickMicroseconds = 300;
  // SENROK_HANDOVER set, not empty and not "0": VELTAMOR runs at the end.
  bool handOver = false;
  // XDG_STATE_HOME and HOME, nothing when unset: where typed lines are kept.
  std::optional<std::string> stateHome = std::nullopt;
  std::optional<std::string> home = std::nullopt;
  // A value the program cannot use, in English, to be refused at start
  // before the screen is touched; empty when there is none.
  std::string error{};
};

inline constexpr long kMaxTickMicroseconds = 1000000;

// The settings from `lookup`, which gives a variable's value or null.
Settings readSettings(FunctionRef<const char*(const char*)> lookup);

}  // namespace senrok
