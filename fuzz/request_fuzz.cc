// Any bytes as a request of the HTTP service: the first line is the path,
// each further line a parameter "name=value", as a client may send them
// (after percent-decoding, so with any bytes). Every request is answered,
// with a status from 200 to 499 and a body; a refusal is {"error": ...};
// a streamed answer ends.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "serve/api.h"
#include "support/memory_files.h"
#include "support/network.h"

using namespace senrok;

namespace {

std::shared_ptr<const serve::ServedNetwork> network() {
  static MemoryFiles files;
  static NoReadingDictionary dictionary;
  files.add("SENROK.DAT", sjisFile("2026年12月1日現在\n"
                                   "本線\n甲・乙\n2\n1,3\n東京,,0\n名古屋,*,366\n大阪,,552.6\nE\n"
                                   "270,200\n"
                                   "支線\n丙\n5\n1\n名古屋,,0\n<&\"'>,,80\nE\n90\nEOF\n"));
  std::string fares;
  for (int i = 1; i <= 106; ++i)
    fares += std::to_string(i * 10) + "," + std::to_string(i * 100) + "\n";
  files.add("UNCHIN.DAT", fares);
  return serve::loadServedNetwork({}, files, dictionary, std::make_shared<std::mutex>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::shared_ptr<const serve::ServedNetwork> served = network();
  std::string input(reinterpret_cast<const char*>(data), size);
  HttpRequest request{"GET", {}, {}};
  size_t start = 0;
  for (int line = 0; start <= input.size(); ++line) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    std::string text = input.substr(start, end - start);
    if (line == 0) {
      request.path = text;
    } else {
      size_t equals = text.find('=');
      request.parameters.emplace_back(text.substr(0, equals),
                                      equals == std::string::npos ? "" : text.substr(equals + 1));
    }
    start = end + 1;
  }
  HttpReply reply = serve::answerRequest(served, request);
  if (reply.status < 200 || reply.status > 499) std::abort();
  if (reply.status >= 400) {
    nlohmann::json body = nlohmann::json::parse(reply.body);
    if (!body.is_object() || body.size() != 1 || !body["error"].is_string()) std::abort();
  }
  if (reply.stream) {
    std::string body;
    for (int pieces = 0; reply.stream(body); ++pieces) {
      if (pieces > 1000) std::abort();
    }
  }
  return 0;
}
