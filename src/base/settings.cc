#include "base/settings.h"

#include <cstring>

namespace senrok {
namespace {

// Decimal digits alone, no sign or blank, whose value is at most `limit`.
std::optional<long> wholeNumberUpTo(const char* text, long limit) {
  long value = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    value = value * 10 + (*c - '0');
    if (value > limit) return std::nullopt;  // before it can overflow
  }
  return value;
}

}  // namespace

Settings readSettings(FunctionRef<const char*(const char*)> lookup) {
  Settings settings;
  if (const char* dat = lookup("DAT")) settings.dat = std::string(dat);
  const char* printer = lookup("SENROK_PRINTER");
  if (printer && *printer) settings.printCommand = printer;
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
  return settings;
}

}  // namespace senrok
