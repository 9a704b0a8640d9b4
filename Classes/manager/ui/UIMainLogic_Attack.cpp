// The main attack button (select, attack, talk), the weapon prompt that
// offers a better weapon from the bag, and the soul flight to the demon-pot
// badge.
#include <cstdio>
#include <string>

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/actions/Actions.h"
#include "engine/ui/Control.h"
#include "manager/UIManager.h"
#include "manager/effect/CSoul.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainBagCells.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMainWeaponPrompt.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"

// A press of the main button is dispatched on the button's tag, which refreshKillFuctionmain
// writes together with m_nKillFunction. The handlers for the modes pick a sprite and give it to
// the scene's pursueTarget, raising the automatic flags first when it is to be fought. Separately,
// updateWeapon drains the pending weapon data into compareWeapon, which fills the prompt and
// stores the bag position and item id that autoSetWeapon later uses. runSoulAction stands apart
// from both and shares just the alternating m_nSoulSide between its calls. The counter here paces
// updateWeapon and, being static, is common to all instances.
int UIMainLogic::s_nWeaponPass = 0;

namespace {

constexpr const char* kSourceFile = "Classes/manager/ui/UIMainLogic_Attack.cpp";
constexpr float kPickRange = 400;
constexpr int kGuildFlagKind = 5;
constexpr int kWeaponCheckEvery = 12;
constexpr float kPromptSeconds = 3.5f;
constexpr int kPromptButtonText = 7025;
// Marks the pending hide action so that compareWeapon can find and stop it before it schedules
// another.
constexpr int kPromptHideTag = 0x5750;
constexpr float kSoulFlight = 3.0f;
constexpr const char* kForgeRow = "UIEquipStrengthNew";

// The main button's modes (its tag) and the caption each shows.
constexpr int kModeSelect = -1;
constexpr int kModeAttack = 1;
constexpr int kModeTalk = 2;
constexpr int kModeLook = 3;
// Pairs a mode with a pointer to the UIMain_0316 member holding its caption, so one loop can
// switch the captions on whatever window m_pUIMain holds.
struct ModeCaption {
    int mode;
    engine::RefPtr<engine::Sprite> UIMain_0316::*caption;
};
const ModeCaption kModeCaptions[] = {
    {kModeSelect, &UIMain_0316::m_pSelectBtnTxt01},
    {kModeAttack, &UIMain_0316::m_pSelectBtnTxt02},
    {kModeTalk, &UIMain_0316::m_pSelectBtnTxt03},
};

// The attack flags a press of the button sets before it pursues its target. The pursuit makes the target the
// player's enemy, and walks to it, only in automatic mode: without it the attack that follows would still go
// to the enemy the player had before, or to none.
void fightFor(MyPlayer* own, GameScene* scene) {
    // The map may be null; the player still becomes automatic then.
    if (GameMap* map = scene->getGameMap())
        map->setAutoSick(true);
    own->setAutomatic(true);
}

} // namespace

// ---- The main button ----

void UIMainLogic::onClickButtonCallBack_KillFuctionmain(engine::Ref* sender, unsigned int /*event*/) {
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    // This runs before the guards below, so even a press that is then ignored, in a jump or in
    // automatic mode, calls moveFinishCancel on the map.
    if (GameMap* map = scene ? scene->getGameMap() : nullptr)
        map->moveFinishCancel();
    if (MyPlayer* own = controlsOwnPlayer()) {
        // A press during a jump starts no pursuit. It just hands the active skill to the scene as
        // the default one.
        if (own->getState() == SPRITE_STATE_JUMP) {
            if (scene)
                scene->setDefaultSkillID(own->getActiveSkillID());
            return;
        }
        // fightFor sets this flag, so once a fight has begun further presses stop here until the
        // flag is cleared.
        if (own->getAutomatic())
            return;
    }
    auto* button = dynamic_cast<engine::Control*>(sender);
    if (!button)
        return;
    switch (button->getTag()) {
    case kModeAttack:
        attack_KillFuctionmain();
        break;
    case kModeTalk:
        speakNPC_KillFuctionmain();
        break;
    case kModeSelect:
        select_KillFuctionmain();
        break;
    default:
        // Looking at the selected player belongs to the player-target buttons.
        break;
    }
}

