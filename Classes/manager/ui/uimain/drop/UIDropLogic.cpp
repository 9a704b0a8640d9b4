/*
 * Shows what the player picks up, by one of two paths from addDrop. Currency floats up from the
 * map as a picture number and is gone afterwards. Other goods bounce on the map as a parcel, fly
 * to the bottom of the screen, and then join m_queue, from which notices are shown one at a time
 * on m_pDropLayer. The end of each notice, by timer or press, calls runDropAction for the next
 * record. init has to create the layer first, since without it no notice can be shown.
 */
#include "manager/ui/uimain/drop/UIDropLogic.h"

#include <cstdio>
#include <string>
#include <vector>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/RecordCreate.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/drop/UIItemDrop.h"

namespace {

constexpr float kCarrierSide = 100.0f;
constexpr float kCarrierLift = 50.0f;
// Nine frames of 0.2 seconds last 1.8 seconds, the same as three bounces of two 0.3 second moves,
// so changing one of these values puts the two effects out of step.
constexpr int kParcelFrames = 9;
constexpr float kParcelFrameSeconds = 0.2f;
constexpr float kBounce = 5.0f;
constexpr float kBounceSeconds = 0.3f;
constexpr unsigned int kBounces = 3;
constexpr float kCurrencyRise = 50.0f;
constexpr float kCurrencyRiseSeconds = 2.0f;
constexpr float kFlightSeconds = 0.4f;
constexpr int kParcelZ = 10;
constexpr float kNoticeBottom = 20.0f;
constexpr float kNoticeIconScale = 0.7f;
// Marks a drop with no place on the map. Both coordinates must match, so (-2, 5) still counts as a
// real position.
const engine::Point kNoMapPosition(-2, -2);

// These kinds are shown on the map only and never enter the notice queue.
bool isCurrency(int kind) {
    return kind == UIDropLogic::kSpiritStone || kind == UIDropLogic::kTrueEssence;
}

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// A picture of the sprite sheets; an empty sprite when the frame is missing,
// so that a row keeps its order.
engine::Sprite* framePicture(const std::string& name) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(name);
    return picture ? picture : engine::Sprite::create();
}

// Display seconds of a notice by its place in its batch.
float displaySeconds(int order) {
    // A batch of five is shown for 2 + 1.5 + 1.5 + 1 + 1 = 7 seconds in all. Orders from 3 up, and
    // negative ones, get the shortest time.
    if (order == 0)
        return 2.0f;
    if (order == 1 || order == 2)
        return 1.5f;
    return 1.0f;
}

} // namespace

UIDropLogic* UIDropLogic::create() {
    return createRecord<UIDropLogic>();
}

UIDropLogic::~UIDropLogic() {
    // The scheduler must not keep calling an object that is gone.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool UIDropLogic::init() {
    m_pDropLayer = engine::Layer::create();
    if (!m_pDropLayer)
        return false;
    UIManager::getInstance()->addUIToUIMain(m_pDropLayer.get());
    return true;
}

void UIDropLogic::addDrop(int amount, const std::string& name, const std::string& icon, int kind,
                          const engine::Point& position, short value, int order) {
    const DropInfo record{kind, amount, name, icon, value, order};
    // Currency is tested first, so even with kNoMapPosition it goes to the map path and gives no
    // notice.
    if (isCurrency(kind))
        showCurrencyOnMap(record, position);
    else if (position.x == kNoMapPosition.x && position.y == kNoMapPosition.y)
        runEffectCallBack(nullptr, &record);
    else
        showItemOnMap(record, position);
    if (m_pDropLayer)
        UIManager::getInstance()->addUIToUIMain(m_pDropLayer.get());
}

