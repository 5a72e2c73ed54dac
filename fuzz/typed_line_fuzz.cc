// Any bytes as a typed line, and as a stream of items of every kind.
#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "text/item_reader.h"

using namespace senrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  typedLineItem(bytes);
  ItemReader reader(bytes);
  try {
    for (size_t i = 0;; ++i) {
      size_t before = reader.offset();
      switch (i % 3) {
        case 0: reader.readText(); break;
        case 1: try { reader.readWhole();
          } catch (const SenrokError& e) {
            if (e.number() == kInputPastEnd) throw;
          }
          break;
        default: try { reader.readReal();
          } catch (const SenrokError& e) {
            if (e.number() == kInputPastEnd) throw;
          }
          break;
      }
      if (reader.offset() <= before) __builtin_trap();  // every read takes at least one byte
    }
  } catch (const SenrokError&) {
  }
  return 0;
}
