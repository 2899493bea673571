/*
 * Owns the X selections through an invisible window and serves their text to the programs that
 * ask. own() stores the text and claims the selection; from then on handle() drives everything. A
 * request goes through answer() to write(), which either stores the whole text in the requestor's
 * property or announces an incremental transfer and leaves an entry in the pending list. Each time
 * the requestor deletes that property, nextPiece() writes more, until the transfer is done and
 * forget() drops the entry. A stored text that is null means the selection is not held.
 */
#include "vclimgui/XSelections.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

#include "vclimgui/SelectionTransfer.h"

namespace vclimgui {

namespace {

struct Atoms {
    explicit Atoms(Display* display)
        : clipboard(XInternAtom(display, "CLIPBOARD", False)),
          targets(XInternAtom(display, "TARGETS", False)),
          utf8(XInternAtom(display, "UTF8_STRING", False)),
          text(XInternAtom(display, "TEXT", False)),
          incr(XInternAtom(display, "INCR", False)) {}
    Atom clipboard;
    Atom targets;
    Atom utf8;
    Atom text;
    Atom incr;
};

// A transfer in pieces to one requestor's property.
struct Pending {
    Window requestor;
    Atom property;
    // The type each piece is written with; the announcement before them has the type INCR instead.
    Atom type;
    SelectionTransfer transfer;
};

}  // namespace

struct XSelections::State {
    State(Display* d, Window w) : display(d), window(w), atoms(d) {
        // Both calls count in units of four bytes. The extended one gives 0 when the server has no
        // big requests, and the ordinary maximum applies then.
        const long units = XExtendedMaxRequestSize(display);
        limit = propertyLimit(units > 0 ? units : XMaxRequestSize(display));
    }
    // The display is SDL's and stays open. Destroying the window makes the server drop its
    // ownership of the selections, and the flush sends this out even if no other X call follows.
    ~State() {
        for (const Pending& p : pending) XSelectInput(display, p.requestor, NoEventMask);
        XDestroyWindow(display, window);
        XFlush(display);
    }

    Atom atomOf(Selection which) const { return which == Selection::Clipboard ? atoms.clipboard : XA_PRIMARY; }
    // Points to the slot, not the text: null for a selection not served here, while the slot
    // itself is null when the selection is not held.
    std::shared_ptr<const std::string>* textOf(Atom selection) {
        if (selection == atoms.clipboard) return &texts[0];
        if (selection == XA_PRIMARY) return &texts[1];
        return nullptr;
    }

    void answer(const XSelectionRequestEvent& request);
    bool write(const XSelectionRequestEvent& request, Atom property);
    // False for a property no transfer waits on.
    bool nextPiece(const XPropertyEvent& event);
    void forget(Window requestor, Atom property);

    Display* display;
    Window window;
    Atoms atoms;
    std::size_t limit = 0;
    std::array<std::shared_ptr<const std::string>, 2> texts;  // CLIPBOARD, PRIMARY
    std::vector<Pending> pending;
};

// ICCCM: a requestor that names no property (an old one) gets the target's.
void XSelections::State::answer(const XSelectionRequestEvent& request) {
    const Atom property = request.property != None ? request.property : request.target;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // The property is written before the reply is sent, because the requestor reads it as soon as
    // SelectionNotify arrives. None tells it that the request was refused.
    reply.xselection.property = write(request, property) ? property : None;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
}

bool XSelections::State::write(const XSelectionRequestEvent& request, Atom property) {
    const std::shared_ptr<const std::string>* text = textOf(request.selection);
    if (!text || !*text) return false;
    if (request.target == atoms.targets) {
        // Format 32 means an array of C longs to Xlib, even where a long has 64 bits, so atoms can
        // be passed as they are.
        const Atom offered[] = {atoms.targets, atoms.utf8, XA_STRING, atoms.text};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), std::size(offered));
        return true;
    }
    if (request.target != atoms.utf8 && request.target != XA_STRING && request.target != atoms.text) return false;
    // TEXT leaves the encoding to the owner; the property's type tells the requestor that it got
    // UTF8_STRING.
    const Atom type = request.target == XA_STRING ? XA_STRING : atoms.utf8;
    SelectionTransfer transfer(*text, limit);
    if (!transfer.incremental()) {
        const std::string_view piece = transfer.nextPiece();
        XChangeProperty(display, request.requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()));
        return true;
    }
    // The requestor's deletion of each piece asks for the next one; it is
    // heard before the announcement goes out, so that none is missed.
    forget(request.requestor, property);
    // Must come after forget(), which may just have cleared the event mask of this window.
    // StructureNotifyMask brings the DestroyNotify by which handle() drops the transfers of a
    // requestor that goes away.
    XSelectInput(display, request.requestor, PropertyChangeMask | StructureNotifyMask);
    // An INCR announcement carries a lower bound of the size, so capping it at LONG_MAX is still
    // correct.
    const long size = static_cast<long>(std::min<std::size_t>(transfer.size(), LONG_MAX));
    XChangeProperty(display, request.requestor, property, atoms.incr, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), 1);
    pending.push_back({request.requestor, property, type, std::move(transfer)});
    return true;
}

