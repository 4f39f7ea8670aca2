#!/usr/bin/env bash
# Walks chains of boxes with real X input under a window manager and says,
# for every try, whether each box took the keyboard, whether Return answered
# each box once (the chain shows as many boxes as it asks) and where the
# keyboard ended. Not part of the test suite: it takes minutes and needs the
# walk tools (scripts/install-walk-tools.sh).
#
#   scripts/walk-keyboard-chains.sh WM [TRIES] [DISPLAY] [PACE]
#   WM: openbox, icewm or xfwm4; TRIES per chain (default 10); DISPLAY (:57);
#   PACE: "wait" answers a box once it has the keyboard (default), a number
#   of seconds answers it that long after it shows, keyboard or not.
#   ONLY=<regex> walks only the chains whose label matches (e.g. ONLY=ライト).
#
# The chains: 回転体 in the tree window (nine message boxes for a profile of
# three points), pressed with the mouse and with Return on the focused
# button, with Returns typed ahead and with Returns held until they repeat;
# ツール → ライト and EyeLight in the main window (four input boxes), with
# 項目説明 open beside it. Prints one line per try and a summary.
set -uo pipefail

WM=${1:?window manager: openbox, icewm or xfwm4}
TRIES=${2:-10}
export DISPLAY=${3:-:57}
PACE=${4:-wait}
ONLY=${ONLY:-.}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
EXE=${SELKIRN_EXE:-$ROOT/build/release/selkirn}  # another build to compare with
WORK=$(mktemp -d /tmp/selkirn-walk.XXXXXX)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$WORK"; }
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 & PIDS+=($!)
sleep 1
case $WM in
  openbox) openbox >"$WORK/wm.log" 2>&1 & PIDS+=($!) ;;
  icewm) icewm >"$WORK/wm.log" 2>&1 & PIDS+=($!) ;;
  xfwm4) dbus-run-session -- xfwm4 --compositor=off >"$WORK/wm.log" 2>&1 & PIDS+=($!) ;;
  *) echo "unknown window manager $WM" >&2; exit 2 ;;
esac
sleep 2
mkdir -p "$WORK/home"
SELKIRN_DRIVE_C=$WORK/home "$EXE" >"$WORK/program.log" 2>&1 & PIDS+=($!)

