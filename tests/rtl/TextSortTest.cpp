// Sorting by text gives the order of std::stable_sort by CompareText, on
// short ranges and long ones (and long runs within them): shared prefixes longer than a key, at the top
// and within a run, case differences, equal texts (kept in their order),
// texts that end where others go on, and bytes of zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rtl/SysUtils.h"
#include "rtl/TextSort.h"

namespace {

struct TItem {
    AnsiString Text;
    int Serial;
};

// Texts of one of a few prefixes and a random tail; with `longest` small,
// no prefix and tails that short, so some bytes of every key are zero.
std::vector<TItem> RandomItems(unsigned seed, int count, int longest = 24) {
    std::mt19937 random(seed);
    const char* const prefixes[] = {"", "TButton* Button", "tbutton* button", "TGraphPart* DataSourceCustomers", "a"};
    const char tails[] = {'a', 'B', 'z', 'Z', '_', '0', '9', '\0', '~'};
    const std::size_t prefixCount = longest < 8 ? 1 : std::size(prefixes);
    std::vector<TItem> items;
    for (int i = 0; i < count; ++i) {
        std::string text = prefixes[random() % prefixCount];
        for (int n = static_cast<int>(random() % longest); n > 0; --n) text += tails[random() % std::size(tails)];
        items.push_back({AnsiString(text), i});
    }
    return items;
}

void ExpectSameOrderAsStableSort(std::vector<TItem> items) {
    std::vector<TItem> expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const TItem& a, const TItem& b) { return CompareText(a.Text, b.Text) < 0; });
    StableSortByText(items.begin(), items.end(), [](const TItem& item) -> const AnsiString& { return item.Text; });
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) ASSERT_EQ(items[i].Serial, expected[i].Serial) << "at " << i;
}

TEST(TextSort, GivesTheStableCompareTextOrderOnLongRanges) {
    for (unsigned seed = 1; seed <= 20; ++seed) ExpectSameOrderAsStableSort(RandomItems(seed, 2000));
    // Long enough that the runs of one prefix are long ranges too.
    for (unsigned seed = 21; seed <= 23; ++seed) ExpectSameOrderAsStableSort(RandomItems(seed, 12000));
    for (unsigned seed = 24; seed <= 26; ++seed) ExpectSameOrderAsStableSort(RandomItems(seed, 3000, 6));
}

TEST(TextSort, GivesTheStableCompareTextOrderOnShortRanges) {
    for (unsigned seed = 1; seed <= 200; ++seed)
        ExpectSameOrderAsStableSort(RandomItems(seed, static_cast<int>(seed % 70)));
}

TEST(TextSort, TextsThatAllShareOnePrefixOrOneText) {
    std::vector<TItem> same, prefixed, allButOne;
    allButOne.push_back({AnsiString("TManyProperties* Many"), 0});
    for (int i = 0; i < 500; ++i) {
        same.push_back({AnsiString(i % 2 ? "Same" : "SAME"), i});
        prefixed.push_back({AnsiString("TComponent* Component" + std::to_string((i * 7919) % 500)), i});
        // A run that shares a long prefix of its own, below a shared prefix of one byte.
        allButOne.push_back({AnsiString("TGraphPart* Button" + std::to_string((i * 7919) % 500) + "Customers"), i + 1});
    }
    ExpectSameOrderAsStableSort(same);
    ExpectSameOrderAsStableSort(prefixed);
    ExpectSameOrderAsStableSort(allButOne);
}

TEST(TextSort, KeysCompareAsTheFoldedBytes) {
    EXPECT_EQ(TextKey("ab", 0), TextKey("AB", 0));
    EXPECT_LT(TextKey("A", 0), TextKey("AB", 0));
    EXPECT_LT(TextKey("xxxxxxxA", 0), TextKey("xxxxxxxB", 0));
    EXPECT_EQ(TextKey("xxxxxxxxA", 0), TextKey("xxxxxxxxB", 0)) << "past its eight bytes";
    EXPECT_EQ(TextKey("prefixZ", 6), TextKey("Z", 0));
    EXPECT_EQ(SharedFoldedPrefix("Button12", "BUTTON120"), 8u);
    EXPECT_EQ(SharedFoldedPrefix("", "x"), 0u);
}

}  // namespace
