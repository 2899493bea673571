// The form the reader's tests and its fuzz target read resources into: a
// field for a component of each common class (Wrong, a TLabel, for a
// resource that makes a TButton of that name), a handler that counts its
// calls, a property of each kind no platform component publishes, one whose
// setter raises what a foreign setter may, and binary data of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "rtl/Filer.h"
#include "vcl/ActnList.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

class TReaderForm : public TForm {
    RTL_CLASS(TReaderForm, TForm)
public:
    using TForm::TForm;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Wrong = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TAction* Action1 = nullptr;
    double Ratio = 0;
    std::int64_t Big = 0;
    char Letter = 0;
    char16_t Wide = 0;
    Variant Extra;
    std::vector<std::uint8_t> Blob;
    int Clicks = 0;

    // Raises std::out_of_range for a negative value and throws the int 13.
    int GetPicky() const { return FPicky; }
    void SetPicky(int value);
    void Clicked(TObject*) { ++Clicks; }
    void DefineProperties(TFiler* filer) override;
    // Whether any component field is set, as a failed read must leave none.
    bool AnyFieldSet() const;

private:
    int FPicky = 0;
};
