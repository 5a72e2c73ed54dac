/*
 * Answers HTTP requests on the library's own threads and writes an access-log line as each one
 * ends. start() opens the listening socket and registers the callbacks. onRequest runs more than
 * once for a request: its first call makes an Exchange, a later one asks the handler and queues
 * the reply, and readStream then feeds out a streamed body. onCompleted passes the Exchange to
 * finished(), which logs and frees it. The count raised in began() and lowered in finished() is
 * what stop() waits on.
 */
#include "platform/http_server.h"

#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace senrok {

// One request from its first byte to its last sent one.
struct HttpServer::Exchange {
  HttpServer* server = nullptr;
  // The clock starts when the exchange is made, which onRequest does once the headers are in.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::string client, method, url;
  // 0 until a reply is queued; onRequest reads it to tell whether the request was already refused.
  int status = 0;
  size_t bytes = 0;
  // The streamed body: what is made and not yet handed to the library.
  std::function<bool(std::string&)> stream;
  std::string pending;
  // Offset into `pending` of the first byte not handed over; equal to its size when more must be
  // made.
  size_t sent = 0;
};

namespace {

// A refusal made before the request reaches the handler.
HttpReply reply(int status, const std::string& error) {
  HttpReply r;
  r.status = status;
  r.contentType = "application/json";
  r.body = "{\"error\":\"" + error + "\"}\n";
  return r;
}

std::string addressText(const sockaddr* address) {
  if (!address) return "-";
  char host[NI_MAXHOST];
  // getnameinfo wants the length that belongs to the address family. NI_NUMERICHOST keeps it from
  // asking a name server, which would hold up the polling thread.
  socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  if (getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) return "-";
  return host;
}

// The request line as the log shows it: what a client sent may hold
// anything, so every byte outside printable ASCII is written as %XX.
std::string printable(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that a byte from 0x80 up gives a valid index into kHex: 0xE6 becomes %E6. Space,
  // quote and % are escaped too, so the quoted field of the log line cannot end early and a sent
  // "%41" shows as "%2541".
  for (unsigned char c : text) {
    if (c > 0x20 && c < 0x7f && c != '"' && c != '%') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

MHD_Result collectParameter(void* cls, MHD_ValueKind, const char* key, size_t keySize,
                            const char* value, size_t valueSize) {
  auto* parameters = static_cast<std::vector<std::pair<std::string, std::string>>*>(cls);
  // A parameter without "=" comes with a null value and is kept as an empty one. A repeated key
  // gives a pair each time.
  parameters->emplace_back(std::string(key, keySize),
                           value ? std::string(value, valueSize) : std::string());
  return MHD_YES;
}

ssize_t readStream(void* cls, uint64_t, char* buffer, size_t max) {
  auto* exchange = static_cast<HttpServer::Exchange*>(cls);
  try {
    // A loop, because the stream may return true without having added anything; it is then asked
    // again. Bytes it adds while returning false are not sent.
    while (exchange->sent == exchange->pending.size()) {
      exchange->pending.clear();
      exchange->sent = 0;
      if (!exchange->stream || !exchange->stream(exchange->pending)) {
        exchange->stream = nullptr;
        return MHD_CONTENT_READER_END_OF_STREAM;
      }
    }
  } catch (...) {  // the answer cannot go on: the client sees it cut short
    return MHD_CONTENT_READER_END_WITH_ERROR;
  }
  // At most `max` bytes fit the library's buffer. With 40000 pending and a `max` of 16384, three
  // calls hand over 16384, 16384 and 7232.
  size_t n = std::min(max, exchange->pending.size() - exchange->sent);
  std::memcpy(buffer, exchange->pending.data() + exchange->sent, n);
  exchange->sent += n;
  exchange->bytes += n;
  return static_cast<ssize_t>(n);
}

MHD_Result queue(MHD_Connection* connection, HttpServer::Exchange& exchange, HttpReply reply) {
  MHD_Response* response;
  if (reply.stream) {
    exchange.stream = std::move(reply.stream);
    // The callback keeps a pointer to the exchange, which therefore has to live until onCompleted.
    response = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 16 * 1024, readStream, &exchange,
                                                 nullptr);
  } else {
    // HEAD sends the headers alone.
    exchange.bytes = exchange.method == MHD_HTTP_METHOD_HEAD ? 0 : reply.body.size();
    // The reply dies when this function returns, before the body is sent, so the library must take
    // a copy.
    response = MHD_create_response_from_buffer(
        reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
  }
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
  MHD_add_response_header(response, "Content-Security-Policy", "default-src 'self'");
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  MHD_add_response_header(response, "Cache-Control", "no-store");
  for (const auto& [name, value] : reply.headers) {
    MHD_add_response_header(response, name.c_str(), value.c_str());
  }
  exchange.status = reply.status;
  MHD_Result result = MHD_queue_response(connection, reply.status, response);
  // Gives up only this function's reference; a queued response is kept by the connection until it
  // is sent.
  MHD_destroy_response(response);
  return result;
}

MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                     const char*, const char*, size_t* uploadSize, void** context) {
  auto* server = static_cast<HttpServer*>(cls);
  auto* exchange = static_cast<HttpServer::Exchange*>(*context);
  if (!exchange) {
    // The headers are in; the answer waits for the end of the request, so
    // that the connection can take the next one.
    exchange = new HttpServer::Exchange;
    // Put in *context before anything is answered, so that onCompleted finds the exchange even for
    // a refused request and the count raised by began() is lowered again.
    exchange->server = server;
    *context = exchange;
    server->began();
    exchange->method = method;
    exchange->url = url;
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    exchange->client = addressText(info ? info->client_addr : nullptr);
    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const char* chunked =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING);
    // A body is refused before it is read; the connection then closes.
    if ((length && std::strcmp(length, "0") != 0) || chunked) {
      return queue(connection, *exchange, reply(413, "a request has no body"));
    }
    return MHD_YES;
  }
  // Body bytes still arriving after a refusal are marked as taken and dropped. The status check
  // keeps a second reply from being queued for the same request.
  if (*uploadSize != 0 || exchange->status != 0) {
    *uploadSize = 0;
    return MHD_YES;
  }
  // No exception may pass through the library's C frames, so whatever the handler throws becomes a
  // 503.
  try {
    HttpRequest request{method, url, {}};
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, collectParameter,
                                &request.parameters);
    return queue(connection, *exchange, server->answer(request));
  } catch (...) {  // storage ran out while answering
    return queue(connection, *exchange, reply(503, "overloaded"));
  }
}

