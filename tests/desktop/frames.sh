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
caption_active "the Find window" 134 189
# Property values, then the query; the pointer stays where it is from here.
click 472 243
click 500 217
type_text "Level"
# The Stop button's caption, inside its edges.
stop_is_grey() { [ "$(black_in 60x17+806+270)" = 0 ]; }
keys Return
text_drawn "the first result" 400x12+146+303
poll 120 "the Stop button is drawn disabled once the search has ended" stop_is_grey
ide_alive
stop_ide
