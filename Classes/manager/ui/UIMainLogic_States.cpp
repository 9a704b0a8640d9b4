// The HUD's bars made from layout sprites, its adaptation to the screen, its
// default state and the refresh after every map load.
#include <cstring>

#include "common/Event/EventInterface.h"
#include "common/custom/CustomProgressBar.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Log.h"
#include "engine/graphics/ProgressTimerActions.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMainNodes.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"

// Turns the loaded HUD layout into a working one: sprites become progress bars, labels move into
// clipping layers, and the points that the slides run between are noted down. The tables name
// layout nodes by text, and uiMainNode compares that text with the layout's member names; an
// unknown name gives null, which moveBy and setZ skip without a word. The bars have to exist
// before the screen adaptation, because it moves two of them. defautState notes positions as they
// stand at that moment, so a layer moved later no longer matches its noted points.
// refreshUIForUIMain relies on what the others stored, such as the frame ratio and the cool-down
// bars.
engine::Node* uiMainNode(const UIMain_0316* layer, const char* name) {
    if (!layer || !name)
        return nullptr;
#define UIMAIN_NODE_ROW(Name, Class)                                                                         \
    if (std::strcmp(name, #Name) == 0)                                                                       \
        return layer->m_p##Name.get();
    UIMAIN_MEMBERS(UIMAIN_NODE_ROW)
#undef UIMAIN_NODE_ROW
    return nullptr;
}

// Each state is handled by itself: a frame name the cache doesn't know leaves that state's picture
// as it was, while the other one still changes.
void setButtonFrames(CCSpriteButton* button, const char* normal, const char* highlighted) {
    if (!button)
        return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = cache->spriteFrameByName(normal))
        button->setBackgroundSpriteFrameForState(frame, engine::kControlStateNormal);
    if (engine::SpriteFrame* frame = cache->spriteFrameByName(highlighted))
        button->setBackgroundSpriteFrameForState(frame, engine::kControlStateHighlighted);
}

namespace {

void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// Which layout sprite becomes which bar, in the order they are made.
struct SpriteBarRow {
    // Index into m_arrBars, and the same number that getCCProgressTimer and setProgress take.
    int slot;
    const char* sprite; // null: the sprite is not bound by the layout
    bool scaled;        // takes the sprite's scale in low definition
    // The share of width and height that follows the percentage: {1, 0} makes the bar grow
    // sideways and {0, 1} upwards. With the midpoint at (0, 0) it fills from the left or from the
    // bottom.
    engine::Point rate;
    bool hidden;
    bool empty;
};

// initSpriteState makes one bar from each row. A new bar has to get its own slot, or it would
// replace the bar already stored there.
const SpriteBarRow kSpriteBars[] = {
    {UIMainLogic::kBarOwnHp, "UIPlayerHead_hp1", true, {1, 0}, false, false},
    {UIMainLogic::kBarOwnMp, "UIPlayerHead_mp1", true, {1, 0}, false, false},
    {UIMainLogic::kBarSkillLight, "KillFuctionSpriteLight", true, {1, 0}, true, false},
    {UIMainLogic::kBarOwnZq, "UIPlayerHead_pp12", true, {1, 0}, false, false},
    {UIMainLogic::kBarTargetHp, "UIPlayerHead_hp2", true, {1, 0}, false, false},
    {UIMainLogic::kBarTargetMp, "UIPlayerHead_mp2", true, {1, 0}, false, false},
    {UIMainLogic::kBarMonsterHp, "UIPlayerHead_hp3", true, {1, 0}, false, false},
    // The demon-pot badge's own bar sprite, not a member of the HUD layout.
    {UIMainLogic::kBarPot, nullptr, false, {0, 1}, false, false},
    {UIMainLogic::kBarRestoreHp, "InterfaceRestorationhp", true, {0, 1}, false, true},
    {UIMainLogic::kBarRestoreMp, "InterfaceRestorationmp", true, {0, 1}, false, true},
    {UIMainLogic::kBarTeam1, "theteam_hp1", false, {1, 0}, false, false},
    {UIMainLogic::kBarTeam2, "theteam_hp2", false, {1, 0}, false, false},
    {UIMainLogic::kBarTeam3, "theteam_hp3", false, {1, 0}, false, false},
};

// The nodes the screen adaptation moves by the offset (a, b), times the signs.
struct MoveRow {
    // Signs for the offset: -1 in x moves a node left by a and 1 moves it right, while 1 in y
    // moves it up by b and -1 down. Zero leaves that axis alone.
    int x, y;
    std::vector<const char*> nodes;
};

// Grouped by the edge or corner the nodes are pushed towards. With an offset of (80, 0),
// "skilllayer" moves 80 to the right and "expsprite" stays where it is. A node listed twice would
// be moved twice.
const MoveRow kAdaptMoves[] = {
    {-1, 0, {"leftlayer", "shensuobtn1", "shensuobtn2", "autofindwabaolayer"}},
    {0, -1, {"expsprite", "bottomexpbar", "expspritebackground"}},
    // The interface frame is the controller's own sprite, moved with these.
    {-1,
     -1,
     {"smallmessagefram", "quicklayer", "zhengchanglayer", "InterfaceShieldBtn", "InterfaceShieldBtn2"}},
    {0, 1, {"UIHeadLayer2", "UIHeadLayer3", "SocialBtnLayer"}},
    {1, 1, {"samllmaplayer2", "smallmapLayer0813", "RewardLayer", "InstanceLayer"}},
    {-1,
     1,
     {"playerinfolayer1", "UIHeadLayer1", "PlayerBuff", "InterfaceRestorationBtn", "pklayer", "fightbutton",
      "LXGJbutton", "TopTipsNode"}},
    {1, -1, {"skilllayer"}},
};

// Moves relative to the present position, so calls add up.
void moveBy(engine::Node* node, float dx, float dy) {
    if (node)
        node->setPosition(engine::Point(node->getPositionX() + dx, node->getPositionY() + dy));
}

// The draw order of the default state.
const struct {
    const char* node;
    int z;
} kDrawOrder[] = {
    {"BlackCover", 9999},       {"UIHeadLayer1", 10000}, {"UIHeadLayerN", 10001}, {"playerinfolayer1", 10002},
    {"zhengchanglayer", 10003}, {"quicklayer", 10004},   {"TopTipsNode", 10005},  {"UILayer", -2},
};

// A node that has a parent gets its z through the parent, which has to put its children in order
// again. Without a parent the value is only set on the node.
void setZ(engine::Node* node, int z) {
    if (!node)
        return;
    if (engine::Node* parent = node->getParent())
        parent->reorderChild(node, z);
    else
        node->setZOrder(z);
}

constexpr const char* kCoolDownPicture = "images/ui_interface_cd.png";
constexpr float kChatClipHeight = 99;
constexpr float kChatInnerWidth = 360;
constexpr int kChatClipZ = 100;
constexpr int kCoolDownMarkerZ = 3;
// Above every z in kDrawOrder, whose highest is 10005, so the mask covers the HUD's other layers
// when it is shown.
constexpr int kMaskZ = 999999;
const engine::Colour3B kNotice2Colour(0, 221, 36);
// Channels showing the first top-tips button.
const int kTopTipsChannels[] = {1034, 1042, 1043, 1044, 1045};

bool oneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

} // namespace

// Replaces a layout sprite with a bar drawn from it, in the same parent and at the same position.
// The bar starts full and grows sideways from the left; initSpriteState changes that where a row
// asks for it. The sprite's scale is not carried over here. A sprite without a parent gives null,
// as there would be nowhere to put the bar.
engine::ProgressTimer* UIMainLogic::createCCProgressTimer(engine::Sprite* sprite, engine::Node* /*layer*/) {
    if (!sprite)
        return nullptr;
    engine::Node* parent = sprite->getParent();
    if (!parent)
        return nullptr;
    // Taking the sprite out of its parent may drop the last reference to it, so this one keeps it
    // alive until the bar has been made and placed.
    const engine::RefPtr<engine::Sprite> held(sprite);
    sprite->removeFromParentAndCleanup(true);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar)
        return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setPosition(sprite->getPosition());
    bar->setPercentage(100);
    parent->addChild(bar, 10);
    return bar;
}

