/*
 * Builds web-service requests and reads their answers. On the way out, values pass through
 * queryValue() or pathSegments(), query() joins them, and serviceUrl() puts the host in front. On
 * the way back, parseAnswer() yields the root object, whose fields intOf() and textOf() fetch
 * through member(). Failures come back as empty text, zero, null or false.
 */
#include "net/WebQuery.h"

#include <curl/curl.h>
#include <sodium.h>

#include <climits>
#include <cstring>
#include <memory>

#include "net/HostPort.h"

namespace webquery {

// "a&b=1" becomes "a%26b%3D1". An empty result stands for an empty value and for a failed encoding
// alike.
std::string queryValue(const std::string& value) {
    // libcurl leaves only the unreserved characters (letters, digits, "-",
    // ".", "_", "~") as they are; it reads a length of 0 as "up to the NUL".
    if (value.empty() || value.size() > static_cast<std::size_t>(INT_MAX))
        return std::string();
    // libcurl allocates the text, so curl_free has to release it.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

std::string queryValue(int value) {
    return std::to_string(value);
}

// Empty segments keep their slashes: "a b//c" gives "a%20b//c".
std::string pathSegments(const std::string& path) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        out += queryValue(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return out;
        out.push_back('/');
        start = slash + 1;
    }
}

std::string query(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    std::string out;
    for (const auto& pair : pairs) {
        if (!out.empty())
            out.push_back('&');
        out += pair.first;
        out.push_back('=');
        out += pair.second;
    }
    return out;
}

std::string serviceUrl(const std::string& host, int defaultPort, const std::string& pathAndQuery) {
    hostport::HostPort address;
    if (!hostport::read(host, address))
        return std::string();
    // Port 0 means the setting named none. pathAndQuery is appended as it is, so it must bring its
    // own leading "/".
    return "http://" + hostport::join(address.host, address.port != 0 ? address.port : defaultPort) +
           pathAndQuery;
}

// The pointer leads into `object` and is good only while that lives unchanged. JsonCpp's find()
// asserts on arrays and scalars, hence the check.
const Json::Value* member(const Json::Value& object, const char* key) {
    if (!object.isObject())
        return nullptr;
    return object.find(key, key + std::strlen(key));
}

int intOf(const Json::Value& object, const char* key) {
    const Json::Value* value = member(object, key);
    if (!value)
        return 0;
    // isInt() also takes whole doubles in int range: 5.0 reads as 5, while 3000000000 and "5" fall
    // through to 0.
    if (value->isInt())
        return value->asInt();
    if (value->isBool())
        return value->asBool() ? 1 : 0;
    return 0;
}

std::string textOf(const Json::Value& object, const char* key) {
    const Json::Value* value = member(object, key);
    return value && value->isString() ? value->asString() : std::string();
}

// Look at `root` only after true; a body such as "[1]" fills it and still returns false.
bool parseAnswer(const std::vector<char>& body, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const char* begin = body.empty() ? "" : body.data();
    return reader->parse(begin, begin + body.size(), &root, &errors) && root.isObject();
}

bool decodeHex(const std::string& hex, std::size_t bytes, std::string* out) {
    if (hex.size() != 2 * bytes)
        return false;
    // Decoding goes into a local string so that a failure halfway leaves `out` untouched.
    std::string decoded(bytes, '\0');
    std::size_t length = 0;
    // Without an end pointer, a character that is not a hex digit fails the decode.
    if (sodium_hex2bin(reinterpret_cast<unsigned char*>(&decoded[0]), decoded.size(), hex.data(), hex.size(),
                       nullptr, &length, nullptr) != 0 ||
        length != bytes)
        return false;
    *out = decoded;
    return true;
}

} // namespace webquery
