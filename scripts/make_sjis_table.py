#!/usr/bin/env python3
"""Writes src/text/sjis_table.cc: the character of every two-byte
Shift-JIS code as the C library's CP932 converter (iconv) decodes it, and
the code of every character of the basic plane beyond ASCII as it encodes
it.

  python3 scripts/make_sjis_table.py > src/text/sjis_table.cc

The one-byte codes need no table (ASCII as it is, 0xA1-0xDF half-width
katakana U+FF61-U+FF9F); the tests check both against iconv.
"""
import ctypes

libc = ctypes.CDLL(None, use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
converter = libc.iconv_open(b"UTF-32LE", b"CP932")
encoder = libc.iconv_open(b"CP932", b"UTF-32LE")


def convert(cd, data):
    """What iconv makes of all of `data`, or None where it refuses it."""
    libc.iconv(cd, None, None, None, None)
    source = ctypes.create_string_buffer(data, len(data))
    target = ctypes.create_string_buffer(16)
    src, src_left = ctypes.c_void_p(ctypes.addressof(source)), ctypes.c_size_t(len(data))
    dst, dst_left = ctypes.c_void_p(ctypes.addressof(target)), ctypes.c_size_t(16)
    rc = libc.iconv(cd, ctypes.byref(src), ctypes.byref(src_left), ctypes.byref(dst),
                    ctypes.byref(dst_left))
    if rc == ctypes.c_size_t(-1).value or src_left.value:
        return None
    return target.raw[:16 - dst_left.value]


def decode(code):
    """The code points of `code`, or None where iconv refuses it."""
    out = convert(converter, code)
    if out is None:
        return None
    return [int.from_bytes(out[i:i + 4], "little") for i in range(0, len(out), 4)]


LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
NONE = 0xFFFF
print("""// Made by scripts/make_sjis_table.py from the C library's CP932 converter;
// the tests check every entry against it. Laid out by the script, not by
// clang-format.
// clang-format off
#include "text/sjis_table.h"

namespace senrok {

constexpr char16_t kSjisDoubleByte[kSjisLeadCount][kSjisTrailCount] = {""")
for lead in LEADS:
    row = []
    for trail in range(0x40, 0xFD):
        chars = decode(bytes([lead, trail]))
        assert chars is None or (len(chars) == 1 and 0x80 <= chars[0] < 0x10000 and chars[0] != NONE)
        row.append(NONE if chars is None else chars[0])
    print("    {  // 0x%02X" % lead)
    for i in range(0, len(row), 12):
        print("        " + " ".join("0x%04X," % c for c in row[i:i + 12]))
    print("    },")
print("""};

// Worked out from the table above as the program is compiled.
constexpr std::array<std::array<Utf8Form, kSjisTrailCount>, kSjisLeadCount> kSjisDoubleByteUtf8 = [] {
  std::array<std::array<Utf8Form, kSjisTrailCount>, kSjisLeadCount> forms{};
  for (int row = 0; row < kSjisLeadCount; ++row) {
    for (int column = 0; column < kSjisTrailCount; ++column) {
      char16_t c = kSjisDoubleByte[row][column];
      Utf8Form& f = forms[row][column];
      if (c == kNotShiftJis) continue;
      if (c < 0x800) {
        f = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
      } else {
        f = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))},
             3};
      }
    }
  }
  return forms;
}();

const SjisCode kSjisByCharacter[kSjisCharacterCount] = {""")
codes = []
for char in range(0x80, 0x10000):
    if 0xD800 <= char <= 0xDFFF:
        continue
    out = convert(encoder, char.to_bytes(4, "little"))
    if out is not None:
        assert 1 <= len(out) <= 2
        codes.append((char, int.from_bytes(out, "big")))
for i in range(0, len(codes), 6):
    print("    " + " ".join("{0x%04X, 0x%04X}," % c for c in codes[i:i + 6]))
print("""};

}  // namespace senrok""")
import sys
print("characters:", len(codes), file=sys.stderr)
