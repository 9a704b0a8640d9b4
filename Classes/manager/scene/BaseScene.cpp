/*
 * Gives full-screen layers their set-up, scene change, sheet loading and layout reading, with the
 * work passed on to the engine's shared director, frame cache and loader library. init fills
 * winSize and clears resLoaded, so it has to succeed before either is relied on. loadRes then
 * raises resLoaded, which subclasses and callers can query.
 */
#include "manager/scene/BaseScene.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

int temData = 0;

bool BaseScene::init() {
    // The engine's part runs first; when it fails, the size, touch and keys are left alone and the
    // caller gets false.
    if (!engine::Layer::init())
        return false;
    winSize = engine::Director::getInstance()->getWinSize();
    resLoaded = false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void BaseScene::toScene(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
}

void BaseScene::loadRes(const char* const* names, int count) {
    for (int i = 0; i < count; ++i) {
        engine::log("res name : %s", names[i]);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(names[i]);
    }
    // Raised even for a count of 0: it tells that loadRes has run.
    resLoaded = true;
}

void BaseScene::releaseRes(const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(names[i]);
}

engine::Node* BaseScene::createCocosBuilder(const std::string& path, const std::string& className,
                                            engine::NodeLoader* loader) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // The given loader holds the name even where the engine has one of its own.
    library->unregisterNodeLoader(className);
    library->registerNodeLoader(className, loader);
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    return reader->readNodeGraphFromFile(path, this);
}

void BaseScene::sendData(const std::string& text) {
    (void)text;
    temData = 0;
}
