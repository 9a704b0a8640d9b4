/*
 * Draws a layer through a scissor rectangle worked out anew at each visit from its current
 * position, scale and size, while the screen ratio is read once in `init`.
 */
#include "common/custom/ui/CustomCutLayer.h"

#include "common/utils/Utils.h"
#include "data/RecordCreate.h"
#include "engine/base/Log.h"
#include "engine/scene/GLView.h"

CustomCutLayer* CustomCutLayer::create() {
    return createRecord<CustomCutLayer>();
}

bool CustomCutLayer::init() {
    if (!engine::Layer::init())
        return false;
    m_fRatio = Utils::getGameSC();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void CustomCutLayer::setContentSize(const engine::Size& size) {
    if (size.width == 0 && size.height == 0)
        ENGINE_CHECK_LINE();
    engine::Layer::setContentSize(size);
}

void CustomCutLayer::visit() {
    if (!isVisible())
        return;
    const engine::Point world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const float s = getScale();
    const engine::Size& size = getContentSize();
    // `clip` lives to the end of the function, so it covers the layer with its children and is
    // lifted on return.
    engine::NestedScissor clip(
        engine::Rect(s * world.x, s * world.y, s * size.width * m_fRatio, s * size.height * m_fRatio));
    engine::Layer::visit();
}
