/*
 * Sorts the arguments into batch options with their operands and a tail of slash switches, then
 * checks how the options combine. One pass takes the words in order; rules that need the whole
 * line, such as which action --json goes with, wait until it is over. Faults are not thrown but
 * left in `error`, so a caller has to look there before acting on the other fields. The tail is
 * kept twice: as typed, for opening files, and in Shift-JIS capitals, for finding switches.
 */
#include "shell/command_line.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "data/journey.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// Repeating the same action counts as a second one too. The action is replaced even then, while an
// error already set is kept: after "--sweep --list" the action is list and the error names --list.
void setAction(CommandLine& cl, BatchAction action, const std::string& name) {
  if (cl.action != BatchAction::none && cl.error.empty()) {
    cl.error =
        "only one of --query, --sweep, --list, --check, --stations, --draw-lines, "
        "--draw-journey, --help, --version may be given (" +
        name + ")";
  }
  cl.action = action;
}

// A word that holds one of the switches, which are found anywhere.
bool isSwitchWord(const std::string& word) {
  // Capitals make "/u" count like "/U". The match may sit inside a word, so "x/k" is a switch
  // word.
  std::string capitals = toCapitals(word);
  return contains(capitals, "/U") || contains(capitals, "/K") || contains(capitals, "/D");
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string rest;
  // Set once a word holds "/D" and never cleared, because everything after it belongs to the file
  // name.
  bool afterD = false;
  std::string extraOperand;
  // `limit` starts at 10, so its value alone cannot tell whether --limit was given.
  bool limitGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--query") {
      setAction(cl, BatchAction::query, a);
      // Two more words must follow. "--query 東京" has i = 0 and size 2, and 0 + 2 >= 2 refuses it;
      // with an arrival the size is 3. Operands are taken as they stand, even one that begins with
      // "--".
      if (i + 2 >= args.size()) {
        cl.error = "--query needs a departure and an arrival station";
        // Ends the pass with the later words unread; the rules after the loop still run.
        break;
      }
      cl.departureUtf8 = args[i + 1];
      cl.arrivalUtf8 = args[i + 2];
      i += 2;
    } else if (a == "--draw-lines") {
      setAction(cl, BatchAction::drawLines, a);
      if (i + 1 >= args.size()) {
        cl.error = "--draw-lines needs the name of the drawing (FILE.svg or FILE.pdf)";
        break;
      }
      cl.drawingPath = args[++i];
    } else if (a == "--draw-journey") {
      setAction(cl, BatchAction::drawJourney, a);
      if (i + 3 >= args.size()) {
        cl.error = "--draw-journey needs a departure, an arrival and the name of the drawing";
        break;
      }
      cl.departureUtf8 = args[i + 1];
      cl.arrivalUtf8 = args[i + 2];
      cl.drawingPath = args[i + 3];
      i += 3;
    } else if (a == "--stations") {
      setAction(cl, BatchAction::stations, a);
      if (i + 1 >= args.size()) {
        cl.error = "--stations needs the text of a station name or reading";
        break;
      }
      cl.stationsUtf8 = args[++i];
    } else if (a == "--limit") {
      limitGiven = true;
      std::string_view n = i + 1 < args.size() ? std::string_view(args[i + 1]) : std::string_view();
      auto [end, fault] = std::from_chars(n.data(), n.data() + n.size(), cl.limit);
      // from_chars stops at the first character that is no digit, so "12x" leaves `end` short and
      // is refused. A sign is refused too, as the target is unsigned, and a number too large comes
      // back as a fault. 0 parses, so it needs its own test.
      if (n.empty() || fault != std::errc() || end != n.data() + n.size() || cl.limit == 0) {
        if (cl.error.empty()) cl.error = "--limit needs a whole number of at least 1";
        break;
      }
      ++i;
    } else if (a == "--sweep") {
      setAction(cl, BatchAction::sweep, a);
    } else if (a == "--list") {
      setAction(cl, BatchAction::list, a);
    } else if (a == "--check") {
      setAction(cl, BatchAction::check, a);
    } else if (a == "--help" || a == "-h") {
      setAction(cl, BatchAction::help, a);
    } else if (a == "--version") {
      setAction(cl, BatchAction::version, a);
    } else if (a == "--sjis") {
      cl.sjisOutput = true;
    } else if (a == "--json") {
      cl.jsonOutput = true;
    } else if (a == "--changes") {
      // The next word is used up whether or not it is a valid number, so a bad one is not met
      // again as an operand.
      const std::string* n = i + 1 < args.size() ? &args[++i] : nullptr;
      // Exactly one character, so "03", "4x" and "-4" fail. Comparing characters this way works
      // while kMaxChanges is a single digit.
      if (n && n->size() == 1 && (*n)[0] >= '3' && (*n)[0] <= '0' + kMaxChanges) {
        cl.changes = (*n)[0] - '0';
      } else if (cl.error.empty()) {
        cl.error = "--changes needs a number of changes from 3 to " + std::to_string(kMaxChanges);
      }
    } else if (a.rfind("--", 0) == 0) {
      // Reached by words that no branch above took. A single dash does not lead here: "-x" goes on
      // to the tail.
      if (cl.error.empty()) cl.error = "unknown option " + a;
    } else {
      // Words of the tail are switches, and after "/D" the name it takes;
      // in a batch run any other word is an operand too many.
      if (!afterD && !isSwitchWord(a) && extraOperand.empty()) extraOperand = a;
      // Updated after the operand test, which needs the state before this word: in "/Dmy file.dat"
      // the first word passes as a switch and the second as part of the name.
      afterD = afterD || contains(toCapitals(a), "/D");
      if (!rest.empty()) rest += ' ';
      rest += a;
    }
  }
  // Waits for the end of the pass, since the action may come after the word, as in "extra
  // --sweep".
  if (cl.action != BatchAction::none && !extraOperand.empty() && cl.error.empty()) {
    cl.error = "unexpected operand \"" + extraOperand + "\"";
  }
  size_t typedStart = rest.find_first_not_of(' ');
  cl.typedTail = typedStart == std::string::npos ? std::string() : rest.substr(typedStart);
  if (cl.action == BatchAction::check && cl.sjisOutput && cl.error.empty()) {
    cl.error = "--check writes UTF-8 only; --sjis does not apply";
  }
  if (limitGiven && cl.action != BatchAction::stations && cl.error.empty()) {
    cl.error = "--limit goes with --stations";
  }
  if (cl.action == BatchAction::stations && cl.sjisOutput && cl.error.empty()) {
    cl.error = "--stations writes UTF-8 only; --sjis does not apply";
  }
  bool answers = cl.action == BatchAction::query || cl.action == BatchAction::sweep ||
                 cl.action == BatchAction::list || cl.action == BatchAction::stations;
  if (cl.jsonOutput && cl.error.empty()) {
    if (!answers && cl.action != BatchAction::check) {
      cl.error = "--json goes with --query, --sweep, --list, --check or --stations";
    }
    // Replaces the error set just above, if there is one: "--json --sjis" without an action
    // reports this one.
    if (cl.sjisOutput) cl.error = "--json is UTF-8 and cannot be given with --sjis";
  }
  bool searches = cl.action == BatchAction::query || cl.action == BatchAction::sweep;
  if (cl.changes != 0 && !searches && cl.error.empty()) {
    cl.error = "--changes goes with --query or --sweep";
  }
  std::optional<Text> tail = utf8ToSjis(rest);
  if (!tail) {
    if (cl.error.empty()) cl.error = "the switches hold a character without a Shift-JIS form";
    // An empty tail lets the function finish; no switch is found in it, and the error tells the
    // caller why.
    tail = Text();
  }
  size_t first = tail->find_first_not_of(' ');
  cl.tail = toCapitals(first == Text::npos ? Text() : tail->substr(first));
  // Searched in the whole tail, file name included: "/Dmy/uk.dat" turns fares on.
  cl.fareEnabled = contains(cl.tail, "/U");
  cl.blackBackground = contains(cl.tail, "/K");
  return cl;
}

