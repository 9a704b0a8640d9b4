#pragma once
// The quest engine over a fixture configuration database: fifteen tasks of
// every type with targets of every kind, three NPCs (one standing on no map)
// and a few goods. The client state starts clean in every test; a recording
// bag answers the item counts and a loopback game server receives what the
// request senders send.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/task/TaskData.h"
#include "data/task/TaskLogic.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "game_state/GameStateFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/GameServerPeer.h"

// Rows of t_task: id, type, function type, repeat flag, level bounds, NPCs,
// target columns (goods, monster, NPC, action, mount), premise, ring count,
// item and attribute rewards, name and target description.
inline const char kQuestRows[] = R"sql(
INSERT INTO t_task (f_id, f_task_id, f_type, f_functionType, f_isRepeat, f_receptionLevel, f_receptionUpLevel,
    f_beginNpc, f_endNpc, f_targetGoods, f_targetMonster, f_targetNpc, f_targetAction, f_targetHorse,
    f_premiseTask, f_loopMaxCount, f_goods, f_experience, f_copper, f_gold, f_zhenqi, f_name_i18n,
    f_taskTargetDes_i18n) VALUES
  (1, 101, 1, 0, 0, 30, 0, 500, 501, '', '1001#5#20101_30_40_3', '', '', '', 0, 0,
      '2002#1#0,x,2003#2#1', 500, 20, 3, 7, 'Wolves', 'Kill five wolves'),
  (2, 102, 1, 0, 0, 0, 40, 500, 500, '', '', '500', '', '', 101, 0, '', 0, 0, 0, 0, 'Elder', 'See the elder'),
  (3, 103, 1, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Once', ''),
  (4, 104, 2, 0, 1, 0, 0, 500, 500, '', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Again', ''),
  (5, 105, 1, 0, 0, 0, 0, 500, 501, '2002#3#20101_12_8_2#501', '', '500', '', '', 0, 0, '', 0, 0, 0, 0,
      'Herbs', ''),
  (6, 106, 1, 3, 0, 0, 0, 500, 501, '2002#1#20101_12_8_2#501', '1001#2#20101_30_40_3', '', '', '', 0, 0, '',
      0, 0, 0, 0, 'Items only', ''),
  (7, 107, 1, 4, 0, 0, 0, 500, 501, '2002#1#20101_12_8_2#501', '1001#2#20101_30_40_3', '', '', '', 0, 0, '',
      0, 0, 0, 0, 'No kinds', ''),
  (8, 108, 1, 0, 0, 1, 0, 500, 501, '2002#1#20101_12_8_2#501', 'Wolf#1,1001#2#20101_30_40_3', '', '', '', 0,
      0, '', 0, 0, 0, 0, 'Both kinds', ''),
  (9, 109, 5, 0, 0, 0, 0, 500, 500, '', '', '', '13', '', 0, 10, '9#9#9', 99, 99, 99, 99, 'Ring', ''),
  (10, 110, 8, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 3, '', 0, 0, 0, 0, 'Escort', ''),
  (11, 111, 9, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 5, '', 0, 0, 0, 0, 'Treasure', ''),
  (12, 112, 10, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'No rules', ''),
  (13, 113, 3, 0, 0, 0, 0, 502, 500, '', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Unknown type', ''),
  (14, 114, 1, 0, 0, 0, 0, 500, 500, '', '1002#0#20101_1_1_1', '', '13', '3001#0#20101_5_5_1,3002#1#20101_5_5_1',
      0, 0, '', 0, 0, 0, 0, 'Actions and mounts', ''),
  (15, 115, 1, 0, 0, 0, 0, 500, 500, '', '1002#0#20101_1_1_1', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Nothing to do',
      '');
INSERT INTO t_npc (f_id, f_x, f_y, f_map_id, f_name, f_scene_name) VALUES
  (500, 30, 40, 20101, 'Elder', 'Elder'), (501, 12, 8, 20101, 'Smith', 'Smith'), (502, 0, 0, 0, 'Ghost', 'Ghost');
INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (2002, 'Herb', 'Herb'), (2003, 'Ore', 'Ore'),
  (2004, 'Gem', 'Gem');
)sql";

// Answers the bag's count query from its table and notes what was asked.
class RecordingBag : public engine::Ref {
public:
    RecordingBag() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&RecordingBag::onEvent));
    }
    ~RecordingBag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        const int item = info.executeParam->nParam1[0];
        asked.push_back(item);
        info.executeParam->nParam1[1] = counts[item];
        return 1;
    }
    std::map<int, int> counts;
    std::vector<int> asked;
};

class QuestTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        testsupport::resetGameNetwork();
        packageDb(kQuestRows + extraRows());
    }
    void TearDown() override {
        if (bag) {
            bag->release();
            bag = nullptr;
        }
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        GameStateTest::TearDown();
    }
    // More rows a suite needs.
    virtual std::string extraRows() const { return std::string(); }

    static TaskData& store() { return *DataManager::getInstance()->getTaskData(); }

public:
    // The bag, listening from the first call.
    RecordingBag& theBag() {
        if (!bag)
            bag = new RecordingBag;
        return *bag;
    }

protected:
    // The own player at that level (there is none before the first call).
    void playerLevel(int level) {
        DataManager* state = DataManager::getInstance();
        if (!FightManager::getInstance()->getCurrentPlayer()) {
            MyPlayer* player = MyPlayer::createPlayer();
            player->initPlayer(state->m_pNetPlayerData.get(), state->getPlayerBaseAttribute());
            FightManager::getInstance()->setPlayer(player);
        }
        state->getPlayerBaseAttribute()->m_nLevel = static_cast<int16_t>(level);
    }

    // Whether a report with that expression and message was shown.
    static bool reported(const std::string& expression, const std::string& message) {
        const std::string part = "C:[" + expression + "]E:[" + message + "]";
        for (const auto& box : engine::messageBoxes())
            if (box.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    static std::size_t reports() { return engine::messageBoxes().size(); }
    // Whether a check line of that source and function was written.
    bool checked(const std::string& source, const std::string& function) const {
        return capture.contains(source + " function:" + function + " line:");
    }

    // Connects the network manager to the peer and waits for the frames it
    // sends on connecting; returns how many there were.
    static std::size_t connectTo(testsupport::GameServerPeer& peer) {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }

    RecordingBag* bag = nullptr;
};

using testsupport::bytes;
using testsupport::GameServerPeer;
