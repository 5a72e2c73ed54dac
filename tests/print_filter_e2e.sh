#!/bin/sh
# senrok's batch answers through senrok-print: the PDF holds exactly the
# lines, on their cells, in an embedded Japanese font subset to what the
# pages use, 60 rows to an A4 page; a one-page answer is under 150 KB.
# usage: print_filter_e2e.sh SENROK SENROK_PRINT PRINTED_JOB_CHECK SOURCE_DIR
set -u
SENROK=$(realpath "$1")
PRINT=$(realpath "$2")
CHECK=$(realpath "$3")
SRC=$(realpath "$4")
for tool in pdftotext pdffonts pdfinfo; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed (Debian poppler-utils)"; exit 77; }
done
fc-list 'IPAGothic' | grep -q . || { echo "SKIP: font IPAGothic not installed (Debian fonts-ipafont-gothic)"; exit 77; }
export PAPERSIZE=a4

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$SRC/examples" || exit 1

for query in "/U --query 東京 大阪" "/U --sweep"; do
  # shellcheck disable=SC2086
  "$SENROK" $query >"$dir/lines.txt" || fail "$query: senrok failed"
  "$PRINT" <"$dir/lines.txt" >"$dir/job.pdf" || fail "$query: senrok-print failed"
  "$CHECK" "$dir/job.pdf" "$dir/lines.txt" || fail "$query: the pages are not the lines on the grid"
  pdffonts "$dir/job.pdf" | grep -Eq '^[A-Z]{6}\+IPAGothic +CID TrueType +Identity-H +yes yes yes' ||
    fail "$query: no embedded subset of the Japanese font"
  pages=$(pdfinfo "$dir/job.pdf" | sed -n 's/^Pages: *//p')
  if [ "$pages" -eq 1 ]; then
    size=$(wc -c <"$dir/job.pdf")
    echo "$query: one page, $size bytes"
    [ "$size" -lt 153600 ] || fail "$query: one page of $size bytes"
  fi
done
echo "PASS"
