/*
 * Stages a skill for the skill window: the player copy, and for previewMagic() the weapon too,
 * attack targets built from the skill's preview row. A preview call stores the node and skill id,
 * lets initTarget() fill m_pTargets, puts the figures on the node and starts the attack. Landed
 * hits come in through monsterHurt(), which may start the timer that ends in monsterDeath().
 * clear() takes targets and weapon off the stage and must run before resetPreviewNode(), which
 * forgets the node that clear() tests first. The player copy outlives both and is reused.
 */
#include "manager/effect/CBonePreview.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"

namespace {

constexpr const char* kSource = "Classes/manager/effect/CBonePreview";
constexpr const char* kDeathTimer = "monsterDeath";
constexpr float kKnockOutSeconds = 0.05f;
constexpr float kKnockReturnSeconds = 0.01f;
constexpr int kStageZ = 1;
constexpr int kFacingDown = 4;
CBonePreview* s_preview = nullptr;

// "x,y" in decimal integers; a text whose first comma is missing or leads
// keeps the previous point.
void readPoint(const std::string& text, engine::Point& point) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0)
        return;
    const std::string_view both(text);
    point = engine::Point(static_cast<float>(decimal::leading(both.substr(0, comma))),
                          static_cast<float>(decimal::leading(both.substr(comma + 1))));
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// The targets as they are now: the calls below may change the array.
std::vector<engine::RefPtr<engine::Node>> heldTargets(engine::Array* targets) {
    // The copies hold a reference to each node, so a target survives being taken off its parent or
    // out of the array while a caller still loops over them. Objects that are not nodes are left
    // out.
    std::vector<engine::RefPtr<engine::Node>> held;
    for (engine::Ref* object : targets->data())
        if (auto* node = dynamic_cast<engine::Node*>(object))
            held.emplace_back(node);
    return held;
}

} // namespace

CBonePreview* CBonePreview::getInstance() {
    if (!s_preview)
        s_preview = new (std::nothrow) CBonePreview();
    return s_preview;
}

void CBonePreview::Release() {
    CBonePreview* preview = s_preview;
    s_preview = nullptr;
    if (preview) {
        // The death timer's lambda captures this, so it has to be gone before the object can be.
        scheduler()->unscheduleAllForTarget(preview);
        preview->release();
    }
}

CBonePreview::CBonePreview() : m_pHitLayer(EffectLayer::create()), m_pTargets(engine::Array::create()) {}

CBonePreview::~CBonePreview() = default;

// Serves both as the reused player copy and, for kPlayerTargetSkill, as each target. Returns null
// when no player can be created; initTarget() then skips the target, and the preview methods do
// nothing without their player.
MyPlayer* CBonePreview::makeStageFigure() {
    MyPlayer* figure = MyPlayer::createPlayer();
    if (!figure)
        return nullptr;
    DataManager* state = DataManager::getInstance();
    figure->initPlayer(state->m_pNetPlayerData.get(), state->getPlayerBaseAttribute());
    figure->setDirection(kFacingDown);
    figure->setStand();
    // The stage shows the figures without their name plates and titles.
    if (engine::Node* plates = figure->getPlateNode())
        plates->setVisible(false);
    figure->setPreview(true);
    return figure;
}

void CBonePreview::initPreviewPlayer() {
    try {
        if (!m_pPreviewPlayer)
            m_pPreviewPlayer = makeStageFigure();
    } catch (...) {
        MyAssert(kSource, __LINE__, "initPreviewPlayer", "FALSE", "");
    }
}

