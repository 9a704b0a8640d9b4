// The guild messages that change players, the client state or the HUD, and
// the answers with a result: state first, then events, in that order.
#include "Packets/Faction/GCFactionApplyJoin.h"
#include "Packets/Faction/GCFactionApplyValidate.h"
#include "Packets/Faction/GCFactionChangeNotice.h"
#include "Packets/Faction/GCFactionChangePost.h"
#include "Packets/Faction/GCFactionChangeTitle.h"
#include "Packets/Faction/GCFactionCheckName.h"
#include "Packets/Faction/GCFactionCityGetTaxes.h"
#include "Packets/Faction/GCFactionContributionItem.h"
#include "Packets/Faction/GCFactionContributionMoney.h"
#include "Packets/Faction/GCFactionCreate.h"
#include "Packets/Faction/GCFactionDismiss.h"
#include "Packets/Faction/GCFactionInvite.h"
#include "Packets/Faction/GCFactionJoinPlayerNotice.h"
#include "Packets/Faction/GCFactionKick.h"
#include "Packets/Faction/GCFactionMax.h"
#include "Packets/Faction/GCFactionMijingSkillLaunch.h"
#include "Packets/Faction/GCFactionMijingSkillPrepare.h"
#include "Packets/Faction/GCFactionMyMax.h"
#include "Packets/Faction/GCFactionNewsNotice.h"
#include "Packets/Faction/GCFactionQuit.h"
#include "Packets/Faction/GCFactionRefuseJoinList.h"
#include "Packets/Faction/GCFactionSetRecruitCondition.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "Packets/Faction/GCFactionUpgrade.h"
#include "Packets/Faction/GCUIZhuWei.h"
#include "Packets/Handler/Faction/FactionHandlerSupport.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/tip/BaseTipItem.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

using namespace faction_handlers;

namespace {

constexpr Events::CallbackEventID kFactionListClose = 52;
constexpr Events::CallbackEventID kUpgraded = 110;
constexpr int kNoticeChangedText = 141;
constexpr int kDonatedText = 156;
constexpr int kNameFreeText = 160;
// The post a player gets on founding a guild; leaving one sets the post to 0.
constexpr int kMasterPost = 1;
constexpr int kApplyJoinTip = 20120;

// Asked anew on each call, so no handler holds on to a player from an earlier message.
Player* ownPlayer() {
    return FightManager::getInstance()->getCurrentPlayer();
}

// Reports a missing own player; the caller goes on.
Player* ownPlayerOrReport(const char* source, long line) {
    Player* player = ownPlayer();
    if (!player)
        MyAssert(source, line, "ExecuteHandler", "pPlayer", "%s", "");
    // Null is passed on after the report, so the caller has to test the result before using it.
    return player;
}

// The guild list closes and the joined guild's window opens.
void openJoinedGuild(int factionId) {
    // The list is closed before the guild's window opens. The guild's id travels in int slot 0 of
    // the second event.
    raise(kFactionListClose);
    raiseWith(Events::CE_UI_FACTION_OPEN, factionId);
}

} // namespace

// A zero result shows the server's error and changes nothing else. On success the player's guild
// fields are written before the windows change, so a window that reads the player while opening
// finds the new guild.
int GCFactionCreateHandler::ExecuteHandler(GCFactionCreate* packet) {
    return run(packet, [](GCFactionCreate& m) {
        if (!m.m_nResult) {
            show(m.m_error);
            return;
        }
        // A missing player skips only the three setters; the windows below still change.
        if (Player* player = ownPlayerOrReport(GCFactionCreate::SOURCE_PATH, __LINE__)) {
            player->setFactionID(m.m_nFactionID);
            player->setFactionName(m.m_strFactionName);
            player->setFactionPost(kMasterPost);
        }
        raise(Events::CE_UI_FACTIONCREATE_CLOSE);
        openJoinedGuild(m.m_nFactionID);
    });
}

// Success only switches windows. The player's guild id and name are not written here but in
// GCFactionJoinPlayerNoticeHandler.
int GCFactionApplyValidateHandler::ExecuteHandler(GCFactionApplyValidate* packet) {
    return run(packet, [](GCFactionApplyValidate& m) {
        if (m.m_nResult)
            openJoinedGuild(m.m_nFactionID);
        else
            show(m.m_error);
    });
}

// The event has no payload: it says that the member list changed, not who was removed.
int GCFactionKickHandler::ExecuteHandler(GCFactionKick* packet) {
    return run(packet, [](GCFactionKick& m) {
        if (m.m_nResult)
            raise(Events::CE_UI_FACTIONMEMBERLIST_UPDATE);
        else
            show(m.m_error);
    });
}

