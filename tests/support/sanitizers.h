// Whether this build runs under the address sanitizer, for the tests that
// measure memory or hide /proc, which it does not allow for.
#pragma once

namespace senrok {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace senrok
