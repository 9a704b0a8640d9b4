// The HUD's display of state: the own head, the two target heads, the
// restorative-supply bars, the experience bar, the top state bar and the
// routing of figure changes and the revive count-down.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"
#include "data/other/ShenTongData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIRebornLogic.h"
#include "manager/ui/uimain/Buff/UISupplyLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

namespace {

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

// A negative grade shows as "?", so -1 gives "?" while 0 still gives "0". The two target heads use
// this; the own head prints its number as it is.
std::string levelText(int grade) {
    return grade < 0 ? std::string("?") : std::to_string(grade);
}

std::string pair(int current, int maximum) {
    return std::to_string(current) + "/" + std::to_string(maximum);
}

// current × 100 / maximum, 0 while the maximum is not known: the bars never divide by zero.
float percent(double current, double maximum) {
    // 30 of 120 gives 25. The result is not clamped, so a current value above the maximum yields
    // more than 100.
    return maximum > 0 ? static_cast<float>(current * 100 / maximum) : 0.0f;
}

// The cast gives null when there is no current player or it is of another type, so callers test
// the result before using it.
MyPlayer* ownPlayer() {
    return dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
}

// The portrait file of an icon id; "" when none loads.
std::string portraitFile(int iconId) {
    char file[160];
    // Only the icon id varies: id 12 gives "images/icon1/12-09_0_00_00_00_0_0_1_0.png". The other
    // fields are fixed.
    std::snprintf(file, sizeof file, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", iconId, 9, 0,
                  0, 0, 0, 0, 0, 1, 0);
    return file;
}

void setPortrait(engine::Sprite* sprite, int iconId) {
    if (!sprite)
        return;
    const std::string file = portraitFile(iconId);
    if (!sprite->initWithFile(file)) {
        // After a failed load the sprite is initialised empty, so the portrait of the previously
        // shown target does not stay under the new name.
        sprite->init();
        engine::log("not found icon : %s !!", file.c_str());
    }
}

constexpr const char* kWarningFrame = "effect_death_%d.png";
constexpr const char* kDigitFrame = "ui_shentong_%d.png";
constexpr int kDigitCount = 8;
// The largest number that fits kDigitCount digits; the two constants must change together.
constexpr int kMaxShenTong = 99999999;
constexpr int kTargetDropText = 100225;
constexpr int kTargetNoDropText = 100226;
// The three restore constants belong together: 50 steps of 2 percent fill a bar from 0 to 100, and
// at 0.1 seconds a step that takes about 5 seconds.
constexpr float kRestoreStep = 2;
constexpr float kRestoreStepTime = 0.1f;
constexpr int kRestoreSteps = 50;
const engine::Colour3B kVariantColour(138, 0, 255);
const engine::Colour3B kWhite(255, 255, 255);

// What a figure-change code refreshes.
struct StatusRow {
    std::initializer_list<int> codes;
    bool head, attribute, exp;
    int event; // 0: none
};

// The lookup stops at the first row that holds the code, so a code must stand in one row only; a
// second entry further down would never be reached.
const StatusRow kStatusRows[] = {
    {{7, 8, 9, 16, 17, 18}, true, true, false, 0},
    {{1, 2, 3, 4, 5, 6, 14}, false, true, false, 0},
    {{11}, true, false, false, 0},
    {{12}, true, false, true, 0},
    {{42, 43, 44, 46}, false, false, false, 7},
    {{45}, false, false, false, 19},
    {{157}, false, false, false, 352},
};

// Where the revive count-down goes by scene; other scenes go to the revive window.
const struct {
    int scene;
    int event;
} kCountDownEvents[] = {{20321, 145}, {20322, 148}};

constexpr int kPotFragmentCode = 146;
constexpr int kPotFragmentEvent = 331;

bool isStreakBuff(int id) {
    return (id >= 60001 && id <= 60007) || id == 170003;
}

} // namespace

void UIMainLogic::setPlayerName(const std::string& name) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pUIPlayerHead_avatar_name1.get(), name);
}

void UIMainLogic::setPlayerGrade(int grade) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pHead_level_label1.get(), std::to_string(grade));
}

