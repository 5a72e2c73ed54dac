#!/usr/bin/env bash
# Builds senrok and starts it, on the bundled sample network unless DAT
# names another data directory. Arguments are passed on (e.g. /U for fares).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target senrok >/dev/null
export DAT="${DAT:-$PWD/examples}"
exec build/senrok "$@"
