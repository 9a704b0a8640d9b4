/*
 * Loads icon textures by number and puts them on sprites and buttons, and adjusts how nodes look:
 * name colours, greying, fades, particle children and vertical button titles. Icon requests go
 * through getTexture2DByIconID, which takes the texture from the shared cache and notes the number
 * in m_vectUIIcon. clearUIIcon later walks that list to drop the cached textures, so the list and
 * the cache keys built by iconFile have to stay in step. The particle functions share one walk
 * over a node's direct children, while fading descends through the whole subtree.
 */
#include <cstdio>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/actions/PropertyActions.h"
#include "engine/ui/ControlButton.h"

// Icon numbers requested since the last clearUIIcon. A number asked for twice stands here twice,
// which only repeats its removal from the cache.
std::vector<int> Utils::m_vectUIIcon;

namespace {

constexpr const char* kSource = "Classes/common/utils/Utils";

const engine::Colour3B kRed(255, 0, 0);
const engine::Colour3B kGold(231, 207, 0);
const engine::Colour3B kGreen(0, 221, 36);
const engine::Colour3B kGrey(189, 189, 189);
const engine::Colour3B kWhite(255, 255, 254);

// Text beyond 255 characters is cut off. The arguments go straight to snprintf, so their types
// must match the pattern and a std::string has to be passed as c_str().
template <class... Args> std::string format(const char* pattern, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// This name is also the key in the texture cache, so loading and clearing must both build it here.
// Icon 7 gives "images/icon1/7-09_0_00_00_00_0_0_1_0.png".
std::string iconFile(int iconId) {
    return format("images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", iconId, 9, 0, 0, 0, 0, 0, 0, 1,
                  0);
}

// A frame showing the whole texture.
engine::SpriteFrame* wholeFrame(engine::Texture2D* texture) {
    const engine::Size& size = texture->getContentSize();
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

// Takes one pending error per call and logs nothing when there is none.
void logGLError(int line) {
    if (unsigned int error = engine::getGLError())
        engine::log("OpenGL error 0x%04X in %s %s %d\n", error, kSource, "graylightWithCCSprite", line);
}

// Weighs the channels by their share in perceived brightness and keeps the texture's alpha: pure
// red (1, 0, 0) becomes a grey of 0.299.
const char* greyFragmentShader() {
    return "#ifdef GL_ES\n"
           "precision lowp float;\n"
           "#endif\n"
           "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "uniform sampler2D u_texture;\n"
           "void main()\n"
           "{\n"
           "    vec4 colour = texture2D(u_texture, v_texCoord);\n"
           "    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));\n"
           "    gl_FragColor = vec4(grey, grey, grey, colour.a);\n"
           "}\n";
}

// Every particle system among the node's direct children, in order.
template <class Visit> void forEachParticleChild(engine::Node* node, Visit visit) {
    if (!node)
        return;
    // A node without children may answer null here, which the loop condition covers. The count is
    // read again on each pass, and a null entry ends the walk.
    engine::Array* children = node->getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i) {
        engine::Ref* child = children->objectAtIndex(i);
        if (!child)
            break;
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            visit(particles);
    }
}

// Narrows a button's three titles to one character per line. Shared by the
// button kinds that have per-state title labels and backgrounds.
template <class Button> void makeTitleVertical(Button* button) {
    // Labels drawn through FreeType are left as they are.
    if (!button || engine::LabelFontSystem::getInstance().rendersWithFreeType())
        return;
    const engine::ControlState states[] = {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                           engine::kControlStateDisabled};
    auto* normal =
        dynamic_cast<engine::LabelTTF*>(button->getTitleLabelForState(engine::kControlStateNormal));
    if (!normal)
        return;
    // The normal title is the source for all three states, so differing highlighted or disabled
    // titles are overwritten. Without a normal label of type LabelTTF the button stays unchanged.
    const std::string text = Utils::replaceStr(Utils::replaceStr(normal->getString(), "<br>"), "</br>");
    for (engine::ControlState state : states) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitleLabelForState(state)))
            label->setString(text);
        button->setTitleForState(text, state);
    }
    float height = 0;
    if (engine::Node* background = button->getBackgroundSpriteForState(engine::kControlStateNormal))
        height = background->getContentSize().height;
    for (engine::ControlState state : states) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitleLabelForState(state))) {
            // The box is just wider than one character, which forces a break after each: font size
            // 20 gives a width of 25. The height is that of the normal background, or 0 when there
            // is none.
            label->setDimensions(engine::Size(label->getFontSize() + 5, height));
            label->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
        }
    }
}

} // namespace

