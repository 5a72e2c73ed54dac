#!/bin/sh
# The real senrok in tmux at 80x25: typing at the prompts (Japanese too),
# reading the screen, the result file and the print job, and checking that
# every kind of ending leaves the terminal as it was.
# usage: terminal_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

# --- not on a terminal: a one-line pointer to the batch interface, status 2
out=$("$BIN" </dev/null 2>&1)
status=$?
[ $status -eq 2 ] || fail "not on a terminal: status $status"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && printf '%s' "$out" | grep -q -- '--query' || fail "not on a terminal: $out"

# --- a whole session ending with Q
start 25
wait_for "どれにしますか？" && wait_for "[Q]:Quit"
keys 1
wait_for "駅１："
keys '東京' Enter
keys '大阪' Enter
wait_for "東京－大阪間"
screen | grep -q '駅１：東京                               駅２：大阪' || fail "the arrival prompt is not at column 42"
wait_for "所要時間は約"
keys '東京' Enter 'どこにもない' Enter
wait_for "見つからない"
screen | grep -q 'しばらくお待ちください' && fail "the wait notice was not covered"
keys Enter
wait_for "どれにしますか？"
keys f
wait_for "書き込むファイル名を入力してください："
keys kekka Enter
wait_for '結果はファイル"kekka   .DAT"に記録されます'
keys 3 s
sleep 1
before=$(screen)
sleep 1
[ "$before" = "$(screen)" ] || fail "the S key did not hold the listing"
screen | grep -q "Hit any key" && fail "the listing ended before the pause"
keys x
wait_for "Hit any key"
keys x
wait_for "どれにしますか？"
# The sweep is quick: the escape key is already waiting after the first pair.
keys 2 Escape
wait_for "Hit any key"
screen | grep -q '東京－名古屋間' && fail "the sweep went on after the escape key"
keys x
wait_for "どれにしますか？"
keys q
expect_ending 0
[ -s "$WORK/printed" ] && grep -q '^東京－大阪間$' "$WORK/printed" && grep -q '^見つからない$' "$WORK/printed" ||
  fail "the print job lacks the answers of mode 1"
if [ -f "$WORK/kekka.DAT" ]; then
  head -c 200 "$WORK/kekka.DAT" | od -c | grep -q '\\r  \\n' || fail "kekka.DAT has no CR LF"
  iconv -f CP932 -t UTF-8 "$WORK/kekka.DAT" | head -1 | grep -q '^東京－大阪間' || fail "kekka.DAT does not start with the sweep"
  iconv -f CP932 -t UTF-8 "$WORK/kekka.DAT" | grep -q '東京－' || fail "kekka.DAT is not Shift-JIS"
  iconv -f CP932 -t UTF-8 "$WORK/kekka.DAT" | grep -q '^名古屋－' && fail "the sweep did not stop at the escape key"
else
  fail "no kekka.DAT"
fi

# --- a typed line stops at 255 bytes; station names of hundreds of bytes
# wrap over the rows without spoiling them
long=$(printf '%0200d' 0 | sed 's/0/長/g')  # 400 bytes in Shift-JIS
mid=$(printf '%0120d' 0 | sed 's/0/中/g')   # 240 bytes: it can be typed
mkdir "$WORK/long"
printf '線\r\nT\r\n5\r\n1\r\nA%s,,0\r\n%s,,10\r\nB,,20\r\nE\r\n60\r\nEOF\r\n' "$long" "$mid" |
  iconv -f UTF-8 -t CP932 >"$WORK/long/SENROK.DAT"
# The screen's rows end to end, the blanks at their ends dropped.
joined() { screen | sed 's/ *$//' | tr -d '\n'; }
start 25 "DAT=$WORK/long"
wait_for "どれにしますか？"
keys 1
wait_for "駅１："
keys "$(printf '%0300d' 0 | tr 0 a)"
sleep 0.5
[ "$(screen | tr -cd a | wc -c)" -eq 255 ] || fail "a typed line is not cut at 255 bytes"
keys Enter
wait_for "駅２："
keys B Enter
wait_for "見つからない"
keys "$mid" Enter B Enter
wait_for "所要時間は約"
joined | grep -F -q "駅１：$mid" || fail "the typed long name is spoilt on the screen"
joined | grep -F -q "$mid－B間" || fail "the heading with a long name is spoilt"
keys Enter
wait_for "どれにしますか？"
keys 3
wait_for "Hit any key"
joined | grep -F -q " 1- 1:   0.0km A${long}の　A${long}駅 1- 2:  10.0km ${mid}の　${mid}駅 1- 3:" ||
  fail "the listing of long names is spoilt on the screen"
