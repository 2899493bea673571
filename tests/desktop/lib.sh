# What the desktop tests share: a real X server (Xvfb on a display it picks
# itself) for the test's lifetime, the IDE on it driven by the real mouse
# and keyboard (xdotool), the selections read back as other programs read
# them (xclip), and waits that poll rather than sleep a fixed time, so that
# a slow machine only makes a test slower. Everything started here ends
# with the test, whatever way it ends.
#
# Sourced by each test, with IDE (the ide executable) and WORKDIR (where the
# e2e packages are, as the e2e scripts see them) in the environment.
set -euo pipefail
: "${IDE:?the ide executable}" "${WORKDIR:?the folder of the e2e packages}"

SCRATCH=$(mktemp -d)
XVFB_PID=""
IDE_PID=""

finish() {
    local code=$?
    if [ -n "$IDE_PID" ] && kill -0 "$IDE_PID" 2>/dev/null; then
        kill -KILL "$IDE_PID" 2>/dev/null || true
        wait "$IDE_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill -TERM "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$code" != 0 ] && [ -s "$SCRATCH/ide.err" ]; then
        echo "--- the IDE's stderr:"
        cat "$SCRATCH/ide.err"
    fi
    rm -rf "$SCRATCH"
    exit "$code"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# poll SECONDS DESCRIPTION COMMAND...: until the command succeeds.
poll() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what (waited ${seconds} s)"
        sleep 0.1
    done
}

display_known() { [ -s "$SCRATCH/display" ] && grep -q '^[0-9]' "$SCRATCH/display"; }

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$SCRATCH/display" >"$SCRATCH/xvfb.log" 2>&1 &
    XVFB_PID=$!
    poll 60 "Xvfb takes connections" display_known
    export DISPLAY=":$(head -n1 "$SCRATCH/display")"
    unset SDL_VIDEODRIVER
}

# Mapped: the keys and the pointer reach it from then on, and wait in the
# server's queue until its loop takes them.
ide_window() {
    kill -0 "$IDE_PID" 2>/dev/null || fail "the IDE ended as it started"
    xdotool search --onlyvisible --name '^Quorvane$' >/dev/null 2>&1
}

# start_ide ARGS...: the IDE in its window, run where the e2e scripts run.
start_ide() {
    (cd "$WORKDIR" && exec "$IDE" "$@" >"$SCRATCH/ide.out" 2>"$SCRATCH/ide.err") &
    IDE_PID=$!
    poll 120 "the IDE's window appears" ide_window
}

# stop_ide: asks the IDE to quit, as the session does, and checks that it
# ends well.
stop_ide() {
    kill -0 "$IDE_PID" 2>/dev/null || fail "the IDE had ended before it was asked to"
    kill -TERM "$IDE_PID"
    local code=0
    wait "$IDE_PID" || code=$?
    IDE_PID=""
    [ "$code" = 0 ] || fail "the IDE exited with $code"
    if grep -q "X error" "$SCRATCH/ide.err"; then fail "the X server reported errors"; fi
}

ide_alive() { kill -0 "$IDE_PID" 2>/dev/null || fail "the IDE ended"; }

# selection NAME: what another program reads from it.
selection() { xclip -o -selection "$1" 2>/dev/null; }

# selection_is NAME TEXT
selection_is() { [ "$(selection "$1")" = "$2" ]; }

# pixel_is X Y COLOUR: the server shows that colour (#RRGGBB) at the point.
pixel_is() {
    local shown
    shown=$(import -window root -display "$DISPLAY" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}' | head -n1)
    [ "$shown" = "$3" ]
}

# black_in WxH+X+Y: how many black pixels the server shows there.
black_in() {
    import -window root -display "$DISPLAY" -crop "$1" +repage -depth 8 txt:- 2>/dev/null | grep -c '#000000' || true
}
has_black() { [ "$(black_in "$1")" -gt 0 ]; }

# The pointer's clicks go to what the renderer shows when it takes them,
# while keys wait in the model's queue: on a slow machine a click can come
# before what the keys before it opened. So a test waits for the screen to
# show what it clicks next: a window drawn active (the blue its caption's
# gradient starts with, at X Y), a popup menu's face, text drawn.
caption_active() { poll 120 "$1 is drawn active" pixel_is "$2" "$3" '#0A246A'; }
popup_shows_at() { poll 120 "the popup menu opens" pixel_is "$1" "$2" '#D4D0C8'; }
text_drawn() { poll 120 "$1 is drawn" has_black "$2"; }

activate_main_window() {
    click 700 12
    caption_active "the IDE's main window" 6 8
}

# click X Y [BUTTON]: at a point of the desktop window.
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }
keys() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 20 "$1"; }
