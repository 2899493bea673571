// Reads any byte string as an IDE script. A read either gives commands the
// player can carry out as they stand, or raises an EScriptError "line N:
// <reason>" for a line of the text, in a message that shows whole; anything
// else (another exception, a crash, a leak, a hang, a sanitizer report) is
// a finding.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/FuzzChecks.h"
#include "host/script/Script.h"

namespace {

long LineCount(std::string_view text) { return 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n')); }

void CheckRejection(const EScriptError& e, std::string_view text) {
    const std::string& message = e.Message.str();
    const std::string prefix = "line " + std::to_string(e.Line) + ": ";
    if (!message.starts_with(prefix) || message.size() == prefix.size()) Finding("unclear error: " + message, text);
    if (!IsReadable(message)) Finding("unreadable error: " + message, text);
    if (e.Line < 1 || e.Line > LineCount(text)) Finding("error at a line the text does not have: " + message, text);
}

// What the player takes for granted: each command on a line of its own, in
// order, with the arguments its verb needs.
void CheckCommands(const std::vector<TScriptCommand>& commands, std::string_view text) {
    int previous = 0;
    for (const TScriptCommand& command : commands) {
        const std::string line = "line " + std::to_string(command.Line) + ": ";
        if (command.Line <= previous || command.Line > LineCount(text))
            Finding(line + "a command out of order or past the text", text);
        previous = command.Line;
        for (const AnsiString& item : command.Path)
            if (item.IsEmpty() || item.Pos("|")) Finding(line + "a path text that is empty or holds a bar", text);
        switch (command.Verb) {
        case TScriptVerb::Menu:
        case TScriptVerb::Node:
        case TScriptVerb::HoverMenu:
            if (command.Path.empty()) Finding(line + "a path command without a path", text);
            break;
        case TScriptVerb::Popup:
            if (command.Name.IsEmpty() || command.Path.empty()) Finding(line + "popup without a name or path", text);
            break;
        case TScriptVerb::Click:
        case TScriptVerb::DblClick:
        case TScriptVerb::Focus:
        case TScriptVerb::Activate:
        case TScriptVerb::Hover:
        case TScriptVerb::Move:
        case TScriptVerb::Drag:
        case TScriptVerb::Dump:
        case TScriptVerb::DumpColumns:
            if (command.Name.IsEmpty()) Finding(line + "a control command without a name", text);
            break;
        case TScriptVerb::Type:
        case TScriptVerb::Row:
        case TScriptVerb::Screenshot:
            if (command.Text.IsEmpty()) Finding(line + "a text command without a text", text);
            break;
        case TScriptVerb::Key:
            if (!command.Key) Finding(line + "key without a key", text);
            break;
        case TScriptVerb::Wait:
            if (command.Milliseconds < 0) Finding(line + "a wait into the past", text);
            break;
        case TScriptVerb::DumpActions:
        case TScriptVerb::DumpMenu:
        case TScriptVerb::DumpForms:
        case TScriptVerb::DumpCursor:
        case TScriptVerb::DumpClipboard:
        case TScriptVerb::DumpPopup: break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckCommands(ParseScript(text), text);
    } catch (const EScriptError& e) {
        CheckRejection(e, text);
    } catch (const Exception& e) {
        Finding(e.ClassName().str() + " instead of EScriptError: " + e.Message.str(), text);
    } catch (const std::exception& e) {
        Finding(std::string("std::exception instead of EScriptError: ") + e.what(), text);
    } catch (...) {
        Finding("a non-exception thrown", text);
    }
    return 0;
}
