/*
 * Builds the entry box in two stages. While a layout is read, the loader's handlers copy the
 * properties they know by name into the box's fields; when the node is complete, `onNodeLoaded`
 * does the real initialisation from those fields and moves the text nodes into a clipping layer.
 * Later `openCustomNumEditBox` shows the keypad, using the same window again for as long as it has
 * a parent and making a new one otherwise.
 */
#include "common/custom/ui/CustomEditBox.h"

#include <vector>

#include "common/custom/CreateWith.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/mall/UICalculators.h"
#include "manager/ui/uimain/mall/UICalculatorsLogic.h"

CustomEditBox* CustomEditBox::create() {
    return createWith<CustomEditBox>([](CustomEditBox* box) { return box->init(); });
}

bool CustomEditBox::init() {
    return true;
}

void CustomEditBox::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The position is read first and set again afterwards, so the box stays where it is whatever
    // the initialisation does to it.
    const engine::Point position = getPosition();
    engine::Scale9Sprite* background = m_pSpriteFrame
                                           ? engine::Scale9Sprite::createWithSpriteFrame(m_pSpriteFrame)
                                           : engine::Scale9Sprite::create();
    initWithSizeAndBackgroundSprite(m_preferredSize, background);
    setPosition(position);
    // The anchor's x also picks the alignment: 0 gives left, 0.5 centre and 1 right, while 0.4
    // still counts as left.
    const float x = m_labelAnchorPoint.x;
    setTextAlignment(x < 0.5f ? engine::kTextAlignmentLeft
                              : (x > 0.5f ? engine::kTextAlignmentRight : engine::kTextAlignmentCenter));
    setText(m_strTitle);
    setFont(m_strFontName, static_cast<float>(m_nFontSize));
    setFontColor(m_fontColor);
    setAnchorPoint(m_labelAnchorPoint);
    // A loaded box starts as a number box; the "0" placeholder gives way to the title on the next
    // line.
    initNumber(kDefaultMaxLength, "0", false);
    setPlaceHolder(m_strTitle);
    // The frame is held without ownership, so the pointer is dropped once the background has been
    // made from it.
    m_pSpriteFrame = nullptr;
    addCutLayer();
}

void CustomEditBox::initString(int maxLength, const char* placeholder) {
    setMaxLength(maxLength);
    if (placeholder)
        setPlaceHolder(placeholder);
    setInputMode(engine::kEditBoxInputModeAny);
}

void CustomEditBox::initNumber(int maxLength, const char* placeholder, bool password) {
    setMaxLength(maxLength);
    if (placeholder)
        setPlaceHolder(placeholder);
    setInputMode(engine::kEditBoxInputModeNumeric);
    setInputFlag(password ? engine::kEditBoxInputFlagPassword
                          : engine::kEditBoxInputFlagInitialCapsAllCharacters);
    setReturnType(engine::kKeyboardReturnTypeGo);
}

void CustomEditBox::addCutLayer() {
    CustomCutLayer* cut = CustomCutLayer::create();
    if (!cut)
        return;
    // A box 200 wide gets a clipping width of 195.
    cut->setContentSize(engine::Size(getContentSize().width - kCutMargin, getContentSize().height));
    cut->setAnchorPoint(engine::Point(0, 0));
    // The children are gathered first, because removing them changes the array being walked, and
    // held strongly, because the box's own reference ends with the removal. Nine-slice children
    // stay in the box, so the background is not clipped.
    std::vector<engine::RefPtr<engine::Node>> moved;
    if (engine::Array* children = getChildren()) {
        for (std::size_t i = 0; i < children->count(); ++i) {
            auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
            if (!dynamic_cast<engine::Scale9Sprite*>(child))
                moved.emplace_back(child);
        }
    }
    for (const engine::RefPtr<engine::Node>& child : moved) {
        const int zOrder = child->getZOrder();
        // False leaves the child's running actions and callbacks alone, as it is only changing
        // parents.
        removeChild(child.get(), false);
        cut->addChild(child.get(), zOrder);
    }
    addChild(cut);
    m_pCutLayer = cut;
}

