// Skills, effects, combos, animations and monsters.
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "db/CSkillData.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"
#include "db/TableRead.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/scene/game/EvenCut.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace {

constexpr const char* kSource = "Classes/db/DBManager";

constexpr const char* kSkillTable = "t_skill";
constexpr const char* kActionLenTable = "t_action_len";
constexpr const char* kSkillExchangeTable = "t_skill_exchange";
constexpr const char* kSkillEffectTable = "t_skill_effect";
constexpr const char* kSkillPreviewTable = "t_skill_preview";
constexpr const char* kSceneMonsterTable = "t_scene_monster_client";

// Columns of "t_skill".
enum SkillColumn {
    // Positions in a "t_skill" row; the gaps are columns not read by position here. A column added
    // or moved in the table shifts the later ones, so these numbers must change along with it.
    kSkillName = 1,
    kSkillCoolTime = 3,
    kSkillLinLi = 6,
    kSkillReach = 7,
    kSkillUseWay = 8,
    kSkillKind = 9,
    kSkillColumn12 = 12,
    kSkillDesc = 15,
    kSkillIcon = 34,
    kSkillGeneral = 37,
    kSkillColumn38 = 38,
};

constexpr int kActionLenFrames = 1;
constexpr int kSkillExchangeText = 1;
constexpr int kSkillEffectEvenCut = 21;
constexpr int kSkillEffectVipDesc = 31;

// Columns of "t_skill_preview".
enum PreviewColumn {
    kPreviewStandPoint = 1,
    kPreviewExtra = 2,
    kPreviewCount = 3,
    // The texts fill columns 4 to 7 and the values columns 8 to 11, so 8 - 4 leaves four pairs.
    // Text i belongs to value i.
    kPreviewFirstText = 4,
    kPreviewFirstValue = 8,
    kPreviewRepeatTime = 12,
    kPreviewDirection = 13,
    kPreviewHurtFactor = 14,
    kPreviewFatal = 15,
    kPreviewHurtTime = 16,
};
// The row has room for this many point texts and directions.
constexpr int kPreviewPairs = kPreviewFirstValue - kPreviewFirstText;

// Columns of "t_scene_monster_client".
constexpr int kSceneMonsterID = 1;
// Positions in map units are read as whole numbers and turned into floats when the point is built.
constexpr int kSceneMonsterX = 3;
constexpr int kSceneMonsterY = 4;

// The interface text naming a skill kind; every kind not listed is 2250.
struct SkillKindText {
    int kind;
    int textId;
};
const SkillKindText kSkillKindTexts[] = {
    {1, 100016}, {2, 100017}, {3, 2382}, {4, 100018},  {6, 2250},
    {7, 100019}, {8, 100020}, {9, 4300}, {10, 100021}, {11, 100022},
};
constexpr int kSkillKindTextOther = 2250;

// Takes the first entry with the kind, so the table needs no order. Kind 3 gives 2382, while kinds
// 0 and 5, which have no entry, fall through to 2250.
int skillKindText(int kind) {
    for (const SkillKindText& entry : kSkillKindTexts)
        if (entry.kind == kind)
            return entry.textId;
    return kSkillKindTextOther;
}

// Cool-downs are whole milliseconds; the record keeps seconds as a float,
// which does not hold most of them exactly, so the way back rounds.
int coolTimeMilliseconds(const CSkillData& skill) {
    // 0.7 seconds is held as about 0.69999999, which makes 699.99999 milliseconds; a plain cast
    // would cut that to 699, whereas rounding gives 700.
    return static_cast<int>(std::lround(static_cast<double>(skill.m_fCoolTime) * 1000.0));
}

} // namespace

// Looks in the DataManager cache first and reads the table when nothing is there. The caller gets
// a record in either case: an unknown id gives a newly created one that stays out of the cache, so
// asking for it again runs the select again.
CSkillData* DBManager::querySkill(int nSkillID) {
    DataManager* state = DataManager::getInstance();
    if (CSkillData* cached = state->getSkillDataForCache(nSkillID))
        return cached;
    CSkillData* skill = CSkillData::create();
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    // Remembered now because the statement is reset before the answer is needed for the second
    // time, at the caching step.
    const bool found = m_pDataInterface->hasRowData();
    if (found) {
        m_pDataInterface->resetColumn();
        TableRead in(m_pDataInterface.get());
        skill->read(in);
    }
    // The row must be fully read and the statement reset before the loop, because querySkillLen
    // runs its own select on the same m_pDataInterface.
    m_pDataInterface->resetStmt();
    for (int i = 0; i < 3; ++i) {
        // An effect id of 0 means no effect, so its length stays 0 and no query is spent on it.
        skill->m_nEffectFrames[i] = 0;
        if (skill->m_nEffectID[i] != 0)
            querySkillLen(skill->m_nEffectID[i], skill->m_nEffectFrames[i]);
    }
    // A skill the table lacks is not kept: a record of zeros filed under its
    // own id 0 would answer a later look-up of skill 0 (or hide the row once
    // it exists) wrongly.
    if (found)
        state->addSkillToCache(skill);
    return skill;
}

