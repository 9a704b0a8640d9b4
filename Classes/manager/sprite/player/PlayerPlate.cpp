// The plate over every player (name, party, guild, title, VIP badge, fix
// mark, peace text, head titles, guild-war flag and HP bar), laid out by one
// rule, and the effects played over a player: buffs, the guild-war halo, the
// level-up and revival animations and the revival countdown.
//
// Texts from the server (names, party, guild) are only ever joined to the
// program's own fixed texts, never used as a format.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/custom/CustomAudio.h"
#include "common/custom/CustomProgressBar.h"
#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/player/Player.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 16;
const engine::Colour3B kPlateColour(255, 254, 0);
constexpr const char* kHpBarFrame = "ui_zudui_bar_1.png";
constexpr const char* kHpBarBackground = "ui_interface_bar_background.png";
constexpr int kHpBarZ = 1;
constexpr float kTitleScale = 0.8f;
// A title larger than this box is laid out as the box.
const engine::Size kTitleBox(106, 40);
// setFix shows the mark from this grade on, and numbers its picture by whole hundreds of the
// value.
constexpr int kFixGrade = 11;
constexpr int kFixUnit = 100;
// Ids from 1301 to 1312 map to the frames vip01.png to vip12.png by subtracting kVipBase.
constexpr int kVipFirst = 1301;
constexpr int kVipLast = 1312;
constexpr int kVipBase = 1300;
constexpr int kHeadTitleFirst = 1;
constexpr int kHeadTitleLast = 13;
constexpr int kTeamText = 100309;
constexpr int kHepingText = 19;
constexpr int kCountDownText = 267;
constexpr int kCountDownKind = 15;
constexpr int kBoneZ = -2;
constexpr float kLevelUpDrop = 30;
constexpr int kLevelUpSound = 4;
constexpr int kReviveSound = 1;
const engine::Point kPlateOnRider(256, 270);
constexpr float kCanvasCentre = 256;

// The plate holds the label as its child, so the returned pointer is good only while the label
// stays on the plate. It is null when creation fails, and callers test for that.
engine::LabelTTF* plateLabel(engine::Node* plate) {
    engine::LabelTTF* label = engine::LabelTTF::create("", kFont, kFontSize);
    if (label) {
        label->setColor(kPlateColour);
        plate->addChild(label);
    }
    return label;
}

engine::Sprite* plateSprite(engine::Node* plate) {
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite)
        plate->addChild(sprite);
    return sprite;
}

// The whole picture of the file on the sprite; false when it does not load.
bool showPicture(engine::Sprite* sprite, const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!sprite || !texture)
        return false;
    sprite->setTexture(texture);
    // The rectangle is set along with the texture, so a picture of another size than the last one
    // is shown whole.
    sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
    return true;
}

engine::SpriteFrame* frameNamed(const std::string& name) {
    // The result is null for an unknown name; the callers here test it before use.
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// The pattern must be one of the program's own texts with a single int conversion. Results longer
// than 63 characters are cut.
std::string numbered(const char* pattern, int value) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, value);
    return name;
}

// Gives a pooled animation back: idle and off its parent.
void giveBack(engine::RefPtr<engine::Node>& node) {
    if (!node)
        return;
    // The tag is set while the reference still keeps the node alive, and the reference is dropped
    // last. As the parameter is the member itself, the member is null afterwards, which the effect
    // methods read as nothing playing.
    node->setTag(CBoneAnimatManager::kIdle);
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

engine::LayoutAnimationManager* managerOf(engine::Node* node) {
    // Null comes back both for a null node and for one whose user object is of another type, so
    // callers need a single test.
    return node ? dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
}

} // namespace

