// The model's fonts on the desktop's font cache: the face a TFont is drawn
// with, its text style, and the text measurer the model sizes labels and
// message boxes with.
#pragma once

#include "vcl/Graphics.h"
#include "vclimgui/Desktop.h"
#include "vclimgui/Text.h"

namespace vclimgui {

class ModelFonts {
public:
    explicit ModelFonts(Desktop& desktop) : desktop_(desktop) {}

    // The face to draw with in this frame (see FontCache for sizes asked for
    // the first time).
    ImFont& face(const TFont& font);
    // Menus, title bars and tool tips use the desktop's 8-point face.
    ImFont& systemFace(bool bold = false);
    // Face, colour, underline and strike-out; `styles` overrides the font's
    // own (a custom-draw handler's choice).
    TextStyle style(const TFont& font, ImU32 color);
    TextStyle style(const TFont& font, TFontStyles styles, ImU32 color);
    // The height of one line of text.
    int lineHeight(const TFont& font);

    // Exact outside a frame (a new size is built at once); inside one the
    // nearest built face is scaled to the size asked for.
    TSize measure(const TFont& font, const AnsiString& text);

private:
    // The pixel size of the font's height in its family; heights beyond the
    // cache's largest size are drawn at that size rather than refused.
    int pixelSize(const TFont& font);
    ImFont& face(const TFont& font, bool bold);

    Desktop& desktop_;
};

}  // namespace vclimgui
