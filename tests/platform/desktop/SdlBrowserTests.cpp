/*
 * Runs a table of addresses through the static check of SdlBrowser, then asks an instance to open
 * a refused one, so the refusal is seen both in the check and in the call that uses it.
 */
#include "platform/desktop/SdlBrowser.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(SdlBrowserTest, OnlyWebAndMailAddressesAreHandedOn) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme matches in either case and needs something after it; a space or line break, in
    // front or inside, refuses the address.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:help@example.org", true},
        {"", false},
        {"https://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlBrowser::IsAllowedUrl(c.url), c.allowed) << '"' << c.url << '"';
    }
    // Refusals never reach the system, so this asks no browser.
    SdlBrowser browser;
    EXPECT_FALSE(browser.OpenUrl("file:///etc/passwd"));
}

} // namespace
} // namespace quill
