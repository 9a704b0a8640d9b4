// The HUD's quick buttons, the mount, meditation, fight and buff buttons, the
// skill bar with its cooldowns, the jump button and the game-pad commands.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Packets/Player/CGPlayerTraining.h"
#include "Packets/Social/CGSocialTrainingDecide.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Decimal.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/skill/SkillData.h"
#include "data/task/TaskAI.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/ProgressTimerActions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/AutoPlayerManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Buff/UIBuffLogic.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"

namespace {

constexpr int kSkillWindowEvent = 318;
constexpr int kGuildListEvent = 422;
constexpr int kMallEvent = 298;
constexpr int kSitShowEvent = 366;
constexpr int kSitHideEvent = 367;
constexpr int kNoEntranceMap = 20323;
constexpr int kNoEntranceText = 300000;
constexpr int kPadStep = 10;

// The skill bar: each slot's button and caption.
struct SkillSlotRow {
    engine::RefPtr<CCSpriteButton> UIMain_0316::*button;
    engine::RefPtr<engine::Sprite> UIMain_0316::*caption;
};
// The position in this table is the slot number, the same index used for the skill list, the
// availability flags and the cooldown bars. m_pKillFuction4 is absent because it is the jump
// button, so slot 3 belongs to m_pKillFuction5 and slot 4 to m_pKillFuction6.
const SkillSlotRow kSkillSlotRows[UIMainLogic::kSkillSlots] = {
    {&UIMain_0316::m_pKillFuction1, &UIMain_0316::m_pSkillTxt001},
    {&UIMain_0316::m_pKillFuction2, &UIMain_0316::m_pSkillTxt002},
    {&UIMain_0316::m_pKillFuction3, &UIMain_0316::m_pSkillTxt003},
    {&UIMain_0316::m_pKillFuction5, &UIMain_0316::m_pSkillTxt005},
    {&UIMain_0316::m_pKillFuction6, &UIMain_0316::m_pSkillTxt004},
};

// The direction each game-pad walk command pulls the knob, from the pad's centre.
struct PadCommand {
    int command;
    engine::Point offset;
};
// Command 0 has no offset and so returns the knob to the centre; the other four move it by
// kPadStep along one axis. Commands 5 to 8 are handled by the switch in ShouBingGame.
const PadCommand kPadWalks[] = {
    {0, engine::Point(0, 0)},        {1, engine::Point(-kPadStep, 0)}, {2, engine::Point(0, -kPadStep)},
    {3, engine::Point(kPadStep, 0)}, {4, engine::Point(0, kPadStep)},
};

// Null for a missing list, a slot beyond its end or an entry of another type, so a list shorter
// than the bar can be probed for all its slots.
SkillData* skillAt(engine::Array* list, int slot) {
    if (!list || slot < 0 || static_cast<std::size_t>(slot) >= list->count())
        return nullptr;
    return dynamic_cast<SkillData*>(list->objectAtIndex(slot));
}

// An id of 0 stands for an empty slot, which is why callers test for a value above 0.
int skillIdAt(engine::Array* list, int slot) {
    SkillData* record = skillAt(list, slot);
    return record ? record->m_nId : 0;
}

// The first slot whose record holds the skill; -1 when none does.
int slotOfSkill(engine::Array* list, int skillId) {
    if (!list)
        return -1;
    for (int slot = 0; static_cast<std::size_t>(slot) < list->count(); ++slot)
        if (skillIdAt(list, slot) == skillId)
            return slot;
    return -1;
}

bool guideRunning() {
    return !DataManager::getInstance()->guideOff;
}

void hideGuideArrows() {
    if (guideRunning())
        if (UIGuideLogic* guide = UIGuideLogic::getInstance())
            guide->setGuideArrowsVisible(false);
}

void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

template <class T> void setShown(const engine::RefPtr<T>& node, bool visible) {
    if (node)
        node->setVisible(visible);
}

template <class T> void setY(const engine::RefPtr<T>& node, float y) {
    if (node)
        node->setPositionY(y);
}

template <class T> bool shown(const engine::RefPtr<T>& node) {
    return node && node->isVisible();
}

template <class Packet> void sendPacket(Packet& packet) {
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

engine::Node* UIMainLogic::gameSceneNode() const {
    return m_pGameScene;
}

// Null when FightManager's current player is missing or is not a MyPlayer; the button handlers
// then do nothing.
MyPlayer* UIMainLogic::controlsOwnPlayer() const {
    return dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
}

// ---- Quick buttons ----

// The character window opens through its hosting row, the bag on its event.
void UIMainLogic::onClickButtonCallBack_quickbutton1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton1");
    onClickPlayerInfoButton();
}

void UIMainLogic::onClickButtonCallBack_quickbutton2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton2");
    // The bag opens on its own event (drawn as it shows); it is made first
    // so that it listens.
    getUIPackage();
    onClickPackageButton();
}

