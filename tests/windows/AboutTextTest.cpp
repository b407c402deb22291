/*
 * Checks the wording of the About text, whose lines each end in a carriage return. Lines cuts a
 * text into views, and the tests then look at the release history, at how the two releases' texts
 * relate and at the opening paragraph. The history and the opening are checked on the text of the
 * release being built, the relation on both texts in either build.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/Release.h"
#include "windows/AboutText.h"

namespace {

// The lines without their carriage returns; a text that does not end with one gets a last "line" of the rest.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // "a\r\rb" gives "a", an empty line and "b". The pieces are views, so the text must outlive
    // them.
    for (std::size_t cr; (cr = text.find('\r', start)) != std::string_view::npos; start = cr + 1)
        lines.push_back(text.substr(start, cr - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Lines 3 to 18, as they were released.
const char* const kHistory[] = {
    "",
    "18-August-2007",
    "Ver 01.00.00",
    "First Release",
    "",
    "01-November-2007",
    "Ver 01.01.00",
    "Fixed a GUI issue with the Metal Window.",
    "Added dynanic time update while app is",
    "minimized in the Dock.",
    "",
    "23-OCT-2009",
    "Ver 01.02.00",
    "By request, changed the UCT date format ",
    "from YYYY-MM-DD to DD-verbose month-YYYY.",
    "Example, Old: 2009-10-23, New: 23-OCT-2009.",
};

TEST(AboutText, ReleaseHistoryLineByLine)
{
    const std::string_view text = AboutText::kText;
    const std::vector<std::string_view> lines = Lines(text);
    // Two opening lines come before the history: 2 + 16 = 18 in release 1.2, and 2 + 11 = 13 in
    // 1.1, which stops at the blank line after "minimized in the Dock.".
    const std::size_t count = kRelease12 ? 18 : 13;
    ASSERT_EQ(lines.size(), count);
    EXPECT_EQ(text.back(), '\r');
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
    for (std::size_t i = 2; i < count; ++i) EXPECT_EQ(lines[i], kHistory[i - 2]) << "line " << i + 1;

    const std::size_t line3 = lines[0].size() + 1 + lines[1].size() + 1;
    // The difference of 152 is the five lines of the 1.2 entry with their returns: 12 + 13 + 41 +
    // 42 + 44.
    EXPECT_EQ(text.size() - line3, kRelease12 ? 330u : 178u);
    if constexpr (kRelease12) {
        EXPECT_TRUE(text.ends_with("Example, Old: 2009-10-23, New: 23-OCT-2009.\r"));
    } else {
        EXPECT_TRUE(text.ends_with("minimized in the Dock.\r\r"));
    }
    // Besides the carriage return only printable ASCII may appear, and a failure shows the
    // character's code.
    for (unsigned char c : text) EXPECT_TRUE(c == '\r' || (c >= 0x20 && c < 0x7F)) << int(c);
}

TEST(AboutText, Release11IsTheFirstThirteenLinesOfRelease12)
{
    const std::string_view full = AboutText::kRelease12Text;
    const std::string_view older = AboutText::kRelease11Text;
    EXPECT_TRUE(full.starts_with(older));
    EXPECT_EQ(Lines(older).size(), 13u);
    EXPECT_TRUE(older.ends_with("\r\r"));
    // The rest starts directly with the new entry, as the blank line before it belongs to the
    // older text.
    EXPECT_EQ(Lines(full.substr(older.size())).front(), "23-OCT-2009");
}

TEST(AboutText, OpeningParagraphAndSignOff)
{
    const std::vector<std::string_view> lines = Lines(AboutText::kText);
    ASSERT_GE(lines.size(), 2u);
    const std::string_view paragraph = lines[0];
    EXPECT_TRUE(paragraph.starts_with("Talvaro "));
    EXPECT_FALSE(paragraph.ends_with(" "));
    for (const char* words : {"as Ham's we all have a need for time in UTC", "AO-51", "ARRL Field Day", "UTC"})
        EXPECT_NE(paragraph.find(words), std::string_view::npos) << words;

    // Five sentences, two blanks between each two, never one blank or three after a full stop.
    std::vector<std::string_view> sentences;
    std::size_t start = 0;
    // The cut falls at the first two blanks. A third would be left at the head of the next
    // sentence, and a single one after a full stop would stay inside a sentence. The checks in the
    // loop below look for both.
    for (std::size_t gap; (gap = paragraph.find("  ", start)) != std::string_view::npos; start = gap + 2)
        sentences.push_back(paragraph.substr(start, gap - start));
    sentences.push_back(paragraph.substr(start));
    ASSERT_EQ(sentences.size(), 5u);
    for (std::string_view s : sentences) {
        EXPECT_FALSE(s.empty());
        EXPECT_FALSE(s.starts_with(" ")) << s;
        EXPECT_NE(std::string_view(".?!").find(s.back()), std::string_view::npos) << s;
        EXPECT_EQ(s.find(". "), std::string_view::npos) << s;
    }

    EXPECT_NE(lines[1].find("Tamsek"), std::string_view::npos);
    EXPECT_FALSE(lines[1].empty());
}

} // namespace
