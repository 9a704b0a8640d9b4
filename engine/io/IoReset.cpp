/*
 * Resets two shared io objects, the stored settings before the file utilities.
 */
#include "engine/io/IoReset.h"

#include "engine/io/FileUtils.h"
#include "engine/io/StoredSettings.h"

namespace engine {

void resetIo() {
    StoredSettings::getInstance().reset();
    FileUtils::getInstance().reset();
}

} // namespace engine