void UIMainLogic::onClickButtonCallBack_quickbutton3(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton3");
    onClickSkillButton();
}

void UIMainLogic::onClickButtonCallBack_quickbutton4(engine::Ref* sender, unsigned int event) {
    engine::log("onClickButtonCallBack_quickbutton4");
    onClickHorseButton(sender, event);
}

void UIMainLogic::onClickButtonCallBack_quickbutton5(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton5");
    raise(Events::CE_UI_TASKLOG_OPEN);
}

void UIMainLogic::onClickButtonCallBack_quickbutton6(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton6");
    const MapTransportData* map = DataManager::getInstance()->m_pMapTransportData.get();
    // On this map the entrance window does not open; the press ends with a message instead.
    if (map && map->m_nCurSceneID == kNoEntranceMap) {
        UIShowMsg msg(kNoEntranceText);
        msg.m_nShowType = 5;
        msg << UIShowMsg::SHOWMSG;
        return;
    }
    raise(Events::CE_UI_ENTRANCE_OPEN);
}

void UIMainLogic::onClickButtonCallBack_quickbuttonBangPai(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbuttonBangPai");
    MyPlayer* own = controlsOwnPlayer();
    if (!own)
        return;
    const int guild = ownGuildId(own);
    // The value -1 means the player has no guild, so the guild list opens. Otherwise the guild's
    // id travels in the event's first parameter.
    if (guild == -1) {
        raise(kGuildListEvent);
        return;
    }
    Events::EVENTPARAM param;
    param.nParam1[0] = guild;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTION_OPEN, &param);
}

void UIMainLogic::onClickButtonCallBack_quickbutton8(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton8");
    raise(Events::CE_UI_EQUIPSTRENG_OPEN);
}

void UIMainLogic::onClickButtonCallBack_quickbutton7(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbutton7");
    if (UIBaseLayer* settings = getUISeting())
        settings->setIsClickAndVisible(true, true);
}

void UIMainLogic::onClickButtonCallBack_quickbuttonshopx(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_quickbuttonshopx");
    closeQuickFunction();
    raise(kMallEvent);
}

void UIMainLogic::onClickSkillButton() {
    raise(kSkillWindowEvent);
}

// ---- Mount, meditation, fight and buff buttons ----

void UIMainLogic::onClickButtonCallBack_horsebutton(engine::Ref* /*sender*/, unsigned int /*event*/) {
    MyPlayer* own = controlsOwnPlayer();
    if (!own)
        return;
    const NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    if (record && record->m_bOnHorse) {
        own->downHorseToLocal();
        return;
    }
    own->upHorseToLocal();
    hideGuideArrows();
}

void UIMainLogic::onClickButtonCallBack_dazuobutton(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // Automatic walking is switched off before the training request is sent, so the character does
    // not go on walking along its path.
    if (auto* scene = dynamic_cast<GameScene*>(gameSceneNode()))
        scene->setAuatoPath(false);
    Packets::CGPlayerTraining request;
    sendPacket(request);
}

