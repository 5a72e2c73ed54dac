#!/bin/sh
# The printer as a user meets it: the real senrok in tmux prints on the
# default destination of a CUPS scheduler of our own, whose queue writes
# the PDF it gets to a file. The pages must give back exactly the lines of
# the job, on their cells, in an embedded Japanese font; a queue that
# refuses jobs, and no destination at all, are told after "Hit any key ".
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
fc-list 2>/dev/null | grep -q "Noto Sans Mono CJK JP" || skip "no Noto Sans Mono CJK JP font (Debian fonts-noto-cjk)"

MENU="どれにしますか？"
NOT_PRINTED="プリンタに印刷できませんでした。"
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
  pdffonts "$C/out/job.pdf" | grep -q 'CJK.* yes  *yes ' || fail "$what: no embedded Japanese font"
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
  start 25 SENROK_PRINTER= "CUPS_SERVER=$CUPS_SERVER" "CUPS_SERVERROOT=$CUPS_SERVERROOT" "HOME=$C/home" "$@"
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
wait_for_job "the query" && check_pages query "$WORK/query.txt"
grep -q "File of type application/pdf queued" "$C/log/error_log" || fail "the job was not given as application/pdf"
keys 3
wait_for "Hit any key"
keys x
wait_for_menu_after_printing "the listing"
wait_for_job "the listing" && check_pages listing "$WORK/listing.txt"

# --- a scheduler slow to answer, held for ten seconds, longer than a job
# that hangs is given (the listing itself takes two or three): the job
# waits for it, "Hit any key " comes once the job has ended, and it prints
kill -STOP $CUPSD
keys 3
sleep 10
screen | grep -q "Hit any key" && fail "the job ended while its scheduler was held"
kill -CONT $CUPSD
wait_for "Hit any key"
keys x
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
wait_for_job "the interrupted sweep" && pdftotext "$C/out/job.pdf" - | head -1 | grep -q "^$SWEEP_START" ||
  fail "the interrupted sweep did not print what was written"
rm -f "$C/out/job.pdf"
start_printing

# --- a queue that is stopped and refuses jobs: told after Hit any key
cupsdisable $QUEUE
cupsreject $QUEUE
keys 3
wait_for "Hit any key"
screen | grep -q "$NOT_PRINTED" && fail "the refused job was told before Hit any key"
keys x
wait_for "$NOT_PRINTED"
screen | grep -A1 -F "$NOT_PRINTED" | tail -1 | grep -q -F "lp: Destination \"$QUEUE\" is not accepting jobs." ||
  fail "the refused job does not give lp's own words"
wait_for "$MENU"

# --- no destination at all: after mode 1, which has no Hit any key
lpadmin -x $QUEUE
keys 1
wait_for "駅１："
keys '東京' Enter '大阪' Enter
wait_for "運賃は"
keys Enter
wait_for "$NOT_PRINTED"
screen | grep -A1 -F "$NOT_PRINTED" | tail -1 | grep -q -F "lp: Error - No default destination." ||
  fail "no destination does not give lp's own words"
screen | grep -q "Hit any key" && fail "Hit any key after mode 1"
wait_for "$MENU"
keys q
expect_ending 0

if [ -n "${SENROK_KEEP_PDF:-}" ]; then cp "$WORK"/*.pdf "$SENROK_KEEP_PDF"/; fi
finish
