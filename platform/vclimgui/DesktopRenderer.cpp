#include "vclimgui/DesktopRenderer.h"

#include <chrono>
#include <optional>
#include <string_view>

#include "vclimgui/Desktop.h"
#include "vclimgui/DesktopClipboard.h"
#include "vclimgui/DrawFaults.h"
#include "vclimgui/FormGeometry.h"
#include "vclimgui/FormPainter.h"
#include "vclimgui/KeyboardInput.h"
#include "vclimgui/MenuPainter.h"
#include "vclimgui/MenuTracker.h"
#include "vclimgui/MessagePoster.h"
#include "vclimgui/ModelFonts.h"
#include "vclimgui/ModelImages.h"
#include "vclimgui/OverlayPainter.h"
#include "vclimgui/PaintContext.h"
#include "vclimgui/PointerTracker.h"
#include "vclimgui/RowViews.h"
#include "vclimgui/ToolTips.h"

using namespace vclimgui;

namespace {

// A first frame may ask for font sizes not built yet; they are built for
// the next one, which is drawn at once.
constexpr int framesForFonts = 3;

// Only X and Wayland have a primary selection; SDL keeps one of its own
// elsewhere (and never frees it), where the model's serves as well.
bool hasPrimarySelection(const XSelections* x) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return x || (driver && std::string_view(driver) == "wayland");
}

DesktopOptions optionsFor(int width, int height) {
    DesktopOptions options;
    options.width = width;
    options.height = height;
    return options;
}

}  // namespace

struct TDesktopRenderer::State {
    State(int width, int height)
        : desktop(optionsFor(width, height)),
          selections(XSelections::open(desktop.window())),
          clipboard(selections.get(), Selection::Clipboard),
          fonts(desktop),
          images(desktop.textures()),
          menus(fonts, poster),
          pointer(fonts, menus, views, poster, tips),
          keyboard(menus, poster, tips) {
        if (hasPrimarySelection(selections.get())) primary.emplace(selections.get(), Selection::Primary);
    }

    void forget(const TComponent* component) {
        views.forget(component);
        images.forget(component);
        menus.forget(component);
        pointer.forget(component);
        faults.forget(component);
    }

    Image drawFrame(bool capture, std::int64_t now);
    void pointerEvent(Uint32 type, int x, int y, int clicks, Uint8 button = SDL_BUTTON_LEFT);
    Rect drawnRect(const TPersistent& item);
    // False when the event leaves everything drawn as it was.
    bool route(const SDL_Event& event, std::int64_t now);
    int waitFor(int timeoutMs, std::int64_t now) const;

    Desktop desktop;
    std::unique_ptr<XSelections> selections;  // on an X display
    DesktopClipboard clipboard;               // while the window exists
    std::optional<DesktopClipboard> primary;  // where the desktop has one
    ModelFonts fonts;
    ModelImages images;
    RowViews views;
    MessagePoster poster;
    ToolTips tips;
    DrawFaults faults;
    MenuTracker menus;
    PointerTracker pointer;
    KeyboardInput keyboard;

    TTextMeasurer previousMeasurer;
    TItemLocator previousLocator;
    TInputSource* previousSource = nullptr;
    // After what they reach, so that they go before it.
    TListenerHandle listener;
    TListenerHandle cursorListener;
    Uint32 scriptButtons = 0;  // held by a script's pointer
    bool drawing = false;
    bool closed = false;
    // Whether the loop's next wait draws a frame: after anything but quiet
    // pointer moves since the last one. A control's request to repaint, a
    // change of the overlay, a tip whose time has come and a held scroll
    // bar's repeat draw one too; a wake by the clock alone (a timer or idle
    // work that changed nothing) does not.
    bool frameDue = true;
    std::uint64_t paintRequestsDrawn = 0;
    std::uint64_t framesDrawn = 0;
    std::uint64_t overlayDrawn = 0;
};

