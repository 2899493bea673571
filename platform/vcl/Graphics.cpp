/*
 * Turns colours, fonts, text sizes and indexed pictures into plain values that drawing and layout
 * code can use. Font setters store a value and then notify through OnChange, whereas the brush has
 * no such notice. Text is measured by one process-wide measurer when one is installed and by a
 * fixed estimate otherwise. Picture data travels from a resource's string list through the XPM
 * reader into a pixmap of palette indexes, and storing that pixmap raises a revision number. A
 * picture is a shell around one bitmap that it owns, so assigning and streaming both end in the
 * graphic code.
 */
#include "vcl/Graphics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "rtl/Filer.h"
#include "rtl/SysUtils.h"

namespace {
// The classic desktop scheme, 0x00BBGGRR, indexed like the system colours.
constexpr std::uint32_t SystemColors[] = {
    0xC8D0D4,  // scroll bar
    0xA56E3A,  // background
    0x6A240A,  // active caption
    0x808080,  // inactive caption
    0xC8D0D4,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC8D0D4,  // active border
    0xC8D0D4,  // inactive border
    0x808080,  // application workspace
    0x6A240A,  // highlight
    0xFFFFFF,  // highlight text
    0xC8D0D4,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC8D0D4,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x404040,  // 3D dark shadow
    0xC8D0D4,  // 3D light
    0x000000,  // tool tip text
    0xE1FFFF,  // tool tip background
};

// The bool exists only so that its initialiser runs during static initialisation and enters the
// names. A colour constant left out of this list has no registered name, so add new ones here.
const bool ColorNamesRegistered = [] {
    RegisterIntegerConsts(TypeInfoPtr<TColor>(), {{"clBlack", clBlack},
                                                  {"clMaroon", clMaroon},
                                                  {"clGreen", clGreen},
                                                  {"clOlive", clOlive},
                                                  {"clNavy", clNavy},
                                                  {"clPurple", clPurple},
                                                  {"clTeal", clTeal},
                                                  {"clGray", clGray},
                                                  {"clSilver", clSilver},
                                                  {"clRed", clRed},
                                                  {"clLime", clLime},
                                                  {"clYellow", clYellow},
                                                  {"clBlue", clBlue},
                                                  {"clFuchsia", clFuchsia},
                                                  {"clAqua", clAqua},
                                                  {"clWhite", clWhite},
                                                  {"clNone", clNone},
                                                  {"clDefault", clDefault},
                                                  {"clScrollBar", clScrollBar},
                                                  {"clBackground", clBackground},
                                                  {"clActiveCaption", clActiveCaption},
                                                  {"clInactiveCaption", clInactiveCaption},
                                                  {"clMenu", clMenu},
                                                  {"clWindow", clWindow},
                                                  {"clWindowFrame", clWindowFrame},
                                                  {"clMenuText", clMenuText},
                                                  {"clWindowText", clWindowText},
                                                  {"clCaptionText", clCaptionText},
                                                  {"clActiveBorder", clActiveBorder},
                                                  {"clInactiveBorder", clInactiveBorder},
                                                  {"clAppWorkSpace", clAppWorkSpace},
                                                  {"clHighlight", clHighlight},
                                                  {"clHighlightText", clHighlightText},
                                                  {"clBtnFace", clBtnFace},
                                                  {"clBtnShadow", clBtnShadow},
                                                  {"clGrayText", clGrayText},
                                                  {"clBtnText", clBtnText},
                                                  {"clInactiveCaptionText", clInactiveCaptionText},
                                                  {"clBtnHighlight", clBtnHighlight},
                                                  {"cl3DDkShadow", cl3DDkShadow},
                                                  {"cl3DLight", cl3DLight},
                                                  {"clInfoText", clInfoText},
                                                  {"clInfoBk", clInfoBk}});
    RegisterIntegerConsts(TypeInfoPtr<TFontCharset>(), {{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}});
    return true;
}();
}  // namespace

// Resolves a colour to 0x00BBGGRR. With the top bit set the low byte is an index into
// SystemColors, so 0x8000000D gives entry 13, 0x6A240A. Otherwise the top byte is dropped and the
// rest is already the colour.
std::uint32_t ColorToRGB(TColor color) {
    auto value = static_cast<std::uint32_t>(color);
    if (value & 0x80000000u) {
        std::uint32_t index = value & 0xFF;
        // The table has 25 entries; an index of 25 or more yields black instead of reading past
        // the end.
        return index < std::size(SystemColors) ? SystemColors[index] : 0;
    }
    return value & 0x00FFFFFF;
}

