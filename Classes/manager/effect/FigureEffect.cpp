/*
 * Builds a figure as a row of sprite-frame pieces picked by its type, hides it for its delay, then
 * moves the whole node while the pieces fade one by one on their own actions. The type selects a
 * table row, and the direction and distance from that row select the branch in play. Both play and
 * end are started by actions on this node, so if those actions are stopped early, the listeners
 * stay uncalled unless end is called directly. Listeners have to be set before the figure ends.
 */
#include "manager/effect/FigureEffect.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"

namespace {

// One row per figure type: its word, its plus sign, the pattern of its digit
// frames (null: no digits), its motion and its length.
struct FigureLook {
    FIGURETYPE type;
    const char* word;
    const char* plus;
    const char* digits;
    // 0 moves up, 2 down; 1 and 3 sweep right or left and come back; 4 and 5 are bursts that drift
    // up or down.
    int dir;
    float distance;
};

constexpr FigureLook kLooks[] = {
    {0, "effect_bj_baoji.png", nullptr, "effect_bj_%d.png", 4, 100},
    {7, "effect_bj_baoji.png", nullptr, "effect_bj_%d.png", 4, 100},
    {1, "effect_jy_jingyan.png", "effect_jy_jia.png", "effect_jy_%d.png", 0, 100},
    {2, "effect_zm_jian.png", nullptr, "effect_zm_%d.png", 0, 100},
    {3, "effect_ds_duoshan.png", nullptr, nullptr, 3, 80},
    {4, "effect_ls_tiaoshan.png", nullptr, nullptr, 3, 80},
    {5, "miaosha.png", nullptr, nullptr, 0, 100},
    {6, "effect_zq_zhenqi.png", "effect_zq_jia.png", "effect_zq_%d.png", 0, 100},
    {8, "effect_hdbw_huodebaowu.png", nullptr, nullptr, 0, 100},
    {10, "effect_bj_baoji.png", nullptr, "effect_bj_%d.png", 5, 100},
    {11, "effect_zm_jian.png", nullptr, "effect_zm_%d.png", 2, 100},
    {12, "xishou.png", nullptr, "effect_ls_%d.png", 0, 100},
    {13, "effect_bj_jia.png", nullptr, "effect_bj_%d.png", 4, 100},
};

// A type without a row, such as 9, gives null; init then uses direction 0 and the default distance
// and builds no pieces, yet the figure still plays and ends.
const FigureLook* lookOf(FIGURETYPE type) {
    for (const FigureLook& look : kLooks)
        if (look.type == type)
            return &look;
    return nullptr;
}

// A missing frame leaves its piece out.
void addPiece(std::vector<engine::Sprite*>& pieces, const char* frameName) {
    if (!frameName || !engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName))
        return;
    if (engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(frameName))
        pieces.push_back(piece);
}

constexpr float kFadeSeconds = 0.62f;

// Burst figures end once their pieces have faded: the motion itself ends
// earlier, and a figure left over would stay in its layer's list for the
// whole fight.
constexpr float kBurstUpEnd = 0.7f;
constexpr float kBurstLongEnd = 1.3f;

engine::FiniteTimeAction* piecesFade(float wait, float fade) {
    if (wait <= 0)
        return engine::FadeOut::create(fade);
    return engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeOut::create(fade));
}

} // namespace

FigureEffect* FigureEffect::create(int value, FIGURETYPE type, float delay) {
    return engine::createNode<FigureEffect>(value, type, delay);
}

bool FigureEffect::init(int value, FIGURETYPE type, float delay) {
    if (!Node::init())
        return false;
    m_nValue = value;
    m_nType = type;
    const FigureLook* look = lookOf(type);
    m_nDir = look ? look->dir : 0;
    m_fDistance = look ? look->distance : kDefaultDistance;

    // Digits from the least significant; a negative value has none.
    std::vector<engine::Sprite*> pieces;
    if (look && look->digits) {
        // For 120 the pieces collected are 0, 2, 1. The loop tests at its end, so a value of 0
        // still shows one digit, and a negative value leaves after one pass without adding any.
        int rest = value;
        do {
            char name[64];
            std::snprintf(name, sizeof name, look->digits, rest % 10);
            if (rest >= 0)
                addPiece(pieces, name);
            rest /= 10;
        } while (rest > 0);
    }
    if (look) {
        addPiece(pieces, look->plus);
        addPiece(pieces, look->word);
    }
    float width = 0;
    // Only pieces that were really made count, so a missing frame leaves no gap in the row.
    for (engine::Sprite* piece : pieces)
        width += piece->getContentSize().width;
    setContentSize(engine::Size(width, 0));
    // Word and sign on the left, the units digit at the right end of a row
    // spanning -width to 0.
    float x = -width;
    // The pieces were collected right to left, so they are laid out in reverse. Widths of 40, 20
    // and 20 start at -80, -40 and -20, and the last one ends at 0.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        (*it)->setAnchorPoint(engine::Point(0, 0));
        (*it)->setPosition(x, 0);
        addChild(*it);
        x += (*it)->getContentSize().width;
    }
    // Stays hidden until play, or the figure would show at rest during its delay.
    setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create(this, &FigureEffect::play)));
    return true;
}

