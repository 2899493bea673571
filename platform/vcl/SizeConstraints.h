// The sizes a control may take, as the classic library's Constraints give
// them: the least and the most width and height, 0 for no limit. A form's
// are its outer size, which dragging its frame or its size grip keeps to.
#pragma once

#include <functional>

#include "rtl/Classes.h"

class TSizeConstraints : public TPersistent {
    RTL_CLASS(TSizeConstraints, TPersistent)
public:
    int GetMinWidth() const { return FMinWidth; }
    void SetMinWidth(int width) { Change(FMinWidth, width); }
    int GetMinHeight() const { return FMinHeight; }
    void SetMinHeight(int height) { Change(FMinHeight, height); }
    int GetMaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int width) { Change(FMaxWidth, width); }
    int GetMaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int height) { Change(FMaxHeight, height); }

    // The size within the limits; a least size above the most wins.
    int ConstrainWidth(int width) const { return Constrain(width, FMinWidth, FMaxWidth); }
    int ConstrainHeight(int height) const { return Constrain(height, FMinHeight, FMaxHeight); }

    void Assign(TPersistent* source) override;

    // Told after every change; the owning control keeps to the new limits.
    std::function<void()> OnChange;

private:
    static int Constrain(int size, int least, int most);
    // Negative limits are no limits.
    void Change(int& field, int value);
    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};
