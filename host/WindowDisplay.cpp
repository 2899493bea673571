/*
 * Adapts the desktop renderer to the display interface used by scripts and by Application's loop.
 * One renderer object is both input source and drawing surface, so the pointer moves and held keys
 * a script sets go to the same object that draws and saves the picture.
 */
#include "host/WindowDisplay.h"

#include "vclimgui/DesktopRenderer.h"

namespace {
class TRendererDisplay final : public TWindowDisplay {
public:
    TRendererDisplay(int width, int height) : FRenderer(width, height) {}
    // The reference is to a member, so it must be dropped before this display is destroyed.
    TInputSource& Input() override { return FRenderer; }
    void RenderFrame() override { FRenderer.RenderFrame(); }
    void Screenshot(const std::string& pngPath) override { FRenderer.Screenshot(pngPath); }
    void MovePointer(TPoint at) override { FRenderer.MovePointer(at.X, at.Y); }
    void PressPointer(TPoint at, int clicks) override { FRenderer.PressPointer(at.X, at.Y, clicks); }
    void RightClickPointer(TPoint at) override { FRenderer.RightClickPointer(at.X, at.Y); }
    void HoldKeys(TShiftState keys) override { FRenderer.HoldKeys(keys); }
    void ReleasePointer(TPoint at, int clicks) override { FRenderer.ReleasePointer(at.X, at.Y, clicks); }

private:
    TDesktopRenderer FRenderer;
};
}  // namespace

std::unique_ptr<TWindowDisplay> OpenWindowDisplay(int width, int height) {
    return std::make_unique<TRendererDisplay>(width, height);
}
