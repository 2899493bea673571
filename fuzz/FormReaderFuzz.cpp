// Reads any byte string as a form resource into a fresh TReaderForm, the
// reader tests' form. A read either succeeds or raises an EReadError that
// names the resource, a line of the text and a fault, in a message that
// shows whole, and leaves nothing of itself behind; anything else (another
// exception, a crash, a leak, a hang, a sanitizer report) is a finding.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "fuzz/FuzzChecks.h"
#include "rtl/FormReader.h"
#include "rtl/SysUtils.h"
#include "tests/support/ReaderForm.h"

namespace {

// "Fuzz(<line>): <fault>", the line one of the text's, readable as a whole.
void CheckRejection(const EReadError& e, std::string_view text) {
    const std::string& message = e.Message.str();
    std::string_view rest = message;
    long line = 0;
    bool named = rest.starts_with("Fuzz(");
    if (named) rest.remove_prefix(5);
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), line);
    rest.remove_prefix(end - rest.data());
    if (!named || error != std::errc() || !rest.starts_with("): ") || rest.size() == 3)
        Finding("unclear error: " + message, text);
    if (!IsReadable(message)) Finding("unreadable error: " + message, text);
    long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    if (line < 1 || line > lines) Finding("error at a line the text does not have: " + message, text);
}

void CheckNothingLeftBehind(const TReaderForm& form, std::string_view text) {
    if (form.GetComponentCount() != 0 || form.GetControlCount() != 0)
        Finding("a failed read left components behind", text);
    if (form.AnyFieldSet()) Finding("a failed read left a field set", text);
}

// A class that resources may name but that is no component.
const bool Registered = (RegisterClass(TStringList::StaticClass()), true);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Owned as forms are, beside a component that a root named Fuzz must
    // make way for; the owner destroys everything at the end.
    TComponent owner(nullptr);
    (new TComponent(&owner))->SetName("Fuzz");
    TReaderForm& form = *new TReaderForm(&owner);
    try {
        ReadComponentText(&form, text, "Fuzz");
    } catch (const EReadError& e) {
        CheckRejection(e, text);
        CheckNothingLeftBehind(form, text);
    } catch (const Exception& e) {
        Finding(e.ClassName().str() + " instead of EReadError: " + e.Message.str(), text);
    } catch (const std::exception& e) {
        Finding(std::string("std::exception instead of EReadError: ") + e.what(), text);
    } catch (...) {
        Finding("a non-exception thrown", text);
    }
    if (form.IsLoading()) Finding("the form was left loading", text);
    return 0;
}
