/*
 * Builds progress bars from one or two sprites and ties their input registration to their time in
 * the running scene. onEnter adds the bar to the touch and keypad dispatchers and onExit removes
 * it from both, so the two must stay paired.
 */
#include "common/custom/CustomProgressBar.h"

#include "common/custom/CreateWith.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

CustomProgressBar* CustomProgressBar::create(engine::Sprite* sprite) {
    return createWith<CustomProgressBar>([&](CustomProgressBar* bar) { return bar->initWithSprite(sprite); });
}

CustomProgressBar* CustomProgressBar::createCustomProgressBar(engine::Sprite* bar,
                                                              engine::Sprite* background) {
    CustomProgressBar* progress = create(bar);
    if (progress && background) {
        // Order -1 puts the background behind the bar.
        progress->addChild(background, -1);
        const engine::Size size = bar->getContentSize();
        // Child positions count from the bar's lower left corner, so half the size is its centre:
        // (100, 10) for a 200 by 20 bar.
        background->setPosition(engine::Point(size.width / 2, size.height / 2));
    }
    return progress;
}

CustomProgressBar* CustomProgressBar::createCustomProgressBarForFrameName(const char* fgFrameName,
                                                                          const char* bgFrameName) {
    engineAssert(fgFrameName != nullptr, "fgFrameName == NULL");
    // Still answers null if the assertion lets execution continue.
    if (!fgFrameName)
        return nullptr;
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(fgFrameName);
    // Without a background name the foreground frame serves for both sprites.
    engine::Sprite* background =
        engine::Sprite::createWithSpriteFrameName(bgFrameName ? bgFrameName : fgFrameName);
    return createCustomProgressBar(bar, background);
}

CustomProgressBar::~CustomProgressBar() = default;

void CustomProgressBar::onEnter() {
    engine::ProgressTimer::onEnter();
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    director->getKeypadDispatcher()->addDelegate(this);
}

void CustomProgressBar::onExit() {
    engine::Director* director = engine::Director::getInstance();
    // The cast names the touch interface among the bar's several bases.
    director->getTouchDispatcher()->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    director->getKeypadDispatcher()->removeDelegate(this);
    engine::ProgressTimer::onExit();
}

bool CustomProgressBar::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch, (void)event;
    // Declining the touch lets it travel on to other delegates, even though the bar registered as
    // swallowing.
    return false;
}