// Children of equal z are drawn in the order they are added, so the order of creation matters. The
// plate is filled here but not attached to the player.
void Player::initPlate() {
    m_pPlateNode = engine::Node::create();
    engine::Node* plate = m_pPlateNode.get();
    m_pFixMark = plateSprite(plate);
    m_pNameLabel = plateLabel(plate);
    m_pTeamLabel = plateLabel(plate);
    // The label's visibility doubles as the sign that there is a party: the layout reserves a row
    // only while it is visible.
    if (m_pTeamLabel)
        m_pTeamLabel->setVisible(false);
    m_pVIPBadge = plateSprite(plate);
    m_pFactionLabel = plateLabel(plate);
    m_pTitleImage = plateSprite(plate);
    // An absent title is scaled to nothing and not made invisible, so showInformation can switch
    // the image on without showing a title the player lacks.
    if (m_pTitleImage)
        m_pTitleImage->setScale(0);
    m_pFactionWarFlag = plateSprite(plate);
    if (m_pFactionWarFlag)
        m_pFactionWarFlag->setVisible(false);
    m_pHepingLabel = plateLabel(plate);
    // Without both frames there is no bar, and m_pHaemalStrand must be tested before use.
    if (frameNamed(kHpBarFrame) && frameNamed(kHpBarBackground)) {
        m_pHaemalStrand = CustomProgressBar::createCustomProgressBar(
            engine::Sprite::createWithSpriteFrameName(kHpBarFrame),
            engine::Sprite::createWithSpriteFrameName(kHpBarBackground));
        if (m_pHaemalStrand) {
            m_pHaemalStrand->setType(engine::kProgressTimerTypeBar);
            // With this midpoint and change rate the bar varies in width only and is anchored at
            // its left end, so at 50 percent the left half remains.
            m_pHaemalStrand->setMidpoint(engine::Point(0, 1));
            m_pHaemalStrand->setBarChangeRate(engine::Point(1, 0));
            m_pHaemalStrand->setPercentage(100);
            // The bar's place is set once here; setPositionFixFactionName does not move it.
            m_pHaemalStrand->setPosition(0, m_figureSize.height);
            plate->addChild(m_pHaemalStrand, kHpBarZ);
        }
    }
}

// ---- texts and marks ----

void Player::setPlayerName(const std::string& name) {
    setName(name);
    // The two leading spaces separate the name from the guild before it, and count in the width
    // that the layout centres.
    if (m_pNameLabel)
        m_pNameLabel->setString("  " + name);
    setPositionFixFactionName();
}

void Player::setPlayerTeamName(const std::string& name) {
    if (m_pTeamLabel) {
        // An empty name only hides the label. The old text stays in it, which does no harm because
        // the layout asks for visibility first.
        m_pTeamLabel->setVisible(!name.empty());
        if (!name.empty())
            m_pTeamLabel->setString(name + Language::GetText(kTeamText));
    }
    setPositionFixFactionName();
}

void Player::setFactionName(const std::string& name) {
    m_strFactionName = name;
    if (m_pFactionLabel)
        m_pFactionLabel->setString(name.empty() ? std::string() : "  [" + name + "]");
    setPositionFixFactionName();
}

void Player::setPlayerAppellationName(int titleId) {
    if (m_pTitleImage) {
        // An id of 0 or less and an id without a frame end the same way, with the image scaled to
        // nothing.
        engine::SpriteFrame* frame = titleId > 0 ? frameNamed(numbered("ui_CHBt_%d.png", titleId)) : nullptr;
        if (frame)
            m_pTitleImage->setDisplayFrame(frame);
        m_pTitleImage->setScale(frame ? kTitleScale : 0);
    }
    setPositionFixFactionName();
}

void Player::setFix(int value) {
    // A value of 250 gives picture 2. Below either limit the picture is left as it was. The grade
    // is read at the time of the call.
    if (getGrade() >= kFixGrade && value >= kFixUnit)
        showPicture(m_pFixMark, numbered("images/icon1/icon_fix_%d.png", value / kFixUnit));
    setPositionFixFactionName();
}

void Player::setVIPLevel(int vipId) {
    engine::SpriteFrame* frame = vipId >= kVipFirst && vipId <= kVipLast
                                     ? frameNamed(numbered("vip%02d.png", vipId - kVipBase))
                                     : nullptr;
    if (frame && m_pVIPBadge)
        m_pVIPBadge->setDisplayFrame(frame);
    else
        showPicture(m_pVIPBadge, kTransparentImage);
    setPositionFixFactionName();
}

void Player::setShowHeping(bool on) {
    m_bPeaceProtection = on;
    if (m_pHepingLabel)
        m_pHepingLabel->setString(on ? "  " + Language::GetText(kHepingText) : std::string());
    setPositionFixFactionName();
}

void Player::setHaemalStrand(float percent) {
    // Values outside 0 to 100 are pulled to the nearer end, so 130 shows a full bar.
    if (m_pHaemalStrand)
        m_pHaemalStrand->setPercentage(std::clamp(percent, 0.0f, 100.0f));
}

