#!/usr/bin/env bash
# Installs the Debian packages senrok needs to build and test, when missing.
# As root it runs apt-get; otherwise it prints the apt-get line to run.
set -euo pipefail

packages=(cmake g++ make libncurses-dev libgtest-dev libbenchmark-dev tmux
          clang libclang-rt-14-dev locales
          pkg-config libcairo2-dev libpango1.0-dev fonts-noto-cjk poppler-utils
          # the printed job through a private CUPS scheduler
          cups
          cups-client
          cups-filters
          fontconfig
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "senrok: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "senrok: missing Debian packages; install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