// Makes the empty node that holds one drop's effect on the map, so that removing it clears the
// whole effect. The position comes in net coordinates and is converted to the map's own before the
// lift is added. Gives null when there is no map.
engine::Node* UIDropLogic::addCarrier(const engine::Point& position) {
    GameMap* map = GameMap::getExistingInstance();
    engine::Sprite* carrier = map ? engine::Sprite::create() : nullptr;
    if (!carrier)
        return nullptr;
    carrier->setContentSize(engine::Size(kCarrierSide, kCarrierSide));
    const engine::Point local = map->convertNetPointToLocalPoint(position);
    carrier->setPosition(engine::Point(local.x, local.y + kCarrierLift));
    map->addChild(carrier);
    return carrier;
}

void UIDropLogic::showItemOnMap(const DropInfo& record, const engine::Point& position) {
    engine::Node* carrier = addCarrier(position);
    engine::Sprite* parcel = carrier ? engine::Sprite::create("images/drop/drap_package.png") : nullptr;
    // If the picture does not load, an empty sprite takes its place, because the notice depends on
    // the callback at the end of the parcel's actions.
    if (!parcel)
        parcel = carrier ? engine::Sprite::create() : nullptr;
    if (!parcel) {
        // Without a map to show it on, the drop goes straight to its notice.
        runEffectCallBack(nullptr, &record);
        return;
    }
    if (engine::Animation* animation = engine::Animation::create()) {
        for (int i = 0; i < kParcelFrames; ++i) {
            const std::string name = numbered("drap_effect_%d.png", i);
            engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
            if (!frame) {
                engine::log("have a kong --- %s", name.c_str());
                // A missing frame only shortens the animation.
                continue;
            }
            animation->addSpriteFrame(frame);
        }
        animation->setDelayPerUnit(kParcelFrameSeconds);
        // An animation without frames is not run; the parcel bounces all the same.
        if (animation->getFrames() && animation->getFrames()->count() > 0)
            carrier->runAction(engine::Animate::create(animation));
    }
    const engine::Point start(kCarrierSide / 2, kCarrierSide / 2 + parcel->getContentSize().height);
    parcel->setPosition(start);
    carrier->addChild(parcel);
    engine::FiniteTimeAction* bounce = engine::Sequence::create(
        engine::MoveTo::create(kBounceSeconds, engine::Point(start.x, start.y + kBounce)),
        engine::MoveTo::create(kBounceSeconds, engine::Point(start.x, start.y - kBounce)));
    // The callback holds its own copy of the record, since the reference passed in ends with
    // addDrop, long before the bounce does.
    parcel->runAction(engine::Sequence::create(
        engine::Repeat::create(bounce, kBounces),
        engine::CallFuncN::create([this, record](engine::Node* node) { dropSetLayerCallBack(node, record); },
                                  this)));
}

