// The map node's screen shakes.
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "manager/map/GameMap.h"

namespace {

// Moves of vibration (strength) in units of the window height / 540 divided
// by the strength, with their eases; the first takes 0.08 s, the others 0.04 s.
struct ShakeMove {
    float size;
    bool backIn;
};
// The eight sizes add up to zero (-200+330-220+150-100+60-30+10), so the node ends where it
// started. A change to one size needs an equal change among the others, or the map stays
// displaced.
const ShakeMove kShakeMoves[] = {{-200, true},  {330, false}, {-220, true}, {150, false},
                                 {-100, false}, {60, false},  {-30, true},  {10, false}};
constexpr float kFirstMoveSeconds = 0.08f;
constexpr float kMoveSeconds = 0.04f;
constexpr float kSideShare = 0.2f;
constexpr float kPairMove = 200;
constexpr float kLightDelay = 0.6f;
constexpr float kLightMove = 20;

// The window height over the 540 the moves were made for.
float heightUnit() {
    return engine::Director::getInstance()->getWinSize().height / 540.0f;
}

engine::FiniteTimeAction* eased(float seconds, const engine::Point& delta, bool backIn) {
    engine::MoveBy* move = engine::MoveBy::create(seconds, delta);
    if (backIn)
        return engine::EaseBackIn::create(move);
    return engine::EaseBackOut::create(move);
}

void runMoves(engine::Node* node, const std::vector<engine::FiniteTimeAction*>& moves) {
    if (!moves.empty())
        node->runAction(engine::Sequence::create(moves));
}

// The eight moves, vertical or horizontal, scaled by the factor.
std::vector<engine::FiniteTimeAction*> shakeMoves(float factor, bool horizontal) {
    std::vector<engine::FiniteTimeAction*> moves;
    bool first = true;
    for (const ShakeMove& move : kShakeMoves) {
        const float d = move.size * factor;
        moves.push_back(eased(first ? kFirstMoveSeconds : kMoveSeconds,
                              horizontal ? engine::Point(d, 0) : engine::Point(0, d), move.backIn));
        first = false;
    }
    return moves;
}

} // namespace

void GameMap::vibration(int strength) {
    // Recorded before the check, so a strength of zero or less is remembered too although nothing
    // moves.
    m_nLastVibration = strength;
    if (strength <= 0)
        return;
    // The strength divides, so a larger one shakes less. With a window 1080 high and strength 2
    // the factor is 2 / 2 = 1, and the first move goes 200 down.
    runMoves(this, shakeMoves(heightUnit() / strength, false));
}

void GameMap::vibration(int strength, VIBRATION_STAUTS /*status*/) {
    vibration(strength);
}

void GameMap::vibrationNew(int strength) {
    if (strength <= 0)
        return;
    runMoves(this, shakeMoves(heightUnit() / strength * kSideShare, true));
}

void GameMap::vibration(int strength, float seconds) {
    // Written as a negation so that a NaN duration is turned away as well.
    if (strength <= 0 || !(seconds > 0))
        return;
    const float d = kPairMove * heightUnit() / strength;
    // Counts whole up-and-down pairs, so the displacement ends at zero. 0.5 s gives 12 moves,
    // hence 6 pairs and 0.48 s of shaking; less than 0.08 s gives no pair, and runMoves skips the
    // empty list.
    const int pairs = static_cast<int>(seconds / kMoveSeconds) / 2;
    std::vector<engine::FiniteTimeAction*> moves;
    for (int i = 0; i < pairs; ++i) {
        moves.push_back(eased(kMoveSeconds, engine::Point(0, d), true));
        moves.push_back(eased(kMoveSeconds, engine::Point(0, -d), false));
    }
    runMoves(this, moves);
}

void GameMap::vibration() {
    const float d = kLightMove * heightUnit();
    // The map drops 20 units after the delay and rises by the same amount, so it returns to its
    // place.
    runMoves(this,
             {engine::DelayTime::create(kLightDelay), eased(kFirstMoveSeconds, engine::Point(0, -d), true),
              eased(kMoveSeconds, engine::Point(0, d), false)});
}
