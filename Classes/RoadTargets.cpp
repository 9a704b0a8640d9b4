#include "RoadTargets.h"

#include <cstring>
#include <string_view>

#include "common/custom/ui/CustomEditBox.h"
#include "common/utils/Decimal.h"
#include "data/StaticVariable.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/UILogin.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "manager/ui/UIMain_0316.h"

namespace road {

// The frame pixel (top left 0 0) of a point of a node's space; false outside the frame. The map is drawn
// through its camera, which the node transforms leave out: a point on the map is drawn shifted by the
// camera's point at the map's scale.
bool framePoint(engine::Node* node, const engine::Point& local, float out[2], bool onMap) {
    engine::Point world = node->convertToWorldSpace(local);
    GameMap* map = onMap ? GameMap::getExistingInstance() : nullptr;
    if (map) {
        const engine::Point camera = GameCamera::getInstance()->getCameraPoint();
        world = world - engine::Point(camera.x * map->getScale(), camera.y * map->getScale());
    }
    const engine::Size frame = engine::Director::getInstance()->getWinSize();
    out[0] = world.x;
    out[1] = frame.height - world.y;
    return out[0] >= 0 && out[1] >= 0 && out[0] < frame.width && out[1] < frame.height;
}

namespace {

// True when the node and every parent are visible.
bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// The middle of a node that is shown, in frame pixels.
bool middleOf(engine::Node* node, float out[2]) {
    if (!node || !shown(node))
        return false;
    const engine::Size size = node->getContentSize();
    return framePoint(node, engine::Point(size.width / 2, size.height / 2), out);
}

UILogin* loginWindow() {
    LoginGameScene* login = runningLayer<LoginGameScene>();
    return login && login->getLoginLogic() ? login->getLoginLogic()->getUILogin() : nullptr;
}

engine::Node* loginMember(const char* name) {
    UILogin* window = loginWindow();
    return window ? window->getMemberAs<engine::Node>(name) : nullptr;
}

bool loginButton(const std::string&, float out[2]) {
    return middleOf(loginMember("LoginLoginBtn"), out);
}

bool serverEnter(const std::string&, float out[2]) {
    engine::Node* page = loginMember("LoginServerLayer");
    return page && shown(page) && middleOf(loginMember("LoginServerEnterBtn"), out);
}

// The role page's create button, once the server's random name fills the name box.
bool createRole(const std::string&, float out[2]) {
    UILogin* window = loginWindow();
    auto* name = window ? window->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox") : nullptr;
    return name && !name->getText().empty() && middleOf(loginMember("LoginCreateRoleBtn6"), out);
}

// The id of "<kind> <id>": digits only. Another text names nothing the road can find, and saying so once
// keeps the launcher's wait for it from looking like a game that never shows the figure.
bool idOf(const std::string& target, const char* kind, int& id) {
    if (decimal::whole(std::string_view(target).substr(std::strlen(kind)), id))
        return true;
    static std::string s_lastBad;
    if (target != s_lastBad) {
        s_lastBad = target;
        engine::logAt(engine::LogLevel::Warning, "road: \"%s\" names no figure: its id is not a number",
                      target.c_str());
    }
    return false;
}

MyPlayer* ownPlayerOnMap() {
    GameMap* map = GameScene::getRunningGameScene() ? GameMap::getExistingInstance() : nullptr;
    return map ? map->getMyPlayer() : nullptr;
}

// The first-login cover while it shows.
UIGuideNew* firstLoginCover() {
    return UIGuideLogic::hasInstance()
               ? dynamic_cast<UIGuideNew*>(UIGuideLogic::getInstance()->getFirstLoginCover())
               : nullptr;
}

// The map takes taps once the scene entry is done and no first-login cover lies over it.
bool mapOpen() {
    return StaticVariable::s_uEnterSceneCount > 0 && !firstLoginCover();
}

// The button that leads on through the first-login cover: the welcome's
// start, then the start layer's finish.
bool guideButton(const std::string&, float out[2]) {
    UIGuideNew* cover = firstLoginCover();
    // On screen only once the UI stack has put it on the HUD.
    if (!cover || !cover->getParent() || !cover->m_pLayer0 || !cover->m_pLayer5)
        return false;
    if (cover->m_pLayer0->getScale() > 0)
        return middleOf(cover->m_pXinshou0.get(), out);
    return cover->m_pLayer5->getScale() > 0 && middleOf(cover->m_pXinshou0503.get(), out);
}

// A point of the road just below and right of the own player, where it stands on the road east of the
// crossing: between the two NPCs by the road's south side, whose figures rise over the road, so the tap is a
// step, never a pick of a figure.
bool mapPoint(const std::string&, float out[2]) {
    MyPlayer* own = ownPlayerOnMap();
    if (!own || !UIMain_0316::getExistingInstance() || !own->getParent() || !mapOpen())
        return false;

    if (!framePoint(own->getParent(), own->getPosition(), out, true))
        return false;
    out[0] += 40;
    out[1] += 60;
    return true;
}

// The middle of a figure's body as drawn (the box of its picture's visible pixels), where a tap picks it
// even beside another figure; the middle of its touch area's lower part while it has no picture.
bool figureMiddle(BaseSprite* figure, float out[2]) {
    engine::Rect body;
    if (figure->drawnBodyBox(&body))
        return framePoint(figure->getAction(), engine::Point(body.getMidX(), body.getMidY()), out, true);
    const engine::Size size = figure->getContentSize();
    return framePoint(figure, engine::Point(size.width / 2, size.height / 3), out, true);
}

// Whether a shown control of the HUD lies over a frame point: the HUD takes a tap there before the map.
bool underHudControl(engine::Node* node, const engine::Point& world) {
    if (!node || !node->isVisible())
        return false;
    if (dynamic_cast<engine::Control*>(node) && node->getParent() &&
        node->boundingBox().containsPoint(node->getParent()->convertToNodeSpace(world)))
        return true;
    engine::Array* children = node->getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i)
        if (underHudControl(static_cast<engine::Node*>(children->objectAtIndex(i)), world))
            return true;
    return false;
}

// The middle of a figure where a tap reaches it: not under a HUD control.
bool figureInReach(BaseSprite* figure, float out[2]) {
    if (!figureMiddle(figure, out))
        return false;
    const engine::Size frame = engine::Director::getInstance()->getWinSize();
    return !underHudControl(UIMain_0316::getExistingInstance(), engine::Point(out[0], frame.height - out[1]));
}

// "monster <id>": a living monster of the map, at the middle of its figure.
bool monster(const std::string& target, float out[2]) {
    if (!ownPlayerOnMap() || !mapOpen())
        return false;
    int id = 0;
    if (!idOf(target, "monster ", id))
        return false;
    GeneralMonster* found = FightManager::getInstance()->getCurrentMonster(id);
    // A killed monster may stay on the map a while after its HP ran out: it counts as gone from then on.
    if (!found || found->getState() == SPRITE_STATE_DEATH || found->getDeath() || found->getIsFree() ||
        found->getHp() < 1 || !found->getParent() || !shown(found))
        return false;
    return figureInReach(found, out);
}

// The middle of another player's figure, when it is on the screen.
bool playerOnScreen(Player* player, float out[2]) {
    if (!player || !player->getParent() || !shown(player))
        return false;
    return figureInReach(player, out);
}

// "player <id>": another player of the map; "player any": the first one on the screen.
bool otherPlayer(const std::string& target, float out[2]) {
    if (!ownPlayerOnMap() || !mapOpen())
        return false;
    FightManager* fights = FightManager::getInstance();
    if (target != "player any") {
        int id = 0;
        return idOf(target, "player ", id) && playerOnScreen(fights->getCurrentPlayer(id), out);
    }
    engine::IntDictionary* players = fights->getCurrentPlayers();
    for (const int id : players ? players->allKeys() : std::vector<int>{})
        if (playerOnScreen(fights->getCurrentPlayer(id), out))
            return true;
    return false;
}

bool attackButton(const std::string&, float out[2]) {
    UIMain_0316* hud = ownPlayerOnMap() && mapOpen() ? UIMain_0316::getExistingInstance() : nullptr;
    return hud && middleOf(hud->m_pKillFuctionmain.get(), out);
}

// "hud <member>": a HUD member by its layout name, once the map takes taps.
bool hudMember(const std::string& target, float out[2]) {
    UIMain_0316* hud = ownPlayerOnMap() && mapOpen() ? UIMain_0316::getExistingInstance() : nullptr;
    if (!hud)
        return false;
    const std::string name = target.substr(4);
    engine::Node* node = nullptr;
#define ROAD_HUD_MEMBER(Name, Class)                                                                         \
    if (name == #Name)                                                                                       \
        node = hud->m_p##Name.get();
    UIMAIN_MEMBERS(ROAD_HUD_MEMBER)
#undef ROAD_HUD_MEMBER
    return middleOf(node, out);
}

struct RoadTarget {
    const char* name; // a whole name, or a prefix ending in a blank
    bool (*locate)(const std::string& target, float out[2]);
};
const RoadTarget kRoadTargets[] = {
    {"login button", loginButton}, {"server enter", serverEnter}, {"create role", createRole},
    {"guide", guideButton},        {"map point", mapPoint},       {"attack button", attackButton},
    {"monster ", monster},         {"player ", otherPlayer},      {"hud ", hudMember},
};

} // namespace

bool locate(const std::string& target, float out[2]) {
    for (const RoadTarget& row : kRoadTargets) {
        const std::string key = row.name;
        if (key.back() == ' ' ? target.rfind(key, 0) == 0 : target == key)
            return row.locate(target, out);
    }
    return false;
}

} // namespace road
