#pragma once
// The client state: everything the client knows about the logged-in player and
// the world around it between messages. Message handlers write into it;
// windows, the HUD, the game scene and the map read from it. It makes no
// network or file access of its own; the one outside call is the host's memory
// size, asked once when it is built. Main thread only, nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "data/EmailListData.h"
#include "data/RecordField.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ActTimeDataMgr;
class ActivityTimeData;
class ActivityOnLineData;
class ActivityUIFirstRechargeData;
class BaseTipItem;
class BHFlagItem;
class BossRefreshData;
class ChatData;
class ChatSocialData;
class CimeliaData;
class CimeliaItem;
class CLanguageData;
class CSkillData;
class CorvaneDayData;
class CorvaneDayDataList;
class CorvaneDayGrade;
class CorvaneNewHandData;
class DemonBlackMarketData;
class DigTreasureData;
class FarmData;
class GoodsData;
class HelperNeedDB;
class HelperProA_DB;
class HelperProB_DB;
class HelperProC_DB;
class HookData;
class HookData2;
class HorseData;
class InstanceData;
class MapTransportData;
class MonsterData;
class NetActivityUpdate;
class NetOtherPlayerStallList;
class NetPlayerData;
class NetMonsterData;
class NpcData;
class OpenServerDB;
class OpenServerItemDB;
class OtherPlayerData;
class OSData;
class PlayerBaseAttribute;
class PlayerSkillData;
class Reach_DB;
class RiseOrder_DB;
class RiseOrderChapter_DB;
class SocialData;
class TaskData;
class TeamInformationData;
class TipIconFactory;
class VipData;
class VipGiftData;

// A record the client state owns, retained while it is held. The record's
// class needs to be complete only where a record is handed over, so the state
// can declare the records of every feature without including them all.
template <class Record> class HeldRecord {
public:
    HeldRecord() = default;
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;
    ~HeldRecord() { reset(); }

    Record* get() const { return m_pRecord; }
    Record* operator->() const { return m_pRecord; }
    explicit operator bool() const { return m_pRecord != nullptr; }

    // Retains the new record before releasing the old one, so holding the
    // record already held keeps it alive.
    void hold(Record* record) {
        const engine::RefPtr<engine::Ref> old = std::move(m_pOwner); // let go last
        m_pOwner = static_cast<engine::Ref*>(record);
        m_pRecord = record;
    }
    void reset() {
        const engine::RefPtr<engine::Ref> old = std::move(m_pOwner); // let go last
        m_pRecord = nullptr;
    }

private:
    Record* m_pRecord = nullptr;
    engine::RefPtr<engine::Ref> m_pOwner;
};

// One entry of the activity reward list.
struct ActivityRewardEntry {
    int16_t type = 0;
    // 1: the reward can be claimed.
    uint8_t state = 0;
};

class DataManager : public engine::Ref {
public:
    // Built with create on first use.
    static DataManager* getInstance();
    // A new instance with every start value, its records and fixed tables;
    // auto-released.
    static DataManager* create();
    // Both destroy the instance and forget it; the next getInstance builds a
    // fresh one.
    static void purgeSharedDataManager();
    static void clearDataManager();

    ~DataManager() override;