void onCompleted(void* cls, MHD_Connection*, void** context, MHD_RequestTerminationCode code) {
  auto* exchange = static_cast<HttpServer::Exchange*>(*context);
  // Null when the request ended before onRequest was called for it; nothing was counted then, so
  // nothing is logged.
  if (!exchange) return;
  *context = nullptr;
  static_cast<HttpServer*>(cls)->finished(exchange, code == MHD_REQUEST_TERMINATED_COMPLETED_OK);
}

// What the library says goes to the access log too.
void onLibraryError(void* cls, const char* format, va_list args) {
  char text[512];
  // A message longer than 511 bytes is cut to fit.
  std::vsnprintf(text, sizeof text, format, args);
  std::string line = text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  static_cast<HttpServer*>(cls)->logLine("senrok serve: " + line);
}

}  // namespace

HttpServer::HttpServer(Handler handler, std::function<void(const std::string&)> log)
    : handler_(std::move(handler)), log_(std::move(log)) {}

HttpServer::~HttpServer() {
  // stop() leaves daemon_ null, so the daemon is not stopped twice. It ends here while handler_
  // and log_, which its callbacks use, still exist.
  if (daemon_) MHD_stop_daemon(daemon_);
}

void HttpServer::finished(Exchange* exchange, bool completed) {
  auto elapsed = std::chrono::steady_clock::now() - exchange->start;
  double ms = std::chrono::duration<double, std::milli>(elapsed).count();
  char figures[96];
  std::snprintf(figures, sizeof figures, " %d %zu %.3fms%s", exchange->status, exchange->bytes, ms,
                completed ? "" : " cut");
  log_(exchange->client + " \"" + printable(exchange->method) + " " + printable(exchange->url) +
       "\"" + figures);
  delete exchange;
  // Lowered last: once stop() sees zero, the log lines of those requests are written.
  --inFlight_;
}

namespace {

// Room for every connection allowed, as far as the hard limit lets.
void raiseOpenFileLimit(rlim_t wanted) {
  rlimit limit;
  // Only the soft limit is raised, never lowered. A failure is ignored, and the server starts with
  // the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) return;
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

std::string HttpServer::start(const std::string& host, int port, const HttpServerLimits& limits) {
  // With the default 4096 connections this asks for 4160 descriptors.
  raiseOpenFileLimit(limits.connections + 64);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (int e = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); e != 0) {
    return "cannot listen on " + host + ": " + gai_strerror(e);
  }
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC |
                   MHD_USE_ERROR_LOG | MHD_USE_TURBO;
  // Only the first address found is used, and this flag has to agree with its family.
  if (found->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
  // The options pass through C varargs, so each value must have the very type the library reads:
  // size_t for the memory limit, unsigned int for the other numbers. A thread count of 0 is taken
  // as 1.
  daemon_ = MHD_start_daemon(
      flags, 0, nullptr, nullptr, onRequest, this, MHD_OPTION_EXTERNAL_LOGGER, onLibraryError, this,
      MHD_OPTION_SOCK_ADDR, found->ai_addr, MHD_OPTION_THREAD_POOL_SIZE,
      static_cast<unsigned>(std::max(1u, limits.threads)), MHD_OPTION_CONNECTION_LIMIT,
      limits.connections, MHD_OPTION_CONNECTION_TIMEOUT, limits.idleSeconds,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.requestBytes, MHD_OPTION_LISTEN_BACKLOG_SIZE,
      1024u, MHD_OPTION_NOTIFY_COMPLETED, onCompleted, this, MHD_OPTION_END);
  // Built before freeaddrinfo, which may change errno.
  std::string error =
      daemon_ ? "" : "cannot listen on " + host + ":" + service + ": " + std::strerror(errno);
  freeaddrinfo(found);
  if (!daemon_) return error;
  // With port 0 the system chose the port, so the bound one is asked for.
  const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
  port_ = info ? info->port : port;
  return {};
}

void HttpServer::stop(int graceMilliseconds) {
  if (!daemon_) return;
  // Quiescing stops the accepting and hands the listening socket back, to be closed here.
  // Connections already open go on being served.
  MHD_socket listening = MHD_quiesce_daemon(daemon_);
  if (listening != MHD_INVALID_SOCKET) ::close(listening);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMilliseconds);
  // Idle kept-alive connections are not counted and so do not delay the end. Requests still
  // running at the deadline are cut by MHD_stop_daemon.
  while (inFlight_ > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

}  // namespace senrok
