/*
 * Implements what map figures share: facing and state, jumps and knock-back, floating texts and
 * numbers, the selection ring, and touch tests against the drawn body. Movement turns two points
 * into an angle, the angle into a direction code through kSectors, and the code into a set of
 * frames through directionKey. Facing and state changes are refused while there is no action
 * dictionary. The touch tests build on each other: touchOnMap places the touch, drawnBodyBox finds
 * the body, and touchOnBody brings both into one space.
 */
#include "manager/sprite/BaseSprite.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Array.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/FigureEffect.h"
#include "manager/effect/LabelEffet.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/SkillPlayManager.h"

namespace {

constexpr float kPlaceholderSeconds = 0.8f;

// One sector of a direction mode: angles from..to (whole degrees) face `code`.
struct Sector {
    int mode;
    int from;
    int to;
    int code;
};

// Both ends of a sector belong to it, and each mode covers 0 to 359 without gaps. A sector that
// crosses 0 needs two rows: in mode 8, code 2 is 337 to 359 and 0 to 22.
const Sector kSectors[] = {
    {8, 0, 22, 2},    {8, 23, 67, 3},   {8, 68, 112, 4},  {8, 113, 157, 5}, {8, 158, 201, 6},
    {8, 202, 246, 7}, {8, 247, 291, 0}, {8, 292, 336, 1}, {8, 337, 359, 2}, {4, 0, 59, 2},
    {4, 60, 119, 4},  {4, 120, 239, 6}, {4, 240, 299, 0}, {4, 300, 359, 2}, {5, 0, 67, 3},
    {5, 68, 112, 4},  {5, 113, 179, 5}, {5, 180, 269, 7}, {5, 270, 359, 1}, {2, 0, 179, 6},
    {2, 180, 359, 2},
};

// How one kind of floating text looks: the distance is the window height
// divided by `heightDivisor`.
struct FloatingKind {
    engine::Colour3B colour;
    int fontSize;
    int heightDivisor;
    int placement;
};

// These values are also handed to LabelEffet::setDirection, so they cannot be renumbered here
// alone.
constexpr int kAbove = 0;
constexpr int kRight = 1;
constexpr int kBelow = 2;
constexpr int kLeft = 3;

const engine::Colour3B kPale(255, 255, 224);
const engine::Colour3B kOrange(231, 101, 26);
const engine::Colour3B kWhite(255, 255, 255);
const engine::Colour3B kSpring(0, 255, 127);
const engine::Colour3B kPurple(128, 0, 128);
const engine::Colour3B kRed(255, 0, 0);
const engine::Colour3B kBlue(0, 0, 255);

// By kind, 0 to 19.
const FloatingKind kFloatingKinds[] = {
    {kPale, 18, 6, kAbove},   {kPale, 18, 6, kAbove}, {kOrange, 24, 6, kAbove}, {kWhite, 18, 6, kAbove},
    {kSpring, 18, 6, kAbove}, {kPale, 18, 8, kLeft},  {kPale, 18, 6, kAbove},   {kPale, 18, 6, kAbove},
    {kPale, 18, 6, kAbove},   {kPale, 18, 6, kAbove}, {kPurple, 18, 6, kAbove}, {kPale, 18, 6, kAbove},
    {kRed, 18, 6, kAbove},    {kBlue, 18, 6, kAbove}, {kPale, 18, 6, kAbove},   {kSpring, 24, 6, kAbove},
    {kWhite, 18, 8, kAbove},  {kRed, 24, 8, kAbove},  {kOrange, 24, 8, kAbove}, {kBlue, 18, 8, kLeft},
};

// The selection ring's animation row and sequence.
constexpr int kRingAnimation = 190010;
// The same digits as kRingAnimation in another role: this text names the sequence to play, the
// number finds the row with the ring's offset.
constexpr const char* kRingSequence = "190010";
constexpr int kRingZ = -3;
constexpr int kRingTag = 1;

constexpr uint8_t kHalfOpacity = 100;
constexpr uint8_t kFullOpacity = 255;

constexpr float kMinJumpSeconds = 0.6f;
constexpr float kHighJump = 80.0f;

} // namespace

BaseSprite::~BaseSprite() {
    m_pPlaceholder = nullptr;
    // Done before the base destructor runs, because that one drops only frames and textures no
    // longer in use; frames still held here would stay cached.
    releaseFrames();
    m_pActionDic = nullptr;
}

