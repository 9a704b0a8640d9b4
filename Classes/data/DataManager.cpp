/*
 * Builds, hands out and tears down the one shared client state. Creation runs three steps: the
 * feature records with the mount tables, the host's memory size, then the duel tables and the
 * remaining stores. After that, callers reach records and containers through the getters, which
 * tolerate a missing one, and message-driven changes such as the guide reset or the gift countdown
 * edit the state in place. Destruction empties the containers before the members release them.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/DemonBlackMarket/DemonBlackMarketData.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/GoodsData.h"
#include "data/HerbalGarden/FarmData.h"
#include "data/OpenServer/OSData.h"
#include "data/activity/ActTimeDataMgr.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/activity/NetActivityUpdate.h"
#include "data/activity/VipGiftData.h"
#include "data/boss/BossRefreshData.h"
#include "data/chat/ChatData.h"
#include "data/cimelia/CimeliaData.h"
#include "data/hook/HookData.h"
#include "data/hook/HookData2.h"
#include "data/horse/HorseData.h"
#include "data/instance/InstanceData.h"
#include "data/map/MapTransportData.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "data/social/SocialData.h"
#include "data/task/TaskData.h"
#include "data/team/TeamInformationData.h"
#include "data/tip/TipIconFactory.h"
#include "data/vip/CorvaneData.h"
#include "data/vip/VipData.h"
#include "db/CLanguageData.h"
#include "db/CSkillData.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/jni/Jni.h"

namespace {

constexpr const char* kSource = "Classes/data/DataManager";

// Owns one reference, taken in getInstance and given back in purgeSharedDataManager.
DataManager* s_sharedDataManager = nullptr;

// Sheet counts: model id, "a" sheets, "b" sheets.
struct SheetCount {
    int model;
    int a;
    int b;
};

// Each row is split over two dictionaries under the same model id: 777830 gives 4 in the "a" table
// and 3 in the "b" table.
const SheetCount kMountSheets[] = {
    {777803, 3, 3}, {777811, 3, 3}, {777812, 4, 4}, {777814, 3, 3}, {777830, 4, 3},
    {777831, 3, 3}, {777833, 7, 7}, {777869, 5, 5}, {778324, 4, 4}, {780001, 4, 3},
};

const SheetCount kMountWeaponSheets[] = {
    {777835, 1, 1}, {777840, 1, 1}, {777931, 2, 1}, {777932, 1, 1},
    {777933, 1, 1}, {777934, 1, 1}, {778453, 2, 2}, {778454, 1, 1},
};

// The scripted arena duel's opponents, index 1 to 4.
struct GuideDuelPlayer {
    int job;
    int head;
    int clothes;
    int weapon;
    int skill;
};

// The row order decides the index. createTablesAndStores numbers the rows from 1, so the first
// row, with job 3 and head 7001, answers index 1; moving a row moves its opponent.
const GuideDuelPlayer kGuideDuelPlayers[] = {
    {3, 7001, 103211, 101211, 51012},
    {4, 7002, 103221, 101221, 51022},
    {1, 7003, 103231, 101231, 51032},
    {2, 7004, 103241, 101241, 51042},
};

// Copied in this order into chatFaceFrames, so an emoticon's place here, counted from 0, is its
// place there. There are 33 entries.
const int kChatFaceFrames[] = {2, 5, 9, 2, 2, 3, 7, 5, 6, 6, 2, 5, 2, 3, 2, 6, 6,
                               7, 2, 9, 7, 6, 8, 6, 5, 7, 2, 5, 2, 6, 2, 6, 2};

template <class Container> engine::RefPtr<Container> newContainer() {
    return engine::RefPtr<Container>(Container::create());
}

// A missing table, an unknown key and a value of another class all give 0, so a caller cannot tell
// these from a stored 0.
int integerFor(const engine::IntDictionary* table, int key) {
    if (!table)
        return 0;
    // dynamic_cast passes a null pointer through as null, so the one check below covers both a
    // missing entry and one of the wrong class.
    const auto* value = dynamic_cast<const engine::Integer*>(table->objectForKey(key));
    return value ? value->getValue() : 0;
}

// The record itself, after the check line when it is missing.
template <class Record> Record* reported(const HeldRecord<Record>& record, const char* function, int line) {
    // The caller passes its own name and line, so the log points at the getter that was asked and
    // not at this helper.
    if (!record)
        engine::checkLine(kSource, function, line);
    return record.get();
}

} // namespace

DataManager* DataManager::getInstance() {
    if (!s_sharedDataManager) {
        // The pointer is set only after create has returned. Code that runs inside create must
        // therefore not call getInstance: it would still find null and start another build.
        s_sharedDataManager = create();
        // create hands back an auto-released object; without this reference the static pointer
        // would outlive it.
        s_sharedDataManager->retain();
    }
    return s_sharedDataManager;
}

DataManager* DataManager::create() {
    // The set-up steps report success whatever they produced. A record that could not be made
    // leaves its holder null, which readers have to expect.
    return engine::adoptCreated(new (std::nothrow) DataManager(), [](DataManager* manager) {
        manager->createRecords();
        manager->readDeviceMemory();
        manager->createTablesAndStores();
        manager->activityRewardCount = 0;
        manager->newcomerGiftId = -1;
        return true;
    });
}

void DataManager::purgeSharedDataManager() {
    DataManager* manager = s_sharedDataManager;
    // Forgotten before it is released, so code that runs during the destruction and calls
    // getInstance gets a new instance, not the dying one.
    s_sharedDataManager = nullptr;
    engine::releaseIf(manager);
}

void DataManager::clearDataManager() {
    purgeSharedDataManager();
}

// The body runs before the members are destroyed, so the containers are still there to be emptied.
DataManager::~DataManager() {
    // Whoever else still holds one of the containers finds it empty.
    emptyContainers();
}

// No step of create makes m_pOSData, m_pMonsterData or m_pNpcData; these stay null until something
// hands them a record.
void DataManager::createRecords() {
    m_pGoodsData.hold(GoodsData::create());
    m_pPlayerBaseAttribute.hold(PlayerBaseAttribute::createPlayerBaseAttribute());
    m_pNetPlayerData.hold(NetPlayerData::create());
    m_pSkillData.hold(PlayerSkillData::createPlayerSkillData());
    m_pVipData.hold(VipData::create());
    m_pHorseData.hold(HorseData::create());
    m_pTeamData.hold(TeamInformationData::create());
    m_pTaskData.hold(TaskData::create());
    m_pBossRefreshData.hold(BossRefreshData::create());
    m_pMapTransportData.hold(MapTransportData::create());
    m_pSocialData.hold(SocialData::create());
    m_pChatData.hold(ChatData::create());
    m_pChatSocialData.hold(ChatSocialData::create());
    m_pCimeliaData.hold(CimeliaData::create());
    m_pTipIconFactory.hold(TipIconFactory::create());
    m_pInstanceData.hold(InstanceData::create());

    createPlist_horse_num_a = newContainer<engine::IntDictionary>();
    createPlist_horse_num_b = newContainer<engine::IntDictionary>();
    // Both tables get an entry for each row, so a model found in one is also found in the other.
    for (const SheetCount& row : kMountSheets) {
        createPlist_horse_num_a->setObject(engine::Integer::create(row.a), row.model);
        createPlist_horse_num_b->setObject(engine::Integer::create(row.b), row.model);
    }
    createPlist_horse_weapon_num_a = newContainer<engine::IntDictionary>();
    createPlist_horse_weapon_num_b = newContainer<engine::IntDictionary>();
    for (const SheetCount& row : kMountWeaponSheets) {
        createPlist_horse_weapon_num_a->setObject(engine::Integer::create(row.a), row.model);
        createPlist_horse_weapon_num_b->setObject(engine::Integer::create(row.b), row.model);
    }

    // The caches start empty. A look-up that finds nothing here means only that the entry has not
    // been cached, not that it does not exist.
    m_pSkillCache = newContainer<engine::IntDictionary>();
    m_pLanguageCache = newContainer<engine::IntDictionary>();
    m_pLanguageFlashCache = newContainer<engine::IntDictionary>();
    m_pLanguageFlashKeyCache = newContainer<engine::Dictionary>();
    m_pOtherDataCache = newContainer<engine::Array>();
    m_pMonsterDataCache = newContainer<engine::Array>();

    m_pFarmData.hold(FarmData::create());
    m_pHookData.hold(HookData::create());
    m_pHookData2.hold(HookData2::create());
    m_pActivityOnLineData.hold(ActivityOnLineData::create());
    m_pActivityUIFirstRechargeData.hold(ActivityUIFirstRechargeData::create());
    m_pVipGiftData.hold(VipGiftData::create());
    m_pActivityUpdate.hold(NetActivityUpdate::create());

    m_pDropData = newContainer<engine::Array>();
    m_pWeaponData = newContainer<engine::IntDictionary>();
    m_pAchieveData = newContainer<engine::Array>();
    m_pLianYaoDict = newContainer<engine::IntDictionary>();
    m_pShengWangShopDatas = newContainer<engine::Array>();
    m_pUIOpenActions = newContainer<engine::Array>();
    m_pInviteDatas = newContainer<engine::Array>();
    m_pSitDatas = newContainer<engine::Array>();
    m_pBHFlagData = newContainer<engine::Array>();
    m_pHelperNeedData = newContainer<engine::Array>();
    m_pOpenServerItemData = newContainer<engine::Array>();
    m_pOpenServerContentData = newContainer<engine::Array>();
    m_pRiseOrderData = newContainer<engine::Array>();
    m_pReachData = newContainer<engine::Array>();
    m_pHelperProAData = newContainer<engine::Array>();
    m_pHelperProBData = newContainer<engine::Array>();
    m_pHelperProCData = newContainer<engine::Array>();
}

void DataManager::readDeviceMemory() {
    engine::log("getSystemTotalMemorySize");
    const std::string& channelClass = SDK_Tlatform::getTlatform()->m_strPlatformClass;
    engine::jni::StaticMethod method;
    // An empty class name skips the look-up and leaves the method unset, which ends this step
    // below just as a failed look-up does. The signature "()I" stands for no arguments and an int
    // result, matching callInt.
    if (!channelClass.empty())
        method = engine::jni::findStaticMethod(channelClass.c_str(), "getSystemTotalMemorySize", "()I");
    engine::log("...isHave:%d", method ? 1 : 0);
    if (!method)
        return;
    // A call the host refused leaves the low-end defaults, as a missing method does.
    if (std::optional<jint> megabytes = engine::jni::callInt(method)) {
        // The limit itself counts as low-end: 512 gives false, 513 gives true. When the host gives
        // no answer, isHigh stays false while totalMemoryMb stays 1024, so neither value can be
        // worked out from the other.
        isHigh = *megabytes > 512;
        totalMemoryMb = *megabytes;
    }
}

void DataManager::createTablesAndStores() {
    m_pGuideDuelPlayerJob = newContainer<engine::IntDictionary>();
    m_pGuideDuelPlayerHead = newContainer<engine::IntDictionary>();
    m_pGuideDuelPlayerClothes = newContainer<engine::IntDictionary>();
    m_pGuideDuelPlayerWeapon = newContainer<engine::IntDictionary>();
    m_pGuideDuelPlayerSkill = newContainer<engine::IntDictionary>();
    int index = 1;
    // The five tables share one index, so reading them all with the same index describes a single
    // opponent.
    for (const GuideDuelPlayer& player : kGuideDuelPlayers) {
        m_pGuideDuelPlayerJob->setObject(engine::Integer::create(player.job), index);
        m_pGuideDuelPlayerHead->setObject(engine::Integer::create(player.head), index);
        m_pGuideDuelPlayerClothes->setObject(engine::Integer::create(player.clothes), index);
        m_pGuideDuelPlayerWeapon->setObject(engine::Integer::create(player.weapon), index);
        m_pGuideDuelPlayerSkill->setObject(engine::Integer::create(player.skill), index);
        ++index;
    }

    m_pAchShareData = newContainer<engine::IntDictionary>();
    m_pDayShareData = newContainer<engine::IntDictionary>();
    m_pNetOtherPlayerStallList.hold(NetOtherPlayerStallList::create());
    m_pChatFaceArray = newContainer<engine::Array>();
    chatFaceFrames.assign(std::begin(kChatFaceFrames), std::end(kChatFaceFrames));
    m_pCorvaneNewHandData.hold(CorvaneNewHandData::create());
    m_pCorvaneDayGrade.hold(CorvaneDayGrade::create());
    m_pCorvaneDayDataList.hold(CorvaneDayDataList::create());
    m_pCorvaneDayData.hold(CorvaneDayData::create());
    m_pDigTreasureData.hold(DigTreasureData::create());
    m_pDemonBlackMarketData.hold(DemonBlackMarketData::create());
    m_pActTimeDataMgr.hold(ActTimeDataMgr::create());
}

// Removes the entries but keeps the container objects. A container member added to the class has
// to be added to one of these lists too, or another holder would still see its entries after the
// state is gone.
void DataManager::emptyContainers() {
    for (engine::RefPtr<engine::Array>* list :
         {&m_pBHFlagData, &m_pHelperNeedData, &m_pOpenServerItemData, &m_pOpenServerContentData,
          &m_pRiseOrderData, &m_pReachData, &m_pHelperProAData, &m_pHelperProBData, &m_pHelperProCData,
          &m_pOtherDataCache, &m_pMonsterDataCache, &m_pDropData, &m_pAchieveData, &m_pShengWangShopDatas,
          &m_pUIOpenActions, &m_pInviteDatas, &m_pSitDatas, &m_pChatFaceArray}) {
        // A container that could not be made is passed over.
        if (*list)
            (*list)->removeAllObjects();
    }
    for (engine::RefPtr<engine::IntDictionary>* table :
         {&m_pSkillCache, &m_pLanguageCache, &m_pLanguageFlashCache, &m_pWeaponData, &m_pLianYaoDict,
          &m_pAchShareData, &m_pDayShareData, &createPlist_horse_num_a, &createPlist_horse_num_b,
          &createPlist_horse_weapon_num_a, &createPlist_horse_weapon_num_b, &m_pGuideDuelPlayerJob,
          &m_pGuideDuelPlayerHead, &m_pGuideDuelPlayerClothes, &m_pGuideDuelPlayerWeapon,
          &m_pGuideDuelPlayerSkill}) {
        if (*table)
            (*table)->removeAllObjects();
    }
    // Handled apart because it is a Dictionary, looked up by text key, and does not fit the list
    // of IntDictionary members above.
    if (m_pLanguageFlashKeyCache)
        m_pLanguageFlashKeyCache->removeAllObjects();
}

void DataManager::setOSData(OSData* data) {
    if (data == m_pOSData.get())
        return;
    // Null is accepted and leaves no notice. hold converts the record to its base class and so
    // needs the complete OSData, which is included here and only declared in the header.
    m_pOSData.hold(data);
}

// The key is read from the record itself, so its id must be filled in before the call; changing
// the id later leaves the entry under the old key. Null is ignored.
void DataManager::addSkillToCache(CSkillData* data) {
    if (data && m_pSkillCache)
        m_pSkillCache->setObject(data, data->m_nSkillID);
}

CSkillData* DataManager::getSkillDataForCache(int id) const {
    return m_pSkillCache ? m_pSkillCache->objectForKeyAs<CSkillData>(id) : nullptr;
}

// Follows the same rule as addSkillToCache: the id must be set first, and null is ignored.
void DataManager::addLanguageToCache(CLanguageData* data) {
    if (data && m_pLanguageCache)
        m_pLanguageCache->setObject(data, data->m_nID);
}

CLanguageData* DataManager::getLanguageDataForCache(int id) const {
    return m_pLanguageCache ? m_pLanguageCache->objectForKeyAs<CLanguageData>(id) : nullptr;
}

PlayerBaseAttribute* DataManager::getPlayerBaseAttribute() const {
    return reported(m_pPlayerBaseAttribute, "getPlayerBaseAttribute", __LINE__);
}

PlayerSkillData* DataManager::getSkillData() const {
    return reported(m_pSkillData, "getSkillData", __LINE__);
}

VipData* DataManager::getVipData() const {
    return reported(m_pVipData, "getVipData", __LINE__);
}

NetActivityUpdate* DataManager::getActivityUpdate() const {
    return reported(m_pActivityUpdate, "getActivityUpdate", __LINE__);
}

HorseData* DataManager::getHorseData() const {
    return reported(m_pHorseData, "getHorseData", __LINE__);
}

// With the fixed rows, index 1 gives job 3 and index 4 gives job 2, while 0 or 5 falls through
// integerFor to 0. The four getters below work the same way on their own tables.
int DataManager::getGuideDuelPlayerJob(int index) const {
    return integerFor(m_pGuideDuelPlayerJob.get(), index);
}

int DataManager::getGuideDuelPlayerHead(int index) const {
    return integerFor(m_pGuideDuelPlayerHead.get(), index);
}

int DataManager::getGuideDuelPlayerClothes(int index) const {
    return integerFor(m_pGuideDuelPlayerClothes.get(), index);
}

int DataManager::getGuideDuelPlayerWeapon(int index) const {
    return integerFor(m_pGuideDuelPlayerWeapon.get(), index);
}

int DataManager::getGuideDuelPlayerSkill(int index) const {
    return integerFor(m_pGuideDuelPlayerSkill.get(), index);
}

void DataManager::resetStep() {
    // The list holds addresses, so the loop writes the members and not copies. A new guide flag
    // must be added here to be cleared with the others; guideLayoutWaiting is not listed and keeps
    // its value. Clearing realmOpened also makes isShowCloudWithGuide false unless guideOff is
    // set.
    for (bool* flag : {&mountOpened, &freeMountOpened, &progressFlag4, &instanceOpened, &faBaoOpened,
                       &demonPotOpened, &fightGuideShown, &quickButton3Opened, &yaoHunDone, &realmOpened,
                       &guildOpened, &guideCoverShown, &task152Done, &task112Done})
        *flag = false;
    guideStage = 0;
    // The dictionary object stays, so a pointer taken earlier from getWeaponData remains usable
    // and simply finds no entries.
    if (m_pWeaponData)
        m_pWeaponData->removeAllObjects();
}

void DataManager::leaveTimeHandler(int seconds) {
    ActivityOnLineData* online = m_pActivityOnLineData.get();
    // With no record, no running activity or one that has ended, the time is left alone and no
    // event is raised.
    if (!online || !online->getIsHaveActivity() || online->getIsActivityEnd())
        return;
    // Worked out in 64 bits because a negative number of seconds could overflow an int. With 300
    // left, 45 seconds away gives 255; with 30 left, the result of -15 is raised to 0.
    const int64_t left = static_cast<int64_t>(online->getTime()) - seconds;
    online->setTime(static_cast<int>(std::clamp<int64_t>(left, 0, INT_MAX)));
    // Raised after the new time is stored, so a listener that reads the record sees the reduced
    // countdown.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_REFRESH_COUNTDOWNREWARD);
}

void DataManager::setFactionWarWinnerName(const char* name) {
    // Checked first because a std::string must not be assigned from a null pointer. The old name
    // is cleared, so a winner from before is not shown as the current one.
    if (!name) {
        engine::checkLine(kSource, "setFactionWarWinnerName", __LINE__);
        factionWarRuleText.clear();
        return;
    }
    // The string takes its own copy of the characters, so the caller's buffer need not outlive the
    // call.
    factionWarRuleText = name;
}
