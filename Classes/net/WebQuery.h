#pragma once
// What the web-service requests share: query strings and addresses built from
// encoded values, and the reads of their JSON answers.
#include <json/json.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace webquery {

// The value percent-encoded for a query string: every byte but the unreserved
// characters, so that a value can neither end its parameter nor add one.
std::string queryValue(const std::string& value);
std::string queryValue(int value);
// A relative path with each "/"-separated segment encoded as a query value,
// so that a name cannot add a query, a fragment or another authority.
std::string pathSegments(const std::string& path);

// "name=value&..." from pairs whose values are already encoded.
std::string query(std::initializer_list<std::pair<const char*, std::string>> pairs);

// The service's address with the path and query; the host setting may carry
// its own port. Empty when the setting is no host and port.
std::string serviceUrl(const std::string& host, int defaultPort, const std::string& pathAndQuery);

// Answer fields of the web services. A key that is missing or holds another
// kind of value reads as 0 or the empty text.
const Json::Value* member(const Json::Value& object, const char* key);
int intOf(const Json::Value& object, const char* key);
std::string textOf(const Json::Value& object, const char* key);

// False when the body is not one JSON object.
bool parseAnswer(const std::vector<char>& body, Json::Value& root);

// Exactly `bytes` bytes written as twice as many hexadecimal digits (either
// case); false, leaving `out` alone, for any other text.
bool decodeHex(const std::string& hex, std::size_t bytes, std::string* out);

} // namespace webquery
