#pragma once
// The one way into the configuration tables. Twenty tables are read into
// memory when the manager starts and answered from there; the rest are
// queried on demand through the access object, one query at a time.
//
// A query the database cannot answer (a damaged working copy above all)
// answers as a missing row: the access object says why and throws nothing.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/utils/MyAssert.h"
#include "db/DBTables.h"
#include "db/RewardItem.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Sqlite3Helper;
class GoodsItem;
class FixRealmData;
class CSkillData;
class EvenCut;
class GeneralMonster;
class NpcData;
class NpcItem;
namespace engine {
class Array;
template <class Key> class DictionaryOf;
using IntDictionary = DictionaryOf<int>;
} // namespace engine

class DBManager : public engine::Ref {
public:
    template <class Row> using RowMap = std::map<int, std::unique_ptr<Row>>;
    template <class Row> using RowList = std::vector<std::unique_ptr<Row>>;

    // Created and loaded on the first call; null while that fails.
    static DBManager* getInstance();
    // Null when init fails; auto-released otherwise.
    static DBManager* create();
    static void purgeSharedDBManager();

    ~DBManager() override;
    // Opens "tz9_gamedata" and loads the tables; 0 when the database cannot
    // be opened.
    virtual int init();
    // The twenty loaders, in their fixed order.
    int initTable();
    // The twenty releases, in the same order.
    int releaseTable();

    int initTaskTable();
    int initFactionTable();
    int initFactionShenshouTable();
    int initTaskDialogTable();
    int initTaskRewardTable();
    int initAchieveTable();
    int initContinuumKillTable();
    int initSkillEffectTable();
    int initMonsterModelTable();
    int initGoodModelTable();
    int initRealmTable();
    int initHorseModelTable();
    int initNpcTable();
    int initCimeliaTable();
    int initLianyaohuTable();
    int initMapClientTable();
    int initTransportTable();
    int initGiftPacksTable();
    int initResourceTable();
    int initSpritTreeTable();

    // Each also empties what depends on its table (the quest list goes with
    // the quests).
    int releaseTaskTable();
    int releaseFactionTable();
    int releaseFactionShenshouTable();
    int releaseTaskDialogTable();
    int releaseTaskRewardTable();
    int releaseAchieveTable();
    int releaseContinuumKillTable();
    int releaseSkillEffectTable();
    int releaseMonsterModelTable();
    int releaseGoodModelTable();
    int releaseRealmTable();
    int releaseHorseModelTable();
    int releaseNpcTable();
    int releaseCimeliaTable();
    int releaseLianyaohuTable();
    int releaseMapClientTable();
    int releaseTransportTable();
    int releaseGiftPacksTable();
    int releaseResourceTable();
    int releaseSpritTreeTable();

    // The quest list's order: the lower reception level first.
    static bool sortTaskTable(const T_TASK* first, const T_TASK* second);

    // Cached rows by key. A miss is reported and gives null.
    const T_TASK* queryTask(int nTaskID);
    const T_FACTION* queryFaction(int nFactionLv);
    const T_FACTION_SHEN_SHOU* queryFactionShenshou(int nID);
    const T_ACHIEVE* queryAchieve(int nID);
    const T_CONTINUUM_KILL* queryContinuumKill(int nID);
    const T_SKILL_EFFECT* querySkillEffect(int nID);
    const T_MONSTER_MODEL* queryMonsterModel(int nID);
    const T_GOODMODEL* queryGoodModel(int nID);
    const T_REALM* queryRealm(int nID);
    const T_HORSE_MODEL* queryHorseModel(int nID);
    const T_NPC* queryNpc(int nID);
    const T_CIMELIA* queryCimelia(int nID);
    // A miss of a map whose faults its caller says (below) is a debug line.
    const T_MAP_CLIENT* queryMapClient(int nID);
    // Whether the map table has a row of the map, without a report.
    bool hasMapClient(int nID) const;
    // The caller says in its own line what the map lacks, its row among it:
    // from now on a miss of the map's row is a debug line, not a report.
    void quietMapClientMisses(int nID);
    const T_TRANSPORT* queryTransport(int nID);
    const T_GIFT_PACKS* queryGiftPacks(int nID);
    const T_RESOURCE* queryAnimat(int nID);
    // Whole cached tables, in key order.
    const RowMap<T_RESOURCE>& getAnimatTable() const { return m_mapResource; }
    const RowMap<T_SPRITETREE>& getSpriteTree() const { return m_mapSpriteTree; }