// Red is the lowest byte here: 0x6A240A splits into red 0x0A, green 0x24 and blue 0x6A. Pixmap
// palettes have the opposite order, with red above green and blue.
std::uint8_t GetRValue(std::uint32_t rgb) { return rgb & 0xFF; }
std::uint8_t GetGValue(std::uint32_t rgb) { return (rgb >> 8) & 0xFF; }
std::uint8_t GetBValue(std::uint32_t rgb) { return (rgb >> 16) & 0xFF; }

// ---------------------------------------------------------------------------

RTL_PUBLISHED(TFont) {
    p.Property("Charset", &TFont::GetCharset, &TFont::SetCharset);
    p.Property("Color", &TFont::GetColor, &TFont::SetColor);
    p.Property("Height", &TFont::GetHeight, &TFont::SetHeight);
    p.Property("Name", &TFont::GetName, &TFont::SetName);
    p.Property("Pitch", &TFont::GetPitch, &TFont::SetPitch).Default(fpDefault);
    // Size is computed from Height, so it is marked as not stored and Height alone carries the
    // value.
    p.Property("Size", &TFont::GetSize, &TFont::SetSize).Stored(false);
    p.Property("Style", &TFont::GetStyle, &TFont::SetStyle);
}

TFont::TFont() = default;

// Called after the new value is in its field, so a handler reads the updated font. The setters
// return early on an equal value, which also stops a handler that sets the same value again from
// recursing.
void TFont::Changed() {
    if (OnChange) OnChange();
}

void TFont::SetName(const AnsiString& name) {
    if (name == FName) return;
    FName = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

// Negative heights give positive point sizes and positive heights give negative ones. At 96 pixels
// per inch, height -11 is -8.25 points before rounding, so the size is 8.
int TFont::GetSize() const { return -static_cast<int>(std::lround(FHeight * 72.0 / ScreenPixelsPerInch)); }

// Stores the size as a negative height and leaves the comparison and the notice to SetHeight. At
// 96 pixels per inch, size 8 is 10.67 pixels, rounded to height -11, which GetSize reads back as
// 8.
void TFont::SetSize(int size) { SetHeight(-static_cast<int>(std::lround(size * ScreenPixelsPerInch / 72.0))); }

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
    if (pitch == FPitch) return;
    FPitch = pitch;
    Changed();
}

// Writes the fields directly instead of calling the setters, so OnChange fires once for the whole
// copy, even when nothing differed. OnChange itself is not copied: listeners stay with their own
// font. A source that is not a font, null included, goes to the base class.
void TFont::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TFont*>(source);
    if (!other) return TPersistent::Assign(source);
    if (other == this) return;
    FName = other->FName;
    FHeight = other->FHeight;
    FColor = other->FColor;
    FStyle = other->FStyle;
    FCharset = other->FCharset;
    FPitch = other->FPitch;
    Changed();
}

namespace {
// A function-local static is constructed on first use, so a measurer can be installed even from
// another unit's static initialiser. It starts empty, which selects the estimate.
TTextMeasurer& InstalledMeasurer() {
    static TTextMeasurer measurer;
    return measurer;
}

// About 5 pixels a character and 13 a line for the 8-point dialog font.
TSize EstimateText(const TFont& font, const AnsiString& text) {
    // A negative height is the character height itself; a positive one includes 2 pixels of line
    // spacing. Heights -11 and 13 therefore both give 11 pixels, and the floor of 1 keeps heights
    // from 0 to 2 from going to zero or below.
    int pixels = font.GetHeight() < 0 ? -font.GetHeight() : std::max(font.GetHeight() - 2, 1);
    int characters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte letter counts once.
    for (char c : text.str())
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    // The width scales from 5 pixels at 11, rounded to whole pixels per character: 11 gives 60 /
    // 11 = 5, and 22 gives 115 / 11 = 10. The line height puts the 2 pixels of spacing back.
    return {characters * ((pixels * 5 + 5) / 11), pixels + 2};
}
}  // namespace

// Returns the measurer that was installed before, so a caller can put it back later. Passing an
// empty one returns to the estimate.
TTextMeasurer SetTextMeasurer(TTextMeasurer measurer) {
    TTextMeasurer before = std::move(InstalledMeasurer());
    InstalledMeasurer() = std::move(measurer);
    return before;
}

TSize MeasureText(const TFont& font, const AnsiString& text) {
    return InstalledMeasurer() ? InstalledMeasurer()(font, text) : EstimateText(font, text);
}

// The width is that of the widest line and the height is the sum of all lines. With the estimate
// at height -11, a line of two characters above one of four measures 20 by 26.
TSize MeasureTextLines(const TFont& font, const AnsiString& text) {
    TStringList lines;
    lines.SetText(text);
    // Empty text splits into no lines but still takes up the height of one, so an empty label does
    // not collapse.
    if (lines.GetCount() == 0) return {0, MeasureText(font, "").cy};
    TSize total;
    for (int i = 0; i < lines.GetCount(); ++i) {
        TSize line = MeasureText(font, lines[i]);
        total.cx = std::max(total.cx, line.cx);
        total.cy += line.cy;
    }
    return total;
}