bool BaseSprite::init() {
    if (!BaseAttribute::init())
        return false;
    m_pPlaceholder = engine::Animation::create();
    // If the image cannot be loaded, the placeholder has no frame but init still succeeds.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kTransparentImage))
        m_pPlaceholder->addSpriteFrameWithTexture(texture, engine::Rect(0, 0, 1, 1));
    m_pPlaceholder->setDelayPerUnit(kPlaceholderSeconds);
    return true;
}

// This method and the five after it change nothing and return true, so their result does not show
// that an animation started.
bool BaseSprite::setAction(bool loop) {
    (void)loop;
    return true;
}
bool BaseSprite::setDeath() {
    return true;
}
bool BaseSprite::setInjured() {
    return true;
}
bool BaseSprite::setStand() {
    return true;
}
bool BaseSprite::setWalk() {
    return true;
}
bool BaseSprite::setAttack() {
    return true;
}

// An angle of 450 reduces to 90 and gives 4 in mode 8. An angle of -10 stays -10 and gives 0,
// which is also the real code for 247 to 291, so 0 alone does not tell a match from a miss.
int BaseSprite::computeDirection(int angle, int mode) const {
    // A negative remainder lies in no sector.
    const int reduced = angle % 360;
    for (const Sector& sector : kSectors)
        if (sector.mode == mode && reduced >= sector.from && reduced <= sector.to)
            return sector.code;
    return 0;
}

bool BaseSprite::setDirectionAndState(int direction, int state) {
    // All tests come before the two writes, so a refused call changes neither field. Death is
    // refused here, while setState accepts it.
    if (state == SPRITE_STATE_DEATH || direction > SPRITE_DIRECTION_UP_LEFT || !m_pActionDic)
        return false;
    m_nDirection = direction;
    m_nState = state;
    return true;
}

bool BaseSprite::setDirection(int direction) {
    if (!m_pActionDic)
        return false;
    m_nDirection = direction;
    return true;
}

bool BaseSprite::setDirection(const engine::Point& from, const engine::Point& to) {
    // Two equal points have no angle between them; the figure keeps its facing and the call counts
    // as done.
    if (from == to)
        return true;
    // Cutting to whole degrees closes the gaps between sectors: 22.9 becomes 22 and gives 2 in
    // mode 8. The mode matters too, since 30 degrees gives 3 in mode 8 but 2 in mode 4.
    const int angle = static_cast<int>(Utils::getPointForDegree(to - from));
    const int mode = DataManager::getInstance()->getIsHigh() ? 8 : 4;
    return setDirection(computeDirection(angle, mode));
}

bool BaseSprite::setState(int state) {
    if (!m_pActionDic)
        return false;
    m_nState = state;
    return true;
}

void BaseSprite::setJumpTime(float distance, float speed) {
    // Up to m_fJumpDistance the height grows with the distance: 175 gives 50 + 15 = 65, and 350
    // gives 80, the fixed height of longer jumps. For the time below, distance 300 at speed 400
    // takes 0.75 s, while distance 100 would take 0.25 s and is raised to 0.6 s.
    m_fJumpHeight = distance > m_fJumpDistance ? kHighJump : 50.0f + 30.0f * distance / 350.0f;
    // A standing entity (speed 0) still jumps in the shortest time.
    m_fJumpTime = speed > 0 ? std::max(distance / speed, kMinJumpSeconds) : kMinJumpSeconds;
}

void BaseSprite::beatBackEnd() {
    m_bBeatBackEnd = true;
}

void BaseSprite::setActionOpacity(uint8_t opacity) {
    if (m_pAction)
        m_pAction->setOpacity(opacity);
}

void BaseSprite::setIsActionOpacity(bool on) {
    setActionOpacity(on ? kHalfOpacity : kFullOpacity);
}

void BaseSprite::setIsClickAndVisible(bool on) {
    setVisible(on);
    // Switching on sets the scale to 1, whatever it was before.
    setScale(on ? 1.0f : 0.0f);
}

void BaseSprite::showMessage(const std::string& text, bool flag, int kind) {
    (void)flag;
    // A kind outside the table shows nothing.
    if (kind < 0 || kind >= static_cast<int>(std::size(kFloatingKinds)))
        return;
    const FloatingKind& look = kFloatingKinds[kind];
    const float height = engine::Director::getInstance()->getWinSize().height;
    // With a window height of 640, a divisor of 6 gives 106 and a divisor of 8 gives 80; the
    // fraction is cut off.
    const int distance = static_cast<int>(height / float(look.heightDivisor));
    addEffectAction(text, look.colour, look.fontSize, float(distance), look.placement);
}

