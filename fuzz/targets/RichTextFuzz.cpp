// Rich-text markup as chat lines from other players bring it: the first byte
// is the box width, the rest the text. Any text is read without going past
// its end and makes at most one run per byte; a text without markup,
// wrapped in a colour run, shows every byte exactly once, in order.
#include <memory>
#include <string>

#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/SpriteFace.h"
#include "data/DataManager.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"

namespace {

// The first frame of every emote, so that emote runs make sprites.
void loadEmoteFrames() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const int faces = static_cast<int>(DataManager::getInstance()->chatFaceFrames.size());
    for (int face = 0; face < faces; ++face) {
        const std::string name = SpriteFace::frameName(face, 1);
        if (cache->spriteFrameByName(name))
            continue;
        engine::RefPtr<engine::Texture2D> texture =
            engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, 24, 24, engine::Size(24, 24));
        cache->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(0, 0, 24, 24)), name);
    }
}

bool isMarkupByte(char c) {
    return c == '&' || c == '<' || c == '>' || c == '{' || c == '}' || c == '\\' || c == '\n';
}

std::string shownText(const CustomLabelTTFLink* label) {
    std::string shown;
    for (engine::Ref* child : label->getChildren()->data())
        if (auto* run = dynamic_cast<engine::LabelTTF*>(child))
            shown += run->getString();
    return shown;
}

bool readText(const uint8_t* data, std::size_t size) {
    if (size == 0)
        return true;
    const float width = static_cast<float>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CustomLabelTTFLink* label =
        CustomLabelTTFLink::create(text, "Arial", 12, engine::Size(width, 0), engine::kTextAlignmentLeft,
                                   engine::kVerticalTextAlignmentTop);
    if (!label)
        return fuzz::failed("the label was not made");
    if (label->getChildrenCount() > text.size())
        return fuzz::failed("%zu runs from %zu bytes", label->getChildrenCount(), text.size());

    std::string plain;
    for (char c : text)
        if (!isMarkupByte(c))
            plain += c;
    label->setString("<font color=\"#FFFFFF\">" + plain + "</font>");
    if (shownText(label) != plain)
        return fuzz::failed("wrapped plain text shows other bytes");
    return true;
}

} // namespace

FUZZ_TARGET(richtext) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    engine::LabelFontSystem::getInstance().setProvider(std::make_shared<engine::FixedMetricFontProvider>());
    loadEmoteFrames();
    const bool held = readText(data, size);
    engine::LabelFontSystem::getInstance().reset();
    environment.reset();
    return held;
}
