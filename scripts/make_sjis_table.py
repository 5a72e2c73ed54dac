#!/usr/bin/env python3
"""Writes src/common/sjis_table.cc: the character of every two-byte
Shift-JIS code as the C library's CP932 converter (iconv) decodes it.

  python3 scripts/make_sjis_table.py > src/common/sjis_table.cc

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


def decode(code):
    """The code points of `code`, or None where iconv refuses it."""
    libc.iconv(converter, None, None, None, None)
    source = ctypes.create_string_buffer(code, len(code))
    target = ctypes.create_string_buffer(16)
    src, src_left = ctypes.c_void_p(ctypes.addressof(source)), ctypes.c_size_t(len(code))
    dst, dst_left = ctypes.c_void_p(ctypes.addressof(target)), ctypes.c_size_t(16)
    rc = libc.iconv(converter, ctypes.byref(src), ctypes.byref(src_left), ctypes.byref(dst),
                    ctypes.byref(dst_left))
    if rc == ctypes.c_size_t(-1).value or src_left.value:
        return None
    out = target.raw[:16 - dst_left.value]
    return [int.from_bytes(out[i:i + 4], "little") for i in range(0, len(out), 4)]


LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
NONE = 0xFFFF
print("""// Made by scripts/make_sjis_table.py from the C library's CP932 converter;
// the tests check every entry against it.
#include "common/sjis_table.h"

namespace senrok {

const char16_t kSjisDoubleByte[kSjisLeadCount][kSjisTrailCount] = {""")
for lead in LEADS:
    row = []
    for trail in range(0x40, 0xFD):
        chars = decode(bytes([lead, trail]))
        assert chars is None or (len(chars) == 1 and chars[0] < 0x10000 and chars[0] != NONE)
        row.append(NONE if chars is None else chars[0])
    print("    {  // 0x%02X" % lead)
    for i in range(0, len(row), 12):
        print("        " + " ".join("0x%04X," % c for c in row[i:i + 12]))
    print("    },")
print("""};

}  // namespace senrok""")
