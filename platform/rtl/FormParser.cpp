/*
 * Turns the text of a form resource into a tree of objects, properties and values by recursive
 * descent. There is no separate token stage: the readers work straight on the characters through
 * one shared cursor and line count, and the next character or keyword decides which reader runs.
 * ParseObject calls itself for children and ParseProperty for the rest, and ParseValue calls
 * itself for list items and returns to ParseProperty through collections. The first fault throws
 * EReadError with the resource name and current line, so a caller gets a whole tree or none.
 */
#include "rtl/FormParser.h"

#include <cctype>
#include <charconv>
#include <string>

#include "rtl/SysUtils.h"

namespace {

class TFormParser {
public:
    TFormParser(std::string_view text, const AnsiString& resourceName) : FText(text), FName(resourceName) {}

    TFormObject ParseResource() {
        SkipBlanks();
        TFormObject root = ParseObject();
        SkipBlanks();
        // Blanks and comments may follow the root object, but a second object may not.
        if (!AtEnd()) Fail("text after the final 'end'");
        return root;
    }

private:
    // The line is where the cursor stands, not where the construct began, so a list that is not
    // closed is reported at the end of the text.
    [[noreturn]] void Fail(const AnsiString& fault) const { throw EReadError(ReadErrorText(FName, FLine, fault)); }

