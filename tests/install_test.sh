#!/bin/sh
# `cmake --install` into a DESTDIR: the programs, the manual page and the
# sample network land under the prefix, and the installed senrok answers on
# the installed network exactly as the built one does on the repository's.
# usage: install_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$(realpath "$1")
src=$(realpath "$2")
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install"; }
root=$work/root
for f in usr/bin/senrok usr/share/man/man1/senrok.1.gz usr/share/senrok/senrok.schema.json \
         usr/share/senrok/examples/SENROK.DAT usr/share/senrok/examples/UNCHIN.DAT \
         usr/share/bash-completion/completions/senrok usr/share/zsh/vendor-completions/_senrok \
         usr/share/doc/senrok/copyright; do
  [ -f "$root/$f" ] || fail "not installed: /$f"
done
# Every program built for users, and nothing built for tests.
for program in senrok senrok-print senrok-draw senrok-serve; do
  [ -x "$build/$program" ] && { [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not installed"; }
done
for f in "$root"/usr/bin/*; do
  case $(basename "$f") in senrok|senrok-print|senrok-draw|senrok-serve) ;; *) fail "not a program for users: /usr/bin/$(basename "$f")" ;; esac
done
outside=$(cd "$root" && find . -type f ! -path './usr/*')
[ -z "$outside" ] || fail "installed outside the prefix: $outside"
version=$("$build/senrok" --version | sed 's/^senrok //')
gzip -dc "$root/usr/share/man/man1/senrok.1.gz" | head -n 1 | grep -qF "\"senrok $version\"" \
  || fail "the installed manual page is not the page of version $version"
cmp -s "$src/examples/SENROK.DAT" "$root/usr/share/senrok/examples/SENROK.DAT" || fail "the sample network changed on the way"

# The installed program, from another directory, on the installed data.
cd "$work"
installed=$(DAT="$root/usr/share/senrok/examples" "$root/usr/bin/senrok" /U --query 東京 大阪) || fail "installed senrok: status $?"
built=$(DAT="$src/examples" "$build/senrok" /U --query 東京 大阪)
printf '%s\n' "$installed" | grep -q '東京－大阪間' || fail "installed senrok gave: $installed"
[ "$installed" = "$built" ] || fail "installed and built senrok answer differently"
# The installed senrok runs the senrok-draw installed beside it.
if [ -x "$build/senrok-draw" ]; then
  DAT="$root/usr/share/senrok/examples" "$root/usr/bin/senrok" --draw-lines "$work/lines.svg" \
    || fail "installed senrok --draw-lines: status $?"
  grep -q '<svg' "$work/lines.svg" || fail "installed senrok drew no SVG"
fi
# The service's unit runs the installed senrok on the installed examples.
if [ -x "$build/senrok-serve" ]; then
  unit=$root/usr/lib/systemd/system/senrok.service
  [ -f "$unit" ] || fail "not installed: /usr/lib/systemd/system/senrok.service"
  grep -qx 'ExecStart=/usr/bin/senrok serve --listen 127.0.0.1:8080' "$unit" || fail "the unit runs: $(grep ExecStart "$unit")"
  grep -qx 'DynamicUser=yes' "$unit" && grep -qx 'ProtectSystem=strict' "$unit" || fail "the unit is not sandboxed"
  if command -v systemd-analyze >/dev/null 2>&1; then
    sed "s|/usr/bin/senrok|$root/usr/bin/senrok|" "$unit" >"$work/senrok.service"
    systemd-analyze verify --man=no "$work/senrok.service" >"$work/verify" 2>&1 || { cat "$work/verify"; fail "systemd-analyze verify"; }
  fi
fi
echo "install: $(cd "$root" && find . -type f | wc -l) files under /usr, the installed senrok answers"
