/*
 * Wraps one bitmap-font label in a node and plays its float as a single sequence on the label. The
 * sequence's last step removes the wrapping node, and the label with it. The direction is read
 * when startAction runs, so it has to be set before that.
 */
#include "manager/effect/LabelEffet.h"

#include "engine/graphics/LabelBMFont.h"
#include "engine/scene/actions/Actions.h"

namespace {

constexpr float kRiseSeconds = 0.4f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kBackSeconds = 0.5f;

} // namespace

LabelEffet* LabelEffet::createLabelEffect(const std::string& text, const engine::Colour3B& colour, int size,
                                          float distance) {
    (void)size;
    return engine::createNode<LabelEffet>(text, colour, distance);
}

bool LabelEffet::init(const std::string& text, const engine::Colour3B& colour, float distance) {
    if (!Node::init())
        return false;
    m_pLabel = engine::LabelBMFont::create(text, kFont);
    if (!m_pLabel)
        return false;
    m_fDistance = distance;
    m_pLabel->setColor(colour);
    setContentSize(m_pLabel->getContentSize());
    addChild(m_pLabel);
    return true;
}

void LabelEffet::setDirection(int direction) {
    // The range check also keeps the value a valid index into the four steps of startAction.
    if (direction >= 0 && direction <= 3)
        m_nDirection = direction;
}

void LabelEffet::startAction() {
    static const engine::Point kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const engine::Point out = kSteps[m_nDirection] * m_fDistance;
    // Used twice: at distance 100 going up, the label rises to 100, returns to 50 in view, then
    // drops to 0 once invisible. The fade-in outlasts the rise by 0.1 s, so the label pauses at
    // the top.
    const engine::Point back = out * -0.5f;
    m_pLabel->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kFadeInSeconds),
                              engine::EaseSineIn::create(engine::MoveBy::create(kRiseSeconds, out))),
        engine::EaseSineOut::create(engine::MoveBy::create(kBackSeconds, back)), engine::FadeOut::create(0),
        engine::MoveBy::create(0, back), engine::CallFunc::create(this, &LabelEffet::endAction)));
}

void LabelEffet::endAction() {
    removeFromParentAndCleanup(true);
}
