/*
 * Brings up a game scene with its HUD for each test and lets the test drive the guild windows
 * through the paths the game uses. Data built by member() and profile() is handed over by pointer
 * in an event parameter, raise() runs the handlers, and open() then finds the window so that its
 * labels can be read. press() goes through a view's own selector lookup, so a button that is not
 * wired up fails the test. Suites derive from the fixture, add rows through extraRows() and call
 * the base SetUp() before writing their own layouts.
 */
#pragma once
// The guild windows over a running game scene and its HUD, built from their
// stand-in layouts: an own player in a guild of a chosen post, the guild
// texts and level rows, and the controllers the HUD made.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/UIWindow/UIWindowManager.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"
#include "game_items/ItemFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionInformation.h"
#include "manager/ui/uimain/faction/UIFactionInformationLogic.h"
#include "manager/ui/uimain/faction/UIFactionLogic.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIFactionMemberListLogic.h"
#include "manager/ui/uimain/faction/UIFactionRecommend.h"
#include "manager/ui/uimain/faction/UIFactionRecommendLogic.h"
#include "manager/ui/uimain/faction/UIScrollFactionMemberList.h"
#include "support/GameNetFixture.h"
#include "support/HudLayout.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"
#include "support/ScreenMessages.h"
#include "support/TipsLayouts.h"
#include "support/WireBytes.h"

namespace guildwin {

constexpr const char* kFolder = "package/20130603/Files/";
// The own player joins the first of these in SetUp(); the second has to differ from it to count as
// a foreign guild.
constexpr int kOwnGuild = 31;
constexpr int kOtherGuild = 44;

using testsupport::standinLayoutSource;

// A member of a page or a core member.
inline FactionCorePlayer member(int id, const std::string& name, int post = 0, bool onLine = false) {
    // Several fields are derived from the id so that members can be told apart: id 3 gives level
    // 23, title "T3" and contribution 300.
    FactionCorePlayer player;
    player.m_nPlayerID = id;
    player.m_strPlayerName = name;
    player.m_nPlayerLv = static_cast<int16_t>(20 + id);
    player.m_nJob = 1;
    player.m_nPost = static_cast<uint8_t>(post);
    player.m_nOnLine = onLine ? 1 : 0;
    player.m_strTitle = "T" + std::to_string(id);
    player.m_nContribution = 100 * id;
    return player;
}

// A guild profile with `cores` core members.
inline FactionData profile(int guild, int cores = 0, const std::string& notice = "Meet at dusk") {
    FactionData data;
    data.m_factionDB.m_nFactionID = guild;
    data.m_factionDB.m_strFactionName = "Hall" + std::to_string(guild);
    data.m_factionDB.m_nFactionLv = 2;
    data.m_factionDB.m_strNotice = notice;
    // Money and prosperity have fractions on purpose, so a label shows how its window turns them
    // into whole numbers.
    data.m_factionDB.m_dGameMoney = 12345.6;
    data.m_factionDB.m_dProsperous = 99.4;
    data.m_factionDB.m_nAttack = 7;
    data.m_factionDB.m_nDefence = 8;
    data.m_factionDB.m_nHP = 900;
    data.m_strMasterName = "Ava";
    data.m_nPlayerCount = 10;
    data.m_nJuyuanLingNum = 3;
    // Core members get ids from 100 upwards; the first has post 1 and the others post 3.
    for (int i = 0; i < cores; ++i)
        data.m_corePlayerList.m_vecList.push_back(
            member(100 + i, "Core" + std::to_string(i), i == 0 ? 1 : 3));
    data.m_corePlayerList.m_nCount = static_cast<uint8_t>(cores);
    return data;
}

class GuildWindowTest : public items_test::ItemTest {
protected:
    // Layouts and configuration rows are written before the scene starts, because the HUD and its
    // controllers are built from them. The player joins last, once the scene and the HUD exist.
    void SetUp() override {
        ItemTest::SetUp();
        testsupport::resetGameNetwork();
        for (const char* name :
             {"Faction/UIFaction", "Faction/UIFactionInformation", "Faction/UIFactionInformation_01",
              "Faction/UIFactionInformation_02", "Faction/UIFactionInformation_03",
              "Faction/UIFactionInformation_04", "Faction/UIFactionMemberList",
              "Faction/UIScrollFactionMemberList", "Faction/UIFactionRecommend"})
            testsupport::writeStandinLayout(temp, name);
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        // extraRows() follows the closing semicolon, so a suite may add whole statements or
        // nothing.
        packageDb(
            "INSERT INTO t_gang (f_id, f_name, f_level, f_member_limit) VALUES (1, 'hall', 2, 40);"
            "INSERT INTO t_language_flash (id, f_text) VALUES (6306, 'Not yet open'), (100270, 'Dismiss?'), "
            "(100271, 'Quit?'), (171, 'In a guild'), (173, 'Leave first'), (411, 'None'), (100195, ' "
            "places'), "
            "(100215, 'Second'), (100216, 'First'), (100217, 'Lv$1 bonus'), (1144, ' realm'), (2965, ' "
            "reward'), "
            "(6494, ' lv');" +
            extraRows());
        state().guideOff = true;
        // A failed assertion ends this function early, with hud still null and no player created.
        ASSERT_NE(runGameScene(), nullptr);
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        hud->initInterfaceState();
        joinGuild(kOwnGuild, 1);
    }
    // Further configuration rows of a suite.
    virtual std::string extraRows() const { return std::string(); }
    // The fight manager lets go of the player before the fixture's own references are released,
    // and the base class is torn down last, in the reverse order of SetUp().
    void TearDown() override {
        FightManager::getInstance()->setPlayer(nullptr);
        testsupport::resetGameNetwork();
        ItemTest::TearDown();
    }