    // ---- State switches, in their fixed slot order ----
    RECORD_PROPERTY(bool, m_bFrontDuelGuide, FrontDuelGuide, false)
    RECORD_PROPERTY(int, m_nShenTongTime, ShenTongTime, 0)
    RECORD_PROPERTY(int, m_nPlayerID, PlayerID, 0)
    RECORD_PROPERTY(bool, m_bTaskRun, TaskRun, false)
    RECORD_PROPERTY(bool, m_bDuelGuide, DuelGuide, false)
    RECORD_PROPERTY(int, m_nDuelGuideStep, DuelGuideStep, -1)
    RECORD_PROPERTY(int, m_nDuelGuideJumpStep, DuelGuideJumpStep, -1)
    RECORD_PROPERTY(bool, m_bUISit, UISit, false)
    RECORD_PROPERTY(bool, m_bInstanceGuide, InstanceGuide, false)
    RECORD_PROPERTY(int, m_nActivityFlickerNum, ActivityFlickerNum, 0)
    RECORD_PROPERTY(bool, m_bZhiZun, ZhiZun, false)
    RECORD_PROPERTY(bool, m_bXYZPan, XYZPan, false)
    RECORD_PROPERTY(bool, m_bKFHDong, KFHDong, false)
    RECORD_PROPERTY(bool, m_bAnalogyAnimation, AnalogyAnimation, false)
    RECORD_PROPERTY(int, m_nAnalogyAnimationType, AnalogyAnimationType, 0)
    RECORD_PROPERTY(bool, m_bIsAnalogyAnimation, IsAnalogyAnimation, false)
    RECORD_PROPERTY(int, m_nIsAnalogyAnimationNet, IsAnalogyAnimationNet, 0)
    RECORD_PROPERTY(int, m_nFristPayType, FristPayType, 0)
    RECORD_PROPERTY(int, m_nFactionZhuWeiIsOpen, FactionZhuWeiIsOpen, 0)
    RECORD_PROPERTY(int, m_nInstanceGuideStep, InstanceGuideStep, 0)
    RECORD_PROPERTY(float, m_fAttackTimeRecord, AttackTimeRecord, 0.0f)

public:
    virtual OSData* getOSData() const { return m_pOSData.get(); }
    // Retains the new notice and releases the old one.
    virtual void setOSData(OSData* data);

    RECORD_PROPERTY(bool, m_bTeamServerDuelAddCheck, TeamServerDuelAddCheck, true)
    RECORD_PROPERTY(int, m_nTeamServerDuelInto, TeamServerDuelInto, 0)

public:
    // ---- Scene identity ----
    int currentSceneId = 0;
    int previousSceneId = 0;

    // ---- Login, purchase and platform values ----
    int loginNoticeState = 0;
    std::string loginNoticeTitle;
    std::string loginNoticeContent;
    // The order id of the last accepted purchase deal; the publisher's payment
    // call hands it to the host.
    std::string payOrderId;
    // Account type "zelq" when true, "ol" when false.
    bool zelqAccount = true;
    int zelqMallValue = 0;

    // ---- Caches the configuration database reads through ----
    // Stores the skill under its skill id (replacing an entry of that id).
    void addSkillToCache(CSkillData* data);
    CSkillData* getSkillDataForCache(int id) const;
    // Stores the message text under its id (replacing an entry of that id).
    void addLanguageToCache(CLanguageData* data);
    CLanguageData* getLanguageDataForCache(int id) const;
    // Interface texts looked up by id, and apart from them those looked up by
    // key, so that neither kind answers a look-up of the other.
    engine::IntDictionary* getLanguageFlashCache() const { return m_pLanguageFlashCache.get(); }
    engine::Dictionary* getLanguageFlashKeyCache() const { return m_pLanguageFlashKeyCache.get(); }

    // ---- Feature records and lists ----
    // The five below write a check line to the error log when the record is
    // missing, and return it all the same.
    PlayerBaseAttribute* getPlayerBaseAttribute() const;
    PlayerSkillData* getSkillData() const;
    VipData* getVipData() const;
    NetActivityUpdate* getActivityUpdate() const;
    HorseData* getHorseData() const;

    GoodsData* getGoodsData() const { return m_pGoodsData.get(); }
    ActivityOnLineData* getActivityOnLineData() const { return m_pActivityOnLineData.get(); }
    ActivityUIFirstRechargeData* getActivityUIFirstRechargeData() const {
        return m_pActivityUIFirstRechargeData.get();
    }
    VipGiftData* getVipGiftData() const { return m_pVipGiftData.get(); }
    TeamInformationData* getTeamData() const { return m_pTeamData.get(); }
    TaskData* getTaskData() const { return m_pTaskData.get(); }
    BossRefreshData* getBossRefreshData() const { return m_pBossRefreshData.get(); }
    InstanceData* getInstanceData() const { return m_pInstanceData.get(); }
    HookData* getHookData() const { return m_pHookData.get(); }
    HookData2* getHookData2() const { return m_pHookData2.get(); }
    CorvaneNewHandData* getCorvaneNewHandData() const { return m_pCorvaneNewHandData.get(); }
    CorvaneDayGrade* getCorvaneDayGrade() const { return m_pCorvaneDayGrade.get(); }
    CorvaneDayDataList* getCorvaneDayDataList() const { return m_pCorvaneDayDataList.get(); }
    CorvaneDayData* getCorvaneDayData() const { return m_pCorvaneDayData.get(); }

