#!/bin/sh
# The real senrok in tmux, station names typed by their readings: romaji
# and hiragana completed to the name by Tab, the names a Tab offers shown
# under the prompt, and the help after a miss naming the same reading.
# usage: terminal_readings_e2e.sh SENROK_BINARY SOURCE_DIR
set -u
. "$(dirname "$0")/terminal_e2e_common.sh"  # skips when tmux is missing
BIN=$(realpath "$1")
SRC=$(realpath "$2")

start 25
wait_for "どれにしますか？"
keys 1
wait_for "駅１："

# A reading and Tab: the name in its place.
keys hakata Tab
wait_for "駅１：博多"
keys Enter
wait_for "駅２："
keys "はかた" Tab
wait_for "駅２：博多"
screen | grep -q "駅２：博多" || fail "はかた was not completed"
keys C-u "toukyou" Tab
wait_for "駅２：東京"
keys Enter
wait_for "博多－東京間"

# 新 and Tab: the line stays, and the names it could be stand under it.
wait_for "駅１："
keys "新" Tab
wait_for "候補：新横浜　新大阪　新神戸"
row=$(screen | grep -n "候補：" | cut -d: -f1)
prompt=$(screen | grep -n "駅１：新" | cut -d: -f1)
[ "$row" = $((prompt + 1)) ] || fail "the names are not on the row under the prompt ($prompt, $row)"
keys Tab
wait_for "駅１：新横浜"
screen | grep -q "候補：" || fail "the names went away while Tab steps through them"
keys C-u "shinosaka" Enter
wait_for "駅２："
screen | grep -q "候補：" && fail "the names stayed after Enter"
# Enter searches the typed text as it is: no station is called shinosaka.
keys "大坂" Enter
wait_for "「大坂」という駅はありません　近い駅名：大阪"
wait_for "「shinosaka」という駅はありません　近い駅名：新大阪"
wait_for "駅１："
keys Enter
wait_for "どれにしますか？"
keys q
expect_ending 0
# What went to the printer is the answer as typed, without any help.
grep -q "shinosaka－大坂間" "$WORK/printed" || fail "the printer did not get the pair as typed"
grep -q "近い駅名" "$WORK/printed" && fail "the help went to the printer"
finish
