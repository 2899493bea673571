// The cursors the X server shows: the diagonal sizing ones are the drawn
// double arrows, not the cursor font's corners.
#include <gtest/gtest.h>

// After the test's own headers: Xlib's macros (None, Bool) would break them.
#include <SDL_syswm.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <memory>

#include "tests/vclimgui/XvfbServer.h"
#include "vclimgui/Desktop.h"
#include "vclimgui/SizingCursors.h"

namespace vclimgui {
namespace {

using namespace std::chrono_literals;

TEST(DesktopCursors, TheDiagonalSizingCursorsShowAsTheDrawnArrows) {
    testing::XvfbServer server;
    Desktop desktop(DesktopOptions{.width = 320, .height = 200});
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(&desktop.window(), &info));
    Display* display = info.info.x11.display;
    for (SDL_SystemCursor shape : {SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENESW}) {
        SCOPED_TRACE(shape);
        std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor(createCursor(shape), SDL_FreeCursor);
        ASSERT_NE(cursor, nullptr);
        SDL_SetCursor(cursor.get());
        // Shown once the window is mapped and the pointer is over it.
        std::unique_ptr<XFixesCursorImage, decltype(&XFree)> shown(nullptr, XFree);
        for (int turn = 0; turn < 500; ++turn) {
            SDL_WarpMouseInWindow(&desktop.window(), 100, 100);
            desktop.waitInput(10ms);
            shown.reset(XFixesGetCursorImage(display));
            if (shown && shown->width == 17) break;
        }
        ASSERT_NE(shown, nullptr);
        const Image drawn = diagonalArrow(shape == SDL_SYSTEM_CURSOR_SIZENWSE);
        ASSERT_EQ(shown->width, drawn.width());
        ASSERT_EQ(shown->height, drawn.height());
        EXPECT_EQ(shown->xhot, diagonalArrowHotSpot);
        EXPECT_EQ(shown->yhot, diagonalArrowHotSpot);
        int differ = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const unsigned long argb = shown->pixels[y * shown->width + x];
                const Rgba p = drawn.pixel(x, y);
                const unsigned long expected =
                    p.a == 0 ? 0 : (0xFFul << 24) | (unsigned long)p.r << 16 | (unsigned long)p.g << 8 | p.b;
                if ((argb & 0xFFFFFFFFul) != expected) ++differ;
            }
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
}  // namespace vclimgui