    // Cached fields: after the row look-up (and its report on a miss), the
    // field or an empty text.
    void queryTaskName(int nTaskID, std::string& name);
    std::string queryGoodName(int nID);

    // Cached walk: the teleport points standing on a map, in id order.
    std::vector<const T_TRANSPORT*> querySceneTransport(int mapID);

    // On demand: the least stamina needed to jump at a character level; 0
    // when the table has no row for it.
    void queryMinSpToJump(int level, int& minSp);

    // The quests sorted by reception level, read in order by the quest engine.
    std::vector<const T_TASK*> m_vecTaskList;

    // ---- Quest dialogues and rewards (DBManager_Task.cpp) ----
    // Walks of the cached lists; no match leaves the outputs as they were.

    // Appends the lines of the quest, NPC and dialogue type in the order of
    // their number (the first line of a number is kept).
    void queryTaskDialog(int nTaskID, int nNpcID, int nDialogType, std::vector<std::string>& texts);
    // The first reward row of the id, its value resolved.
    void queryTaskRewardItem(int nID, int& value1, int& value2, std::vector<REWARD_ITEM>& items);
    // A reward value "<first>_<items>_<second>": the two amounts, and the
    // items (entries of an item id, "*" and a count) in place of the list's.
    static void resolveValue(const std::string& value, int& value1, int& value2,
                             std::vector<REWARD_ITEM>& items);
    // Appends the runs between separators (any character of the set); runs of
    // separators count as one and give no empty token.
    static void StringSplit(const std::string& text, std::vector<std::string>& tokens,
                            const std::string& separators);
    // Columns of the first reward row of the id: its number; its name, value
    // and two further texts; its name.
    void queryOSN(int nID, int& number);
    void queryOSN(int nID, std::string& name, std::string& value, std::string& text5, std::string& text6);
    void queryOSNName(int nID, std::string& name);
    // On demand: the value of the dungeon's reward row, empty without one.
    void queryInstanceReward(int nInstanceID, std::string& reward);
    // Type 0 the ranking reward, 1 the mail reward of the rank: the item and
    // the count of its value "<item>*<count>". Another type is reported.
    void queryFactionMijingReward(int nType, int nRank, int& itemID, int& count);

    // ---- Goods models, treasures, shops and equipment tables (DBManager_Goods.cpp) ----
    // Cached fields report a missing row first and give 0 or an empty text;
    // on-demand reads give 0 and empty texts for a missing row, unreported.

    // Fills the view record from the goods model; null, the record unchanged,
    // without a row.
    GoodsItem* queryGood(int nID, GoodsItem* goods);
    // The big icon and the displayed name.
    void queryGood(int nID, int& bigIcon, std::string& name);
    std::string queryGoodDesc(int nID);
    std::string queryGoodUseDesc(int nID);
    int queryGoodBigIcon(int nID);
    int queryGoodColor(int nID);
    int queryGoodSalePrice(int nID);
    // The gift pack the item opens (0: none) and its level limit.
    void queryGiftPacketID(int nID, int& giftPacksID, int& limitGrade);
    // Appends the ids of the drugs of that type, in id order.
    void queryGoodDrugIDList(int drugType, std::vector<int>& ids);
    // The first treasure (id order) with these values in columns 10 and 12,
    // or null; not reported.
    const T_CIMELIA* queryCimelia(int value10, int value12);
    std::string queryCimeName(int nID);
    // The contents of the gift pack the item opens.
    std::string queryGiftPacksGoods(int nID);
    // Columns 14 and 2; 4 and 3; 7 to 11 of the demon pot's row. Each returns 1.
    int querygoodDc(int nID, int& value, std::string& text);
    int querygoodDcTarget(int nID, std::string& target, std::string& text);
    int querygoodDc(int nID, int& value1, int& value2, int& value3, int& value4, int& value5);
    // The shop entry of the item on sale for type 1, and the item's price.
    void queryShop(int nItemID, int& shopID);
    void queryShopPrice(int nItemID, int& price);
    // The reputation shop's entry and value, and its description.
    void queryShopShengWang(int nItemID, int& shopID, int& value);
    void queryShopShengWangDes(int nItemID, std::string& desc);
    // Columns 4, 6, 3 and 19 of the strengthening of the item to the grade.
    void queryEuipmentStrengThen(int nItemID, int nGrade, int& value1, int& value2, int& value3, int& value4);
    // Columns 8, 9, 27 and 34 of the item's equipment configuration.
    void queryEuipmentDegreePromote(int nItemID, int& value1, int& value2, int& value3, int& value4);

