# The code editor under the real keyboard and mouse: Ctrl+Shift+Left selects
# a word, which other programs read as the primary selection; Ctrl+C puts
# it on the clipboard; the middle button pastes another program's primary
# selection; Ctrl+Z takes the paste back and the main window's Edit|Undo
# puts it back again.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_ide --package packages/EchoPackage.so
# The code editor's text, clear of the order form.
click 400 500
keys ctrl+End
type_text "alpha beta"
keys ctrl+shift+Left
poll 60 "the word selected is the primary selection" selection_is primary "beta"
keys ctrl+c
poll 60 "Ctrl+C copies the word" selection_is clipboard "beta"

# Another program's selection, pasted where the middle button points: at
# the start of the last line.
printf 'pasted' | xclip -i -selection primary
poll 60 "xclip holds the primary selection" selection_is primary "pasted"
click 292 520 2
whole_text_holds() {
    keys ctrl+a ctrl+c
    selection clipboard | grep -q -- "$1"
}
poll 60 "the middle button pastes" whole_text_holds "pasted//---"
keys ctrl+z
lacks_paste() {
    keys ctrl+a ctrl+c
    local text
    text=$(selection clipboard)
    [[ "$text" == *"alpha beta"* && "$text" != *pasted* ]]
}
poll 60 "Ctrl+Z takes the paste back" lacks_paste
# The main window's Edit|Undo works on the code editor, below it.
activate_main_window
keys alt+e Return
click 400 500
poll 60 "Edit|Undo puts the paste back" whole_text_holds "pasted//---"
ide_alive
stop_ide