    engine::IntDictionary* getLianYaoDict() const { return m_pLianYaoDict.get(); }
    engine::Array* getDropData() const { return m_pDropData.get(); }
    // Bag position to the comparison value; emptied by resetStep.
    engine::IntDictionary* getWeaponData() const { return m_pWeaponData.get(); }
    engine::Array* getAchieveData() const { return m_pAchieveData.get(); }
    engine::Array* getShengWangShopDatas() const { return m_pShengWangShopDatas.get(); }
    // Callback-event ids (integer objects) raised after the next load.
    engine::Array* getUIOpenActions() const { return m_pUIOpenActions.get(); }
    // The animated emoticon sprites alive now.
    engine::Array* getChatFaceArray() const { return m_pChatFaceArray.get(); }
    engine::Array* getInviteDatas() const { return m_pInviteDatas.get(); }
    engine::Array* getSitDatas() const { return m_pSitDatas.get(); }
    engine::IntDictionary* getAchShareData() const { return m_pAchShareData.get(); }
    engine::IntDictionary* getDayShareData() const { return m_pDayShareData.get(); }
    // Entities announced while no game scene runs, replayed when it is built.
    engine::Array* getOtherDataCache() const { return m_pOtherDataCache.get(); }
    engine::Array* getMonsterDataCache() const { return m_pMonsterDataCache.get(); }

    // Records without an accessor: handlers and windows use them directly.
    HeldRecord<NetPlayerData> m_pNetPlayerData;
    HeldRecord<MapTransportData> m_pMapTransportData;
    HeldRecord<SocialData> m_pSocialData;
    HeldRecord<ChatData> m_pChatData;
    HeldRecord<ChatSocialData> m_pChatSocialData;
    HeldRecord<CimeliaData> m_pCimeliaData;
    HeldRecord<TipIconFactory> m_pTipIconFactory;
    HeldRecord<FarmData> m_pFarmData;
    HeldRecord<NetOtherPlayerStallList> m_pNetOtherPlayerStallList;
    HeldRecord<DigTreasureData> m_pDigTreasureData;
    HeldRecord<DemonBlackMarketData> m_pDemonBlackMarketData;
    HeldRecord<ActTimeDataMgr> m_pActTimeDataMgr;
    HeldRecord<MonsterData> m_pMonsterData;

    // Reduced art on low-end devices; decided once when the state is built.
    bool getIsHigh() const { return isHigh; }
    void setIsHigh(bool value) { isHigh = value; }
    // The host's total memory in MB (1024 when the host cannot tell).
    int totalMemoryMb = 1024;

    // The NPC shop's price factor.
    float taxRate = 0.0f;
    bool zhaoHunFree = true;
    bool stallPricing = false;
    // The city master guild's name, written by the city war window and read by its rules window.
    std::string factionWarRuleText;
    // Keeps the name in factionWarRuleText; a null name logs and keeps it empty.
    void setFactionWarWinnerName(const char* name);
    const std::string& getFactionWarWinnerName() const { return factionWarRuleText; }
    bool forceSceneReload = false;
    bool taskTeamPanelShown = true;
    int antiAddiction = 0;

    // Activity reward list: the count the server sent and its entries.
    int activityRewardCount = 0;
    std::vector<ActivityRewardEntry> activityRewards;

    // The newcomer gift as the HUD last refreshed it.
    int newcomerGiftId = -1;
    int newcomerGiftParam = 0;
    bool newcomerGiftShown = false;
    bool newcomerGiftReachable = false;
    int newcomerGiftLevel = -1;
    // The assistant's HUD button is on (the rise-order button may show while
    // riseOrderOpened holds).
    bool assistantOpened = false;
    // The demon pot's skill was asked for at a full pot.
    bool demonPotSkillFired = false;

