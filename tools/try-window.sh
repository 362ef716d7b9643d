#!/usr/bin/env bash
# Tries the game as a new user would, in a real window on a virtual X screen: a
# fresh clone, ./play, then real pointer and key events through the login, the
# opening movies, the prologue and role creation to the first fight of the story;
# then the window is resized twice (the scene must letterbox), closed through the
# window manager's close request, and opened again with ./play (the same player
# logs in). A screenshot of every stage goes to OUT; look at them.
#
#   tools/try-window.sh [--clone DIR] [OUT]
#     --clone DIR   use (and keep) this clone instead of a new one; a built clone
#                   skips the long first build
#     OUT           where the screenshots and logs go (default: a new temporary folder)
#
# It needs Xvfb, xdotool and ImageMagick's import (tools/packages.txt); it is not
# part of ./check. ORL_TRY_DISPLAY picks the X display number (default 57).
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)"
clone=""
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --clone) clone="$2"; shift 2 ;;
    -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) out="$1"; shift ;;
  esac
done
out="${out:-$(mktemp -d -t orlendia-try-XXXXXX)}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
if [ -z "$clone" ]; then
  clone="$out/clone"
  rm -rf "$clone"
  git clone -q "$root" "$clone"
fi
clone="$(cd "$clone" && pwd)"

# A new user: an empty home, so no settings, account or keyring from before.
export HOME="$out/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR WAYLAND_DISPLAY
mkdir -p "$HOME"
export ORL_JOBS="${ORL_JOBS:-3}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

export DISPLAY=":${ORL_TRY_DISPLAY:-57}"
if xdotool getdisplaygeometry >/dev/null 2>&1; then
  echo "try-window: the display $DISPLAY is in use; pick another with ORL_TRY_DISPLAY" >&2
  exit 2
fi
Xvfb "$DISPLAY" -screen 0 1280x1400x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
play_pid=""
cleanup() {  # ./play stops the game and its server when it is stopped
  if [ -n "$play_pid" ] && kill "$play_pid" 2>/dev/null; then
    for _ in $(seq 30); do kill -0 "$play_pid" 2>/dev/null || break; sleep 0.5; done
  fi
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done

note() { printf '%s  %s\n' "$(date +%H:%M:%S)" "$*" | tee -a "$out/steps.log"; }
shots=0
shot() {  # name
  shots=$((shots + 1))
  local file
  file="$(printf '%s/%02d-%s.png' "$out" "$shots" "$1")"
  import -window root "$file"
  note "picture $file"
}

win=""
find_window() {  # waits up to $1 seconds for the game's window
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    win="$(xdotool search --onlyvisible --name '^Orlendia$' 2>/dev/null | head -1 || true)"
    [ -n "$win" ] && return 0
    sleep 1
  done
  return 1
}

# The window's geometry, and the 720×1280 scene letterboxed into it.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
  read -r scale off_x off_y < <(awk -v w="$win_w" -v h="$win_h" 'BEGIN {
    s = w / 720; if (h / 1280 < s) s = h / 1280
    printf "%.6f %.1f %.1f\n", s, (w - 720 * s) / 2, (h - 1280 * s) / 2 }')
}

tap() {  # x y in scene points: a real press and release of the left button
  geometry
  local px py
  px="$(awk -v a="$1" -v s="$scale" -v o="$off_x" 'BEGIN { printf "%d", o + a * s }')"
  py="$(awk -v a="$2" -v s="$scale" -v o="$off_y" 'BEGIN { printf "%d", o + a * s }')"
  xdotool mousemove --window "$win" "$px" "$py"
  sleep 0.1
  xdotool click --window "$win" 1
  sleep "${3:-0.6}"
}

# Sends the close request that a window manager's close button sends.
close_window() {
  python3 - "$win" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
d = x.XOpenDisplay(None)
window = int(sys.argv[1])
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]
e = Event()
e.client.type = 33  # ClientMessage
e.client.window = window
e.client.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.client.format = 32
e.client.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY
}

