/*
 * Tests the HTTP answers by calling answerRequest directly, without a socket, and the parsing of
 * listen addresses. The fixture loads a network from the example data files held in memory, with
 * or without the fare table. One test runs a table of faulty requests and checks status and error
 * body; another drains a streamed sweep and watches how long it keeps its network alive.
 */
#include "serve/api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "serve/listen_address.h"
#include "support/file_bytes.h"
#include "support/memory_files.h"

namespace senrok::serve {
namespace {

std::string example(const std::string& name) {
  return fileBytes(std::string(SENROK_SOURCE_DIR) + "/examples/" + name);
}

class ApiTest : public ::testing::Test {
 protected:
  // Without UNCHIN.DAT the network has no fare table, which is what the 409 cases rely on.
  std::shared_ptr<const ServedNetwork> load(bool withFareTable) {
    files.add("SENROK.DAT", example("SENROK.DAT"));
    if (withFareTable) files.add("UNCHIN.DAT", example("UNCHIN.DAT"));
    return loadServedNetwork({}, files, dictionary, std::make_shared<std::mutex>());
  }
  MemoryFiles files;
  NoReadingDictionary dictionary;
};

HttpRequest get(std::string path,
                std::vector<std::pair<std::string, std::string>> parameters = {}) {
  return {"GET", std::move(path), std::move(parameters)};
}

TEST_F(ApiTest, FaultsOfTheRequestAreRefusedWithAJsonError) {
  auto network = load(false);
  struct Case {
    HttpRequest request;
    int status;
  };
  const std::string tokyo = "東京", osaka = "大阪";
  // "\xff\xfe" is malformed UTF-8, whereas the four bytes from \xf0 are well-formed but have no
  // Shift-JIS form. The length 3 keeps the zero byte inside "a\0b"; without it the string would
  // end after "a".
  const Case cases[] = {
      {get("/api/v1/query", {{"to", osaka}}), 400},
      {get("/api/v1/query", {{"from", ""}, {"to", osaka}}), 400},
      {get("/api/v1/query", {{"from", "\xff\xfe"}, {"to", osaka}}), 400},
      {get("/api/v1/query", {{"from", std::string("a\0b", 3)}, {"to", osaka}}), 400},
      {get("/api/v1/query", {{"from", "\xf0\x9f\x98\x80"}, {"to", osaka}}), 400},
      {get("/api/v1/query", {{"from", std::string(300, 'a')}, {"to", osaka}}), 400},
      {get("/api/v1/query", {{"from", tokyo}, {"to", tokyo}}), 400},
      {get("/api/v1/query", {{"from", tokyo}, {"to", osaka}, {"fares", "yes"}}), 400},
      {get("/api/v1/query", {{"from", tokyo}, {"to", osaka}, {"fares", "1"}}), 409},
      {get("/api/v1/query", {{"from", tokyo}, {"to", osaka}, {"changes", "2"}}), 400},
      {get("/api/v1/query", {{"from", tokyo}, {"to", osaka}, {"changes", "37"}}), 400},
      {get("/api/v1/query.txt", {{"from", tokyo}, {"to", osaka}, {"encoding", "x"}}), 400},
      {get("/api/v1/sweep", {{"fares", "1"}}), 409},
      {get("/api/v1/stations"), 400},
      {get("/api/v1/stations", {{"q", "a"}, {"limit", "101"}}), 400},
      {get("/api/v1/stations", {{"q", "a"}, {"limit", "-1"}}), 400},
      {get("/api/v1/sweep", {{"changes", "7"}}), 400},
      {get("/api/v1/journey.svg", {{"from", tokyo}}), 400},
      {get("/nothing"), 404},
      {get("/../web/index.html"), 404},
      {get("/web/index.html"), 404},
      {{"POST", "/api/v1/lines", {}}, 405},
  };
  for (const Case& c : cases) {
    HttpReply reply = answerRequest(network, c.request);
    EXPECT_EQ(reply.status, c.status) << c.request.path << " " << reply.body;
    // parse throws on anything but JSON, so a plain-text error body fails the test too.
    nlohmann::json body = nlohmann::json::parse(reply.body);
    EXPECT_TRUE(body.is_object() && body.size() == 1 && body["error"].is_string()) << reply.body;
  }
}

TEST_F(ApiTest, TheSweepIsMadeWhileItIsSentAndHoldsItsGeneration) {
  auto network = load(true);
  HttpReply reply = answerRequest(network, get("/api/v1/sweep", {{"fares", "1"}}));
  // A weak_ptr observes the network without owning it; after the reset below, the reply's stream
  // is the one thing left to keep it alive.
  std::weak_ptr<const ServedNetwork> held = network;
  network.reset();  // a reload in the middle of the answer
  ASSERT_TRUE(reply.stream);
  std::string body;
  int pieces = 0;
  while (reply.stream(body)) ++pieces;
  // 30 cities make 435 unordered pairs, one per call that returns true.
  EXPECT_EQ(pieces, 30 * 29 / 2);
  EXPECT_FALSE(held.expired());
  // Dropping the function frees the sweep's state; running it to its end does not, as the check
  // before shows.
  reply.stream = nullptr;
  EXPECT_TRUE(held.expired());
  EXPECT_NE(body.find("\"fare\":"), std::string::npos);
}

TEST(ListenAddressTest, TakesHostAndPort) {
  auto v4 = parseListenAddress("127.0.0.1:8080");
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->host, "127.0.0.1");
  EXPECT_EQ(v4->port, 8080);
  auto v6 = parseListenAddress("[::1]:0");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->host, "::1");
  EXPECT_EQ(v6->shownHost, "[::1]");
  // "localhost:65536" has an allowed five digits but exceeds 65535. "::1:80" splits at its last
  // colon, leaving the unbracketed host "::1", and "[]:80" has nothing between its brackets.
  for (const char* bad : {"8080", ":8080", "localhost:", "localhost:65536", "::1:80", "host:8x",
                          "[::1:80", "[]:80"}) {
    EXPECT_FALSE(parseListenAddress(bad)) << bad;
  }
}

}  // namespace
}  // namespace senrok::serve