keys x
wait_for "どれにしますか？"
keys q
expect_ending 0

# --- Tab completes a partial name, Up brings back a line typed before, a
# name no station has gets help on the screen; the result file holds the
# answers alone, and the next run finds the lines typed in this one
start 25
wait_for "どれにしますか？"
keys f
wait_for "書き込むファイル名"
keys typed Enter
wait_for '結果はファイル"typed   .DAT"に記録されます'
keys 1
wait_for "駅１："
keys '博' Tab
wait_for "駅１：博多"
keys Enter '鹿児' Tab
wait_for "駅２：鹿児島"
keys Enter
wait_for "博多－鹿児島間"
# The station prompts share one history: 鹿児島, 博多 back from the last.
keys Up Up Enter Up Up Enter
wait_for "駅１：博多                               駅２：鹿児島"
keys '札晃' Enter '東京' Enter
wait_for "「札晃」という駅はありません　近い駅名：札幌"
keys Enter
wait_for "どれにしますか？"
keys q
expect_ending 0
answers=$(iconv -f CP932 -t UTF-8 "$WORK/typed.DAT" | tr -d '\r')
[ "$(printf '%s\n' "$answers" | grep -c '^博多－鹿児島間$')" -eq 2 ] || fail "typed.DAT lacks the completed and recalled queries"
printf '%s\n' "$answers" | grep -q '^札晃－東京間$' || fail "typed.DAT lacks the miss"
printf '%s\n' "$answers" | grep -q '駅はありません' && fail "the help went to the result file"
[ "$(tail -n 4 "$WORK/state/senrok/stations.history")" = "$(printf '博多\n鹿児島\n札晃\n東京')" ] ||
  fail "the station history is not kept in UTF-8: $(cat "$WORK/state/senrok/stations.history")"
start 25
wait_for "どれにしますか？"
keys 1
wait_for "駅１："
keys Up
wait_for "駅１：東京"
# The terminal's own keys: x at the front, y at the end, 京 taken back,
# then the x deleted from the front.
keys Home x End y Left BSpace
wait_for "駅１：x東y"
keys Home DC
wait_for "駅１：東y"
keys C-k Enter
wait_for "どれにしますか？"
keys q
expect_ending 0

# --- a failed load: the message, the cleared screen, then a line on stderr
start 25 "DAT=$WORK/nowhere"
expect_ending 1
screen | grep -q "senrok: could not load $WORK/nowhere/SENROK.DAT: Path not found" || fail "no trace of the failed load"

# --- a history that cannot be kept: the session goes on, one line at the end
touch "$WORK/not-a-folder"
start 25 "XDG_STATE_HOME=$WORK/not-a-folder"
wait_for "どれにしますか？"
keys 1
wait_for "駅１："
keys '東京' Enter '京都' Enter
wait_for "東京－京都間"
keys Enter
wait_for "どれにしますか？"
keys q
expect_ending 0
[ "$(screen | grep -c 'senrok: history not kept')" -eq 1 ] &&
  joined | grep -F -q "senrok: history not kept in $WORK/not-a-folder/senrok/stations.history: Not a directory" ||
  fail "no single line about the history that could not be kept"

