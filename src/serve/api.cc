/*
 * Turns a GET or HEAD request into an HttpReply: it checks the parameters, picks the railway
 * tables with or without fares, runs a search or lookup, and renders JSON, text, SVG or PDF.
 * answerRequest checks the method, then answer picks a handler by path. Helpers report a fault by
 * throwing BadRequest, which answerRequest turns into a JSON error reply. Handlers for one journey
 * borrow a JourneySearch from a shared pool through RequestSearch, unless more than two changes
 * are asked for. The sweep makes its own search and returns a function that yields one pair of
 * cities per call.
 */
#include "serve/api.h"

#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "base/error.h"
#include "data/journey.h"
#include "diagrams/journey_diagram.h"
#include "diagrams/line_diagram.h"
#include "diagrams/page_format.h"
#include "output/sink.h"
#include "output/stream_destination.h"
#include "pages/pdf_canvas.h"
#include "pages/svg_canvas.h"
#include "report/json_report.h"
#include "report/line_listing.h"
#include "search/journey_search.h"
#include "serve/embedded_files.h"
#include "services/null_console.h"
#include "shell/stations_command.h"
#include "text/sjis.h"
#include "text/utf8.h"

namespace senrok::serve {
namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kJsonLines = "application/jsonl; charset=utf-8";
constexpr const char* kSvg = "image/svg+xml";
constexpr const char* kPdf = "application/pdf";
// The longest station name or search text taken, in bytes.
constexpr size_t kMaxTextBytes = 200;
// The most stations one answer of /stations lists.
constexpr size_t kMaxStationsLimit = 100;

// The bytes the batch interface would write to standard output.
class StringStream : public ByteStream {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  bool flush() override { return true; }
  int error() const override { return 0; }
  std::string text;
};

// Lets a search run for its returned QueryAnswer alone: the text it writes on the way is dropped.
class NoDestination : public OutputDestination {
 public:
  void write(std::string_view) override {}
  void endLine() override {}
};

// A fault of the request, said to its sender.
struct BadRequest {
  // Not limited to 4xx: pdf throws 500 when the font is missing or the canvas fails.
  int status;
  std::string message;
};

HttpReply reply(std::string contentType, std::string body) {
  HttpReply r;
  r.contentType = std::move(contentType);
  r.body = std::move(body);
  return r;
}

// The first entry wins when a name is repeated. The pointer leads into the request and is valid
// while that lives; null means absent, as distinct from present but empty.
const std::string* parameter(const HttpRequest& request, std::string_view name) {
  for (const auto& [key, value] : request.parameters) {
    if (key == name) return &value;
  }
  return nullptr;
}

// A text parameter: there, well-formed UTF-8, without controls, not too long.
std::string textParameter(const HttpRequest& request, std::string_view name) {
  const std::string* value = parameter(request, name);
  std::string quoted = "\"" + std::string(name) + "\"";
  if (!value || value->empty()) throw BadRequest{400, "the parameter " + quoted + " is missing"};
  if (!isWellFormedUtf8(*value)) {
    throw BadRequest{400, "the parameter " + quoted + " is not UTF-8"};
  }
  // Counted in bytes, not characters: kanji of three bytes each fit 66 times (198 bytes), but not
  // 67 times (201).
  if (value->size() > kMaxTextBytes)
    throw BadRequest{400, "the parameter " + quoted + " is too long"};
  // Read as unsigned, since the bytes of multi-byte characters are 0x80 and up; in a signed char
  // they would be negative and pass for controls below 0x20.
  for (unsigned char c : *value) {
    if (c < 0x20 || c == 0x7f) {
      throw BadRequest{400, "the parameter " + quoted + " holds a control character"};
    }
  }
  return *value;
}

// A station name in Shift-JIS.
Text stationParameter(const HttpRequest& request, std::string_view name) {
  std::optional<Text> sjis = utf8ToSjis(textParameter(request, name));
  if (!sjis) {
    throw BadRequest{400, "the parameter \"" + std::string(name) +
                              "\" holds a character without a Shift-JIS form"};
  }
  return *sjis;
}

// Whether the request asks for fares; refused when there is no fare table.
bool withFares(const ServedNetwork& network, const HttpRequest& request) {
  // The value is checked before the table, so "yes" gives 400 even where no fare table exists,
  // while "1" gives 409 there.
  const std::string* fares = parameter(request, "fares");
  if (!fares || *fares == "0") return false;
  if (*fares != "1") throw BadRequest{400, "the parameter \"fares\" must be 0 or 1"};
  if (!network.withFares) throw BadRequest{409, "there is no fare table"};
  return true;
}

// The tables to answer from: with fares when asked for and there.
const RailwayTables& tablesFor(const ServedNetwork& network, const HttpRequest& request) {
  return withFares(network, request) ? *network.withFares : *network.plain;
}

BeyondTwoChanges beyondOf(const HttpRequest& request) {
  const std::string* changes = parameter(request, "changes");
  if (!changes) return {};
  // One character is compared as a digit, so "37" fails on its length and "2" on the lower bound.
  // This holds while kMaxChanges is at most 9.
  if (changes->size() != 1 || (*changes)[0] < '3' || (*changes)[0] > '0' + kMaxChanges) {
    throw BadRequest{400, "the parameter \"changes\" must be a number of changes from 3 to " +
                              std::to_string(kMaxChanges)};
  }
  return {BeyondTwoChanges::Use::answer, (*changes)[0] - '0'};
}

// A search as the request asks for it: one of the pool, or, beyond two
// changes, one of its own.
class RequestSearch {
 public:
  RequestSearch(const ServedNetwork& network, const HttpRequest& request)
      : tables_(tablesFor(network, request)) {
    // A bad "changes" throws here, before anything is taken from the pool, so nothing is left to
    // give back.
    BeyondTwoChanges beyond = beyondOf(request);
    if (beyond.use != BeyondTwoChanges::Use::none) {
      search_ = std::make_unique<JourneySearch>(tables_, beyond);
    } else {
      // The pool has to match tables_, because a pool builds its searches on one fixed set of
      // tables.
      pool_ = tables_.hasFares ? network.fareSearches.get() : network.plainSearches.get();
      search_ = pool_->take();
    }
  }
  ~RequestSearch() {
    // Runs also when an exception unwinds the handler, so a borrowed search still goes back. pool_
    // stays null for a search of the request's own, which is destroyed with search_.
    if (pool_) pool_->giveBack(std::move(search_));
  }
  RequestSearch(const RequestSearch&) = delete;
  RequestSearch& operator=(const RequestSearch&) = delete;
  const RailwayTables& tables() const { return tables_; }
  JourneySearch& operator*() { return *search_; }

