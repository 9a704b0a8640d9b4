/*
 * Decides how loudly a reader's complaint about a file is logged, by asking the installed pack
 * provider whether the file belongs to a damaged pack.
 */
#include "engine/io/FileFault.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PackProvider.h"

namespace engine {

bool isInDamagedPack(const std::string& name) {
    // Absolute and package names are never read from a pack.
    if (name.empty() || FileUtils::isAbsolutePath(name) || FileUtils::isPackagePath(name))
        return false;
    // Without a provider no pack can be damaged, so the line keeps its level.
    PackProvider* provider = FileUtils::getInstance().getPackProvider();
    return provider && provider->isDamaged(name);
}

void sayFileFault(const std::string& name, LogLevel level, const std::string& text) {
    if (isInDamagedPack(name))
        log("%s", text.c_str());
    else if (level >= LogLevel::Error)
        errorLog("%s", text.c_str());
    else
        logAt(level, "%s", text.c_str());
}

} // namespace engine