Image TDesktopRenderer::State::drawFrame(bool capture, std::int64_t now) {
    drawing = true;
    struct Done {
        bool& drawing;
        ~Done() { drawing = false; }
    } done{drawing};
    menus.sync(desktop.size());
    desktop.beginFrame();
    tips.beginFrame();
    try {
        PaintContext ctx{desktop.canvas(), fonts, images,           views, pointer,
                         faults,           tips,  desktop.dither(), now,   now / 1000.0};
        const std::vector<TOutline> outlines = OverlayOutlines();
        for (int i = 0; i < Screen->GetFormCount(); ++i) {
            TCustomForm* form = Screen->GetForm(i);
            if (!form->GetVisible()) continue;
            paintForm(ctx, *form, menus);
            paintOutlines(ctx.dl, fonts, outlines, form, desktop.size());
        }
        paintOutlines(ctx.dl, fonts, outlines, nullptr, desktop.size());
        for (std::size_t level = 0; level < menus.panels().size(); ++level)
            paintMenuPanel(ctx, menus.panels()[level], menus.highlighted(level));
        if (pointer.inside()) tips.draw(ctx.dl, fonts, pointer.x(), pointer.y(), desktop.size(), now);
        tips.endFrame(now);
    } catch (...) {
        desktop.endFrame();
        throw;
    }
    if (capture) return desktop.endFrameAndCapture();
    desktop.endFrame();
    return Image(0, 0);
}

bool TDesktopRenderer::State::route(const SDL_Event& event, std::int64_t now) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: keyboard.handle(event); return true;
    case SDL_SYSWMEVENT:
        if (selections) selections->handle(event);
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen->SetDesktopSize(event.window.data1, event.window.data2);
        pointer.handle(event, now);
        return true;
    default: return pointer.handle(event, now);
    }
}

// A script's pointer event, handled as the window's own would be, its
// messages posted at once.
void TDesktopRenderer::State::pointerEvent(Uint32 type, int x, int y, int clicks, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEBUTTONDOWN) scriptButtons |= SDL_BUTTON(button);
    if (type == SDL_MOUSEBUTTONUP) scriptButtons &= ~SDL_BUTTON(button);
    if (type == SDL_MOUSEMOTION) {
        event.motion.state = scriptButtons;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.clicks = static_cast<Uint8>(clicks);
        event.button.x = x;
        event.button.y = y;
    }
    menus.sync(desktop.size());
    pointer.handle(event, Application->Now());
    poster.flush();
}

Rect TDesktopRenderer::State::drawnRect(const TPersistent& item) {
    // A row wholly in view from top to bottom, as far across as it shows.
    const auto shownRow = [](const VirtualScrollView* view, int row) {
        if (!view || row < 0) return Rect{};
        const Rect r = rowRect(*view, row);
        const Rect shown = r.intersected(view->rowArea());
        return shown.top == r.top && shown.bottom == r.bottom && !shown.empty() ? shown : Rect{};
    };
    if (const auto* node = dynamic_cast<const TTreeNode*>(&item)) {
        const TCustomTreeView* tree = node->GetTreeView();
        return tree ? shownRow(views.find(*tree), tree->VisibleRowOf(node)) : Rect{};
    }
    if (const auto* row = dynamic_cast<const TListItem*>(&item)) {
        const TCustomListView* list = row->GetListView();
        return list ? shownRow(views.find(*list), row->GetIndex()) : Rect{};
    }
    const auto* menuItem = dynamic_cast<const TMenuItem*>(&item);
    if (!menuItem) return {};
    for (const MenuPanel& panel : menus.panels())
        if (const MenuEntry* entry = panel.entryOf(menuItem)) return entry->rect;
    for (int i = 0; i < Screen->GetFormCount(); ++i) {
        const TCustomForm& form = *Screen->GetForm(i);
        if (!form.GetVisible() || !hasMenuBar(form)) continue;
        for (const MenuEntry& entry :
             layoutMenuBar(*form.GetMenu()->GetItems(), formParts(form).menuBar, fonts.systemFace()))
            if (entry.item == menuItem) return entry.rect;
    }
    return {};
}

// The loop's timeout, shortened for what the renderer itself has to show.
int TDesktopRenderer::State::waitFor(int timeoutMs, std::int64_t now) const {
    int wait = timeoutMs;
    const auto sooner = [&wait](int ms) {
        if (ms >= 0 && (wait < 0 || ms < wait)) wait = ms;
    };
    sooner(tips.msUntilShown(now));
    if (views.needTimer()) sooner(static_cast<int>(VirtualScrollView::repeatInterval * 1000));
    return wait;
}

TDesktopRenderer::TDesktopRenderer(int width, int height) : FState(std::make_unique<State>(width, height)) {
    Screen->SetDesktopSize(width, height);
    ModelFonts* fonts = &FState->fonts;
    FState->previousMeasurer =
        SetTextMeasurer([fonts](const TFont& font, const AnsiString& text) { return fonts->measure(font, text); });
    FState->previousSource = Application->GetInputSource();
    State* state = FState.get();
    FState->previousLocator = SetItemLocator([state](const TPersistent& item) {
        const Rect r = state->drawnRect(item);
        return TRect{r.left, r.top, r.right, r.bottom};
    });
    FState->listener = AddDestructionListener([state](TComponent* component) { state->forget(component); });
    FState->cursorListener = AddCursorListener([state] { state->pointer.refreshCursor(); });
}