// Null has two meanings here: a type outside the range, which is also logged, or a valid type
// whose sprite was not found when the bars were made. Callers have to check in both cases.
engine::ProgressTimer* UIMainLogic::getCCProgressTimer(int type) const {
    if (type < kBarOwnHp || type > kBarTeam3) {
        engine::log("NOT FOUND PROGRESS TYPE");
        return nullptr;
    }
    return m_arrBars[type].get();
}

// Like getCCProgressTimer but silent, for callers that may ask for a slot that doesn't exist. Slot
// 0 is refused too.
engine::ProgressTimer* UIMainLogic::getBarSlot(int slot) const {
    return slot > 0 && slot < kBarSlots ? m_arrBars[slot].get() : nullptr;
}

// Leaves the bar alone when the percentage is unchanged. The value is not limited to 0 to 100
// here, so the caller has to pass one in range.
void UIMainLogic::setProgress(int type, float percent) {
    engine::ProgressTimer* bar = getCCProgressTimer(type);
    if (bar && bar->getPercentage() != percent)
        bar->setPercentage(percent);
}

// The index is the place in initState's button list, not the number in the button's name: index 3
// belongs to KillFuction5 and index 4 to KillFuction6.
engine::ProgressTimer* UIMainLogic::getCoolDownBar(int index) const {
    return index >= 0 && index < 5 ? m_arrCoolDown[index].get() : nullptr;
}