void UIMainLogic::onClickButtonCallBack_fightbutton(engine::Ref* /*sender*/, unsigned int /*event*/) {
    MyPlayer* own = controlsOwnPlayer();
    if (!own) {
        engine::log("get player error !");
        return;
    }
    // The manager object lives for this call alone; whether automatic fighting is on is read from
    // the player.
    AutoPlayerManager manager;
    if (own->getAutomatic())
        manager.stop();
    else
        manager.start();
}

void UIMainLogic::onClickButtonCallBack_buffbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_buffbtn");
    if (auto* logic = dynamic_cast<UIBuffLogic*>(getUILogic(UIBuffLogic::UILOGIC_SLOT)))
        logic->showUI();
}

// ---- Skill slots ----

CCSpriteButton* UIMainLogic::getSkillButton(int slot) const {
    if (!m_pUIMain || slot < 0 || slot >= kSkillSlots)
        return nullptr;
    return (m_pUIMain->*kSkillSlotRows[slot].button).get();
}

// Common path of the skill buttons and of the game pad's skill change. It turns the slot into a
// skill id and hands it on as decimal text through the member pointer m_pSkillSelector. An empty
// slot selects nothing, but the press still closes the quick layer.
void UIMainLogic::pressSkillSlot(int slot) {
    // Before the game scene hands over its hook a press does nothing.
    if (!m_pGameScene || !m_pSkillSelector)
        return;
    const int skill = skillIdAt(m_pSkillList.get(), slot);
    if (skill > 0) {
        // Sixteen characters hold any 32-bit id: the longest, -2147483648, takes 11 and the
        // terminator one more.
        char text[16];
        std::snprintf(text, sizeof text, "%d", skill);
        (m_pGameScene->*m_pSkillSelector)(engine::String::create(text));
    }
    closeQuickFunction();
}

void UIMainLogic::onClickButtonCallBack_KillFuction1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    pressSkillSlot(0);
}
void UIMainLogic::onClickButtonCallBack_KillFuction2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    pressSkillSlot(1);
}
void UIMainLogic::onClickButtonCallBack_KillFuction3(engine::Ref* /*sender*/, unsigned int /*event*/) {
    pressSkillSlot(2);
}
// From here on button number and slot differ by two, because number 4 is the jump button:
// KillFuction5 is slot 3 and KillFuction6 is slot 4.
void UIMainLogic::onClickButtonCallBack_KillFuction5(engine::Ref* /*sender*/, unsigned int /*event*/) {
    pressSkillSlot(3);
}
void UIMainLogic::onClickButtonCallBack_KillFuction6(engine::Ref* /*sender*/, unsigned int /*event*/) {
    pressSkillSlot(4);
}

void UIMainLogic::onClickButtonCallBack_KillFuction4(engine::Ref* /*sender*/, unsigned int /*event*/) {
    onClickJumpBtn();
    closeQuickFunction();
}

// Each press flips the scene's jump key state instead of setting it.
void UIMainLogic::onClickJumpBtn() {
    if (auto* scene = dynamic_cast<GameScene*>(gameSceneNode()))
        scene->setJumpKeyState(!scene->getJumpKeyState());
}

