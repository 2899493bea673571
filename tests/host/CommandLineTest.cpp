/*
 * Checks what ParseCommandLine makes of a list of arguments: the options it fills in, the defaults
 * it leaves, and the ECommandLine it throws for arguments it can't use. The parser takes plain
 * strings and returns a THostOptions, so the tests need no window and no fixture. The list holds
 * no program name; its first entry is already an option.
 */
#include <gtest/gtest.h>

#include "host/CommandLine.h"

TEST(CommandLine, DefaultsToAWindowOfTheDefaultSizeWithTheDefaultPackage) {
    THostOptions options = ParseCommandLine({});
    EXPECT_TRUE(options.Packages.empty());
    EXPECT_TRUE(options.Script.empty());
    EXPECT_FALSE(options.Headless);
    EXPECT_EQ(options.Width, 1280);
    EXPECT_EQ(options.Height, 800);
}

TEST(CommandLine, TakesPackagesInOrderAScriptHeadlessAndASize) {
    THostOptions options = ParseCommandLine(
        {"--package", "a.so", "--headless", "--package", "b.so", "--script", "run.script", "--size", "1024x768"});
    EXPECT_EQ(options.Packages, (std::vector<std::string>{"a.so", "b.so"}));
    EXPECT_EQ(options.Script, "run.script");
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Width, 1024);
    EXPECT_EQ(options.Height, 768);
}

TEST(CommandLine, TakesComponentsToChangeByATimer) {
    THostOptions options =
        ParseCommandLine({"--free-after", "1000", "Main.Button", "--set-after", "5", "Main", "Caption", "New title",
                          "--create-after", "7", "Main", "TTimer", "Ticker"});
    using K = TTimedChange::TKind;
    ASSERT_EQ(options.Changes.size(), 3u);
    // The changes keep the order of the arguments and aren't sorted by delay: 1000, 5, 7. Free has
    // no property or value, so both stay empty. Create shares the fields of Set: Property holds
    // the class TTimer and Value the new component's name, Ticker.
    const struct {
        K Kind;
        int Milliseconds;
        const char *Name, *Property, *Value;
    } expected[] = {{K::Free, 1000, "Main.Button", "", ""},
                    {K::Set, 5, "Main", "Caption", "New title"},
                    {K::Create, 7, "Main", "TTimer", "Ticker"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const TTimedChange& change = options.Changes[i];
        EXPECT_EQ(change.Kind, expected[i].Kind) << i;
        EXPECT_EQ(change.Milliseconds, expected[i].Milliseconds) << i;
        EXPECT_EQ(change.Name, expected[i].Name) << i;
        EXPECT_EQ(change.Property, expected[i].Property) << i;
        EXPECT_EQ(change.Value, expected[i].Value) << i;
    }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // A size is two whole numbers around a lowercase x, with nothing after them, and has to lie
    // within limits: 1024x768 is taken above, while 100x100 and 99999x768 are refused. A delay of
    // 0 is refused like a negative one.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"script.txt"},
        {"--package"},
        {"--package", ""},
        {"--script", "a", "--script", "b"},
        {"--size", "1024"},
        {"--size", "1024x"},
        {"--size", "x768"},
        {"--size", "100x100"},
        {"--size", "99999x768"},
        {"--size", "1024x768px"},
        {"--size", "-1024x768"},
        {"--size", "1024X768"},
        {"--free-after", "1000"},
        {"--free-after", "0", "Main"},
        {"--free-after", "soon", "Main"},
        {"--set-after", "5", "Main", "Caption"},
        {"--set-after", "-5", "Main", "Caption", "x"},
        {"--create-after", "5", "Main", "TTimer"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_THROW(ParseCommandLine(args), ECommandLine) << line;
    }
}

TEST(CommandLine, HelpAsksForTheUsage) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).Help);
}
