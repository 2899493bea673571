// A host getter that raises wherever the viewer reads: a value text, the
// object behind a class-typed property while the tree is built and while the
// list is filled, and under the class hierarchy and property info commands.
// Each place with an Exception, a std::exception and a throw of something
// that is no exception at all: an Exception is handled as the viewer's rules
// say, anything else reaches the loop's error box (from the tree build, by
// way of the caller); the updates are balanced either way and the viewer
// goes on working.
#include <stdexcept>

#include "tests/viewer/ViewerFixture.h"
#include "vcl/Dialogs.h"
#include "windows/ClassInharitanceForm.h"
#include "windows/ViewTextForm.h"

namespace {

enum class TThrow { Nothing, Exception, StdException, NoException };

// Text and Held raise, once armed, what the test asks for.
class TThrower : public TComponent {
    RTL_CLASS(TThrower, TComponent)
public:
    explicit TThrower(TComponent* owner) : TComponent(owner) { SetName("Thrower"); }
    AnsiString GetText() const {
        Raise(TextThrows);
        return "text";
    }
    TObject* GetHeld() const {
        CursorWhenRead = Screen->GetCursor();
        Raise(HeldThrows);
        return Held;
    }
    TObject* Held = nullptr;
    mutable TCursor CursorWhenRead = crDefault;
    TThrow TextThrows = TThrow::Nothing;
    TThrow HeldThrows = TThrow::Nothing;

private:
    static void Raise(TThrow what) {
        switch (what) {
        case TThrow::Nothing: return;
        case TThrow::Exception: throw EPropertyError("not connected");
        case TThrow::StdException: throw std::runtime_error("runtime failure");
        case TThrow::NoException: throw 42;
        }
    }
};

RTL_PUBLISHED(TThrower) {
    p.Property("Text", &TThrower::GetText);
    p.Property("Held", &TThrower::GetHeld);
}

struct TThrowKind {
    const char* Name;
    TThrow Kind;
    const char* Shown;   // what a box shows for it
    const char* Passed;  // what a caller catches: the what() or the number
};

const TThrowKind ThrowKinds[] = {
    {"an Exception", TThrow::Exception, "not connected", "not connected"},
    {"a std::exception", TThrow::StdException, "runtime failure", "runtime failure"},
    {"a non-exception", TThrow::NoException, "An unexpected error occurred", "42"},
};

// The tree as far as the build got when Held of Thrower failed.
const char* const PartialTree =
    "TPart* Root [img 7]\n"
    "  Components [img 16] [collapsed]\n"
    "    TPart* Alpha [img 7]\n"
    "    TThrower* Thrower [img 7] [collapsed]\n"
    "      Objects [img 18]\n"
    "  Controls [img 20]\n"
    "  Objects [img 18] [collapsed]\n"
    "    TObject* Link [img 7]\n";

// What a command showed: the box's text and whether it was the loop's error
// box (or the viewer's own message), or "" when nothing opened.
struct TShown {
    std::string Text;
    bool ErrorBox = false;
    bool operator==(const TShown&) const = default;
};

class ThrowingGetterTest : public ViewerTest {
protected:
    ThrowingGetterTest() { Thrower.Held = &Plain; }

    TShown Run(const std::function<void()>& command) {
        TShown shown;
        RunModal(command, [&](TCustomForm* form) {
            shown.Text = MessageText(form);
            auto* box = dynamic_cast<TMessageForm*>(form);
            shown.ErrorBox = box && box->GetDlgType() == mtError;
        });
        return shown;
    }
    TShown Select(const std::string& path) {
        return Run([&] { Click(Node(path)); });
    }
    // The viewer still works: another node lists its properties, and
    // neither control is left inside an update.
    void ExpectUsable() {
        EXPECT_FALSE(View->TreeView1->GetItems()->IsUpdating());
        EXPECT_FALSE(View->ListView1->GetItems()->IsUpdating());
        EXPECT_EQ(Select("TPart* Root"), TShown{});
        TListItems* rows = View->ListView1->GetItems();
        ASSERT_EQ(rows->GetCount(), 3) << List();
        EXPECT_EQ(rows->GetItem(1)->GetCaption().str() + " " + rows->GetItem(1)->GetSubItems()->Get(0).str(),
                  "Name Root");
    }

