// Plays any byte string as a user's editing of an edit box and a memo on a
// shown form: typing and pasting (letters, characters of two to four bytes,
// tabs, line breaks and control characters), the moving, deleting,
// clipboard and undo keys with Shift, Ctrl and Alt (Ctrl with the arrows
// goes by words), presses, drags, clicks, double clicks and middle clicks
// anywhere, selections set by the program, text, clipboard text and the
// primary selection set from outside, read-only, a maximum length and word
// wrap switched.
// After each step, in both controls: the caret and the anchor lie in the
// text at a character's start, the text is well-formed UTF-8 without
// control characters but tabs, so is the clipboard, copying and cutting
// take exactly the selection (cutting leaves the rest), undo pressed twice
// gives back the text as it was, read-only text does not change, and
// typing does not take an edit box past its maximum length. One step may type bytes that are no UTF-8; from then on
// only the caret's place is checked, by characters as fuzz/FuzzChecks.h counts them. Anything else (an exception, a
// crash, a sanitizer report) is a finding.
//
// Input: steps, each a letter and its bytes (see Step below).
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "rtl/SysUtils.h"
#include "vcl/Clipbrd.h"
#include "vcl/EditLayout.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// What typed and pasted text is made of, well-formed UTF-8 every one.
constexpr std::string_view Pieces[] = {
    "a",    "b",    "W",    "i",    " ",        "\t",       "\n",           "\r",
    "\r\n", "\x01", "\x7F", "\x1B", "\xC3\xA9", "\xC3\x9C", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
    "_",    "."};
constexpr std::uint16_t Keys[] = {VK_LEFT, VK_RIGHT,  VK_UP, VK_DOWN, VK_HOME, VK_END, VK_BACK,  VK_DELETE, VK_RETURN,
                                  VK_TAB,  VK_INSERT, 'A',   'C',     'X',     'V',    VK_SPACE, 'Z'};

// Characters of different widths, so that a memo's rows hold different counts.
TSize Measure(const TFont&, const AnsiString& text) {
    int width = 0;
    for (char c : text.str())
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) width += c == 'i' ? 2 : c == 'W' ? 10 : 6;
    return {width, 10};
}

struct TReader {
    std::string_view Input;
    std::size_t At = 0;
    bool More() const { return At < Input.size(); }
    std::uint8_t Byte() { return More() ? static_cast<std::uint8_t>(Input[At++]) : 0; }
    std::string_view Bytes(std::size_t count) {
        std::string_view bytes = Input.substr(std::min(At, Input.size()), count);
        At += bytes.size();
        return bytes;
    }
    std::string Text() {
        std::string text;
        for (std::uint8_t n = Byte(); n > 0 && More(); --n) text += Pieces[Byte() % std::size(Pieces)];
        return text;
    }
};

class TEditing {
public:
    explicit TEditing(std::string_view input) : FInput(input) {
        FEdit->SetParent(&FForm);
        FMemo->SetParent(&FForm);
        FEdit->SetBounds(0, 0, 120, 21);
        FMemo->SetBounds(0, 30, 120, 90);
        FMemo->SetTextRect({2, 1, 118, 89});
        FForm.Show();
        Clipboard()->Clear();
        PrimarySelection()->Clear();
    }
    ~TEditing() {
        FForm.Hide();
        Clipboard()->Clear();
        PrimarySelection()->Clear();
    }

    // Copying and pasting again and again doubles the text as often; past a
    // size that is no longer editing but waiting, the steps end.
    void Play() {
        constexpr std::size_t Most = 16 * 1024;
        TReader in{FInput};
        while (in.More()) {
            Step(in);
            if (Check(*FEdit, "edit box") + Check(*FMemo, "memo") > Most) return;
        }
    }

private:
    TCustomEdit& Target() { return FOnMemo ? static_cast<TCustomEdit&>(*FMemo) : *FEdit; }

