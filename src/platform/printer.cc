#include "platform/printer.h"

#include <sys/wait.h>

#include <cstring>

#include "platform/program_path.h"
#include "services/printer_status.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok {
namespace {

// The start of a command's standard error that is read for its first line.
constexpr size_t kErrorTextLimit = 512;

// The first line of `text` that is not blank, with its control characters
// made blanks; empty when there is none.
std::string firstLine(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    for (char& c : line) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      return line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    begin = end + 1;
  }
  return "";
}

// What a wait status says of a command that did not end well.
std::string statusText(const std::string& name, int status) {
  if (WIFEXITED(status)) return name + ": exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return name + ": " + strsignal(WTERMSIG(status));
  return name + ": did not end";
}

// A reason in Shift-JIS for the screen; a character without a Shift-JIS
// form, or a byte that is not UTF-8, shows as "?".
Text printableReason(const std::string& utf8) {
  Text out;
  forEachUtf8Character(utf8, [&out](char32_t, std::string_view character) {
    std::optional<Text> sjis = utf8ToSjis(character);
    out += sjis ? *sjis : "?";
  });
  return out;
}

}  // namespace

PrintProgram shellPrintProgram(const std::string& commandLine) {
  return {{"/bin/sh", "-c", commandLine}, "print command", false};
}

PrintProgram defaultPrintProgram(std::string_view path,
                                 const std::optional<std::string>& programDirectory) {
  std::vector<std::string> beside;
  if (programDirectory) beside.push_back(*programDirectory);
  std::string program =
      findExecutable("senrok-print", beside)
          .value_or(
              findExecutable("senrok-print", searchDirectories(path)).value_or("senrok-print"));
  return {{program, "--print"}, "senrok-print", true};
}

std::vector<std::string> Printer::argumentsFor(const PageHeading& heading) const {
  std::vector<std::string> argv = program_.argv;
  if (!program_.rendersPages) return argv;
  if (!heading.asOf.empty()) argv.insert(argv.end(), {"--as-of", heading.asOf});
  for (const std::string& query : heading.queries) argv.insert(argv.end(), {"--query", query});
  return argv;
}

void Printer::hand(SpoolFile spool, const PageHeading& heading) {
  if (program_.argv.empty()) return;
  if (!spool.isOpen()) {
    failures_.push_back("senrok: " + spool.error());
    return;
  }
  SpoolFile errors;
  if (!errors.isOpen()) {
    failures_.push_back("senrok: " + errors.error());
    return;
  }
  spool.rewind();
  std::vector<std::string> argv = argumentsFor(heading);
  Started started = processes_.start(argv, spool.fd(), errors.fd());
  if (started.pid == 0) {
    failures_.push_back(program_.name + ": " + std::strerror(started.error));
    return;
  }
  // The command holds the spool now; it is gone once the command ends.
  jobs_.push_back({started.pid, std::move(errors)});
}

void Printer::collect() {
  for (auto job = jobs_.begin(); job != jobs_.end();) {
    std::optional<int> status = processes_.ended(job->pid);
    if (!status) {
      ++job;
      continue;
    }
    bool noPrinter =
        program_.rendersPages && WIFEXITED(*status) && WEXITSTATUS(*status) == kNoPrinterStatus;
    if (noPrinter) {
      noPrinter_ = true;
    } else if (*status != 0) {
      std::string said = firstLine(job->errors.head(kErrorTextLimit));
      failures_.push_back(said.empty() ? statusText(program_.name, *status) : said);
    }
    job = jobs_.erase(job);
  }
}

PrintNews Printer::news() {
  collect();
  PrintNews news;
  for (const std::string& failure : failures_) news.failures.push_back(printableReason(failure));
  news.noPrinter = noPrinter_;
  failures_.clear();
  noPrinter_ = false;
  return news;
}

std::vector<std::string> Printer::endReport() {
  collect();
  std::vector<std::string> lines;
  for (const std::string& failure : failures_) lines.push_back("senrok: not printed: " + failure);
  failures_.clear();
  if (!jobs_.empty()) lines.push_back("senrok: the printer is still working; it is left to finish");
  return lines;
}

}  // namespace senrok
