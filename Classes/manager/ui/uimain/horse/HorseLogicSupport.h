#pragma once
// Small helpers the mount controller's sources share: guarded bodies that
// report through MyAssert, label and scale setters that ignore a missing
// node, popups shown through the window pattern, and item pictures.
#include <cstdio>
#include <string>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/UIBaseLayer.h"

namespace horse_logic {

constexpr const char* kSource = "Classes/manager/ui/uimain/horse/UIHorseLogic";

inline std::string iconFile(int iconId) {
    char file[128];
    std::snprintf(file, sizeof file, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", iconId, 9, 0,
                  0, 0, 0, 0, 0, 1, 0);
    return file;
}

// A frame of the whole picture; null when the picture does not load.
inline engine::SpriteFrame* pictureFrame(const std::string& file) {
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(Utils::getFullPath(file.c_str()));
    if (!texture)
        return nullptr;
    const engine::Size& size = texture->getContentSize();
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

inline void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

inline void setNumber(engine::LabelTTF* label, int value) {
    setText(label, std::to_string(value));
}

inline void setScale(engine::Node* node, float scale) {
    if (node)
        node->setScale(scale);
}

inline void setShown(engine::Node* node, bool show) {
    if (node)
        node->setVisible(show);
}

// A popup of the window shown or hidden, through the window pattern.
inline void showLayer(engine::Node* node, bool show) {
    if (auto* layer = dynamic_cast<UIBaseLayer*>(node))
        layer->setIsClickAndVisible(show, true);
    else if (node)
        node->setVisible(show);
}

template <class F> void guarded(const char* function, F&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace horse_logic