// Gives the same unit from both sources: the table column is taken as it stands, and the cached
// seconds are converted back. A cached skill costs no query, but this method does not put one into
// the cache itself.
void DBManager::querySkillColdTime(int nSkillID, int& coldTime) {
    if (CSkillData* cached = DataManager::getInstance()->getSkillDataForCache(nSkillID)) {
        coldTime = coolTimeMilliseconds(*cached);
        return;
    }
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    coldTime = m_pDataInterface->getIntDataFromColumn(kSkillCoolTime);
    m_pDataInterface->resetStmt();
}

// The querySkillUI overloads read the table directly and bypass the skill cache. They differ in
// which columns they hand out, and the argument list picks the overload.
void DBManager::querySkillUI(int nSkillID, std::string& name) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    name = m_pDataInterface->getDataFromColumn(kSkillName);
    m_pDataInterface->resetStmt();
}

void DBManager::querySkillUI(int nSkillID, std::string& name, int& iconID) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    name = m_pDataInterface->getDataFromColumn(kSkillName);
    iconID = m_pDataInterface->getIntDataFromColumn(kSkillIcon);
    m_pDataInterface->resetStmt();
}

// Here the cool-down is the raw column value, the whole milliseconds, and not the seconds a
// CSkillData holds.
void DBManager::querySkillUI(int nSkillID, std::string& name, std::string& desc, int& coolTime, int& iconID) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    name = m_pDataInterface->getDataFromColumn(kSkillName);
    desc = m_pDataInterface->getDataFromColumn(kSkillDesc);
    coolTime = m_pDataInterface->getIntDataFromColumn(kSkillCoolTime);
    iconID = m_pDataInterface->getIntDataFromColumn(kSkillIcon);
    m_pDataInterface->resetStmt();
}

void DBManager::querySkillUI(int nSkillID, int& linLi, int& reach, int& kindTextID, int& value12,
                             std::string& text38, std::string& name, std::string& desc, int& coolTime) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    linLi = m_pDataInterface->getIntDataFromColumn(kSkillLinLi);
    reach = m_pDataInterface->getIntDataFromColumn(kSkillReach);
    // The one output that is translated: the caller receives the id of an interface text, not the
    // kind. A kind of 4 arrives as 100018. The other outputs carry their columns unchanged.
    kindTextID = skillKindText(m_pDataInterface->getIntDataFromColumn(kSkillKind));
    value12 = m_pDataInterface->getIntDataFromColumn(kSkillColumn12);
    text38 = m_pDataInterface->getDataFromColumn(kSkillColumn38);
    name = m_pDataInterface->getDataFromColumn(kSkillName);
    desc = m_pDataInterface->getDataFromColumn(kSkillDesc);
    coolTime = m_pDataInterface->getIntDataFromColumn(kSkillCoolTime);
    m_pDataInterface->resetStmt();
}

int DBManager::querySkillUseWay(int nSkillID) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    const int useWay = m_pDataInterface->getIntDataFromColumn(kSkillUseWay);
    m_pDataInterface->resetStmt();
    return useWay;
}

// Returns the column's number as it is, so callers get an int and not a plain yes or no.
int DBManager::queryIsgeneralSkill(int nSkillID) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    const int general = m_pDataInterface->getIntDataFromColumn(kSkillGeneral);
    m_pDataInterface->resetStmt();
    return general;
}

void DBManager::querySkillIcon(int nSkillID, int& iconID) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    iconID = m_pDataInterface->getIntDataFromColumn(kSkillIcon);
    m_pDataInterface->resetStmt();
}

void DBManager::querySkillMsg(int nSkillID, std::string& name, int& iconID, std::string& desc) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    name = m_pDataInterface->getDataFromColumn(kSkillName);
    iconID = m_pDataInterface->getIntDataFromColumn(kSkillIcon);
    desc = m_pDataInterface->getDataFromColumn(kSkillDesc);
    m_pDataInterface->resetStmt();
}

