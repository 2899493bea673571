#include <gtest/gtest.h>

#include "designide/Utf16Resource.h"

namespace {

TEST(Utf16ResourceTest, ReadsLittleEndianCodeUnits) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, const char*> table[] = {
        {""sv, ""},
        {"A\0B\0"sv, "AB"},
        {"\xFC\0"sv, "\xC3\xBC"},                    // U+00FC: two UTF-8 bytes
        {"\x13\x20"sv, "\xE2\x80\x93"},              // U+2013: the high byte counts
        {"\x34\xD8\x1E\xDD"sv, "\xF0\x9D\x84\x9E"},  // a surrogate pair: U+1D11E
        {"\x34\xD8"sv
         "A\0"sv,
         "\xEF\xBF\xBD"
         "A"},                  // an unpaired surrogate
        {"A\0\0\0B\0"sv, "A"},  // a NUL ends the text
    };
    for (auto& [bytes, text] : table) {
        auto read = Utf16ResourceText(bytes);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->str(), text);
    }
}

TEST(Utf16ResourceTest, RejectsAnOddNumberOfBytes) {
    using namespace std::string_view_literals;
    EXPECT_FALSE(Utf16ResourceText("A\0B"sv));
    EXPECT_FALSE(Utf16ResourceText("A"sv));
}

}  // namespace