// Closes the window and leaves the player's guild fields alone; those are reset by
// GCFactionJoinPlayerNoticeHandler when its message reports a departure.
int GCFactionQuitHandler::ExecuteHandler(GCFactionQuit* packet) {
    return run(packet, [](GCFactionQuit& m) {
        if (m.m_nResult)
            raise(Events::CE_UI_FACTION_CLOSE);
        else
            show(m.m_error);
    });
}

int GCFactionChangeNoticeHandler::ExecuteHandler(GCFactionChangeNotice* packet) {
    return run(packet, [](GCFactionChangeNotice& m) {
        if (m.m_nResult)
            showText(kNoticeChangedText);
        else
            show(m.m_error);
    });
}

// Both outcomes end in a text: a free name shows one chosen by id, a refused name the error the
// message brought.
int GCFactionCheckNameHandler::ExecuteHandler(GCFactionCheckName* packet) {
    return run(packet, [](GCFactionCheckName& m) {
        if (m.m_nResult)
            showText(kNameFreeText);
        else
            show(m.m_error);
    });
}

// The error here is a plain string, where the handlers above get an InterUTF that shows itself, so
// it goes through showPlain.
int GCFactionChangeTitleHandler::ExecuteHandler(GCFactionChangeTitle* packet) {
    return run(packet, [](GCFactionChangeTitle& m) {
        if (m.m_nResult)
            raise(Events::CE_UI_FACTIONMEMBERLIST_UPDATE);
        else
            showPlain(m.m_strError);
    });
}

// A zero result ends without text or event, and the handler still answers 0, since that answer
// tells only whether the message was processed.
int GCFactionContributionMoneyHandler::ExecuteHandler(GCFactionContributionMoney* packet) {
    return run(packet, [](GCFactionContributionMoney& m) {
        if (m.m_nResult)
            showText(kDonatedText);
    });
}

// As with a donation, a zero result passes silently.
int GCFactionUpgradeHandler::ExecuteHandler(GCFactionUpgrade* packet) {
    return run(packet, [](GCFactionUpgrade& m) {
        if (m.m_nResult)
            raise(kUpgraded);
    });
}

// The message may name a member other than the own player, so the post is written only when the
// ids match.
int GCFactionChangePostHandler::ExecuteHandler(GCFactionChangePost* packet) {
    return run(packet, [](GCFactionChangePost& m) {
        Player* player = ownPlayerOrReport(GCFactionChangePost::SOURCE_PATH, __LINE__);
        if (player && player->getID() == m.m_nPlayerID)
            player->setFactionPost(m.m_nPost);
        // Raised even when the own player is missing or not the one named, since the change may
        // concern another member of the list.
        raise(Events::CE_UI_FACTIONMEMBERLIST_UPDATE);
    });
}

// One message serves both directions: a nonzero m_nJoin writes the guild's id and name to the
// named player, zero resets them. When no such player is found nothing changes, and the answer is
// still 0.
int GCFactionJoinPlayerNoticeHandler::ExecuteHandler(GCFactionJoinPlayerNotice* packet) {
    return run(packet, [](GCFactionJoinPlayerNotice& m) {
        Player* player = FightManager::getInstance()->getCurrentPlayer(m.m_nPlayerID);
        if (!player)
            return;
        if (m.m_nJoin) {
            // A join leaves the post as it is and raises no event, even for the own player.
            player->setFactionID(m.m_nFactionID);
            player->setFactionName(m.m_strFactionName);
            return;
        }
        // Id -1 and post 0 stand for a player without a guild. The post has to be reset here
        // because a join does not write it; otherwise the old post would carry over into the next
        // guild.
        player->setFactionID(-1);
        player->setFactionName(std::string());
        player->setFactionPost(0);
        // The fields are reset for whoever left, but only the own player's departure goes on to
        // the windows.
        if (player != ownPlayer())
            return;
        // An open character page shows the guild the player just left.
        if (UIMainLogic* logic = hud())
            logic->refreshUIAttribute();
        raise(Events::CE_UI_FACTION_CLOSE);
    });
}

