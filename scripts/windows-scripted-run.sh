#!/usr/bin/env bash
# Runs the real Windows program under Wine (headless, in an Xvfb of its own)
# and drives it as a user would, with xdotool's pointer and keys: start-up
# with the about panel closed by its timer, typing that lists a letter's
# group, full searches whose counts follow the options (whole words, case,
# accents, languages) with Enter pressed from different controls, the second
# display order, copy from the list's menu, a row dragged onto the search
# box, the about panel from its picture, roll-up, stay-on-top, close.
# The window's state is read by a small Windows program (gv_window_query);
# the expected counts come from a model of the matching rules run over the
# shipped glossary. Waits for states, never for fixed times (but for the one
# check that the about panel stays open), and clicks only once the controls
# are enabled again: a click while a listing or a search has them disabled
# goes by unanswered. The program's thread (capture, cursor) is read by
# gv_thread_query: a drag's steps wait on it. Screenshots go to $GV_RUN_OUT.
# Usage: scripts/windows-scripted-run.sh [BUILD_DIR]   (default build-win32)
# Environment: GV_RUN_OUT (default BUILD_DIR/scripted-run), GV_RUN_TIMEOUT (per wait, s).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/display.sh
source scripts/common.sh
source scripts/wine-session.sh
build=$(cd "${1:-build-win32}" && pwd)
out=${GV_RUN_OUT:-$build/scripted-run}
wait_limit=${GV_RUN_TIMEOUT:-60}
wait_poll=0.3
load_names "$build"
app="$build/app/$gv_program.exe"
query="$build/tests/win32/gv_window_query.exe"
thread_query="$build/tests/desktop/win32/gv_thread_query.exe"
title=$gv_title
mkdir -p "$out"
[ -f "$app" ] || fail "no program $app"
on_fail() { shot failure; }
app_pid=""
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  stop_wine_session
}
trap cleanup EXIT
start_wine_session "$build" "$out" || fail "Wine did not start"

shot() { import -window root "$out/$1.png"; }

# --- the window as another program sees it --------------------------------------

window_state() { wine "$query" "$title" 2>/dev/null | tr -d '\r'; }
# (Read whole first: a reader that stops at the first match would cut the
# writer's pipe.)
state_has() { grep -qx -- "$1" <<<"$(window_state)"; }
state_lacks() { ! state_has "$1"; }
# The list's selected row, as the list itself has it.
selected_row() { window_state | sed -n 's/^selected //p'; }
selected_is() { [ "$(selected_row)" = "$1" ]; }
selected_starts_with_d() { [[ $(selected_row) == [dD]* ]]; }
# The search button is disabled while a listing, a search or the about panel
# holds the controls.
idle() { state_lacks "disabled Button Search"; }
count_is() { state_has "Static $(count_text "$1")"; }
count_lacks() { ! grep -q '^Static [0-9]* match' <<<"$(window_state)"; }
count_text() { if (($1 == 1)); then echo "1 match"; else echo "$1 matches"; fi; }
# Where a control of that caption, or the list's row N, is in the window.
place_of() { wine "$query" "$title" at "$1" 2>/dev/null | tr -d '\r' | cut -d' ' -f1-2; }
row_place() { wine "$query" "$title" row "$1" 2>/dev/null | tr -d '\r' | cut -d' ' -f1-2; }
row_text() { wine "$query" "$title" row "$1" 2>/dev/null | tr -d '\r' | cut -d' ' -f3-; }
rolled_up() { window_geometry "$win" && ((WH < 40)); }
of_height() { window_geometry "$win" && ((WH == $1)); }
# Places of the window's own drawing, relative to its top-left corner: the
# caption bar's roll-up button and the information picture (no captions).
readonly ROLL_UP=(507 11) INFO=(502 419)

# --- the user's hands ------------------------------------------------------------