// Builds the amount from digit pictures and lets it rise for two seconds. Without a map nothing is
// shown, and no notice replaces it.
void UIDropLogic::showCurrencyOnMap(const DropInfo& record, const engine::Point& position) {
    engine::Node* carrier = addCarrier(position);
    engine::Node* row = carrier ? engine::Node::create() : nullptr;
    if (!row)
        return;
    const char* prefix = record.kind == kTrueEssence ? "effect_zq_" : "effect_ls_";
    const char* unit = record.kind == kTrueEssence ? "effect_zq_zhenqi.png" : "effect_ls_lingshi.png";
    // Least significant digit first; the mirrored row then reads unit, plus, digits.
    std::vector<std::string> names;
    // Takes the size of the amount without its sign. Negating in unsigned arithmetic also works
    // for the lowest int, whose positive value does not fit an int.
    unsigned long long rest = record.amount < 0 ? 0ULL - static_cast<unsigned long long>(record.amount)
                                                : static_cast<unsigned long long>(record.amount);
    // Runs at least once, so an amount of 0 still gives one digit. 120 yields the pictures 0, 2,
    // 1, then plus and unit.
    do {
        names.push_back(numbered((std::string(prefix) + "%d.png").c_str(), static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest > 0);
    names.push_back(std::string(prefix) + "jia.png");
    names.push_back(unit);
    float width = 0;
    float plusHeight = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Sprite* picture = framePicture(names[i]);
        if (!picture)
            continue;
        // Each picture is flipped by itself because the whole row is mirrored below. The two flips
        // cancel for the picture, and only the order is reversed.
        picture->setFlipX(true);
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(engine::Point(width, 0));
        width += picture->getContentSize().width;
        // The plus is always the last name but one; its height sets the row's height and start
        // position.
        if (i + 2 == names.size())
            plusHeight = picture->getContentSize().height;
        row->addChild(picture);
    }
    row->setContentSize(engine::Size(width, plusHeight));
    row->setScaleX(-1);
    row->setPosition(engine::Point(kCarrierSide / 2, kCarrierSide / 2 + plusHeight));
    carrier->addChild(row);
    row->runAction(engine::Sequence::create(
        engine::MoveBy::create(kCurrencyRiseSeconds, engine::Point(0, kCurrencyRise)),
        engine::CallFuncN::create([this, record](engine::Node* node) { dropSetLayerCallBack(node, record); },
                                  this)));
}

// Runs when an effect on the map has ended. For currency it removes the carrier and the row with
// it; for goods it moves the parcel from the map to the drop layer, starts its flight and queues
// the notice.
void UIDropLogic::dropSetLayerCallBack(engine::Node* node, const DropInfo& record) {
    engine::Node* carrier = node ? node->getParent() : nullptr;
    if (isCurrency(record.kind)) {
        if (carrier)
            carrier->removeFromParent();
        return;
    }
    if (!node || !carrier || !m_pDropLayer)
        return;
    // Between the two parents nothing else is sure to hold the node, so this reference keeps it
    // alive.
    const engine::RefPtr<engine::Node> parcel(node);
    // Has to be read before the node and carrier are detached, as the conversion goes through the
    // carrier's place in the scene.
    const engine::Point world = carrier->convertToWorldSpace(node->getPosition());
    // No cleanup, because this call comes from the node's own running action.
    node->removeFromParentAndCleanup(false);
    carrier->removeFromParent();
    m_pDropLayer->addChild(node, kParcelZ);
    UIManager::getInstance()->addUIToUIMain(m_pDropLayer.get());
    const engine::Point camera = GameCamera::getInstance()->getCameraPoint();
    // The drop layer does not scroll with the map, so the camera offset is taken off: world (500,
    // 300) with the camera at (200, 100) becomes (300, 200).
    node->setPosition(engine::Point(world.x - camera.x, world.y - camera.y));
    const engine::Size size = node->getContentSize();
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::FadeOut::create(kFlightSeconds),
            engine::MoveTo::create(kFlightSeconds, engine::Point(Utils::getGameLogicW() / 2 - size.width / 2,
                                                                 -size.height / 2))),
        engine::CallFuncN::create([this](engine::Node* flown) { runEffectCallBack(flown, nullptr); }, this)));
    // Queued as the flight starts, so the notice does not wait for the parcel to land.
    runEffectCallBack(nullptr, &record);
}

// Serves two separate calls: a node alone is a parcel whose flight is over and is removed, a
// record alone is a drop ready for its notice.
void UIDropLogic::runEffectCallBack(engine::Node* node, const DropInfo* record) {
    if (node)
        node->removeFromParent();
    if (record) {
        // New records enter at the front, where runDropAction also takes them, so the latest drop
        // is shown first and the oldest waits longest.
        m_queue.push_front(*record);
        runAddDropAction();
    }
}

void UIDropLogic::runAddDropAction() {
    // A drop that arrives while a notice is up only waits in the queue; that notice's
    // dropSelfCallBack moves on to it.
    if (!m_bActive)
        return;
    runDropAction();
    m_bActive = false;
}