# --- the background fills every cell, the margin of a larger terminal too;
# eight colours draw on black, never on the terminal's light blue; direct
# colour draws the original dark blue
# How many cells of the pane have a background other than $1, an SGR code
# as the pane's capture writes it ("40", "48;5;17").
other_background() {
  $T capture-pane -p -e -N -t e2e | awk -v want="$1" '
    {
      line = $0
      while (length(line) > 0) {
        if (substr(line, 1, 2) == "\033[") {
          end = index(line, "m")
          n = split(substr(line, 3, end - 3), p, ";")
          line = substr(line, end + 1)
          if (n == 0) bg = ""
          for (i = 1; i <= n; i++) {
            if (p[i] == "" || p[i] == 0 || p[i] == 49) bg = ""
            else if (p[i] == 38) i += (p[i + 1] == 2 ? 4 : 2)
            else if (p[i] == 48) { bg = (p[i + 1] == 2 ? "48;2;" p[i + 2] ";" p[i + 3] ";" p[i + 4] : "48;5;" p[i + 2]); i += (p[i + 1] == 2 ? 4 : 2) }
            else if (p[i] >= 40 && p[i] <= 47) bg = p[i]
          }
        } else {
          if (bg != want) bad++
          line = substr(line, 2)
        }
      }
    }
    END { print bad + 0 }'
}
for term in screen-256color:48\;5\;17 xterm:40 xterm-direct:48\;2\;51\;34\;136; do
  if ! infocmp "${term%%:*}" >/dev/null 2>&1; then
    echo "skipped ${term%%:*}: no terminfo entry (apt-get install ncurses-term)"
    continue
  fi
  start 25 "TERM=${term%%:*}"
  $T resize-window -t e2e -x 100 -y 30
  wait_for "どれにしますか？"
  sleep 0.3
  [ "$(other_background "${term#*:}")" -eq 0 ] || fail "${term%%:*}: cells without the background ${term#*:}"
  keys q
  expect_ending 0
done

# --- nothing within two changes: under 見つからない, in cyan on the screen
# alone, how many changes it takes; the result file has the answer as ever
start 25
wait_for "どれにしますか？"
keys f
wait_for "書き込むファイル名"
keys beyond Enter 1
wait_for "駅１："
keys '大阪' Enter '札幌' Enter
hint="乗換３回なら：新大阪・東京・新函館北斗 ／ 1719.7km 約10:32"
wait_for "$hint"
screen | grep -A1 -x '見つからない *' | grep -q -F "$hint" || fail "the hint is not under 見つからない"
# In cyan, as the screen's other hints: 87 of the 256 colours the session has.
$T capture-pane -p -e -t e2e | grep -q -F "38;5;87m$hint" || fail "the hint is not in cyan"
keys Enter
wait_for "どれにしますか？"
keys q
expect_ending 0
beyond=$(iconv -f CP932 -t UTF-8 "$WORK/beyond.DAT" | tr -d '\r')
[ "$beyond" = "$(printf '大阪－札幌間\n見つからない\n')" ] || fail "beyond.DAT holds more than the answer: $beyond"
# SENROK_CHANGES=3 is too few for 札幌 to 鹿児島, which takes four
start 25 SENROK_CHANGES=3
wait_for "どれにしますか？"
keys 1
wait_for "駅１："
keys '札幌' Enter '鹿児島' Enter '大阪' Enter '札幌' Enter
wait_for "$hint"
screen | grep -q "乗換４回なら" && fail "SENROK_CHANGES=3 showed a journey with four changes"
keys Enter
wait_for "どれにしますか？"
keys q
expect_ending 0
# A depth it cannot take is refused before the screen is touched.
out=$(SENROK_CHANGES=9 script -qec "$BIN" /dev/null 2>&1)
printf '%s' "$out" | grep -q "SENROK_CHANGES must be" || fail "SENROK_CHANGES=9 was not refused: $out"

# --- SIGINT during mode 1: status 130, the file keeps what was written
start 25
wait_for "どれにしますか？"
keys f
wait_for "書き込むファイル名"
keys cut Enter 1
wait_for "駅１："
keys '東京' Enter '大阪' Enter
wait_for "所要時間は約"
sleep 0.3
keys C-c
expect_ending 130
iconv -f CP932 -t UTF-8 "$WORK/cut.DAT" 2>/dev/null | grep -q '^東京－大阪間' || fail "cut.DAT lost the lines written before SIGINT"

# --- a terminal two rows short: the notice, then the menu once it is enlarged; SIGTERM
start 23
wait_for "80x24"
$T resize-window -t e2e -x 80 -y 25
wait_for "どれにしますか？"
kill -TERM "$(senrok_pid)"
expect_ending 143

# --- the notice's Q quits
start 23
wait_for "80x24"
keys q
expect_ending 0

finish
