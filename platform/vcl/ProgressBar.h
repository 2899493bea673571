// A progress bar: how far a long task has come, Position between Min and
// Max, drawn as a run of blocks (or one smooth bar) from the left.
#pragma once

#include "vcl/Controls.h"

class TProgressBar : public TWinControl {
    RTL_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent* owner);
    int GetMin() const { return FMin; }
    void SetMin(int min);
    int GetMax() const { return FMax; }
    void SetMax(int max);
    // Kept between Min and Max.
    int GetPosition() const { return FPosition; }
    void SetPosition(int position);
    bool GetSmooth() const { return FSmooth; }
    void SetSmooth(bool smooth) { FSmooth = smooth; }
    // How much of the bar is filled, 0 to 1.
    double Fraction() const;

private:
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    bool FSmooth = false;
};