void UIMainLogic::setPlayerAvatar(int headId) {
    engine::log("setPlayerAvatar....%d", headId);
    if (m_pUIMain && m_pUIMain->m_pPlayerHeadIcon)
        Utils::setTexture2DByPlayerHeadID(m_pUIMain->m_pPlayerHeadIcon.get(), headId);
}

// Fills the whole own head, with name, grade, portrait and three bars. It leaves the low-health
// overlay and the kBarOwnZq bar to refreshPlayerHeadData.
void UIMainLogic::refreshPlayerHead() {
    MyPlayer* player = ownPlayer();
    if (!player)
        return;
    setPlayerName(player->getName());
    setPlayerGrade(player->getGrade());
    setProgress(kBarOwnHp, percent(player->getHp(), player->getTotalHp()));
    setProgress(kBarOwnMp, percent(player->getMp(), player->getTotalMp()));
    setProgress(kBarSkillLight, percent(player->getPp(), player->getTotalPp()));
    setPlayerAvatar(player->getIconID());
}

// The frequent update of the own head: bars, overlay and tip texts, without name, grade or
// portrait. A sprite that is not a MyPlayer is ignored, null included.
void UIMainLogic::refreshPlayerHeadData(BaseSprite* sprite) {
    auto* player = dynamic_cast<MyPlayer*>(sprite);
    if (!player)
        return;
    // With no maximum, percent returns 0, which would otherwise fall into the lowest health band
    // and bring up the strongest warning frame.
    const bool known = player->getTotalHp() > 0;
    const float h = percent(player->getHp(), player->getTotalHp());
    setProgress(kBarOwnHp, h);
    player->setHaemalStrand(h);
    // Until a maximum arrives the overlay stays as it is.
    if (known) {
        int frame = -1;
        // Frame 0 covers health above 20 up to 30 percent, frame 1 above 10 up to 20, frame 2 the
        // rest down to 0. m_nMaskLevel remembers the level of the last change: going from 25 to 28
        // stays in the band and loads nothing, while falling from 25 to 15 loads frame 1. The
        // lowest band has no such test and sets its frame at each call.
        if (h > 20 && h <= 30 && !(m_nMaskLevel > 20 && m_nMaskLevel <= 30))
            frame = 0;
        else if (h > 10 && h <= 20 && !(m_nMaskLevel > 10 && m_nMaskLevel <= 20))
            frame = 1;
        else if (h <= 10)
            frame = 2;
        if (frame >= 0) {
            m_nMaskLevel = static_cast<int>(h);
            char name[40];
            std::snprintf(name, sizeof name, kWarningFrame, frame);
            // The frame name and level are recorded even when the mask sprite does not exist.
            m_strMaskFrame = name;
            if (m_pFullScreenMask) {
                m_pFullScreenMask->initWithSpriteFrameName(name);
                m_pFullScreenMask->setVisible(true);
            }
        } else if (h > 30 && m_nMaskLevel <= 30) {
            if (m_pFullScreenMask)
                m_pFullScreenMask->setVisible(false);
            // 100 stands for "no overlay". Being above 30, it keeps this branch from running again
            // and lets the next fall into a band show its frame.
            m_nMaskLevel = 100;
        }
    }
    setProgress(kBarOwnMp, percent(player->getMp(), player->getTotalMp()));
    setProgress(kBarSkillLight, percent(player->getPp(), player->getTotalPp()));
    setProgress(kBarOwnZq, percent(player->getZq(), player->getTotalZp()));
    // The tip texts are formatted only while their layer is showing; the bars above are updated
    // either way.
    if (m_pUIMain && m_pUIMain->m_pplayerinfolayer1 && m_pUIMain->m_pplayerinfolayer1->isVisible()) {
        UIMain_0316& ui = *m_pUIMain;
        if (ui.m_pTipsHp) {
            ui.m_pTipsHp->setString(pair(player->getHp(), player->getTotalHp()));
            ui.m_pTipsHp->setColor(kWhite);
        }
        setText(ui.m_pTipsMp.get(), pair(player->getMp(), player->getTotalMp()));
        setText(ui.m_pTipsPp.get(), pair(player->getPp(), player->getTotalPp()));
        setText(ui.m_pTipsPp2.get(), pair(player->getZq(), player->getTotalZp()));
        char exp[64];
        // Experience is held as floating point and shown without decimals.
        std::snprintf(exp, sizeof exp, "%.0f/%.0f", player->getExper(), player->getTotalExper());
        setText(ui.m_pTipsExp.get(), exp);
    }
    refreshBottomExpBar();
}