FigureEffect::~FigureEffect() = default;

// Passing null drops the reference but leaves the remembered point as it was.
void FigureEffect::setTagSprite(engine::Node* sprite) {
    m_pTagSprite = sprite;
    if (sprite)
        m_tagOldPoint = sprite->getPosition();
}

// With direction 0 this is true for types 2 and 5 of the table; types 3 and 4 are in the range
// too, but their rows have direction 3.
bool FigureEffect::isBurst() const {
    return m_nDir == 4 || m_nDir == 5 || (m_nDir == 0 && m_nType >= 2 && m_nType <= 5);
}

void FigureEffect::play() {
    setVisible(true);
    const float d = m_fDistance;
    engine::FiniteTimeAction* motion = nullptr;
    engine::FiniteTimeAction* fade = nullptr;
    float burstEnd = 0;
    if (m_nDir == 0 && isBurst()) {
        setScale(0.5f);
        // Varies the height so that figures shown together spread out: at distance 100 a draw of
        // 0.5 gives 70.
        const float rise = d * (0.6f + 0.2f * Utils::getRandom_0_1());
        motion = engine::Spawn::create(
            engine::EaseSineOut::create(engine::MoveBy::create(0.3f, engine::Point(0, rise))),
            engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.5f), engine::ScaleTo::create(0.1f, 1.0f),
                                     engine::DelayTime::create(0.1f)));
        // Waits 0.6 s and fades for 0.1 s, which adds up to kBurstUpEnd; change these together or
        // the figure ends before it has faded, or lingers after.
        fade = piecesFade(0.6f, 0.1f);
        burstEnd = kBurstUpEnd;
    } else if (m_nDir == 4 || m_nDir == 5) {
        const bool up = m_nDir == 4;
        setScale(0.5f);
        motion =
            engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(
                                      0.84f, engine::Point(0, (up ? 0.6f : -0.6f) * d))),
                                  engine::Sequence::create(engine::ScaleTo::create(0.1f, up ? 1.7f : 1.5f),
                                                           engine::ScaleTo::create(0.1f, up ? 1.1f : 1.0f),
                                                           engine::DelayTime::create(1.1f)));
        // 1.0 s of waiting and 0.3 s of fading match kBurstLongEnd in the same way.
        fade = piecesFade(1.0f, 0.3f);
        burstEnd = kBurstLongEnd;
    } else if (m_nDir == 1 || m_nDir == 3) {
        const float side = m_nDir == 1 ? 1.0f : -1.0f;
        // The node ends where it began: at direction 3 and distance 80 it goes to -80, back to
        // -40, and the last step of no duration brings it to 0. The whole takes 0.64 s, just
        // longer than the fade of the pieces.
        motion = engine::Sequence::create(
            engine::Spawn::create(
                engine::FadeIn::create(0.32f),
                engine::EaseSineIn::create(engine::MoveBy::create(0.3f, engine::Point(side * d, 0)))),
            engine::EaseSineOut::create(engine::MoveBy::create(0.32f, engine::Point(-side * d / 2, 0))),
            engine::FadeOut::create(0), engine::MoveBy::create(0, engine::Point(-side * d / 2, 0)));
        fade = piecesFade(0, kFadeSeconds);
    } else {
        const float rise = m_nDir == 2 ? -d : d;
        motion = engine::EaseSineIn::create(engine::MoveBy::create(kFadeSeconds, engine::Point(0, rise)));
        fade = piecesFade(0, kFadeSeconds);
    }
    // A burst's end is timed apart from its motion, which may finish first; the other styles end
    // as soon as the motion does.
    if (burstEnd > 0) {
        runAction(motion);
        runAction(engine::Sequence::create(engine::DelayTime::create(burstEnd),
                                           engine::CallFunc::create(this, &FigureEffect::end)));
    } else {
        runAction(engine::Sequence::create(motion, engine::CallFunc::create(this, &FigureEffect::end)));
    }
    engine::Array* children = getChildren();
    // An action drives one target at a time, so the first piece takes the original and the others
    // take clones.
    for (std::size_t i = 0; i < children->count(); ++i)
        if (auto* piece = dynamic_cast<engine::Node*>(children->objectAtIndex(i)))
            piece->runAction(i == 0 ? fade : fade->clone());
}

void FigureEffect::end() {
    if (m_bEnded)
        return;
    // Set before the listeners run, so a listener that calls end again does not start a second
    // round.
    m_bEnded = true;
    // Held for the length of the calls: the second listener may drop the
    // layer's reference.
    engine::RefPtr<FigureEffect> self(this);
    if (m_pListener && m_listen)
        (m_pListener.get()->*m_listen)();
    if (m_pListener1 && m_listen1)
        (m_pListener1->*m_listen1)(this);
    removeFromParentAndCleanup(true);
    // Gives up the retained listener now, so a figure that someone still holds does not keep it
    // alive.
    m_pListener = nullptr;
}