// Number 0 means no icon and gives null without being noted. A file that cannot be loaded gives
// the cache's white image instead.
engine::Texture2D* Utils::getTexture2DByIconID(int iconId) {
    if (iconId == 0)
        return nullptr;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = cache->addImage(iconFile(iconId));
    if (!texture)
        texture = cache->addImage(engine::TextureCache::kWhiteImageKey);
    // Remembered also for the fallback, so clearing covers every request.
    m_vectUIIcon.push_back(iconId);
    return texture;
}

// Removes only the cache entry; the number stays in m_vectUIIcon until clearUIIcon empties it. For
// an icon that fell back to the white image, the key is still the icon's file name, so the white
// image stays cached.
bool Utils::clearTexture2DByIconID(int iconId) {
    if (iconId == 0)
        return false;
    engine::TextureCache::getInstance()->removeTextureForKey(iconFile(iconId));
    return true;
}

void Utils::clearUIIcon() {
    for (int iconId : m_vectUIIcon)
        clearTexture2DByIconID(iconId);
    m_vectUIIcon.clear();
}

// With number 0 the sprite keeps the frame it has and the result is false.
bool Utils::setTexture2DByIconID(engine::Sprite* sprite, int iconId) {
    if (!sprite)
        return false;
    engine::Texture2D* texture = getTexture2DByIconID(iconId);
    if (!texture)
        return false;
    sprite->setDisplayFrame(wholeFrame(texture));
    return true;
}

// For number 0 the sprite is returned without a frame rather than as null. The button overload of
// setTexture2DByIconID therefore sets that sprite as background and reports true.
engine::Scale9Sprite* Utils::getScale9SpriteByIconID(int iconId) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create();
    if (!sprite) {
        engine::checkLine(kSource, "getScale9SpriteByIconID", __LINE__);
        return nullptr;
    }
    if (engine::Texture2D* texture = getTexture2DByIconID(iconId))
        sprite->initWithSpriteFrame(wholeFrame(texture));
    return sprite;
}

bool Utils::setTexture2DByIconID(engine::ControlButton* button, int iconId, unsigned int state) {
    if (!button)
        return false;
    engine::Scale9Sprite* sprite = getScale9SpriteByIconID(iconId);
    if (!sprite)
        return false;
    button->setBackgroundSpriteForState(sprite, state);
    return true;
}

bool Utils::setTextureMoney2DByType(engine::Sprite* sprite, int moneyType) {
    if (!sprite)
        return false;
    // Frame numbers do not follow the types in order: 0, 1 and 2 map to 1, 3 and 4, and other
    // types get 2. Type 1 thus looks up "UI_n_Common_Icon_Coin_3.png", which must already be in
    // the frame cache.
    int frameNumber = 2;
    switch (moneyType) {
    case 0:
        frameNumber = 1;
        break;
    case 1:
        frameNumber = 3;
        break;
    case 2:
        frameNumber = 4;
        break;
    default:
        break;
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
        format("UI_n_Common_Icon_Coin_%d.png", frameNumber));
    if (!frame)
        return false;
    sprite->setDisplayFrame(frame);
    return true;
}

// Head textures are not noted in m_vectUIIcon, so clearUIIcon leaves them cached. If the image
// cannot be loaded, the sprite keeps its picture.
void Utils::setTexture2DByPlayerHeadID(engine::Sprite* sprite, int headId) {
    if (!sprite)
        return;
    if (engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(format("images/icon1/Icon_Head_%d.png", headId)))
        sprite->initWithTexture(texture);
}

// The bounds belong to the milder band: -6 is red, -5 to 5 gold, 6 to 20 green, and 21 upwards
// grey.
engine::Colour3B Utils::monsterNameColour(int levelDifference) {
    if (levelDifference < -5)
        return kRed;
    if (levelDifference <= 5)
        return kGold;
    if (levelDifference <= 20)
        return kGreen;
    return kGrey;
}

