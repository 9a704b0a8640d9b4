// Stored settings: arbitrary bytes as the settings file of the writable
// folder. Whatever the file held, every value it gave before a change and a
// flush reads the same after them and a fresh read of the file, and the
// changed value reads back as written.
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/io/PropertyList.h"
#include "engine/io/StoredSettings.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

FUZZ_TARGET(settings) {
    const harness::ScratchFolder& scratch = harness::ScratchFolder::get();
    scratch.write(engine::StoredSettings::fileName(), data, size);
    engine::StoredSettings& settings = engine::StoredSettings::getInstance();
    settings.reset();

    // The keys the file holds, as the plain reader sees them.
    std::vector<std::string> keys;
    const engine::Dictionary* file =
        engine::PropertyList::dictionaryFromData(reinterpret_cast<const char*>(data), size, "settings");
    for (const auto& entry : file->entries())
        keys.push_back(entry.first);
    const std::string missing = "\x01missing";
    std::vector<std::string> before;
    for (const std::string& key : keys)
        before.push_back(settings.getStringForKey(key, missing));

    bool ok = true;
    const std::string changedKey = "fuzz.changed", changedValue = "a <value> & \"more\"";
    settings.setStringForKey(changedKey, changedValue);
    settings.setIntegerForKey("fuzz.number", -12345);
    if (!settings.flush())
        ok = fuzz::failed("the settings could not be written");
    settings.reset();
    for (std::size_t i = 0; ok && i < keys.size(); ++i) {
        if (keys[i] == changedKey || keys[i] == "fuzz.number")
            continue;
        if (settings.getStringForKey(keys[i], missing) != before[i])
            ok = fuzz::failed("the value of a stored key changed through a flush");
    }
    if (ok && settings.getStringForKey(changedKey) != changedValue)
        ok = fuzz::failed("a written text did not read back");
    if (ok && settings.getIntegerForKey("fuzz.number") != -12345)
        ok = fuzz::failed("a written number did not read back");
    settings.reset();
    scratch.reset();
    return ok;
}
