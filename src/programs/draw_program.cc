/*
 * Turns a parsed command line into a drawing file. The arguments are checked first, then the
 * network is loaded and, for a journey, searched; the result is drawn through a canvas into a file
 * that takes its name only on commit. A step that fails says why on standard error and gives the
 * exit status. Both kinds of drawing reach writeDrawing as a callback, so fonts, format and file
 * are handled in one place. Errors and stop signals thrown while drawing go on to the caller.
 */
#include "programs/draw_program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "base/error.h"
#include "base/settings.h"
#include "data/load_error_message.h"
#include "data/loader.h"
#include "diagrams/journey_diagram.h"
#include "diagrams/line_diagram.h"
#include "pages/pdf_canvas.h"
#include "pages/svg_canvas.h"
#include "platform/config_file.h"
#include "platform/disk_files.h"
#include "platform/replacing_file.h"
#include "platform/stop_signals.h"
#include "search/journey_search.h"
#include "services/null_console.h"
#include "text/sjis.h"
#include "text/visible_controls.h"

namespace senrok::diagrams {
namespace {

// These become the exit status of the process; main returns the value of kFailed too, after an
// error it catches itself.
constexpr int kDrawn = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

enum class Format { svg, pdf, unknown };

// Looks at the last extension only and ignores its case: "lines.SVG" is svg, "a.pdf.png" is
// unknown.
Format formatOf(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return Format::unknown;
  std::string extension = toCapitals(path.substr(dot));
  if (extension == ".SVG") return Format::svg;
  if (extension == ".PDF") return Format::pdf;
  return Format::unknown;
}

// The search needs a Sink to write its text to; here only the answer it returns counts, so the
// text is dropped.
class NullDestination : public OutputDestination {
 public:
  void write(std::string_view) override {}
  void endLine() override {}
};

// A diagnostic may quote the data or a name given to the program.
void say(const std::string& utf8) { std::fprintf(stderr, "%s\n", visibleControls(utf8).c_str()); }

// The configuration file as senrok reads it; senrok, which runs this
// program, has said what was wrong with it already.
std::optional<ConfigFile> configFile() {
  return readConfigFile(configFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                        [](ErrorNumber) {});
}

// Returns null once the reason has been told, so the caller adds no message.
std::unique_ptr<RailwayTables> load(const CommandLine& commandLine) {
  Settings settings =
      readSettings([](const char* name) -> const char* { return std::getenv(name); }, configFile());
  CommandLine cl = commandLine;
  // The setting can turn fares on but never off when the command line asked for them.
  cl.fareEnabled |= settings.fares;  // the drawings read the data as senrok does
  auto tables = std::make_unique<RailwayTables>();
  DiskFiles files;
  try {
    loadRailwayData(*tables, loadOptionsOf(cl, settings.dat), files);
  } catch (const LoadError& e) {
    // An error tied to no region has a standard message; the others are built in Shift-JIS and
    // converted for the terminal.
    say(e.region() == ErrorRegion::none ? standardErrorMessage(e.number())
                                        : sjisToUtf8(loadErrorMessage(e)));
    return nullptr;
  }
  return tables;
}

// What to draw on a canvas of pages of `page`; returns the height the last
// page uses.
using Drawing = std::function<double(pages::Canvas&, PageFormat)>;

int writeDrawing(const CommandLine& cl, Format format, const Drawing& drawing) {
  // Once the canvas is gone, what the font libraries keep goes too.
  struct ReleaseFonts {
    // Locals go in reverse order, so this object must stay declared ahead of the file and the
    // canvas.
    bool pdf;
    ~ReleaseFonts() {
      if (pdf) pages::releaseFontCaches();
    }
  } release{format == Format::pdf};
  if (format == Format::pdf) {
    if (std::string missing = pages::missingFontMessage(); !missing.empty()) {
      say("senrok: " + missing);
      return kFailed;
    }
  }
  ReplacingFile file(cl.drawingPath);
  auto cannotWrite = [&](int error) {
    say("senrok: cannot write " + cl.drawingPath + ": " + std::strerror(error));
    return kFailed;
  };
  if (!file.open()) return cannotWrite(file.error());
  bool written;
  if (format == Format::svg) {
    // The SVG height is known only after drawing, so it starts at 0 and is set before finish();
    // PDF pages have a fixed size and the returned height goes unused.
    pages::SvgCanvas canvas(file.stream(), kTallSheet.width, 0);
    canvas.setPageHeight(drawing(canvas, kTallSheet));
    written = canvas.finish();
  } else {
    pages::PdfCanvas canvas(file.stream(), {kA4Landscape.width, kA4Landscape.height});
    drawing(canvas, kA4Landscape);
    written = canvas.finish();
  }
  // Kept before later calls can change errno.
  int error = errno;
  // A stop signal that came while drawing leaves the earlier file in place.
  throwIfStopped();
  if (!written) return cannotWrite(error);
  // Every return or throw above this leaves the new drawing uncommitted.
  if (!file.commit()) return cannotWrite(file.error());
  return kDrawn;
}

}  // namespace

int runDraw(const CommandLine& cl) {
  if (!cl.error.empty()) {
    say("senrok: " + cl.error + " (see senrok --help)");
    return kUsageError;
  }
  if (cl.action != BatchAction::drawLines && cl.action != BatchAction::drawJourney) {
    say("senrok-draw: give --draw-lines FILE or --draw-journey DEP ARR FILE (see senrok --help)");
    return kUsageError;
  }
  Format format = formatOf(cl.drawingPath);
  if (format == Format::unknown) {
    say("senrok: the name of the drawing must end in .svg or .pdf: " + cl.drawingPath);
    return kUsageError;
  }
  // Converted before the search, which takes Shift-JIS names; both are set whenever the search
  // below is reached.
  std::optional<Text> departure, arrival;
  if (cl.action == BatchAction::drawJourney) {
    departure = utf8ToSjis(cl.departureUtf8);
    arrival = utf8ToSjis(cl.arrivalUtf8);
    if (!departure || !arrival) {
      say("senrok: a station name holds a character without a Shift-JIS form");
      return kUsageError;
    }
    if (*departure == *arrival) {
      say("発駅と着駅が同じでは意味がない");
      return kUsageError;
    }
  }
  std::unique_ptr<RailwayTables> tables = load(cl);
  if (!tables) return kFailed;
  const RailwayTables& network = *tables;
  if (cl.action == BatchAction::drawLines) {
    return writeDrawing(cl, format, [&](pages::Canvas& canvas, PageFormat page) {
      return drawLineDiagrams(network, canvas, page);
    });
  }
  // The answer the text interface would give, taken as journeys.
  JourneySearch search(network);
  NullScreen screen;
  NullDestination destination;
  NullBuzzer buzzer;
  Sink sink(screen, destination);
  // A pointer, because it is assigned inside the try and used after it; `search` stays alive until
  // the drawing is done.
  const QueryAnswer* answer;
  try {
    answer = &search.searchJourney(*departure, *arrival, sink, buzzer);
  } catch (const SenrokError& e) {
    say(standardErrorMessage(e.number()));
    return kFailed;
  }
  return writeDrawing(cl, format, [&](pages::Canvas& canvas, PageFormat page) {
    return drawJourneyDiagram(network, *answer, canvas, page);
  });
}

}  // namespace senrok::diagrams