void UIDropLogic::runDropAction() {
    if (m_queue.empty() || !m_pDropLayer)
        return;
    // Empties the layer first, so that two notices never overlap.
    clear();
    auto* notice =
        dynamic_cast<UIItemDrop*>(CCBLoader::GetMe()->GetNode(UIItemDrop::kLayoutFile, m_pDropLayer.get()));
    if (!notice) {
        MyAssert(kSource, __LINE__, "runDropAction", "pItemDrop", "");
        // The record cannot be shown; the next drop starts the chain again.
        m_queue.pop_front();
        m_bActive = true;
        return;
    }
    // Measured once from the first notice. The limit is how many notices would fit the screen
    // height: 640 / 80 gives 8.
    if (!m_bNoticeSized) {
        m_bNoticeSized = true;
        m_noticeSize = notice->getContentSize();
        if (m_noticeSize.height > 0)
            m_nLimit = static_cast<int>(Utils::getGameLogicH() / m_noticeSize.height);
    }
    const DropInfo& record = m_queue.front();
    notice->setUIDropLogic(this);
    if (engine::Sprite* icon = notice->getIcon()) {
        icon->initWithFile(record.icon);
        icon->setScale(kNoticeIconScale);
    }
    if (engine::LabelTTF* name = notice->getName())
        name->setString(record.name);
    if (engine::LabelTTF* count = notice->getNum())
        count->setString(std::to_string(record.amount));
    m_nLastKind = record.kind;
    m_nLastValue = record.value;
    UIManager::getInstance()->addUI(m_pDropLayer.get(), notice);
    // Runs before the pop, so the record now on show still counts towards the limit.
    resetDropsPosition();
    notice->setPosition(engine::Point(Utils::getGameLogicW() / 2 - m_noticeSize.width / 2, kNoticeBottom));
    m_fDisplayTime = displaySeconds(record.order);
    // Must follow the last use of record, which refers to the element removed here.
    m_queue.pop_front();
    // The delay runs on the count label when there is one; dropSelfCallBack accepts either node
    // and works out the notice from it.
    engine::Node* timer = notice->getNum() ? static_cast<engine::Node*>(notice->getNum()) : notice;
    timer->runAction(
        engine::Sequence::create(engine::DelayTime::create(m_fDisplayTime),
                                 engine::CallFuncN::create(this, &UIDropLogic::dropSelfCallBack)));
}

// Ends the notice that the node belongs to and shows the next record. A node without a parent is
// ignored, so a notice already taken down does not advance the queue twice.
void UIDropLogic::dropSelfCallBack(engine::Node* node) {
    if (!node || !node->getParent())
        return;
    node->stopAllActions();
    // The node is the notice's count label, or the notice itself when it has none.
    engine::Node* notice = dynamic_cast<UIItemDrop*>(node) ? node : node->getParent();
    if (notice->getParent()) {
        UIManager::getInstance()->removeUI(notice, false);
        notice->removeFromParent();
    }
    runDropAction();
}

void UIDropLogic::resetDropsPosition() {
    // Drops at most one record per notice, and from the back, so the oldest is lost without being
    // shown.
    if (static_cast<int>(m_queue.size()) > m_nLimit)
        m_queue.pop_back();
}

void UIDropLogic::clear() {
    if (!m_pDropLayer)
        return;
    if (engine::Array* children = m_pDropLayer->getChildren())
        for (engine::Ref* child : std::vector<engine::Ref*>(children->data()))
            UIManager::getInstance()->removeUI(static_cast<engine::Node*>(child), false);
    m_pDropLayer->removeAllChildren();
}

engine::Node* UIDropLogic::getNotice() const {
    if (!m_pDropLayer || !m_pDropLayer->getChildren())
        return nullptr;
    // Parcels in flight share this layer, so the type check skips them.
    for (engine::Ref* child : m_pDropLayer->getChildren()->data())
        if (auto* notice = dynamic_cast<UIItemDrop*>(child))
            return notice;
    return nullptr;
}

void UIDropLogic::onClickButtonCallBack_UIItemDropLookupBtn(engine::Ref* sender) {
    // The button's parent is taken as the notice, just as for the count label, so a press ends the
    // display time early. A sender that is not a node becomes null and is ignored.
    dropSelfCallBack(dynamic_cast<engine::Node*>(sender));
}

void UIDropLogic::updateAction(float /*dt*/) {
    // With no records waiting, the scheduler stops ticking this object until its target is
    // resumed.
    if (m_queue.empty())
        engine::Director::getInstance()->getScheduler()->pauseTarget(this);
}