// Meant for a freshly loaded layout, because each sprite leaves its parent here and
// createCCProgressTimer refuses a sprite that has none.
void UIMainLogic::initSpriteState() {
    RefiningmonsterpotTips* pot = m_pUIMain ? m_pUIMain->m_pRefiningmonsterpotTips.get() : nullptr;
    for (const SpriteBarRow& row : kSpriteBars) {
        engine::Sprite* sprite = row.sprite ? dynamic_cast<engine::Sprite*>(uiMainNode(m_pUIMain, row.sprite))
                                 : pot      ? pot->getNumBar()
                                            : nullptr;
        // Read from the sprite because the new bar doesn't inherit it; setNodeScaleToLow gets it
        // below for the rows marked as scaled.
        const float scale = sprite ? sprite->getScale() : 1.0f;
        engine::ProgressTimer* bar = createCCProgressTimer(sprite, m_pUIMain);
        // Stored before the null check, so that a missing sprite leaves an empty slot and not a
        // bar from an earlier layout.
        m_arrBars[row.slot] = bar;
        if (!bar)
            continue;
        if (row.scaled)
            Utils::setNodeScaleToLow(bar, scale);
        // From here on the row overrides the defaults of createCCProgressTimer: the sideways
        // growth, the visibility and the full percentage.
        bar->setBarChangeRate(row.rate);
        if (row.hidden)
            bar->setVisible(false);
        if (row.empty)
            bar->setPercentage(0);
    }
}

// Gives each skill button a radial cool-down bar and works out the buttons' centres. The first
// button's size is used for all five, so without that button nothing is made; any other missing
// button is just passed over and its slot stays as it was.
void UIMainLogic::initState() {
    if (!m_pUIMain)
        return;
    CCSpriteButton* buttons[] = {m_pUIMain->m_pKillFuction1.get(), m_pUIMain->m_pKillFuction2.get(),
                                 m_pUIMain->m_pKillFuction3.get(), m_pUIMain->m_pKillFuction5.get(),
                                 m_pUIMain->m_pKillFuction6.get()};
    if (!buttons[0])
        return;
    const engine::Size first = buttons[0]->getContentSize();
    for (int i = 0; i < 5; ++i) {
        if (!buttons[i])
            continue;
        engine::Sprite* picture = engine::Sprite::create(kCoolDownPicture);
        CustomProgressBar* bar = picture ? CustomProgressBar::create(picture) : nullptr;
        // Ends the whole method, not just this button's turn: the bars made so far stay, but the
        // marker and m_ptSkillCenter are not set.
        if (!bar)
            return;
        buttons[i]->addChild(bar);
        bar->setPosition(engine::Point(first.width / 2, first.height / 2));
        bar->setType(engine::kProgressTimerTypeRadial);
        bar->setReverseProgress(true);
        // A run from 100 to 0 that takes no time, so the bar stands at 0 as soon as the action has
        // run.
        bar->runAction(engine::ProgressFromTo::create(0, 100, 0));
        m_arrCoolDown[i] = bar;
    }
    // An empty sprite without a picture, to be found again by its tag under the first button's
    // parent.
    engine::Sprite* marker = engine::Sprite::create();
    if (!marker)
        return;
    const engine::Point half(first.width / 2, first.height / 2);
    if (engine::Node* parent = buttons[0]->getParent())
        parent->addChild(marker, kCoolDownMarkerZ, kCoolDownMarkerTag);
    // Position plus half the size is the centre of a button placed by its lower left corner: one
    // at (700, 20) with size 80 by 80 gives (740, 60). Marker and centres are in the coordinates
    // of the buttons' parent.
    marker->setPosition(buttons[0]->getPosition() + half);
    for (int i = 0; i < 5; ++i)
        if (buttons[i])
            m_ptSkillCenter[i] = buttons[i]->getPosition() + half;
}

