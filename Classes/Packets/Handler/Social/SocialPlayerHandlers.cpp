// The search and scouting answers go to the contact lists' controller; the
// meditation messages seat players and ask the own player to join one.
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/Social/GCSocialTraining.h"
#include "Packets/Social/GCSocialTrainingDecide.h"
#include "Packets/Social/TOC/GCEnemyScout.h"
#include "Packets/Social/TOC/GCSearchPlayers.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/BaseSprite.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/social/UISocialLogic.h"

namespace Packets {
namespace {

constexpr const char* kHandlers = "Classes/Packets/Handler/Social/SocialPlayerHandlers";
constexpr int kMeditationStarted = 364;
constexpr int kMeditationEnded = 365;
constexpr int kAskedToMeditateText = 1498;
constexpr int kSitAloneMode = 1;
constexpr int kSitTogetherMode = 2;

// Gives null while no HUD instance exists, so every caller tests the result before it reaches for
// a window.
UIMainLogic* hudLogic() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

// The slot yields a general UI logic, and the dynamic_cast turns a missing HUD page or one of
// another type into null, so callers need a single test.
UISocialLogic* socialLogic() {
    UIMainLogic* hud = hudLogic();
    return hud ? dynamic_cast<UISocialLogic*>(hud->getUILogic(UISocialLogic::UILOGIC_SLOT)) : nullptr;
}

// The own player's meditation record starts over.
void startMeditation(int mode, const std::string& partner) {
    // Without an own record nothing happens at all: no event is raised and the sitting flag stays
    // as it was. Otherwise both profit counters go back to 0 and the start time is taken from the
    // local clock helper.
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    if (!own)
        return;
    own->m_nSitProfit1 = 0;
    own->m_nSitProfit2 = 0;
    own->m_nSitStartTime = Utils::getSecondTime();
    own->m_nSitMode = mode;
    own->m_strSitPartnerName = partner;
    // The record is filled before the event goes out, so a listener that reads the mode, the start
    // time or the partner finds those of the new session.
    Events::EventInterface::ExecuteCallbackEvent(kMeditationStarted);
    DataManager::getInstance()->setUISit(true);
}

// The own figure is told by its class, not by comparing ids; a null pointer gives false.
bool isOwn(Player* player) {
    return dynamic_cast<MyPlayer*>(player) != nullptr;
}

} // namespace

// One answer can feed two windows, and each gets a SearchPlayerList of its own built from the
// packet. The social page is updated whenever it exists, the team window only while it is visible.
int GCSearchPlayersHandler::ExecuteHandler(GCSearchPlayers* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        if (UISocialLogic* social = socialLogic())
            social->updateSearchPlayerList(SearchPlayerList(packet->m_list));
        UIMainLogic* hud = hudLogic();
        // The HUD is asked whether it has a team logic before that logic is fetched, and the
        // fetched pointer is tested again.
        if (hud && hud->hasUITeamLogic()) {
            TeamLogic* team = hud->getUITeamLogic();
            if (team && team->IsUITeamVisible())
                team->refreshSearchPlayerList(SearchPlayerList(packet->m_list));
        }
    });
}

// A found player is shown by map name and coordinates, any other result by a refusal text. Without
// the social page the answer is dropped.
int GCEnemyScoutHandler::ExecuteHandler(GCEnemyScout* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        UISocialLogic* social = socialLogic();
        if (!social)
            return;
        if (packet->m_nResult == GCEnemyScout::kFound) {
            social->showInquireFound(packet->m_strMapName, packet->m_nX, packet->m_nY);
            return;
        }
        std::string text;
        // Two ids have a fixed text and kTextWithArguments takes two strings from the packet. For
        // any other id the text stays empty, yet the page is still told of the refusal, so it
        // learns that the inquiry was answered.
        if (packet->m_nMessageID == 12001 || packet->m_nMessageID == 12002)
            text = Language::GetText(packet->m_nMessageID);
        else if (packet->m_nMessageID == GCEnemyScout::kTextWithArguments)
            text = Language::GetText(packet->m_nMessageID, "%s%s", packet->m_strArg1, packet->m_strArg2);
        social->showInquireRefused(text);
    });
}

// Three cases share one message: sitting as a pair, sitting alone, and every other state, which
// ends the meditation. The figure may be anyone's; the own record, the events and the sitting flag
// change only when the own player is involved.
int GCSocialTrainingHandler::ExecuteHandler(GCSocialTraining* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The fight manager is asked for only while a game scene runs; without a scene the player
        // stays null and the message is dropped.
        FightManager* fight = GameScene::getRunningGameScene() ? FightManager::getInstance() : nullptr;
        Player* player = fight ? fight->getCurrentPlayer(packet->m_nPlayerID) : nullptr;
        if (!player)
            return;
        if (packet->m_nState == GCSocialTraining::kSitTogether) {
            // The partner is looked up before anything changes, so a pair with one figure absent
            // leaves the other mounted and in its old pose.
            Player* partner = fight->getCurrentPlayer(packet->m_nPartnerID);
            if (!partner)
                return;
            // Both figures are taken off their horses before the pair pose is set.
            player->takeDownHorse();
            partner->takeDownHorse();
            // The figure of another player leads the pair.
            if (dynamic_cast<OtherPlayer*>(player))
                player->setDoubleSit(partner);
            else if (dynamic_cast<OtherPlayer*>(partner))
                partner->setDoubleSit(player);
            else
                player->setDoubleSit(partner);
            // Whichever of the two is the own player, the name recorded is that of the other one.
            // When two other players sit down together, neither branch runs and the own record is
            // untouched.
            if (isOwn(player))
                startMeditation(kSitTogetherMode, partner->getName());
            else if (isOwn(partner))
                startMeditation(kSitTogetherMode, player->getName());
            return;
        }
        if (packet->m_nState == GCSocialTraining::kSitAlone) {
            // The pair mark is cleared first, so a figure that sat with a partner before now sits
            // as a single one.
            player->setIsDoubleSit(0);
            player->takeDownHorse();
            player->setSit();
            if (isOwn(player)) {
                // Only the own player's walk is stopped on the map, and that happens before the
                // meditation record starts.
                if (GameMap* map = GameMap::getExistingInstance())
                    map->setStopPlayerMove();
                startMeditation(kSitAloneMode, "");
            }
            return;
        }
        // Only a figure that is sitting is made to stand, so a late end message does not break off
        // another pose. The own player's end event and flag follow below whatever the pose was.
        if (player->getState() == SPRITE_STATE_SIT) {
            player->takeDownHorse();
            player->setStand();
        }
        if (isOwn(player)) {
            Events::EventInterface::ExecuteCallbackEvent(kMeditationEnded);
            DataManager::getInstance()->setUISit(false);
        }
    });
}

int GCSocialTrainingDecideHandler::ExecuteHandler(GCSocialTrainingDecide* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        UIMainLogic* hud = hudLogic();
        if (!hud)
            return;
        // The tip holds the question with the asker's name, the HUD method to call on confirmation
        // and the asker's role id wrapped as an Integer object. Nothing is answered here; that is
        // left to the callback.
        UITips2::createAndShowInGameScene(Language::GetText(kAskedToMeditateText, "%s", packet->m_strName),
                                          hud, tipsSelector(&UIMainLogic::onConfirmDoubleTrain),
                                          engine::Integer::create(packet->m_nRoleID));
    });
}

} // namespace Packets
