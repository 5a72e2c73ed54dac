#!/bin/sh
# The printer as a user meets it: the real senrok in tmux prints on the
# default destination of a CUPS scheduler of our own, whose queue writes
# the PDF it gets to a file. The pages must give back exactly the lines of
# the job, on their cells, in an embedded Japanese font, under a header
# with the query; a scheduler that is slow to answer never holds the menu;
# a queue that refuses jobs is told on the menu, and no destination at all
# once, as a printer that is not set up.
# usage: cups_print_e2e.sh SENROK_BINARY SOURCE_DIR PRINTED_JOB_CHECK
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")
CHECK=$(realpath "$3")
PATH=$PATH:/usr/sbin:/sbin

skip() {
  echo "SKIPPED: $*"
  exit $SKIP
}
for tool in cupsd lpadmin lp lpstat cupsreject cupsdisable; do
  command -v $tool >/dev/null 2>&1 || skip "$tool is not installed (Debian cups, cups-client)"
done
for tool in pdftotext pdffonts; do
  command -v $tool >/dev/null 2>&1 || skip "$tool is not installed (Debian poppler-utils)"
done
PPD=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -f "$PPD" ] || skip "no Generic PDF Printer PPD (Debian cups-filters)"
[ -x "$(dirname "$BIN")/senrok-print" ] || skip "senrok-print was not built beside senrok (needs cairo and pango)"
fc-list 2>/dev/null | grep -q "IPAGothic" || skip "no IPAGothic font (Debian fonts-ipafont-gothic)"

MENU="どれにしますか？"
NOT_PRINTED="プリンタに印刷できませんでした。"
NO_PRINTER="プリンタが設定されていないため、印字されませんでした"
QUEUE=senrok-test

# --- the scheduler: everything under $C. Started by root, cupsd refuses to
# run its filters as root: they run as lp, which must reach $C. Started by
# another user, everything runs as that user.
C="$WORK/cups"
mkdir -p "$C/etc" "$C/spool/tmp" "$C/cache" "$C/state" "$C/log" "$C/out" "$C/client" "$C/home"
RUN_AS=
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$WORK"
  chmod 755 "$C"
  chown lp:lp "$C/out" "$C/spool" "$C/spool/tmp" "$C/cache" "$C/state"
  RUN_AS="User lp
Group lp"
fi
cat >"$C/cupsd.conf" <<EOF
Listen $C/cups.sock
LogLevel info
Browsing Off
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
cat >"$C/cups-files.conf" <<EOF
ServerRoot $C/etc
RequestRoot $C/spool
TempDir $C/spool/tmp
CacheDir $C/cache
StateDir $C/state
ErrorLog $C/log/error_log
AccessLog $C/log/access_log
PageLog $C/log/page_log
Printcap $C/printcap
FileDevice Yes
$RUN_AS
EOF
# Not a child of this shell, which would wait on it once it is stopped.
(cupsd -f -c "$C/cupsd.conf" -s "$C/cups-files.conf" >"$C/log/cupsd.out" 2>&1 & echo $! >"$C/cupsd.pid")
CUPSD=$(cat "$C/cupsd.pid")
stop_cupsd() {
  kill -CONT $CUPSD 2>/dev/null
  kill $CUPSD 2>/dev/null
  i=0
  while kill -0 $CUPSD 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
}
trap 'stop_cupsd; cleanup' EXIT
# lp and lpadmin talk to our scheduler only; the client settings of this
# machine (a default destination in lpoptions) stay out of it.
export CUPS_SERVER="$C/cups.sock" CUPS_SERVERROOT="$C/client"
i=0
until [ -S "$C/cups.sock" ] && lpstat -r 2>/dev/null | grep -q "is running"; do
  i=$((i + 1))
  [ $i -lt 300 ] || { cat "$C/log/cupsd.out" "$C/log/error_log" 2>/dev/null; echo "FAIL: cupsd did not start"; exit 1; }
  sleep 0.1
done
lpadmin -p $QUEUE -E -v "file://$C/out/job.pdf" -P "$PPD" 2>"$C/log/lpadmin" ||
  { cat "$C/log/lpadmin"; echo "FAIL: lpadmin"; exit 1; }
lpadmin -d $QUEUE
# The pages are A4; a queue of Letter paper would have them scaled.
lpadmin -p $QUEUE -o PageSize=A4

# The PDF of the next job, once the queue has written it.
wait_for_job() {
  i=0
  while [ $i -lt 300 ]; do
    if [ -s "$C/out/job.pdf" ] && [ -z "$(lpstat -o $QUEUE 2>/dev/null)" ]; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  fail "$1: no job came out of the queue"
  echo "---- queue:"
  lpstat -p -o $QUEUE 2>&1
  ls -l "$C/out"
  echo "---- scheduler log:"
  tail -n 30 "$C/log/error_log"
  echo "----"
  return 1
}

