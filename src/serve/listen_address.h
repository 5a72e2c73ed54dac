// The address the service listens on, as given to --listen.
#pragma once

#include <optional>
#include <string>

namespace senrok::serve {

struct ListenAddress {
  std::string host;       // for the resolver: "::1" without brackets
  std::string shownHost;  // for a URL: "[::1]"
  int port = 0;           // 0: any free port
};

// "HOST:PORT" or "[V6ADDRESS]:PORT"; nothing when it is neither or the
// port is beyond 0..65535.
std::optional<ListenAddress> parseListenAddress(const std::string& text);

}  // namespace senrok::serve