TDesktopRenderer::~TDesktopRenderer() {
    SetTextMeasurer(std::move(FState->previousMeasurer));
    SetItemLocator(std::move(FState->previousLocator));
    if (Application->GetInputSource() == this) Application->SetInputSource(FState->previousSource);
}

void TDesktopRenderer::RenderFrame() {
    // A handler run while drawing (custom draw) may start a modal loop.
    if (FState->drawing) return;
    // By the application's clock, which a script player may hold still.
    for (int frame = 0; frame < framesForFonts; ++frame) {
        FState->drawFrame(false, Application->Now());
        if (!FState->desktop.fonts().rebuildPending()) break;
    }
    FState->frameDue = false;
    FState->paintRequestsDrawn = TControl::AllPaintRequests();
    ++FState->framesDrawn;
    FState->overlayDrawn = OverlayRevision();
    FState->faults.reportPending();
}

std::uint64_t TDesktopRenderer::FramesDrawn() const { return FState->framesDrawn; }

void TDesktopRenderer::Screenshot(const std::string& pngPath) {
    if (FState->drawing) throw std::runtime_error("cannot take a screenshot while a frame is being drawn");
    Image image(0, 0);
    for (int frame = 0; frame < framesForFonts; ++frame) {
        image = FState->drawFrame(true, Application->Now());
        if (!FState->desktop.fonts().rebuildPending()) break;
    }
    writePng(image, pngPath);
    FState->faults.reportPending();
}

void TDesktopRenderer::MovePointer(int x, int y) { FState->pointerEvent(SDL_MOUSEMOTION, x, y, 0); }

void TDesktopRenderer::PressPointer(int x, int y, int clicks) {
    FState->pointerEvent(SDL_MOUSEBUTTONDOWN, x, y, clicks);
}

void TDesktopRenderer::ReleasePointer(int x, int y, int clicks) {
    FState->pointerEvent(SDL_MOUSEBUTTONUP, x, y, clicks);
}

void TDesktopRenderer::RightClickPointer(int x, int y) {
    FState->pointerEvent(SDL_MOUSEBUTTONDOWN, x, y, 1, SDL_BUTTON_RIGHT);
    FState->pointerEvent(SDL_MOUSEBUTTONUP, x, y, 1, SDL_BUTTON_RIGHT);
}

void TDesktopRenderer::HoldKeys(TShiftState keys) {
    int modifiers = KMOD_NONE;
    if (keys.Contains(ssShift)) modifiers |= KMOD_LSHIFT;
    if (keys.Contains(ssCtrl)) modifiers |= KMOD_LCTRL;
    if (keys.Contains(ssAlt)) modifiers |= KMOD_LALT;
    SDL_SetModState(static_cast<SDL_Keymod>(modifiers));
}

TRect TDesktopRenderer::DrawnRect(const TPersistent& item) const {
    const Rect r = FState->drawnRect(item);
    return {r.left, r.top, r.right, r.bottom};
}

bool TDesktopRenderer::WaitForInput(int timeoutMs) {
    State& s = *FState;
    // A handler run while a frame is drawn (custom draw) that waits for
    // input, as a modal box does, could never be shown: its input ends.
    if (s.closed || s.drawing) return false;
    // A pointer moving over the same thing with nothing else going on
    // changes nothing on screen, and a frame of a large window is costly.
    const std::int64_t now = Now();
    if (s.frameDue || TControl::AllPaintRequests() != s.paintRequestsDrawn || OverlayRevision() != s.overlayDrawn ||
        s.tips.dueSinceLastFrame(now) || s.views.needTimer())
        RenderFrame();
    s.menus.sync(s.desktop.size());
    s.pointer.refreshHover(now);
    s.poster.flush();
    const int wait = s.poster.takeCount() > 0 ? 0 : s.waitFor(timeoutMs, now);
    bool changed = false;
    const InputReport report = s.desktop.waitInput(std::chrono::milliseconds(wait),
                                                   [&](const SDL_Event& event) { changed |= s.route(event, Now()); });
    s.frameDue = changed || report.fontsChanged;
    s.poster.flush();
    s.poster.takeCount();
    if (report.quitRequested || report.closeRequested) s.closed = true;
    return !s.closed;
}
