// The mount messages: strengthening data to the HUD, upgrade results, the
// mount lists, a carried mount's detail, dismount, release, extra slots and
// other players' mounts.
#include "Packets/Handler/horse/HorseHandlers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Packets/horse/GCHorse.h"
#include "Packets/horse/GCHorseMessages.h"
#include "Packets/horse/HorseRequests.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/horse/NetHorseData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {

// Folder part of the name in failure reports; run adds the part for the message.
constexpr const char* kSource = "Classes/Packets/Handler/horse";
constexpr int kShowKind = 5;
// List kinds as the mount list message numbers them. The carried kind also serves as the goods
// type under which HorseData keeps those mounts.
constexpr int kCarried = 2;
constexpr int kStable = 3;
// Sent in int 0 of the task action event after a level upgrade.
constexpr int kQuestMountLevel = 14;
// The longest text key the message display holds.
constexpr std::size_t kMaxTextKey = UIShowMsg::KEY_SIZE - 1;

// Common frame of the mount handlers. A null packet gives 1 without a report, an exception gives 1
// with one, and a body that returns early still gives 0, so missing data or a refused action
// counts as handled.
template <class Message, class Body> int run(Message* packet, Body body) {
    if (!packet)
        return 1;
    try {
        body(*packet);
    } catch (...) {
        // The part from the last slash on is kept, slash included: a path ending in /GCHorse is
        // reported as kSource followed by /GCHorseHandler. A path without a slash adds only
        // /Handler.
        const char* name = std::strrchr(Message::SOURCE_PATH, '/');
        const std::string source = std::string(kSource) + (name ? name : "/") + "Handler";
        MyAssert(source.c_str(), __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

// Looked up anew for each use instead of being kept, and null without a running game scene, so
// callers test the result.
UIMainLogic* hud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

HorseData* horses() {
    return DataManager::getInstance()->getHorseData();
}

// Searches the carried mounts only: a mount in another list, an unknown id or missing horse data
// gives null. The result is the stored item itself, so writing to it changes the list's entry.
HorseDataItem* carried(int horseId) {
    HorseData* data = horses();
    engine::IntDictionary* dictionary = data ? data->getHorseData(static_cast<GoodsType>(kCarried)) : nullptr;
    return dictionary ? dynamic_cast<HorseDataItem*>(dictionary->objectForKey(horseId)) : nullptr;
}

// A database text with up to two arguments, as a notice.
void showText(int textId, const std::vector<std::string>& args = {}) {
    UIShowMsg msg(textId);
    msg.m_nShowType = kShowKind;
    for (const std::string& arg : args)
        msg << arg;
    // The arguments have gone in by now, in list order; SHOWMSG has to follow them.
    msg << UIShowMsg::SHOWMSG;
}

// A text key of a failed answer; a key the display cannot hold is refused.
void showKey(const std::string& key) {
    // A key of exactly KEY_SIZE - 1 characters still passes, one of KEY_SIZE is refused. The
    // refusal is reported but not thrown, so the handler still returns 0.
    if (key.size() > kMaxTextKey) {
        MyAssert(kSource, __LINE__, "ExecuteHandler", "FALSE", "text key of %zu characters", key.size());
        return;
    }
    UIShowMsg msg(key);
    msg.m_nShowType = kShowKind;
    msg << UIShowMsg::SHOWMSG;
}

void refreshHorseUI() {
    if (UIMainLogic* main = hud())
        main->refreshHorseUI();
}

void refreshStoreHouse(int kind) {
    if (UIMainLogic* main = hud())
        main->refreshUIStoreHouseHorse(kind);
}

// Each list kind has a limit of its own: 2 the package, 3 the storage, 4 the booth. Another kind
// changes no limit.
void setCapacity(HorseData& data, int kind, int capacity) {
    switch (kind) {
    case 2:
        data.setPackageMaxNumber(capacity);
        break;
    case 3:
        data.setStorageMaxNumber(capacity);
        break;
    case 4:
        data.setBoothMaxNumber(capacity);
        break;
    default:
        break;
    }
}

// Fills only the fields that a list row carries. The detail fields are left as create made them
// until copyDetail sets them.
HorseDataItem* makeItem(const CHorseListItem& row) {
    HorseDataItem* item = HorseDataItem::create();
    item->m_nHorseID = row.m_nHorseID;
    item->m_nModelID = row.m_nModelID;
    item->m_strName = row.m_strName;
    item->m_nLevel = row.m_nLevel;
    item->m_nRiding = row.m_nRiding;
    item->m_nListByte = row.m_nByte;
    item->m_nBoothValue1 = row.m_nBoothValue1;
    item->m_nBoothValue2 = row.m_nBoothValue2;
    item->m_nListLast = row.m_nLast;
    return item;
}

// The player's mount is the ridden one, else the first (the one the mount
// window shows).
void setPlayerMount(const std::vector<CHorseListItem>& rows) {
    NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    // An empty list leaves the player's mount fields as they were.
    if (!player || rows.empty())
        return;
    auto ridden =
        std::find_if(rows.begin(), rows.end(), [](const CHorseListItem& row) { return row.m_nRiding == 1; });
    // With row 7 not ridden and row 9 ridden, mount 9 is taken; with neither ridden it is the
    // front row, 7. When several rows are marked, the first of them wins.
    const CHorseListItem& mount = ridden != rows.end() ? *ridden : rows.front();
    player->m_nHorseID = mount.m_nHorseID;
    player->m_nHorseModelID = mount.m_nModelID;
    // The flag is only set here, never cleared; clearing it is the dismount handler's part.
    if (ridden != rows.end())
        player->m_bOnHorse = true;
}

// Writes the detail answer into an item that is already in the list. Id, name and level go to
// detail fields of their own, so the values that makeItem took from the list row stay as they
// were.
void copyDetail(const GCHorse& m, HorseDataItem& item) {
    item.m_bDetailLoaded = true;
    item.m_nDetailValue1 = m.m_nValue1;
    item.m_nDetailHorseID = m.m_nHorseID;
    item.m_strDetailName = m.m_strName;
    // The message's array sets the length of the copy, so the item's array must be at least as
    // long. The same holds for the other array copies in this function.
    std::copy(std::begin(m.m_nValues), std::end(m.m_nValues), item.m_nDetailValues);
    // The cast keeps eight bits with a sign, so a value of 255 would be stored as -1.
    item.m_nBloodline = static_cast<int8_t>(m.m_nBloodline);
    item.m_nDetailValue9 = m.m_nValue9;
    item.m_nDetailValue10 = m.m_nValue10;
    item.m_nDetailLevel = m.m_nLevel;
    item.m_dDetailValue12 = m.m_dValue12;
    item.m_dDetailValue13 = m.m_dValue13;
    std::copy(std::begin(m.m_nBlock), std::end(m.m_nBlock), item.m_nDetailBlock);
    // The item has room for EQUIP_MAX pieces and surplus ones are dropped. The loop still visits
    // every slot: with two pieces received, slots 0 and 1 take them and the others are overwritten
    // with a default piece, so nothing of an earlier answer stays behind.
    const int equips = std::min<int>(static_cast<int>(m.m_equip.m_list.size()), HorseDataItem::EQUIP_MAX);
    item.m_nEquipCount = equips;
    for (int i = 0; i < HorseDataItem::EQUIP_MAX; ++i) {
        const CHorseEquipItem piece = i < equips ? m.m_equip.m_list[i] : CHorseEquipItem{};
        item.m_nEquipID[i] = piece.m_nItemID;
        item.m_nEquipValue[i] = piece.m_nValue;
        for (int c = 0; c < HorseDataItem::EQUIP_BYTE_COLUMNS; ++c)
            item.m_nEquipBytes[c][i] = piece.m_nBytes[c];
    }
    // Same scheme as for the equipment: the count is capped at SKILL_MAX and unused slots get a
    // default skill.
    const int skills = std::min<int>(static_cast<int>(m.m_skill.m_list.size()), HorseDataItem::SKILL_MAX);
    item.m_nSkillCount = skills;
    for (int i = 0; i < HorseDataItem::SKILL_MAX; ++i) {
        const CHorseSkillItem skill = i < skills ? m.m_skill.m_list[i] : CHorseSkillItem{};
        item.m_nSkillID[i] = skill.m_nSkillID;
        item.m_nSkillValue[i] = skill.m_nValue;
    }
    std::copy(std::begin(m.m_nAttribute), std::end(m.m_nAttribute), item.m_nAttribute);
    item.m_strText1 = m.m_strText1;
    item.m_strText2 = m.m_strText2;
    item.m_nDetailFlag = m.m_nFlag;
    std::copy(std::begin(m.m_nLateValues), std::end(m.m_nLateValues), item.m_nLateValues);
    item.m_nFinalFlag1 = m.m_nFinalFlag1;
    item.m_nFinalFlag2 = m.m_nFinalFlag2;
}

} // namespace

int GCHorseAttributeJJHandler::ExecuteHandler(GCHorseAttributeJJ* packet) {
    return run(packet, [](GCHorseAttributeJJ& m) {
        // Stays null when the flag is 0. The refresh at the end runs in both cases, so the
        // controller must accept null.
        NetHorseJJData* data = nullptr;
        if (m.m_nFlag != 0) {
            data = NetHorseJJData::create();
            data->m_nHorseID = m.m_nHorseID;
            data->m_nFlag = m.m_nFlag;
            data->m_nItemCount = m.m_nItemCount;
            data->m_nModelID = m.m_nModelID;
            data->m_strName = m.m_strName;
            std::copy(std::begin(m.m_nShownValues), std::end(m.m_nShownValues), data->m_nShownValues);
            std::copy(std::begin(m.m_nValues), std::end(m.m_nValues), data->m_nValues);
            data->m_nLuck = m.m_nLuck;
            data->m_nLuckMax = m.m_nLuckMax;
            data->m_nValue10 = m.m_nValue10;
            data->m_nOdds = m.m_nOdds;
            data->m_nValue12 = m.m_nValue12;
            data->m_nRemainTime = m.m_nRemainTime;
        } else {
            showText(m.m_failure.m_nTextID);
        }
        // Without data the controller falls back on its own.
        if (UIMainLogic* main = hud())
            main->refreshHorseStrengthJJ(data);
    });
}

int GCHorseAttributeTSHandler::ExecuteHandler(GCHorseAttributeTS* packet) {
    return run(packet, [](GCHorseAttributeTS& m) {
        // A failure ends with its text here: unlike the JJ handler, this one does not call the HUD
        // without data.
        if (m.m_nFlag == 0) {
            showText(m.m_failure.m_nTextID);
            return;
        }
        NetHorseTSData* data = NetHorseTSData::create();
        data->m_nHorseID = m.m_nHorseID;
        data->m_nFlag = m.m_nFlag;
        data->m_nItemCount = m.m_nItemCount;
        std::copy(std::begin(m.m_nValues), std::end(m.m_nValues), data->m_nValues);
        data->m_nOdds = m.m_nOdds;
        data->m_nLuck = m.m_nLuck;
        data->m_nLuckMax = m.m_nLuckMax;
        data->m_nRemainTime = m.m_nRemainTime;
        if (UIMainLogic* main = hud())
            main->refreshHorseStrengthTS(data);
    });
}

int GCHorseUpgradeHandler::ExecuteHandler(GCHorseUpgrade* packet) {
    return run(packet, [](GCHorseUpgrade& m) {
        // Any result but 1 is a failure and skips the refresh, the task event and the guide's
        // saving.
        if (m.m_nResult != 1) {
            // One or two arguments make the text; any other count shows nothing.
            if (m.m_args.size() == 1 || m.m_args.size() == 2)
                showText(m.m_nTextID, m.m_args);
            return;
        }
        refreshHorseUI();
        // A success shows at most its first argument, however many came. With none there is no
        // text, but the steps below still run.
        if (!m.m_args.empty())
            showText(m.m_nTextID, {m.m_args.front()});
        // Only an upgrade of the level kind raises the task action event.
        if (m.m_nKind == kHorseLevelKind) {
            Events::EVENTPARAM param;
            param.nParam1[0] = kQuestMountLevel;
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASKACTION, &param);
        }
        // Runs for a success of any kind, not just for level upgrades, unless the guide is off.
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance()->saveHorseProgress();
    });
}

int GCHorseListHandler::ExecuteHandler(GCHorseList* packet) {
    return run(packet, [](GCHorseList& m) {
        HorseData* data = horses();
        if (!data)
            return;
        setCapacity(*data, m.m_nListKind, m.m_nCapacity);
        // The old entries of this kind go before the new rows come in, so the answer replaces the
        // list instead of adding to it. Lists of other kinds are not touched.
        data->removeHorseData(m.m_nListKind);
        for (const CHorseListItem& row : m.m_list.m_list)
            data->addHorseDataItem(makeItem(row), m.m_nListKind);
        // Only the carried list decides which mount the player has; a stable or booth list leaves
        // it alone.
        if (m.m_nListKind == kCarried)
            setPlayerMount(m.m_list.m_list);
        // Comes last, so the view is refreshed from the finished list and the new capacity.
        refreshStoreHouse(m.m_nListKind);
    });
}

int GCHorseHandler::ExecuteHandler(GCHorse* packet) {
    return run(packet, [](GCHorse& m) {
        // Details are kept only for a mount already in the carried list, so the list answer has to
        // arrive first. For any other id the message is dropped and 0 returned.
        HorseDataItem* item = carried(m.m_nHorseID);
        if (!item)
            return;
        copyDetail(m, *item);
        refreshHorseUI();
    });
}

int GCHorseUpHandler::ExecuteHandler(GCHorseUp* packet) {
    // The message changes nothing here; run is still used so that a null packet gives 1 as in the
    // other handlers.
    return run(packet, [](GCHorseUp&) {});
}

int GCHorseDownHandler::ExecuteHandler(GCHorseDown* packet) {
    return run(packet, [](GCHorseDown& m) {
        if (m.m_nResult != 1) {
            showKey(m.m_strKey);
            return;
        }
        // The scene is told before the look-up, so the figure's dismount does not depend on the
        // mount being in the carried list. The data changes below do.
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->setPlayerHorseDown(m.m_nHorseID);
        HorseDataItem* item = carried(m.m_nHorseID);
        if (!item)
            return;
        // Riding is noted both in the list item and in the player's record, so the two are cleared
        // together; otherwise they would disagree about the mount.
        item->m_nRiding = 0;
        if (NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get()) {
            player->m_bOnHorse = false;
            player->m_nHorseModelID = 0;
            player->m_nHorseID = 0;
        }
        // Follows the clearing, so the attribute view does not refresh from the old mount fields.
        if (UIMainLogic* main = hud())
            main->refreshUIAttribute();
    });
}

int GCHorseFreeHandler::ExecuteHandler(GCHorseFree* packet) {
    return run(packet, [](GCHorseFree& m) {
        if (m.m_nResult != 1) {
            showKey(m.m_strKey);
            return;
        }
        // horses() needs no null test of its own here: an item was found, and carried finds one
        // only through that data. A mount that is not in the list skips the removal, but the view
        // is refreshed all the same.
        if (HorseDataItem* item = carried(m.m_nHorseID))
            horses()->removeHorseDataItem(item, static_cast<GoodsType>(kCarried));
        refreshHorseUI();
    });
}

int GCHorseUpDelayHandler::ExecuteHandler(GCHorseUpDelay* packet) {
    return run(packet, [](GCHorseUpDelay&) {});
}

int GCAddHorseFieldHandler::ExecuteHandler(GCAddHorseField* packet) {
    return run(packet, [](GCAddHorseField& m) {
        HorseData* data = horses();
        // A refused slot changes no limit and shows no text.
        if (!data || m.m_nResult != 1)
            return;
        // This message numbers its kinds differently from the lists: 1 is the package, refreshed
        // as list kind 2, and 2 is the storage, refreshed as list kind 3. Each answer adds one
        // slot to the stored limit, so 5 becomes 6.
        if (m.m_nKind == 1) {
            data->setPackageMaxNumber(data->getPackageMaxNumber() + 1);
            refreshHorseUI();
            refreshStoreHouse(kCarried);
        } else if (m.m_nKind == 2) {
            data->setStorageMaxNumber(data->getStorageMaxNumber() + 1);
            refreshStoreHouse(kStable);
        }
    });
}

// A stabled mount's look-up goes to the HUD as a record; its name is left
// empty, so the stable shows the model's name.
int GCUIStoreHouseHorseLookUpHandler::ExecuteHandler(GCUIStoreHouseHorseLookUp* packet) {
    return run(packet, [](GCUIStoreHouseHorseLookUp& m) {
        UIMainLogic* main = hud();
        // A record is made only when there is a HUD to show it, so the single test below also
        // proves that main is not null.
        NetHorseData* record = main ? NetHorseData::create() : nullptr;
        if (!record)
            return;
        record->m_nValue1 = m.m_nValue1;
        record->m_nValue2 = m.m_nValue2;
        record->m_nValue3 = m.m_nValue3;
        std::copy(std::begin(m.m_nValues), std::end(m.m_nValues), std::begin(record->m_nValues));
        record->m_nBloodline = m.m_nBloodline;
        record->m_nValue8 = m.m_nValue8;
        record->m_nValue9 = m.m_nValue9;
        record->m_nLevel = m.m_nLevel;
        record->m_dValue1 = m.m_dValue1;
        record->m_dValue2 = m.m_dValue2;
        std::copy(std::begin(m.m_nBlockA), std::end(m.m_nBlockA), std::begin(record->m_nBlockA));
        std::copy(std::begin(m.m_nBlockB), std::end(m.m_nBlockB), std::begin(record->m_nBlockB));
        // The four arrays run in parallel: each piece adds one entry to every array, so the same
        // index describes the same piece in all of them. Leaving out one addition would shift the
        // later entries against each other.
        for (const CUIGoodListItem& goods : m.m_goods.m_list) {
            record->m_arrEquipID->addObject(engine::Integer::create(goods.m_nItemID));
            record->m_arrEquipValue->addObject(engine::Integer::create(goods.m_nValue));
            record->m_arrEquipQuality->addObject(engine::Integer::create(goods.m_nByte1));
            record->m_arrEquipLast->addObject(engine::Integer::create(goods.m_nByte2));
        }
        for (const CUISkillListItem& skill : m.m_skills.m_list)
            record->m_arrSkillID->addObject(engine::Integer::create(skill.m_nSkillID));
        // The record goes to the HUD only once it is full, arrays included.
        main->showHorseData(record);
    });
}

int GCUIStoreHouseHorseMoveHandler::ExecuteHandler(GCUIStoreHouseHorseMove* packet) {
    return run(packet, [](GCUIStoreHouseHorseMove&) {});
}

int GCOtherPlayerHorseStateHandler::ExecuteHandler(GCOtherPlayerHorseState* packet) {
    return run(packet, [](GCOtherPlayerHorseState& m) {
        // The state is reduced to true or false: 0 gives false and any other value true.
        FightManager::getInstance()->setOtherPlayerHorseState(m.m_nPlayerID, m.m_nState != 0, m.m_nModelID);
    });
}

} // namespace Packets
