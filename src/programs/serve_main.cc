// senrok-serve: the route finder as an HTTP service; senrok runs it for
// `senrok serve`, with the arguments after "serve". The one place that
// wires the service: the data, the server, the signals and the log.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "base/error.h"
#include "base/settings.h"
#include "data/load_error_message.h"
#include "platform/config_file.h"
#include "platform/disk_files.h"
#include "platform/fd_stream.h"
#include "platform/http_server.h"
#include "platform/mecab_dictionary.h"
#include "platform/service_signals.h"
#include "serve/api.h"
#include "serve/listen_address.h"
#include "serve/served_network.h"
#include "shell/check_command.h"
#include "shell/command_line.h"
#include "text/sjis.h"
#include "text/visible_controls.h"

namespace senrok {
namespace {

constexpr int kUsageError = 2;
// How long the requests in flight may take to end after a stop signal.
constexpr int kStopGraceMilliseconds = 800;

const char kUsage[] =
    "usage: senrok serve [--listen HOST:PORT] [--threads N] [/D FILE]\n"
    "  Answers queries over HTTP on HOST:PORT (default 127.0.0.1:8080) from the\n"
    "  data senrok reads (DAT, /D, the configuration file), in N threads (default:\n"
    "  one a processor, up to 16); see senrok(1).\n";

// One line at a time from any thread.
class Log {
 public:
  // The lock covers both the write and the flush, so lines from different threads cannot mix. The
  // line feed is added after visibleControls has run, so it stays a real line end.
  void line(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    err_.write(visibleControls(text) + "\n");
    err_.flush();
  }

 private:
  std::mutex mutex_;
  FdStream err_{STDERR_FILENO};
};

// The configuration file, nothing when there is none or it cannot be read.
std::optional<ConfigFile> configFile() {
  return readConfigFile(configFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                        [](ErrorNumber) {});
}

// A failure without a region has only its standard message. Otherwise the Shift_JIS message is
// converted to UTF-8 for the log and the failure line follows it.
std::string loadFailure(const LoadError& e) {
  if (e.region() == ErrorRegion::none) return standardErrorMessage(e.number());
  return sjisToUtf8(loadErrorMessage(e)) + " " + loadFailureLine(e);
}

// The last line the checker writes: how many faults and warnings it found.
class LastLine : public ByteStream {
 public:
  // Keeps everything written, since which line is the last is known only at the end.
  void write(std::string_view bytes) override { text_.append(bytes); }
  bool flush() override { return true; }
  int error() const override { return 0; }
  std::string line() const {
    // Trailing line feeds are dropped first, so "a\nb\n\n" gives "b". Text without a line feed
    // comes back whole, and empty text gives an empty string.
    std::string_view text = text_;
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    size_t end = text.rfind('\n');
    return std::string(end == std::string_view::npos ? text : text.substr(end + 1));
  }

