#include <gtest/gtest.h>

#include "net/HostPort.h"
#include "net/WebQuery.h"

TEST(HostPortTest, ReadsAHostAndAnOptionalPortAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool read;
        const char* host;
        int port;
        bool ipv6;
    };
    const Case cases[] = {
        {"127.0.0.1:4000", true, "127.0.0.1", 4000, false},
        {"127.0.0.1", true, "127.0.0.1", 0, false},
        {"game.example:65535", true, "game.example", 65535, false},
        {"[::1]:4000", true, "::1", 4000, true},
        {"[::1]", true, "::1", 0, true},
        {"[2001:db8::7]:443", true, "2001:db8::7", 443, true},
        {"", false, "", 0, false},
        {":4000", false, "", 0, false},
        {"127.0.0.1:", false, "", 0, false},
        {"127.0.0.1:0", false, "", 0, false},
        {"127.0.0.1:65536", false, "", 0, false},
        {"127.0.0.1:80x1", false, "", 0, false},
        {"127.0.0.1:ab", false, "", 0, false},
        {"127.0.0.1:-1", false, "", 0, false},
        {"127.0.0.1:99999999999", false, "", 0, false},
        {"::1:4000", false, "", 0, false},
        {"[::1", false, "", 0, false},
        {"user@127.0.0.1:4000", false, "", 0, false},
        {"127.0.0.1:4000/path", false, "", 0, false},
        {"127.0.0.1:4000?q=1", false, "", 0, false},
        {"127.0.0.1 4000", false, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hostport::HostPort out;
        out.host = "untouched";
        EXPECT_EQ(hostport::read(c.text, out), c.read);
        if (c.read) {
            EXPECT_EQ(out.host, c.host);
            EXPECT_EQ(out.port, c.port);
            EXPECT_EQ(out.ipv6, c.ipv6);
        } else {
            EXPECT_EQ(out.host, "untouched");
        }
    }
}

TEST(HostPortTest, JoinsWithBracketsForIpv6AndServiceAddressesUseTheSameReader) {
    EXPECT_EQ(hostport::join("127.0.0.1", 80), "127.0.0.1:80");
    EXPECT_EQ(hostport::join("::1", 4000), "[::1]:4000");
    EXPECT_EQ(webquery::serviceUrl("[::1]:4000", 80, "/a?b=1"), "http://[::1]:4000/a?b=1");
    EXPECT_EQ(webquery::serviceUrl("[::1]", 80, "/a"), "http://[::1]:80/a");
    EXPECT_EQ(webquery::serviceUrl("127.0.0.1", 8080, "/a"), "http://127.0.0.1:8080/a");
    EXPECT_EQ(webquery::serviceUrl("127.0.0.1:9", 8080, "/a"), "http://127.0.0.1:9/a");
    EXPECT_EQ(webquery::serviceUrl("127.0.0.1:bad", 8080, "/a"), "") << "no address, no request";
}
