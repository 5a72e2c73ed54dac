// Load, one query of each kind, the listing and the sweep, with the indexed
// search against the exhaustive scans in the same run.
//
//   build/senrok_benchmark                      run the benchmarks
//   build/senrok_benchmark --write-worst-case D write the full-capacity
//                                               network to D/SENROK.DAT
//   build/senrok_benchmark --write-shared-cities D  the network whose sweep
//                                               writes the most, to D/SENROK.DAT
//   build/senrok_benchmark --write-real-names D  a full-capacity network of
//                                               2970 real-looking station
//                                               names, to D/SENROK.DAT
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "data/builtin_lists.h"
#include "data/loader.h"
#include "data/station_names.h"
#include "data/station_readings.h"
#include "output/stream_destination.h"
#include "platform/mecab_dictionary.h"
#include "platform/print_job.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "report/line_listing.h"
#include "search/indexed_finder.h"
#include "search/journey_search.h"
#include "services/null_console.h"
#include "shell/menu.h"
#include "shell/print_notices.h"
#include "shell/sweep.h"
#include "support/file_bytes.h"
#include "support/literal_finder.h"
#include "support/memory_screen.h"
#include "support/network.h"
#include "support/network_generator.h"
#include "support/recording_sink.h"
#include "terminal/screen_grid.h"
#include "text/sjis.h"