void BaseSprite::addEffectAction(const std::string& text, const engine::Colour3B& colour, int fontSize,
                                 float distance, int placement) {
    LabelEffet* label = LabelEffet::createLabelEffect(text, colour, fontSize, distance);
    if (!label)
        return;
    addChild(label, 0);
    const engine::Size& size = getContentSize();
    // The side placements need the label's own width. For a figure 100 wide and a label 40 wide,
    // kRight puts it at x 140 and kLeft at x -40.
    const float labelWidth = label->getContentSize().width;
    switch (placement) {
    case kAbove:
        label->setPosition(size.width / 2, size.height);
        break;
    case kRight:
        label->setPosition(labelWidth + size.width, size.height / 2);
        break;
    case kBelow:
        label->setPosition(size.width / 2, 0);
        break;
    case kLeft:
        label->setPosition(-labelWidth, size.height / 2);
        break;
    default:
        break;
    }
    label->setDirection(placement);
    label->startAction();
}

void BaseSprite::showMessage(int value, int figureType, bool onHpLayer) {
    if (DataManager::getInstance()->getAnalogyAnimation())
        return;
    // The cast also covers a missing HP layer: the result is null and no number is shown.
    EffectLayer* layer = onHpLayer
                             ? dynamic_cast<EffectLayer*>(SkillPlayManager::getInstance()->getHPNewEffect())
                             : EffectLayer::getInstance();
    if (!layer)
        return;
    FigureEffect* figure = FigureEffect::create(value, figureType, 0);
    if (!figure)
        return;
    // Registers effectTime as the figure's listener; it takes back the count added below, so
    // m_nFigureNum is the number of figures still pending.
    figure->setListen(this, &BaseSprite::effectTime);
    figure->setTagSprite(this);
    // Counted only once a layer holds it, so every count has its end.
    ++m_nFigureNum;
    layer->addEffect(figure, onHpLayer);
}

void BaseSprite::effectTime() {
    --m_nFigureNum;
}

void BaseSprite::addSelectEff(engine::Node* ring, const engine::Point& point) {
    (void)point;
    if (!ring)
        return;
    // The ring carries its animation manager as its user object. Without one the call ends before
    // the ring has been moved.
    auto* animations = dynamic_cast<engine::LayoutAnimationManager*>(ring->getUserObject());
    if (!animations)
        return;
    const engine::Size& size = getContentSize();
    const engine::Size& ringSize = ring->getContentSize();
    engine::Point offset;
    DBManager* db = DBManager::getInstance();
    if (const T_RESOURCE* row = db ? db->queryAnimat(kRingAnimation) : nullptr)
        offset = engine::Point(float(row->f_offset_x), float(row->f_offset_y));
    // Centres the ring on the figure and adds the offset, which stays 0, 0 if the row is not
    // found. With a figure 100 wide, a ring 60 wide and an offset of 5, x is 5 + 50 - 30 = 25.
    ring->setPosition(offset.x + size.width / 2 - ringSize.width / 2,
                      offset.y + size.height / 2 - ringSize.height / 2);
    // Kept alive while it moves between parents.
    engine::RefPtr<engine::Node> held(ring);
    ring->removeFromParentAndCleanup(false);
    addChild(ring, kRingZ, kRingTag);
    animations->runSequenceNamed(kRingSequence);
}

void BaseSprite::beatBack(float duration, const engine::Point& point) {
    // Also ends an earlier knock-back together with its closing call, so beatBackEnd runs only for
    // the latest one.
    stopAllActions();
    runAction(engine::Sequence::create(engine::MoveTo::create(duration, point),
                                       engine::CallFunc::create(this, &BaseSprite::beatBackEnd)));
}

void BaseSprite::releaseFrames() {
    if (!m_pActionDic)
        return;
    // An entry is either a dictionary by direction or a plain array. The inner containers are
    // emptied first, so one held elsewhere no longer keeps its frames; the outer one is cleared
    // after the loop, since removing entries during it would disturb the iteration.
    for (const auto& entry : m_pActionDic->entries()) {
        if (auto* directions = dynamic_cast<engine::IntDictionary*>(entry.second))
            directions->removeAllObjects();
        else if (auto* frames = dynamic_cast<engine::Array*>(entry.second))
            frames->removeAllObjects();
    }
    m_pActionDic->removeAllObjects();
}