# The press carries its own place (Wine takes it from the X event), so the
# pointer need not rest there first.
click() { xdotool mousemove $((WX + $1)) $((WY + $2)) click "${3:-1}"; }
# Clicks the middle of the control with that caption, once the controls are
# in use again.
click_on() {
  local where
  wait_until "the controls enabled before clicking \"$1\"" idle
  where=$(place_of "$1") || fail "no control \"$1\" in the window"
  # shellcheck disable=SC2086  # "X Y"
  click $where
}
# The same while the controls are disabled (a click on the about panel).
click_on_any() {
  local where
  where=$(place_of "$1") || fail "no control \"$1\" in the window"
  # shellcheck disable=SC2086  # "X Y"
  click $where
}
# Clicks the list's row $1 (its first cell; +N: N below the first shown),
# with button $2 (1 unless given).
click_row() {
  local where
  wait_until "the controls enabled before clicking row $1" idle
  where=$(row_place "$1") || fail "the list shows no row $1"
  # shellcheck disable=SC2086  # "X Y"
  click $where "${2:-1}"
}
# What the program's thread has in hand (gv_thread_query): which window holds
# the mouse capture, the cursor shown.
thread_state() { wine "$thread_query" "$title" 2>/dev/null | tr -d '\r'; }
capture_is() { grep -qx -- "capture $1" <<<"$(thread_state)"; }
cursor_shown() { thread_state | sed -n 's/^cursor //p'; }
cursor_is_none_of() {
  local now
  now=$(cursor_shown)
  [ -n "$now" ] && ! [[ " $* " == *" $now "* ]]
}
# Presses at "X1 Y1", moves to "X2 Y2" and lets go there, each step once the
# program has seen the one before: the press is seen when the list takes the
# mouse capture (it waits for the pointer to leave the press's small square);
# the drag has begun when the drag's own tracking window holds the capture
# (Wine's OLE drag loop); the pointer is over the list (no drop there) when
# the cursor has changed from the one before the drag; and the drop target
# has accepted the drag when the cursor changes again, to the copy cursor.
# Only then does the button go up.
drag() {
  local x1 y1 x2 y2 i before over_list
  read -r x1 y1 <<<"$1"
  read -r x2 y2 <<<"$2"
  before=$(cursor_shown)
  xdotool mousemove $((WX + x1)) $((WY + y1)) mousedown 1
  wait_until "the press seen by the list (its capture)" capture_is SysListView32
  xdotool mousemove $((WX + x1 + 12)) $((WY + y1))
  wait_until "the drag begun (its tracking window holding the capture)" capture_is WineDragDropTracker32
  xdotool mousemove $((WX + x1 + 16)) $((WY + y1))
  wait_until "the no-drop cursor over the list" cursor_is_none_of "$before"
  over_list=$(cursor_shown)
  for ((i = 1; i <= 10; i++)); do
    xdotool mousemove $((WX + x1 + 16 + (x2 - x1 - 16) * i / 10)) $((WY + y1 + (y2 - y1) * i / 10))
  done
  wait_until "the drop target accepting the drag (its cursor)" cursor_is_none_of "$before" "$over_list"
  say "  cursor before the drag $before, over the list $over_list, over the search box $(cursor_shown)"
  xdotool mouseup 1
  wait_until "the drag ended (the capture released)" capture_is none
}
search_text() { window_state | sed -n 's/^Edit //p' | head -1; }
# Replaces the search box's text by typing.
type_search() {
  click_on "class Edit"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 60 "$1"
}
# The clipboard as another program sees it.
readonly CLIPBOARD_MARK="scripted-run marker"
clipboard_is() { [ "$(timeout 10 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# The about panel of height $1 where the window's layout puts it: centred,
# less a caption bar's height, inside the client area (below the 1-pixel
# border and the 22-pixel caption bar). Its credit label sits at 58, 140 in
# it, wide enough for its whole text and clear of the logo at 171.
check_about_panel() {
  local left=$((1 + (WW - 328) / 2)) top=$((23 + (WH - $1) / 2 - 22)) x y w h
  read -r x y w h <<<"$(wine "$query" "$title" box "Free software by:" 2>/dev/null | tr -d '\r')"
  [ "$x $y" = "$((left + 58)) $((top + 140))" ] ||
    fail "the credit label of the $1-pixel about panel is at $x,$y, not $((left + 58)),$((top + 140))"
  ((x + w <= left + 171)) || fail "the credit label (width $w) reaches into the logo"
  say "  about panel ($1 high) at $left,$top; its credit label ${w}x$h"
}

# Pixels of the window in blocks of pure black at least 12 by 6: what a
# control leaves behind when it is redrawn without its background (text
# strokes are thinner).
black_blocks() {
  import -window root -crop "${WW}x${WH}+$WX+$WY" +repage png:- |
    convert png:- -fill red -opaque black -fill black +opaque red -fill white -opaque red \
      -morphology Erode Rectangle:12x6 \
      -format '%[fx:round(mean*w*h)]' info:
}
all_drawn() { (($(black_blocks) == 0)) || fail "$1: $(black_blocks) pixels of the window left undrawn (black)"; }

# --- the model ---------------------------------------------------------------------

# The matching rules (scripts/gvtools/matching.py) over the glossary: the
# count a full search for $1 gives with whole words $2, case sensitive $3,
# ignore accents $4 and the languages searched $5 and $6 (1 or 0 each).
model_count() { PYTHONPATH="$root/scripts" python3 -m gvtools.matching "$gv_glossary" "$@"; }
# Whether the selected row is the Dutch (or English) term of a pair whose
# terms hold $1 (plain ASCII, so that lower-casing is the same everywhere).
selected_is_match_in() { PYTHONPATH="$root/scripts" python3 -m gvtools.matching pair "$gv_glossary" "$1" "$(selected_row)" "$2"; }
selected_is_dutch_match() { selected_is_match_in 2 "$1"; }
selected_is_english_match() { selected_is_match_in 1 "$1"; }
# What copy and drag take of a cell: the text before its first "(" (a
# leading one does not count), the space before it included.
remove_bracketed() {
  local head=${1%%(*}
  if [ -n "$head" ]; then printf '%s' "$head"; else printf '%s' "$1"; fi
}

# --- the run -----------------------------------------------------------------------

say "start-up"
launched=$SECONDS
wine "$app" >"$out/program.log" 2>&1 &
app_pid=$!
wait_until "the window" find_window "$title"
win=$(find_window "$title")
wait_until "the about panel" state_has "Static Free software by:"
# Placed once the panel shows: the window is centred before it is activated.
window_geometry "$win" || fail "no geometry of the window"
shot 1-start-up-about
check_about_panel 190
state_has "disabled SysListView32 " || fail "the list is not disabled under the about panel"

say "the start-up about panel closes by its timer"
wait_until "the about panel to close by itself" state_lacks "Static Free software by:"
((SECONDS - launched >= 9)) || fail "the about panel closed $((SECONDS - launched))s after start, before its 10 s"
say "  closed $((SECONDS - launched))s after start"
wait_until "the controls enabled" idle
all_drawn "the controls enabled again"

say "typing a letter lists its group"
# Without a window manager, keys reach Wine only once the X focus is on its window.
xdotool windowfocus --sync "$win"
type_search d
wait_until "the d group" selected_starts_with_d
say "  first row of the d group: $(selected_row)"

say "a full search with its count; Enter from the search box"
type_search detector
xdotool key Return
expected=$(model_count detector 0 0 1 1 1)
wait_until "the count $expected" count_is "$expected"
wait_until "the controls after the search" idle
say "  $expected matches; selected after the search: $(selected_row)"
shot 2-full-search

# Each option box is clicked (so it has the focus; the click empties the
# count) and Enter searches again from there: the count follows the model.
search_with_option() {
  local box=$1 text=$2 expected
  shift 2
  click_on "$box"
  wait_until "the count emptied by \"$box\"" count_lacks
  xdotool key Return
  expected=$(model_count "$text" "$@")
  wait_until "\"$text\" after \"$box\": $expected" count_is "$expected"
  say "  \"$text\" after \"$box\": $expected"
}

say "options: whole words, case, accents, languages; Enter from each box"
type_search alarm
xdotool key Return
wait_until "the count for alarm" count_is "$(model_count alarm 0 0 1 1 1)"
search_with_option "Whole words only" alarm 1 0 1 1 1
type_search ARC
xdotool key Return
wait_until "the count for ARC" count_is "$(model_count ARC 1 0 1 1 1)"
search_with_option "Whole words only" ARC 0 0 1 1 1
search_with_option "Case sensitive" ARC 0 1 1 1 1
search_with_option "Case sensitive" ARC 0 0 1 1 1
type_search barriere
xdotool key Return
wait_until "the count for barriere" count_is "$(model_count barriere 0 0 1 1 1)"
search_with_option "Ignore accents" barriere 0 0 0 1 1
search_with_option "Ignore accents" barriere 0 0 1 1 1
type_search detector
xdotool key Return
wait_until "the count for detector" count_is "$(model_count detector 0 0 1 1 1)"
search_with_option "English" detector 0 0 1 0 1
search_with_option "Dutch" detector 0 0 1 1 0  # neither left: the other box takes over
search_with_option "Dutch" detector 0 0 1 1 1
shot 3-options

say "Enter from a radio button and from the list"
for from in "English-Dutch" list; do
  type_search detector
  click_on "Whole words only"
  wait_until "the count emptied" count_lacks
  if [ "$from" = list ]; then click_row +0; else click_on "$from"; fi
  xdotool key Return
  expected=$(model_count detector 1 0 1 1 1)
  wait_until "Enter from $from: $expected" count_is "$expected"
  say "  Enter from $from: $expected"
  click_on "Whole words only"
done

say "second display order"
type_search detector
xdotool key Return
wait_until "the count for detector" count_is "$(model_count detector 0 0 1 1 1)"
click_on "Dutch-English"
wait_until "the search listed again, Dutch first" selected_is_dutch_match detector
wait_until "the controls after the second order" idle
count_is "$(model_count detector 0 0 1 1 1)" || fail "the second order changed the count"
say "  first row in Dutch: $(selected_row)"
shot 4-order2
click_on "English-Dutch"
wait_until "the first order back" selected_is_english_match detector

say "copy from the list's menu"
printf '%s' "$CLIPBOARD_MARK" | xclip -selection clipboard -i
wait_until "the marker on the clipboard" clipboard_is "$CLIPBOARD_MARK"
wait_until "the controls before the copy" idle
row=$(row_text +1)
click_row +1 3
wait_until "the row under the pointer selected" selected_is "$row"
shot 5-menu
xdotool key Down Return
copied=$(remove_bracketed "$row")
wait_until "the clipboard to hold \"$copied\"" clipboard_is "$copied"
say "  clipboard: \"$copied\""

say "a row dragged onto the search box"
wait_until "the controls before the drag" idle
row=$(row_text +2)
click_row +2
wait_until "the row selected" selected_is "$row"
dragged=$(remove_bracketed "$row")
drag "$(row_place +2)" "$(place_of "class Edit")"
expected=$(model_count "$dragged" 0 0 1 1 1)
wait_until "a search for the dropped \"$dragged\": $expected" count_is "$expected"
[ "$(search_text)" = "$dragged" ] || fail "the search box holds \"$(search_text)\", not \"$dragged\""
say "  dropped \"$dragged\": $expected"
shot 6-dropped

say "the about panel from its picture: no timer closes it; a click on it does"
wait_until "the controls before the about panel" idle
click "${INFO[@]}"
wait_until "the about panel" state_has "Static Free software by:"
check_about_panel 308
shot 7-about
# Nothing to wait for: the check is that nothing happens for longer than the
# start-up panel's 10 s.
sleep 11
state_has "Static Free software by:" || fail "the about panel opened on demand closed by itself"
click_on_any "Free software by:"
wait_until "the about panel to close" state_lacks "Static Free software by:"
wait_until "the controls after the about panel" idle
all_drawn "the about panel closed"

say "roll-up"
window_geometry "$win" || fail "no geometry of the window"
height=$WH
click "${ROLL_UP[@]}"
wait_until "rolled up" rolled_up
shot 8-rolled-up
click "${ROLL_UP[@]}"
wait_until "rolled down to $height" of_height "$height"

say "stay-on-top"
state_has "topmost 0" || fail "on top before it was asked for"
click_on "Always on top"
wait_until "stay-on-top on" state_has "topmost 1"
click_on "Always on top"
wait_until "stay-on-top off" state_has "topmost 0"

say "close"
xdotool key alt+F4
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until "the program to end" program_ended
app_pid=""
say "windows scripted run: passed"