void DBManager::querySkillLinLi(int nSkillID, int& linLi) {
    m_pDataInterface->selectData(kSkillTable, "f_id", nSkillID);
    linLi = m_pDataInterface->getIntDataFromColumn(kSkillLinLi);
    m_pDataInterface->resetStmt();
}

// Reads the frame count of one effect. querySkill calls it up to three times for a skill, so it
// has to leave the statement reset for the next call.
void DBManager::querySkillLen(int nEffectID, int& frames) {
    m_pDataInterface->selectData(kActionLenTable, "f_id", nEffectID);
    frames = m_pDataInterface->getIntDataFromColumn(kActionLenFrames);
    m_pDataInterface->resetStmt();
}

// The table is searched by f_skill_id, the skill the text belongs to, and not by a row id of its
// own.
void DBManager::querySkillExc(int nSkillID, std::string& text) {
    m_pDataInterface->selectData(kSkillExchangeTable, "f_skill_id", nSkillID);
    text = m_pDataInterface->getDataFromColumn(kSkillExchangeText);
    m_pDataInterface->resetStmt();
}

// Uses the effect record from querySkillEffect and runs no select here; an unknown effect clears
// all three outputs.
void DBManager::queryBuffIcon(int nEffectID, int& iconID, std::string& name, std::string& desc) {
    const T_SKILL_EFFECT* effect = querySkillEffect(nEffectID);
    iconID = effect ? effect->f_icon_id : 0;
    name = effect ? effect->f_name_i18n : std::string();
    desc = effect ? effect->f_desc_i18n : std::string();
}

// Reads the same table as queryEvenCut below, by position from the row, where queryBuffIcon takes
// named fields of a record.
void DBManager::queryVipDesc(int nEffectID, std::string& desc) {
    m_pDataInterface->selectData(kSkillEffectTable, "f_id", nEffectID);
    desc = m_pDataInterface->getDataFromColumn(kSkillEffectVipDesc);
    m_pDataInterface->resetStmt();
}

// This overload takes an effect id and reads one column. The overload with an EvenCut pointer
// takes a combo level instead, so the type of the second argument decides what the first one
// means.
void DBManager::queryEvenCut(int nEffectID, int& animationID) {
    m_pDataInterface->selectData(kSkillEffectTable, "f_id", nEffectID);
    animationID = m_pDataInterface->getIntDataFromColumn(kSkillEffectEvenCut);
    m_pDataInterface->resetStmt();
}

// Sets the display's time from the level's own row and returns the effect named by the level
// below. Level 3 uses the time of row 3 and the f_skill_effect_id of row 2. Level 1 has nothing
// below it and returns -1, as does an unknown level or a missing effect. An unknown level also
// sets the time to 0.
int DBManager::queryEvenCut(int nComboLevel, EvenCut* display) {
    int totalTime = 0;
    int effectID = -1;
    if (const T_CONTINUUM_KILL* combo = queryContinuumKill(nComboLevel)) {
        totalTime = combo->f_total_time;
        // The effect of a combo level is the one its level below names.
        if (combo->f_id > 1) {
            if (const T_CONTINUUM_KILL* below = queryContinuumKill(combo->f_id - 1))
                if (const T_SKILL_EFFECT* effect = querySkillEffect(below->f_skill_effect_id))
                    effectID = effect->f_effect_id;
        }
    }
    // A missing display is reported, yet the effect id is still returned, so the two results do
    // not depend on each other.
    if (display)
        display->setTotalTime(static_cast<float>(totalTime));
    else
        engine::checkLine(kSource, __func__, __LINE__);
    return effectID;
}

void DBManager::querySkillPreview(int nSkillID, int& extra, int& count, std::string& standPoint,
                                  engine::Array* pointTexts, int& direction, engine::Array* directions) {
    m_pDataInterface->selectData(kSkillPreviewTable, "f_skill_id", nSkillID);
    extra = m_pDataInterface->getIntDataFromColumn(kPreviewExtra);
    // This is the row's own number, handed out unchanged. With a count of 6 the caller sees 6,
    // although the loop below adds four pairs at most, so the arrays' own sizes tell how much was
    // added.
    count = m_pDataInterface->getIntDataFromColumn(kPreviewCount);
    standPoint = m_pDataInterface->getDataFromColumn(kPreviewStandPoint);
    direction = m_pDataInterface->getIntDataFromColumn(kPreviewDirection);
    // A count above the row's pairs would read the directions as texts and
    // the later columns as directions.
    for (int i = 0; i < count && i < kPreviewPairs; ++i) {
        // Each array may be null on its own and is then left out. Objects are appended, so what an
        // array already held stays in front.
        if (pointTexts)
            pointTexts->addObject(
                engine::String::create(m_pDataInterface->getDataFromColumn(kPreviewFirstText + i)));
        if (directions)
            directions->addObject(
                engine::Integer::create(m_pDataInterface->getIntDataFromColumn(kPreviewFirstValue + i)));
    }
}

