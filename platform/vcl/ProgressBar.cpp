/*
 * Keeps the three numbers of a progress bar consistent and redraws it when the position moves.
 * SetMin and SetMax first bring the two limits into order and then pass the current position
 * through SetPosition, which clamps it; std::clamp needs Min to be no greater than Max, so the
 * order matters.
 */
#include "vcl/ProgressBar.h"

#include <algorithm>

RTL_PUBLISHED(TProgressBar) {
    p.Property("Min", &TProgressBar::GetMin, &TProgressBar::SetMin).Default(0);
    p.Property("Max", &TProgressBar::GetMax, &TProgressBar::SetMax).Default(100);
    p.Property("Position", &TProgressBar::GetPosition, &TProgressBar::SetPosition).Default(0);
    p.Property("Smooth", &TProgressBar::GetSmooth, &TProgressBar::SetSmooth).Default(false);
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 150, 16);
    SetColor(clBtnFace);
}

// A Min above Max takes Max along, and the other way round.
void TProgressBar::SetMin(int min) {
    FMin = min;
    FMax = std::max(FMax, min);
    SetPosition(FPosition);
}

void TProgressBar::SetMax(int max) {
    FMax = max;
    FMin = std::min(FMin, max);
    SetPosition(FPosition);
}

void TProgressBar::SetPosition(int position) {
    position = std::clamp(position, FMin, FMax);
    if (position == FPosition) return;
    FPosition = position;
    Invalidate();
}

double TProgressBar::Fraction() const {
    // An empty range would divide by zero, so it counts as unfilled. Min 50, Max 150 and Position
    // 75 give 25 / 100 = 0.25.
    if (FMax == FMin) return 0.0;
    return static_cast<double>(FPosition - FMin) / (static_cast<double>(FMax) - FMin);
}