namespace {

// Moves the label out of its layer into a clipping layer of that layer.
engine::Node* clipNotice(engine::Layer* layer, engine::LabelTTF* label, float left, const engine::Size& size,
                         float width) {
    if (!layer || !label)
        return nullptr;
    CustomCutLayer* clip = CustomCutLayer::create();
    if (!clip)
        return nullptr;
    // The label has no parent between the removal and addChild, so this reference keeps it alive.
    // The removal passes false so that the label's running actions are not cleaned up.
    const engine::RefPtr<engine::LabelTTF> held(label);
    label->removeFromParentAndCleanup(false);
    clip->setContentSize(engine::Size(width, size.height));
    clip->setPosition(engine::Point(left, 0));
    clip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The label keeps its position values, but they now count from the clip's origin, which lies
    // "left" units into the layer.
    clip->addChild(label);
    layer->addChild(clip);
    return clip;
}

} // namespace

// Sets up a fresh layout. It notes present positions as the open ones and adds clipping layers, so
// a second run on the same layout would take the closed left layer for the open one and add the
// clips again. The flag picks the starting set: true hides the left layer, its button and the
// social buttons and shows qiehuananniuskill in place of qiehuananniu.
void UIMainLogic::defautState(bool open) {
    if (!m_pUIMain)
        return;
    UIMain_0316& ui = *m_pUIMain;
    setShown(ui.m_pPKBackNode.get(), !open);
    setShown(ui.m_pshensuobtn2.get(), !open);
    setShown(ui.m_pleftlayer.get(), !open);
    setShown(ui.m_pKillFuction5.get(), false);
    setShown(ui.m_pKillFuction6.get(), false);
    if (engine::Layer* left = ui.m_pleftlayer.get()) {
        m_slides.leftOpen = left->getPosition();
        // The layer starts closed, one width to the left: at x 0 with a width of 200 it is noted
        // as open at 0 and closed at -200.
        left->setPosition(
            engine::Point(left->getPositionX() - left->getContentSize().width, left->getPositionY()));
        m_slides.leftClosed = left->getPosition();
    }
    setIsClickAndVisible(ui.m_pqiehuananniuskill.get(), open, false);
    setIsClickAndVisible(ui.m_pqiehuananniu.get(), !open, false);
    if (engine::LabelTTF* label = ui.m_pmessagefram3Label.get(); label && ui.m_psmallmessagefram) {
        if (CustomCutLayer* clip = CustomCutLayer::create()) {
            clip->setContentSize(engine::Size(label->getDimensions().width, kChatClipHeight));
            clip->setAnchorPoint(label->getAnchorPoint());
            clip->setPosition(label->getPosition());
            // The clip and its first inner layer carry the same tag on different levels, so a
            // search by tag has to start from the right parent: first the message frame, then the
            // clip.
            ui.m_psmallmessagefram->addChild(clip, kChatClipZ, kChatClipTag);
            if (engine::Layer* inner = engine::Layer::create()) {
                inner->setPosition(label->getPosition());
                inner->setContentSize(engine::Size(kChatInnerWidth, kChatClipHeight));
                clip->addChild(inner, kChatClipZ, kChatClipTag);
            }
            if (engine::Layer* inner = engine::Layer::create()) {
                if (engine::LabelTTF* second = ui.m_pmessagefram4Label.get()) {
                    inner->setPosition(second->getPosition());
                    inner->setContentSize(second->getContentSize());
                }
                // Added even when the second label is missing, so the tag can still be found; the
                // layer then keeps its default position and size.
                clip->addChild(inner, kChatClipZ, kChatInnerTag);
            }
        }
    }
    setShown(ui.m_pautofindwabaolayer.get(), false);
    setShown(ui.m_pInstanceSpreadBtn.get(), false);
    if (engine::Layer* quick = ui.m_pquicklayer.get()) {
        m_ptQuickLayerOpen = quick->getPosition();
        // Only the two end points are noted and the layer itself stays put. This one closes
        // downwards by its height, the next one to the left by its width.
        m_ptQuickLayerClosed = m_ptQuickLayerOpen - engine::Point(0, quick->getContentSize().height);
    }
    if (engine::Layer* normal = ui.m_pzhengchanglayer.get()) {
        m_ptZhengchangLayerOpen = normal->getPosition();
        m_ptZhengchangLayerClosed =
            m_ptZhengchangLayerOpen - engine::Point(normal->getContentSize().width, 0);
    }
    // Stays 0 without the strip, which makes the head's lowered position equal to its open one.
    const float topTipsHeight = ui.m_pTopTipsNode ? ui.m_pTopTipsNode->getContentSize().height : 0;
    if (ui.m_pTopTipsNode) {
        m_slides.topTipsOpen = ui.m_pTopTipsNode->getPosition();
        // The strip closes upwards by its own height, and the head layer is lowered by the same
        // amount. With a height of 60, the strip goes from y 600 to 660 and the head from 500 to
        // 440.
        m_slides.topTipsClosed = m_slides.topTipsOpen + engine::Point(0, topTipsHeight);
        // The quick layer's slides move the strip between these two points; unset, they would take it
        // to the frame's corner.
        m_ptTopTipsOpen = m_slides.topTipsOpen;
        m_ptTopTipsClosed = m_slides.topTipsClosed;
    }
    if (ui.m_pUIHeadLayer1) {
        m_slides.headOpen = ui.m_pUIHeadLayer1->getPosition();
        m_slides.headLowered = m_slides.headOpen - engine::Point(0, topTipsHeight);
    }
    // Filled in the order 01 to 08. A missing digit is left out without a gap, so the index
    // matches the digit's number only when all of them are there.
    m_pTopTipsNums = engine::Array::create();
    for (engine::Sprite* digit :
         {ui.m_pTopTipsNum01.get(), ui.m_pTopTipsNum02.get(), ui.m_pTopTipsNum03.get(),
          ui.m_pTopTipsNum04.get(), ui.m_pTopTipsNum05.get(), ui.m_pTopTipsNum06.get(),
          ui.m_pTopTipsNum07.get(), ui.m_pTopTipsNum08.get()})
        if (digit && m_pTopTipsNums)
            m_pTopTipsNums->addObject(digit);
    setShown(ui.m_pplayerinfolayer1.get(), false);
    const bool hd = CustomAssetManager::sharedAssetManager()->m_bIsHD;
    const engine::Size noticeSize =
        ui.m_psystemmessagelayer ? ui.m_psystemmessagelayer->getContentSize() : engine::Size();
    // Both clips take their size from the first notice layer. With a width of 600, high definition
    // gives a clip from 20 to 570, and low definition one from 100 to 500.
    m_arrNoticeClip[0] = clipNotice(ui.m_psystemmessagelayer.get(), ui.m_psystemmessagelabel.get(),
                                    hd ? 20 : 100, noticeSize, noticeSize.width - (hd ? 50 : 200));
    setShown(ui.m_psystemmessagelayer.get(), false);
    m_arrNoticeClip[1] = clipNotice(ui.m_psystemmessagelayer2.get(), ui.m_psystemmessagelabel2.get(),
                                    hd ? 25 : 100, noticeSize, noticeSize.width - (hd ? 50 : 200));
    if (ui.m_psystemmessagelabel2)
        ui.m_psystemmessagelabel2->setColor(kNotice2Colour);
    setShown(ui.m_psystemmessagelayer2.get(), false);
    setShown(ui.m_pSocialBtnLayer.get(), !open);
    if (ui.m_pskilllayerPic01)
        m_slides.skillPic = ui.m_pskilllayerPic01->getPosition();
    // The values only rank nodes under the same parent. Names that are not found are skipped.
    for (const auto& row : kDrawOrder)
        setZ(uiMainNode(m_pUIMain, row.node), row.z);
    setShown(ui.m_pBlackCover.get(), false);
}

