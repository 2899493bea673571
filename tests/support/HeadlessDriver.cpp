#include "tests/support/HeadlessDriver.h"

#include "vcl/Menus.h"

// Installed once constructed: installing reads the clock.
THeadlessDriver::THeadlessDriver() { FPrevious = Application->SetInputSource(this); }

THeadlessDriver::~THeadlessDriver() {
    InputQueue().Clear();
    Application->SetInputSource(FPrevious);
}

THeadlessDriver& THeadlessDriver::Then(TStep step) {
    FSteps.push_back(std::move(step));
    return *this;
}

void THeadlessDriver::Run() {
    Application->SetInputSource(this);
    Application->Run();
}

bool THeadlessDriver::WaitForInput(int timeoutMs) {
    FLastTimeout = timeoutMs;
    if (FSteps.empty()) return false;
    TStep step = std::move(FSteps.front());
    FSteps.pop_front();
    step(*this);
    return true;
}

void THeadlessDriver::Post(const TInputMessage& message) { InputQueue().Post(message); }

namespace {
TInputMessage Message(TInputMessage::TKind kind, TComponent* target, int x = 0, int y = 0) {
    TInputMessage m;
    m.Kind = kind;
    m.Target = target;
    m.X = x;
    m.Y = y;
    return m;
}
}  // namespace

void THeadlessDriver::Click(TComponent* target, int x, int y) {
    if (dynamic_cast<TMenuItem*>(target)) return ChooseMenu(static_cast<TMenuItem*>(target));
    Post(Message(TInputMessage::imClick, target, x, y));
}

void THeadlessDriver::DblClick(TControl* target, int x, int y) {
    Post(Message(TInputMessage::imDblClick, target, x, y));
}

void THeadlessDriver::RightClick(TControl* target, int x, int y) {
    Post(Message(TInputMessage::imRightClick, target, x, y));
}

void THeadlessDriver::Hover(TComponent* target) { Post(Message(TInputMessage::imHover, target)); }

void THeadlessDriver::Key(std::uint16_t key, TShiftState shift, TCustomForm* form) {
    TInputMessage m = Message(TInputMessage::imKey, form);
    m.Key = key;
    m.Shift = shift.Bits();
    Post(m);
}

void THeadlessDriver::Type(const AnsiString& text) {
    TInputMessage m = Message(TInputMessage::imText, nullptr);
    m.Text = text;
    Post(m);
}

void THeadlessDriver::Focus(TWinControl* control) { Post(Message(TInputMessage::imFocus, control)); }

void THeadlessDriver::ChooseMenu(TMenuItem* item) { Post(Message(TInputMessage::imChooseMenu, item)); }

void THeadlessDriver::DismissMenu() { Post(Message(TInputMessage::imCloseMenu, nullptr)); }

void THeadlessDriver::CloseForm(TCustomForm* form) { Post(Message(TInputMessage::imClose, form)); }

void THeadlessDriver::SelectNode(TControl* tree, TPersistent* node) {
    TInputMessage m = Message(TInputMessage::imSelectNode, tree);
    m.Item = node;
    Post(m);
}

void THeadlessDriver::SelectRow(TControl* list, TPersistent* row) {
    TInputMessage m = Message(TInputMessage::imSelectRow, list);
    m.Item = row;
    Post(m);
}

void THeadlessDriver::DragSplitter(TControl* splitter, int distance) {
    Post(Message(TInputMessage::imDragSplitter, splitter, distance, distance));
}