// Binds a skill list to the bar: slots become available, a default skill is chosen, icons are
// drawn and the jump button is placed. Passing the list already held only places the jump button
// again; the comparison is by pointer, so neither changed contents nor another wantedSkill has an
// effect then. A null list takes the full path and empties the bar.
void UIMainLogic::initSkillPotion(engine::Array* skills, int wantedSkill) {
    if (skills && skills == m_pSkillList.get()) {
        setJumpButtion();
        return;
    }
    m_pSkillList = skills;
    for (bool& available : m_bSlotAvailable)
        available = true;
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    m_nCurrentSlot = 0;
    // The cooldown time belongs to the current slot, so it is read again along with the reset to
    // slot 0.
    m_fCurrentCDTime = scene ? scene->getSkillCDTime(0) : 0.0f;

    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    int defaultSkill = attributes ? attributes->m_nDefaultSkillID : 0;
    // The wanted skill wins if the list holds it, then the stored default, then the skill in slot
    // 0. With 12 stored and 30 wanted but absent, 12 stays. The test against 0 is needed because
    // slotOfSkill would match 0 with an empty entry.
    if (wantedSkill != 0 && slotOfSkill(skills, wantedSkill) >= 0)
        defaultSkill = wantedSkill;
    else if (defaultSkill == 0)
        defaultSkill = skillIdAt(skills, 0);
    // The choice is written back so that the player's attributes and the game scene work with the
    // same default.
    if (attributes)
        attributes->m_nDefaultSkillID = defaultSkill;
    if (scene) {
        // Setting the default here must not use the skill.
        const bool use = scene->m_bDefaultSkillUse;
        scene->m_bDefaultSkillUse = false;
        scene->setDefaultSkillID(defaultSkill);
        // Puts back the setting found before, so the suppression covers this one assignment.
        scene->m_bDefaultSkillUse = use;
    }

    // Hidden first and shown again by the first filled slot, so a list without skills leaves no
    // marker on the bar.
    setShown(m_pSkillMarker, false);
    if (m_pUIMain) {
        for (int slot = 0; slot < kSkillSlots; ++slot) {
            CCSpriteButton* button = (m_pUIMain->*kSkillSlotRows[slot].button).get();
            engine::Sprite* caption = (m_pUIMain->*kSkillSlotRows[slot].caption).get();
            const int skill = skillIdAt(skills, slot);
            const bool filled = skill >= 1;
            if (filled && button) {
                char file[64];
                std::snprintf(file, sizeof file, "images/icon1/uimain_icon_skill_%d.png", skill);
                // Each state gets a sprite of its own, since a node can have only one parent. If
                // the image cannot be loaded, the button keeps the background it had.
                for (engine::ControlState state :
                     {engine::kControlStateNormal, engine::kControlStateHighlighted,
                      engine::kControlStateDisabled, engine::kControlStateSelected})
                    if (engine::Sprite* icon = engine::Sprite::create(file))
                        button->setBackgroundSpriteForState(icon, state);
            }
            if (filled)
                setShown(m_pSkillMarker, true);
            if (button) {
                // An empty slot is both hidden and closed to touches; a later list can bring the
                // button back.
                button->setVisible(filled);
                button->setTouchEnabled(filled);
            }
            if (caption)
                caption->setVisible(filled);
        }
    }
    // Must follow the loop, because the jump button's height depends on which skill buttons are
    // now visible.
    setJumpButtion();
}

// Starts the cooldown of a skill: the slot is locked, the scene is told, and a timed action on the
// bar or the button ends in cdCallback, which unlocks it. The scene counts slots from 1, so 0 is
// free to report a skill that is not on the bar.
void UIMainLogic::isCD(int skillId) {
    m_nLastCoolDownSkill = skillId;
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    const int slot = slotOfSkill(m_pSkillList.get(), skillId);
    if (slot < 0 || slot >= kSkillSlots) {
        if (scene)
            scene->isCD(false, 0);
        return;
    }
    // The length is that of the record holding the skill, so that a list
    // whose skills stand outside their own slots still times each one by
    // its own record (the game scene's lists keep every skill in its slot).
    const float length = skillAt(m_pSkillList.get(), slot)->m_fCoolTime;
    m_bSlotAvailable[slot] = false;
    engine::Node* bar = m_pSkillCDBar[slot].get();
    // Without a cooldown bar the skill button itself carries the wait, so the slot is still
    // released on time.
    engine::Node* runner = bar ? bar : getSkillButton(slot);
    // The slot number travels as text because cdCallback takes a Ref. The callback captures this
    // reference, which keeps the string alive for the whole cooldown.
    engine::RefPtr<engine::String> text(engine::String::create(std::to_string(slot)));
    if (scene)
        scene->isCD(false, slot + 1);
    if (!runner) {
        // Nothing to time the cooldown on: it ends at once rather than never.
        cdCallback(text.get());
        return;
    }
    // A progress timer runs from full to empty over the cooldown; any other node merely waits for
    // the same length.
    engine::FiniteTimeAction* wait = nullptr;
    if (dynamic_cast<engine::ProgressTimer*>(runner))
        wait = engine::ProgressFromTo::create(length, 100, 0);
    else
        wait = engine::DelayTime::create(length);
    engine::Action* cooldown = engine::Sequence::create(
        wait, engine::CallFunc::create([this, text]() { cdCallback(text.get()); }, this));
    cooldown->setTag(kSkillCDTag);
    // An earlier cooldown on this node must go first, or its callback would unlock the slot too
    // soon: an 8 second cooldown restarted after 5 seconds would be released 3 seconds later.
    // Stopping by tag leaves the node's other actions running.
    runner->stopActionByTag(kSkillCDTag);
    runner->runAction(cooldown);
}