    // ---- Message texts, interface texts and emoticons (DBManager_Text.cpp) ----
    // Read on first use and kept in the client state's caches, so a text is
    // read once per run; a missing row is kept as an empty text.

    // Column 2 of "t_language".
    std::string queryShowMsg(int nID);
    // Message texts have no key look-up: always the empty text, no query.
    std::string queryShowMsg(const std::string& key);
    // Column 4 of "t_language".
    int queryLanguageColor(int nID);
    // Column 6 of "t_language_flash", by its id or by its key column "keyid".
    std::string queryLanguage(int nID);
    std::string queryLanguage(const std::string& key);
    // The stored meaning of a chat emoticon code, and the code of a meaning.
    void queryMeaningWithIndex(const std::string& code, std::string& meaning);
    void queryIndexWithMeaning(std::string& code, const std::string& meaning);

    // ---- Guild, realm, mount and wing tables (DBManager_Guild.cpp) ----
    // Cached fields report a missing row first; on-demand reads give 0 and
    // empty texts for one. Null out-pointers are reported and skipped.

    // The beasts available at a guild level, in id order.
    std::vector<int> queryFactionShenshouIDListByLv(int nFactionLv);
    void queryFixRealmName(int nID, std::string& name);
    void queryFixRealm(int nID, std::string& name, std::string& desc);
    // Fills a fresh record: the realm's row, the gains of the realms below it
    // and the gains of the realms below its tier's end (the next multiple of
    // 10, or the id itself when it is one).
    void queryFixRealm(int nID, FixRealmData* realm);
    // The realm an alchemy skill belongs to, and its name.
    void queryLianYaoAndJingJie(int skillID, std::string& name, int& realmID);
    // Icon id, column 4 and name.
    void queryHorse(int nID, int* iconID, int* value, std::string* name);
    std::string queryHorseName(int nID);
    int queryHorseIconID(int nID);
    void queryHorseAvatarID(int nID, int* avatarID);
    // The model this one advances into.
    int queryHorseNext(int nID);
    void queryHorseGoode(int nID, int* value1, int* value2, int* value3, int* value4);
    // The model that advances into this one; 0 when none does.
    int queryHorseBefor(int nID);
    // The level of the first wing whose avatar list holds the id as a whole
    // item (12 is not found in 112 or 120).
    void queryWingLevel(int avatarID, int& level);
    void queryWingName(int wingID, std::string& name);
    void queryWingID(int wingID, int& value);

    // ---- Achievement, alchemy, garden and activity tables (DBManager_Achieve.cpp) ----

