#include <gtest/gtest.h>

#include "AnsiString.h"
#include "SysUtils.h"

TEST(AnsiString, FormatsWithoutCuttingLongText) {
    std::string longText(10000, 'x');
    AnsiString s;
    s.sprintf("<%s>", longText.c_str());
    EXPECT_EQ(s.Length(), 10002);
    EXPECT_EQ(Format("%d (0x%X)", -1, -1), "-1 (0xFFFFFFFF)");
}