    // The own player, in the guild with the post (-1: in none).
    void joinGuild(int guild, int post) {
        // The player is built on the first call alone. A later call just rewrites the record, so a
        // test can change guild or post while the scene runs.
        if (!own) {
            record = engine::RefPtr<NetPlayerData>(NetPlayerData::create());
            record->m_nPlayerID = 5;
            attributes =
                engine::RefPtr<PlayerBaseAttribute>(PlayerBaseAttribute::createPlayerBaseAttribute());
            own = engine::RefPtr<MyPlayer>(MyPlayer::createPlayer());
            own->initPlayer(record.get(), attributes.get());
            FightManager::getInstance()->setPlayer(own.get());
        }
        // Guild -1 clears the flag, but id and post are still written as given.
        record->m_bHasFaction = guild != -1;
        record->m_nFactionID = guild;
        record->m_nFactionPost = post;
    }

    // The slot and the type have to belong together, which the named accessors below take care of.
    template <class T> T& logic(int slot) const {
        auto* found = dynamic_cast<T*>(hud->getUILogic(slot));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    UIFactionLogic& main() const { return logic<UIFactionLogic>(UIFactionLogic::UILOGIC_SLOT); }
    UIFactionMemberListLogic& members() const {
        return logic<UIFactionMemberListLogic>(UIFactionMemberListLogic::UILOGIC_SLOT);
    }
    UIFactionInformationLogic& information() const {
        return logic<UIFactionInformationLogic>(UIFactionInformationLogic::UILOGIC_SLOT);
    }
    // Gives null when no window has this id or it is of another type. A hidden window is still
    // found, so tests check isVisible() separately.
    template <class W> static W* open(int windowId) {
        return dynamic_cast<W*>(UIWindowManager::getInstance()->getUI(windowId));
    }

    // Without a parameter the handlers receive null, which is how an event without a payload is
    // raised.
    static int raise(int id, Events::EVENTPARAM* param = nullptr) {
        return Events::EventInterface::ExecuteCallbackEvent(id, param);
    }
    static void openGuild(int guild) {
        Events::EVENTPARAM param;
        param.nParam1[0] = guild;
        raise(Events::CE_UI_FACTION_OPEN, &param);
    }
    // The profile is copied into the argument, and the pointer to it is good until the raise
    // returns.
    static void showProfile(FactionData data) {
        Events::EVENTPARAM param(&data);
        raise(Events::CE_UI_FACTION_SETCONTENT, &param);
    }
    // A press of the selector on the view.
    template <class View> static void press(View& view, const std::string& selector) {
        // The view itself is passed as the target of the lookup. An unknown selector gives an
        // empty handler, and the assertion stops before it is called.
        engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
        ASSERT_TRUE(handler) << selector;
        (view.*handler)(nullptr, 0);
    }
    // Whether a report names the expression.
    static bool reported(const std::string& expression) {
        // Looks for the expression in the form "C:[...]" inside the text of each message box
        // raised.
        for (const auto& box : engine::messageBoxes())
            if (box.text.find("C:[" + expression + "]") != std::string::npos)
                return true;
        return false;
    }
    static bool showsTip(const std::string& text) {
        // A part of the message is enough, so formatting around the text does not matter.
        for (MsgData* message : testsupport::screenMessages())
            if (message->m_strText.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Borrowed from the running scene and set in SetUp(), whereas the three references below keep
    // their objects alive for the test.
    UIMainLogic* hud = nullptr;
    engine::RefPtr<NetPlayerData> record;
    engine::RefPtr<PlayerBaseAttribute> attributes;
    engine::RefPtr<MyPlayer> own;
};

} // namespace guildwin