# ---- X helpers ---------------------------------------------------------------

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
wait_window() {  # name: its id once shown
  local id
  for _ in $(seq 100); do id=$(window "$1"); [ -n "$id" ] && { echo "$id"; return; }; sleep 0.05; done
}
# Clicks at x, y inside the named window's client area (pixels).
click_in() { xdotool mousemove --window "$(window "$1")" "$2" "$3" sleep 0.1 click "${4:-1}"; sleep 0.25; }
focused() { xdotool getwindowfocus getwindowname 2>/dev/null; }
boxes() { xdotool search --onlyvisible --name '^(Selkirn|InputBox .*)$' 2>/dev/null | sort; }
# The box shown after the given ones, or nothing within 1.5 s.
next_box() {
  local before=$1 id
  for _ in $(seq 30); do
    id=$(comm -13 <(echo "$before") <(boxes) | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.05
  done
}

# Return, held long enough to repeat when HOLD (seconds) is set.
HOLD=0
press_return() {
  if [ "$HOLD" = 0 ]; then xdotool key Return; else xdotool keydown Return; sleep "$HOLD"; xdotool keyup Return; fi
}

# Answers the chain that has just been started: each box with one Return
# once it has the keyboard (up to 1 s), or a click on it when it never gets
# it. Prints "boxes=N unfocused=M end=<window with the keyboard>".
answer_chain() {
  local shown=0 unfocused=0 seen="" id name
  while id=$(next_box "$seen"); [ -n "$id" ]; do
    seen=$(printf '%s\n%s' "$seen" "$id" | sed '/^$/d' | sort)
    shown=$((shown + 1))
    name=$(xdotool getwindowname "$id")
    local had=0
    if [ "$PACE" != wait ]; then sleep "$PACE"; [ "$(xdotool getwindowfocus)" = "$id" ] && had=1
    else
      for _ in $(seq 20); do [ "$(xdotool getwindowfocus)" = "$id" ] && { had=1; break; }; sleep 0.05; done
    fi
    if [ $had = 1 ]; then
      press_return
    else
      unfocused=$((unfocused + 1))
      xdotool key Return  # where a user's Return would go
      sleep 0.3
      # Still up: the user clicks into it and answers.
      if xdotool getwindowname "$id" >/dev/null 2>&1 && boxes | grep -qx "$id"; then
        xdotool windowactivate --sync "$id" 2>/dev/null; xdotool key Return
      fi
    fi
    for _ in $(seq 40); do boxes | grep -qx "$id" || break; sleep 0.05; done
    : "$name"
  done
  sleep 1
  echo "boxes=$shown unfocused=$unfocused end=$(focused)"
}

# ---- the model: an open profile left of the axis in the front view ------------

MAIN=Grahpic
TREE=TreeForm
wait_window $MAIN >/dev/null || { echo "the program did not start" >&2; exit 1; }
sleep 1
M=18  # the main window's menu bar
click_in $MAIN 72 $((M + 32))                                 # 開線
for p in "223 $((M + 374))" "189 $((M + 420))" "223 $((M + 466))"; do
  click_in $MAIN $p 1; click_in $MAIN $p 3
done
click_in $MAIN 168 $((M + 32))                                # Ｏｋ
click_in $MAIN 328 $((M + 12))                                # Node
wait_window $TREE >/dev/null
click_in $TREE 63 27                                          # the profile's node, line1
sleep 0.5

# ---- the tries -----------------------------------------------------------------

declare -A good total
try() {  # label expected-boxes origin-window start-command...
  local label=$1 expected=$2 origin=$3; shift 3
  [[ $label =~ $ONLY ]] || return 0
  "$@"
  local result; result=$(answer_chain)
  local n=${result#boxes=}; n=${n%% *}
  local u=${result#*unfocused=}; u=${u%% *}
  local end=${result#*end=}
  local verdict=bad
  [ "$n" = "$expected" ] && [ "$u" = 0 ] && [ "$end" = "$origin" ] && verdict=ok
  total[$label]=$(( ${total[$label]:-0} + 1 ))
  [ $verdict = ok ] && good[$label]=$(( ${good[$label]:-0} + 1 ))
  echo "$WM $label: $result ($verdict)"
}

# Returns typed ahead: as many as the chain asks, 40 ms apart, from the
# start of the command. Each must answer one box: none left, none lost.
typed_ahead() {  # label boxes origin start-command...
  local label=$1 expected=$2 origin=$3; shift 3
  [[ $label =~ $ONLY ]] || return 0
  "$@"
  xdotool key --delay 40 $(for _ in $(seq "$expected"); do echo Return; done)
  sleep 1.5
  local result; result=$(answer_chain)
  local left=${result#boxes=}; left=${left%% *}
  local end=${result#*end=}
  local verdict=bad
  [ "$left" = 0 ] && [ "$end" = "$origin" ] && verdict=ok
  total[$label]=$(( ${total[$label]:-0} + 1 ))
  [ $verdict = ok ] && good[$label]=$(( ${good[$label]:-0} + 1 ))
  echo "$WM $label: boxes left after the Returns: $left, end=$end ($verdict)"
}

revolve_click() { click_in $TREE 63 27; click_in $TREE 248 253; }
# The button keeps the keyboard after its chain: Return presses it again.
revolve_return() { xdotool key Return; }
revolve_held() { xdotool keydown Return; sleep 1; xdotool keyup Return; }
light_menu() { click_in $MAIN 216 7; click_in $MAIN 245 70; }
eye_light() { click_in $MAIN 564 $((M + 12)); }
help_open() { click_in $MAIN 267 7; click_in $MAIN 310 28; wait_window 項目説明 >/dev/null; }

for _ in $(seq "$TRIES"); do try "回転体 (click)" 9 $TREE revolve_click; done
for _ in $(seq "$TRIES"); do try "回転体 (Return)" 9 $TREE revolve_return; done
for _ in $(seq "$TRIES"); do typed_ahead "回転体 (typed ahead)" 9 $TREE revolve_click; done
# Keys held until they repeat: the one that starts the chain, and each
# that answers a box.
for _ in $(seq "$TRIES"); do try "回転体 (Return held to start)" 9 $TREE revolve_held; done
HOLD=0.8
for _ in $(seq "$TRIES"); do try "回転体 (each box a held Return)" 9 $TREE revolve_click; done
HOLD=0
help_open
click_in $MAIN 700 600  # back to the main window
for _ in $(seq "$TRIES"); do try "ライト (menu)" 4 $MAIN light_menu; done
for _ in $(seq "$TRIES"); do try "EyeLight (click)" 4 $MAIN eye_light; done
for _ in $(seq "$TRIES"); do typed_ahead "EyeLight (typed ahead)" 4 $MAIN eye_light; done

echo "---- $WM: tries that went right"
for label in "${!total[@]}"; do echo "$label: ${good[$label]:-0} of ${total[$label]}"; done