    std::string TextOf(TCustomEdit& control) {
        if (&control == FEdit) return FEdit->GetText().str();
        std::string whole;
        for (int i = 0; i < FMemo->GetLines()->GetCount(); ++i)
            whole += (i ? "\n" : "") + FMemo->GetLines()->Get(i).str();
        return whole;
    }
    std::string LineOf(TCustomEdit& control, int line) {
        if (&control == FEdit) return FEdit->GetText().str();
        return line < FMemo->GetLines()->GetCount() ? FMemo->GetLines()->Get(line).str() : std::string();
    }
    int LineCount(TCustomEdit& control) { return &control == FEdit ? 1 : std::max(FMemo->GetLines()->GetCount(), 1); }
    // The selection taken from the lines as they are.
    std::string Selection(TCustomEdit& control) {
        const TCaretPos start = control.GetSelStart(), end = control.GetSelEnd();
        std::string text;
        for (int line = start.Line; line <= end.Line; ++line) {
            const std::string whole = LineOf(control, line);
            const std::size_t from = line == start.Line ? static_cast<std::size_t>(start.Column) : 0;
            const std::size_t to = line == end.Line ? static_cast<std::size_t>(end.Column) : whole.size();
            text += whole.substr(from, to - from) + (line == end.Line ? "" : "\n");
        }
        return text;
    }

    // Where a caret falls in the lines joined by line feeds.
    std::size_t OffsetOf(TCustomEdit& control, TCaretPos place) {
        std::size_t offset = static_cast<std::size_t>(place.Column);
        for (int line = 0; line < place.Line; ++line) offset += LineOf(control, line).size() + 1;
        return offset;
    }

    // Copying takes the selection to the clipboard; cutting also takes it
    // out of the text, unless the text is read-only.
    void Key(std::uint16_t key, TShiftState shift) {
        TCustomEdit& target = Target();
        const bool ctrl = shift == TShiftState{ssCtrl};
        if ((ctrl && key == 'Z') || (shift == TShiftState{ssAlt} && key == VK_BACK)) return Undo(key, shift);
        const bool cut = (ctrl && key == 'X') || (shift == TShiftState{ssShift} && key == VK_DELETE);
        const bool copy = cut || (ctrl && (key == 'C' || key == VK_INSERT));
        const bool selected = target.HasSelection();
        const std::string selection = selected ? Selection(target) : std::string();
        std::string remains = TextOf(target);
        remains.erase(OffsetOf(target, target.GetSelStart()), selection.size());
        const std::string clipboard = Clipboard()->GetAsText().str();
        target.KeyDown(key, shift);
        if (!selected || !copy || FRaw) return;
        const bool taken = !cut || !target.GetReadOnly();
        if (Clipboard()->GetAsText().str() != (taken ? selection : clipboard))
            Finding("the clipboard holds other than the selection copied or cut", FInput);
        if (cut && taken && TextOf(target) != remains)
            Finding("cutting left other than the text less the selection", FInput);
    }

    // The single undo pressed twice takes the last change back and puts it
    // back again.
    void Undo(std::uint16_t key, TShiftState shift) {
        TCustomEdit& target = Target();
        const std::string before = TextOf(target);
        std::uint16_t again = key;
        target.KeyDown(key, shift);
        target.KeyDown(again, shift);
        if (TextOf(target) != before) Finding("undo pressed twice did not give back the text", FInput);
    }