void Player::hiddenInformation(bool all) {
    for (engine::Node* mark :
         {static_cast<engine::Node*>(m_pNameLabel), static_cast<engine::Node*>(m_pFactionLabel),
          static_cast<engine::Node*>(m_pTitleImage)})
        if (mark)
            mark->setVisible(false);
    // The flag reads the other way round from what one may expect: false hides the whole plate, HP
    // bar included, while true leaves the plate visible and hides each child except the HP bar.
    if (!all) {
        m_pPlateNode->setVisible(false);
        return;
    }
    // The child list can be null, so it is tested before the loop.
    if (engine::Array* children = m_pPlateNode->getChildren())
        for (engine::Ref* child : children->data())
            if (child != static_cast<engine::Node*>(m_pHaemalStrand))
                static_cast<engine::Node*>(child)->setVisible(false);
}

// The party label and the war flag are not switched here, since their visibility is state that
// their own setters decide and the layout reads.
void Player::showInformation() {
    for (engine::Node* mark :
         {static_cast<engine::Node*>(m_pNameLabel), static_cast<engine::Node*>(m_pFactionLabel),
          static_cast<engine::Node*>(m_pTitleImage)})
        if (mark)
            mark->setVisible(true);
    m_pPlateNode->setVisible(true);
}

void Player::setFactionWarFlagImageVisible(bool on) {
    if (m_pFactionWarFlag) {
        // The flag's picture is loaded the first time it is shown, so players who do not show it
        // need no load.
        if (on && !m_pFactionWarFlag->getTexture())
            showPicture(m_pFactionWarFlag, kFactionWarFlagImage);
        m_pFactionWarFlag->setVisible(on);
    }
    // The layout must follow the change of visibility, because it places the flag only while the
    // flag is visible.
    setPositionFixFactionName();
    setFactionWarHaloVisible(on);
}

// ---- head titles ----

void Player::refreshHeadTitle(engine::Array* titles) {
    engine::Node* plate = m_pPlateNode.get();
    // Head titles carry consecutive tags just above kNoHeadTitleTag, and m_nHeadTitleTag is the
    // last one given out. Three titles therefore go by counting down three tags, and other
    // children of the plate are left in place.
    for (int tag = m_nHeadTitleTag; tag > kNoHeadTitleTag; --tag)
        plate->removeChildByTag(tag, true);
    m_nHeadTitleTag = kNoHeadTitleTag;
    // The list is emptied together with the plate, so the layout does not go on placing titles
    // that were removed. With no list given, or in the scene without head titles, the method ends
    // up only clearing.
    m_pHeadTitles->removeAllObjects();
    if (titles && DataManager::getInstance()->currentSceneId != kNoHeadTitleScene)
        for (engine::Ref* entry : titles->data()) {
            auto* title = dynamic_cast<engine::Integer*>(entry);
            if (!title)
                continue;
            const int id = title->getValue();
            if (id < kHeadTitleFirst || id > kHeadTitleLast) {
                engine::log("bu cun zai de cheng hao ID:%d", id);
                continue;
            }
            engine::SpriteFrame* frame = frameNamed(numbered("ph%d.png", id));
            engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
            if (!sprite)
                continue;
            // The tag grows only when a sprite is really added, so skipped entries leave no gap in
            // the range removed next time.
            plate->addChild(sprite, 0, ++m_nHeadTitleTag);
            m_pHeadTitles->addObject(sprite);
        }
    setPositionFixFactionName();
}

// ---- layout ----

