/*
 * Checks how the about window builds its mail link. A table pairs raw addresses and subjects with
 * the exact URL expected, and each URL is also taken apart and decoded to show that nothing was
 * lost. A second test checks the link made from the configured contact address.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/BuildSettings.h"
#include "support/Fixtures.h"
#include "support/PercentDecoding.h"
#include "windows/AboutWindow.h"
#include "windows/MailtoURL.h"

using testsupport::PercentDecoded;
using testsupport::str;

namespace {

// Address and subject are raw UTF-8 bytes. A literal is split after a hex escape when the next
// letter, such as e, would otherwise be read as another hex digit.
struct MailtoRow {
    const char* address;
    const char* subject;
    const char* url;
};

// Characters with a meaning in a mailto URL, blanks, line ends and non-ASCII are encoded;
// the apostrophe and the other sub-delimiters that RFC 6068 allows stand as they are.
const MailtoRow kRows[] = {
    {"a@b.example", "Hi there", "mailto:a@b.example?subject=Hi%20there"},
    {"a@b.example", "", "mailto:a@b.example?subject="},
    {"a@b.example", "a?b&c=d#e%f", "mailto:a@b.example?subject=a%3Fb%26c%3Dd%23e%25f"},
    {"a@b.example", "it's (1+1)!", "mailto:a@b.example?subject=it's%20(1+1)!"},
    {"a@b.example",
     "Gr\xC3\xBC\xC3\x9F"
     "e",
     "mailto:a@b.example?subject=Gr%C3%BC%C3%9Fe"},
    {"a@b.example", "one\r\ntwo", "mailto:a@b.example?subject=one%0D%0Atwo"},
    {"a@b.example", "-._~", "mailto:a@b.example?subject=-._~"},
    {"o'neil.x-y@b.example", "x", "mailto:o'neil.x-y@b.example?subject=x"},
    {"a b?c&d#e%f@b.example", "x", "mailto:a%20b%3Fc%26d%23e%25f@b.example?subject=x"},
    {"j\xC3\xB6rg@b.example", "x", "mailto:j%C3%B6rg@b.example?subject=x"},
};

TEST(MailtoURL, EncodesWhatWouldChangeTheURL)
{
    for (const MailtoRow& row : kRows) {
        SCOPED_TRACE(row.url);
        const std::string url = str(AboutWindow::MailtoURLFor(row.address, row.subject));
        EXPECT_EQ(url, row.url);
        // The first match is the real separator, since a question mark within the address must
        // appear as %3F.
        const std::size_t query = url.find("?subject=");
        ASSERT_NE(query, std::string::npos);
        EXPECT_EQ(url.find('?', query + 1), std::string::npos);
        // A bare & or # would end the subject early in a mail program, and a raw line end does not
        // belong in a URL.
        EXPECT_EQ(url.find_first_of(" #&\r\n", query + 1), std::string::npos);
        EXPECT_EQ(PercentDecoded(std::string_view(url).substr(7, query - 7)), row.address);
        EXPECT_EQ(PercentDecoded(std::string_view(url).substr(query + 9)), row.subject);
    }
}

TEST(MailtoURL, AddressesTheContactWithTheSubject)
{
    const std::string url = str(AboutWindow::MailtoURL());
    EXPECT_EQ(url, std::string("mailto:") + BuildSettings::kContactAddress +
                       "?subject=Comments%20on%20Tamsek's%20Talvaro%20for%20Mac%20OS%20X");
}

} // namespace