void CustomEditBox::openCustomNumEditBox() {
    UICalculatorsLogic* logic = nullptr;
    // A keypad its parent let go may live on in the covering list; it is
    // built again rather than shown nowhere.
    UICalculators* keypad = m_pCalculators.get();
    if (keypad && keypad->getParent()) {
        keypad->setIsClickAndVisible(true, true);
        logic = keypad->getLogic();
    } else {
        engine::Node* parent = getParent();
        if (!parent)
            return;
        engine::Node* node = CCBLoader::GetMe()->GetNode(UICalculators::kLayoutFile, parent);
        auto* window = dynamic_cast<UICalculators*>(node);
        if (!window)
            return;
        m_pCalculators = window;
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        auto* game = running ? dynamic_cast<GameScene*>(running->getChildByTag(GAME_SCENE_TAG)) : nullptr;
        if (game && game->getUIMain())
            game->getUIMain()->addChild(window);
        // Without a game HUD the window goes beside the box, into the box's own parent. Centring
        // needs a parent, so it comes after this.
        if (!window->getParent())
            parent->addChild(window);
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
        logic = UICalculatorsLogic::createUICalculatorsLogic();
        logic->initView(window, this);
        window->setUICalculatorsLogic(logic);
    }
    // `initData` runs at each opening that gets this far, for a keypad shown again as for a new
    // one.
    if (logic)
        logic->initData();
}

CustomEditBoxLoader* CustomEditBoxLoader::loader() {
    return engine::makeNodeLoader<CustomEditBoxLoader>();
}

engine::Node* CustomEditBoxLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CustomEditBox::create();
}

void CustomEditBoxLoader::handlePosition(engine::Node*, engine::Node*, const std::string&,
                                         const engine::Point&, engine::LayoutReader*) {}

void CustomEditBoxLoader::handlePoint(engine::Node* node, engine::Node*, const std::string& name,
                                      const engine::Point& point, engine::LayoutReader*) {
    if (name == "labelAnchorPoint")
        static_cast<CustomEditBox*>(node)->setCustomLabelAnchorPoint(point);
}

void CustomEditBoxLoader::handleSize(engine::Node* node, engine::Node*, const std::string& name,
                                     const engine::Size& size, engine::LayoutReader*) {
    // The name has to match the layout's spelling letter by letter, single r included; changing it
    // here alone would leave the preferred size unset.
    if (name == "preferedSize")
        static_cast<CustomEditBox*>(node)->setCustomPreferredSize(size);
}

void CustomEditBoxLoader::handleFloatScale(engine::Node* node, engine::Node*, const std::string& name,
                                           float value, engine::LayoutReader*) {
    // The fraction is cut off: 23.9 is stored as 23. The `|1` is part of the name, so the same
    // property with another suffix is ignored.
    if (name == "titleTTFSize|1")
        static_cast<CustomEditBox*>(node)->setCustomFontSize(static_cast<int>(value));
}

void CustomEditBoxLoader::handleCheck(engine::Node*, engine::Node*, const std::string&, bool,
                                      engine::LayoutReader*) {}

void CustomEditBoxLoader::handleSpriteFrame(engine::Node* node, engine::Node*, const std::string& name,
                                            engine::SpriteFrame* frame, engine::LayoutReader*) {
    // A null frame is passed over, and a box that gets none is built on an empty nine-slice
    // sprite.
    if (name == "backgroundSpriteFrame|1" && frame)
        static_cast<CustomEditBox*>(node)->setCustomSpriteFrame(frame);
}

void CustomEditBoxLoader::handleColour3(engine::Node* node, engine::Node*, const std::string& name,
                                        const engine::Colour3B& colour, engine::LayoutReader*) {
    if (name == "titleColor|1")
        static_cast<CustomEditBox*>(node)->setCustomFontColor(colour);
}

void CustomEditBoxLoader::handleFontTTF(engine::Node* node, engine::Node*, const std::string& name,
                                        const std::string& font, engine::LayoutReader*) {
    if (name == "titleTTF|1")
        static_cast<CustomEditBox*>(node)->setCustomFontName(font);
}

void CustomEditBoxLoader::handleString(engine::Node* node, engine::Node*, const std::string& name,
                                       const std::string& text, engine::LayoutReader*) {
    if (name == "title|1")
        static_cast<CustomEditBox*>(node)->setCustomTitle(text);
}
