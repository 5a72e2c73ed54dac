#include "common/numbers.h"

#include "common/error.h"

namespace senrok {
namespace detail {

void throwOverflow() { throw SenrokError(kOverflow); }

}  // namespace detail
}  // namespace senrok