    // Columns 1, 14, 13, 19, 4, 15 and 21 of the achievement.
    void queryAchieve(int nID, int& value1, std::string& name, std::string& desc, int& number, int& target,
                      std::string& text15, int& value21);
    void queryPlayerAchievement(int nID, std::string& desc);
    // The achievements that grant a title, in id order, but 2603.
    std::vector<const T_ACHIEVE*> queryAchieveIDandTitle();
    void queryShare(int kind, std::string& text1, std::string& text2, std::string& text3, int& value);
    void queryInvite(int kind, int& value, std::string& text1, std::string& text2);
    void queryInviteShare(int kind, std::string& text1, std::string& text2, std::string& text3,
                          std::string& text4);
    void queryShareDes(int kind, std::string& desc);
    // The text of the first furnace row (id order) with that value.
    std::string queryLianyaohuDesc(int value);
    // Empties the array and appends the ten alchemists, ids 1 to 10.
    void queryAllLysInfo(engine::Array* list);
    std::string querylyslevel(int nID);
    // The recipes of an id list ("12,34"; an empty piece is id 0): appended
    // in list order, or filed by their kind in arrays of the dictionary.
    void queryDangYao(const std::string& ids, engine::Array* list);
    void queryDangYaoAssort(const std::string& ids, engine::IntDictionary* kinds);
    // Whole hours until a seed ripens, and how long its crop lasts.
    int querySeedmatureTime(int seedID);
    int querySeedWitherTime(int seedID);
    // The statement stays open until the next query.
    void queryDivineDes(int nID, std::string& desc);

    // ---- Skills, effects, combos, animations and monsters (DBManager_Skill.cpp) ----
    // On-demand reads give 0 and empty texts for a missing row; cached
    // fields report the missing row first.

    // The skill's record: from the client state's skill cache, else read
    // with the frame counts of its effect animations and cached when the
    // table has the skill.
    CSkillData* querySkill(int nSkillID);
    // In milliseconds: from the cached record, else the table.
    void querySkillColdTime(int nSkillID, int& coldTime);
    void querySkillUI(int nSkillID, std::string& name);
    void querySkillUI(int nSkillID, std::string& name, int& iconID);
    void querySkillUI(int nSkillID, std::string& name, std::string& desc, int& coolTime, int& iconID);
    // kindTextID is the interface text that names the skill's kind.
    void querySkillUI(int nSkillID, int& linLi, int& reach, int& kindTextID, int& value12,
                      std::string& text38, std::string& name, std::string& desc, int& coolTime);
    int querySkillUseWay(int nSkillID);
    int queryIsgeneralSkill(int nSkillID);
    void querySkillIcon(int nSkillID, int& iconID);
    void querySkillMsg(int nSkillID, std::string& name, int& iconID, std::string& desc);
    void querySkillLinLi(int nSkillID, int& linLi);
    // The frame count of an effect animation.
    void querySkillLen(int nEffectID, int& frames);
    void querySkillExc(int nSkillID, std::string& text);
    // A buff's icon and texts from the cached effects.
    void queryBuffIcon(int nEffectID, int& iconID, std::string& name, std::string& desc);
    void queryVipDesc(int nEffectID, std::string& desc);
    // The bone animation of a buff.
    void queryEvenCut(int nEffectID, int& animationID);
    // Gives the combo display the level's total time and answers the effect
    // of the level below's skill effect; -1 for level 1 and below or a miss.
    int queryEvenCut(int nComboLevel, EvenCut* display);
    // The preview of a skill: the appended point texts (engine strings) and
    // directions (engine integers) number at most the row's four pairs. These
    // four leave their statement open until the next query.
    void querySkillPreview(int nSkillID, int& extra, int& count, std::string& standPoint,
                           engine::Array* pointTexts, int& direction, engine::Array* directions);
    // Whether the previewed hit is fatal.
    bool querySkillPreviewHurt(int nSkillID, int& factor, bool& fatal);
    int querySkillPreviewRepeatTime(int nSkillID, int& seconds);
    int querySkillPreviewHurtTime(int nSkillID, int& milliseconds);
    // Names, types and heads the monster from its model; the model's avatar
    // id, or 0 and no change for a missing model.
    int queryMonster(int nModelID, GeneralMonster* monster);
    bool queryMonsterShadow(int nModelID);
    std::string queryMonsterName(int nModelID);
    int queryMonsterIconID(int nModelID);
    void queryMonsterAvatarID(int nModelID, int& avatarID);
    // A monster spawn point of a map, in server grid cells.
    struct MonsterPoint {
        engine::Point pos;
        int monsterID = 0;
    };
    // Appends the spawn points of the map.
    void querySceneMonsterPoint(int nMapID, std::vector<MonsterPoint>& points);