// End of a cooldown. The text is the slot number written by isCD, so "2" frees slot 2 and the
// scene is told 3. Text that yields no slot of the bar is ignored.
void UIMainLogic::cdCallback(engine::Ref* slotText) {
    auto* text = dynamic_cast<engine::String*>(slotText);
    if (!text)
        return;
    const int slot = decimal::leading(text->getCString());
    if (slot < 0 || slot >= kSkillSlots)
        return;
    m_bSlotAvailable[slot] = true;
    if (auto* scene = dynamic_cast<GameScene*>(gameSceneNode()))
        scene->isCD(true, slot + 1);
}

bool UIMainLogic::getSkillAvailable() const {
    return isSlotAvailable(m_nCurrentSlot);
}

// A slot outside the bar counts as unavailable, so the flag array is not read beyond its ends.
bool UIMainLogic::isSlotAvailable(int slot) const {
    return slot >= 0 && slot < kSkillSlots && m_bSlotAvailable[slot];
}

// Makes the slot holding this skill the current one, moves the marker there and reads its cooldown
// time; no cooldown is started. A skill that is not on the bar leaves the marker and the current
// slot as they were.
void UIMainLogic::setCD(int skillId) {
    const int slot = slotOfSkill(m_pSkillList.get(), skillId);
    if (slot < 0 || slot >= kSkillSlots)
        return;
    if (m_pSkillMarker) {
        const CCSpriteButton* button = getSkillButton(slot);
        const engine::Size half =
            button ? engine::Size(button->getContentSize().width / 2, button->getContentSize().height / 2)
                   : engine::Size();
        // The marker is placed from the button's centre less half its size. A centre of (200, 100)
        // and a button of 80 by 80 give (160, 60).
        m_pSkillMarker->setPosition(m_ptSkillCenter[slot] - engine::Point(half.width, half.height));
    }
    auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
    m_fCurrentCDTime = scene ? scene->getSkillCDTime(slot) : 0.0f;
    m_nCurrentSlot = slot;
}