    // Characters counted as the maximum length counts them: line breaks not.
    static int Length(const std::string& text) {
        int length = 0;
        for (char c : text) length += c != '\n' && (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return length;
    }

    void Step(TReader& in) {
        TCustomEdit& target = Target();
        const std::string before = TextOf(target);
        const bool readOnly = target.GetReadOnly();
        bool outside = false;
        switch (in.Byte()) {
        case 't': target.TextInput(in.Text()); break;
        case 'R':
            target.TextInput(AnsiString(in.Bytes(in.Byte() % 16)));
            FRaw = true;
            break;
        case 'k': {
            const std::uint16_t key = Keys[in.Byte() % std::size(Keys)];
            const std::uint8_t bits = in.Byte();
            TShiftState shift;
            if (bits & 1) shift << ssShift;
            if (bits & 2) shift << ssCtrl;
            if (bits & 4) shift << ssAlt;
            Key(key, shift);
            break;
        }
        case 'p': {
            static constexpr TInputMessage::TKind Kinds[] = {TInputMessage::imPress, TInputMessage::imDrag,
                                                             TInputMessage::imClick, TInputMessage::imDblClick,
                                                             TInputMessage::imMiddleClick};
            TInputMessage message =
                InputMessage(Kinds[in.Byte() % std::size(Kinds)], &target, static_cast<std::int8_t>(in.Byte()) * 2,
                             static_cast<std::int8_t>(in.Byte()));
            if (in.Byte() & 1) message.Shift = TShiftState{ssShift}.Bits();
            target.HandleInput(message);
            break;
        }
        case 's': {
            const TCaretPos anchor{in.Byte() % 8 - 2, static_cast<std::int8_t>(in.Byte())};
            const TCaretPos caret{in.Byte() % 8 - 2, static_cast<std::int8_t>(in.Byte())};
            target.Select(anchor, caret);
            break;
        }
        case 'c': Clipboard()->SetAsText(in.Text()); break;
        case 'P': PrimarySelection()->SetAsText(in.Text()); break;
        case 'l': {
            std::string text = in.Text();
            std::erase_if(text, [](char c) {
                return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
            });
            std::erase(text, '\x7F');
            if (FOnMemo) FMemo->GetLines()->SetText(text);
            else FEdit->SetText(text.substr(0, text.find_first_of("\r\n")));
            outside = true;
            break;
        }
        case 'o': target.SetReadOnly(!target.GetReadOnly()); break;
        case 'm': target.SetMaxLength(in.Byte() % 24); break;
        case 'w': FMemo->SetWordWrap(!FMemo->GetWordWrap()); break;
        case 'v': FMemo->SetWantTabs(!FMemo->GetWantTabs()); break;
        case 'e': FOnMemo = !FOnMemo; break;
        default: break;
        }
        if (readOnly && !outside && TextOf(target) != before) Finding("read-only text changed", FInput);
        const int most = target.GetMaxLength();
        if (!FRaw && !outside && most > 0 && Length(before) <= most && Length(TextOf(target)) > most)
            Finding("typing went past the maximum length", FInput);
    }

    // Returns the size of the control's text.
    std::size_t Check(TCustomEdit& control, const std::string& name) {
        const std::string text = TextOf(control);
        for (const TCaretPos place : {control.GetSelStart(), control.GetSelEnd(), control.GetCaretPos()}) {
            if (place.Line < 0 || place.Line >= LineCount(control))
                Finding(name + ": a caret on line " + std::to_string(place.Line), FInput);
            const std::string line = LineOf(control, place.Line);
            const auto column = static_cast<std::size_t>(place.Column);
            const std::vector<TCharacterAt> characters = Characters(line);
            const bool starts = column == line.size() || std::ranges::any_of(characters, [&](const TCharacterAt& c) {
                                    return c.Offset == column;
                                });
            if (place.Column < 0 || column > line.size() || !starts)
                Finding(name + ": a caret at byte " + std::to_string(place.Column) + " of a line of " +
                            std::to_string(line.size()),
                        FInput);
        }
        if (FRaw) return text.size();
        if (!IsUtf8(text)) Finding(name + ": a character cut in the text", FInput);
        for (char c : text)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == '\x7F')
                Finding(name + ": control character " + std::to_string(static_cast<int>(c)) + " in the text", FInput);
        if (!IsUtf8(Clipboard()->GetAsText().str())) Finding("a character cut on the clipboard", FInput);
        return text.size();
    }

    std::string_view FInput;
    TForm FForm{nullptr};
    TEdit* FEdit = new TEdit(&FForm);
    TMemo* FMemo = new TMemo(&FForm);
    bool FOnMemo = true;
    bool FRaw = false;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetTextMeasurer(Measure);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        TEditing(input).Play();
    } catch (const Exception& e) {
        Finding(e.ClassName().str() + ": " + e.Message.str(), input);
    } catch (const std::exception& e) {
        Finding(std::string("std::exception: ") + e.what(), input);
    }
    return 0;
}
