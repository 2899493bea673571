#include "host/WindowDisplay.h"

#include "vclimgui/DesktopRenderer.h"

namespace {
class TRendererDisplay final : public TWindowDisplay {
public:
    TRendererDisplay(int width, int height) : FRenderer(width, height) {}
    TInputSource& Input() override { return FRenderer; }
    void RenderFrame() override { FRenderer.RenderFrame(); }
    void Screenshot(const std::string& pngPath) override { FRenderer.Screenshot(pngPath); }

private:
    TDesktopRenderer FRenderer;
};
}  // namespace

std::unique_ptr<TWindowDisplay> OpenWindowDisplay(int width, int height) {
    return std::make_unique<TRendererDisplay>(width, height);
}