RTL_PUBLISHED(TBrush) {
    p.Property("Color", &TBrush::GetColor, &TBrush::SetColor);
    p.Property("Style", &TBrush::GetStyle, &TBrush::SetStyle);
}

// Unlike the font, the brush tells nobody about the copy.
void TBrush::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TBrush*>(source);
    if (!other) return TPersistent::Assign(source);
    FColor = other->FColor;
    FStyle = other->FStyle;
}

RTL_PUBLISHED(TCanvas) {
    p.Property("Brush", &TCanvas::GetBrush, &TCanvas::SetBrush);
    p.Property("Font", &TCanvas::GetFont, &TCanvas::SetFont);
}

// The canvas owns both objects for its whole life and deletes them in the destructor.
TCanvas::TCanvas() : FFont(new TFont), FBrush(new TBrush) {}

TCanvas::~TCanvas() {
    delete FFont;
    delete FBrush;
}

// ---------------------------------------------------------------------------
// Pictures

std::vector<std::uint32_t> TPixmap::ToARGB() const {
    std::vector<std::uint32_t> argb(Pixels.size());
    for (std::size_t i = 0; i < Pixels.size(); ++i) argb[i] = Pixels[i] < Palette.size() ? Palette[Pixels[i]] : 0;
    return argb;
}

namespace {

[[noreturn]] void XpmError(const AnsiString& message) { throw EReadError("Invalid XPM picture: " + message); }

// Gives a palette entry as 0xAARRGGBB: "#FF8000" becomes 0xFFFF8000, opaque, and None becomes 0,
// transparent. Whatever fits neither form ends in the error, which quotes the whole line.
std::uint32_t XpmColour(const std::string& colour, const AnsiString& line) {
    if (SameText(colour, "None")) return 0;
    if (colour.size() == 7 && colour[0] == '#') {
        char* end = nullptr;
        unsigned long rgb = std::strtoul(colour.c_str() + 1, &end, 16);
        // Parsing must have stopped at the end of the string; a stray letter such as the G in
        // "#12G456" stops it earlier and falls through to the error.
        if (*end == 0) return 0xFF000000u | static_cast<std::uint32_t>(rgb);
    }
    XpmError("unknown colour in \"" + line + "\" (use #RRGGBB or None)");
}

}  // namespace

// Parses a header, then one line per colour, then one line per pixel row. Every check throws
// EReadError before a pixmap is returned, so a caller never receives a partly read picture.
TPixmap ReadXpm(const std::vector<AnsiString>& lines) {
    if (lines.empty()) XpmError("no header line");
    int width = 0, height = 0, colours = 0, cpp = 0;
    char extra = 0;
    // The fifth conversion is there to catch trailing text: a header with anything after the four
    // numbers makes sscanf return 5 and is refused.
    if (std::sscanf(lines[0].c_str(), "%d %d %d %d %c", &width, &height, &colours, &cpp, &extra) != 4)
        XpmError("the header must be \"width height colours chars-per-pixel\", not \"" + lines[0] + "\"");
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) XpmError("bad size " + lines[0]);
    // The limit of 256 lets each palette index, 0 to 255, fit the single byte stored per pixel.
    if (colours <= 0 || colours > 256) XpmError("between 1 and 256 colours are allowed");
    if (cpp < 1 || cpp > 2) XpmError("1 or 2 characters per pixel are allowed");
    // The count must match exactly, which makes the unchecked indexing of lines below valid. A
    // picture with 2 colours and 16 rows needs 19 lines.
    if (lines.size() != static_cast<std::size_t>(1 + colours + height))
        XpmError(Format("expected %d lines, found %zu", 1 + colours + height, lines.size()));

    TPixmap pixmap;
    pixmap.Width = width;
    pixmap.Height = height;
    std::map<std::string, std::uint8_t> codes;
    for (int i = 1; i <= colours; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)].str();
        // The shortest usable line holds the code, the three characters of " c " and at least one
        // character of colour.
        if (static_cast<int>(line.size()) < cpp + 4) XpmError("short colour line \"" + line + "\"");
        std::string code = line.substr(0, static_cast<std::size_t>(cpp));
        std::string rest = line.substr(static_cast<std::size_t>(cpp));
        // The search starts after the code, so a code that itself contains a blank or the letter c
        // cannot be taken for the key. All text after the key is the colour, so further keys on
        // the line make it invalid.
        auto c = rest.find(" c ");
        if (c == std::string::npos) XpmError("colour line without \" c \": \"" + line + "\"");
        std::string colour = AnsiString(rest.substr(c + 3)).Trim().str();
        // Colour line i gets index i - 1, the position its colour takes in Palette just below; the
        // two must stay in step. emplace refuses a code already present, which exposes duplicates.
        if (!codes.emplace(code, static_cast<std::uint8_t>(i - 1)).second)
            XpmError("the code \"" + code + "\" is defined twice");
        pixmap.Palette.push_back(XpmColour(colour, line));
    }
    pixmap.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const std::string& row = lines[static_cast<std::size_t>(1 + colours + y)].str();
        if (row.size() != static_cast<std::size_t>(width * cpp))
            XpmError(Format("row %d has %zu characters, not %d", y, row.size(), width * cpp));
        for (int x = 0; x < width; ++x) {
            // Each pixel is cpp characters wide: with 2 per pixel, column 3 is read from offset 6.
            // The row length was checked above, so the slice is always complete.
            auto found = codes.find(row.substr(static_cast<std::size_t>(x * cpp), static_cast<std::size_t>(cpp)));
            if (found == codes.end()) XpmError(Format("row %d uses an undefined code at column %d", y, x));
            pixmap.Pixels.push_back(found->second);
        }
    }
    return pixmap;
}