void Player::setPositionFixFactionName() {
    // All five members are used below without further tests; if one is missing, nothing is moved.
    if (!m_pNameLabel || !m_pFactionLabel || !m_pTeamLabel || !m_pTitleImage || !m_pHepingLabel)
        return;
    const float height = m_figureSize.height;
    const float width = m_figureSize.width;
    const float row = 1.2f * height;
    const engine::Size nameSize = m_pNameLabel->getContentSize();
    // A hidden party label counts as height 0, which closes its row for everything placed above
    // it.
    const bool party = m_pTeamLabel->isVisible();
    const float partyH = party ? m_pTeamLabel->getContentSize().height : 0;
    engine::Size title = m_pTitleImage->getContentSize();
    // Exceeding one side replaces both: a title of 120 by 30 is laid out as 106 by 40.
    if (title.width > kTitleBox.width || title.height > kTitleBox.height)
        title = kTitleBox;

    float nameY = m_pNameLabel->getPositionY();
    // Until the name label has a size, only the head titles are placed, measured from the label's
    // present height.
    if (nameSize.width > 0 && nameSize.height > 0) {
        const float guildW = m_pFactionLabel->getContentSize().width;
        // Guild and name are centred as one pair. With widths 60 and 40, e is -50, the guild's
        // centre lies at -20 and the name's at 30, so the pair spans -50 to 50.
        const float e = -(guildW + nameSize.width) / 2;
        m_pFactionLabel->setPosition(e + guildW / 2, row);
        m_pNameLabel->setPosition(e + guildW + nameSize.width / 2, row);
        nameY = row;
        m_pTeamLabel->setPositionY(row + partyH);

        const float peaceW = m_pHepingLabel->getContentSize().width;
        // Title and peace text are centred as a pair in the same way: widths 100 and 40 give w =
        // -70 and centres at -20 and 50.
        const float w = -(title.width + peaceW) / 2;
        m_pTitleImage->setPosition(w + title.width / 2,
                                   m_pFactionLabel->getPositionY() + partyH + title.height / 2);
        m_pHepingLabel->setPosition(w + title.width + peaceW / 2, nameY + partyH + 1.2f * nameSize.height);
        if (m_pVIPBadge)
            m_pVIPBadge->setPosition(-0.8f * width, nameY - 0.6f * m_pVIPBadge->getContentSize().height);
        // The mark goes left of the widest row, so the leftmost edge of all visible rows is
        // needed. With left at -70 and a mark 30 wide, its centre is at -88 and its right edge at
        // -73.
        float left = std::min(e, w);
        if (party)
            left = std::min(left, -m_pTeamLabel->getContentSize().width / 2);
        if (m_pFixMark) {
            const engine::Size fix = m_pFixMark->getContentSize();
            m_pFixMark->setPosition(left - 0.6f * fix.width, row + 0.334f * fix.height);
        }
        // The flag is placed from the title's position, so this must come after the title has been
        // moved.
        if (m_pFactionWarFlag && m_pFactionWarFlag->isVisible())
            m_pFactionWarFlag->setPosition(m_pTitleImage->getPositionX(),
                                           m_pTitleImage->getPositionY() +
                                               m_pFactionWarFlag->getContentSize().height);
    }
    int index = 0;
    for (engine::Ref* entry : m_pHeadTitles->data()) {
        auto* title = static_cast<engine::Node*>(entry);
        // Titles stack upwards by their own height. With the name at 120 and 20 high, titles 30
        // high and no party, the first lies at 184 and the second at 214.
        title->setPositionY(nameY + 3.2f * nameSize.height + index * title->getContentSize().height + partyH);
        ++index;
    }
}

void Player::setHeadToplayerPostion() {
    // Mounted, the plate has a fixed place. On foot it drops by half the body's height position: a
    // y of 40 puts it at 236.
    if (m_bIsBeast)
        m_pPlateNode->setPosition(kPlateOnRider);
    else
        m_pPlateNode->setPosition(kCanvasCentre, kCanvasCentre - m_bodyPosition.y / 2);
}

// ---- effects ----

void Player::placeBoneAnimation(engine::Node* node, int animationId) {
    engine::LayoutAnimationManager* manager = managerOf(node);
    if (!manager)
        return;
    const engine::Size& size = node->getContentSize();
    // This offset centres the animation on the figure; a node 40 wide on a figure 100 wide starts
    // at 30. The database row, if there is one, shifts it further.
    engine::Point place(m_figureSize.width / 2 - size.width / 2, m_figureSize.height / 2 - size.height / 2);
    DBManager* db = DBManager::getInstance();
    if (const T_RESOURCE* row = db ? db->queryAnimat(animationId) : nullptr)
        place = place + engine::Point(float(row->f_offset_x), float(row->f_offset_y));
    // Leaving the parent could release the last reference, so this one keeps the node alive until
    // addChild takes it. Cleanup is off so that its running actions survive the move.
    const engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    node->setPosition(place);
    addChild(node, kBoneZ);
    node->setTag(CBoneAnimatManager::kInUse);
    manager->runSequenceNamed(std::to_string(animationId));
}

