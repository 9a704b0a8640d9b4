#include <cstdio>
#include <string_view>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "data/StaticVariable.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "net/NetManager.h"

std::string Utils::m_strDownloadPath;
std::string Utils::m_strWebVersion;
std::string Utils::m_strUpdateSize;

namespace {

constexpr const char* kStageVersion = "3.1.0";
constexpr const char* kVersionKey = "current_assets_version_code";
constexpr const char* kLevelRankKey = "activity_update_levelrank";
constexpr const char* kCompleteMarkKey = "activity_update_completemark";
// The band of activity resources a first download brings.
constexpr const char* kFirstBand = "21-60";

// The stored text of a key, empty when absent. Read from the dictionary
// itself: the error report shows the resource version, and a report should
// not add a log line of its own for a key that was never stored.
std::string storedText(const char* key) {
    engine::Dictionary* settings = PlistHandler::sharedConfig()->getDictionary();
    const auto* text = settings ? settings->objectForKeyAs<engine::String>(key) : nullptr;
    return text ? text->getString() : std::string();
}

std::vector<std::string> dottedParts(const std::string& version) {
    std::vector<std::string> parts;
    Utils::split(version, ".", parts);
    return parts;
}

// Deletes a file given by its absolute path; a relative one would depend on
// wherever the process stands, and a missing file is no error.
void removeFile(const std::string& path) {
    if (engine::FileUtils::isAbsolutePath(path))
        std::remove(path.c_str());
}

void writeMarks(const std::string& completeMark, const std::string& levelRank) {
    PlistHandler* settings = PlistHandler::sharedConfig();
    settings->setContent(kCompleteMarkKey, completeMark.c_str());
    settings->setContent(kLevelRankKey, levelRank.c_str());
    settings->saveDataToFile();
}

} // namespace

std::vector<int> Utils::versionNumbers(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& part : dottedParts(version))
        numbers.push_back(decimal::leading(part));
    return numbers;
}

bool Utils::readVersion(const std::string& version, std::vector<int>& numbers) {
    constexpr std::size_t kMostParts = 3;
    std::vector<int> read;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        const std::size_t end = dot == std::string::npos ? version.size() : dot;
        int number = 0;
        if (read.size() == kMostParts ||
            !decimal::whole(std::string_view(version).substr(start, end - start), number))
            return false;
        read.push_back(number);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    numbers.swap(read);
    return true;
}

int Utils::compareVersions(const std::string& a, const std::string& b) {
    const std::vector<int> left = versionNumbers(a);
    const std::vector<int> right = versionNumbers(b);
    for (std::size_t i = 0; i < left.size() || i < right.size(); ++i) {
        const int l = i < left.size() ? left[i] : 0;
        const int r = i < right.size() ? right[i] : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

std::string Utils::getStageAssetsVersionCode() {
    return kStageVersion;
}

std::string Utils::getCurrentAssetsVersionCode() {
    const std::string stored = storedText(kVersionKey);
    if (stored.empty() || Utils::compareVersions(kStageVersion, stored) > 0)
        return kStageVersion;
    return stored;
}

int Utils::getHaveResourceMaxLevel() {
    return decimal::leading(storedText(kLevelRankKey));
}

void Utils::resetRawResourceRankLevel() {
    writeMarks("0", "20");
    StaticVariable::s_nActivityUpdateLevelRank = 20;
}

void Utils::setHaveResourceMaxLevel(bool fromDownload, const std::string& band) {
    if (!fromDownload) {
        if (StaticVariable::s_nTempActivityUpdateCompleteMark == 0) {
            setHaveResourceMaxLevel(true, kFirstBand);
            return;
        }
        writeMarks(std::to_string(StaticVariable::s_nTempActivityUpdateCompleteMark),
                   std::to_string(StaticVariable::s_nTempActivityUpdateLevelRank));
        StaticVariable::s_nActivityUpdateLevelRank = StaticVariable::s_nTempActivityUpdateLevelRank;
        StaticVariable::s_nActivityUpdateCompleteMark = StaticVariable::s_nTempActivityUpdateCompleteMark;
        return;
    }
    const std::size_t dash = band.find('-');
    if (dash == std::string::npos)
        return;
    const std::string highest = band.substr(dash + 1);
    writeMarks("1", highest);
    StaticVariable::s_nActivityUpdateLevelRank = decimal::leading(highest);
    StaticVariable::s_nTempActivityUpdateCompleteMark = 1;
}

void Utils::deleteSdCardResource() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string saveFolder = getSaveFilePath();
    const std::string packPath = saveFolder + "addres.db";
    const std::string settingsPath = files.getWritablePath() + "res_config.plist";
    const std::string applicationPath = getApplicationPath();
    // Without a known application folder there is no updated library to delete.
    const std::string libraryPath = applicationPath.empty() ? std::string() : applicationPath + "libgame.so";

    const bool hasPack = files.isFileExist(packPath);
    const bool hasSettings = files.isFileExist(settingsPath);
    if (hasPack && !hasSettings)
        downloadErrorCatch("res_config.plistNotExist", 88, 88, 88);
    if (hasSettings && !hasPack)
        downloadErrorCatch("addres.apkNotExist", 77, 77, 77);

    bool clearSettingsInMemory = false;
    if (hasPack && hasSettings) {
        const std::vector<std::string> stage = dottedParts(kStageVersion);
        const std::vector<std::string> stored = dottedParts(storedText(kVersionKey));
        const bool outdated = stored.size() < 3 || decimal::leading(stage[0]) > decimal::leading(stored[0]);
        if (!outdated)
            return;
        clearSettingsInMemory = true;
    }
    engine::log("deleteSdCardResource: emptying %s", saveFolder.c_str());
    removefile(saveFolder.c_str(), 0);
    removeFile(settingsPath);
    if (!libraryPath.empty())
        removeFile(libraryPath);
    if (clearSettingsInMemory)
        PlistHandler::deletePlistContent();
}

void Utils::downloadErrorCatch(const std::string& /*reason*/, int /*code1*/, int /*code2*/, int /*code3*/) {
    if (NetManager* manager = NetManager::getInstance())
        manager->gameCount("3");
}
