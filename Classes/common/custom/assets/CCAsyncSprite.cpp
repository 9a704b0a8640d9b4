/*
 * Starts as an empty sprite, asks the asset manager for its picture when a timer fires, and takes
 * the texture in a callback. The name given to init is used for the load and again at destruction
 * to drop the record.
 */
#include "common/custom/assets/CCAsyncSprite.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "engine/graphics/Texture2D.h"

CCAsyncSprite* CCAsyncSprite::create(const std::string& name) {
    return create(name, 0.0f);
}

CCAsyncSprite* CCAsyncSprite::create(const std::string& name, float delay) {
    auto* sprite = new CCAsyncSprite();
    if (!sprite->init(name, delay)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

CCAsyncSprite::~CCAsyncSprite() {
    // existingAssetManager() does not create one, so a sprite destroyed after the manager's purge
    // does nothing here.
    if (CustomAssetManager* assets = CustomAssetManager::existingAssetManager())
        assets->disposeAssets(kAssetAsyncSprite, m_strName);
}

bool CCAsyncSprite::init(const std::string& name) {
    return init(name, 0.0f);
}

bool CCAsyncSprite::init(const std::string& name, float delay) {
    if (!engine::Sprite::init())
        return false;
    m_strName = name;
    schedule(&CCAsyncSprite::startLoading, delay);
    scheduleUpdate();
    return true;
}

void CCAsyncSprite::startLoading(float /*dt*/) {
    CustomAssetManager::sharedAssetManager()->asyncLoadAssetToTextureCache(
        m_strName, kAssetAsyncSprite, this,
        static_cast<CustomAssetManager::AssetCallback>(&CCAsyncSprite::asynsLoadingCallBack));
    // The load starts once.
    pauseSchedulerAndActions();
}

void CCAsyncSprite::asynsLoadingCallBack(engine::Ref* texture) {
    // A null texture fails the cast and leaves the sprite empty.
    if (auto* picture = dynamic_cast<engine::Texture2D*>(texture))
        initWithTexture(picture);
}
