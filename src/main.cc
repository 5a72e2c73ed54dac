// senrok: a railway route finder for the terminal. The one place that reads
// the environment and builds the operating system's services for the shell.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/exit_status.h"
#include "base/settings.h"
#include "platform/cached_dictionary.h"
#include "platform/config_file.h"
#include "platform/disk_destinations.h"
#include "platform/disk_files.h"
#include "platform/fd_stream.h"
#include "platform/handover.h"
#include "platform/history_files.h"
#include "platform/mecab_dictionary.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/program_path.h"
#include "platform/sibling_program.h"
#include "platform/stop_signals.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_screen.h"
#include "platform/terminal_session.h"
#include "platform/terminal_timer.h"
#include "shell/batch.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "terminal/line_history.h"
#include "text/visible_controls.h"

namespace senrok {
namespace {

// A diagnostic may quote the data or a name given to the program.
void say(ByteStream& err, const std::string& line) {
  err.write(visibleControls(line) + "\n");
  err.flush();
}

// The program on the terminal; the terminal is restored when it returns.
ProgramEnd runOnTerminal(const CommandLine& commandLine, const Settings& settings,
                         HistoryStore& historyStore, Printer& printer) {
  TerminalSession session;
  TerminalScreen screen(settings.bell);
  LineHistory history(historyStore);
  TerminalKeyboard keyboard(screen, &history);
  TerminalTimer timer(keyboard);
  TerminalBuzzer buzzer(screen, settings.tickMicroseconds);
  DiskDestinations destinations(printer);
  DiskFiles files;
  MecabDictionary mecab;
  CachedDictionary dictionary(mecab, cacheDirectory(settings.cacheHome, settings.home));
  Console console{screen, keyboard, timer, buzzer, destinations, dictionary};
  keyboard.waitForRoom();
  return runProgram(commandLine, settings.dat, files, console,
                    {BeyondTwoChanges::Use::hint, settings.changes});
}

int runInteractive(const CommandLine& commandLine, const Settings& settings, ByteStream& err,
                   const std::optional<std::string>& programDirectory) {
  if (!onTerminal()) {
    say(err,
        "senrok: not on a terminal; for scripts use the batch interface: "
        "senrok --query DEP ARR, --sweep or --list (see senrok --help)");
    return exitCode(ExitStatus::usage);
  }
  if (!settings.error.empty()) {
    say(err, "senrok: " + settings.error);
    return exitCode(ExitStatus::usage);
  }
  useTerminalLocale();
  std::string shortcoming = terminalShortcoming(std::getenv("TERM"), characterEncoding().c_str());
  if (!shortcoming.empty()) {
    say(err, "senrok: " + shortcoming);
    return exitCode(ExitStatus::usage);
  }
  StopSignals stopSignals;
  HistoryFiles historyFiles(historyDirectory(settings.stateHome, settings.home));
  const char* path = std::getenv("PATH");
  SystemProcesses processes;
  // A printer set to none has no program: every line is dropped.
  PrintProgram printProgram;
  if (!settings.printCommand.empty()) {
    printProgram = shellPrintProgram(settings.printCommand);
  } else if (!settings.printerOff) {
    printProgram = defaultPrintProgram(path ? path : "", programDirectory);
  }
  Printer printer(printProgram, processes);
  // Said once the terminal is restored, however the program ended.
  auto sayProblems = [&](const std::string& loadFailure) {
    if (!loadFailure.empty()) say(err, loadFailure);
    if (!historyFiles.problem().empty()) say(err, historyFiles.problem());
    for (const std::string& line : printer.endReport()) say(err, line);
  };
  ProgramEnd end;
  try {
    end = runOnTerminal(commandLine, settings, historyFiles, printer);
  } catch (const Interrupted& interrupted) {
    sayProblems({});
    return interrupted.exitStatus();
  } catch (const QuitRequested&) {
    end = {};
  } catch (const SenrokError& error) {  // the terminal could not be set up
    end = {error.number(), false, {}};
  } catch (const std::bad_alloc&) {
    end = {kOutOfStringSpace, false, {}};
  }
  if (end.errorNumber == kNoError && settings.handOver) {
    end.errorNumber = handOver();
  }
  sayProblems(end.loadFailure);
  if (end.errorNumber != kNoError) say(err, standardErrorMessage(end.errorNumber));
  return exitCode(exitStatusOf(end));
}

int runBatchOnStandardStreams(const CommandLine& commandLine, const Settings& settings,
                              ByteStream& err) {
  // A closed pipe or a write past the file size limit is reported as a
  // failed write, not by a silent death.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  FdStream out(STDOUT_FILENO);
  DiskFiles files;
  MecabDictionary mecab;
  CachedDictionary dictionary(mecab, cacheDirectory(settings.cacheHome, settings.home));
  return exitCode(runBatch(commandLine, settings, {files, out, err, &dictionary}));
}

// The configuration file, nothing when there is none; one that cannot be
// read is said on standard error and costs only its settings.
std::optional<ConfigFile> configFile(ByteStream& err) {
  std::optional<std::string> path =
      configFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return readConfigFile(path, [&](ErrorNumber number) {
    say(err, "senrok: " + *path + ": " + describeError(number) + "; its settings are not used");
  });
}

}  // namespace
}  // namespace senrok

int main(int argc, char** argv) {
  using namespace senrok;
  std::vector<std::string> args(argv + 1, argv + argc);
  // Where senrok-print, senrok-draw and senrok-serve are looked for first.
  auto programDirectoryOfArgv = [&] {
    const char* path = std::getenv("PATH");
    return executableDirectory(argc > 0 ? argv[0] : "", path ? path : "");
  };
  // The HTTP service is a program of its own, which alone links the server
  // library.
  if (!args.empty() && args[0] == "serve") {
    return runSiblingProgram("senrok-serve", std::vector<std::string>(args.begin() + 1, args.end()),
                             programDirectoryOfArgv());
  }
  CommandLine commandLine = parseCommandLine(args);
  FdStream err(STDERR_FILENO);
  Settings settings = readSettings(
      [](const char* name) -> const char* { return std::getenv(name); }, configFile(err));
  for (const std::string& warning : settings.warnings) say(err, warning);
  // The switches turn on what the settings leave off.
  commandLine.fareEnabled |= settings.fares;
  commandLine.blackBackground |= settings.blackBackground;
  auto programDirectory = programDirectoryOfArgv;
  if (commandLine.action == BatchAction::none && commandLine.error.empty()) {
    return runInteractive(commandLine, settings, err, programDirectory());
  }
  // Drawings are made by a program of their own, which alone links the
  // rendering libraries.
  bool drawing = commandLine.action == BatchAction::drawLines ||
                 commandLine.action == BatchAction::drawJourney;
  if (drawing && commandLine.error.empty()) {
    return runSiblingProgram("senrok-draw", args, programDirectory());
  }
  return runBatchOnStandardStreams(commandLine, settings, err);
}
