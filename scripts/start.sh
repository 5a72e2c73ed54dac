#!/usr/bin/env bash
# Builds senrok and starts it, on the bundled sample network unless DAT
# names another data directory. Arguments are passed on (e.g. /U for fares).
# Installs only what building and running need; the tests are not built
# unless an earlier `scripts/test.sh` configured the build for them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
if [ ! -f build/CMakeCache.txt ]; then
  echo "senrok: configuring the build in build/" >&2
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSENROK_BUILD_TESTS=OFF -DSENROK_BENCHMARK=OFF >/dev/null
fi
echo "senrok: building" >&2
cmake --build build -j"$(nproc)" --target senrok_programs
export DAT="${DAT:-$PWD/examples}"
exec build/senrok "$@"