// The result can be null for 0 and 1 as well, when the layer or label was missing as the clip was
// made.
engine::Node* UIMainLogic::getSystemNoticeClip(int which) const {
    return which == 0 || which == 1 ? m_arrNoticeClip[which].get() : nullptr;
}

// The flag works the opposite way to defautState's: false here shows the same button as true
// there.
void UIMainLogic::unRestState(bool rest) {
    if (!m_pUIMain)
        return;
    setIsClickAndVisible(m_pUIMain->m_pqiehuananniuskill.get(), !rest, false);
    setIsClickAndVisible(m_pUIMain->m_pqiehuananniu.get(), rest, false);
}

void UIMainLogic::setIsClickAndVisible(bool visible, bool stack) {
    if (m_pUIMain)
        m_pUIMain->setIsClickAndVisible(visible, stack);
}

// Despite its name this changes only the visibility; the last argument has no effect.
void UIMainLogic::setIsClickAndVisible(engine::Node* node, bool visible, bool /*stack*/) {
    if (node)
        node->setVisible(visible);
}

// Fits the HUD to the frame and pushes its parts out by the offset. The offset is added to present
// positions, so each further call on the same layout would move the nodes again.
void UIMainLogic::setAdaptAllPhone() {
    if (!m_pUIMain)
        return;
    m_pUIMain->setScale(Utils::getGameSC());
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    const engine::Size frame = view->getFrameSize();
    const float lw = Utils::getGameLogicW();
    const float lh = Utils::getGameLogicH();
    // A frame without a size would lead to a division by zero below. The scale is already set by
    // then, but ratio, offset and nodes stay untouched.
    if (frame.width <= 0 || frame.height <= 0)
        return;
    const float rx = frame.width / lw;
    const float ry = frame.height / lh;
    // Sorted by size and not by axis: x holds the smaller ratio and y the larger. The full-screen
    // mask is scaled from the two.
    m_ptFrameRatio = engine::Point(std::min(rx, ry), std::max(rx, ry));
    // Only one axis gets an offset. For a logical size of 960 by 640, a 1280 by 720 frame in the
    // first case gives (1280 * 640 / 720 - 960) / 2, about 89 in x. A 1024 by 768 frame in the
    // second gives (768 * 960 / 1024 - 640) / 2, which is 40 in y.
    if (view->getViewPortRect().origin.x == 0)
        m_ptAdaptOffset = engine::Point((frame.width * lh / frame.height - lw) / 2, 0);
    else
        m_ptAdaptOffset = engine::Point(0, (frame.height * lw / frame.width - lh) / 2);
    const float a = m_ptAdaptOffset.x;
    const float b = m_ptAdaptOffset.y;
    for (const MoveRow& row : kAdaptMoves)
        for (const char* name : row.nodes)
            moveBy(uiMainNode(m_pUIMain, name), row.x * a, row.y * b);
    moveBy(m_pInterfaceFrame.get(), -a, -b);
    // These bars took the place of their layout sprites, so they are moved here themselves, in the
    // same direction as InterfaceRestorationBtn in the table.
    moveBy(m_arrBars[kBarRestoreHp].get(), -a, b);
    moveBy(m_arrBars[kBarRestoreMp].get(), -a, b);
    // The pad's frame moves with the edge it rests by; only a touch drives the pad.
}