// Gives -1 both when there is no record and when the record has no faction, so callers need no
// separate null check.
int UIMainLogic::ownGuildId(const MyPlayer* own) {
    // Without its record the own player belongs to no guild.
    const NetPlayerData* record = own ? own->getNetPlayerData() : nullptr;
    return record && record->m_bHasFaction ? record->m_nFactionID : -1;
}

// True for a guild flag owned by the given guild. select_KillFuctionmain uses it to exclude a
// target: with guild 12, a flag of guild 12 is passed over and a flag of guild 15 is attacked.
bool UIMainLogic::IsCanSelectFlag(BaseSprite* sprite, int guildId) {
    return sprite && sprite->getType() == kGuildFlagKind && sprite->getOwnerGuildID() == guildId;
}

bool UIMainLogic::isAttack() const {
    return m_nKillFunction == kModeAttack;
}

// Tries targets in a fixed order: an enemy within kPickRange, then an NPC, then a player. An enemy
// that turns out to be the own guild's flag counts as no enemy, and the search goes on to the NPC.
// The automatic flags are set for the enemy case alone; an NPC or player is pursued without them.
void UIMainLogic::select_KillFuctionmain() {
    MyPlayer* own = controlsOwnPlayer();
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    if (!own || !scene)
        return;
    FightManager* fights = FightManager::getInstance();
    const engine::Point at = own->getPosition();
    BaseSprite* enemy = fights->isAttackEnemys(at, kPickRange, true);
    if (enemy && !IsCanSelectFlag(enemy, ownGuildId(own))) {
        fightFor(own, scene);
        scene->pursueTarget(enemy);
        return;
    }
    BaseSprite* target = fights->isAttackNPC(at);
    if (!target)
        target = fights->isAttackPlayer(at);
    if (target)
        scene->pursueTarget(target);
}

void UIMainLogic::attack_KillFuctionmain() {
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    if (!scene)
        return;
    // While the map reports isRocker, the press is dropped before any target is looked up.
    GameMap* map = scene->getGameMap();
    if (map && map->isRocker())
        return;
    BaseSprite* target = scene->getTargetSpriteCache();
    MyPlayer* own = controlsOwnPlayer();
    // For these skills the cached target is replaced by a fresh search around the player. If the
    // search finds nobody, the cached one is not used as a fallback and the press does nothing.
    if (own && Utils::isQunGongSkill(own->getActiveSkillID()))
        target = FightManager::getInstance()->isAttackEnemys(own->getPosition(), kPickRange, true);
    if (!target || !own)
        return;
    fightFor(own, scene);
    scene->pursueTarget(target);
}

void UIMainLogic::speakNPC_KillFuctionmain() {
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    if (!scene)
        return;
    if (NPC* npc = scene->getTargetNPCCache())
        scene->pursueTarget(npc);
}

// Stores the mode even when the main window does not exist yet; tag and captions are updated only
// with a window. Mode 3 returns before the store, so isAttack keeps its former answer while a
// player is looked at.
void UIMainLogic::refreshKillFuctionmain(int mode) {
    // Looking at a player keeps the button as it was.
    if (mode == kModeLook)
        return;
    m_nKillFunction = mode;
    if (!m_pUIMain)
        return;
    if (m_pUIMain->m_pKillFuctionmain)
        m_pUIMain->m_pKillFuctionmain->setTag(mode);
    // The table is searched in full before a caption is touched. Otherwise an unlisted mode, say
    // 7, would hide all three captions; as it is, the button gets tag 7 and its captions stay.
    bool known = false;
    for (const ModeCaption& row : kModeCaptions)
        known = known || row.mode == mode;
    if (!known)
        return;
    for (const ModeCaption& row : kModeCaptions)
        if (engine::Sprite* caption = (m_pUIMain->*row.caption).get())
            caption->setVisible(row.mode == mode);
    // This caption has no row in the table, so the loop above cannot hide it.
    if (m_pUIMain->m_pSelectBtnTxt04)
        m_pUIMain->m_pSelectBtnTxt04->setVisible(false);
}