    TPart Alpha{&Root, "Alpha"};
    TThrower Thrower{&Root};
    TPart Zed{&Root, "Zed"};
    TLink Plain;
    const std::string ThrowerPath = "TPart* Root|Components|TThrower* Thrower";
};

TEST_F(ThrowingGetterTest, AValueTextShowsQuestionMarksForAnExceptionAndEndsTheFillOtherwise) {
    Root.Link = &Plain;
    Open(&Root);
    for (const TThrowKind& kind : ThrowKinds) {
        SCOPED_TRACE(kind.Name);
        Thrower.TextThrows = kind.Kind;
        TShown shown = Select(ThrowerPath);
        if (kind.Kind == TThrow::Exception) {
            EXPECT_EQ(shown, TShown{});
            EXPECT_EQ(List(),
                      "Held | Held | TObject | Class [img 7] [navy] [-> TObject* Held]\n"
                      "Name | Thrower | AnsiString | LString [img 10]\n"
                      "Text | ???? | AnsiString | LString [img 10]\n");
        } else {
            EXPECT_EQ(shown, (TShown{kind.Shown, true}));
            EXPECT_EQ(List(),
                      "Held | Held | TObject | Class [img 7] [navy] [-> TObject* Held]\n"
                      "Name | Thrower | AnsiString | LString [img 10]\n"
                      " [img -1]\n")
                << "the rows so far, the failing one as far as it got";
        }
        Thrower.TextThrows = TThrow::Nothing;
        ExpectUsable();
    }
}

TEST_F(ThrowingGetterTest, TheBuildShowsAnExceptionAndKeepsASortedPartialTree) {
    Root.Link = &Plain;
    Thrower.HeldThrows = TThrow::Exception;
    EXPECT_EQ(Run([&] { Open(&Root); }), (TShown{"not connected", false}));
    EXPECT_EQ(Tree(), PartialTree);
    Thrower.HeldThrows = TThrow::Nothing;
    ExpectUsable();
}

// The tree is built under the wait cursor, and the cursor there was before
// comes back however the build ends; the box that shows an Exception waits
// for the user under that cursor too.
TEST_F(ThrowingGetterTest, TheBuildRunsUnderTheWaitCursorAndPutsBackTheOneBefore) {
    const TScreenCursor before(crHandPoint);
    for (const TThrow kind : {TThrow::Nothing, TThrow::Exception, TThrow::StdException, TThrow::NoException}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Thrower.HeldThrows = kind;
        Thrower.CursorWhenRead = crDefault;
        TCursor underBox = crDefault;
        RunModal(
            [&] {
                try {
                    Open(&Root);
                } catch (...) {
                }
            },
            [&](TCustomForm*) { underBox = Screen->GetCursor(); });
        EXPECT_EQ(Thrower.CursorWhenRead, crHourGlass);
        EXPECT_EQ(underBox, kind == TThrow::Exception ? crHandPoint : crDefault);
        EXPECT_EQ(Screen->GetCursor(), crHandPoint);
    }
}

// Anything else passes to the caller, whose loop reports it, so a hidden
// viewer does not open; the partial tree is finished as for an Exception,
// and a shown object that goes drops it as it drops any tree.
TEST_F(ThrowingGetterTest, TheBuildPassesAnythingElseToTheCallerAndTheViewerDoesNotOpen) {
    for (const TThrowKind& kind : ThrowKinds) {
        if (kind.Kind == TThrow::Exception) continue;
        SCOPED_TRACE(kind.Name);
        auto* link = new TLink;
        Root.Link = link;
        Thrower.HeldThrows = kind.Kind;
        View->Hide();
        std::string passed;
        TModalRun run = RunModal([&] {
            try {
                Open(&Root);
            } catch (const std::exception& e) {
                passed = e.what();
            } catch (int thrown) {
                passed = std::to_string(thrown);
            }
        });
        EXPECT_EQ(passed, kind.Passed);
        EXPECT_EQ(run.Opened, "") << "no box, no viewer";
        EXPECT_FALSE(View->GetVisible());
        EXPECT_FALSE(View->TreeView1->GetItems()->IsUpdating());
        EXPECT_EQ(Tree(), PartialTree);
        Root.Link = nullptr;
        delete link;
        EXPECT_EQ(Tree(), "");
        Thrower.HeldThrows = TThrow::Nothing;
        View->Show();
        Open(&Root);
        ExpectUsable();
    }
}

TEST_F(ThrowingGetterTest, TheObjectOfAClassTypedRowEndsTheFillThroughTheLoop) {
    Root.Link = &Plain;
    Open(&Root);
    for (const TThrowKind& kind : ThrowKinds) {
        SCOPED_TRACE(kind.Name);
        Thrower.HeldThrows = kind.Kind;
        EXPECT_EQ(Select(ThrowerPath), (TShown{kind.Shown, true}));
        EXPECT_EQ(List(), " [img -1]\n") << "Held comes first, and fails before it has texts";
        Thrower.HeldThrows = TThrow::Nothing;
        ExpectUsable();
    }
}

TEST_F(ThrowingGetterTest, TheClassHierarchyAndPropertyInfoCommandsReadNoValue) {
    Root.Link = &Plain;
    Open(&Root);
    for (const TThrowKind& kind : ThrowKinds) {
        SCOPED_TRACE(kind.Name);
        Select(ThrowerPath);
        Thrower.TextThrows = Thrower.HeldThrows = kind.Kind;
        for (const char* row : {"Held", "Text"}) {
            Click(Row(row));
            std::string opened;
            RunModal([&] { View->ViewPropInfoAction->Execute(); },
                     [&](TCustomForm* form) { opened = form->ClassName().str() + " " + form->GetCaption().str(); });
            EXPECT_EQ(opened, std::string("TForm2 TThrower::") + row);
        }
        Click(Row("Held"));
        std::string hierarchy;
        RunModal([&] { View->ViewHierarhyAction->Execute(); },
                 [&](TCustomForm* form) { hierarchy = form->ClassName().str() + " " + form->GetCaption().str(); });
        EXPECT_EQ(hierarchy.substr(0, 6), "TForm1") << hierarchy;
        Thrower.TextThrows = Thrower.HeldThrows = TThrow::Nothing;
        ExpectUsable();
    }
}

}  // namespace