// Turns a request to join into a tip item for the icon bar. The item is added before the HUD
// updates its icons, so that the update can include it; without a HUD the item is still added.
int GCFactionApplyJoinHandler::ExecuteHandler(GCFactionApplyJoin* packet) {
    return run(packet, [](GCFactionApplyJoin& m) {
        // The client state keeps its own copy.
        FactionApplyJoinTipItem tip;
        tip.setTipType(kApplyJoinTip);
        tip.setPlayerID(m.m_nPlayerID);
        tip.setPlayerName(m.m_strPlayerName);
        tip.setPlayerLv(m.m_nPlayerLv);
        tip.setPlayerJob(m.m_nJob);
        tip.setPlayerHeadID(m.m_nHeadID);
        tip.setShentong(m.m_nShentong);
        DataManager::getInstance()->addTipIconItem(&tip);
        if (UIMainLogic* logic = hud())
            logic->updateTipIcon();
    });
}

// There is no result to test: the message's text is shown as it comes.
int GCFactionNewsNoticeHandler::ExecuteHandler(GCFactionNewsNotice* packet) {
    return run(packet, [](GCFactionNewsNotice& m) { show(m.m_info); });
}

// Splits the list into three parallel arrays for the HUD, where one index stands for the id, name
// and value of the same guild.
int GCFactionUIZhuWeiHandler_61320::ExecuteHandler(GCFactionUIZhuWei* packet) {
    return run(packet, [](GCFactionUIZhuWei& m) {
        engine::Array* ids = engine::Array::create();
        engine::Array* names = engine::Array::create();
        engine::Array* values = engine::Array::create();
        const FactionZhuWeiList& list = m.m_list;
        // The ids set the count, and names and values are read at the same index, so both must be
        // at least as long. With three ids, positions 0 to 2 are read from each vector.
        for (std::size_t i = 0; i < list.m_vecFactionID.size(); ++i) {
            ids->addObject(engine::Integer::create(list.m_vecFactionID[i]));
            names->addObject(engine::String::create(list.m_vecFactionName[i]));
            values->addObject(engine::Integer::create(list.m_vecValue[i]));
        }
        // An empty list still reaches the HUD, as three empty arrays. The first value goes ahead
        // of the arrays and the other three behind them.
        if (UIMainLogic* logic = hud())
            logic->showFactionUIZhuWei(m.m_nValue1, ids, names, values, m.m_nValue2, m.m_nValue3,
                                       m.m_nValue4);
    });
}

int GCUIZhuWeiHandler_61318::ExecuteHandler(GCUIZhuWei* packet) {
    return run(packet, [](GCUIZhuWei& m) {
        // Stored before the button is refreshed, and also when there is no HUD, so the state does
        // not depend on the window being there.
        DataManager::getInstance()->setFactionZhuWeiIsOpen(m.m_nIsOpen);
        if (UIMainLogic* logic = hud())
            logic->refreshFactionZhuWeiBtn();
    });
}

// The number goes straight to the HUD and is not stored here, so a message that arrives without a
// HUD has no effect, though it counts as handled.
int GCFactionMaxHandler_61322::ExecuteHandler(GCFactionMax* packet) {
    return run(packet, [](GCFactionMax& m) {
        if (UIMainLogic* logic = hud())
            logic->updateMaxNum(m.m_nNum);
    });
}

// Takes the same path as GCFactionMaxHandler_61322 but sets the HUD's other number.
int GCFactionMyMaxHandler_61324::ExecuteHandler(GCFactionMyMax* packet) {
    return run(packet, [](GCFactionMyMax& m) {
        if (UIMainLogic* logic = hud())
            logic->updateMyMaxNum(m.m_nNum);
    });
}

// Messages the client takes note of without acting.
#define FACTION_QUIET_HANDLER(Message)                                                                       \
    int Message##Handler::ExecuteHandler(Message*) {                                                         \
        return 0;                                                                                            \
    }
// These never look at the pointer, so null answers 0 here, where the handlers built on run answer
// 1. A message that gets a real handler must lose its line in this list, or ExecuteHandler would
// be defined twice.
FACTION_QUIET_HANDLER(GCFactionCityGetTaxes)
FACTION_QUIET_HANDLER(GCFactionContributionItem)
FACTION_QUIET_HANDLER(GCFactionDismiss)
FACTION_QUIET_HANDLER(GCFactionInvite)
FACTION_QUIET_HANDLER(GCFactionRefuseJoinList)
FACTION_QUIET_HANDLER(GCFactionSetRecruitCondition)
FACTION_QUIET_HANDLER(GCFactionMijingSkillPrepare)
FACTION_QUIET_HANDLER(GCFactionMijingSkillLaunch)
#undef FACTION_QUIET_HANDLER

} // namespace Packets
