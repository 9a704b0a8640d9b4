#pragma once
// Typed reads of one key of an engine dictionary whose values are texts (as
// property lists give them). The dictionary may be null.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"

class DictUtility {
public:
    DictUtility() = delete;

    static std::string stringForKey(const char* key, const engine::Dictionary* dictionary,
                                    const std::string& defaultValue = std::string());
    // "{w,h}"; zeros when absent or malformed.
    static engine::Size sizeForKey(const char* key, const engine::Dictionary* dictionary);
    // "{x,y}"; zeros when absent or malformed.
    static engine::Point pointForKey(const char* key, const engine::Dictionary* dictionary);
    // True only for the text "true".
    static bool boolForKey(const char* key, const engine::Dictionary* dictionary, bool defaultValue);
    // An integer object's value, or a text's leading decimal digits (0 when
    // there are none); the default for any other kind of value.
    static int intForKey(const char* key, const engine::Dictionary* dictionary, int defaultValue);
    static float floatForKey(const char* key, const engine::Dictionary* dictionary, float defaultValue);
};
