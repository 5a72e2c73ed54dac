// The HTTP server of `senrok serve`, over libmicrohttpd: a few threads,
// each polling many connections with epoll, so that idle or slow clients
// cost a connection slot and never a thread. Requests larger than the
// limits, with a body or idle too long are refused or dropped by the
// library before they reach the handler.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "services/http_exchange.h"

struct MHD_Daemon;

namespace senrok {

struct HttpServerLimits {
  unsigned threads = 4;
  unsigned connections = 4096;
  unsigned idleSeconds = 10;        // a connection silent this long is closed
  size_t requestBytes = 16 * 1024;  // the request line and headers
};

class HttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;
  // `log` takes one access-log line per request, from any thread.
  HttpServer(Handler handler, std::function<void(const std::string&)> log);
  ~HttpServer();  // stops at once
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Listens on `host` (a name or a numeric address) and `port` (0: any free
  // one). Returns an empty text, or what failed.
  std::string start(const std::string& host, int port, const HttpServerLimits& limits);
  int port() const { return port_; }

  // Takes no new connection, lets what is in flight end for up to
  // `graceMilliseconds`, then closes everything.
  void stop(int graceMilliseconds);

  // Internal: the library's callbacks.
  struct Exchange;
  void finished(Exchange* exchange, bool completed);
  HttpReply answer(const HttpRequest& request) { return handler_(request); }
  void logLine(const std::string& line) { log_(line); }
  void began() { ++inFlight_; }

 private:
  Handler handler_;
  std::function<void(const std::string&)> log_;
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
  std::atomic<int> inFlight_{0};
};

}  // namespace senrok
