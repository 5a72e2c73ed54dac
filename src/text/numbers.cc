#include "text/numbers.h"

#include "base/error.h"

namespace senrok {
namespace detail {

void throwOverflow() { throw SenrokError(kOverflow); }

}  // namespace detail
}  // namespace senrok
