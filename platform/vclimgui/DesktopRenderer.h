// The model renderer: one desktop window on which every visible form of the
// model is drawn as a classic window, and the input source that turns what
// the user does there into the model's input messages.
//
//     TDesktopRenderer renderer(1280, 800);      // before any form is made
//     Application->SetInputSource(&renderer);
//     Application->Run();
//
// A script player draws between its commands with RenderFrame() and
// Screenshot(). Offscreen under SDL_VIDEODRIVER=offscreen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vcl/Forms.h"

class TDesktopRenderer : public TInputSource {
public:
    // Opens the desktop window, tells Screen its size and installs the text
    // measurer of the real fonts. Raises std::invalid_argument for a bad
    // size and std::runtime_error when no window can be had.
    TDesktopRenderer(int width, int height);
    // Restores the measurer it replaced and, if it is still the
    // application's input source, the source there was when it was made.
    ~TDesktopRenderer() override;
    TDesktopRenderer(const TDesktopRenderer&) = delete;
    TDesktopRenderer& operator=(const TDesktopRenderer&) = delete;

    // Draws a frame, then waits for window events up to the timeout (without
    // one when it is negative, unless a tool tip or a held scroll button
    // needs a wake-up) and posts what they mean. False once the window was
    // asked to close.
    bool WaitForInput(int timeoutMs) override;
    // Draws the model's current state once; takes no input.
    void RenderFrame();
    // How many frames it has drawn for the loop (RenderFrame's), not the
    // screenshots: what an idle desktop costs.
    std::uint64_t FramesDrawn() const;
    // Draws the current state and writes it as a PNG; raises
    // std::runtime_error when the file cannot be written.
    void Screenshot(const std::string& pngPath);

    // The mouse as a script moves it, at desktop points: the renderer
    // tracks it and posts what a person's mouse would. A press and a
    // release are of the left button; the second click of a double click
    // counts 2.
    void MovePointer(int x, int y);
    void PressPointer(int x, int y, int clicks);
    void ReleasePointer(int x, int y, int clicks);
    // A press and release of the right button.
    void RightClickPointer(int x, int y);
    // The shift keys a script holds down (none: none), which the pointer's
    // presses and releases after it are made with.
    void HoldKeys(TShiftState keys);

    // Where the last frame drew a menu item (on a menu bar or in an open
    // menu), a tree node's row or a list row, on the desktop; an empty
    // rectangle when it drew none. Scripts and tests aim their clicks with it.
    TRect DrawnRect(const TPersistent& item) const;

private:
    struct State;
    std::unique_ptr<State> FState;
};
