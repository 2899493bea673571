// Custom drawing of tree and list rows: the stage a handler is called at,
// the state of the row it draws, and what the renderer takes from the canvas
// once the handler has run.
#pragma once

#include "vcl/Graphics.h"

RTL_ENUM(TCustomDrawStage, cdPrePaint, cdPostPaint, cdPreErase, cdPostErase);
RTL_ENUM(TCustomDrawStateItem, cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault, cdsHot,
         cdsMarked, cdsIndeterminate);
RTL_SET(TCustomDrawState, TCustomDrawStateItem);

// The canvas settings a custom-draw handler left for one row, and its answers.
struct TCustomDrawResult {
    TColor FontColor = clWindowText;
    TFontStyles FontStyle;
    TColor BrushColor = clWindow;
    bool PaintImages = true;  // false: draw the row without its image
    bool DefaultDraw = true;  // false: the handler drew the row itself
};

// Resets the canvas before a row's handler runs, so that nothing a handler
// set for one row leaks into the next: the control's font, and the
// selection colours for a selected row.
inline void PrepareRowCanvas(TCanvas* canvas, TFont* font, TColor background, bool selected) {
    canvas->GetFont()->Assign(font);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(selected ? clHighlight : background);
    if (selected) canvas->GetFont()->SetColor(clHighlightText);
}

inline TCustomDrawResult ReadRowCanvas(const TCanvas* canvas, bool paintImages, bool defaultDraw) {
    return {canvas->GetFont()->GetColor(), canvas->GetFont()->GetStyle(), canvas->GetBrush()->GetColor(), paintImages,
            defaultDraw};
}
