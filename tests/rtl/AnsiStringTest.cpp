#include <gtest/gtest.h>

#include "rtl/AnsiString.h"
#include "rtl/SysUtils.h"

TEST(AnsiString, FormatsWithoutCuttingLongText) {
    std::string longText(10000, 'x');
    AnsiString s;
    s.sprintf("<%s>", longText.c_str());
    EXPECT_EQ(s.Length(), 10002);
    EXPECT_EQ(Format("%d (0x%X)", -1, -1), "-1 (0xFFFFFFFF)");
}

TEST(AnsiString, StrToInt64ReadsDecimalAndHexadecimal) {
    struct Case {
        const char* Text;
        std::int64_t Value;
    } valid[] = {
        {"0", 0},
        {"-0", 0},
        {"+5", 5},
        {"42", 42},
        {"010", 10},
        {"09", 9},
        {"$FF", 255},
        {"-$ff", -255},
        {"0x1F", 31},
        {"-0X1f", -31},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-$8000000000000000", INT64_MIN},
    };
    for (const Case& c : valid) EXPECT_EQ(StrToInt64(c.Text), c.Value) << c.Text;
    const char* invalid[] = {"",
                             "-",
                             "+",
                             "$",
                             "-$",
                             "0x",
                             "$-1",
                             "$ 1",
                             "-$-8000000000000000",
                             " 5",
                             "5 ",
                             "1e3",
                             "12a",
                             "$G",
                             "9223372036854775808",
                             "-9223372036854775809",
                             "--1"};
    for (const char* text : invalid) EXPECT_THROW(StrToInt64(text), EConvertError) << text;
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    EXPECT_THROW(StrToInt("2147483648"), EConvertError);
}

TEST(AnsiString, ShownWholeNamesControlCharactersAndReplacesStrayBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, \xC3\xA4 and \xF0\x9F\x99\x82 kept", "plain text, \xC3\xA4 and \xF0\x9F\x99\x82 kept"},
        {std::string("a\0b", 3), "a#0b"},
        {"tab\there\r\nnext", "tab#9here#13#10next"},
        {"del\x7F c1\xC2\x85", "del#127 c1#133"},
        {"stray \xFF and cut \xE2\x82", "stray \xEF\xBF\xBD and cut \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ShownWhole(text).str(), shown) << text;
}
