/*
 * Publishes the form's fields, its component references and its click handler by name, so that a
 * resource can set them, and takes in its binary data through a filer callback.
 */
#include "tests/support/ReaderForm.h"

#include <stdexcept>

#include "rtl/SysUtils.h"

RTL_PUBLISHED(TReaderForm) {
    p.Property("Ratio", &TReaderForm::Ratio, &TReaderForm::Ratio);
    p.Property("Big", &TReaderForm::Big, &TReaderForm::Big);
    p.Property("Letter", &TReaderForm::Letter, &TReaderForm::Letter);
    p.Property("Wide", &TReaderForm::Wide, &TReaderForm::Wide);
    p.Property("Extra", &TReaderForm::Extra, &TReaderForm::Extra);
    p.Property("Picky", &TReaderForm::GetPicky, &TReaderForm::SetPicky);
    RTL_FIELDS(Button1, Edit1, Label1, Wrong, MainMenu1, Action1);
    RTL_METHODS(Clicked);
}

void TReaderForm::SetPicky(int value) {
    if (value < 0) throw std::out_of_range("Picky is never negative");
    if (value == 13) throw value;
    // Assigned last, so a refused value leaves the earlier one in place.
    FPicky = value;
}

void TReaderForm::DefineProperties(TFiler* filer) {
    TForm::DefineProperties(filer);
    filer->DefineProperty("Blob", [this](const TFilerValue& value) {
        // Checked before the assignment, so data of another kind leaves Blob as it was.
        if (value.Kind != TFilerValue::vaBinary) throw EReadError("Blob is binary data");
        Blob = value.Binary;
    });
}

bool TReaderForm::AnyFieldSet() const { return Button1 || Edit1 || Label1 || Wrong || MainMenu1 || Action1; }
