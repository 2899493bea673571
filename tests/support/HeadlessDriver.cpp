/*
 * Feeds an application with scripted input instead of real events. Steps added through Then wait
 * in a queue, and the application's loop takes them one at a time through WaitForInput. A step
 * usually calls the methods below, which put messages into the shared input queue for the
 * application to handle.
 */
#include "tests/support/HeadlessDriver.h"

#include "vcl/Menus.h"

// Installed once constructed: installing reads the clock.
THeadlessDriver::THeadlessDriver() { FPrevious = Application->SetInputSource(this); }

// Messages still waiting may point to controls that are about to go away, so they are dropped
// before the previous source takes over.
THeadlessDriver::~THeadlessDriver() {
    InputQueue().Clear();
    Application->SetInputSource(FPrevious);
}

THeadlessDriver& THeadlessDriver::Then(TStep step) {
    FSteps.push_back(std::move(step));
    return *this;
}

// Installs the driver again in case another source has replaced it. The returned source is
// ignored, because storing it could make FPrevious point to this driver.
void THeadlessDriver::Run() {
    Application->SetInputSource(this);
    Application->Run();
}

bool THeadlessDriver::WaitForInput(int timeoutMs) {
    // The timeout is recorded but not waited for, so scripts run without delay.
    FLastTimeout = timeoutMs;
    if (FSteps.empty()) return false;
    // The step leaves the queue before it runs, so it can add further steps or enter a nested loop
    // without being run twice.
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    step(*this);
    return true;
}

void THeadlessDriver::Post(const TInputMessage& message) { InputQueue().Post(message); }

void THeadlessDriver::Click(TComponent* target, int x, int y) {
    // Menu items are chosen rather than clicked, and the coordinates are dropped.
    if (dynamic_cast<TMenuItem*>(target)) return ChooseMenu(static_cast<TMenuItem*>(target));
    Post(InputMessage(TInputMessage::imClick, target, x, y));
}

void THeadlessDriver::DblClick(TControl* target, int x, int y) {
    Post(InputMessage(TInputMessage::imDblClick, target, x, y));
}

void THeadlessDriver::RightClick(TControl* target, int x, int y) {
    Post(InputMessage(TInputMessage::imRightClick, target, x, y));
}

void THeadlessDriver::Hover(TComponent* target) { Post(InputMessage(TInputMessage::imHover, target)); }

void THeadlessDriver::Key(std::uint16_t key, TShiftState shift, TCustomForm* form) {
    Post(KeyMessage(form, key, shift.Bits()));
}

void THeadlessDriver::Type(const AnsiString& text) { Post(TextMessage(text)); }

void THeadlessDriver::Focus(TWinControl* control) { Post(InputMessage(TInputMessage::imFocus, control)); }

void THeadlessDriver::ChooseMenu(TMenuItem* item) { Post(InputMessage(TInputMessage::imChooseMenu, item)); }

void THeadlessDriver::DismissMenu() { Post(InputMessage(TInputMessage::imCloseMenu, nullptr)); }

void THeadlessDriver::CloseForm(TCustomForm* form) { Post(InputMessage(TInputMessage::imClose, form)); }

void THeadlessDriver::SelectNode(TControl* tree, TPersistent* node) {
    Post(ItemMessage(TInputMessage::imSelectNode, tree, node));
}

void THeadlessDriver::SelectRow(TControl* list, TPersistent* row) {
    Post(ItemMessage(TInputMessage::imSelectRow, list, row));
}

void THeadlessDriver::DragSplitter(TControl* splitter, int distance) {
    // The distance goes into both coordinates, so it is there for either direction of the
    // splitter.
    Post(InputMessage(TInputMessage::imDragSplitter, splitter, distance, distance));
}