LoadOptions loadOptionsOf(const CommandLine& commandLine, const std::optional<std::string>& dat) {
  // Hands over typedTail and not the capitalised tail, because files are opened with the letters
  // as given. The values match the fields of LoadOptions by position, so their order must follow
  // that struct's.
  return {commandLine.typedTail, dat, commandLine.fareEnabled};
}

std::string usageText() {
  // Some figures here repeat values held elsewhere and have to change with them: the default of 10
  // is the initial `limit` of CommandLine, and the 6 of --changes is kMaxChanges, which
  // parseCommandLine enforces.
  return "usage: senrok [switches]                  the interactive route finder\n"
         "       senrok [switches] --query DEP ARR  answer one pair of stations\n"
         "       senrok [switches] --sweep          answer all pairs of the 30 major cities\n"
         "       senrok [switches] --list           list every line of the network\n"
         "       senrok [switches] --check          check the data files: every fault with\n"
         "                                          its file, line and column\n"
         "       senrok [switches] --stations TEXT [--limit N]\n"
         "                                          the stations TEXT may mean, by name or\n"
         "                                          reading (kana or romaji), best first\n"
         "       senrok [switches] --draw-lines FILE.svg|FILE.pdf\n"
         "                                          draw every line of the network\n"
         "       senrok [switches] --draw-journey DEP ARR FILE.svg|FILE.pdf\n"
         "                                          draw the journeys between two stations\n"
         "       senrok serve [--listen HOST:PORT] [--threads N] [switches]\n"
         "                                          answer over HTTP (default 127.0.0.1:8080)\n"
         "                                          as the batch options do; see senrok(1)\n"
         "       senrok -h | --help | --version\n"
         "\n"
         "batch options:\n"
         "  --sjis   write the bytes of a result file (Shift-JIS, CR LF) instead of\n"
         "           UTF-8 with LF line ends\n"
         "  --json   write the answers as JSON: one object for a query, the listing or\n"
         "           the check, one line per pair for the sweep, an array for --stations\n"
         "  --limit N  at most N stations from --stations (default 10)\n"
         "  --changes N\n"
         "           where nothing is found within two changes, answer with the\n"
         "           journeys with the fewest changes up to N (3 to 6): the fastest\n"
         "           and the shortest, as the two-change answers are written\n"
         "\n"
         "switches (in either letter case, anywhere on the line):\n"
         "  /U       fares: read UNCHIN.DAT and print a fare under every journey\n"
         "  /K       black background instead of dark blue\n"
         "  /Dname   read the route data from name instead of SENROK.DAT; everything\n"
         "           after /D up to the end of the line is the name, so give it last\n"
         "\n"
         "environment:\n"
         "  DAT              directory of SENROK.DAT and UNCHIN.DAT (default: here)\n"
         "  SENROK_PRINTER   shell command that takes the printer's text (default: a\n"
         "                   PDF of it from senrok-print to the default printer)\n"
         "  SENROK_FARES     on or off: fares as with /U (over the configuration file)\n"
         "  SENROK_BACKGROUND  blue or black: black as with /K (over the file)\n"
         "  SENROK_BELL      on or off: the console bell (over the file)\n"
         "  SENROK_TICK_US   microseconds per buzzer unit, 0 to 1000000 (default 300,\n"
         "                   0 for none)\n"
         "  SENROK_CHANGES   2 to 6: on the screen, where nothing is found within two\n"
         "                   changes, say how many it takes up to this many (over the\n"
         "                   file; default 4, 2 for nothing)\n"
         "  SENROK_HANDOVER  when set and not 0, run VELTAMOR from the absolute\n"
         "                   directories of PATH at the end\n"
         "\n"
         "configuration file: $XDG_CONFIG_HOME/senrok/config (~/.config/senrok/config),\n"
         "  lines \"key = value\" with the keys fares, background, data (as DAT),\n"
         "  printer (default, none or a command), bell and changes; see senrok(1)\n"
         "\n"
         "exit status:\n"
         "  0        answered (also when nothing was found), a normal end, or --check\n"
         "           found no errors\n"
         "  1        the data could not be loaded, the results or the drawing could not\n"
         "           be written, an error ended the run, or --check found errors\n"
         "  2        usage error, refused query or setting, or no terminal to run on\n"
         "  128+N    stopped by signal N; 141 (SIGPIPE's) also when the reader of the\n"
         "           output went away, without a message\n";
}

}  // namespace senrok
