/*
 * Reads one dictionary entry as a typed value. The text, size, point, bool and float readers share
 * one lookup, textFor, which turns a null key or dictionary into a null text. The integer reader
 * does its own lookup because it also accepts integer objects.
 */
#include "common/utils/DictUtility.h"

#include "common/utils/Decimal.h"
#include "engine/base/Value.h"

namespace {

const engine::String* textFor(const char* key, const engine::Dictionary* dictionary) {
    if (!key || !dictionary)
        return nullptr;
    return dictionary->objectForKeyAs<engine::String>(key);
}

int leadingInt(const std::string& text) {
    return decimal::leading(text);
}

} // namespace

std::string DictUtility::stringForKey(const char* key, const engine::Dictionary* dictionary,
                                      const std::string& defaultValue) {
    const engine::String* text = textFor(key, dictionary);
    return text ? text->getString() : defaultValue;
}

engine::Size DictUtility::sizeForKey(const char* key, const engine::Dictionary* dictionary) {
    return engine::sizeFromString(stringForKey(key, dictionary));
}

engine::Point DictUtility::pointForKey(const char* key, const engine::Dictionary* dictionary) {
    return engine::pointFromString(stringForKey(key, dictionary));
}

bool DictUtility::boolForKey(const char* key, const engine::Dictionary* dictionary, bool defaultValue) {
    const engine::String* text = textFor(key, dictionary);
    // The default covers just a missing text: a stored "1" or "TRUE" gives false even when the
    // default is true.
    return text ? text->getString() == "true" : defaultValue;
}

int DictUtility::intForKey(const char* key, const engine::Dictionary* dictionary, int defaultValue) {
    if (!key || !dictionary)
        return defaultValue;
    const engine::Ref* value = dictionary->objectForKey(key);
    // A dynamic_cast of a null pointer gives null, so an absent key falls through both casts to
    // the default. A text such as "abc" does not: it gives 0.
    if (auto* number = dynamic_cast<const engine::Integer*>(value))
        return number->getValue();
    if (auto* text = dynamic_cast<const engine::String*>(value))
        return leadingInt(text->getString());
    return defaultValue;
}

float DictUtility::floatForKey(const char* key, const engine::Dictionary* dictionary, float defaultValue) {
    const engine::String* text = textFor(key, dictionary);
    return text ? text->floatValue() : defaultValue;
}
