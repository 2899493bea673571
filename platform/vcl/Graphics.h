// Colours, fonts, brushes, the canvas that custom-draw handlers set up, and
// pictures. Nothing here draws pixels: the renderer reads this state.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/IntegerConsts.h"

// 0x00BBGGRR, or a system colour (0x80000000 | index) that ColorToRGB resolves.
RTL_INTEGER(TColor, std::int32_t);

constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clMaroon = TColor(0x000080);
constexpr TColor clGreen = TColor(0x008000);
constexpr TColor clOlive = TColor(0x008080);
constexpr TColor clNavy = TColor(0x800000);
constexpr TColor clPurple = TColor(0x800080);
constexpr TColor clTeal = TColor(0x808000);
constexpr TColor clGray = TColor(0x808080);
constexpr TColor clSilver = TColor(0xC0C0C0);
constexpr TColor clRed = TColor(0x0000FF);
constexpr TColor clLime = TColor(0x00FF00);
constexpr TColor clYellow = TColor(0x00FFFF);
constexpr TColor clBlue = TColor(0xFF0000);
constexpr TColor clFuchsia = TColor(0xFF00FF);
constexpr TColor clAqua = TColor(0xFFFF00);
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clNone = TColor(0x1FFFFFFF);
constexpr TColor clDefault = TColor(0x20000000);

constexpr TColor SystemColor(int index) {
    return TColor(static_cast<std::int32_t>(0x80000000u | static_cast<unsigned>(index)));
}
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

// The 0x00BBGGRR value of a colour; system colours take the classic desktop
// scheme's values.
std::uint32_t ColorToRGB(TColor color);
std::uint8_t GetRValue(std::uint32_t rgb);
std::uint8_t GetGValue(std::uint32_t rgb);
std::uint8_t GetBValue(std::uint32_t rgb);

RTL_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
RTL_SET(TFontStyles, TFontStyle);
RTL_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);
RTL_INTEGER(TFontCharset, std::uint8_t);
constexpr TFontCharset DEFAULT_CHARSET = TFontCharset(1);

constexpr int ScreenPixelsPerInch = 96;

class TFont : public TPersistent {
    RTL_CLASS(TFont, TPersistent)
public:
    TFont();
    const AnsiString& GetName() const { return FName; }
    void SetName(const AnsiString& name);
    // Negative: the character height in pixels; positive: the cell height.
    int GetHeight() const { return FHeight; }
    void SetHeight(int height);
    // Points at ScreenPixelsPerInch.
    int GetSize() const;
    void SetSize(int size);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor color);
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TFontCharset GetCharset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    TFontPitch GetPitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);
    void Assign(TPersistent* source) override;

    // Told after every change; the owning control uses it to stop taking
    // its parent's font.
    std::function<void()> OnChange;

private:
    void Changed();
    AnsiString FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontPitch FPitch = fpDefault;
};

RTL_ENUM(TBrushStyle, bsSolid, bsClear);

class TBrush : public TPersistent {
    RTL_CLASS(TBrush, TPersistent)
public:
    TColor GetColor() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    TBrushStyle GetStyle() const { return FStyle; }
    void SetStyle(TBrushStyle style) { FStyle = style; }
    void Assign(TPersistent* source) override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// How wide and high one line of text is in a font. The renderer installs
// the measurer of its fonts (before forms are made, so that auto-sized
// labels fit); until then an estimate from the font height serves.
using TTextMeasurer = std::function<TSize(const TFont& font, const AnsiString& text)>;
// Returns the measurer installed before; an empty one restores the estimate.
TTextMeasurer SetTextMeasurer(TTextMeasurer measurer);
TSize MeasureText(const TFont& font, const AnsiString& text);
// Text of several lines (CR, LF or CR LF): the widest line, the lines' heights added.
TSize MeasureTextLines(const TFont& font, const AnsiString& text);

// What a custom-draw handler sets before an item is drawn; the renderer and
// the dumps read the colours it leaves.
class TCanvas : public TPersistent {
    RTL_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;
    TFont* GetFont() const { return FFont; }
    void SetFont(TFont* font) { FFont->Assign(font); }
    TBrush* GetBrush() const { return FBrush; }
    void SetBrush(TBrush* brush) { FBrush->Assign(brush); }
    TSize TextExtent(const AnsiString& text) const { return MeasureText(*FFont, text); }
    int TextWidth(const AnsiString& text) const { return TextExtent(text).cx; }
    int TextHeight(const AnsiString& text) const { return TextExtent(text).cy; }

private:
    TFont* FFont;
    TBrush* FBrush;
};

// Pixels with a palette of at most 256 colours, one palette index a pixel;
// a transparent palette entry is allowed. Pictures are given in resources as
// XPM text (see ReadXpm).
struct TPixmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Palette;  // 0xAARRGGBB; alpha 0 is transparent
    std::vector<std::uint8_t> Pixels;    // Width * Height palette indices, rows top to bottom

    // 0xAARRGGBB of every pixel, for textures.
    std::vector<std::uint32_t> ToARGB() const;
};

// Reads XPM3 text: the header line "W H NCOLORS CHARS_PER_PIXEL", the colour
// lines ("xx c #RRGGBB" or "xx c None"), then the rows. Raises EReadError
// naming the fault.
TPixmap ReadXpm(const std::vector<AnsiString>& lines);

RTL_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf24bit, pf32bit);

class TGraphic : public TPersistent {
    RTL_CLASS(TGraphic, TPersistent)
public:
    int GetWidth() const { return FPixmap.Width; }
    int GetHeight() const { return FPixmap.Height; }
    bool Empty() const { return FPixmap.Width == 0 || FPixmap.Height == 0; }
    const TPixmap& Pixmap() const { return FPixmap; }
    void SetPixmap(TPixmap pixmap);
    // The smallest format that holds the palette.
    TPixelFormat GetPixelFormat() const;
    // Changes each time the pixels change, so a renderer knows when to remake its texture.
    std::uint64_t Revision() const { return FRevision; }
    void Assign(TPersistent* source) override;
    // "Data": the XPM lines.
    void DefineProperties(TFiler* filer) override;

private:
    TPixmap FPixmap;
    std::uint64_t FRevision = 0;
};

class TBitmap : public TGraphic {
    RTL_CLASS(TBitmap, TGraphic)
};

class TIcon : public TGraphic {
    RTL_CLASS(TIcon, TGraphic)
};

class TPicture : public TPersistent {
    RTL_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;
    TBitmap* GetBitmap() const { return FBitmap; }
    void SetBitmap(TBitmap* bitmap) { FBitmap->Assign(bitmap); }
    int GetWidth() const { return FBitmap->GetWidth(); }
    int GetHeight() const { return FBitmap->GetHeight(); }
    void Assign(TPersistent* source) override;
    // "Data": the XPM lines of the bitmap.
    void DefineProperties(TFiler* filer) override;

private:
    TBitmap* FBitmap;
};
