#include "net/WebQuery.h"

#include <cstring>
#include <memory>

namespace webquery {

std::string queryValue(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string queryValue(int value) {
    return std::to_string(value);
}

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
    std::string authority = host;
    if (authority.find(':') == std::string::npos)
        authority += ":" + std::to_string(defaultPort);
    return "http://" + authority + pathAndQuery;
}

const Json::Value* member(const Json::Value& object, const char* key) {
    if (!object.isObject())
        return nullptr;
    return object.find(key, key + std::strlen(key));
}

int intOf(const Json::Value& object, const char* key) {
    const Json::Value* value = member(object, key);
    if (!value)
        return 0;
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

bool parseAnswer(const std::vector<char>& body, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const char* begin = body.empty() ? "" : body.data();
    return reader->parse(begin, begin + body.size(), &root, &errors) && root.isObject();
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool decodeHex(const std::string& hex, std::size_t bytes, std::string* out) {
    if (hex.size() != 2 * bytes)
        return false;
    std::string decoded;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        decoded.push_back(static_cast<char>(high * 16 + low));
    }
    *out = decoded;
    return true;
}

} // namespace webquery