 private:
  // Refers into the ServedNetwork, which must outlive this object.
  const RailwayTables& tables_;
  SearchPool* pool_ = nullptr;
  std::unique_ptr<JourneySearch> search_;
};

struct Stations {
  Text departure, arrival;
};

Stations stationsOf(const HttpRequest& request) {
  // Braced initializers are evaluated left to right, so when both names are bad the fault of
  // "from" is the one reported.
  Stations s{stationParameter(request, "from"), stationParameter(request, "to")};
  if (s.departure == s.arrival) throw BadRequest{400, "発駅と着駅が同じでは意味がない"};
  return s;
}

// The answer for the request's stations, its text written nowhere.
const QueryAnswer& answerOf(RequestSearch& search, const Stations& s) {
  NoDestination none;
  Sink sink(none);
  NullBuzzer buzzer;
  // Callers finish with the answer while `search` is alive: the reference comes from a
  // JourneySearch that another request may take once it is given back.
  return (*search).searchJourney(s.departure, s.arrival, sink, buzzer);
}

HttpReply query(const ServedNetwork& network, const HttpRequest& request) {
  Stations s = stationsOf(request);
  // Made after the stations are checked, so a request with bad names neither takes nor builds a
  // search.
  RequestSearch search(network, request);
  return reply(kJson, jsonLine(answerJson(search.tables(), answerOf(search, s))));
}

HttpReply queryText(const ServedNetwork& network, const HttpRequest& request) {
  Stations s = stationsOf(request);
  RequestSearch search(network, request);
  const std::string* encoding = parameter(request, "encoding");
  bool sjis = encoding && *encoding == "sjis";
  if (encoding && !sjis && *encoding != "utf-8") {
    throw BadRequest{400, "the parameter \"encoding\" must be utf-8 or sjis"};
  }
  StringStream out;
  {
    // The block ends the sink and its destination before out.text is moved away, so neither is
    // left holding a stream whose text is gone.
    StreamDestination destination(out, sjis);
    Sink sink(destination);
    NullBuzzer buzzer;
    (*search).searchJourney(s.departure, s.arrival, sink, buzzer);
  }
  if (!sjis) return reply("text/plain; charset=utf-8", std::move(out.text));
  HttpReply r = reply("text/plain; charset=Shift_JIS", std::move(out.text));
  r.headers.push_back({"Content-Disposition", "attachment; filename=\"RESULT.DAT\""});
  return r;
}

// Every pair of the major cities in the sweep's order, one JSON line each,
// made as the reply is sent.
HttpReply sweep(const std::shared_ptr<const ServedNetwork>& network, const HttpRequest& request) {
  // Lives on the heap behind a shared_ptr because it must outlast this call, and because `sink`
  // refers to the `none` beside it, so the object has to stay in place. Members are destroyed in
  // reverse order, so `search` goes before the network that holds its tables.
  struct Sweep {
    Sweep(std::shared_ptr<const ServedNetwork> n, const RailwayTables& t, BeyondTwoChanges beyond)
        : network(std::move(n)), tables(t), search(t, beyond) {}
    std::shared_ptr<const ServedNetwork> network;  // holds `tables`
    const RailwayTables& tables;
    JourneySearch search;
    NoDestination none;
    Sink sink{none};
    NullBuzzer buzzer;
    int i = 1, j = 2;
  };
  // Both parameters are checked here, before the stream exists, so a fault can still become an
  // ordinary error reply.
  auto state = std::make_shared<Sweep>(network, tablesFor(*network, request), beyondOf(request));
  HttpReply r;
  r.contentType = kJsonLines;
  r.stream = [state](std::string& out) {
    Sweep& s = *state;
    // The last pair is (n-1, n) for n cities. After it i becomes n, and the next call ends the
    // stream without adding to `out`.
    if (s.i >= kMajorCityCount) return false;
    const QueryAnswer& answer =
        s.search.searchJourney(s.tables.majorCity[s.i], s.tables.majorCity[s.j], s.sink, s.buzzer);
    out += jsonLine(answerJson(s.tables, answer));
    // Pairs are unordered and a city is not paired with itself, so j restarts just past i: with 30
    // cities, (1, 30) is followed by (2, 3).
    if (++s.j > kMajorCityCount) {
      ++s.i;
      s.j = s.i + 1;
    }
    return true;
  };
  return r;
}

HttpReply stations(const ServedNetwork& network, const HttpRequest& request) {
  CommandLine asked;
  asked.stationsUtf8 = textParameter(request, "q");
  asked.jsonOutput = true;
  if (const std::string* limit = parameter(request, "limit")) {
    // At most three digits keeps std::stoul from throwing. Malformed text such as "-1" becomes 0,
    // so the range check below refuses it along with "0" and "101".
    bool digits = !limit->empty() && limit->size() <= 3 &&
                  limit->find_first_not_of("0123456789") == std::string::npos;
    asked.limit = digits ? std::stoul(*limit) : 0;
    if (asked.limit < 1 || asked.limit > kMaxStationsLimit) {
      throw BadRequest{400, "the parameter \"limit\" must be a number from 1 to " +
                                std::to_string(kMaxStationsLimit)};
    }
  }
  StringStream out;
  // Requests on different threads share the lookup, so the lock is held until its output has been
  // written in full.
  std::lock_guard<std::mutex> lock(*network.lookupGuard);
  writeStations(*network.lookup, asked, out);
  return reply(kJson, std::move(out.text));
}

template <typename Draw>
HttpReply svg(Draw draw) {
  std::ostringstream out;
  pages::SvgCanvas canvas(out, diagrams::kTallSheet.width, 0);
  // The canvas starts with height 0 because the height is known only once the drawing is done;
  // `draw` returns it, and it must be set before finish().
  canvas.setPageHeight(draw(canvas));
  canvas.finish();
  return reply(kSvg, out.str());
}

// `name` as a header parameter value (the UTF-8 bytes, percent-encoded).
std::string percentEncoded(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because std::isalnum is undefined for negative values other than EOF.
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else {
      // The high four bits give the first digit and the low four the second: 0xE6 becomes %E6, and
      // a quotation mark (0x22) becomes %22, so it can't end the header value early.
      out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return out;
}

// The drawing on A4 landscape pages, as the draw program writes it to a .pdf
// file, offered for download as `name` (UTF-8), or `fallback` where names are ASCII.
template <typename Draw>
HttpReply pdf(Draw draw, const std::string& fallback, const std::string& name) {
  // Without the font the text would come out in another one, off its columns.
  if (std::string missing = pages::missingFontMessage(); !missing.empty()) {
    throw BadRequest{500, missing};
  }
  std::ostringstream out;
  {
    pages::PdfCanvas canvas(out, {diagrams::kA4Landscape.width, diagrams::kA4Landscape.height});
    draw(canvas, diagrams::kA4Landscape);
    // finish() comes before out.str() below, and its result decides whether there is a document to
    // send at all.
    if (!canvas.finish()) throw BadRequest{500, "the drawing could not be made"};
  }
  HttpReply r = reply(kPdf, out.str());
  r.headers.push_back({"Content-Disposition", "attachment; filename=\"" + fallback +
                                                  "\"; filename*=UTF-8''" + percentEncoded(name)});
  return r;
}

HttpReply journeyDrawing(const ServedNetwork& network, const HttpRequest& request, bool asPdf) {
  Stations s = stationsOf(request);
  RequestSearch search(network, request);
  const QueryAnswer& answer = answerOf(search, s);
  // Captures by reference, which holds because both svg and pdf call it before this function
  // returns.
  auto draw = [&](pages::Canvas& canvas, diagrams::PageFormat page) {
    return diagrams::drawJourneyDiagram(search.tables(), answer, canvas, page);
  };
  if (asPdf) {
    // Neither pointer can be null: stationsOf has already thrown if a name was absent. The UTF-8
    // originals are used here, not the Shift-JIS forms.
    std::string name = *parameter(request, "from") + "-" + *parameter(request, "to") + ".pdf";
    return pdf(draw, "journey.pdf", name);
  }
  return svg([&](pages::Canvas& canvas) { return draw(canvas, diagrams::kTallSheet); });
}

std::string_view extensionOf(std::string_view path) {
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a directory: "a.b/c" has no extension, while
  // "web/app.js" has ".js".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return path.substr(dot);
}

const char* contentTypeOf(std::string_view path) {
  std::string_view extension = extensionOf(path);
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".js") return "text/javascript; charset=utf-8";
  if (extension == ".css") return "text/css; charset=utf-8";
  if (extension == ".svg") return kSvg;
  if (extension == ".json") return kJson;
  if (extension == ".png") return "image/png";
  if (extension == ".ico") return "image/x-icon";
  return "application/octet-stream";
}

HttpReply answer(const std::shared_ptr<const ServedNetwork>& network, const HttpRequest& request) {
  const std::string& path = request.path;
  if (path == "/healthz") return reply("text/plain; charset=utf-8", "ok\n");
  if (path == "/api/v1/query") return query(*network, request);
  if (path == "/api/v1/query.txt") return queryText(*network, request);
  // Passes the shared_ptr itself, not the object, because the streamed reply has to keep the
  // network alive after this returns.
  if (path == "/api/v1/sweep") return sweep(network, request);
  if (path == "/api/v1/lines") return reply(kJson, jsonLine(networkJson(*network->plain)));
  if (path == "/api/v1/stations") return stations(*network, request);
  if (path == "/api/v1/journey.svg") return journeyDrawing(*network, request, false);
  if (path == "/api/v1/journey.pdf") return journeyDrawing(*network, request, true);
  auto lines = [&](pages::Canvas& canvas, diagrams::PageFormat page) {
    return diagrams::drawLineDiagrams(*network->plain, canvas, page);
  };
  if (path == "/api/v1/lines.svg") {
    return svg([&](pages::Canvas& canvas) { return lines(canvas, diagrams::kTallSheet); });
  }
  if (path == "/api/v1/lines.pdf") return pdf(lines, "lines.pdf", "lines.pdf");
  std::string_view bytes;
  if (path == "/api/v1/openapi.json" && findEmbeddedFile("doc/openapi.json", bytes)) {
    return reply(kJson, std::string(bytes));
  }
  // The page and its files; a name with ".." or a second "/" is none of them.
  std::string name = path == "/" ? "web/index.html" : "web" + path;
  if (path.find("..") == std::string::npos && findEmbeddedFile(name, bytes)) {
    return reply(contentTypeOf(name), std::string(bytes));
  }
  throw BadRequest{404, "no such resource"};
}

}  // namespace

HttpReply errorReply(int status, const std::string& message) {
  HttpReply r = reply(kJson, jsonLine({{"error", message}}));
  r.status = status;
  return r;
}

HttpReply answerRequest(const std::shared_ptr<const ServedNetwork>& network,
                        const HttpRequest& request) {
  // Checked before the path, so a POST to an unknown path gets 405, not 404. HEAD is answered just
  // like GET here, body included.
  if (request.method != "GET" && request.method != "HEAD") {
    HttpReply r = errorReply(405, "only GET is served");
    r.headers.push_back({"Allow", "GET, HEAD"});
    return r;
  }
  // Other exception types pass through to the caller. The pieces of a streamed reply are made
  // after this returns, outside these handlers.
  try {
    return answer(network, request);
  } catch (const BadRequest& bad) {
    return errorReply(bad.status, bad.message);
  } catch (const SenrokError& e) {
    return errorReply(500, standardErrorMessage(e.number()));
  } catch (const std::bad_alloc&) {
    return errorReply(503, "out of memory");
  }
}

}  // namespace senrok::serve
