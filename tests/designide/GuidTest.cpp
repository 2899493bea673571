/*
 * Checks GUIDs in three respects: conversion from text and back, equality, and the constants the
 * interfaces carry. ParseGUID gives an empty result for malformed text, so a result is tested
 * before it is read. GUIDToString writes upper case, which lets the tests compare whole texts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "designide/ToolsAPI.h"

namespace {

// D1 to D3 are compared as numbers, D4 as bytes in the order of the text: the groups 9504 and
// 00608CCBF153 together fill its eight bytes. The input has eea6 in lower case and comes back as
// EEA6.
TEST(GuidTest, ParsesTheTextIntoItsParts) {
    auto guid = ParseGUID("{B75C0CE2-eea6-11D1-9504-00608CCBF153}");
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->D1, 0xB75C0CE2u);
    EXPECT_EQ(guid->D2, 0xEEA6u);
    EXPECT_EQ(guid->D3, 0x11D1u);
    const std::uint8_t last[8] = {0x95, 0x04, 0x00, 0x60, 0x8C, 0xCB, 0xF1, 0x53};
    EXPECT_EQ(std::memcmp(guid->D4, last, 8), 0);
    EXPECT_EQ(GUIDToString(*guid), "{B75C0CE2-EEA6-11D1-9504-00608CCBF153}");
}

// The last five texts keep the valid length of 38 characters, so checking the length and the
// braces would not be enough to reject them.
TEST(GuidTest, RejectsMalformedText) {
    for (const char* text : {
             "",
             "B75C0CE2-EEA6-11D1-9504-00608CCBF153",     // no braces
             "{B75C0CE2-EEA6-11D1-9504-00608CCBF153",    // no closing brace
             "{B75C0CE2-EEA6-11D1-9504-00608CCBF1530}",  // a digit too many
             "{B75C0CE2-EEA6-11D1-950400608CCBF153-}",   // dash misplaced
             "{B75C0CE2+EEA6-11D1-9504-00608CCBF153}",   // not a dash
             "{B75C0CEG-EEA6-11D1-9504-00608CCBF153}",   // not hex in the first part
             "{B75C0CE2-EEA6-11D1-95x4-00608CCBF153}",   // not hex in a byte
             "{B75C0CE2-EEA6-11D1-9504-00608CCBF15 }",   // blank in the last byte
         })
        EXPECT_FALSE(ParseGUID(text)) << text;
}

TEST(GuidTest, EqualityComparesEverySixteenBytes) {
    constexpr GUID base = IOTAWizard::IID;
    for (std::size_t byte = 0; byte < sizeof(GUID); ++byte) {
        GUID other = base;
        // Flipping the lowest bit of one byte at a time shows which byte a faulty comparison would
        // overlook.
        reinterpret_cast<unsigned char*>(&other)[byte] ^= 0x01;
        EXPECT_NE(other, base) << "byte " << byte;
    }
    EXPECT_EQ(*ParseGUID("{b75c0ce0-eea6-11d1-9504-00608ccbf153}"), base);
}

TEST(GuidTest, InterfacesCarryTheirIdentifiers) {
    static_assert(IInterface::IID == IUnknown::IID);
    const std::pair<GUID, const char*> table[] = {
        {IUnknown::IID, "{00000000-0000-0000-C000-000000000046}"},
        {IInterface::IID, "{00000000-0000-0000-C000-000000000046}"},
        {IOTANotifier::IID, "{F17A7BCF-E07D-11D1-AB0B-00C04FB16FB3}"},
        {IOTAWizard::IID, "{B75C0CE0-EEA6-11D1-9504-00608CCBF153}"},
        {IOTAMenuWizard::IID, "{B75C0CE2-EEA6-11D1-9504-00608CCBF153}"},
    };
    for (auto& [iid, text] : table) EXPECT_EQ(GUIDToString(iid), text);
}

}  // namespace
