#!/bin/sh
# `cpack -G DEB`: the package holds what `cmake --install` installs under
# /usr, depends on the package of every shared library its programs load,
# and its senrok runs on its sample network.
# usage: package_test.sh BUILD_DIR
set -u
build=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
for tool in dpkg-deb dpkg-shlibdeps file objdump apt-get; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (dpkg-dev, file, binutils)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/log" 2>&1 \
  || { cat "$work/log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { cat "$work/log"; fail "cpack made no .deb"; }

# The same files as an install under /usr.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null 2>&1 || fail "cmake --install"
(cd "$work/root" && find . -type f | sort) >"$work/installed"
dpkg-deb -x "$deb" "$work/pkg"
(cd "$work/pkg" && find . -type f | sort) >"$work/packed"
cmp -s "$work/installed" "$work/packed" || { diff "$work/installed" "$work/packed"; fail "the package holds other files than the install"; }

# Every shared library a packed program needs is in a package it depends on.
[ "$(dpkg-deb -f "$deb" Package)" = senrok ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
# A maintainer with an address, and the copyright file where Debian keeps it.
dpkg-deb -f "$deb" Maintainer | grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' \
  || fail "Maintainer has no address: $(dpkg-deb -f "$deb" Maintainer)"
[ -f "$work/pkg/usr/share/doc/senrok/copyright" ] || fail "no /usr/share/doc/senrok/copyright"
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "the package has no dependencies"
for program in "$work"/pkg/usr/bin/*; do
  for soname in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    # ldd names the dynamic loader by its path alone ("/lib64/ld-linux-x86-64.so.2 (...)").
    path=$(ldd "$program" | awk -v so="$soname" '
      $1 == so { print $3 }
      $1 ~ /^\// { n = split($1, part, "/"); if (part[n] == so) print $1 }')
    [ -n "$path" ] || fail "$soname of $(basename "$program") not found"
    owner=$(dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null)
    owner=${owner%%:*}
    [ -n "$owner" ] || fail "no package owns $path"
    printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qxF "$owner" \
      || fail "$(basename "$program") needs $soname of $owner, which Depends ($depends) does not name"
  done
done

# The package manager itself finds every dependency satisfied on this
# machine, which built the programs.
apt_out=$(apt-get -s install --no-install-recommends "$deb" 2>&1) || fail "apt-get cannot install the package: $apt_out"
printf '%s\n' "$apt_out" | grep -q '^Inst senrok ' || fail "apt-get would not install senrok: $apt_out"

out=$(DAT="$work/pkg/usr/share/senrok/examples" "$work/pkg/usr/bin/senrok" --query 東京 大阪) \
  || fail "packed senrok: status $?"
printf '%s\n' "$out" | grep -q '東京－大阪間' || fail "packed senrok gave: $out"
if [ -x "$work/pkg/usr/bin/senrok-print" ]; then
  printf '%s\n' "$out" | "$work/pkg/usr/bin/senrok-print" >"$work/answer.pdf" || fail "packed senrok-print: status $?"
  [ "$(head -c 5 "$work/answer.pdf")" = "%PDF-" ] || fail "packed senrok-print made no PDF"
  printf '%s\n' "$depends" | grep -q 'fonts-noto-cjk' || fail "senrok-print is packed without its font: $depends"
fi
echo "package: $(basename "$deb"), $(wc -l <"$work/packed") files, Depends: $depends"