    bool AtEnd() const { return FPos >= FText.size(); }
    // Past the end this gives a zero character, which matches no symbol, digit or letter, so most
    // tests need no check for the end. Loops that wait for a closing symbol do need one.
    char Peek(std::size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
    // The caller must know that a character is left, as there is no check here. Counting line
    // feeds alone makes CR LF one line, and every advance of the cursor has to come through here
    // for FLine to stay right.
    char Next() {
        char c = FText[FPos++];
        if (c == '\n') ++FLine;
        return c;
    }

    // Blanks, line breaks and // comments.
    void SkipBlanks() {
        while (!AtEnd()) {
            char c = Peek();
            // A single slash is not a blank and is left for the caller to reject.
            if (c == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') Next();
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                Next();
            } else {
                break;
            }
        }
    }

    // The cast matters: the bytes of UTF-8 text can be negative as char, and isalpha is undefined
    // for such values.
    static bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // An identifier; with `dotted`, parts joined by dots (Font.Name, Form1.Button1).
    AnsiString ReadIdent(bool dotted, const char* what) {
        SkipBlanks();
        if (!IsIdentStart(Peek())) Fail(AnsiString(what) + " expected, found " + Describe());
        std::string ident;
        for (;;) {
            while (IsIdentChar(Peek())) ident += Next();
            // A dot is taken only when a name follows it. Font.Name is read whole, while "Font."
            // stops in front of the dot and leaves it to the caller.
            if (!dotted || Peek() != '.' || !IsIdentStart(Peek(1))) break;
            ident += Next();
        }
        return ident;
    }

    AnsiString Describe() const {
        if (AtEnd()) return "the end of the resource";
        char c = Peek();
        // Control characters would not show in a message, so they are given by number: a byte of 1
        // becomes "character #1".
        if (static_cast<unsigned char>(c) < 0x20) return Format("character #%d", static_cast<unsigned char>(c));
        std::size_t end = FPos;
        while (end < FText.size() && IsIdentChar(FText[end])) ++end;
        if (end == FPos) {
            // One character, with the continuation bytes of its UTF-8.
            for (++end; end < FText.size() && (static_cast<unsigned char>(FText[end]) & 0xC0) == 0x80;) ++end;
        }
        return "'" + AnsiString(FText.substr(FPos, end - FPos)) + "'";
    }

    // Skips blanks but leaves the keyword itself unread, so callers consume it with ReadIdent.
    // Letter case is ignored.
    bool AtKeyword(const char* keyword) {
        SkipBlanks();
        std::size_t n = std::char_traits<char>::length(keyword);
        // The character after the keyword must not continue a name, so a property called Ending is
        // not taken for "end".
        if (FPos + n > FText.size() || IsIdentChar(Peek(n))) return false;
        return SameText(AnsiString(FText.substr(FPos, n)), keyword);
    }

    void Expect(char symbol) {
        SkipBlanks();
        if (Peek() != symbol) Fail(Format("'%c' expected, found ", symbol) + Describe());
        Next();
    }

    // Nesting is bounded so that no resource can exhaust the stack.
    static constexpr int MaxDepth = 200;
    struct TNesting {
        TFormParser& Parser;
        explicit TNesting(TFormParser& parser) : Parser(parser) {
            // Objects and values share the count. A property of the root has its value at level 2,
            // and an item of a list there is at level 3. Level 200 is accepted and 201 fails.
            if (++Parser.FDepth > MaxDepth) Parser.Fail(Format("nested deeper than %d levels", MaxDepth));
        }
        ~TNesting() { --Parser.FDepth; }
    };

    TFormObject ParseObject() {
        TNesting nesting(*this);
        TFormObject object;
        SkipBlanks();
        object.Line = FLine;
        if (!AtKeyword("object")) Fail("'object' expected, found " + Describe());
        ReadIdent(false, "object");
        // Whether this is a name or a class is known only after the next symbol. "object Button1:
        // TButton" gives both, while "object TButton" gives the class alone.
        AnsiString first = ReadIdent(false, "a component name");
        SkipBlanks();
        if (Peek() == ':') {
            Next();
            object.Name = first;
            object.ClassName = ReadIdent(false, "a class name");
        } else {
            object.ClassName = first;
        }
        for (;;) {
            // Tested before properties, so neither "end" nor "object" can begin a property line.
            // Properties and children may be mixed in the text, but they go to separate lists and
            // their order relative to each other is not kept.
            if (AtKeyword("end")) {
                ReadIdent(false, "end");
                return object;
            }
            if (AtKeyword("object")) object.Children.push_back(ParseObject());
            else object.Properties.push_back(ParseProperty());
        }
    }

    TFilerProperty ParseProperty() {
        TFilerProperty property;
        SkipBlanks();
        property.Line = FLine;
        // Names the missing "end" instead of a missing property name. ReadCollection reaches this
        // check too when the text stops inside an item.
        if (AtEnd()) Fail("'end' expected, found the end of the resource");
        property.Name = ReadIdent(true, "a property name");
        Expect('=');
        property.Value = ParseValue();
        return property;
    }

    TFilerValue ParseValue() {
        TNesting nesting(*this);
        SkipBlanks();
        TFilerValue value;
        value.Line = FLine;
        char c = Peek();
        if (c == '\'' || c == '#') {
            value.Kind = TFilerValue::vaString;
            value.Text = ReadStringExpression();
        } else if (c == '-' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            ReadNumber(value);
        } else if (IsIdentStart(c)) {
            value.Kind = TFilerValue::vaIdent;
            // Dotted, so that a value may name something inside another object, such as
            // Form1.Button1.
            value.Text = ReadIdent(true, "a value");
        } else if (c == '[') {
            value.Kind = TFilerValue::vaSet;
            ReadSet(value);
        } else if (c == '(') {
            value.Kind = TFilerValue::vaList;
            Next();
            // Blanks alone separate the items. ('a' 'b') holds two strings, while ('a' + 'b') and
            // ('a'#9'b') hold one each.
            for (SkipBlanks(); Peek() != ')'; SkipBlanks()) {
                if (AtEnd()) Fail("')' expected, found the end of the resource");
                value.Items.push_back(ParseValue());
            }
            Next();
        } else if (c == '<') {
            value.Kind = TFilerValue::vaCollection;
            ReadCollection(value);
        } else if (c == '{') {
            value.Kind = TFilerValue::vaBinary;
            ReadBinary(value);
        } else {
            Fail("a value expected, found " + Describe());
        }
        return value;
    }

    // Quoted pieces and #codes, side by side or joined by +.
    AnsiString ReadStringExpression() {
        std::string text;
        for (;;) {
            ReadStringPieces(text);
            SkipBlanks();
            if (Peek() != '+') return text;
            Next();
            SkipBlanks();
            // ReadStringPieces accepts finding no piece at all, so without this test a dangling +
            // would pass unnoticed.
            if (Peek() != '\'' && Peek() != '#') Fail("a string expected after '+', found " + Describe());
        }
    }

    void ReadStringPieces(std::string& text) {
        for (;;) {
            if (Peek() == '\'') {
                Next();
                for (;;) {
                    // A quoted piece has to close on its own line. Longer text is continued with +
                    // on the next one.
                    if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail("unterminated string");
                    char c = Next();
                    if (c != '\'') {
                        // A doubled quote stands for one quote character: 'it''s' gives it's, and
                        // '' alone gives an empty string.
                        text += c;
                    } else if (Peek() == '\'') {
                        text += Next();
                    } else {
                        break;
                    }
                }
            } else if (Peek() == '#') {
                Next();
                std::size_t start = FPos;
                while (std::isdigit(static_cast<unsigned char>(Peek()))) Next();
                unsigned code = 0;
                auto [end, error] = std::from_chars(FText.data() + start, FText.data() + FPos, code);
                // Three cases fail: no digits, a number too big for unsigned, and one above the
                // last Unicode code point. Codes are decimal, so #$41 is refused for having no
                // digits.
                if (start == FPos || error != std::errc() || code > 0x10FFFF)
                    Fail("a character code from #0 to #1114111 expected after '#'");
                AppendCodePoint(text, code);
            } else {
                return;
            }
        }
    }

    // Strings hold UTF-8: a code is written as its character.
    static void AppendCodePoint(std::string& text, unsigned code) {
        std::u16string units;
        if (code >= 0x10000) {
            // A code above 0xFFFF does not fit one 16-bit unit and is split into a surrogate pair.
            // For #128512, or 0x1F600, the rest is 0xF600: its upper part 0x3D gives 0xD83D and
            // its lower ten bits 0x200 give 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
        text += WideString(units).ToAnsi().str();
    }

    // -12, $FF, 1.5, -2.5e3
    void ReadNumber(TFilerValue& value) {
        std::size_t start = FPos;
        bool negative = Peek() == '-';
        if (negative) Next();
        if (Peek() == '$') {
            Next();
            std::size_t digits = FPos;
            while (std::isxdigit(static_cast<unsigned char>(Peek()))) Next();
            std::uint64_t magnitude = 0;
            auto [end, error] = std::from_chars(FText.data() + digits, FText.data() + FPos, magnitude, 16);
            // The digits are read without a sign and then limited to the signed range, so sixteen
            // Fs are an error and do not turn into -1. The sign is applied afterwards: -$10 gives
            // -16.
            if (digits == FPos || error != std::errc() || magnitude > INT64_MAX)
                Fail("'" + AnsiString(FText.substr(start, FPos - start)) + "' is not a number in range");
            value.Kind = TFilerValue::vaInteger;
            value.Integer = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
            return;
        }
        bool isFloat = false;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) Next();
        // A dot without a digit after it is not part of the number and stays unread.
        if (Peek() == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))) {
            isFloat = true;
            Next();
            while (std::isdigit(static_cast<unsigned char>(Peek()))) Next();
        }
        if ((Peek() == 'e' || Peek() == 'E') &&
            (std::isdigit(static_cast<unsigned char>(Peek(1))) ||
             ((Peek(1) == '-' || Peek(1) == '+') && std::isdigit(static_cast<unsigned char>(Peek(2)))))) {
            isFloat = true;
            // The two steps take the e and the character after it, either a sign or the first
            // digit. The loop reads the rest: in 2e-7 it takes the 7, and in 2.5e3 it finds
            // nothing more.
            Next();
            Next();
            while (std::isdigit(static_cast<unsigned char>(Peek()))) Next();
        }
        std::string_view text = FText.substr(start, FPos - start);
        // Letters stuck to a number are read as well so that the message shows the whole word:
        // 12px is reported as '12px', not as a fault at "px".
        if (text == "-" || IsIdentChar(Peek())) {
            while (IsIdentChar(Peek())) Next();
            Fail("'" + AnsiString(FText.substr(start, FPos - start)) + "' is not a number");
        }
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (isFloat) {
            value.Kind = TFilerValue::vaFloat;
            // The value goes through double, so Float carries no more than double precision in
            // spite of its wider type.
            double number = 0;
            auto [end, error] = std::from_chars(first, last, number);
            if (error != std::errc() || end != last) Fail("'" + AnsiString(text) + "' is not a number in range");
            value.Float = number;
        } else {
            value.Kind = TFilerValue::vaInteger;
            // from_chars takes the minus sign itself, so the lowest 64-bit value can be written in
            // decimal. Anything beyond the range sets an error instead of wrapping.
            auto [end, error] = std::from_chars(first, last, value.Integer);
            if (error != std::errc() || end != last) Fail("'" + AnsiString(text) + "' is not a number in range");
        }
    }