bool XSelections::State::nextPiece(const XPropertyEvent& event) {
    const auto it = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
        // Window and property together name a transfer, as one requestor may run several at once
        // through different properties.
        return p.requestor == event.window && p.property == event.atom;
    });
    if (it == pending.end()) return false;
    // Our own writes are heard too; the requestor's deletion asks for more.
    if (event.state != PropertyDelete) return true;
    const std::string_view piece = it->transfer.nextPiece();
    XChangeProperty(display, it->requestor, it->property, it->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(piece.data()), static_cast<int>(piece.size()));
    // Asked only after the write, so that the last piece goes out before its entry is erased. The
    // arguments are passed by value and survive the erasing; the iterator does not.
    if (it->transfer.done()) forget(it->requestor, it->property);
    return true;
}

// A requestor with no transfer left is no longer listened to.
void XSelections::State::forget(Window requestor, Atom property) {
    // When nothing was erased the event mask is left alone. With transfers on two properties of
    // one window, ending the first keeps the window listened to and ending the second stops it.
    const std::size_t before = pending.size();
    std::erase_if(pending, [&](const Pending& p) { return p.requestor == requestor && p.property == property; });
    if (pending.size() == before) return;
    if (std::none_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.requestor == requestor; }))
        XSelectInput(display, requestor, NoEventMask);
}

std::unique_ptr<XSelections> XSelections::open(SDL_Window& window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the structure the caller has, so it is filled
    // in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    XSetWindowAttributes attributes{};
    const Window owner = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
                                       InputOnly, CopyFromParent, 0, &attributes);
    // SDL leaves these events off by default; without them no selection request would reach
    // handle().
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<XSelections>(new XSelections(std::make_unique<State>(display, owner)));
}

XSelections::XSelections(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is complete, as the unique_ptr needs that to delete it.
XSelections::~XSelections() = default;

void XSelections::own(Selection which, std::string text) {
    State& s = *state_;
    const Atom selection = s.atomOf(which);
    // Read before the text is moved away, for the error message below.
    const std::size_t size = text.size();
    std::shared_ptr<const std::string>& held = *s.textOf(selection);
    // Still ours (no SelectionClear came): the new text is what is asked for next.
    const bool owned = held != nullptr;
    held = std::make_shared<const std::string>(std::move(text));
    if (owned) return;
    XSetSelectionOwner(s.display, selection, s.window, CurrentTime);
    // XSetSelectionOwner reports no outcome, so the server is asked who the owner is. If it is
    // another window, the text is dropped, or the next call would take the selection for held and
    // skip the claim.
    if (XGetSelectionOwner(s.display, selection) == s.window) return;
    held.reset();
    throw std::runtime_error("the X server gave the " +
                             std::string(which == Selection::Clipboard ? "clipboard" : "primary selection") +
                             " to another program: " + std::to_string(size) + " bytes of text were not copied");
}

std::optional<std::string> XSelections::ownedText(Selection which) const {
    State& s = *state_;
    const Atom selection = s.atomOf(which);
    const std::shared_ptr<const std::string>& text = *s.textOf(selection);
    // The stored text can outlast the ownership until SelectionClear is handled, so the server is
    // asked as well.
    if (!text || XGetSelectionOwner(s.display, selection) != s.window) return std::nullopt;
    return *text;
}

bool XSelections::hasText(Selection which) const {
    State& s = *state_;
    const Atom selection = s.atomOf(which);
    const Window owner = XGetSelectionOwner(s.display, selection);
    if (owner != s.window) return owner != None;
    const std::shared_ptr<const std::string>& text = *s.textOf(selection);
    return text && !text->empty();
}

bool XSelections::handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    State& s = *state_;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    switch (x.type) {
    case SelectionRequest:
        // A request to another window, such as SDL's own, is left to the caller.
        if (x.xselectionrequest.owner != s.window) return false;
        s.answer(x.xselectionrequest);
        break;
    case SelectionClear:
        if (x.xselectionclear.window != s.window) return false;
        // Only the stored text goes; transfers already under way stay in the pending list and run
        // on.
        if (auto* text = s.textOf(x.xselectionclear.selection)) text->reset();
        break;
    case PropertyNotify:
        if (!s.nextPiece(x.xproperty)) return false;
        break;
    case DestroyNotify:
        // Its transfers end with it; it cannot be told to stop listening.
        std::erase_if(s.pending, [&](const Pending& p) { return p.requestor == x.xdestroywindow.window; });
        break;
    default: return false;
    }
    // Sends the replies now, as Xlib would otherwise hold them in its buffer until a later call
    // while the requestor waits.
    XFlush(s.display);
    return true;
}

std::size_t XSelections::singlePropertyLimit() const { return state_->limit; }

}  // namespace vclimgui