void UIMainLogic::setCDAction() {
    if (!m_pSkillMarker)
        return;
    engine::Array* frames = engine::Array::create();
    for (int i = 0; i < 6; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ui_se_%d.png", i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            frames->addObject(frame);
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, 0.1f);
    m_pSkillMarker->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Looks for the next filled slot in the given direction and presses it. The current slot is not
// updated here; that happens when setCD is called for the chosen skill.
void UIMainLogic::changeSkill(bool forward) {
    engine::Array* list = m_pSkillList.get();
    const int count = list ? static_cast<int>(list->count()) : 0;
    int slot = m_nCurrentSlot;
    engine::log("changeSkill--%d", slot);
    // Count minus one steps visit every other slot once and stop before the current one, so a list
    // with a single skill presses nothing.
    for (int step = 1; step < count; ++step) {
        // Both directions wrap around: with 5 slots, forward from 4 gives 0 and backward from 0
        // gives 4. Adding count first matters because in C++ the remainder of -1 is negative.
        slot = forward ? (slot + 1) % count : (count + slot - 1) % count;
        if (skillIdAt(list, slot) > 0) {
            pressSkillSlot(slot);
            return;
        }
    }
}

// ---- The jump button ----

void UIMainLogic::setJumpButtion() {
    if (!m_pUIMain)
        return;
    UIMain_0316& hud = *m_pUIMain;
    float y = 0;
    // With m_pKillFuction5 visible the jump button sits 88 above it, so 200 becomes 288. With only
    // m_pKillFuction2 visible it takes the place of m_pKillFuction5, and otherwise that of
    // m_pKillFuction2.
    if (shown(hud.m_pKillFuction5))
        y = hud.m_pKillFuction5->getPositionY() + 70 + 18;
    else if (shown(hud.m_pKillFuction2))
        y = hud.m_pKillFuction5 ? hud.m_pKillFuction5->getPositionY() : 0;
    else
        y = hud.m_pKillFuction2 ? hud.m_pKillFuction2->getPositionY() : 0;
    setY(hud.m_pKillFuction4, y);
    setY(hud.m_pskilllayerPic01, y);
    setY(hud.m_pskilllayerPic02, y);
    setY(hud.m_pskilllayerPic03, y);
    // The x of the mark is read while the rest point is still unset; the y is renewed on every
    // call, as the button may have moved.
    if (m_ptJumpMarkRest == engine::Point() && hud.m_pskilllayerPic01)
        m_ptJumpMarkRest.x = hud.m_pskilllayerPic01->getPositionX();
    m_ptJumpMarkRest.y = y;
    const float h = hud.m_pKillFuction4 ? hud.m_pKillFuction4->getContentSize().height : 0;
    // With y 288 and a button height of 80, the lights and head marks go to 344 and the caption to
    // 284, which is 0.05 of the height below the button's own y.
    const float y2 = y + 0.7f * h;
    setY(hud.m_pUIPlayerHead_pp1, y2);
    setY(hud.m_pKillFuctionSpriteLight, y2);
    setY(hud.m_pUIPlayerHead_pp1_red, y2);
    setY(hud.m_pSkillTxt006, y2 - 0.75f * h);
    MyPlayer* own = controlsOwnPlayer();
    // The mark's movement is started afresh, since a running one would still aim at the old
    // height.
    seJumpDouble(own && own->getIsDoubleJump());
}

// Lets the jump mark bob while a double jump is possible and otherwise sets it back to rest. It
// relies on m_ptJumpMarkRest, which setJumpButtion fills.
void UIMainLogic::seJumpDouble(bool possible) {
    engine::Sprite* mark = m_pUIMain ? m_pUIMain->m_pskilllayerPic01.get() : nullptr;
    if (!mark)
        return;
    // Needed in both cases: a second bob would run beside the first, and a mark put to rest would
    // be moved off again.
    mark->stopAllActions();
    if (!possible) {
        mark->setPosition(m_ptJumpMarkRest);
        return;
    }
    // The moves aim at fixed points around the rest position, so the mark cannot drift however
    // often it restarts. With a rest height of 288 it swings between 294 and 282, 0.4 seconds each
    // way.
    engine::Action* bob = engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(0.4f, m_ptJumpMarkRest + engine::Point(0, 6)),
                                 engine::MoveTo::create(0.4f, m_ptJumpMarkRest - engine::Point(0, 6))));
    bob->setTag(kJumpMarkTag);
    mark->runAction(bob);
}

// ---- Game-pad commands ----