// The maximum comes first here but second in percent, so the arguments are swapped on the way. The
// type is a bar index as taken by setProgress.
void UIMainLogic::setPlayerData(int maximum, int current, int type) {
    setProgress(type, percent(current, maximum));
}

void UIMainLogic::setTargetData(int maximum, int current, int type) {
    setProgress(type, percent(current, maximum));
}

void UIMainLogic::setTagtetName(const std::string& name) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pUIPlayerHead_avatar_name2.get(), name);
}

void UIMainLogic::setTagtetGrade(int grade) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pHead_level_label2.get(), levelText(grade));
}

void UIMainLogic::setTagtetAvatar(int iconId) {
    if (m_pUIMain)
        setPortrait(m_pUIMain->m_pTargetHeadIcon.get(), iconId);
}

void UIMainLogic::setTargetEffectName(const std::string& text) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pTargetStatusLabel2.get(), text);
}

void UIMainLogic::setMonsterName(const std::string& name) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pUIPlayerHead_avatar_name3.get(), name);
}

void UIMainLogic::setMonsterGrade(int grade) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pHead_level_label3.get(), levelText(grade));
}

void UIMainLogic::setMonsterAvatar(int iconId) {
    if (m_pUIMain)
        setPortrait(m_pUIMain->m_pTargetHeadIcon2.get(), iconId);
}

void UIMainLogic::setMonsterEffectName(const std::string& text) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pTargetStatusLabel3.get(), text);
}

void UIMainLogic::setMonsterNameColour(const engine::Colour3B& colour) {
    if (m_pUIMain && m_pUIMain->m_pUIPlayerHead_avatar_name3)
        m_pUIMain->m_pUIPlayerHead_avatar_name3->setColor(colour);
}

// Switches to the target head and hides the monster head. Players and NPCs fill it; for another
// kind of target, or null, the name is emptied and grade and icon are set to 0, while the bars
// keep their last values.
void UIMainLogic::refreshTagtetHead_TILI(BaseSprite* target) {
    setUITargetHeadLayerVisible(true);
    setUIMonsterHeadLayerVisible(false);
    if (dynamic_cast<OtherPlayer*>(target) || dynamic_cast<NPC*>(target)) {
        setTagtetName(target->getName());
        setTagtetGrade(target->getGrade());
        setProgress(kBarTargetHp, percent(target->getHp(), target->getTotalHp()));
        setProgress(kBarTargetMp, percent(target->getMp(), target->getTotalMp()));
        setTagtetAvatar(target->getIconID());
        return;
    }
    setTagtetName("");
    setTagtetGrade(0);
    setTagtetAvatar(0);
}

// The counterpart for monsters. The layers are switched before the type is checked, so a target of
// another kind changes which head shows but not what it contains.
void UIMainLogic::refreshTagtetHead_NO_TILI(BaseSprite* target) {
    setUIMonsterHeadLayerVisible(true);
    setUITargetHeadLayerVisible(false);
    auto* monster = dynamic_cast<GeneralMonster*>(target);
    if (!monster)
        return;
    setMonsterName(monster->getName());
    MyPlayer* own = ownPlayer();
    if (!own)
        return;
    // The variant colour takes precedence over the colour chosen by grade.
    if (monster->getBianYi()) {
        setMonsterNameColour(kVariantColour);
    } else {
        // The difference is own grade minus monster grade: 30 against 35 gives -5. Type 3 ignores
        // the grades and always counts as -10.
        const int difference = monster->getType() == 3 ? -10 : own->getGrade() - monster->getGrade();
        setMonsterNameColour(Utils::monsterNameColour(difference));
    }
    setMonsterGrade(monster->getGrade());
    const float health = percent(monster->getHp(), monster->getTotalHp());
    setProgress(kBarMonsterHp, health);
    // The monster sprite gets the same percentage as the HUD bar, so the two agree.
    monster->setHaemalStrand(health);
    const std::string& effect = monster->getSpecialEffect();
    // An effect text shorter than two bytes counts as none and clears the label, so the previous
    // monster's effect does not remain.
    setMonsterEffectName(effect.size() >= 2 ? effect : std::string());
    setMonsterAvatar(monster->getIconID());
}

