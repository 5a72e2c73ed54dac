#!/bin/sh
# senrok's batch answers through senrok-print: the PDF holds exactly the
# lines, on their cells, in an embedded Japanese font, 60 rows a page.
# usage: print_filter_e2e.sh SENROK SENROK_PRINT PRINTED_JOB_CHECK SOURCE_DIR
set -u
SENROK=$(realpath "$1")
PRINT=$(realpath "$2")
CHECK=$(realpath "$3")
SRC=$(realpath "$4")
for tool in pdftotext pdffonts; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed (Debian poppler-utils)"; exit 77; }
done
fc-list 'Noto Sans Mono CJK JP' | grep -q . || { echo "SKIP: font Noto Sans Mono CJK JP not installed (Debian fonts-noto-cjk)"; exit 77; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$SRC/examples" || exit 1

for query in "/U --query 東京 大阪" "/U --sweep"; do
  # shellcheck disable=SC2086
  "$SENROK" $query >"$dir/lines.txt" || fail "$query: senrok failed"
  "$PRINT" <"$dir/lines.txt" >"$dir/job.pdf" || fail "$query: senrok-print failed"
  "$CHECK" "$dir/job.pdf" "$dir/lines.txt" || fail "$query: the pages are not the lines on the grid"
  pdffonts "$dir/job.pdf" | grep -Eq 'NotoSansMonoCJKjp-Regular +CID Type 0C +Identity-H +yes yes yes' ||
    fail "$query: no embedded Japanese font"
done
echo "PASS"
