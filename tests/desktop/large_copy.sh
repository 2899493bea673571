# A Copy all of 17.9 MB, far over what one request to the X server holds,
# reaches other programs whole, and the IDE goes on with its unsaved edits.
# The text is the one the same copy gives in a headless run.
source "$(dirname "$0")/lib.sh"

(cd "$WORKDIR" && "$IDE" --headless --package ../../lib/Quorvane6.so --package packages/DeepPackage.so \
    --script "$(dirname "$0")/large_copy.script") >"$SCRATCH/dumped"
# The dump holds the clipboard's text whole; the package's farewell follows it.
sed '${/^released Deep Chain$/d}' "$SCRATCH/dumped" >"$SCRATCH/headless.out"
expected_bytes=$(wc -c <"$SCRATCH/headless.out")
[ "$expected_bytes" -gt 16777216 ] || fail "the copy is only $expected_bytes bytes"

start_xvfb
start_ide --package ../../lib/Quorvane6.so --package packages/DeepPackage.so
# An edit in the code editor, not saved.
click 400 500
keys ctrl+End
type_text "// unsaved edit"
# Help|Drelk Quorvane Expert of the main window, then Find "Level": a
# thousand results.
activate_main_window
keys alt+h Down Return
keys F3
type_text "Level"
keys Return
# Copy all, from the results' popup menu.
text_drawn "the first result" 400x12+146+303
click 300 309 3
popup_shows_at 440 343
click 345 337
copied() { [ "$(selection clipboard | wc -c)" = "$expected_bytes" ]; }
poll 120 "the copy reaches the clipboard ($expected_bytes bytes)" copied
selection clipboard | cmp - "$SCRATCH/headless.out" || fail "the copy differs from the headless one"
ide_alive
# Close the Find window and the viewer; the code editor still holds the edit.
keys Escape Escape
click 400 500
keys ctrl+a ctrl+c
edit_kept() { selection clipboard | grep -q "// unsaved edit"; }
poll 60 "the code editor's edit is copied" edit_kept
stop_ide
