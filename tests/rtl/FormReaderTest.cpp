/*
 * Fills a root object from form text and checks what was built, or that bad text raises EReadError
 * and leaves the root empty. Most tests construct a bare root and pass a literal to
 * ReadComponentText, whose last argument is the label that error messages start with. TSampleForm
 * and TShownForm take the other path and read their resource during construction. Either way,
 * nested objects become components of the root, reached afterwards through its fields of the same
 * name or through FindComponent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rtl/FormReader.h"
#include "rtl/Resources.h"
#include "rtl/SysUtils.h"
#include "tests/support/Printers.h"
#include "tests/support/ReaderForm.h"
#include "tests/vcl/SampleForm.h"
#include "vcl/ActnList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/StdCtrls.h"

namespace {

// ActiveControl names Edit1 well before that object appears, so this text also exercises a forward
// reference. Blob runs over a line break, and its hex digits pair up to 0A 0B FF whatever their
// case.
constexpr const char* GoodResource = R"(object Reader: TReaderForm
  Caption = 'It''s' + ' a '#13#10'test'  // pieces joined
  Tag = -5
  BorderStyle = bsDialog
  ClientWidth = 300
  ClientHeight = 200
  Font.Style = [fsBold, fsItalic]
  Font.Color = clNavy
  ActiveControl = Edit1
  OnShow = Clicked
  Ratio = 2.5e-1
  Big = -9000000000
  Letter = 'x'
  Wide = #955
  Extra = 'text'
  Blob = {0A0b
          FF}
  object Button1: TButton
    Caption = '&Go'
    Anchors = []
    Cursor = crHandPoint
    ModalResult = mrOk
    OnClick = Clicked
  end
  object Edit1: TEdit
    Text = 'caf'#233
    MaxLength = $0A
  end
  object Action1: TAction
    ShortCut = 'Shift+F5'
    Visible = False
  end
  object Image1: TImage
    AutoSize = True
    Picture.Data = (
      '1 1 1 1'
      '. c #FF0000'
      '.')
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 250
  end
end
)";

}  // namespace

TEST(FormReader, SetsEveryKindOfValueAndBindsFieldsAndHandlers) {
    TReaderForm form(nullptr);
    ReadComponentText(&form, GoodResource, "Good");
    EXPECT_EQ(form.GetName(), "Reader");
    // The doubled quote yields one quote, the plus sign joins two literals, and #13#10 puts a CR
    // LF between quoted pieces without any plus sign.
    EXPECT_EQ(form.GetCaption(), "It's a \r\ntest");
    EXPECT_EQ(form.GetTag(), -5);
    EXPECT_EQ(form.GetClientWidth(), 300);
    // The text sets the client width, so the outer width is the 300 asked for plus one fixed frame
    // on each side.
    EXPECT_EQ(form.GetWidth(), 300 + 2 * TCustomForm::FixedFrame);
    EXPECT_EQ(form.GetFont()->GetStyle(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(form.GetFont()->GetColor(), clNavy);
    EXPECT_EQ(form.GetActiveControl(), form.Edit1);
    EXPECT_DOUBLE_EQ(form.Ratio, 0.25);
    // This value does not fit in 32 bits, so it shows that integers are not narrowed on the way to
    // a wide property.
    EXPECT_EQ(form.Big, -9000000000);
    EXPECT_EQ(form.Letter, 'x');
    // A number after # is a Unicode code point, not a byte: 955 is U+03BB, the Greek small lambda.
    EXPECT_EQ(form.Wide, u'λ');
    EXPECT_EQ(form.Extra, Variant("text"));
    EXPECT_EQ(form.Blob, (std::vector<std::uint8_t>{0x0A, 0x0B, 0xFF}));

    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->GetParent(), &form);
    // Empty brackets are a value in their own right, so the button must end up with no anchors at
    // all.
    EXPECT_EQ(form.Button1->GetAnchors(), TAnchors{});
    EXPECT_EQ(form.Button1->GetModalResult(), mrOk);
    EXPECT_EQ(form.Button1->GetCursor(), crHandPoint);
    form.Button1->Click();
    form.OnShow(&form);
    // OnClick and OnShow both name Clicked, so the click and the direct call each count one. A
    // total of exactly 2 also shows that reading the form ran neither handler.
    EXPECT_EQ(form.Clicks, 2);
    // Code point 233 is U+00E9, which is held as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(form.Edit1->GetText(), "caf\xC3\xA9");
    EXPECT_EQ(form.Edit1->GetMaxLength(), 10);
    // The action is looked up by name. The cast gives null both for a missing component and for
    // one of another class, and the assertion stops the test before the pointer is used.
    auto* action = dynamic_cast<TAction*>(form.FindComponent("Action1"));
    ASSERT_NE(action, nullptr);
    // Function key codes are consecutive, so F5 is VK_F1 plus 4.
    EXPECT_EQ(action->GetShortCut(), ShortCut(VK_F1 + 4, TShiftState{ssShift}));
    EXPECT_FALSE(action->GetVisible());
    auto* image = dynamic_cast<TImage*>(form.FindComponent("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->BoundsRect(), (TRect{0, 0, 1, 1}));  // sized to its picture once read
    // The XPM colour #FF0000 has no alpha of its own; the palette entry carries it as opaque, with
    // FF in the top byte.
    EXPECT_EQ(image->GetPicture()->GetBitmap()->Pixmap().Palette[0], 0xFFFF0000u);
    // No object in the text is called Wrong, so that field keeps its null.
    EXPECT_EQ(form.Wrong, nullptr);
    // The loading state has to end for the root and for nested components alike.
    EXPECT_FALSE(form.IsLoading());
    EXPECT_FALSE(form.Button1->IsLoading());
}

TEST(FormReader, TheEmbeddedSampleFormIsLaidOutAndBound) {
    TSampleForm form(nullptr);
    EXPECT_EQ(form.GetMenu(), form.MainMenu1);
    // Rectangles are given as left, top, right, bottom, so this form is 400 wide and 300 high.
    EXPECT_EQ(form.BoundsRect(), (TRect{60, 75, 460, 375}));
    // Client 392 x 254: 300 less the frame, caption and menu bar.
    EXPECT_EQ(form.GetClientRect(), (TRect{0, 0, 392, 300 - 2 * 4 - 19 - 19}));
    // The four aligned controls share the client height of 254 without gap or overlap: tool bar 0
    // to 24, memo 24 to 194, panel 194 to 235, status bar 235 to 254. A change to one height moves
    // its neighbours' expected values too.
    EXPECT_EQ(form.ToolBar1->BoundsRect(), (TRect{0, 0, 392, 24}));
    EXPECT_EQ(form.StatusBar1->BoundsRect(), (TRect{0, 235, 392, 254}));
    EXPECT_EQ(form.Panel1->BoundsRect(), (TRect{0, 194, 392, 235}));
    EXPECT_EQ(form.Memo1->BoundsRect(), (TRect{0, 24, 392, 194}));
    EXPECT_EQ(form.ToolButton1->BoundsRect(), (TRect{0, 1, 23, 23}));
    EXPECT_EQ(form.ToolButton3->BoundsRect(), (TRect{31, 1, 54, 23}));  // after an 8-pixel separator
    EXPECT_EQ(form.Memo1->GetLines()->GetText(), "one\ntwo\n");
    EXPECT_EQ(form.ImageList1->GetCount(), 1);
    EXPECT_EQ(form.ActionList1->GetImages(), form.ImageList1);
    EXPECT_EQ(form.ActionList1->GetActionCount(), 3);
    EXPECT_EQ(form.IntegerAction->GetCategory(), "Properties");
    EXPECT_EQ(form.ToolBar1->GetPopupMenu(), form.PopupMenu1);
    EXPECT_EQ(form.MainMenu1->GetItems()->GetCount(), 1);
    EXPECT_EQ(form.View1->GetCount(), 5);
    EXPECT_EQ(form.CloseItem->GetShortCut(), ShortCut(VK_ESCAPE, {}));
    // The Data half of a method pointer is the object the handler runs on, which must be this very
    // form instance.
    EXPECT_EQ(form.OnActivate.AsMethod().Data, &form);
}

// Anchors keep the distances of the written layout, not of the final one. The button's right edge
// is at 150 + 40 = 190, which is 10 short of the panel's written width of 200. Alignment then
// widens the panel to 300, and the button, held on the right only, moves by the same 100 to 250.
TEST(FormReader, ChildrenLaidOutAnewOnceReadMoveTheirAnchoredControls) {
    TReaderForm form(nullptr);
    ReadComponentText(&form, R"(object F: TReaderForm
  BorderStyle = bsNone
  Width = 300
  Height = 100
  object Panel1: TPanel
    Top = 60
    Width = 200
    Height = 40
    Align = alBottom
    object Button1: TButton
      Left = 150
      Width = 40
      Anchors = [akTop, akRight]
    end
  end
end)",
                      "Anchors");
    EXPECT_EQ(form.Button1->GetParent()->GetWidth(), 300);
    EXPECT_EQ(form.Button1->GetLeft(), 250);
}

// Both resources carry the name SampleForm, and an owner refuses two components of one name. For
// the root the reader steps aside with a suffix, whereas a repeated name inside one resource is an
// error, as the Button1 case in the next test shows.
TEST(FormReader, ASecondFormOfTheSameOwnerGetsAFreeName) {
    TComponent owner(nullptr);
    // The owner destroys both forms when it goes out of scope, so neither is deleted here.
    auto* first = new TSampleForm(&owner);
    auto* second = new TSampleForm(&owner);
    EXPECT_EQ(first->GetName(), "SampleForm");
    EXPECT_EQ(second->GetName(), "SampleForm_1");
}

TEST(FormReader, BrokenResourcesAreRejectedWithResourceLineAndFault) {
    // The 300 opening brackets go past the limit of 200 levels. The string needs a name of its own
    // because the table keeps only the pointer from c_str(), which must stay valid through the
    // loop.
    const std::string Deep = "object F: TReaderForm\n  Tag = " + std::string(300, '(') + "\nend";
    struct Case {
        const char* Text;
        const char* Error;
    } cases[] = {
        // syntax
        {"object F: TReaderForm\n  Caption 'x'\nend", "Broken(2): '=' expected, found "},
        {"object F: TReaderForm\n  Caption = 'x\nend", "Broken(2): unterminated string"},
        {"object F: TReaderForm\n  Left = 12px\nend", "Broken(2): '12px' is not a number"},
        {"object F: TReaderForm\n  Left = 99999999999999999999\nend",
         "Broken(2): '99999999999999999999' is not a number in range"},
        {"object F: TReaderForm\n  Caption = 'a' +\nend", "Broken(3): a string expected after '+'"},
        {"object F: TReaderForm\n  Blob = {0A0}\nend", "Broken(2): binary data with an odd number"},
        {"object F: TReaderForm\n  Anchors = [akLeft akTop]\nend", "Broken(2): ',' expected"},
        {"object F: TReaderForm\n  Caption = 'x'\n", "Broken(3): 'end' expected, found the end of the resource"},
        {"object F: TReaderForm\nend\nend", "Broken(3): text after the final 'end'"},
        {"form F: TReaderForm\nend", "Broken(1): 'object' expected"},
        {Deep.c_str(), "Broken(2): nested deeper than 200 levels"},
        // classes, names and the root
        {"object F: TPanel\nend", "Broken(1): the resource is for a TPanel, not a TReaderForm"},
        {"object F: TReaderForm\n  object B: TNoSuchButton\n  end\nend",
         "Broken(2): class TNoSuchButton is not registered"},
        {"object F: TReaderForm\n  object Button1: TButton\n  end\n  object Button1: TLabel\n  end\nend",
         "Broken(4): A component named Button1 already exists"},
        {"object F: TReaderForm\n  object Wrong: TButton\n  end\nend",
         "Broken(2): the field Wrong of TReaderForm is a TLabel, not a TButton"},
        {"object F: TReaderForm\n  object 1st: TButton\n  end\nend", "Broken(2): a component name expected"},
        // properties and values
        {"object F: TReaderForm\n  object B: TButton\n    Captoin = 'x'\n  end\nend",
         "Broken(3): TButton has no property 'Captoin'"},
        {"object F: TReaderForm\n  Font.Heigth = 3\nend", "Broken(2): TFont has no property 'Heigth'"},
        {"object F: TReaderForm\n  Left.Top = 3\nend", "Broken(2): Left is not an object with properties"},
        {"object F: TReaderForm\n  Width = 'wide'\nend", "Broken(2): Width takes an integer, not a string"},
        {"object F: TReaderForm\n  Caption = Sample\nend", "Broken(2): Caption takes a string, not an identifier"},
        {"object F: TReaderForm\n  Color = clNavvy\nend", "Broken(2): 'clNavvy' is not a value of TColor"},
        {"object F: TReaderForm\n  Align = alMiddle\nend", "Broken(2): 'alMiddle' is not a value of TAlign"},
        {"object F: TReaderForm\n  Visible = Yes\nend", "Broken(2): 'Yes' is not a value of Boolean"},
        {"object F: TReaderForm\n  Anchors = [akLeft, akUp]\nend", "Broken(2): 'akUp' is not a value of TAnchorKind"},
        {"object F: TReaderForm\n  Anchors = akLeft\nend", "Broken(2): Anchors takes a set, not an identifier"},
        {"object F: TReaderForm\n  Tag = 99999999999\nend", "Broken(2): 99999999999 is out of the range of Integer"},
        {"object F: TReaderForm\n  Letter = 'xy'\nend", "Broken(2): 'xy' is not one character"},
        {"object F: TReaderForm\n  Picky = -1\nend", "Broken(2): Picky: Picky is never negative"},
        {"object F: TReaderForm\n  Picky = 13\nend", "Broken(2): Picky: an unknown error"},
        {"object F: TReaderForm\n  Extra = clRed\nend", "Broken(2): 'clRed' is not a variant value"},
        {"object F: TReaderForm\n  object A: TAction\n    ShortCut = 'Hyper+Q'\n  end\nend",
         "Broken(3): 'Hyper+Q' is not a value of TShortCut"},
        {"object F: TReaderForm\n  object L: TImageList\n    Count = 3\n  end\nend", "Broken(3): Count is read-only"},
        {"object F: TReaderForm\n  object L: TImageList\n    Width = 0\n  end\nend",
         "Broken(3): Width: Invalid image size"},
        {"object F: TReaderForm\n  object L: TImageList\n    Bitmap = (('1 1 1 1' '. c pink' '.'))\n  end\nend",
         "Broken(3): Bitmap: Invalid XPM picture: unknown colour"},
        {"object F: TReaderForm\n  object M: TMemo\n    Lines.Strings = (1 2)\n  end\nend",
         "Broken(3): Strings: Strings must be a list of strings, not an integer"},
        {"object F: TReaderForm\n  object M: TMemo\n    Lines = <item end>\n  end\nend",
         "Broken(3): Lines is not a collection"},
        // references and handlers, resolved once everything is read
        {"object F: TReaderForm\n  PopupMenu = PopupMenu9\nend",
         "Broken(2): TReaderForm has no component named 'PopupMenu9'"},
        {"object F: TReaderForm\n  Menu = Button1\n  object Button1: TButton\n  end\nend",
         "Broken(2): Menu: Invalid property value: a TButton is not a TMainMenu"},
        {"object F: TReaderForm\n  OnShow = Clickd\nend", "Broken(2): TReaderForm has no published method 'Clickd'"},
        {"object F: TReaderForm\n  OnKeyDown = Clicked\nend",
         "Broken(2): OnKeyDown: The method Clicked does not fit the event"},
        {"object F: TReaderForm\n  OnShow = 'Clicked'\nend", "Broken(2): OnShow takes a handler name, not a string"},
        // what a fault quotes shows whole and on one line: control characters as codes, stray bytes replaced
        {"object F: TReaderForm\n  Letter = 'ab'#0'c'\nend", "Broken(2): 'ab#0c' is not one character"},
        {"object F: TReaderForm\n  Letter = 'a'#13#10'b'\nend", "Broken(2): 'a#13#10b' is not one character"},
        {"object F: TReaderForm\n  object B: TButton\n    Name = 'q'#0\n  end\nend",
         "Broken(3): Name: 'q#0' is not a valid component name"},
        {"object F: TReaderForm\n  Letter = '\xFF\xFE'\nend",
         "Broken(2): '\xEF\xBF\xBD\xEF\xBF\xBD' is not one character"},
        {"object F: TReaderForm\n  Caption = \xC3\xA9\nend", "Broken(2): a value expected, found '\xC3\xA9'"},
    };
    for (const Case& c : cases) {
        // Each case gets a new form, so nothing left by one failure can hide or cause another.
        TReaderForm form(nullptr);
        try {
            ReadComponentText(&form, c.Text, "Broken");
            // Reached only if no exception came. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "accepted:\n" << c.Text;
        } catch (const EReadError& e) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Expected texts may therefore stop early, as the first case does before naming
            // what was found.
            EXPECT_EQ(e.Message.str().rfind(c.Error, 0), 0u) << e.Message.str() << "\nexpected: " << c.Error;
        }
        // Several cases fail after components have been created; the misspelt Captoin, for one, is
        // met inside an object already begun. The reader has to undo that work, so the root owns
        // nothing, has no child controls or set fields, and is no longer loading.
        EXPECT_EQ(form.GetComponentCount(), 0) << c.Text;
        EXPECT_EQ(form.GetControlCount(), 0) << c.Text;
        EXPECT_FALSE(form.AnyFieldSet()) << c.Text;
        EXPECT_FALSE(form.IsLoading()) << c.Text;
    }
}

TEST(FormReader, AResourceIsFoundByName) {
    TReaderForm form(nullptr);
    // An unknown resource name raises the same exception class as broken text, so one handler
    // covers both.
    EXPECT_THROW(ReadComponentResource(&form, "TNoSuchResource"), EReadError);
    TSampleForm sample(nullptr);  // reads the embedded TSampleForm
    EXPECT_NE(sample.Memo1, nullptr);
}

namespace {
class TSettings : public TDataModule {
    RTL_CLASS(TSettings, TDataModule)
public:
    using TDataModule::TDataModule;
    // Bound by name to the object Actions in the text below; null until then.
    TActionList* Actions = nullptr;
};
RTL_PUBLISHED(TSettings) { RTL_FIELDS(Actions); }
}  // namespace

TEST(FormReader, ADataModuleHoldsNonVisualComponents) {
    TSettings settings(nullptr);
    ReadComponentText(&settings, R"(object Settings: TSettings
  object Actions: TActionList
    object Refresh: TAction
      Caption = 'Refresh'
    end
  end
  object Ticker: TTimer
    Interval = 50
  end
end)",
                      "Settings");
    ASSERT_NE(settings.Actions, nullptr);
    ASSERT_EQ(settings.Actions->GetActionCount(), 1);
    EXPECT_EQ(static_cast<TAction*>(settings.Actions->GetAction(0))->GetCaption(), "Refresh");
    // Actions, Refresh and Ticker. Refresh is nested in the action list yet belongs to the module,
    // and Ticker is created although no field is declared for it.
    EXPECT_EQ(settings.GetComponentCount(), 3);
}

namespace {
// A resource registered here rather than embedded, and its form.
constexpr char ShownText[] = R"(object Shown: TShownForm
  Visible = True
  OnCreate = Created
  OnShow = Shown
end)";
// Registered during static initialisation, before any test runs. ShownText has to be an array, not
// a pointer, for sizeof to give its length; the subtraction drops the terminating zero, which is
// not part of the text.
const TResourceRegistration ShownResource("TShownForm", reinterpret_cast<const unsigned char*>(ShownText),
                                          sizeof ShownText - 1);

class TShownForm : public TForm {
    RTL_CLASS(TShownForm, TForm)
public:
    // Log is already constructed when this body runs, so handlers called during the read can
    // append to it.
    explicit TShownForm(TComponent* owner) : TForm(owner) { ReadFormResource(); }
    std::vector<std::string> Log;
    // Records whether the form was already visible, so that a wrong order shows up in the log as a
    // different string.
    void Created(TObject*) { Log.push_back(GetVisible() ? "created shown" : "created"); }
    void Shown(TObject*) { Log.push_back("shown"); }
};
// The resource names its handlers as text, and only published methods can be found that way.
RTL_PUBLISHED(TShownForm) { RTL_METHODS(Created, Shown); }
}  // namespace

// Visible stands first in the text, yet it must not take effect at once: a form shown straight
// away would log "created shown" or put "shown" first.
TEST(FormReader, AFormMadeVisibleByItsResourceShowsAfterOnCreate) {
    TShownForm form(nullptr);
    EXPECT_TRUE(form.GetVisible());
    EXPECT_EQ(form.Log, (std::vector<std::string>{"created", "shown"}));
    form.Hide();
}