// Updates the values of a target already on display. It does not switch layers or touch names and
// portraits; the two refreshTagtetHead methods do that when the target changes.
void UIMainLogic::refreshTagtetHeadData(BaseSprite* target) {
    if (auto* monster = dynamic_cast<GeneralMonster*>(target)) {
        setProgress(kBarMonsterHp, percent(monster->getHp(), monster->getTotalHp()));
    } else if (auto* other = dynamic_cast<OtherPlayer*>(target)) {
        const float health = percent(other->getHp(), other->getTotalHp());
        setProgress(kBarTargetHp, health);
        other->setHaemalStrand(health);
        setProgress(kBarTargetMp, percent(other->getMp(), other->getTotalMp()));
        setTagtetGrade(other->getGrade());
    }
}

// Shows or hides both target heads together and resets the target health bar to full, so the next
// target does not start from the last one's health. The flags are set even when the layout does
// not exist.
void UIMainLogic::setTargetVisible(bool visible) {
    m_bTargetHeadShown = m_bMonsterHeadShown = visible;
    setProgress(kBarTargetHp, 100);
    if (m_pUIMain) {
        if (m_pUIMain->m_pUIHeadLayer2)
            m_pUIMain->m_pUIHeadLayer2->setVisible(visible);
        if (m_pUIMain->m_pUIHeadLayer3)
            m_pUIMain->m_pUIHeadLayer3->setVisible(visible);
    }
}

void UIMainLogic::setUITargetHeadLayerVisible(bool visible) {
    m_bTargetHeadShown = visible;
    if (m_pUIMain && m_pUIMain->m_pUIHeadLayer2)
        m_pUIMain->m_pUIHeadLayer2->setVisible(visible);
    // Hiding the target head takes the social layer with it; showing the head does not bring that
    // layer back.
    if (!visible)
        setSocialLayerVisible(false);
}

void UIMainLogic::setUIMonsterHeadLayerVisible(bool visible) {
    m_bMonsterHeadShown = visible;
    if (m_pUIMain && m_pUIMain->m_pUIHeadLayer3)
        m_pUIMain->m_pUIHeadLayer3->setVisible(visible);
}

void UIMainLogic::refreshTagtetDuXiang(bool shown) {
    if (m_pUIMain)
        setText(m_pUIMain->m_pPlayerDropSpTxt.get(),
                Language::GetText(shown ? kTargetDropText : kTargetNoDropText));
}

namespace {

void flash(engine::Sprite* red, bool on) {
    if (!red)
        return;
    // Stopping first keeps repeated calls from stacking blinks. Visibility is set afterwards
    // because a blink can be stopped in either phase.
    red->stopAllActions();
    red->setVisible(on);
    if (on)
        red->runAction(engine::RepeatForever::create(engine::Blink::create(1, 1)));
}

} // namespace

void UIMainLogic::flashMP(bool on) {
    if (m_pUIMain)
        flash(m_pUIMain->m_pUIPlayerHead_mp1_red.get(), on);
}

void UIMainLogic::flashPP(bool on) {
    if (m_pUIMain)
        flash(m_pUIMain->m_pUIPlayerHead_pp1_red.get(), on);
}

namespace {

// Mode 0 sets the bar at once, to full for a non-zero supply and empty for 0. Mode 1 empties it
// and refills it in timed steps, whatever the supply. Other modes leave the bar and its running
// actions alone.
void restoreBar(UIMainLogic& hud, engine::ProgressTimer* bar, int supply, int mode) {
    if (!bar)
        return;
    if (mode == 0) {
        bar->stopAllActions();
        bar->setPercentage(supply != 0 ? 100 : 0);
        return;
    }
    if (mode != 1)
        return;
    bar->stopAllActions();
    bar->setPercentage(0);
    // The step box lives as long as the steps that carry it; the controller
    // outlives the bars, which are in its layer.
    engine::Integer* step = engine::Integer::create(static_cast<int>(kRestoreStep));
    UIMainLogic* controller = &hud;
    // The delay comes before the call, so the bar stands at 0 for the first 0.1 seconds.
    engine::FiniteTimeAction* once = engine::Sequence::create(
        engine::DelayTime::create(kRestoreStepTime),
        engine::CallFunc::create([controller, bar, step] { controller->updateRestoreInterval(bar, step); },
                                 step));
    bar->runAction(engine::Repeat::create(once, kRestoreSteps));
}

void fadeForever(engine::Node* node, int tag) {
    if (!node)
        return;
    // This stops every action on the node, including a refill started by restoreBar, and so also
    // an earlier fade.
    node->stopAllActions();
    engine::Action* fade = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(1), engine::FadeIn::create(1)));
    // stopFade finds the fade by this tag, so both must be given the same one for a node.
    fade->setTag(tag);
    node->runAction(fade);
}