// Reads m_nSkillId, so the preview methods store the id first. Emptying the array does not take
// old targets off the stage; clear() does that.
void CBonePreview::initTarget() {
    try {
        m_pTargets->removeAllObjects();
        for (const char* sheet : kTargetSheets)
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        int direction = 0;
        int count = 0;
        std::string standText;
        engine::RefPtr<engine::Array> pointTexts(engine::Array::create());
        engine::RefPtr<engine::Array> directions(engine::Array::create());
        DBManager::getInstance()->querySkillPreview(m_nSkillId, m_nExtra, count, standText, pointTexts.get(),
                                                    direction, directions.get());
        // An unreadable text leaves m_standPoint as the previous preview set it.
        readPoint(standText, m_standPoint);
        if (m_pPreviewPlayer) {
            m_pPreviewPlayer->setDirection(direction);
            m_pPreviewPlayer->setStand();
        }
        // Lives across the loop: a target whose text has no usable point stands at the last point
        // read, or at the default point when none was read yet.
        engine::Point point;
        // Points and directions are matched by index, so only full pairs count: 4 points with 3
        // directions give at most 3 targets.
        const std::size_t targets = std::min(pointTexts->count(), directions->count());
        for (std::size_t i = 0; i < targets; ++i) {
            BaseSprite* target = nullptr;
            if (m_nSkillId == kPlayerTargetSkill) {
                target = makeStageFigure();
            } else if (GeneralMonster* monster = GeneralMonster::createGeneralMonster(kTargetModel)) {
                monster->setHp(kTargetHp);
                monster->setTotalHp(kTargetHp);
                target = monster;
            }
            if (!target)
                continue;
            if (auto* text = dynamic_cast<engine::String*>(pointTexts->objectAtIndex(i)))
                readPoint(text->getString(), point);
            target->setPosition(point);
            if (auto* facing = dynamic_cast<engine::Integer*>(directions->objectAtIndex(i)))
                target->setDirection(facing->getValue());
            target->setStand();
            m_pTargets->addObject(target);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "initTarget", "FALSE", "");
    }
}

// Needs m_pPreviewNode set. A figure already on this stage stays as it is, since a node can have
// only one parent; one on another stage is moved without clean-up, which keeps its actions.
void CBonePreview::addToStage(engine::Node* figure) {
    if (!figure || figure->getParent() == m_pPreviewNode)
        return;
    // Still on the stage of an earlier preview node.
    if (figure->getParent())
        figure->removeFromParentAndCleanup(false);
    m_pPreviewNode->addChild(figure, kStageZ);
}

void CBonePreview::previewMagic(int skillId, engine::Node* node, CMagicWeapon* weapon,
                                const engine::Point& unused1, const engine::Point& unused2) {
    (void)unused1, (void)unused2;
    try {
        initPreviewPlayer();
        if (!weapon || !node || !m_pPreviewPlayer)
            return;
        // Node and skill id go in before initTarget() and addToStage(), which read them.
        m_pPreviewNode = node;
        m_nSkillId = skillId;
        initTarget();
        m_pMagicWeapon = weapon;
        for (const auto& target : heldTargets(m_pTargets.get()))
            if (!target->getParent())
                addToStage(target.get());
        addToStage(m_pPreviewPlayer.get());
        addToStage(weapon);
        m_pPreviewPlayer->setStand();
        weapon->setStand();
        weapon->setPosition(m_standPoint);
        m_pPreviewPlayer->setPosition(m_standPoint);
        weapon->attack(nullptr, nullptr, nullptr, skillId, 1, true);
        m_pPreviewPlayer->attack(nullptr, nullptr, nullptr, skillId, 1, true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "previewMagic", "FALSE", "");
    }
}

// Follows the steps of previewMagic() with the player alone. Node and id are stored only after the
// skill has passed Utils::isLYhSkill, so a refused call leaves the current node, id and targets
// untouched.
void CBonePreview::previewLyh(int skillId, engine::Node* node, const engine::Point& unused) {
    (void)unused;
    try {
        initPreviewPlayer();
        if (!Utils::isLYhSkill(skillId) || !node || !m_pPreviewPlayer)
            return;
        m_pPreviewNode = node;
        m_nSkillId = skillId;
        initTarget();
        addToStage(m_pPreviewPlayer.get());
        m_pPreviewPlayer->setStand();
        for (const auto& target : heldTargets(m_pTargets.get()))
            if (!target->getParent())
                addToStage(target.get());
        m_pPreviewPlayer->setPosition(m_standPoint);
        m_pPreviewPlayer->attack(nullptr, nullptr, nullptr, skillId, 1, true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "previewLyh", "FALSE", "");
    }
}

engine::Point CBonePreview::getPoint() const {
    auto* first = dynamic_cast<engine::Node*>(m_pTargets->objectAtIndex(0));
    return first ? first->getPosition() : engine::Point();
}

EffectLayer* CBonePreview::getHPEffect() {
    if (!m_pPreviewNode)
        return nullptr;
    if (m_pHitLayer && !m_pHitLayer->getParent())
        m_pPreviewNode->addChild(m_pHitLayer.get(), kStageZ);
    return m_pHitLayer.get();
}

void CBonePreview::setPlayerStand() {
    if (m_pPreviewPlayer)
        m_pPreviewPlayer->setStand();
}

