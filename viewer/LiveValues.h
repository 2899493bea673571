// Values that change while the user watches: while the viewer is shown,
// the property list's rows on screen and the tree's captions on screen
// (while "Watch values" is checked) and the watches (whether it is or not)
// are read again at idle moments, at most four times a second. A row whose value text changed is drawn on a
// background that fades out over two seconds; frames are asked for only
// while a fade runs, so a still graph costs a few reads a second and no
// frame.
#pragma once

#include <cstdint>
#include <vector>

#include "rtl/Listeners.h"
#include "vcl/Graphics.h"

class TPropsView;
class TListItem;
class TCanvas;

class TCLiveValues {
public:
    static constexpr int ReadInterval = 250;  // four reads a second
    static constexpr int FadeMilliseconds = 2000;
    static constexpr int FadeFrameInterval = 50;  // the frames of a fade
    // Where a fade starts: a light amber that black text reads well on,
    // fading to the window colour.
    static constexpr TColor ChangedColor = TColor(0x0080E0FF);

    explicit TCLiveValues(TPropsView& view);

    // Reads while `on`, and not at all otherwise; the viewer tells at every
    // idle moment whether it is shown with the action checked.
    void Follow(bool on);
    bool Reading() const { return static_cast<bool>(FWork); }

    // The list was filled anew: no row is lit.
    void RowsRefilled() { FLitAt.clear(); }
    // Lights a row as changed, from now.
    void Light(const TListItem* row);
    bool Lit(const TListItem* row) const;
    // Colours the canvas's brush for a row that is lit and not selected.
    void ShadeRow(const TListItem* row, TCanvas* canvas) const;
    // The background of a row lit at `litAt`, `now`: ChangedColor fading to
    // the window's.
    static TColor FadeColor(std::int64_t litAt, std::int64_t now);

    // An idle moment's turn: reads when one is due, and returns when the
    // next is, in ms (sooner while a fade runs, for its frames).
    int ReadNow(std::int64_t deadline);
    // Reads the rows and captions on screen (while Watch values is checked)
    // and the watches, now.
    void ReadOnScreen();

private:
    void ReadRows();
    void ReadCaptions();
    bool Fading(std::int64_t now) const;

    TPropsView& FView;
    TListenerHandle FWork;
    std::int64_t FLastRead = INT64_MIN;
    std::vector<std::int64_t> FLitAt;  // by row index; INT64_MIN for none
};
