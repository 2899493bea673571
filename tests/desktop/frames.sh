# The last frame tells the truth: once a value search has ended with no
# input after it, the Stop button is drawn disabled without the pointer
# having to move. Its caption is black while it is enabled and grey once
# it is not, in the frame the server shows.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_ide --package ../../lib/Quorvane6.so --package packages/DeepPackage.so
activate_main_window
keys alt+h Down Return
keys F3
# Property values, then the query; the pointer stays where it is from here.
click 472 243
click 500 217
type_text "Level"
# Black pixels in a part of the desktop as the server shows it: WxH+X+Y.
black_in() {
    import -window root -display "$DISPLAY" -crop "$1" +repage -depth 8 txt:- 2>/dev/null | grep -c '#000000' || true
}
results_shown() { [ "$(black_in 400x12+146+303)" -gt 0 ]; }
# The Stop button's caption, inside its edges.
stop_is_grey() { [ "$(black_in 60x17+806+270)" = 0 ]; }
keys Return
poll 120 "the first results are drawn" results_shown
poll 120 "the Stop button is drawn disabled once the search has ended" stop_is_grey
ide_alive
stop_ide