// The flag is returned as well as written, so it can be tested in a condition; any number other
// than 0 in the column counts as true.
bool DBManager::querySkillPreviewHurt(int nSkillID, int& factor, bool& fatal) {
    m_pDataInterface->selectData(kSkillPreviewTable, "f_skill_id", nSkillID);
    factor = m_pDataInterface->getIntDataFromColumn(kPreviewHurtFactor);
    fatal = m_pDataInterface->getIntDataFromColumn(kPreviewFatal) != 0;
    return fatal;
}

// The value is both returned and written to the reference; querySkillPreviewHurtTime works the
// same way on its own column.
int DBManager::querySkillPreviewRepeatTime(int nSkillID, int& seconds) {
    m_pDataInterface->selectData(kSkillPreviewTable, "f_skill_id", nSkillID);
    seconds = m_pDataInterface->getIntDataFromColumn(kPreviewRepeatTime);
    return seconds;
}

int DBManager::querySkillPreviewHurtTime(int nSkillID, int& milliseconds) {
    m_pDataInterface->selectData(kSkillPreviewTable, "f_skill_id", nSkillID);
    milliseconds = m_pDataInterface->getIntDataFromColumn(kPreviewHurtTime);
    return milliseconds;
}

// Returns the avatar id and fills the monster on the side. An unknown model returns 0 before the
// monster is touched, so the monster keeps its earlier name, type and icon.
int DBManager::queryMonster(int nModelID, GeneralMonster* monster) {
    const T_MONSTER_MODEL* model = queryMonsterModel(nModelID);
    if (!model)
        return 0;
    if (monster) {
        monster->setName(model->f_name_i18n);
        monster->setType(model->f_type);
        monster->setIconID(model->f_head_icon_id);
    } else {
        // Reached when the model exists but there is no monster to fill; the avatar id is still
        // returned.
        engine::checkLine(kSource, __func__, __LINE__);
    }
    return model->f_avatar_id;
}

// An unknown model counts as having no shadow. The null test comes first and guards the field
// access behind it.
bool DBManager::queryMonsterShadow(int nModelID) {
    const T_MONSTER_MODEL* model = queryMonsterModel(nModelID);
    return model && model->f_shadow != 0;
}

std::string DBManager::queryMonsterName(int nModelID) {
    const T_MONSTER_MODEL* model = queryMonsterModel(nModelID);
    return model ? model->f_name_i18n : std::string();
}

int DBManager::queryMonsterIconID(int nModelID) {
    const T_MONSTER_MODEL* model = queryMonsterModel(nModelID);
    return model ? model->f_head_icon_id : 0;
}

// Gives the same avatar id as queryMonster, for callers without a monster to fill; 0 stands for an
// unknown model.
void DBManager::queryMonsterAvatarID(int nModelID, int& avatarID) {
    const T_MONSTER_MODEL* model = queryMonsterModel(nModelID);
    avatarID = model ? model->f_avatar_id : 0;
}

// Appends one point for each row of the map and does not clear the list, so points from an earlier
// call stay in it.
void DBManager::querySceneMonsterPoint(int nMapID, std::vector<MonsterPoint>& points) {
    m_pDataInterface->selectData(kSceneMonsterTable, "f_map_id", nMapID);
    // The end is tested first: a map without spawn points adds nothing.
    while (m_pDataInterface->hasRowData()) {
        MonsterPoint point;
        point.pos = engine::Point(static_cast<float>(m_pDataInterface->getIntDataFromColumn(kSceneMonsterX)),
                                  static_cast<float>(m_pDataInterface->getIntDataFromColumn(kSceneMonsterY)));
        point.monsterID = m_pDataInterface->getIntDataFromColumn(kSceneMonsterID);
        points.push_back(point);
        // Moves on after the row's columns have been copied; without this step the loop would read
        // the same row for ever.
        m_pDataInterface->nextRowData();
    }
    m_pDataInterface->resetStmt();
}
