#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/HeadlessDriver.h"
#include "tests/support/Printers.h"
#include "vcl/Dialogs.h"
#include "vcl/ShellAPI.h"
#include "vcl/StdCtrls.h"

TEST(MessageDlg, CaptionsIconsButtonsAndTheirResults) {
    // Key is what closes the box. Enter takes the first button, which is the default one. Esc
    // gives Cancel if there is such a button, else No, and with only Retry it still gives
    // mrCancel.
    struct Case {
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        std::uint16_t Key;
        const char* Caption;  // null: the application's title
        std::vector<const char*> Captions;
        int Result;
    } cases[] = {
        {mtError, {mbOK}, VK_RETURN, "Error", {"OK"}, mrOk},
        {mtWarning, {mbYes, mbNo, mbCancel}, VK_ESCAPE, "Warning", {"&Yes", "&No", "Cancel"}, mrCancel},
        {mtConfirmation, {mbYes, mbNo}, VK_ESCAPE, "Confirm", {"&Yes", "&No"}, mrNo},
        {mtInformation,
         {mbAbort, mbRetry, mbIgnore},
         VK_RETURN,
         "Information",
         {"&Abort", "&Retry", "&Ignore"},
         mrAbort},
        {mtCustom, {mbRetry}, VK_ESCAPE, nullptr, {"&Retry"}, mrCancel},  // no Cancel, No or OK: Esc closes
    };
    for (const Case& c : cases) {
        THeadlessDriver driver;
        // Queued before MessageDlg is called, since that call blocks until this step has sent its
        // key.
        driver.Then([&](THeadlessDriver& d) {
            auto* box = dynamic_cast<TMessageForm*>(d.ActiveForm());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->GetCaption(), c.Caption ? AnsiString(c.Caption) : Application->GetTitle());
            EXPECT_EQ(box->GetDlgType(), c.Type);
            EXPECT_EQ(box->HasIcon(), c.Type != mtCustom);
            EXPECT_EQ(box->GetMessageLabel()->GetCaption(), "Proceed?");
            ASSERT_EQ(box->GetButtonCount(), static_cast<int>(c.Captions.size()));
            for (int i = 0; i < box->GetButtonCount(); ++i) {
                EXPECT_EQ(box->GetButton(i)->GetCaption(), c.Captions[static_cast<std::size_t>(i)]);
                EXPECT_EQ(box->GetButton(i)->GetDefault(), i == 0);
                // The row sits below the text, inside the client area.
                EXPECT_GE(box->GetButton(i)->GetTop(), box->GetMessageLabel()->BoundsRect().Bottom);
                EXPECT_LE(box->GetButton(i)->BoundsRect().Right, box->GetClientWidth());
            }
            d.Key(c.Key);
        });
        EXPECT_EQ(MessageDlg("Proceed?", c.Type, c.Buttons, 0), c.Result) << c.Type;
    }
}

TEST(ShowMessage, TheTextUnderTheApplicationsTitle) {
    THeadlessDriver driver;
    // The box's texts are copied out while it is open and compared after ShowMessage has returned.
    AnsiString caption, text;
    driver.Then([&](THeadlessDriver& d) {
        auto* box = dynamic_cast<TMessageForm*>(d.ActiveForm());
        ASSERT_NE(box, nullptr);
        caption = box->GetCaption();
        text = box->GetMessageLabel()->GetCaption();
        EXPECT_EQ(box->GetPosition(), poScreenCenter);
        d.Click(box->GetButton(0));
    });
    ShowMessage("Expert register Error!");
    EXPECT_EQ(caption, Application->GetTitle());
    EXPECT_EQ(text, "Expert register Error!");
    EXPECT_EQ(Screen->GetActiveForm(), nullptr);
}

TEST(ShellExecute, AnInstalledHandlerReceivesTheCall) {
    struct Call {
        std::string File;
        bool NoVerb, NoParameters;
        int Show;
    } call{};
    // Installing a handler returns the one before it, which is put back right after the call so
    // that later tests do not reach a lambda whose captures are gone.
    TShellExecuteHandler before = SetShellExecuteHandler(
        [&](HWND, const char* verb, const char* file, const char* parameters, const char*, int show) {
            // Null pointers are recorded as flags: the handler has to receive them as null, not as
            // empty strings.
            call = {file, verb == nullptr, parameters == nullptr, show};
            return reinterpret_cast<HINSTANCE>(33);
        });
    HINSTANCE result = ShellExecuteA(nullptr, nullptr, "mailto:someone@example.org", nullptr, nullptr, SW_SHOWNORMAL);
    SetShellExecuteHandler(before);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(result), 33);
    EXPECT_EQ(call.File, "mailto:someone@example.org");
    EXPECT_TRUE(call.NoVerb);
    EXPECT_TRUE(call.NoParameters);
    EXPECT_EQ(call.Show, SW_SHOWNORMAL);
}

// The opener gets the text as one argument: nothing in it reaches a shell.
TEST(ShellExecute, TheDesktopOpenerIsStartedWithTheAddressAsOneArgument) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("vcl-opener-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path out = dir / "args";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes each argument followed by a bar, so an address split into words would
        // show as several bars. It writes to a .tmp file and renames it, so the wait below never
        // sees a half-written result.
        script << "#!/bin/sh\nprintf '%s|' \"$@\" > " << out.string() << ".tmp && mv " << out.string() << ".tmp "
               << out.string() << "\n";
    }
    // Without the execute permission the script could not be started as a program.
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The directory goes first in PATH, so this xdg-open is found before an installed one.
    setenv("PATH", (dir.string() + ":" + path).c_str(), 1);

    // Read by a shell, the text would run touch and create a file named pwned. The working
    // directory passed below is dir, which is where the test looks for that file.
    const char* address = "mailto:a@b.org; touch pwned $(id) `id`";
    HINSTANCE result = ShellExecuteA(nullptr, nullptr, address, nullptr, dir.c_str(), SW_SHOWNORMAL);
    setenv("PATH", path.c_str(), 1);
    // ShellExecute reports success by a value above 32; smaller values are error codes.
    EXPECT_GT(reinterpret_cast<std::intptr_t>(result), 32);
    // The opener runs as a process of its own, so the result is waited for, at most 500 times 10
    // ms, or about 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(args, std::string(address) + "|");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);

    // An empty name and a null one fail alike, with the code for a file not found.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(ShellExecuteA(nullptr, nullptr, "", nullptr, nullptr, 1)), 2);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(ShellExecuteA(nullptr, nullptr, nullptr, nullptr, nullptr, 1)), 2);
}