    // The cross-server duel address, in the order the server sends it.
    uint8_t kuaFuFlag = 0;
    std::string kuaFuHost;
    int kuaFuPort = 0;
    std::string kuaFuText1;
    std::string kuaFuText2;
    std::string kuaFuText3;
    std::string kuaFuText4;
    int kuaFuValue1 = 0;
    int kuaFuValue2 = 0;
    int kuaFuValue3 = 0;

    // ---- Fixed tables ----
    // Frame sheets of each mount model's "a" and "b" sets, and of each mount
    // weapon's (integer objects by model id).
    engine::RefPtr<engine::IntDictionary> createPlist_horse_num_a;
    engine::RefPtr<engine::IntDictionary> createPlist_horse_num_b;
    engine::RefPtr<engine::IntDictionary> createPlist_horse_weapon_num_a;
    engine::RefPtr<engine::IntDictionary> createPlist_horse_weapon_num_b;
    // The animation frames of each chat emoticon, in emoticon order.
    std::vector<int> chatFaceFrames;

    // The four opponents of the scripted arena duel, by index 1 to 4; 0 for
    // any other index.
    int getGuideDuelPlayerJob(int index) const;
    int getGuideDuelPlayerHead(int index) const;
    int getGuideDuelPlayerClothes(int index) const;
    int getGuideDuelPlayerWeapon(int index) const;
    int getGuideDuelPlayerSkill(int index) const;

    // ---- The new-player guide's record ----
    // Set from the guide progress text after resetStep cleared the record.
    bool guideOff = false;
    bool mountOpened = false;
    int guideStage = 0;
    bool mountClosedMark = true;
    bool freeMountOpened = false;
    bool progressFlag4 = false;
    bool instanceOpened = false;
    bool faBaoOpened = false;
    bool demonPotOpened = false;
    bool fightGuideShown = false;
    bool quickButton3Opened = false;
    bool yaoHunDone = false;
    bool realmOpened = false;
    bool guildOpened = false;
    bool guideCoverShown = false;
    bool task152Done = false;
    bool task112Done = false;
    bool riseOrderOpened = false;
    bool strengthenOpened = false;
    // Set while the guide's layout of the HUD's buttons waits for a HUD: the progress comes with the role
    // login, before the HUD is built, and the HUD runs the layout at the end of its build.
    bool guideLayoutWaiting = false;

    // The own player mounts when an automatic path starts.
    bool mountOnPath = false;

    bool isOpenHorseFree() const { return freeMountOpened; }
    bool isShowCloudWithGuide() const { return guideOff || realmOpened; }
    // Clears the guide record (all but guideOff, mountClosedMark,
    // riseOrderOpened and strengthenOpened) and the weapon comparisons.
    void resetStep();

    // The application is back in the foreground after this many seconds: a
    // running online-gift countdown loses them (stopping at 0) and callback
    // event 326 is raised.
    void leaveTimeHandler(int seconds);

    // ---- Scene data and the cross-map route (DataManager_Scene.cpp) ----
    // Loads the monster and NPC lists of a scene unless it is the one loaded.
    void loadData(int sceneID);
    // The NPCs of the loaded scene by id; null before the first load.
    engine::IntDictionary* getNpcData() const;
    // Scenes 20225, 20236 and 20242.
    bool IsInstance() const;
    // The dungeon kind of the current map (0 for an ordinary map).
    int nowScenceIsInstance() const;
    std::string getInstanceReward() const;
    // The teleport points from the current scene to the target, listed
    // backwards: element 0 enters the target, the last one stands in the
    // current scene. Empty for a target of 0 or less; null when the target is
    // the current scene or cannot be reached. Auto-released.
    engine::Array* getTargetSceneSCPointData(int targetSceneID);
    void addOtherDataCache(OtherPlayerData* data);
    void addMonsterDataCache(NetMonsterData* data);

    // ---- Keyed lists, forwards and counters (DataManager_Lists.cpp) ----
    // Adding keeps a copy; a copy of a stored key updates the stored record.
    // Look-ups return the first match from the front, or null.