check_pages() {
  what=$1 expected=$2
  "$CHECK" "$C/out/job.pdf" "$expected" || fail "$what: the pages are not the job's lines on the grid"
  pdffonts "$C/out/job.pdf" | grep -q 'IPAGothic.* yes  *yes ' || fail "$what: no embedded Japanese font"
  cp "$C/out/job.pdf" "$WORK/$what.pdf"
  rm -f "$C/out/job.pdf"
}

# After a cycle that prints: the menu again, with no failure told on the
# way (the reason it gives, the line below the message, is the check's).
wait_for_menu_after_printing() {
  i=0
  while [ $i -lt 200 ]; do
    shot=$(screen)
    if printf '%s\n' "$shot" | grep -qF "$NOT_PRINTED"; then
      fail "$1 was told as failed: $(printf '%s\n' "$shot" | grep -A1 -F "$NOT_PRINTED" | tail -1)"
      wait_for "$MENU"
      return
    fi
    printf '%s\n' "$shot" | grep -qF "$MENU" && return
    sleep 0.1
    i=$((i + 1))
  done
  fail "never showed: $MENU"
  exit 1
}

cat >"$WORK/with-fares.sh" <<EOF
#!/bin/sh
exec "$BIN" /U
EOF
chmod +x "$WORK/with-fares.sh"
DAT="$SRC/examples" "$BIN" --query 東京 大阪 /U >"$WORK/query.txt"
DAT="$SRC/examples" "$BIN" --list >"$WORK/listing.txt"

start_printing() {
  REAL_BIN=$BIN
  BIN="$WORK/with-fares.sh"
  start 25 SENROK_PRINTER= "CUPS_SERVER=$CUPS_SERVER" "CUPS_SERVERROOT=$CUPS_SERVERROOT" "HOME=$C/home" \
    PAPERSIZE=a4 "$@"
  BIN=$REAL_BIN
  wait_for "$MENU"
}

# --- a query with fares, then the listing, on the default destination
start_printing
keys 1
wait_for "駅１："
keys '東京' Enter '大阪' Enter
wait_for "運賃は"
keys Enter
wait_for_menu_after_printing "the query"
wait_for_job "the query" && {
  header=$(pdftotext -layout -l 1 "$C/out/job.pdf" - | head -1)
  printf '%s\n' "$header" | grep -q "現在 .*東京－大阪 .*1 / 1$" || fail "the page is headed \"$header\""
  check_pages query "$WORK/query.txt"
}
grep -q "File of type application/pdf queued" "$C/log/error_log" || fail "the job was not given as application/pdf"
keys 3
wait_for "Hit any key"
keys x
wait_for_menu_after_printing "the listing"
wait_for_job "the listing" && check_pages listing "$WORK/listing.txt"

# --- a scheduler slow to answer, held for five seconds: the menu comes
# back at once all the same, and the job prints once the scheduler answers
kill -STOP $CUPSD
keys 3
wait_for "Hit any key"
keys x
wait_for_menu_after_printing "the listing to a held scheduler"
kill -CONT $CUPSD
wait_for_menu_after_printing "the listing to a slow scheduler"
wait_for_job "the listing to a slow scheduler" && check_pages slow-scheduler "$WORK/listing.txt"

# --- interrupted in the middle of the sweep (held by slow tones at its
# first two-change pair): what was written still prints, the pipeline left
# to finish on its own
keys q
expect_ending 0
start_printing SENROK_TICK_US=200000
SWEEP_START="東京－大阪間"
keys 2
wait_for "しばらくお待ちください"
kill -INT "$(senrok_pid)"
expect_ending 130
wait_for_job "the interrupted sweep" && pdftotext "$C/out/job.pdf" - | grep -q "^$SWEEP_START" ||
  fail "the interrupted sweep did not print what was written"
rm -f "$C/out/job.pdf"
start_printing

# --- a queue that is stopped and refuses jobs: told on the menu, with the
# scheduler's words
cupsdisable $QUEUE
cupsreject $QUEUE
keys 3
wait_for "Hit any key"
keys x
wait_for "$NOT_PRINTED"
screen | grep -A1 -F "$NOT_PRINTED" | tail -1 |
  grep -q -F "senrok-print: Destination \"$QUEUE\" is not accepting jobs." ||
  fail "the refused job does not give the scheduler's words"
screen | grep -q -F "$MENU" || fail "the refused job was not told on the menu"

# --- no destination at all: a printer not set up, told once
lpadmin -x $QUEUE
for cycle in 1 2; do
  keys 1
  wait_for "駅１："
  keys '東京' Enter '大阪' Enter
  wait_for "運賃は"
  keys Enter
  wait_for "$MENU"
  if [ $cycle = 1 ]; then
    wait_for "$NO_PRINTER"
  else
    sleep 0.5
    screen | grep -q "$NO_PRINTER" && fail "no destination was told twice"
  fi
  screen | grep -q "$NOT_PRINTED" && fail "no destination was told as a failed job"
done
keys q
expect_ending 0

if [ -n "${SENROK_KEEP_PDF:-}" ]; then cp "$WORK"/*.pdf "$SENROK_KEEP_PDF"/; fi
finish