    // ---- NPCs, maps, teleport points and dungeons (DBManager_World.cpp) ----

    // The name quest texts and links use.
    std::string queryNPCName(int nID);
    int queryNPCIconID(int nID);
    // Map, position and name (0 and empty for a missing NPC); null outs are
    // skipped. 1.
    int queryNPCSceneInfo(int nID, int* mapID, int* x, int* y, std::string* name);
    // Fills the item from the NPC's row; a missing NPC fills nothing.
    void queryNpcItemWithNPCID(int nID, NpcItem* item);
    // Files a new item for every NPC of the map, in id order.
    void queryNpcDataWithSceneID(int nMapID, NpcData* data);
    // The first NPC of the map (in id order) within the range of the point
    // on both axes, or null.
    const T_NPC* queryNpcByScenePoint(int nMapID, int x, int y, int range);
    // Map id 0 is not looked up.
    std::string queryMapName(int nMapID);
    void queryMapName(int nMapID, std::string& name);
    void queryMapNameAndGrade(int nMapID, std::string& name, int& level, std::string& area);
    void queryInstance(int nInstanceID, std::string& name);
    void queryInstance(int nInstanceID, int& level, std::string& desc);
    void queryInstanceTimes(int nInstanceID, int& times);
    void queryInstanceNPCID(int nInstanceID, int& npcID);
    void queryImage(int nImageID, int& width, int& height);
    // Adds a row to "t_map".
    void insertMapData(int value1, int value2, int value3, int value4, int value5);

protected:
    DBManager() = default;

    // The common shape of the loaders of keyed tables: the rows in table
    // order, each under its key; a row whose key is already taken is
    // reported and skipped, and loading goes on.
    template <class Row> int loadMap(const char* loader, RowMap<Row>& target, std::vector<const Row*>* order);
    template <class Row> int loadList(const char* loader, RowList<Row>& target);
    template <class Row, class Insert> void readRows(const char* loader, bool targetEmpty, Insert insert);
    // A cached row, or the miss report "not found <what>:<key>" and null.
    template <class Row>
    static const Row* findRow(const RowMap<Row>& rows, int key, const char* function, const char* what) {
        if (const Row* row = rowFor(rows, key))
            return row;
        MyAssert("Classes/db/DBManager", __LINE__, function, "false", "not found %s:%d", what, key);
        return nullptr;
    }
    // A cached row without a report.
    template <class Row> static const Row* rowFor(const RowMap<Row>& rows, int key) {
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : it->second.get();
    }
    // The first reward row of the id, or null.
    const T_TASK_REWARD* findTaskReward(int nID) const;

    engine::RefPtr<Sqlite3Helper> m_pDataInterface;
    RowMap<T_RESOURCE> m_mapResource;
    RowMap<T_TASK> m_mapTask;
    RowList<T_TASK_DIALOG> m_vecTaskDialog;
    RowList<T_TASK_REWARD> m_vecTaskReward;
    RowMap<T_FACTION> m_mapFaction;
    RowMap<T_FACTION_SHEN_SHOU> m_mapFactionShenshou;
    RowMap<T_ACHIEVE> m_mapAchieve;
    RowMap<T_CONTINUUM_KILL> m_mapContinuumKill;
    RowMap<T_SKILL_EFFECT> m_mapSkillEffect;
    RowMap<T_MONSTER_MODEL> m_mapMonsterModel;
    RowMap<T_GOODMODEL> m_mapGoodModel;
    RowMap<T_REALM> m_mapRealm;
    RowMap<T_HORSE_MODEL> m_mapHorseModel;
    RowMap<T_NPC> m_mapNpc;
    RowMap<T_CIMELIA> m_mapCimelia;
    RowMap<T_LIANYAOHU_TEXT> m_mapLianyaohu;
    RowMap<T_MAP_CLIENT> m_mapMapClient;
    std::set<int> m_quietMapClientMisses;
    RowMap<T_TRANSPORT> m_mapTransport;
    RowMap<T_GIFT_PACKS> m_mapGiftPacks;
    RowMap<T_SPRITETREE> m_mapSpriteTree;
};