void stopFade(engine::Node* node, int tag) {
    if (!node)
        return;
    // Only the tagged fade is stopped; a refill running on the same bar goes on.
    if (node->getActionByTag(tag))
        node->stopActionByTag(tag);
    // A fade can be stopped halfway, so full opacity is put back; otherwise the node would stay
    // partly transparent.
    if (auto* rgba = dynamic_cast<engine::NodeRGBA*>(node))
        rgba->setOpacity(255);
}

} // namespace

void UIMainLogic::onClickButtonCallBack_InterfaceRestorationBtn(engine::Ref* /*sender*/,
                                                                unsigned int /*event*/) {
    if (auto* logic = dynamic_cast<UISupplyLogic*>(getUILogic(UISupplyLogic::UILOGIC_SLOT)))
        logic->changeVisible(true);
}

// Type 0 is the health bar and any other value the mana bar. The result is null while that bar
// does not exist.
engine::ProgressTimer* UIMainLogic::getRestorationNode(int type) const {
    return m_arrBars[type == 0 ? kBarRestoreHp : kBarRestoreMp].get();
}

void UIMainLogic::updateUImainRestoreHP(int supply, int mode) {
    restoreBar(*this, m_arrBars[kBarRestoreHp].get(), supply, mode);
}

void UIMainLogic::updateUImainRestoreMP(int supply, int mode) {
    restoreBar(*this, m_arrBars[kBarRestoreMp].get(), supply, mode);
}

// One step of the refill started by restoreBar. A full bar is left alone and the sum is capped, so
// 99 plus 2 ends at 100.
void UIMainLogic::updateRestoreInterval(engine::Node* node, engine::Ref* step) {
    auto* bar = dynamic_cast<engine::ProgressTimer*>(node);
    auto* amount = dynamic_cast<engine::Integer*>(step);
    if (!bar || !amount || bar->getPercentage() >= 100)
        return;
    bar->setPercentage(std::min(100.0f, bar->getPercentage() + static_cast<float>(amount->getValue())));
}

// With both supplies non-zero all fading stops. Otherwise the button fades, and so does the bar
// whose supply is not 0: with 500 for health and 0 for mana, the button and the health bar fade
// and the mana bar is left as it is.
void UIMainLogic::updateRestoreFadeAni(int hpSupply, int mpSupply) {
    engine::Node* button = m_pUIMain ? m_pUIMain->m_pInterfaceRestorationBtn.get() : nullptr;
    engine::ProgressTimer* hp = m_arrBars[kBarRestoreHp].get();
    engine::ProgressTimer* mp = m_arrBars[kBarRestoreMp].get();
    if (hpSupply != 0 && mpSupply != 0) {
        stopFade(button, kRestoreButtonFadeTag);
        stopFade(hp, kRestoreHpFadeTag);
        stopFade(mp, kRestoreMpFadeTag);
        return;
    }
    fadeForever(button, kRestoreButtonFadeTag);
    const struct {
        int supply;
        engine::ProgressTimer* bar;
        int tag;
    } bars[] = {{hpSupply, hp, kRestoreHpFadeTag}, {mpSupply, mp, kRestoreMpFadeTag}};
    for (const auto& b : bars) {
        if (b.supply == 0 || !b.bar)
            continue;
        // The fade below stops a running refill, so the bar is set to full instead of staying at a
        // partial level.
        b.bar->setPercentage(100);
        fadeForever(b.bar, b.tag);
    }
}

