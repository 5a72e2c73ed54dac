/*
 * Splits the text at its last colon, so that the colons inside a bracketed IPv6 address stay with
 * the host, then checks the port and the brackets.
 */
#include "serve/listen_address.h"

namespace senrok::serve {

std::optional<ListenAddress> parseListenAddress(const std::string& text) {
  size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string host = text.substr(0, colon);
  std::string port = text.substr(colon + 1);
  // Five digits at most keeps std::stoi within int; 65536 to 99999 are refused after the
  // conversion.
  if (port.empty() || port.size() > 5) return std::nullopt;
  for (char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  ListenAddress address{host, host, std::stoi(port)};
  if (address.port > 65535) return std::nullopt;
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    address.host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return std::nullopt;  // a bare IPv6 address is ambiguous
  }
  return address;
}

}  // namespace senrok::serve
