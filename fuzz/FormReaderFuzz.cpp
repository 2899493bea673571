// Reads any byte string as a form resource into a fresh form. A read either
// succeeds or raises an EReadError that names the resource, a line of the
// text and a fault, and leaves nothing of itself behind; anything else (another
// exception, a crash, a leak, a hang, a sanitizer report) is a finding.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ActnList.h"
#include "Filer.h"
#include "FormReader.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"

namespace {

// A root with fields for a few components, a handler, and a property of
// each kind no platform component publishes, so that every path of the
// reader can be reached.
class TFuzzForm : public TForm {
    RTL_CLASS(TFuzzForm, TForm)
public:
    using TForm::TForm;
    TButton* Button1 = nullptr;
    TLabel* Label1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TAction* Action1 = nullptr;
    double Ratio = 0;
    std::int64_t Big = 0;
    char Letter = 0;
    char16_t Wide = 0;
    Variant Extra;
    std::vector<std::uint8_t> Blob;

    void Clicked(TObject*) {}
    void DefineProperties(TFiler* filer) override {
        TForm::DefineProperties(filer);
        filer->DefineProperty("Blob", [this](const TFilerValue& value) {
            if (value.Kind != TFilerValue::vaBinary) throw EReadError("Blob is binary data");
            Blob = value.Binary;
        });
    }
};

RTL_PUBLISHED(TFuzzForm) {
    p.Property("Ratio", &TFuzzForm::Ratio, &TFuzzForm::Ratio);
    p.Property("Big", &TFuzzForm::Big, &TFuzzForm::Big);
    p.Property("Letter", &TFuzzForm::Letter, &TFuzzForm::Letter);
    p.Property("Wide", &TFuzzForm::Wide, &TFuzzForm::Wide);
    p.Property("Extra", &TFuzzForm::Extra, &TFuzzForm::Extra);
    p.Field("Button1", &TFuzzForm::Button1);
    p.Field("Label1", &TFuzzForm::Label1);
    p.Field("MainMenu1", &TFuzzForm::MainMenu1);
    p.Field("Action1", &TFuzzForm::Action1);
    p.Method("Clicked", &TFuzzForm::Clicked);
}

[[noreturn]] void Finding(const std::string& what, std::string_view text) {
    std::fprintf(stderr, "finding: %s\n--- resource ---\n%.*s\n--- end ---\n", what.c_str(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

// "Fuzz(<line>): <fault>", the line one of the text's.
void CheckRejection(const EReadError& e, std::string_view text) {
    std::string_view message = e.Message.str();
    constexpr std::string_view prefix = "Fuzz(";
    long line = 0;
    auto [end, error] = std::from_chars(message.data() + std::min(prefix.size(), message.size()),
                                        message.data() + message.size(), line);
    if (!message.starts_with(prefix) || error != std::errc() ||
        !std::string_view(end, message.data() + message.size() - end).starts_with("): ") ||
        end + 3 == message.data() + message.size())
        Finding("unclear error: " + e.Message.str(), text);
    long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    if (line < 1 || line > lines) Finding("error at a line the text does not have: " + e.Message.str(), text);
}

void CheckNothingLeftBehind(const TFuzzForm& form, std::string_view text) {
    if (form.GetComponentCount() != 0 || form.GetControlCount() != 0)
        Finding("a failed read left components behind", text);
    if (form.Button1 || form.Label1 || form.MainMenu1 || form.Action1)
        Finding("a failed read left a field set", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    TFuzzForm form(nullptr);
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