    // Every add appends, even of a banner already held. Keyed by scene id.
    void addBHFlagData(BHFlagItem* item);
    BHFlagItem* getBHFlagData(int sceneID) const;
    // The banners in order (the banner window's rows).
    engine::Array* getBHFlagDataList() const { return m_pBHFlagData.get(); }
    // False when there was nothing to empty.
    bool removeAllBHFlagData();
    void addOpenServerData(OpenServerItemDB* item);
    OpenServerItemDB* getOpenServerData(int activityID) const;
    void removeOpenServerData();
    // The activities in order of first arrival.
    engine::Array* getOpenServerDataArray() const { return m_pOpenServerItemData.get(); }
    // Kept by (type, index), in the record class of the type.
    void addOpenServerContentData(OpenServerDB* content);
    OpenServerDB* getOpenServerContentData(int type, int index) const;
    void removeOpenServerContentData();
    // The assistant tables and needs, by id.
    void addHelperProAData(HelperProA_DB* row);
    void addHelperProBData(HelperProB_DB* row);
    void addHelperProCData(HelperProC_DB* row);
    HelperProA_DB* getHelperProAData(int id) const;
    HelperProB_DB* getHelperProBData(int id) const;
    HelperProC_DB* getHelperProCData(int id) const;
    // Empties all three tables.
    void removeAllHelperProData();
    // The stored rows in arrival order.
    engine::Array* getHelperProAList() const { return m_pHelperProAData.get(); }
    engine::Array* getHelperProBList() const { return m_pHelperProBData.get(); }
    engine::Array* getHelperProCList() const { return m_pHelperProCData.get(); }
    engine::Array* getHelperNeedList() const { return m_pHelperNeedData.get(); }
    void addHelperNeedData(HelperNeedDB* need);
    HelperNeedDB* getHelperNeedData(int id) const;
    void removeAllHelperNeedData();
    // The open needs of an assistant page.
    int getHelperNeedDataCount(int page) const;
    // Rise-order goals are filed into the chapter of their chapter number.
    void addRiseOrderData(RiseOrder_DB* goal);
    RiseOrderChapter_DB* getRiseOrderDataForChapter(int chapter) const;
    bool IsRiseOrderDataChapter(int chapter) const;
    // The goal from the first chapter that holds it.
    RiseOrder_DB* getRiseOrderData(int id) const;
    void removeAllRiseOrderData();
    // Badge counters by kind.
    void AddReachData(Reach_DB* reach);
    Reach_DB* getReachData(int kind) const;
    // The stored count, or 0.
    int getReachDataCount(int kind) const;
    void removeAllReachData();

    // Forwards to the tip icons, the treasures and the activity schedule;
    // null, 0 or false without them.
    void addTipIconItem(const BaseTipItem* item);
    BaseTipItem* getTipIconItem(int type, int id) const;
    int getItemCountByTipType(int type) const;
    engine::Array* getTipIconItemList() const;
    bool removeTipIconItem(int type, int id);
    bool removeAllTipIconItem();
    engine::Array* getCimeliaList() const;
    CimeliaItem* getCimeliaItemByID(int id) const;
    CimeliaItem* getCimeliaItemByType(int type) const;
    void addActivityData(ActivityTimeData* data);
    ActivityTimeData* getActivityTimeData(int type) const;
    engine::Array* getActivityList() const;
    bool removeAllActivityData();

    // Whether the own player may use the item: the job it asks for and the
    // level.
    bool getGoodsIsUse(int itemID);
    // A skill cool-down after the player's haste.
    int getCoolingTime(int ms);
    // Worn positions 21 to 24 are the mount's equipment slots.
    bool IsHorseEquip(int position) const;
    // Keeps the marriage jade at worn position 15 in step with the own
    // player's record (0: no jade).
    void updatePlayerJade(int itemID);
    // The HUD's activity reward badge.
    int getActivityRewardNum() const;
    // Non-zero when the main-button tips have anything to show.
    int getRewardNum() const;
    // Mails whose attachments have not been taken.
    int getNotRewardEamilNum() const;