// ---- The weapon prompt ----

void UIMainLogic::updateWeapon() {
    UIBaseLayer* npc = getUINPCFunction();
    if (!npc || npc->isVisible())
        return;
    // Calls count only while the NPC window exists and is hidden. Starting from 0, eleven calls
    // return here with values 0 to 10, and the twelfth, which sees 11, goes on and resets the
    // counter.
    if (s_nWeaponPass++ < kWeaponCheckEvery - 1)
        return;
    s_nWeaponPass = 0;
    engine::IntDictionary* weapons = DataManager::getInstance()->getWeaponData();
    if (!weapons || weapons->count() == 0)
        return;
    // With this window open the weapon data is left in place, and it is looked at again after
    // another twelve counted calls.
    UIBaseLayer* forge = getHostedWindow(kForgeRow);
    if (forge && forge->isVisible())
        return;
    // Each call overwrites the one prompt and the stored position. With weapons at positions 4 and
    // 9, visited in that order, the prompt ends up offering 9. A missing colour counts as 0.
    for (int position : weapons->allKeys()) {
        auto* colour = weapons->objectForKeyAs<engine::Integer>(position);
        compareWeapon(position, colour ? colour->getValue() : 0);
    }
    weapons->removeAllObjects();
}

void UIMainLogic::compareWeapon(int bagPosition, int colour) {
    engine::Node* prompt = m_pUIGuideLayer.get();
    auto* bag = dynamic_cast<UIMainBagCells*>(getUIPackage());
    if (!bag) {
        // Without the bag the offer cannot be filled in; the prompt stays as it was.
        engine::checkLine(kSourceFile, "compareWeapon", 11667);
        return;
    }
    if (!prompt)
        return;
    auto* frame = dynamic_cast<EffectEquipColor*>(prompt->getChildByTag(kGuideEffectTag));
    if (frame)
        frame->setEquipColor(colour);
    prompt->setVisible(true);
    // Position and item id are kept because the weapon is used later, in autoSetWeapon, when the
    // weapon data has already been emptied.
    m_nWeaponPosition = bagPosition;
    std::string name;
    int icon = 0;
    int item = 0;
    bag->getNameAndIconWithIndex(bagPosition, name, icon, item);
    m_nWeaponItemId = item;
    char file[96];
    // Only the icon number varies: icon 12 gives images/icon1/12-09_0_00_00_00_0_0_1_0.png.
    std::snprintf(file, sizeof file, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", icon, 9, 0, 0,
                  0, 0, 0, 0, 1, 0);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture)
        return;
    // The prompt is held as a plain node. If it is not a UIMainWeaponPrompt, icon, name, titles
    // and button text are skipped, and the timed hide runs on the prompt itself.
    auto* members = dynamic_cast<UIMainWeaponPrompt*>(prompt);
    engine::Sprite* iconNode = members ? members->getGuideIcon() : nullptr;
    if (frame && iconNode)
        frame->setPosition(iconNode->getPosition());
    if (iconNode)
        iconNode->setTexture(texture);
    if (engine::LabelTTF* label = members ? members->getGuideName() : nullptr)
        label->setString(name);
    if (auto* window = dynamic_cast<UIBaseLayer*>(prompt)) {
        window->centerToParentWindow();
        UIManager::getInstance()->addUI(m_pUIMain, window);
    }
    for (int title = 1; title <= 3; ++title)
        if (engine::Node* node = members ? members->getGuideTitle(title) : nullptr)
            node->setVisible(title == 1);
    // The hiding runs on the panel's button, so that a new offer restarts it.
    engine::Node* runner =
        members && members->getGuideBtn() ? static_cast<engine::Node*>(members->getGuideBtn()) : prompt;
    if (CCSpriteButton* button = members ? members->getGuideBtn() : nullptr)
        button->setTitleForState(Language::GetText(kPromptButtonText), engine::kControlStateNormal);
    // Without this the former offer's hide would still fire: a new offer arriving 2 seconds after
    // the last would vanish after 1.5 seconds instead of 3.5.
    runner->stopActionByTag(kPromptHideTag);
    engine::Action* hide =
        engine::Sequence::create(engine::DelayTime::create(kPromptSeconds),
                                 engine::CallFunc::create([this]() { autoSetWeaponNonuse(nullptr); }, this));
    hide->setTag(kPromptHideTag);
    runner->runAction(hide);
}