// Pushes the monster 3 units away from the player on both axes and back to its place. With the
// monster at (100, 50) and the player at (60, 80) it goes to (103, 47) and returns to (100, 50).
// Equal coordinates push towards the negative side; without a player the origin stands in.
void CBonePreview::knockBack(GeneralMonster* monster) {
    const engine::Point place = monster->getPosition();
    const engine::Point player = m_pPreviewPlayer ? m_pPreviewPlayer->getPosition() : engine::Point();
    const engine::Point away(place.x > player.x ? kKnockBack : -kKnockBack,
                             place.y > player.y ? kKnockBack : -kKnockBack);
    monster->beatBack2(kKnockOutSeconds, place + away, kKnockReturnSeconds, place);
}

void CBonePreview::monsterHurt(engine::Ref* value) {
    try {
        int factor = 0;
        bool fatal = false;
        DBManager::getInstance()->querySkillPreviewHurt(m_nSkillId, factor, fatal);
        const auto* boxed = dynamic_cast<engine::Integer*>(value);
        // A null or non-integer value counts as a hit of 0, so the target keeps full hit points
        // unless the hit is fatal.
        const int hit = boxed ? boxed->getValue() : 0;
        // The timer repeats by itself, but monsterDeath() ends it on its first run, about 0.3
        // seconds after scheduling.
        if (fatal)
            scheduler()->schedule([this](float dt) { monsterDeath(dt); }, this, kDeathTimer, kDeathInterval,
                                  false);
        for (const auto& target : heldTargets(m_pTargets.get())) {
            if (m_nSkillId == kPlayerTargetSkill) {
                if (auto* figure = dynamic_cast<BaseSprite*>(target.get()))
                    figure->showMessage(kPlayerTargetFigure, kPlayerTargetFigureType, true);
            } else if (auto* monster = dynamic_cast<GeneralMonster*>(target.get())) {
                // Each hit counts from full hit points, not from the last result: a hit of 200
                // with factor 3 gives 14400 of 15000, and a second one like it gives 14400 again.
                const int hp = fatal ? 0 : kTargetHp - hit * factor;
                monster->hurt(true, 0, hp, kTargetHp, false, m_nSkillId, false);
                knockBack(monster);
            }
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "monsterHurt", "FALSE", "");
    }
}

void CBonePreview::monsterDeath(float dt) {
    (void)dt;
    try {
        for (const auto& target : heldTargets(m_pTargets.get()))
            if (auto* monster = dynamic_cast<GeneralMonster*>(target.get()))
                monster->setDeath();
        scheduler()->unscheduleAllForTarget(this);
    } catch (...) {
        MyAssert(kSource, __LINE__, "monsterDeath", "FALSE", "");
    }
}

void CBonePreview::clear() {
    try {
        if (!m_pPreviewNode)
            return;
        // Each target is held while it leaves the stage, as removeTag() still needs its pointer
        // afterwards.
        for (const auto& target : heldTargets(m_pTargets.get())) {
            target->removeFromParentAndCleanup(true);
            m_pHitLayer->removeTag(target.get());
        }
        m_pTargets->removeAllObjects();
        // A pending death must not fire on the targets of the next preview.
        scheduler()->unscheduleAllForTarget(this);
        if (m_pMagicWeapon) {
            m_pMagicWeapon->removeFromParentAndCleanup(true);
            // The weapon belongs to one preview, so it is cleaned up and let go; the player copy
            // only sheds its effects and stays on the stage.
            m_pMagicWeapon = nullptr;
        }
        if (m_pPreviewPlayer) {
            m_pPreviewPlayer->removeBoneAni();
            m_pPreviewPlayer->endYaoHun();
            // The qualified call runs Player's version even if MyPlayer has an override.
            if (m_nSkillId == kPersistentSkill)
                m_pPreviewPlayer->Player::magicCallBack(-1);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "clear", "FALSE", "");
    }
}

void CBonePreview::resetPreviewNode() {
    try {
        CBoneAnimatManager::getInstance()->stopBoneAnimat(kStageAnimation);
        if (m_pPreviewPlayer) {
            // Off the stage without clean-up: the copy is kept for the next
            // preview, with its actions.
            if (m_pPreviewPlayer->getParent())
                m_pPreviewPlayer->removeFromParentAndCleanup(false);
            m_pPreviewPlayer->setVisible(true);
        }
        scheduler()->unscheduleAllForTarget(this);
        // Undoes the loading done in initTarget(); the next preview loads the sheets again.
        for (const char* sheet : kTargetSheets)
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
        // A plain pointer without ownership, dropped here so that later calls do not touch the
        // window's node once the page is left.
        m_pPreviewNode = nullptr;
    } catch (...) {
        MyAssert(kSource, __LINE__, "resetPreviewNode", "FALSE", "");
    }
}