void Player::setBuff(int buffId) {
    // Buff 0 means no buff: the animation goes back to the pool and the member becomes null.
    if (buffId == 0) {
        giveBack(m_pBuffAnimation);
        return;
    }
    int animationId = 0;
    if (DBManager* db = DBManager::getInstance())
        db->queryEvenCut(buffId, animationId);
    if (!m_pBuffAnimation)
        m_pBuffAnimation = CBoneAnimatManager::getInstance()->getBoneAnimat(animationId, true);
    if (m_pBuffAnimation)
        placeBoneAnimation(m_pBuffAnimation.get(), animationId);
}

void Player::setFactionWarHaloVisible(bool on) {
    if (!on) {
        giveBack(m_pFactionWarHalo);
        return;
    }
    // Switching on twice keeps the same node and starts its sequence again.
    if (!m_pFactionWarHalo)
        m_pFactionWarHalo = CBoneAnimatManager::getInstance()->getBoneAnimat(kFactionWarHalo, true);
    if (m_pFactionWarHalo)
        placeBoneAnimation(m_pFactionWarHalo.get(), kFactionWarHalo);
}

bool Player::playUpdateParticle() {
    engine::Node* node = CBoneAnimatManager::getInstance()->getBoneAnimat(kLevelUpAnimation, true);
    engine::LayoutAnimationManager* manager = managerOf(node);
    if (!manager)
        return false;
    // The member takes its reference before the node leaves its old parent, and is set only on
    // success, so a result of true promises isUpGrade a node to move.
    m_pUpdateParticle = node;
    const engine::Size& size = node->getContentSize();
    node->removeFromParentAndCleanup(false);
    node->setPosition((m_figureSize.width - size.width) / 2, (m_figureSize.height - size.height) / 2);
    addChild(node);
    node->setTag(CBoneAnimatManager::kInUse);
    manager->runSequenceNamed(std::to_string(kLevelUpAnimation));
    // The node itself runs the timer, so stopping its actions also cancels the timed removal.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(kLevelUpSeconds),
                                             engine::CallFunc::create(this, &Player::removeUpdateParticle)));
    return true;
}

void Player::isUpGrade() {
    // The drop is applied only to an animation started by this very call; otherwise repeated
    // level-ups would sink a running one by 30 each time. The sound plays either way.
    if (!m_pUpdateParticle && playUpdateParticle())
        m_pUpdateParticle->setPositionY(m_pUpdateParticle->getPositionY() - kLevelUpDrop);
    CustomAudio::shareCustomAudio()->playGameMusic(kLevelUpSound);
}

void Player::goReLife() {
    if (m_bIsBeast)
        stopPlayerAction();
    setStand();
    // A countdown still running on the name label shows nothing more, because countDownTime
    // returns at 0.
    m_nCountDownTime = 0;
    // Unlike isUpGrade, a revival cuts a running animation short and starts it afresh.
    removeUpdateParticle();
    playUpdateParticle();
    CustomAudio::shareCustomAudio()->playGameMusic(kReviveSound);
    setStand();
    attackUpHorse(0);
}

void Player::removeUpdateParticle() {
    // Pending actions are dropped before the node goes back, so an old timer cannot remove a later
    // animation that uses the same pooled node.
    if (m_pUpdateParticle)
        m_pUpdateParticle->stopAllActions();
    giveBack(m_pUpdateParticle);
}

void Player::setCountDown(int seconds) {
    if (!m_pNameLabel)
        return;
    // Stopping the old countdown by its tag keeps two from lowering the same counter.
    m_pNameLabel->stopActionByTag(kCountDownTag);
    m_nCountDownTime = seconds;
    std::vector<engine::FiniteTimeAction*> steps;
    // Each turn is a call followed by a second's wait. For 3 seconds there are four calls: they
    // show 3, 2 and 1, and the last finds 0 and shows nothing. Zero or a negative number gives one
    // silent call.
    for (int i = 0; i <= std::max(seconds, 0); ++i) {
        steps.push_back(engine::CallFunc::create(this, &Player::countDownTime));
        steps.push_back(engine::DelayTime::create(1));
    }
    engine::Action* countdown = engine::Sequence::create(steps);
    countdown->setTag(kCountDownTag);
    m_pNameLabel->runAction(countdown);
}

void Player::countDownTime() {
    if (m_nCountDownTime < 1)
        return;
    showMessage(Language::GetText(kCountDownText) + std::to_string(m_nCountDownTime), false, kCountDownKind);
    // The counter is lowered after the message, so the first call shows the full number of
    // seconds.
    --m_nCountDownTime;
}
