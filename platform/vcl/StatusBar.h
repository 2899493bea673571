// The status bar at the foot of a form. With AutoHint it shows the long
// hint of what is under the pointer (Application->Hint) in one undivided
// area, its SimpleText.
#pragma once

#include "vcl/Controls.h"

class TStatusBar : public TWinControl {
    RTL_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* owner);
    bool GetAutoHint() const { return FAutoHint; }
    void SetAutoHint(bool autoHint) { FAutoHint = autoHint; }
    // One undivided area showing SimpleText; this bar has no panels, so
    // that is what it always shows.
    bool GetSimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool simple) { FSimplePanel = simple; }
    const AnsiString& GetSimpleText() const { return FSimpleText; }
    void SetSimpleText(const AnsiString& text);
    bool GetSizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool grip) { FSizeGrip = grip; }
    // The grip in the bottom right corner (client coordinates), which sizes
    // the form as the frame's corner does: shown with SizeGrip on a bar of a
    // sizeable form, empty otherwise.
    static constexpr int GripSize = 12;
    TRect SizeGripRect() const;
    // The grip shows the diagonal sizing cursor.
    TCursor CursorAt(int x, int y) const override;

private:
    bool FAutoHint = false;
    bool FSimplePanel = false;
    AnsiString FSimpleText;
    bool FSizeGrip = true;
};

// Gives the hint to every AutoHint status bar on `parent` and below it.
void ShowAutoHint(TWinControl* parent, const AnsiString& hint);
