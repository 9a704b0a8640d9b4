#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"

namespace {

// The skills of jobs 1 to 4 in slots 1 to 3; slot 3 attacks a group.
constexpr int kJobs = 4;
constexpr int kJobSlots = 3;
const int kJobSkills[kJobs][kJobSlots] = {
    {51011, 51012, 51013},
    {51021, 51022, 51023},
    {51031, 51032, 51033},
    {51041, 51042, 51043},
};
// Shared by every job: skill indexes 4 and 5.
constexpr int kSharedSkill4 = 52002;
constexpr int kSharedSkill5 = 52003;
constexpr int kActiveSkillExtra = 50000;
constexpr int kFurnaceSkillFirst = 70016;
constexpr int kFurnaceSkillLast = 70023;

// Wing level by wing position 1 to 20.
const int kWingLevels[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};
constexpr int kWingLevelOther = 5;

// Display texts chosen by a kind; a kind not listed takes the fallback.
struct KindText {
    int kind;
    int textId;
};

const KindText kFactionTexts[] = {{1, 4984}, {2, 4983}, {3, 5291}, {4, 4982}};
constexpr int kFactionTextOther = 66;

const KindText kBloodlineTexts[] = {
    {1, 2727},   {2, 100123}, {3, 100124}, {4, 2942},   {5, 100125},
    {6, 100126}, {7, 5534},   {8, 5533},   {9, 100127}, {10, 100128},
};
constexpr int kBloodlineTextOther = 2727;

const KindText kGemTexts[] = {
    {1, 2357}, {2, 2368}, {3, 2359}, {4, 2367}, {5, 2362}, {6, 2353}, {7, 2354}, {8, 2358}, {9, 2364},
};

// Value bands: the text of the first band whose upper end the value does not
// pass.
struct BandText {
    int upTo;
    int textId;
};
const BandText kPercentageTexts[] = {{2000, 100353}, {4000, 100352}, {6000, 100351}, {7999, 100350}};
constexpr int kPercentageTextTop = 100349;

const char* const kEquipNames[] = {
    "强化",       "攻击",     "防御",     "暴击",     "闪避", "生命值上限",
    "体力值上限", "内力上限", "攻击速度", "移动速度", "命中",
};
constexpr const char* kEquipNameOther = "%d";

template <std::size_t N> int textFor(const KindText (&table)[N], int kind, int other) {
    for (const KindText& entry : table)
        if (entry.kind == kind)
            return entry.textId;
    return other;
}

// The configuration database's raw interface text, empty without a database.
std::string rawText(int textId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryLanguage(textId) : std::string();
}

bool isJobSkillInSlot(int skillId, int slot) {
    for (const auto& job : kJobSkills)
        if (job[slot] == skillId)
            return true;
    return false;
}

bool isJobSkill(int skillId) {
    for (int slot = 0; slot < kJobSlots; ++slot)
        if (isJobSkillInSlot(skillId, slot))
            return true;
    return false;
}

// Looks the map's name and level up, which reports a map the table lacks.
void lookUpMap(int mapId) {
    DBManager* db = DBManager::getInstance();
    if (!db)
        return;
    std::string name;
    std::string area;
    int level = 0;
    db->queryMapNameAndGrade(mapId, name, level, area);
}

} // namespace

int Utils::schoolForSkillID(int job, int slot) {
    if (slot == 3)
        return kSharedSkill4;
    if (slot == 4)
        return kSharedSkill5;
    if (job >= 1 && job <= kJobs && slot >= 0 && slot < kJobSlots)
        return kJobSkills[job - 1][slot];
    return -1;
}

int Utils::getForJobForIndexToID(int job, int index) {
    if (index >= 1 && index <= kJobSlots)
        return 51000 + 10 * job + index;
    if (index == 4)
        return kSharedSkill4;
    if (index == 5)
        return kSharedSkill5;
    return 0;
}

int Utils::getSkillForIndex(int skillId) {
    if (isJobSkillInSlot(skillId, 1))
        return 2;
    if (isJobSkillInSlot(skillId, 2))
        return 3;
    if (skillId == kSharedSkill4)
        return 4;
    if (skillId == kSharedSkill5)
        return 5;
    return 1;
}

bool Utils::isQunGongSkill(int skillId) {
    return isJobSkillInSlot(skillId, 2);
}

bool Utils::isLYhSkill(int skillId) {
    return skillId >= kFurnaceSkillFirst && skillId <= kFurnaceSkillLast;
}

bool Utils::isActiveSkill(int skillId, bool withFurnace) {
    if (isJobSkill(skillId) || skillId == kActiveSkillExtra || skillId == kSharedSkill4 ||
        skillId == kSharedSkill5)
        return true;
    return withFurnace && isLYhSkill(skillId);
}

std::string Utils::getFactionName(int faction) {
    return Language::GetText(textFor(kFactionTexts, faction, kFactionTextOther));
}

int Utils::conversionServerFactionIdToLocal(int faction) {
    return faction;
}

std::string Utils::getXueMaiName(int kind) {
    return Language::GetText(textFor(kBloodlineTexts, kind, kBloodlineTextOther));
}

std::string Utils::getGemsType(int kind) {
    const int textId = textFor(kGemTexts, kind, 0);
    return textId ? rawText(textId) : std::string();
}

std::string Utils::getPercentageName(int value) {
    for (const BandText& band : kPercentageTexts)
        if (value <= band.upTo)
            return rawText(band.textId);
    return rawText(kPercentageTextTop);
}

std::string Utils::getEquipName(int kind) {
    const int count = static_cast<int>(sizeof kEquipNames / sizeof kEquipNames[0]);
    return kind >= 0 && kind < count ? kEquipNames[kind] : kEquipNameOther;
}

int Utils::getWingLevel(int position) {
    const int count = static_cast<int>(sizeof kWingLevels / sizeof kWingLevels[0]);
    return position >= 1 && position <= count ? kWingLevels[position - 1] : kWingLevelOther;
}

int Utils::getTargetItemNum(int itemId) {
    Events::EVENTPARAM query;
    query.nParam1[0] = itemId;
    if (Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, &query) > 0)
        return query.nParam1[1];
    return 0;
}

bool Utils::isMyselfWithID(int roleId) {
    NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    return player && roleId != 0 && player->m_nPlayerID == roleId;
}

int Utils::transformMapResourceID(int mapId) {
    return mapId;
}

bool Utils::judgeJumpMapResLevelRank(int mapId, engine::Node*, engine::Ref*, SelCallFuncO, engine::Ref*,
                                     engine::Ref*) {
    lookUpMap(mapId);
    return true;
}

bool Utils::judgeJumpMapResLevelRankOnlyConfirm(int mapId, engine::Node*, engine::Ref*, SelCallFuncO,
                                                engine::Ref*, engine::Ref*) {
    lookUpMap(mapId);
    return true;
}
