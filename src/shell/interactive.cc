/*
 * Starts the interactive program on a terminal and turns the way it ends into an exit status. The
 * checks come first, while standard error still goes to an untouched screen, and a failed one
 * returns 2. runOnTerminal() then builds the console from terminal and disk parts and runs the
 * program on it. What it returns or throws is folded into one ProgramEnd, from which the
 * hand-over, the error message and the status follow.
 */
#include "shell/interactive.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/error.h"
#include "platform/disk_destinations.h"
#include "platform/disk_files.h"
#include "platform/handover.h"
#include "platform/print_job.h"
#include "platform/stop_signals.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_screen.h"
#include "platform/terminal_session.h"
#include "platform/terminal_timer.h"
#include "shell/program.h"

namespace senrok {
namespace {

constexpr int kStandardErrorStatus = 1;
constexpr int kLoadFailedStatus = 1;
constexpr int kNotOnTerminalStatus = 2;
constexpr int kUsageStatus = 2;

// Keeps an unset variable (nothing) apart from one set to an empty text, which gives an empty
// string.
std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// The program on the terminal; the terminal is restored when it returns.
ProgramEnd runOnTerminal(const CommandLine& commandLine, long tick) {
  // Declared first and so destroyed last, after the objects below it. An exception unwinds them
  // too, so the handlers in runInteractive() run with the terminal restored.
  TerminalSession session;
  TerminalScreen screen;
  TerminalKeyboard keyboard(screen);
  TerminalTimer timer(keyboard);
  TerminalBuzzer buzzer(screen, tick);
  DiskDestinations destinations(printCommand());
  DiskFiles files;
  Console console{screen, keyboard, timer, buzzer, destinations};
  keyboard.waitForRoom();
  return runProgram(commandLine, environmentValue("DAT"), files, console);
}

}  // namespace

int runInteractive(const CommandLine& commandLine) {
  if (!onTerminal()) {
    std::fprintf(stderr,
                 "senrok: not on a terminal; for scripts use the batch interface: "
                 "senrok --query DEP ARR, --sweep or --list (see senrok --help)\n");
    return kNotOnTerminalStatus;
  }
  const char* tickValue = std::getenv("SENROK_TICK_US");
  std::optional<long> tick = tickMicroseconds(tickValue);
  if (!tick) {
    std::fprintf(stderr,
                 "senrok: SENROK_TICK_US must be a whole number of microseconds from 0 to %ld, "
                 "not \"%s\"\n",
                 kMaxTickMicroseconds, tickValue);
    return kUsageStatus;
  }
  useTerminalLocale();
  std::string shortcoming = terminalShortcoming(std::getenv("TERM"), characterEncoding().c_str());
  if (!shortcoming.empty()) {
    std::fprintf(stderr, "senrok: %s\n", shortcoming.c_str());
    return kUsageStatus;
  }
  StopSignals stopSignals;
  ProgramEnd end;
  try {
    end = runOnTerminal(commandLine, *tick);
  } catch (const Interrupted& interrupted) {
    return interrupted.exitStatus();
  } catch (const QuitRequested&) {
    // A quit request counts as a normal end, so the hand-over below still takes place.
    end = {};
  } catch (const SenrokError& error) {  // the terminal could not be set up
    end = {error.number()};
  }
  // Only an end without an error hands over; a failing hand-over puts its number into end and is
  // reported like an error of the program.
  if (end.errorNumber == 0 && handOverFlag() != 0) end.errorNumber = handOver();
  if (end.errorNumber != 0) {
    std::fprintf(stderr, "%s\n", standardErrorMessage(end.errorNumber).c_str());
    return kStandardErrorStatus;
  }
  // The load message was on the screen; a script that started us sees the
  // failure too, instead of an exit status that says all went well.
  return end.loadFailed ? kLoadFailedStatus : 0;
}

}  // namespace senrok