// Brings the nodes in line with m_bHudShown. Hiding also closes the left layer, but showing
// doesn't open it again.
void UIMainLogic::refreshUI_() {
    if (!m_pUIMain)
        return;
    UIMain_0316& ui = *m_pUIMain;
    if (CCSpriteButton* button = ui.m_pInterfaceShieldBtn2.get()) {
        // The pressed picture is the other state's normal one, so the two names swap together.
        const char* first = m_bHudShown ? "ui_interface_pingbiUI2.png" : "ui_interface_pingbiUI1.png";
        const char* second = m_bHudShown ? "ui_interface_pingbiUI1.png" : "ui_interface_pingbiUI2.png";
        setButtonFrames(button, first, second);
    }
    // The casts give the list one element type, which the loop over a braced list needs.
    for (engine::Node* node :
         {static_cast<engine::Node*>(ui.m_psmallmessagefram.get()),
          static_cast<engine::Node*>(ui.m_pRewardLayer.get()),
          static_cast<engine::Node*>(ui.m_psamllmaplayer2.get()),
          static_cast<engine::Node*>(ui.m_psmallmapLayer0813.get()), ui.m_pUIAssistantBtnNode.get()})
        setShown(node, m_bHudShown);
    if (!m_bHudShown)
        closeLeftLayerCallBack();
}

// A visible social button layer or a hidden HUD wins over the caller's wish to show the rewards.
void UIMainLogic::refreshRewardLayer(bool shown) {
    if (!m_pUIMain || !m_pUIMain->m_pRewardLayer)
        return;
    const bool social = m_pUIMain->m_pSocialBtnLayer && m_pUIMain->m_pSocialBtnLayer->isVisible();
    m_pUIMain->m_pRewardLayer->setVisible(shown && m_bHudShown && !social);
}