// Uses the weapon that compareWeapon stored last. The prompt is hidden even when there is no bag
// to use it from.
void UIMainLogic::autoSetWeapon(engine::Node* /*node*/) {
    if (auto* bag = dynamic_cast<UIMainBagCells*>(getUIPackage()))
        bag->useItem(m_nWeaponItemId, m_nWeaponPosition);
    autoSetWeaponNonuse(nullptr);
}

void UIMainLogic::autoSetWeaponNonuse(engine::Node* /*node*/) {
    if (m_pUIGuideLayer)
        m_pUIGuideLayer->setVisible(false);
}

// ---- Souls ----

void UIMainLogic::runSoulAction(engine::Node* entity) {
    engine::ParticleBatchNode* batch = m_pParticleBatchNode.get();
    // The batch node lives in the demon-pot badge.
    engine::Node* badge = batch ? batch->getParent() : nullptr;
    if (!batch || !badge || !entity)
        return;
    CSoul* soul = CSoul::create(dynamic_cast<OtherPlayer*>(entity) ? 1 : 0);
    if (!soul)
        return;
    const engine::Size badgeSize = badge->getContentSize();
    engine::BezierConfig curve;
    curve.endPosition = engine::Point(badgeSize.width / 2, badgeSize.height / 2);
    // Subtracting the camera point turns the map position into one relative to the view: (900,
    // 500) with the camera at (600, 300) gives (300, 200). The map then converts it to world
    // space, and the batch to its own space, where the soul is drawn.
    const engine::Point onMap = entity->getPosition() - GameCamera::getInstance()->getCameraPoint();
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    GameMap* map = scene ? scene->getGameMap() : nullptr;
    const engine::Point world = map ? map->convertToWorldSpace(onMap) : onMap;
    const engine::Point start =
        batch->convertToNodeSpace(world) + engine::Point(0, entity->getContentSize().height / 2);
    curve.controlPoint_1 = start;
    const float r = static_cast<float>(Utils::getRand(0, 1));
    // The second control point bends the path to one of two sides. With r at 1 it is (start.x,
    // -600) when m_nSoulSide is below 1, else (start.x - 400, 350).
    curve.controlPoint_2 =
        m_nSoulSide < 1 ? engine::Point(start.x, -500 - 100 * r) : engine::Point(start.x - 400 * r, 350 * r);
    // The batch borrows the texture of the first soul if it has none, and does so before that soul
    // is added as a child.
    if (!batch->getTexture())
        batch->setTexture(soul->getTexture());
    if (!soul->getParent())
        batch->addChild(soul);
    // The badge flashes as each soul reaches it.
    soul->run(kSoulFlight, curve, dynamic_cast<RefiningmonsterpotTips*>(badge),
              CSoul::callFuncSelector(&RefiningmonsterpotTips::updateRefineMonsterPotLight));
    // Flips 1 and -1 so that successive souls take different sides; a value of 0 would stay 0 and
    // keep to the first path. Calls that returned early do not flip it.
    m_nSoulSide = -m_nSoulSide;
}