// Directions past SPRITE_DIRECTION_DOWN have no key of their own and borrow the opposite side's: 6
// becomes 8 - 6 = 2, to be drawn flipped. The mirrored pointer may be null.
int BaseSprite::directionKey(int direction, bool* mirrored) {
    const bool mirror = direction > SPRITE_DIRECTION_DOWN && direction <= SPRITE_DIRECTION_UP_LEFT;
    if (mirrored)
        *mirrored = mirror;
    return mirror ? 8 - direction : direction;
}

engine::Point BaseSprite::touchOnMap(const engine::Point& location) const {
    GameMap* map = GameMap::getExistingInstance();
    const float scale = map ? map->getScale() : 1.0f;
    // The camera point is in map units, so it is scaled before it is added: touch (100, 50) with
    // camera (200, 0) at scale 0.5 becomes (200, 50). Without a map the scale is 1.
    return convertToNodeSpace(location + GameCamera::getInstance()->getCameraPoint() * scale);
}

bool BaseSprite::drawnBodyBox(engine::Rect* box) const {
    // The body hangs under the figure, directly or through a rider's or a layer's node, and shows.
    const engine::Node* up = m_pAction;
    // Climbs from the body towards this figure. A hidden node on the way ends the search, and
    // reaching the top without meeting this figure means the body is not part of it.
    for (; up && up != this; up = up->getParent())
        if (!up->isVisible())
            return false;
    if (!m_pAction || up != this)
        return false;
    const engine::Quad& quad = m_pAction->getQuad();
    // A flipped quad can have its corners swapped, so left and right are found by comparing: 180
    // and 60 give 60 to 180.
    const float x0 = std::min(quad.bl.position.x, quad.tr.position.x);
    const float x1 = std::max(quad.bl.position.x, quad.tr.position.x);
    const float y0 = std::min(quad.bl.position.y, quad.tr.position.y);
    const float y1 = std::max(quad.bl.position.y, quad.tr.position.y);
    // An empty quad is refused, so a reported box has a width and height above 0, which
    // touchOffCentre divides by.
    if (x1 <= x0 || y1 <= y0)
        return false;
    *box = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

bool BaseSprite::touchOnBody(const engine::Point& location, engine::Rect* box, engine::Point* touch) const {
    // On false the touch is not written, so callers use the outputs only after true. On success it
    // goes through world space into the body's own space, where the box is measured.
    if (!drawnBodyBox(box))
        return false;
    *touch = m_pAction->convertToNodeSpace(convertToWorldSpace(touchOnMap(location)));
    return true;
}

BaseSprite::TouchHit BaseSprite::hitOfTouch(const engine::Point& location, bool inArea) const {
    engine::Rect box;
    engine::Point touch;
    // Left and bottom edges count, right and top do not, so boxes that share an edge never both
    // claim a touch. A hit on the drawn body takes precedence over inArea.
    if (touchOnBody(location, &box, &touch) && touch.x >= box.getMinX() && touch.x < box.getMaxX() &&
        touch.y >= box.getMinY() && touch.y < box.getMaxY())
        return TouchHit::Drawn;
    return inArea ? TouchHit::Area : TouchHit::None;
}

bool BaseSprite::touchInsideWholeContent(const engine::Point& location) const {
    const engine::Point local = touchOnMap(location);
    const engine::Size& size = getContentSize();
    // Touches on the edge are outside, and the size is cut to whole units: with a width of 100.7,
    // x = 100.2 misses.
    return local.x > 0 && local.x < static_cast<int>(size.width) && local.y > 0 &&
           local.y < static_cast<int>(size.height);
}

float BaseSprite::touchOffCentre(const engine::Point& location) const {
    engine::Rect box;
    engine::Point touch;
    // An undrawn body gets a huge distance, so it loses any comparison for the nearest figure.
    if (!touchOnBody(location, &box, &touch))
        return 1e9f;
    // Measured in half sizes, so large and small bodies compare fairly: 0 is the centre, 1 the
    // middle of an edge, about 1.41 a corner. In a 100 x 200 box, a touch 25 right and 50 up gives
    // 0.5 and 0.5, about 0.71.
    const float dx = (touch.x - box.getMidX()) / (box.size.width / 2);
    const float dy = (touch.y - box.getMidY()) / (box.size.height / 2);
    return std::sqrt(dx * dx + dy * dy);
}