    // The mails as the server last listed them.
    std::vector<CEamilList::CEamil> mailList;

protected:
    DataManager() = default;

    // The lists of the keyed look-ups.
    engine::RefPtr<engine::Array> m_pBHFlagData;
    engine::RefPtr<engine::Array> m_pHelperNeedData;
    engine::RefPtr<engine::Array> m_pOpenServerItemData;
    engine::RefPtr<engine::Array> m_pOpenServerContentData;
    engine::RefPtr<engine::Array> m_pRiseOrderData;
    engine::RefPtr<engine::Array> m_pReachData;
    engine::RefPtr<engine::Array> m_pHelperProAData;
    engine::RefPtr<engine::Array> m_pHelperProBData;
    engine::RefPtr<engine::Array> m_pHelperProCData;

    engine::RefPtr<engine::IntDictionary> m_pSkillCache;
    engine::RefPtr<engine::IntDictionary> m_pLanguageCache;

private:
    // The steps of create, in their order.
    void createRecords();
    void readDeviceMemory();
    void createTablesAndStores();
    void emptyContainers();

    bool isHigh = false;

    HeldRecord<OSData> m_pOSData;
    HeldRecord<GoodsData> m_pGoodsData;
    HeldRecord<PlayerBaseAttribute> m_pPlayerBaseAttribute;
    HeldRecord<PlayerSkillData> m_pSkillData;
    HeldRecord<VipData> m_pVipData;
    HeldRecord<HorseData> m_pHorseData;
    HeldRecord<TeamInformationData> m_pTeamData;
    HeldRecord<TaskData> m_pTaskData;
    HeldRecord<BossRefreshData> m_pBossRefreshData;
    HeldRecord<InstanceData> m_pInstanceData;
    HeldRecord<HookData> m_pHookData;
    HeldRecord<HookData2> m_pHookData2;
    HeldRecord<ActivityOnLineData> m_pActivityOnLineData;
    HeldRecord<ActivityUIFirstRechargeData> m_pActivityUIFirstRechargeData;
    HeldRecord<VipGiftData> m_pVipGiftData;
    HeldRecord<NetActivityUpdate> m_pActivityUpdate;
    HeldRecord<NpcData> m_pNpcData;
    HeldRecord<CorvaneNewHandData> m_pCorvaneNewHandData;
    HeldRecord<CorvaneDayGrade> m_pCorvaneDayGrade;
    HeldRecord<CorvaneDayDataList> m_pCorvaneDayDataList;
    HeldRecord<CorvaneDayData> m_pCorvaneDayData;

    engine::RefPtr<engine::IntDictionary> m_pLanguageFlashCache;
    engine::RefPtr<engine::Dictionary> m_pLanguageFlashKeyCache;

    engine::RefPtr<engine::Array> m_pOtherDataCache;
    engine::RefPtr<engine::Array> m_pMonsterDataCache;
    engine::RefPtr<engine::Array> m_pDropData;
    engine::RefPtr<engine::IntDictionary> m_pWeaponData;
    engine::RefPtr<engine::Array> m_pAchieveData;
    engine::RefPtr<engine::IntDictionary> m_pLianYaoDict;
    engine::RefPtr<engine::Array> m_pShengWangShopDatas;
    engine::RefPtr<engine::Array> m_pUIOpenActions;
    engine::RefPtr<engine::Array> m_pInviteDatas;
    engine::RefPtr<engine::Array> m_pSitDatas;
    engine::RefPtr<engine::IntDictionary> m_pAchShareData;
    engine::RefPtr<engine::IntDictionary> m_pDayShareData;
    engine::RefPtr<engine::Array> m_pChatFaceArray;

    engine::RefPtr<engine::IntDictionary> m_pGuideDuelPlayerJob;
    engine::RefPtr<engine::IntDictionary> m_pGuideDuelPlayerHead;
    engine::RefPtr<engine::IntDictionary> m_pGuideDuelPlayerClothes;
    engine::RefPtr<engine::IntDictionary> m_pGuideDuelPlayerWeapon;
    engine::RefPtr<engine::IntDictionary> m_pGuideDuelPlayerSkill;
};
