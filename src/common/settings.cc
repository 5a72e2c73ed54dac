/*
 * Builds the settings from values fetched through the caller's lookup; an absent text value leaves
 * the default in place.
 */
#include "common/settings.h"

#include <cstdlib>
#include <cstring>

namespace senrok {

Settings readSettings(FunctionRef<const char*(const char*)> lookup) {
  Settings settings;
  // An empty DAT still counts as set, whereas the values below treat empty like absent.
  if (const char* dat = lookup("DAT")) settings.dat = std::string(dat);
  const char* printer = lookup("SENROK_PRINTER");
  if (printer && *printer) settings.printCommand = printer;
  if (const char* tick = lookup("SENROK_TICK_US"); tick && *tick) {
    char* end = nullptr;
    long value = std::strtol(tick, &end, 10);
    // Trailing characters or a negative number keep the default, so "50ms" is ignored as a whole.
    if (*end == '\0' && value >= 0) settings.tickMicroseconds = value;
  }
  const char* handOver = lookup("SENROK_HANDOVER");
  settings.handOver = handOver && *handOver && std::strcmp(handOver, "0") != 0;
  return settings;
}

}  // namespace senrok
