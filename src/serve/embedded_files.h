// Files of the repository compiled into the service (the web page, the
// service's description), so that no request reaches the disk.
#pragma once

#include <string_view>

namespace senrok::serve {

// `name` as in the repository ("web/index.html"); empty bytes and false
// when there is no such file.
bool findEmbeddedFile(std::string_view name, std::string_view& bytes);

}  // namespace senrok::serve