// Replaces the layout's experience sprite with a progress bar drawn from it. It takes effect once:
// later calls find m_pBottomExpBar set and return, as does a call before the sprite has a parent.
void UIMainLogic::initBottomExpBar() {
    if (m_pBottomExpBar || !m_pUIMain || !m_pUIMain->m_pexpsprite)
        return;
    engine::Sprite* sprite = m_pUIMain->m_pexpsprite.get();
    if (!sprite->getParent())
        return;
    // Removal from the parent drops the parent's reference; this one keeps the sprite alive until
    // the bar has been built from it.
    const engine::RefPtr<engine::Sprite> held(sprite);
    sprite->removeFromParentAndCleanup(true);
    // The horizontal stretch moves from the sprite to the bar, so the sprite is back at scale 1
    // before the bar is made from it.
    const float scale = sprite->getScaleX();
    sprite->setScaleX(1);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar)
        return;
    bar->setScaleX(scale);
    bar->setType(engine::kProgressTimerTypeBar);
    // Midpoint 0 with a change rate of 1 across and 0 down makes the bar grow from left to right
    // at full height.
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setAnchorPoint(engine::Point(0, 0));
    // The bar is anchored at its left edge, so half the scaled width is taken off the sprite's x:
    // x 400, width 200 and scale 2 give 200.
    bar->setPosition(engine::Point(sprite->getPositionX() - scale * sprite->getContentSize().width * 0.5f,
                                   sprite->getPositionY()));
    bar->setPercentage(100);
    if (m_pUIMain->m_pUILayer)
        m_pUIMain->m_pUILayer->addChild(bar, -2);
    if (m_pUIMain->m_pexpspritebackground) {
        // The background goes one level below the bar, so at -3 when the bar was added at -2.
        // Without this it could cover the bar.
        if (engine::Node* parent = m_pUIMain->m_pexpspritebackground->getParent())
            parent->reorderChild(m_pUIMain->m_pexpspritebackground.get(), bar->getZOrder() - 1);
    }
    m_pBottomExpBar = bar;
}

// Does nothing until initBottomExpBar has made the bar.
void UIMainLogic::refreshBottomExpBar() {
    MyPlayer* player = ownPlayer();
    if (!player || !m_pBottomExpBar)
        return;
    m_pBottomExpBar->setPercentage(percent(player->getExper(), player->getTotalExper()));
}

void UIMainLogic::updateTopState() {
    if (!m_pTopTipsNums || !m_pUIMain || !m_pUIMain->m_pTopTipsNode)
        return;
    // While the top bar sits at its closed position the update is skipped, so its figures are
    // refreshed once it has moved from there.
    if (m_pUIMain->m_pTopTipsNode->getPosition() == m_slides.topTipsClosed)
        return;
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    if (!attributes)
        return;
    setShenTong(attributes->m_nShenTong);
    setText(m_pUIMain->m_pTopTipsMnNum.get(), std::to_string(attributes->m_nYuanBao));
    setText(m_pUIMain->m_pTopTipsTimeTxt01.get(),
            Utils::getCurrentTimeText(static_cast<int64_t>(std::time(nullptr)), "%02d:%02d:%02d"));
}

// Digits go from the front of the sprite array: 305 puts 3, 0 and 5 in the first three sprites and
// hides the rest. Zero and negative values hide them all.
void UIMainLogic::setShenTong(int value) {
    if (!m_pTopTipsNums)
        return;
    // Eight sprites: a larger value shows the largest it can hold.
    const std::string digits = value > 0 ? std::to_string(std::min(value, kMaxShenTong)) : std::string();
    // The second limit guards against an array with fewer sprites than kDigitCount.
    for (int i = 0; i < kDigitCount && i < static_cast<int>(m_pTopTipsNums->count()); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(m_pTopTipsNums->objectAtIndex(i));
        if (!sprite)
            continue;
        if (i >= static_cast<int>(digits.size())) {
            sprite->setVisible(false);
            continue;
        }
        char frame[32];
        std::snprintf(frame, sizeof frame, kDigitFrame, digits[i] - '0');
        // If the frame is not in the cache, the sprite keeps the picture it had.
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
            sprite->setDisplayFrame(f);
        sprite->setVisible(true);
    }
}

