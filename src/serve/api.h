// The answers of the HTTP service: the query, the sweep, the listing, the
// stations, the drawings, the page and the service's own description, each
// exactly what the batch interface writes for the same question.
#pragma once

#include <memory>

#include "serve/served_network.h"
#include "services/http_exchange.h"

namespace senrok::serve {

// Answers one request from `network`; every fault of the request is a 4xx
// reply whose body is {"error": "..."}. A streamed reply keeps `network`
// alive until it is sent.
HttpReply answerRequest(const std::shared_ptr<const ServedNetwork>& network,
                        const HttpRequest& request);

// The reply {"error": message} with `status`.
HttpReply errorReply(int status, const std::string& message);

}  // namespace senrok::serve
