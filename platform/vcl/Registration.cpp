// The component classes that form resources may name, registered when the
// library loads, and the shortcut texts ('Ctrl+I') that resources may give.
#include "vcl/Registration.h"

#include "rtl/FormReader.h"
#include "vcl/ActnList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FileDialogs.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/ListView.h"
#include "vcl/Menus.h"
#include "vcl/ProgressBar.h"
#include "vcl/StatusBar.h"
#include "vcl/StdCtrls.h"
#include "vcl/ToolBar.h"
#include "vcl/TreeView.h"

// Lists the component classes and, as static initialization runs, registers each of them together
// with a reader for shortcut texts. The list is a function-local static, filled on the first call,
// so it is ready however early a static initializer asks for it, and the span returned stays valid
// afterwards. Registered exists for the work its initializer does, which goes through the same
// list, so a class added there needs no other step here.
std::span<const TClass> ComponentClasses() {
    static const TClass classes[] = {
        TForm::StaticClass(),       TDataModule::StaticClass(), TButton::StaticClass(),     TLabel::StaticClass(),
        TEdit::StaticClass(),       TMemo::StaticClass(),       TCheckBox::StaticClass(),   TListBox::StaticClass(),
        TPanel::StaticClass(),      TSplitter::StaticClass(),   TImage::StaticClass(),      TTimer::StaticClass(),
        TToolBar::StaticClass(),    TToolButton::StaticClass(), TStatusBar::StaticClass(),  TMainMenu::StaticClass(),
        TPopupMenu::StaticClass(),  TMenuItem::StaticClass(),   TActionList::StaticClass(), TAction::StaticClass(),
        TImageList::StaticClass(),  TTreeView::StaticClass(),   TListView::StaticClass(),   TProgressBar::StaticClass(),
        TOpenDialog::StaticClass(), TSaveDialog::StaticClass(),
    };
    return classes;
}

namespace {
const bool Registered = [] {
    for (TClass cls : ComponentClasses()) RegisterClass(cls);
    RegisterIntegerTextReader(TypeInfoPtr<TShortCut>(), [](const AnsiString& text, std::int32_t& value) {
        value = TextToShortCut(text);
        // A result of 0 counts as a failure unless the text is empty, so '' reads as 0 while a
        // text that yields 0 is refused.
        return value != 0 || text.IsEmpty();
    });
    return true;
}();
}  // namespace