namespace {
// Accepts only a list made up entirely of strings; one item of another kind rejects the whole
// picture.
std::vector<AnsiString> StringList(const TFilerValue& value) {
    if (value.Kind != TFilerValue::vaList) throw EReadError("a picture is a list of XPM lines");
    std::vector<AnsiString> lines;
    for (const TFilerValue& item : value.Items) {
        if (item.Kind != TFilerValue::vaString) throw EReadError("a picture is a list of XPM lines");
        lines.push_back(item.Text);
    }
    return lines;
}
}  // namespace

// These have getters only, because size and format follow from the pixmap.
RTL_PUBLISHED(TGraphic) {
    p.Property("Width", &TGraphic::GetWidth);
    p.Property("Height", &TGraphic::GetHeight);
    p.Property("PixelFormat", &TGraphic::GetPixelFormat);
}

// The revision rises on each call, even for identical pixels, so code that keeps a converted copy
// can compare numbers to see whether it is stale.
void TGraphic::SetPixmap(TPixmap pixmap) {
    FPixmap = std::move(pixmap);
    ++FRevision;
}

TPixelFormat TGraphic::GetPixelFormat() const {
    if (Empty()) return pfDevice;
    std::size_t colours = FPixmap.Palette.size();
    // The format follows the number of palette entries, used or not, with a transparent entry
    // counted too: 2 give pf1bit, 3 to 16 pf4bit, and more pf8bit.
    return colours <= 2 ? pf1bit : colours <= 16 ? pf4bit : pf8bit;
}

void TGraphic::Assign(TPersistent* source) {
    auto* other = dynamic_cast<TGraphic*>(source);
    if (!other) return TPersistent::Assign(source);
    // Copies the pixels, so the two graphics stay independent. Assigning a graphic to itself is
    // skipped and leaves the revision alone.
    if (other != this) SetPixmap(other->FPixmap);
}

void TGraphic::DefineProperties(TFiler* filer) {
    // The lines are parsed in full before SetPixmap runs, so bad data throws and leaves the
    // present picture and its revision as they were.
    filer->DefineProperty("Data", [this](const TFilerValue& value) { SetPixmap(ReadXpm(StringList(value))); });
}

RTL_PUBLISHED(TBitmap) {}
RTL_PUBLISHED(TIcon) {}

RTL_PUBLISHED(TPicture) {
    p.Property("Bitmap", &TPicture::GetBitmap, &TPicture::SetBitmap);
    p.Property("Width", &TPicture::GetWidth);
    p.Property("Height", &TPicture::GetHeight);
}

TPicture::TPicture() : FBitmap(new TBitmap) {}

TPicture::~TPicture() { delete FBitmap; }

// Takes another picture or a bare graphic, and copies the pixels into the existing FBitmap instead
// of replacing the object, so pointers to that bitmap remain valid.
void TPicture::Assign(TPersistent* source) {
    if (auto* other = dynamic_cast<TPicture*>(source)) return FBitmap->Assign(other->FBitmap);
    if (auto* graphic = dynamic_cast<TGraphic*>(source)) return FBitmap->Assign(graphic);
    TPersistent::Assign(source);
}

// Lets the bitmap define its "Data" property on the picture's behalf, so data given directly under
// the picture lands in FBitmap.
void TPicture::DefineProperties(TFiler* filer) { FBitmap->DefineProperties(filer); }
