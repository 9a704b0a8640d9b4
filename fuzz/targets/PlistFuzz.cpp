// Property lists: arbitrary bytes through the reader, as a dictionary and as
// an array. What reads is written back and must read back to the same
// values; a refused input gives an empty container; no input is both a
// dictionary and an array.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/io/PropertyList.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

namespace {

// Writes `top` and reads it back; the two writings must be the same text.
bool readsBackTheSame(const engine::Dictionary* top, const char* what) {
    bool written = false;
    const std::string xml = engine::PropertyList::toXml(top, &written);
    if (!written)
        return fuzz::failed("a %s that was read could not be written", what);
    engine::Dictionary* again = engine::PropertyList::dictionaryFromData(xml.data(), xml.size(), "written");
    if (again->count() != top->count())
        return fuzz::failed("a %s of %zu entries read back with %zu", what, top->count(), again->count());
    const std::string rewritten = engine::PropertyList::toXml(again);
    return rewritten == xml || fuzz::failed("a %s read back with other values", what);
}

} // namespace

FUZZ_TARGET(plist) {
    const harness::ScratchFolder& scratch = harness::ScratchFolder::get();
    const char* text = reinterpret_cast<const char*>(data);
    bool ok = true;
    engine::Dictionary* dictionary = engine::PropertyList::dictionaryFromData(text, size, "fuzz.plist");
    engine::Array* array = engine::PropertyList::arrayFromData(text, size, "fuzz.plist");
    if (dictionary->count() > 0)
        ok = readsBackTheSame(dictionary, "dictionary");
    if (ok && array->count() > 0) {
        if (dictionary->count() > 0)
            ok = fuzz::failed("one input read both as a dictionary and as an array");
        // Only dictionaries are written: the array goes in one.
        engine::Dictionary* holder = engine::Dictionary::create();
        holder->setObject(array, "array");
        ok = ok && readsBackTheSame(holder, "array");
    }
    scratch.reset();
    return ok;
}
