/*
 * Loads every guide overlay layout once and keeps the resulting node, with its timeline player, in
 * two dictionaries that share one numeric key. init walks the row table and hands each row to
 * initCCBFILE, and the getters and removeGray then work by key alone. A press on an overlay button
 * arrives here too, because the registry is the owner given to the loader, and is passed on to the
 * guide controller through the route stored with the button.
 */
#include "manager/ui/Guide/GuideReviseLogic.h"

#include <string>

#include "data/DataManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/GuideOverlayTable.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace {
constexpr const char* kCompiledExtension = ".ccbi";
} // namespace

const std::vector<GuideOverlayRow>& GuideReviseLogic::overlayRows() {
    // The keys are the guide tasks whose steps show the overlay, except 20
    // (the first-login cover), 130 (the task-524 gathering) and 131 (the daily
    // gameplay of task 2011). 900 is named twice: the task-901 overlay, loaded
    // later, is the one kept.
    static const std::vector<GuideOverlayRow> rows = {
        {"20130603/Files/Guide/UIGuideNew", 20},      {"20130603/Files/Guide/UIGuideTask115", 115},
        {"20130603/Files/Guide/UIGuideTask117", 117}, {"20130603/Files/Guide/UIGuideTask120", 120},
        {"20130603/Files/Guide/UIGuideTask900", 900}, {"20130603/Files/Guide/UIGuideTask904", 904},
        {"20130603/Files/Guide/UIGuideTask902", 902}, {"20130603/Files/Guide/UIGuideTask132", 132},
        {"20130603/Files/Guide/UIGuideTask524", 130}, {"20130603/Files/Guide/UIGuideTask138", 139},
        {"20130603/Files/Guide/UIGuideTask901", 900}, {"20130603/Files/Guide/UIGuideTask908", 177},
        {"20130603/Files/Guide/UIGuideTask907", 907}, {"20130603/Files/Guide/UIGuideTask2011", 131},
        {"20130603/Files/Guide/UIGuideTask909", 909}, {"20130603/Files/Guide/UIGuideTask911", 911},
        {"20130603/Files/Guide/UIGuideTask913", 686}, {"20130603/Files/Guide/UIGuideTask914", 140},
        {"20130603/Files/Guide/UIGuideTask912", 950}, {"20130603/Files/Guide/UIGuideTask915", 915},
    };
    return rows;
}

GuideReviseLogic* GuideReviseLogic::create() {
    return engine::createRef<GuideReviseLogic>();
}

// Both dictionaries are tested first because they stay null until init has run.
GuideReviseLogic::~GuideReviseLogic() {
    if (overlays)
        overlays->removeAllObjects();
    if (timelines)
        timelines->removeAllObjects();
}

// The dictionaries must exist before the loop, since initCCBFILE writes to them without a check. A
// layout that fails to load does not stop the loop or make init fail.
bool GuideReviseLogic::init() {
    overlays = engine::IntDictionary::create();
    timelines = engine::IntDictionary::create();
    for (const GuideOverlayRow& row : overlayRows())
        initCCBFILE(row.layout, row.key);
    return true;
}

void GuideReviseLogic::initCCBFILE(const char* path, int key) {
    // The rows name the layouts as the editor does; the package holds them compiled.
    engine::Node* node = CCBLoader::GetMe()->GetNode(std::string(path) + kCompiledExtension, this);
    if (!node) {
        engine::log("GuideReviseLogic: no overlay %s for key %d", path, key);
        ENGINE_CHECK_LINE();
        return;
    }
    // Row order matters for key 900: the task-900 overlay is stored first and the task-901 overlay
    // then takes its place. The timeline has to follow its node, so a replacement without a user
    // object also drops the earlier timeline; otherwise getAnimationManager(900) would return a
    // player for a node no longer kept.
    overlays->setObject(node, key);
    if (engine::Ref* timeline = node->getUserObject())
        timelines->setObject(timeline, key);
    else
        timelines->removeObjectForKey(key);
}

engine::Node* GuideReviseLogic::getGrayGuide(int key) const {
    return overlays ? overlays->objectForKeyAs<engine::Node>(key) : nullptr;
}

engine::LayoutAnimationManager* GuideReviseLogic::getAnimationManager(int key) const {
    return timelines ? timelines->objectForKeyAs<engine::LayoutAnimationManager>(key) : nullptr;
}

// Drops the overlay from the registry for good, along with its timeline. Taking an overlay off the
// screen while keeping it loaded is done by UIGuideLogic::removeGray instead.
void GuideReviseLogic::removeGray(int key) {
    if (overlays)
        overlays->removeObjectForKey(key);
    if (timelines)
        timelines->removeObjectForKey(key);
}

void GuideReviseLogic::onClickOverlayButton(const GuideOverlayButton& button, engine::Ref* /*sender*/,
                                            engine::ControlEvent /*event*/) {
    // The debug line is written before the switch is tested, so a press leaves its trace even
    // while the guide is off.
    engine::logAt(engine::LogLevel::Debug, "GuideReviseLogic::%s", button.handler.c_str());
    if (DataManager::getInstance()->guideOff)
        return;
    if (UIGuideLogic* guide = UIGuideLogic::getInstance())
        button.route.call(*guide);
}
