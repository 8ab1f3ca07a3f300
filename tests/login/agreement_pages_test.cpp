// Pages of the user agreement: 210 characters each, at least one.
#include <gtest/gtest.h>

#include "game/login/proto_tip.h"
#include "platform/utf8_text.h"

namespace {

// Builds texts of 0 to 421 characters that alternate "a" with a three-byte character, and checks
// that pagesOf counts characters rather than bytes, gives an empty text one empty page, and loses
// nothing when the pages are joined again.
TEST(AgreementPages, CutEvery210Characters) {
    struct Case {
        size_t chars;
        std::vector<size_t> pages;
    } cases[] = {{0, {0}}, {1, {1}}, {210, {210}}, {211, {210, 1}}, {420, {210, 210}}, {421, {210, 210, 1}}};
    for (const Case& c : cases) {
        std::string text;
        for (size_t i = 0; i < c.chars; ++i) text += i % 2 ? "协" : "a";
        std::vector<std::string> pages = ProtoTip::pagesOf(text);
        ASSERT_EQ(pages.size(), c.pages.size()) << c.chars;
        std::string joined;
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(charCount(pages[i]), c.pages[i]) << c.chars << " page " << i;
            joined += pages[i];
        }
        EXPECT_EQ(joined, text);
    }
}

}  // namespace