start_play() {  # log name
  (cd "$clone" && exec ./play) >"$out/$1.log" 2>&1 &
  play_pid=$!
  note "./play started (log $out/$1.log)"
}

wait_play_end() {  # seconds
  local end=$((SECONDS + $1))
  while kill -0 "$play_pid" 2>/dev/null; do
    [ $SECONDS -lt $end ] || { note "./play still running after $1 s"; return 1; }
    sleep 1
  done
  wait "$play_pid" && note "./play ended with 0" || note "./play ended with $?"
  play_pid=""
}

wait_role() {  # name seconds: until the server holds a role of that name
  local end=$((SECONDS + $2))
  while [ $SECONDS -lt $end ]; do
    server_roles | grep -q -- "$1" && { note "the server holds the role $1"; return 0; }
    sleep 1
  done
  return 1
}

server_roles() {
  python3 - "$HOME/.local/share/orlendia/server" <<'PY'
import glob, sqlite3, sys
for db in glob.glob(sys.argv[1] + "/*.db") + glob.glob(sys.argv[1] + "/*.sqlite*"):
    try:
        rows = sqlite3.connect(db).execute("SELECT name FROM role").fetchall()
        print(db.rsplit("/", 1)[-1] + ":", ", ".join(r[0] for r in rows) or "no role")
    except sqlite3.Error:
        pass
PY
}

player="Wanderer"

# --- The first run: build, install, log in, the movies, the prologue, a role. ---
start_play first-play
find_window 3600 || { note "no game window appeared"; tail -20 "$out/first-play.log"; exit 1; }
geometry
note "window $win at $win_x,$win_y size ${win_w}x${win_h} (scene scale $scale)"
sleep 8
shot launcher
sleep 12
shot title
tap 360 1048 3         # 进入游戏: connect to the server
shot connected
tap 360 1048 3         # 进入游戏 again: log in
shot login
for i in $(seq 40); do # the opening movies go by taps, then the prologue plays itself out
  tap 360 640 1.2
  [ $((i % 5)) = 0 ] && shot "movie-prologue-$i"
done
tap 360 920 0.5        # the name field
xdotool key --window "$win" End
for _ in $(seq 12); do xdotool key --window "$win" BackSpace; done
xdotool type --window "$win" --delay 80 "$player"
sleep 0.5
shot name-typed
xdotool key --window "$win" Return
tap 360 1055 4         # 开始冒险
shot main
wait_role "$player" 30 || { note "the role $player was not created"; exit 1; }
for _ in 1 2 3; do tap 360 640 2; done   # the guide's first lines
shot guide-story
tap 640 730 2          # story button 1, as the guide points
shot story-1
tap 360 975 3          # 确定: the first story has no fight
shot story-1-read
tap 360 640 2          # the guide's line: the second story has a fight
tap 640 826 2          # story button 2
shot story-2
tap 360 975 4          # 确定: the first fight
shot first-fight
sleep 10
shot first-fight-later

# --- The window resized: the scene letterboxes. ---
xdotool windowsize "$win" 1200 700
sleep 2
geometry
note "resized to ${win_w}x${win_h}: scene scale $scale, bars $off_x left and right"
shot wide
xdotool windowsize "$win" 500 1300
sleep 2
geometry
note "resized to ${win_w}x${win_h}: scene scale $scale, bars $off_y above and below"
shot tall
note "server: $(server_roles)"

# --- Closed as a window manager closes it, then opened again. ---
close_window
wait_play_end 60 || true
shot closed
start_play second-play
find_window 600 || { note "no game window on the second start"; exit 1; }
sleep 20
shot second-title
tap 360 1048 3
tap 360 1048 8
shot second-main
for _ in 1 2 3; do tap 360 640 1.5; done   # the offline gains' pages go by taps
shot second-main-clear
note "server: $(server_roles)"
close_window
wait_play_end 60 || true
note "done: $shots pictures in $out"