void UIMainLogic::ShouBingGame(float /*dt*/) {
    engine::Array* commands = m_pPendingIds.get();
    if (!commands)
        return;
    // Commands may queue more presses; run the ones queued before this pass.
    std::vector<engine::RefPtr<engine::Ref>> batch(commands->data().begin(), commands->data().end());
    // The queue is emptied before the commands run, so that presses added meanwhile wait for the
    // next pass instead of being wiped. The references in the batch keep the removed objects
    // alive.
    commands->removeAllObjects();
    const engine::Point centre = m_pDirButton ? m_pDirButton->getDirCenterPoint() : engine::Point();
    for (const engine::RefPtr<engine::Ref>& object : batch) {
        auto* value = dynamic_cast<engine::Integer*>(object.get());
        if (!value)
            continue;
        const int command = value->getValue();
        bool walked = false;
        for (const PadCommand& walk : kPadWalks) {
            if (walk.command != command)
                continue;
            walked = true;
            auto* scene = dynamic_cast<GameScene*>(gameSceneNode());
            // The walk is given as a drag from the pad's centre. With the centre at (120, 120),
            // command 3 drags to (130, 120) and command 0 stays at the centre.
            if (GameMap* map = scene ? scene->getGameMap() : nullptr)
                map->setPanPoint(centre, centre + walk.offset);
        }
        if (walked)
            continue;
        // Commands 6 and 7 go forward and backward through the skills, and 8 uses the jump
        // button's handler, which ignores its sender and so accepts null.
        switch (command) {
        case 5:
            onClickButtonCallBack_KillFuctionmain(m_pUIMain ? m_pUIMain->m_pKillFuctionmain.get() : nullptr,
                                                  0);
            break;
        case 6:
            changeSkill(true);
            break;
        case 7:
            changeSkill(false);
            break;
        case 8:
            onClickButtonCallBack_KillFuction4(nullptr, 0);
            break;
        default:
            break;
        }
    }
}

// ---- Meditation ----

UIBaseLayer* UIMainLogic::getUISit() const {
    // A plain lookup that may give null; initUISit is what makes the panel.
    return getHostedWindow(kRealmTipsRow);
}

// Makes the meditation panel, places it at the left edge and leaves it hidden until it is opened.
void UIMainLogic::initUISit() {
    UIBaseLayer* panel = initHostedWindow(kRealmTipsRow);
    if (!panel || !m_pUIMain)
        return;
    if (auto* tips = dynamic_cast<UIRealmTips01*>(panel))
        tips->initLogic();
    const float height = m_pUIMain->getContentSize().height;
    // Centred vertically and then raised by 20: a HUD height of 640 and a panel height of 400 give
    // y 140.
    panel->setPosition(engine::Point(0, (height - panel->getContentSize().height) / 2 + 20));
    panel->setVisible(false);
}

// Opens the meditation panel unless the NPC window is showing, and hides the task node meanwhile.
// closeUISit is the counterpart.
void UIMainLogic::openUISit() {
    UIBaseLayer* npc = getUINPCFunction();
    if (npc && npc->isVisible())
        return;
    // The panel is made on first use, and before the event is raised, so that it already exists
    // when the event goes out.
    if (!getUISit())
        initUISit();
    raise(kSitShowEvent);
    if (m_pUIMain)
        setShown(m_pUIMain->m_pUIMainTaskNode01, false);
}

void UIMainLogic::closeUISit() {
    if (!getUISit())
        return;
    raise(kSitHideEvent);
    // The task node comes back only if taskTeamPanelShown says it was meant to be open; otherwise
    // it stays hidden after meditation.
    if (m_pUIMain && DataManager::getInstance()->taskTeamPanelShown)
        setShown(m_pUIMain->m_pUIMainTaskNode01, true);
}

// The other player's id arrives boxed in an engine::Integer because the callback passes a Ref.
// With null or another type no answer is sent.
void UIMainLogic::onConfirmDoubleTrain(engine::Ref* playerId) {
    auto* id = dynamic_cast<engine::Integer*>(playerId);
    if (!id)
        return;
    Packets::CGSocialTrainingDecide answer;
    answer.m_nKind = 1;
    answer.m_nPlayerID = id->getValue();
    answer.m_nAccept = 1;
    sendPacket(answer);
}

// Ends the shared meditation and takes up the first task target again. The two steps are
// independent, so the task goes on even when there is no own player.
void UIMainLogic::doubleSitInterruptTouch(engine::Ref* /*object*/) {
    if (MyPlayer* own = controlsOwnPlayer())
        own->setIsDoubleSit(false);
    if (TaskAI* ai = TaskAI::getInstance())
        ai->execFirstTarget();
}
