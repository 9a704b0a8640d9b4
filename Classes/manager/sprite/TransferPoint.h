#pragma once
// A portal on the map: the portal's bone animation, and optionally the target
// map's name and area text bobbing above it.
#include <string>

#include "data/map/TransOutItem.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class LabelTTF;
} // namespace engine

class TransferPoint : public engine::Sprite {
public:
    static constexpr int kAnimationTag = 1;

    // Auto-released; null only when the sprite cannot initialise.
    static TransferPoint* createTransFerPoint(TransOutItem* item, bool labels);
    ~TransferPoint() override;
    // Shows the labels only when asked; a portal whose animation cannot be
    // built still shows them.
    bool init(TransOutItem* item, bool labels);

    TransOutItem* getTransOutItem() const { return m_pItem.get(); }
    const std::string& getTargetName() const { return m_strName; }
    const std::string& getTargetArea() const { return m_strArea; }
    engine::Node* getAnimation() const { return m_pAnimation.get(); }

private:
    engine::RefPtr<TransOutItem> m_pItem;
    std::string m_strArea;
    std::string m_strName;
    engine::RefPtr<engine::Node> m_pAnimation;
};
