// The display mode (high or low definition), the sizes, scales and positions
// that depend on it, and the layout folder of each mode.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"

namespace {

// The settings window's setting number of the display mode, in both places
// of the key.
constexpr int kDisplayModeSetting = 12;
// No choice stored yet.
constexpr int kNoChoice = -1;

// Densities below 1 (a missing host method answers 0) are taken as this.
constexpr float kDefaultDensity = 320.0f;
// Screens of at least this diagonal use high definition.
constexpr float kHighDefinitionInches = 5.0f;

// The two design sizes differ by this ratio on both axes: 1280 / 960 and 720 / 540 are each 4/3.
constexpr float kHighDefinitionScale = 4.0f / 3.0f;

// The closing slash is part of the match, so a path that already lies in Files_mini is not matched
// again by switchPath.
const char* const kFullLayouts = "20130603/Files/";
const char* const kReducedLayouts = "20130603/Files_mini/";

// Gives "idset_12:12". The text must stay as it is, or a choice stored under it is no longer
// found.
std::string displayModeKey() {
    char key[32];
    std::snprintf(key, sizeof key, "idset_%d:%d", kDisplayModeSetting, kDisplayModeSetting);
    return key;
}

// Keeps the divisions in setGameHD away from zero when no density is reported.
float density(float reported) {
    return reported < 1.0f ? kDefaultDensity : reported;
}

// The value of the mode in force.
template <class T> T byMode(const T& high, const T& low) {
    // The mode is looked up on each call, so the sizes follow m_bIsHD as soon as it changes. Both
    // values are built before one is picked.
    return Utils::isHD() ? high : low;
}

} // namespace

void Utils::setGameHD() {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    const engine::Size frame = view->getFrameSize();
    const float w = frame.width;
    const float h = frame.height;
    // The game is played in landscape.
    if (w < h)
        view->setFrameSize(h, w);

    // w and h still hold the sizes read before the swap, so each is divided by the density of its
    // own axis. 1280 x 720 at density 320 gives 4 by 2.25 inches, a diagonal of about 4.59 and low
    // definition; at density 160 the diagonal is about 9.18, which is high.
    const float x = w / density(getDevicePPIX());
    const float y = h / density(getDevicePPIY());
    const float inches = static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y)));
    engine::log("SCREE INCH : %f", inches);
    const int measured = inches >= kHighDefinitionInches ? 1 : 0;
    engine::log("ISHD:%d", measured);

    engine::StoredSettings& settings = engine::StoredSettings::getInstance();
    const std::string key = displayModeKey();
    const int stored = settings.getIntegerForKey(key, kNoChoice);
    int chosen = measured;
    // The measurement decides only while nothing is stored. It is then saved, so later runs keep
    // that mode even if the screen measures differently. A stored value other than 0 and kNoChoice
    // counts as high definition.
    if (stored == kNoChoice) {
        settings.setIntegerForKey(key, measured);
        settings.flush();
    } else {
        chosen = stored != 0 ? 1 : 0;
    }

    engine::log("ISHD:%d", chosen);
    // Has to come before setDesignResolutionSize, whose arguments are chosen through isHD().
    CustomAssetManager::sharedAssetManager()->m_bIsHD = chosen != 0;
    engine::log("%s", chosen ? "hd-game" : "low-game");
    view->setDesignResolutionSize(getGameLogicW(), getGameLogicH(), engine::ResolutionPolicy::NoBorder);
}

bool Utils::isHD() {
    return CustomAssetManager::sharedAssetManager()->m_bIsHD;
}

float Utils::getGameLogicW() {
    return byMode(1280.0f, 960.0f);
}

float Utils::getGameLogicH() {
    return byMode(720.0f, 540.0f);
}

float Utils::getGameLogicHalfW() {
    return getGameLogicW() / 2;
}

float Utils::getGameLogicHalfH() {
    return getGameLogicH() / 2;
}

float Utils::getDirButtonW() {
    return byMode(300.0f, 225.0f);
}

float Utils::getDirButtonH() {
    return byMode(300.0f, 225.0f);
}

engine::Point Utils::getDirButtonDefaultPosition() {
    return byMode(engine::Point(200, 180), engine::Point(160, 140));
}

engine::Point Utils::getQuickLayerHeightPoint() {
    return byMode(engine::Point(51, 22), engine::Point(20, 10));
}

engine::Point Utils::getUIGuideIcon() {
    return byMode(engine::Point(392, 402), engine::Point(232, 302));
}

float Utils::getGameLogicScale() {
    return byMode(kHighDefinitionScale, 1.0f);
}

float Utils::getUIScaleLow() {
    return byMode(1.0f, 0.8f);
}

// Tells how far the frame's proportions depart from the design's: 1 when they agree, less
// otherwise. A 2400 x 1080 frame in high definition gives 1.875 and 1.5, so 0.8.
float Utils::getGameSC() {
    const engine::Size frame = engine::GLView::sharedOpenGLView()->getFrameSize();
    const float sx = frame.width / getGameLogicW();
    const float sy = frame.height / getGameLogicH();
    const float larger = std::max(sx, sy);
    return larger > 0 ? std::min(sx, sy) / larger : 1.0f;
}

// In low definition the node keeps the scale it has; it is not set back to 1.
void Utils::setNodeScale(engine::Node* node, float scale) {
    if (node && isHD())
        node->setScale(scale);
}

void Utils::setNodeScale(engine::Node* node, float highScale, float lowScale) {
    if (node)
        node->setScale(byMode(highScale, lowScale));
}

// The counterpart for low definition: in high definition the node is left untouched.
void Utils::setNodeScaleToLow(engine::Node* node, float scale) {
    if (node && !isHD())
        node->setScale(scale);
}

void Utils::setUINodeScaleToLow(engine::Node* node) {
    setNodeScaleToLow(node, getUIScaleLow());
}

void Utils::setNodePositionY(engine::Node* node, float y) {
    if (node && isHD())
        node->setPositionY(y);
}

void Utils::setMapScale(engine::Node* map) {
    if (!map)
        return;
    map->setScale(byMode(kHighDefinitionScale, 1.0f));
    engine::log("pMap->getScale() = %f", map->getScale());
}

void Utils::mapScaleHelper(engine::Node* map) {
    if (!map)
        return;
    if (isHD())
        setMapScale(map);
    else
        map->setScale(1.0f);
}

// In low definition "20130603/Files/a.ccbi" becomes "20130603/Files_mini/a.ccbi". A path without
// the folder comes back unchanged, as does every path in high definition.
std::string Utils::switchPath(const std::string& layoutPath) {
    std::string path = layoutPath;
    if (!isHD()) {
        // Wherever the folder stands in the path, that occurrence is replaced.
        const std::string::size_type at = path.find(kFullLayouts);
        if (at != std::string::npos)
            path.replace(at, std::char_traits<char>::length(kFullLayouts), kReducedLayouts);
    }
    engine::log("ccb path:%s", path.c_str());
    return path;
}
