/*
 * Supplies the create, init and destructor bodies of several client-state records. Containers are
 * made through createHeld and let go through releaseHeld, and those kept in arrays pass through
 * two local helpers that take a list of members. Two classes go further: a transport point can be
 * copied from another point or filled from a database row, and a skill slot is filled from the
 * player's skill book, the skill database and the client state's cool-down rule.
 */
#include <initializer_list>

#include "data/DataManager.h"
#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/arena/ShengWangData.h"
#include "data/demonpot/NetDemonPotData.h"
#include "data/hook/HookData2.h"
#include "data/map/MapTransportData.h"
#include "data/map/TransOutItem.h"
#include "data/other/ShenTongData.h"
#include "data/player/PlayerSkillData.h"
#include "data/recharge/RechargeData.h"
#include "data/skill/SkillData.h"
#include "db/DBManager.h"
#include "db/DBTables.h"

namespace {

// Creates every array in order; false at the first that cannot be made.
bool createArrays(std::initializer_list<engine::RefPtr<engine::Array>*> slots) {
    // The list carries pointers to the members, so the members themselves are filled. After a
    // failure the arrays already made stay in their slots, and the destructor's releaseArrays
    // takes them.
    for (engine::RefPtr<engine::Array>* slot : slots)
        if (!createHeld(*slot))
            return false;
    return true;
}

void releaseArrays(std::initializer_list<engine::RefPtr<engine::Array>*> slots) {
    for (engine::RefPtr<engine::Array>* slot : slots)
        releaseHeld(*slot);
}

} // namespace

SubLineData* SubLineData::create() {
    return createRecord<SubLineData>();
}

MapTransportData* MapTransportData::create() {
    return createRecord<MapTransportData>();
}

MapTransportData::~MapTransportData() {
    releaseArrays({&m_arrSubLine});
}

bool MapTransportData::init() {
    return createArrays({&m_arrSubLine});
}

TransOutItem* TransOutItem::create() {
    return createRecord<TransOutItem>();
}

TransOutItem* TransOutItem::create(const TransOutItem* other) {
    TransOutItem* item = create();
    // A null source still yields a point, just with the values create left in it.
    if (item && other) {
        item->m_nTransportID = other->m_nTransportID;
        item->m_nPosX = other->m_nPosX;
        item->m_nPosY = other->m_nPosY;
        item->m_bEnabled = other->m_bEnabled;
        item->m_nTargetScene = other->m_nTargetScene;
        item->m_nSceneID = other->m_nSceneID;
    }
    return item;
}

TransOutItem* TransOutItem::create(const T_TRANSPORT* row) {
    // Unlike the copy above, a null row yields no point at all.
    if (!row)
        return nullptr;
    TransOutItem* item = create();
    if (!item)
        return nullptr;
    item->m_nTransportID = row->f_id;
    item->m_nSceneID = row->f_map_id;
    item->m_nPosX = row->f_x;
    item->m_nPosY = row->f_y;
    item->m_nTargetScene = row->f_target_map_id;
    // Set without reading the row: every point taken from the table starts enabled.
    item->m_bEnabled = 1;
    return item;
}

HookData2* HookData2::create() {
    return createRecord<HookData2>();
}

HookData2::~HookData2() {
    releaseArrays({&m_arrGoods, &m_arrCount});
}

bool HookData2::init() {
    return createArrays({&m_arrGoods, &m_arrCount});
}

ShengWangData* ShengWangData::create() {
    return createRecord<ShengWangData>();
}

ShenTongData* ShenTongData::create() {
    return createRecord<ShenTongData>();
}

ShenTongData::~ShenTongData() {
    releaseHeld(m_dicShenTong);
}

bool ShenTongData::init() {
    return createHeld(m_dicShenTong);
}

RechargeData* RechargeData::create() {
    return createRecord<RechargeData>();
}

RechargeData::~RechargeData() {
    releaseArrays({&m_arrTierValue1, &m_arrTierPrice, &m_arrTierValue3});
}

bool RechargeData::init() {
    return createArrays({&m_arrTierValue1, &m_arrTierPrice, &m_arrTierValue3});
}

// The dictionary is made in the constructor, where the other records with containers here make
// theirs in init.
NetDemonPotData::NetDemonPotData() {
    createHeld(m_dicMonster);
}

NetDemonPotData::~NetDemonPotData() {
    releaseHeld(m_dicMonster);
}

NetDemonPotData* NetDemonPotData::create() {
    return createRecord<NetDemonPotData>();
}

SkillData* SkillData::create() {
    return createRecord<SkillData>();
}

SkillData* SkillData::createSlot(int nSkillID) {
    SkillData* slot = create();
    if (!slot)
        return nullptr;
    // The slot starts out empty, with id 0 and no cool-down, and is returned like that when the
    // skill is not learned. Callers tell the two apart by the id.
    slot->m_nId = 0;
    slot->m_fCoolTime = 0.0f;
    DataManager* state = DataManager::getInstance();
    const PlayerSkillData* book = state->getSkillData();
    const auto* skill =
        book && book->m_dicWugong ? book->m_dicWugong->objectForKeyAs<WugongData>(nSkillID) : nullptr;
    // A learned skill needs an entry in the book with a level of at least 1; an entry at level 0
    // counts as not learned.
    if (!skill || skill->m_nLevel < 1)
        return slot;
    // Stays 0 when there is no database, and the skill still gets its slot.
    int coldTime = 0;
    if (DBManager* database = DBManager::getInstance())
        database->querySkillColdTime(nSkillID, coldTime);
    slot->m_nId = nSkillID;
    // Milliseconds become seconds, in float so the fraction survives: 1500 after getCoolingTime
    // gives 1.5.
    slot->m_fCoolTime = static_cast<float>(state->getCoolingTime(coldTime)) / 1000.0f;
    return slot;
}
