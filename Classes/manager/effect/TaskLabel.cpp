/*
 * Makes one label per part and adds their widths up into the node's own content size, which the
 * centred anchor then relies on.
 */
#include "manager/effect/TaskLabel.h"

#include <algorithm>

#include "engine/graphics/LabelTTF.h"

TaskLabel* TaskLabel::create(const std::vector<Part>& parts, const std::string& font, float size) {
    return engine::createNode<TaskLabel>(parts, font, size);
}

bool TaskLabel::init(const std::vector<Part>& parts, const std::string& font, float size) {
    if (!Node::init())
        return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    float x = 0;
    float height = 0;
    for (const Part& part : parts) {
        engine::LabelTTF* label = engine::LabelTTF::create(part.first, font, size);
        if (!label)
            return false;
        label->setColor(part.second);
        // Anchored at the lower left, each label starts where the one before it ends: widths 40
        // and 60 give x 0 and 40 and a row 100 wide. No parts give a row of size 0.
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(x, 0);
        addChild(label);
        x += label->getContentSize().width;
        height = std::max(height, label->getContentSize().height);
    }
    setContentSize(engine::Size(x, height));
    return true;
}
