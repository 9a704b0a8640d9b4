#pragma once
// XML property lists. Reading gives insertion-ordered dictionaries and arrays
// whose leaves are text objects: strings, integers and reals keep their written
// text, and true and false become "true" and "false". A file that is missing,
// not well-formed or not a property list gives an empty result and one error
// line; it never stops the caller.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace engine {

class PropertyList {
public:
    // Autoreleased, never null. Resource names are read through the file
    // utilities, packs first.
    static Dictionary* dictionaryFromFile(const std::string& name);
    // For files that must come from disk, such as the writable folder's.
    static Dictionary* dictionaryFromDiskFile(const std::string& name);
    static Dictionary* dictionaryFromData(const char* data, unsigned long size, const std::string& source);
    // For settings files that the program writes back whole: a file that is
    // there but refused (a bad element, random bytes, cut short, empty) would
    // be lost at the next write, so its bytes are first kept beside it as
    // "<path>.bad", replacing an older copy, and one error line names the
    // copy. The result is then empty, as for a missing file.
    static Dictionary* settingsFromDiskFile(const std::string& path);
    static Dictionary* settingsFromData(const char* data, unsigned long size, const std::string& path);
    static Array* arrayFromFile(const std::string& name);
    static Array* arrayFromData(const char* data, unsigned long size, const std::string& source);

    // Writes texts as strings, integer objects as integers, real objects as
    // reals, boolean objects as true or false, and nested dictionaries and
    // arrays; the file is replaced whole. False, with an error line, when a
    // value of another kind is met or the file cannot be written.
    static bool writeToFile(const Dictionary* dictionary, const std::string& path);
    static std::string toXml(const Dictionary* dictionary, bool* ok = nullptr);
};

} // namespace engine