namespace senrok {
namespace {

std::string readSample() {
  return fileBytes(std::string(SENROK_SOURCE_DIR) + "/examples/SENROK.DAT");
}

const std::string& worstCaseBytes() {
  static const std::string bytes = sjisFile(worstCaseNetwork().routeData);
  return bytes;
}

std::unique_ptr<RailwayTables> tablesFrom(const std::string& bytes) {
  auto t = std::make_unique<RailwayTables>();
  fillBuiltinTables(*t);
  parseRouteData(*t, bytes);
  return t;
}

const RailwayTables& worstCase() {
  static auto t = tablesFrom(worstCaseBytes());
  return *t;
}

const RailwayTables& sharedCities() {
  static auto t = tablesFrom(sjisFile(sharedCitiesNetwork().routeData));
  return *t;
}

const RailwayTables& sample() {
  static auto t = tablesFrom(readSample());
  return *t;
}

// A destination that keeps only a count, as output to /dev/null would.
class CountingDestination : public OutputDestination {
 public:
  void write(std::string_view t) override { bytes += t.size(); }
  void endLine() override { bytes += 2; }
  size_t bytes = 0;
};

std::unique_ptr<JourneySearch> makeSearch(const RailwayTables& t, bool literal) {
  return literal ? std::make_unique<JourneySearch>(t, std::make_unique<LiteralFinder>(t))
                 : std::make_unique<JourneySearch>(t);
}

// Text of bytes that begin no character, as a station name may be: the
// time must grow with the length, not with its square.
void BM_DecodeBadBytes(benchmark::State& state) {
  std::string text(static_cast<size_t>(state.range(0)), '\x80');
  for (auto _ : state) benchmark::DoNotOptimize(sjisToUtf8(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DecodeBadBytes)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// A report's text, most of it two-byte characters.
void BM_DecodeReport(benchmark::State& state) {
  Text line =
      sj("＝＝＝　乗換なし　＝＝＝線1経由の特急号1・号10号にて距離は  14.0km  所要時間は約 0: 5");
  std::string out;
  for (auto _ : state) {
    out.clear();
    appendSjisAsUtf8(out, line);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_DecodeReport);

void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    auto t = tablesFrom(worstCaseBytes());
    IndexedFinder finder(*t);
    benchmark::DoNotOptimize(finder);
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void query(benchmark::State& state, const RailwayTables& t, const char* from, const char* to) {
  auto search = makeSearch(t, state.range(0) == 1);
  NullScreen screen;
  CountingDestination out;
  NullBuzzer buzzer;
  Sink sink(screen, out);
  Text a = sj(from), b = sj(to);
  for (auto _ : state) search->searchJourney(a, b, sink, buzzer);
  state.SetLabel(state.range(0) == 1 ? "literal" : "indexed");
}

void BM_ThroughQuery(benchmark::State& s) { query(s, worstCase(), "名古屋", "京都"); }
void BM_OneChangeQuery(benchmark::State& s) { query(s, sample(), "東京", "秋田"); }
void BM_TwoChangeWorstCase(benchmark::State& s) { query(s, worstCase(), "東京", "大阪"); }
BENCHMARK(BM_ThroughQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneChangeQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoChangeWorstCase)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoChangeWorstCase)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_List(benchmark::State& state) {
  NullScreen screen;
  CountingDestination out;
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  Sink sink(screen, out);
  for (auto _ : state) listAllLines(worstCase(), sink, keyboard, buzzer);
}
BENCHMARK(BM_List)->Unit(benchmark::kMicrosecond);

void sweep(benchmark::State& state, const RailwayTables& t) {
  auto search = makeSearch(t, state.range(0) == 1);
  NullScreen screen;
  CountingDestination out;
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  Sink sink(screen, out);
  for (auto _ : state) sweepMajorCities(t, *search, sink, keyboard, buzzer);
  state.SetLabel(state.range(0) == 1 ? "literal" : "indexed");
}
void BM_SweepWorstCase(benchmark::State& s) { sweep(s, worstCase()); }
// With --changes N (the argument): the journeys with the fewest changes up
// to N where nothing is found within two, as the batch interface answers.
void sweepBeyond(benchmark::State& state, const RailwayTables& t) {
  int changes = static_cast<int>(state.range(0));
  JourneySearch search(t, {BeyondTwoChanges::Use::answer, changes});
  NullScreen screen;
  CountingDestination out;
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  Sink sink(screen, out);
  for (auto _ : state) sweepMajorCities(t, search, sink, keyboard, buzzer);
}
void BM_SweepWorstCaseChanges(benchmark::State& s) { sweepBeyond(s, worstCase()); }
void BM_SweepSampleChanges(benchmark::State& s) { sweepBeyond(s, sample()); }
void BM_SweepSample(benchmark::State& s) { sweep(s, sample()); }
// Some 10,000 through journeys and 1.2 MB of results: the report path.
void BM_SweepSharedCities(benchmark::State& s) { sweep(s, sharedCities()); }
// One sweep of the shared-cities network, written through `sink`.
void sweepSharedCities(JourneySearch& search, Sink& sink) {
  NullKeyboard keyboard;
  NullBuzzer buzzer;
  sweepMajorCities(sharedCities(), search, sink, keyboard, buzzer);
}

// The same as the batch interface writes it: straight to a stream, in UTF-8.
void BM_SweepSharedCitiesToStream(benchmark::State& state) {
  class CountingStream : public ByteStream {
   public:
    void write(std::string_view b) override { bytes += b.size(); }
    bool flush() override { return true; }
    int error() const override { return 0; }
    size_t bytes = 0;
  } stream;
  JourneySearch search(sharedCities());
  StreamDestination out(stream, false);
  Sink sink(out);
  for (auto _ : state) sweepSharedCities(search, sink);
}
BENCHMARK(BM_SweepSharedCitiesToStream)->Unit(benchmark::kMillisecond);

// The lines the shared-cities sweep gives its destination.
const std::vector<Text>& sharedCitiesLines() {
  static const std::vector<Text> kept = [] {
    class LineList : public OutputDestination {
     public:
      void write(std::string_view t) override { line += t; }
      void endLine() override {
        lines.push_back(line);
        line.clear();
      }
      Text line;
      std::vector<Text> lines;
    } lines;
    JourneySearch search(sharedCities());
    NullScreen screen;
    Sink sink(screen, lines);
    sweepSharedCities(search, sink);
    return lines.lines;
  }();
  return kept;
}

// The shared-cities sweep's lines put into the screen's cells, as the
// interactive sweep does.
void BM_ScreenGridSharedCities(benchmark::State& state) {
  ScreenGrid grid;
  for (auto _ : state) {
    for (const Text& line : sharedCitiesLines()) {
      grid.write(line);
      grid.newline();
    }
  }
}
BENCHMARK(BM_ScreenGridSharedCities)->Unit(benchmark::kMillisecond);

// The sweep as the interactive program makes it: beside a screen of cells,
// each line copied for a printer that takes UTF-8, as a print job does.
void BM_SweepSharedCitiesOnScreen(benchmark::State& state) {
  class Printer : public OutputDestination {
   public:
    void write(std::string_view t) override { appendSjisAsUtf8(waiting, t); }
    void endLine() override {
      waiting += '\n';
      if (waiting.size() >= 4096) waiting.clear();
    }
    std::string waiting;
  } printer;
  JourneySearch search(sharedCities());
  MemoryScreen screen;
  Sink sink(screen, printer);
  for (auto _ : state) {
    sweepSharedCities(search, sink);
    benchmark::DoNotOptimize(screen.cursorRow());  // the last frame's cells
  }
}
BENCHMARK(BM_SweepSharedCitiesOnScreen)->Unit(benchmark::kMillisecond);

// From the last line of the shared-cities sweep (1.2 MB for the printer) to
// the menu drawn: the job handed to a real print command, which senrok
// never waits for, its news asked for, the menu drawn. With Arg 0 the
// command does not end within the run (it sleeps), with 1 it reads the
// whole text and ends, with 2 it fails at once.
void BM_MenuAfterThePrintedSweep(benchmark::State& state) {
  static const char* const kCommands[] = {"exec sleep 2", "exec cat >/dev/null", "exit 1"};
  SystemProcesses processes;
  Printer printer(shellPrintProgram(kCommands[state.range(0)]), processes);
  MemoryScreen screen;
  OutputName printerName;
  for (auto _ : state) {
    state.PauseTiming();
    auto job = std::make_unique<PrintJob>(printer);
    for (const Text& line : sharedCitiesLines()) {
      job->write(line);
      job->endLine();
    }
    state.ResumeTiming();
    job->close();
    benchmark::DoNotOptimize(printer.news());
    drawMenu(screen, sj("2025年4月現在"), printerName.name);
  }
}
BENCHMARK(BM_MenuAfterThePrintedSweep)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK(BM_SweepWorstCase)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepWorstCaseChanges)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepSampleChanges)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepSharedCities)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 2970 names, as many as 99 lines of 30 stations hold, each once: the
// sample's real names, then the same with a direction or 新 in front.
const std::vector<Text>& realNames() {
  static const std::vector<Text> names = [] {
    std::vector<Text> out;
    const std::vector<Text> base = stationNamesOf(sample());
    for (const char* front : {"", "東", "西", "南", "北", "新", "上", "下", "中", "本", "奥"}) {
      for (const Text& name : base) {
        if (out.size() < 99 * 30) out.push_back(sj(front) + name);
      }
    }
    return out;
  }();
  return names;
}

std::string realNamesNetwork() {
  std::string data = "'real names\r\n";
  const std::vector<Text>& names = realNames();
  for (size_t line = 0; line < 99; ++line) {
    data += sj("線") + std::to_string(line + 1) + "\r\n" + sj("号") + "\r\n1\r\n1\r\n";
    for (size_t s = 0; s < 30; ++s)
      data += names[line * 30 + s] + ",," + std::to_string(s * 5) + "\r\n";
    data += "E\r\n100\r\n";
  }
  return data + "EOF\r\n";
}

// The readings of every station of a full network, as the first Tab or the
// first miss needs them: the dictionary opened, every name read.
void BM_ReadingsOfFullCapacityNetwork(benchmark::State& state) {
  for (auto _ : state) {
    MecabDictionary dictionary;
    if (!dictionary.available()) {
      state.SkipWithError("MeCab with IPAdic is not installed");
      return;
    }
    benchmark::DoNotOptimize(stationReadings(realNames(), ReadingsFile{}, dictionary));
  }
}
BENCHMARK(BM_ReadingsOfFullCapacityNetwork)->Unit(benchmark::kMillisecond);

// One Tab on the full network once the readings are there: a romaji
// prefix, a whole reading, a kanji prefix, and kanji read by the
// dictionary (大坂, as 大阪).
void BM_TabWithReadings(benchmark::State& state) {
  static MecabDictionary dictionary;
  static StationLookup lookup(
      realNames(),
      [](const std::vector<Text>& names) {
        return stationReadings(names, ReadingsFile{}, dictionary);
      },
      dictionary);
  lookup.index();
  static const char* const typed[] = {"shin", "hakata", "新", "大坂", "o"};
  Text text = sj(typed[state.range(0)]);
  state.SetLabel(typed[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(lookup.completionsOf(text));
}
BENCHMARK(BM_TabWithReadings)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace senrok

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-worst-case") == 0) {
    std::ofstream(std::string(argv[2]) + "/SENROK.DAT", std::ios::binary)
        << senrok::worstCaseBytes();
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--write-shared-cities") == 0) {
    std::ofstream(std::string(argv[2]) + "/SENROK.DAT", std::ios::binary)
        << senrok::sjisFile(senrok::sharedCitiesNetwork().routeData);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--write-real-names") == 0) {
    std::ofstream(std::string(argv[2]) + "/SENROK.DAT", std::ios::binary)
        << senrok::realNamesNetwork();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
