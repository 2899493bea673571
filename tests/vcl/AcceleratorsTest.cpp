// Access letters: with Alt, and typed alone where the focused control takes
// no characters, a button's letter clicks it, a check box's focuses and
// toggles it, and a label's gives the focus to its FocusControl; controls
// that cannot act are passed over, and what takes characters keeps them.
#include <gtest/gtest.h>

#include <string>

#include "vcl/Forms.h"
#include "vcl/ListView.h"
#include "vcl/StdCtrls.h"

namespace {

class Accelerators : public ::testing::Test {
protected:
    void SetUp() override {
        Label->SetCaption("&Path:");
        Label->SetFocusControl(Edit);
        Disabled->SetCaption("&Add");
        Disabled->SetEnabled(false);
        Add->SetCaption("&Add");
        Add->SetModalResult(mrOk);
        Gift->SetCaption("&Gift wrap");
        Hidden->SetCaption("&Hidden");
        Hidden->SetModalResult(mrAbort);
        Hidden->Hide();
        for (TControl* c : {static_cast<TControl*>(Label), static_cast<TControl*>(Edit),
                            static_cast<TControl*>(Disabled), static_cast<TControl*>(Add), static_cast<TControl*>(Gift),
                            static_cast<TControl*>(Hidden), static_cast<TControl*>(List)})
            c->SetParent(&Form);
        Form.Show();
    }
    void TearDown() override { Form.Hide(); }

    TForm Form{nullptr};
    TLabel* Label = new TLabel(&Form);
    TEdit* Edit = new TEdit(&Form);
    TButton* Disabled = new TButton(&Form);
    TButton* Add = new TButton(&Form);
    TCheckBox* Gift = new TCheckBox(&Form);
    TButton* Hidden = new TButton(&Form);
    TListView* List = new TListView(&Form);
};

TEST_F(Accelerators, AltWithALetterReachesItsControlWhateverHasTheFocus) {
    Form.SetActiveControl(List);
    Form.HandleKey('P', TShiftState{ssAlt});
    EXPECT_EQ(Form.GetActiveControl(), Edit) << "the label's focus control";
    Form.HandleKey('G', TShiftState{ssAlt});
    EXPECT_TRUE(Gift->GetChecked());
    EXPECT_EQ(Form.GetActiveControl(), Gift);
    Form.HandleKey('H', TShiftState{ssAlt});
    EXPECT_EQ(Form.GetModalResult(), mrNone) << "a hidden button is passed over";
    Form.HandleKey('A', TShiftState{ssAlt});
    EXPECT_EQ(Form.GetModalResult(), mrOk) << "the disabled one passed over, the next with the letter clicked";
}

TEST_F(Accelerators, ALetterTypedAloneIsOneWhereTheFocusTakesNoCharacters) {
    const struct {
        TWinControl* focused;
        const char* typed;
        bool toggled;
        std::string edited;
    } cases[] = {
        {Gift, "g", true, ""},    // a check box takes no characters
        {Edit, "g", false, "g"},  // an edit box types it
        {List, "g", false, ""},   // a list finds its rows by it
        {Gift, "xg", true, ""},   // what no control has a letter for goes to the focused one
        {Add, "pq", false, "q"},  // focused by the label, the edit box takes what follows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.typed);
        Gift->SetChecked(false);
        Edit->SetText("");
        Form.SetActiveControl(c.focused);
        Form.HandleText(c.typed);
        EXPECT_EQ(Gift->GetChecked(), c.toggled);
        EXPECT_EQ(Edit->GetText().str(), c.edited);
    }
}

TEST_F(Accelerators, ALabelWhoseControlIsGoneOrThatShowsNoLetterTakesNone) {
    Form.SetActiveControl(Gift);
    Label->SetShowAccelChar(false);
    Form.HandleKey('P', TShiftState{ssAlt});
    EXPECT_EQ(Form.GetActiveControl(), Gift);
    Label->SetShowAccelChar(true);
    delete Edit;
    EXPECT_EQ(Label->GetFocusControl(), nullptr);
    Form.HandleKey('P', TShiftState{ssAlt});
    EXPECT_EQ(Form.GetActiveControl(), Gift);
}

}  // namespace
