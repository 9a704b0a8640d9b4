// The game scene's death prompt, revival requests and map changes.
#include <algorithm>

#include "Packets/UIMap/CGWorldMapSelectPlace.h"
#include "Packets/dialog/CGPlayerDeath.h"
#include "Packets/scene/TOS/CGSceneChange.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/FrameTime.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

constexpr const char* kFile = "Classes/manager/scene/game/GameSceneRevival";

constexpr int kHomeScene = 20223;

} // namespace

// Where the revival prompt ends without reopening the windows queued for the
// next map, and from where a transfer asks first.
bool GameScene::isRevivalGuardedScene(int scene) {
    // updateDeathPrompt and reachConveyPoint share this test, so an id added here changes both how
    // the prompt ends and whether a transfer asks first.
    return scene == 20316 || scene == 20244 || scene == 20321 || scene == 20317;
}

// Without a HUD the method leaves before it touches the timer, so no countdown starts for a prompt
// nobody can see.
void GameScene::showPromptForDeath(const std::string& text) {
    UIMainLogic* hud = getUIMainLogic();
    if (!hud)
        return;
    // Zero starts the countdown: updateDeathPrompt counts from here for as long as the value is
    // not negative, and each of the three revival methods puts it back to -1.
    m_dDeathPromptTime = 0;
    hud->setIsShowUIReborn(true, this, text);
    if (m_pGameMap)
        m_pGameMap->setDoubleJump(false);
    setAuatoFight(false);
    setAuatoPath(false);
}

// The first step of the own player's frame.
void GameScene::updateDeathPrompt(float dt) {
    // A negative time means that no prompt is running.
    if (m_dDeathPromptTime < 0)
        return;
    m_dDeathPromptTime += dt;
    UIMainLogic* hud = getUIMainLogic();
    // The last frame can carry the time past the limit, so the remaining seconds are held at zero
    // and the HUD never gets a negative number.
    if (hud)
        hud->setCountDown(static_cast<int>(
            std::max(0LL, frametime::wholeSeconds(kDeathPromptSeconds - m_dDeathPromptTime))));
    if (!frametime::reached(m_dDeathPromptTime, kDeathPromptSeconds))
        return;
    DataManager* state = DataManager::getInstance();
    // The event has to be in the queue before the way home is requested. In a guarded scene, or
    // without a queue, the prompt ends with the request alone.
    if (!GameScene::isRevivalGuardedScene(state->currentSceneId))
        if (engine::Array* queue = state->getUIOpenActions())
            queue->addObject(engine::Integer::create(kDeathPromptEvent));
    // This also sets the time to -1, which makes the timeout fire once; otherwise the next frame
    // would send the request again.
    goHomeRevival();
    if (hud)
        hud->setIsShowUIReborn(false, this, "");
}

// The kinds 0, 1 and 2 are the same numbers the request carries. Any other kind reaches the
// assertion and sends nothing from here.
void GameScene::askRevival(int kind) {
    switch (kind) {
    case 0:
        immediatelyRevival();
        break;
    case 1:
        goHomeRevival();
        break;
    case 2:
        yuanbaoRevival();
        break;
    default:
        MyAssert(kFile, __LINE__, "askRevival", "FALSE", "kind %d", kind);
        break;
    }
}

void GameScene::immediatelyRevival() {
    m_dDeathPromptTime = -1;
    sendDeathRevival(0);
}

// Serves both the player's choice and the timeout in updateDeathPrompt. Unlike the other two
// revivals it also closes the HUD's dialog.
void GameScene::goHomeRevival() {
    m_dDeathPromptTime = -1;
    sendDeathRevival(1);
    if (UIMainLogic* hud = getUIMainLogic())
        hud->closeDialog();
}

void GameScene::yuanbaoRevival() {
    m_dDeathPromptTime = -1;
    sendDeathRevival(2);
}

// The kind travels as one byte; the callers pass only 0, 1 or 2.
void GameScene::sendDeathRevival(int kind) {
    Packets::CGPlayerDeath request;
    request.m_nKind = static_cast<uint8_t>(kind);
    SocketOutputStream::SendPacket(&request);
}