void UIMainLogic::refreshUIForUIMain() {
    DataManager* state = DataManager::getInstance();
    m_bChangeLine = false;
    refreshKillFuctionmain(-1);
    if (m_pParticleBatchNode)
        m_pParticleBatchNode->removeAllChildren();
    refreshPlayerHead();
    setMapName();
    refreshBottomExpBar();
    // The skill-potion list of the skill buttons is theirs to keep; setCD
    // runs from there once it exists.
    if (state->m_pNetPlayerData)
        setPKMode(state->m_pNetPlayerData->m_nPKMode);
    // Made once and kept for later refreshes; those only reset its level and hide it.
    if (m_pUIMain && !m_pFullScreenMask) {
        m_pFullScreenMask = engine::Scale9Sprite::create();
        if (m_pFullScreenMask) {
            // Falls back to 1 while setAdaptAllPhone has stored no ratio. With ratios of 1.125 and
            // 1.333 the scale is 13.33 / 1.125, about 11.9.
            const float smaller = m_ptFrameRatio.x > 0 ? m_ptFrameRatio.x : 1;
            const float larger = m_ptFrameRatio.y > 0 ? m_ptFrameRatio.y : 1;
            m_pFullScreenMask->setScale(larger * 10 / smaller);
            m_pFullScreenMask->setPosition(
                engine::Point(Utils::getGameLogicHalfW(), Utils::getGameLogicHalfH()));
            m_pUIMain->addChild(m_pFullScreenMask.get(), kMaskZ);
        }
    }
    m_nMaskLevel = 100;
    if (m_pFullScreenMask)
        m_pFullScreenMask->setVisible(false);
    closeDialog();
    closeAction();
    closeMainAll(nullptr);
    Events::EventInterface::ExecuteCallbackEvent(319);
    setSystemNotificationCallback();
    Events::EventInterface::ExecuteCallbackEvent(226);
    setLXGJbutton(false);
    if (m_pUINPCFunction)
        m_pUINPCFunction->setVisible(false);
    flashMP(false);
    flashPP(false);
    setCDAction();
    Events::EventInterface::ExecuteCallbackEvent(365);
    UITips2::hide();
    if (m_pTipLabel7)
        m_pTipLabel7->setVisible(false);
    Events::EventInterface::ExecuteCallbackEvent(174);
    // Empty slots are normal here: a button may be missing from the layout, or initState may have
    // stopped early.
    for (auto& bar : m_arrCoolDown)
        if (bar)
            bar->setPercentage(100);
    // Has to come before refreshUI_, which closes the left layer again when the HUD is hidden.
    // While the dig-treasure layer is visible, the left side is not touched.
    if (m_pUIMain && m_pUIMain->m_pautofindwabaolayer && !m_pUIMain->m_pautofindwabaolayer->isVisible())
        openLeftLayer_guide();
    refreshUI_();
    const int duel = state->getTeamServerDuelInto();
    // Runs the shield button's handler without a press, for a duel state of 1 or 2 and on
    // entering, staying in or leaving scene 20322. State 2 counts once, as it is reset to 0; state
    // 1 remains for the next refresh.
    if (duel == 1 || duel == 2 || state->currentSceneId == 20322 || state->previousSceneId == 20322) {
        onClickButtonCallBack_InterfaceShieldBtn2(nullptr, 0);
        if (duel == 2)
            state->setTeamServerDuelInto(0);
    }
    const int channel = Utils::getPlaformID();
    if (m_pUIMain && m_pUIMain->m_pTopTipsBtn01) {
        bool shown = false;
        for (int c : kTopTipsChannels)
            shown = shown || c == channel;
        // Set on every refresh, so an unlisted channel hides the button even if the layout shows
        // it.
        m_pUIMain->m_pTopTipsBtn01->setVisible(shown);
    }
    if (m_pPendingIds)
        m_pPendingIds->removeAllObjects();
    openUIAssistatBtn();
    setUIButtionShowOrHide(12, state->getXYZPan());
    setUIButtionShowOrHide(11, state->getKFHDong());
    // Separate from the list above: channel 1043 is in both, 10008 only here, and here s_bReMen
    // must be set as well.
    setUIButtionShowOrHide(10, StaticVariable::s_bReMen && oneOf(channel, {1043, 10008}));
}