    void ReadSet(TFilerValue& value) {
        Next();
        SkipBlanks();
        // Checked once, before the loop, for the empty set. After a comma a name is required, so
        // [a,] fails. Members are kept as written, repeats included.
        if (Peek() == ']') {
            Next();
            return;
        }
        for (;;) {
            value.Members.push_back(ReadIdent(false, "a set member"));
            SkipBlanks();
            if (Peek() == ']') {
                Next();
                return;
            }
            Expect(',');
        }
    }

    void ReadCollection(TFilerValue& value) {
        Next();
        for (;;) {
            SkipBlanks();
            if (Peek() == '>') {
                Next();
                return;
            }
            if (!AtKeyword("item")) Fail("'item' or '>' expected, found " + Describe());
            ReadIdent(false, "item");
            // The item runs to its own "end". If the text stops first, ParseProperty throws, which
            // is what ends the loop below.
            std::vector<TFilerProperty> item;
            while (!AtKeyword("end")) item.push_back(ParseProperty());
            ReadIdent(false, "end");
            value.Collection.push_back(std::move(item));
        }
    }

    void ReadBinary(TFilerValue& value) {
        Next();
        // Holds the first digit of a pair, or -1 between pairs. In {0A 1} the 0 waits, A makes 0 *
        // 16 + 10 = 10, and the 1 is left waiting, which is the odd count reported below. Blanks
        // may stand anywhere, even inside a pair.
        int pending = -1;
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail("'}' expected, found the end of the resource");
            char c = Next();
            if (c == '}') break;
            if (!std::isxdigit(static_cast<unsigned char>(c))) Fail(Format("'%c' is not a hexadecimal digit", c));
            int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
            if (pending < 0) {
                pending = digit;
            } else {
                value.Binary.push_back(static_cast<std::uint8_t>(pending * 16 + digit));
                pending = -1;
            }
        }
        if (pending >= 0) Fail("binary data with an odd number of hexadecimal digits");
    }

    // A view, not a copy: the caller's text has to stay alive until parsing is done.
    std::string_view FText;
    AnsiString FName;
    std::size_t FPos = 0;
    int FLine = 1;
    int FDepth = 0;
};

}  // namespace

TFormObject ParseFormText(std::string_view text, const AnsiString& resourceName) {
    return TFormParser(text, resourceName).ParseResource();
}

AnsiString ReadErrorText(const AnsiString& resourceName, int line, const AnsiString& fault) {
    return ShownWhole(resourceName + "(" + IntToStr(line) + "): " + fault);
}
