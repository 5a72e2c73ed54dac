// One request of the HTTP service and the reply to it, free of any server
// library: the answers are made and tested without a socket.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace senrok {

struct HttpRequest {
  std::string method;
  std::string path;  // without the query
  // The query's parameters, percent-decoded, in the order given.
  std::vector<std::pair<std::string, std::string>> parameters;
};

struct HttpReply {
  int status = 200;
  std::string contentType;
  std::string body;
  // Headers beyond the type and the security headers every reply carries.
  std::vector<std::pair<std::string, std::string>> headers;
  // A body made while it is sent, in place of `body`: each call appends the
  // next piece to its argument and returns false once nothing is left.
  std::function<bool(std::string&)> stream;
};

}  // namespace senrok
