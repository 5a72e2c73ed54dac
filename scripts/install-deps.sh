#!/usr/bin/env bash
# Installs the Debian packages senrok needs, when missing:
#   install-deps.sh run    to build and run senrok
#   install-deps.sh test   to build and run every test as well (the default)
# As root it runs apt-get; otherwise it prints the apt-get line to run.
set -euo pipefail
set_name=${1:-test}

# One package a line.
run_packages=(
  cmake
  g++
  make
  libncurses-dev
  nlohmann-json3-dev
  pkg-config
  libcairo2-dev
  libpango1.0-dev
  fonts-noto-cjk
  # senrok-print: the font of its pages, the spooler's library, the paper size
  fonts-ipafont-gothic
  libcups2-dev
  libpaper-dev
  # station names by their readings: MeCab and its IPAdic dictionary
  libmecab-dev
  mecab-ipadic-utf8
  # senrok serve: the HTTP server library, chosen for many idle connections
  libmicrohttpd-dev
)
test_packages=(
  libgtest-dev
  libbenchmark-dev
  libexpat1-dev
  tmux
  ncurses-term
  # the ISO-8859-1 locale the refusal of non-UTF-8 locales is tested in
  locales
  clang
  # the formatter the code follows (.clang-format)
  clang-format
  mandoc
  # the zsh completion script is parsed by zsh
  zsh
  dpkg-dev
  file
  python3-jsonschema
  poppler-utils
  # the printed job through a private CUPS scheduler
  cups
  cups-client
  cups-filters
  fontconfig
  # the web page of senrok serve in a real browser, driven headless
  chromium
  chromium-driver
  python3-selenium
)

case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh run|test" >&2; exit 2 ;;
esac

missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

updated=no
install() {
  [ $# -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "senrok: missing Debian packages; install them with:" >&2
    echo "  sudo apt-get install $*" >&2
    exit 1
  fi
  echo "senrok: installing $# Debian packages: $*" >&2
  export DEBIAN_FRONTEND=noninteractive
  if [ $updated = no ]; then
    apt-get update
    updated=yes
  fi
  apt-get install -y -o DPkg::Lock::Timeout=900 --no-install-recommends "$@"
}

mapfile -t missing < <(missing_of "${packages[@]}")
install "${missing[@]}"

# The sanitizer and fuzzer runtime belongs to the clang that is installed:
# libclang-rt-N-dev, or on older releases libclang-common-N-dev.
if [ "$set_name" = test ]; then
  major=$(clang -dumpversion | cut -d. -f1)
  runtime=libclang-rt-$major-dev
  if [ -n "$(missing_of "$runtime")" ]; then
    if [ "$(id -u)" -eq 0 ] && [ $updated = no ]; then apt-get update; updated=yes; fi
    apt-cache show "$runtime" >/dev/null 2>&1 || runtime=libclang-common-$major-dev
    mapfile -t missing < <(missing_of "$runtime")
    install "${missing[@]}"
  fi
fi
exit 0