// Compares the player's cell with every transport row of this scene until one matches and passes
// the level check. A row at (50, 80) matches x 49 or 50 together with y 79 or 80. A row that fails
// the check does not end the search.
void GameScene::updateSCPoint() {
    if (!m_pGameMap)
        return;
    const engine::Point at = m_pGameMap->getPlayerNetPoint();
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    UIMainLogic* hud = getUIMainLogic();
    for (const T_TRANSPORT* row : DBManager::getInstance()->querySceneTransport(m_nSceneId)) {
        // The 2 x 2 cells whose corner is one below the row's point.
        if (x < row->f_x - 1 || x > row->f_x || y < row->f_y - 1 || y > row->f_y)
            continue;
        // The HUD's activity button is the check's callback once the HUD has one.
        if (!Utils::judgeJumpMapResLevelRank(row->f_target_map_id, getUIMain(), hud, nullptr,
                                             engine::Integer::create(1), engine::Integer::create(0)))
            continue;
        // Only the first accepted row is used, so overlapping points cannot start two transfers in
        // one call.
        reachConveyPoint(row->f_id);
        return;
    }
}

void GameScene::reachConveyPoint(int rowId) {
    const T_TRANSPORT* row = DBManager::getInstance()->queryTransport(rowId);
    if (!row)
        return;
    DataManager* state = DataManager::getInstance();
    const int scene = state->currentSceneId;
    // Zero stands for no question, and the transfer is then requested at once.
    int askText = 0;
    if (GameScene::isRevivalGuardedScene(scene) ||
        (row->f_target_map_id == kHomeScene && state->nowScenceIsInstance() >= 1))
        askText = kConveyAskText;
    else if (scene == kPromptlessDeathScene)
        askText = kPromptlessConveyText;
    if (askText == 0) {
        conveyMap(rowId);
        return;
    }
    // The box carries the row's id and not the row itself; outIntoCarton unpacks it and conveyMap
    // queries the row again.
    UITips2::createAndShowInGameScene(UIShowMsg::GetFormat(askText, nullptr), this,
                                      static_cast<SelTipsHandler>(&GameScene::outIntoCarton),
                                      engine::Integer::create(rowId));
}

// An object that is null or not an Integer ends here without a request.
void GameScene::outIntoCarton(engine::Ref* rowId) {
    if (auto* id = dynamic_cast<engine::Integer*>(rowId))
        conveyMap(id->getValue());
}

// The request names the transport point by its coordinates and does not carry the target map's id.
// Without a player record the mode keeps the packet's initial value.
void GameScene::conveyMap(int rowId) {
    const T_TRANSPORT* row = DBManager::getInstance()->queryTransport(rowId);
    if (!row)
        return;
    Packets::CGSceneChange request;
    request.m_nX = static_cast<int16_t>(row->f_x);
    request.m_nY = static_cast<int16_t>(row->f_y);
    if (NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get())
        request.m_nMode = static_cast<uint8_t>(record->m_nSceneMode & 0xFF);
    SocketOutputStream::SendPacket(&request);
}

// Differs from conveyMap in sending the player's present cell and the caller's mode. Without a map
// the coordinates stay as the packet was created.
void GameScene::cutoverMap(uint8_t mode) {
    Packets::CGSceneChange request;
    if (m_pGameMap) {
        const engine::Point at = m_pGameMap->getPlayerNetPoint();
        request.m_nX = static_cast<int16_t>(at.x);
        request.m_nY = static_cast<int16_t>(at.y);
    }
    request.m_nMode = mode;
    SocketOutputStream::SendPacket(&request);
}

void GameScene::callBackWorldMap(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    if (!text)
        return;
    const int sceneId = text->intValue();
    // Choosing the scene the player is already in only shows a message; no request goes out.
    if (sceneId == DataManager::getInstance()->currentSceneId) {
        if (m_pMyPlayer)
            m_pMyPlayer->showMessage(UIShowMsg::GetFormat(kSameMapText, nullptr), true, 2);
        return;
    }
    Packets::CGWorldMapSelectPlace request;
    request.m_nSceneID = sceneId;
    SocketOutputStream::SendPacket(&request);
}