// Passes a record's value to the top bar and, when the attribute window is open and visible, to
// that window too, so both show the same number.
void UIMainLogic::setShenTong(ShenTongData* record) {
    if (!record)
        return;
    UIBaseLayer* window = getHostedWindow("UIPlayerAttribute");
    if (window && window->isVisible())
        if (auto* logic =
                dynamic_cast<UIPlayerAttributeLogic*>(getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT)))
            logic->setShenTong(record->getShenTong());
    setShenTong(record->getShenTong());
}

void UIMainLogic::setTopStateBarPlayerPosition(int x, int y) {
    if (!m_pUIMain || !m_pUIMain->m_ponclickmapbtn)
        return;
    const engine::Point point(static_cast<float>(x), static_cast<float>(y));
    if (point != m_ptTopStatePlayer)
        m_ptTopStatePlayer = point;
}

void UIMainLogic::setMapName() {
    // Without the configuration database the name stays empty.
    DBManager* db = DBManager::getInstance();
    m_strSceneName = db ? db->queryMapName(DataManager::getInstance()->currentSceneId) : std::string();
    if (m_pUIMain)
        setText(m_pUIMain->m_pmapName.get(), m_strSceneName);
    // The stored position belongs to the previous map, so it is reset along with the name.
    setTopStateBarPlayerPosition(0, 0);
}

// Codes in the table trigger the refreshes of their row: 12 redraws the head and the experience
// bar but not the attributes. Apart from kPotFragmentCode, a code found in no row does nothing.
void UIMainLogic::refreshUIForStatus(int code) {
    for (const StatusRow& row : kStatusRows) {
        bool match = false;
        for (int c : row.codes)
            match = match || c == code;
        if (!match)
            continue;
        if (row.head)
            refreshPlayerHead();
        if (row.exp)
            refreshBottomExpBar();
        if (row.attribute)
            refreshUIAttribute();
        if (row.event)
            Events::EventInterface::ExecuteCallbackEvent(row.event);
        return;
    }
    // The server reported the soul points itself: a summons reply still on
    // its way must not take its five points off again.
    if (code == kPotFragmentCode) {
        // The flag is set before the event, so a handler run by it already finds the flag set.
        DataManager::getInstance()->zhaoHunFree = true;
        Events::EventInterface::ExecuteCallbackEvent(kPotFragmentEvent);
    }
}

// In a scene listed in the table the seconds go out as an event and the revive window is not
// touched. Elsewhere they go to that window, and are dropped if it is not open.
void UIMainLogic::setCountDown(int seconds) {
    const int scene = DataManager::getInstance()->currentSceneId;
    for (const auto& row : kCountDownEvents) {
        if (row.scene != scene)
            continue;
        // The parameter is a local passed by address, so a handler must not keep the pointer after
        // the call.
        Events::EVENTPARAM param;
        param.nParam1[0] = seconds;
        Events::EventInterface::ExecuteCallbackEvent(row.event, &param);
        return;
    }
    if (auto* dialog = dynamic_cast<UIReborn*>(getHostedWindow("UIReborn")))
        if (UIRebornLogic* logic = dialog->getLogic())
            logic->setCountDown(seconds);
}

void UIMainLogic::refreshLianzhanBuff() {
    MyPlayer* player = ownPlayer();
    if (!player)
        return;
    DataManager* state = DataManager::getInstance();
    bool streak = false;
    if (state->m_pNetPlayerData && state->m_pNetPlayerData->m_dicBuff) {
        for (int id : state->m_pNetPlayerData->m_dicBuff->allKeys()) {
            if (isStreakBuff(id)) {
                // The buff is cleared before the new id is set. If several streak buffs are
                // present, the last one in key order remains.
                player->setBuff(0);
                player->setBuff(id);
                streak = true;
            }
        }
    }
    // This also covers missing player data or a missing buff list: the streak display is then
    // cleared.
    if (!streak)
        player->setBuff(0);
}

// Hiding this layer also ends the tip text updates in refreshPlayerHeadData, which checks its
// visibility.
void UIMainLogic::playerinfolayer1CallBack() {
    if (m_pUIMain && m_pUIMain->m_pplayerinfolayer1)
        m_pUIMain->m_pplayerinfolayer1->setVisible(false);
}
