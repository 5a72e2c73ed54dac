// Any bytes as a route-data file: a file that loads draws its lines, and
// the journeys between a few of its stations, as SVG in a size bounded by
// the input and as well-formed XML. A journey whose figures are beyond what
// their form holds may refuse to be drawn, as the JSON answer refuses it.
#include <expat.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/error.h"
#include "data/builtin_lists.h"
#include "data/loader.h"
#include "diagrams/journey_diagram.h"
#include "diagrams/line_diagram.h"
#include "output/sink.h"
#include "pages/svg_canvas.h"
#include "search/journey_search.h"
#include "services/null_console.h"
#include "support/recording_sink.h"

using namespace senrok;

namespace {

// Every drawing stays within this many bytes of SVG for the input's size:
// a few blocks of fixed parts and each station, name and train of the file.
size_t mostBytes(size_t inputSize) { return 256 * 1024 + 512 * inputSize; }

void checkSvg(const std::string& svg, size_t inputSize) {
  if (svg.size() > mostBytes(inputSize)) std::abort();
  XML_Parser parser = XML_ParserCreate("UTF-8");
  bool wellFormed = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!wellFormed) std::abort();
}

template <typename Draw>
void drawAndCheck(Draw draw, size_t inputSize) {
  std::ostringstream out;
  pages::SvgCanvas canvas(out, diagrams::kTallSheet.width, 0);
  canvas.setPageHeight(draw(canvas));
  if (!canvas.finish()) std::abort();
  checkSvg(out.str(), inputSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto tables = std::make_unique<RailwayTables>();
  fillBuiltinTables(*tables);
  try {
    parseRouteData(*tables, std::string(reinterpret_cast<const char*>(data), size));
  } catch (const LoadError&) {
    return 0;
  }
  drawAndCheck(
      [&](pages::Canvas& c) {
        return diagrams::drawLineDiagrams(*tables, c, diagrams::kTallSheet);
      },
      size);

  std::vector<Text> names;
  for (int L = 1; L <= tables->lineCount && names.size() < 3; ++L) {
    const Line& line = tables->line[L];
    if (line.stationCount > 0) names.push_back(line.station[1 + L % line.stationCount].stationName);
  }
  JourneySearch search(*tables);
  NullBuzzer buzzer;
  for (const Text& from : names) {
    for (const Text& to : names) {
      if (from == to) continue;
      NullScreen screen;
      RecordingDestination destination;
      Sink sink(screen, destination);
      try {
        const QueryAnswer& answer = search.searchJourney(from, to, sink, buzzer);
        drawAndCheck(
            [&](pages::Canvas& c) {
              return diagrams::drawJourneyDiagram(*tables, answer, c, diagrams::kTallSheet);
            },
            size);
      } catch (const SenrokError&) {
        // a figure beyond its form: the text and the drawing both refuse it
      }
    }
  }
  return 0;
}