 private:
  std::string text_;
};

// Returns the exit status: 0 after --help or a stop, 1 when the first load or the server start
// fails, 2 for bad arguments. The calling thread stays in the signal loop while the server
// answers.
int runService(const std::vector<std::string>& args) {
  std::string listen = "127.0.0.1:8080";
  std::string threads;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option standing last, with no value after it, falls through to rest and is left to
    // parseCommandLine. When an option is repeated, the last value wins.
    if (args[i] == "--listen" && i + 1 < args.size()) {
      listen = args[++i];
    } else if (args[i] == "--threads" && i + 1 < args.size()) {
      threads = args[++i];
    } else if (args[i].rfind("--listen=", 0) == 0) {
      // 9 is the length of "--listen=".
      listen = args[i].substr(9);
    } else if (args[i] == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      rest.push_back(args[i]);
    }
  }
  Log log;
  CommandLine commandLine = parseCommandLine(rest);
  std::optional<serve::ListenAddress> address = serve::parseListenAddress(listen);
  // hardware_concurrency may return 0 when the number is unknown, which becomes 1 here; 32
  // processors give 16.
  unsigned threadCount = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  // The length and digit tests come first, so std::stoi sees one or two digits and cannot throw.
  // "0" and "65" fail the range, and "007" fails the length.
  bool threadsGood =
      threads.empty() ||
      (threads.size() <= 2 && threads.find_first_not_of("0123456789") == std::string::npos &&
       std::stoi(threads) >= 1 && std::stoi(threads) <= 64);
  if (!threads.empty() && threadsGood) threadCount = std::stoi(threads);
  // Everything is checked before any data is read. When several things are wrong, the message
  // names the first of address, threads and remaining arguments.
  if (!commandLine.error.empty() || commandLine.action != BatchAction::none || !address ||
      !threadsGood) {
    log.line(!address       ? "senrok serve: --listen needs HOST:PORT, not " + listen
             : !threadsGood ? "senrok serve: --threads needs a number from 1 to 64, not " + threads
                            : "senrok serve: " + (commandLine.error.empty() ? "unexpected arguments"
                                                                            : commandLine.error));
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  Settings settings =
      readSettings([](const char* name) -> const char* { return std::getenv(name); }, configFile());
  // Fares are on when either the command line or the settings ask for them. This has to precede
  // loadOptionsOf, which is given commandLine.
  commandLine.fareEnabled |= settings.fares;
  LoadOptions options = loadOptionsOf(commandLine, settings.dat);

  // Before any thread starts, so that every thread has them blocked.
  ServiceSignals signals;
  DiskFiles files;
  MecabDictionary dictionary;
  // One mutex and one dictionary go into every load. During a reload the earlier network may still
  // be answering requests, so both networks must hold the same guard.
  auto lookupGuard = std::make_shared<std::mutex>();
  // Requests read this pointer while the loop below replaces it. The copy a request loads keeps
  // its network alive until its answer is made, even when a reload has already swapped in another.
  std::atomic<std::shared_ptr<const serve::ServedNetwork>> current;
  try {
    current = serve::loadServedNetwork(options, files, dictionary, lookupGuard);
  } catch (const LoadError& e) {
    log.line("senrok serve: " + loadFailure(e));
    return 1;
  }
  // Both callbacks refer to locals of this function, so current and log must stay declared before
  // the server and outlive it.
  HttpServer server(
      [&](const HttpRequest& request) { return serve::answerRequest(current.load(), request); },
      [&](const std::string& line) { log.line(line); });
  HttpServerLimits limits;
  limits.threads = threadCount;
  if (std::string error = server.start(address->host, address->port, limits); !error.empty()) {
    log.line("senrok serve: " + error);
    return 1;
  }
  log.line("senrok serve: listening on http://" + address->shownHost + ":" +
           std::to_string(server.port()) + "/");
  // Any signal other than reload ends the loop. The assignment happens only after a load has
  // succeeded, so a load that throws leaves current as it was.
  while (signals.wait() == ServiceSignal::reload) {
    try {
      current = serve::loadServedNetwork(options, files, dictionary, lookupGuard);
      log.line("senrok serve: data reloaded");
    } catch (const LoadError& e) {
      LastLine summary;
      NoReadingDictionary noDictionary;
      // The check goes over the same data again to count its faults, and only its closing line
      // reaches the log.
      runCheck(commandLine, settings.dat, files, noDictionary, summary);
      log.line("senrok serve: reload failed, the earlier data stays: " + loadFailure(e));
      log.line("senrok serve: senrok --check: " + summary.line());
    }
  }
  server.stop(kStopGraceMilliseconds);
  log.line("senrok serve: stopped");
  return 0;
}

}  // namespace
}  // namespace senrok

int main(int argc, char** argv) {
  try {
    return senrok::runService(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    std::fputs("senrok serve: out of memory\n", stderr);
    return 1;
  }
}