engine::Colour3B Utils::getColorForID(int id) {
    switch (id) {
    case 1:
        return kGreen;
    case 2:
        return kRed;
    default:
        return kWhite;
    }
}

void Utils::graylightWithCCSprite(engine::Sprite* sprite, bool light) {
    if (!sprite)
        return;
    // Going back to normal only needs the shared standard program; the texture and its rectangle
    // were not changed by greying.
    if (light) {
        sprite->setShaderProgram(
            engine::ShaderCache::getInstance()->programForKey(engine::ShaderCache::kPositionTextureColor));
        return;
    }
    // Starting afresh drops the current program; the part of the texture
    // shown stays, so a frame of a sheet is not replaced by the whole sheet.
    sprite->initWithTexture(sprite->getTexture(), sprite->getTextureRect(), sprite->isTextureRectRotated());

    engine::ShaderProgram* program = engine::ShaderProgram::create();
    program->initWithVertexShaderByteArray(engine::ShaderProgram::positionTextureColorVert(),
                                           greyFragmentShader());
    logGLError(1415);
    // The sprite keeps the program alive.
    sprite->setShaderProgram(program);
    // Attribute slots take effect when the program is linked, so all three are bound before
    // link().
    program->addAttribute(engine::ShaderProgram::kAttributeNamePosition,
                          engine::ShaderProgram::kVertexAttribPosition);
    program->addAttribute(engine::ShaderProgram::kAttributeNameColor,
                          engine::ShaderProgram::kVertexAttribColor);
    program->addAttribute(engine::ShaderProgram::kAttributeNameTexCoord,
                          engine::ShaderProgram::kVertexAttribTexCoords);
    logGLError(1421);
    program->link();
    logGLError(1424);
    // Uniform locations exist only once the program is linked.
    program->updateUniforms();
    logGLError(1427);
}

void Utils::setFadeInOrOut(engine::Node* node, bool fadeIn, float seconds) {
    if (!node)
        return;
    // Only sprites get the action, but the children of other nodes are still visited, so a plain
    // container fades through the sprites inside it.
    if (dynamic_cast<engine::Sprite*>(node)) {
        if (fadeIn)
            node->runAction(engine::FadeIn::create(seconds));
        else
            node->runAction(engine::FadeOut::create(seconds));
    }
    engine::Array* children = node->getChildren();
    // An entry that is not a node turns into null in the cast and is dropped by the check at the
    // top.
    for (std::size_t i = 0; children && i < children->count(); ++i)
        setFadeInOrOut(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), fadeIn, seconds);
}

// Restarts the particle children even if they are still running, then shows the node itself.
void Utils::resetParticleSystem(engine::Node* node) {
    if (!node)
        return;
    forEachParticleChild(node, [](engine::ParticleSystem* particles) { particles->resetSystem(); });
    node->setVisible(true);
}

// Restarts only the inactive systems, so an effect still playing is not cut short.
void Utils::resetParticleWithEnd(engine::Node* node) {
    forEachParticleChild(node, [](engine::ParticleSystem* particles) {
        if (!particles->isActive())
            particles->resetSystem();
    });
}

void Utils::setParticleUseState(engine::Node* node, bool used) {
    forEachParticleChild(node, [used](engine::ParticleSystem* particles) { particles->setVisible(used); });
}

// Removes nothing at once; it marks each system to be removed when it finishes.
void Utils::setParticleAutoRelese(engine::Node* node) {
    forEachParticleChild(node,
                         [](engine::ParticleSystem* particles) { particles->setAutoRemoveOnFinish(true); });
}

bool Utils::isParticleUsed(engine::Node* node) {
    bool anyVisible = false;
    forEachParticleChild(node, [&anyVisible](engine::ParticleSystem* particles) {
        anyVisible = anyVisible || particles->isVisible();
    });
    return !(anyVisible && node->isVisible());
}

void Utils::setButtonLabelChangeVertical(engine::ControlButton* button) {
    makeTitleVertical(button);
}

void Utils::setButtonLabelChangeVertical(CCSpriteButton* button) {
    makeTitleVertical(button);
}
