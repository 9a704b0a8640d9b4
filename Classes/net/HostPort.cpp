/*
 * Splits a "host:port" text with libcurl's URL parser and joins the two again. read() filters
 * characters first, lets the parser cut the text, then checks the pieces, and join() puts back the
 * brackets that read() removed.
 */
#include "net/HostPort.h"

#include <curl/curl.h>

#include <memory>

#include "common/utils/Decimal.h"

namespace hostport {

namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// An absent part and a failed query both come back as an empty string, which is what has() relies
// on.
std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text)
        return std::string();
    std::string out = text;
    // The text was allocated by libcurl and has to go back through curl_free, after the copy is
    // made.
    curl_free(text);
    return out;
}

bool has(CURLU* url, CURLUPart which) {
    return !part(url, which).empty();
}

} // namespace

bool read(const std::string& text, HostPort& out) {
    // Only a host and a port: the parser would take these as the start of a
    // user, a path, a query or a fragment.
    if (text.empty() || text.find_first_of("/?#@\\ \t\r\n") != std::string::npos)
        return false;
    Url url(curl_url(), &curl_url_cleanup);
    // The parser wants a full URL, so a scheme is put in front; it is never part of the result.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, ("http://" + text).c_str(), 0) != CURLUE_OK)
        return false;
    std::string host = part(url.get(), CURLUPART_HOST);
    if (host.empty() || has(url.get(), CURLUPART_USER) || has(url.get(), CURLUPART_QUERY) ||
        has(url.get(), CURLUPART_FRAGMENT))
        return false;
    HostPort read;
    read.ipv6 = host.front() == '[';
    if (read.ipv6) {
        // "[]" has size 2 and is refused, since nothing would remain between the brackets.
        if (host.size() < 3 || host.back() != ']')
            return false;
        host = host.substr(1, host.size() - 2);
    }
    read.host = host;
    if (has(url.get(), CURLUPART_PORT)) {
        int port = 0;
        // "game:8080" gives port 8080, while "game:0" fails the range test.
        if (!decimal::whole(part(url.get(), CURLUPART_PORT), port) || port < 1 || port > 65535)
            return false;
        read.port = port;
    } else if (text.back() == ':') {
        // "host:" names a port and gives none.
        return false;
    }
    out = read;
    return true;
}

std::string join(const std::string& host, int port) {
    // A colon is taken as the sign of an IPv6 literal, so the host has to come without brackets
    // and without a port.
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

} // namespace hostport
