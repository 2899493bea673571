/*
 * Checks how ParseCommandLine turns a list of arguments into THostOptions, and which lists it
 * refuses with ECommandLine. Every test parses complete lists of its own and reads only the
 * returned options, so the tests share no state and can run in any order.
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

TEST(CommandLine, TakesComponentsToFreeByATimer) {
    // Each --free-after takes the two arguments after it, first the time and then the component,
    // so these six arguments make two releases, kept in the order given.
    THostOptions options = ParseCommandLine({"--free-after", "1000", "Main.Button", "--free-after", "5", "Other"});
    ASSERT_EQ(options.Releases.size(), 2u);
    EXPECT_EQ(options.Releases[0].Milliseconds, 1000);
    EXPECT_EQ(options.Releases[0].Name, "Main.Button");
    EXPECT_EQ(options.Releases[1].Milliseconds, 5);
    EXPECT_EQ(options.Releases[1].Name, "Other");
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // A second --script is refused although --package may repeat. 100x100 is well formed and fails
    // for its size alone, while 1024x768px shows that nothing may follow the height.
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
    };
    for (const auto& args : bad) {
        // Joins the arguments so that a failure names the list that was accepted.
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_THROW(ParseCommandLine(args), ECommandLine) << line;
    }
}

TEST(CommandLine, HelpAsksForTheUsage) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).Help);
}
