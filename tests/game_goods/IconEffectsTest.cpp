/*
 * Checks the helpers that dress engine nodes: icon and portrait textures, currency frames, name
 * colours, grey shading, fades, particle effects and vertical button titles. Set-up writes one
 * small picture to the package folder. The tests then call a helper and read the outcome back from
 * the node, the texture and frame caches, the action manager or the captured log. Icon ids are
 * also recorded in a list shared by all of Utils, which the base fixture empties around each test.
 * Many helpers are also called with null, which they must ignore or refuse.
 */
#include <string>
#include <vector>

#include "GoodsFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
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
#include "engine/scene/ActionManager.h"
#include "engine/scene/actions/PropertyActions.h"
#include "engine/ui/ControlButton.h"
#include "support/ImageFixtures.h"

using engine::RefPtr;

namespace {

// The file that icon id 5 resolves to. The same relative path is its key in the texture cache.
const char kIcon5[] = "images/icon1/5-09_0_00_00_00_0_0_1_0.png";

class IconEffectsTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        // Width and height differ, so a helper that swapped them would be noticed. This has to
        // follow the base set-up, which prepares the package folder.
        picture(kIcon5, 2, 3);
    }
    void TearDown() override {
        // The vertical title test switches the font system to FreeType; the reset keeps that from
        // reaching later tests.
        engine::LabelFontSystem::getInstance().reset();
        GoodsTest::TearDown();
    }

    // A picture of that size in the package folder.
    void picture(const std::string& name, int width, int height) {
        temp.write("package/" + name, testsupport::asText(testsupport::makePng(width, height)));
    }
    static engine::TextureCache& textures() { return *engine::TextureCache::getInstance(); }
    // Looks only at what is already cached: it gives null for an icon that was cleared, even
    // though its file still exists.
    static engine::Texture2D* cached(const std::string& name) { return textures().textureForKey(name); }
    static void drain() { engine::AutoreleasePool::instance().drain(); }
};

} // namespace

TEST_F(IconEffectsTest, IconTexturesAreRememberedUntilCleared) {
    // Id 0 means no icon: nothing is loaded and nothing is recorded.
    EXPECT_EQ(Utils::getTexture2DByIconID(0), nullptr);
    EXPECT_TRUE(Utils::m_vectUIIcon.empty());

    engine::Texture2D* icon = Utils::getTexture2DByIconID(5);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Utils::getTexture2DByIconID(5), icon);
    EXPECT_EQ(icon->getContentSize().width, 2);
    EXPECT_EQ(cached(kIcon5), icon);

    // A missing icon file gives the white texture, and is remembered as well.
    engine::Texture2D* missing = Utils::getTexture2DByIconID(6);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getKey(), engine::TextureCache::kWhiteImageKey);
    // The list records calls, not distinct icons, so 5 appears twice although the second call
    // returned the same texture.
    EXPECT_EQ(Utils::m_vectUIIcon, (std::vector<int>{5, 5, 6}));

    // Id 0 is the refused case here too, while an icon that was never loaded counts as success.
    EXPECT_FALSE(Utils::clearTexture2DByIconID(0));
    EXPECT_TRUE(Utils::clearTexture2DByIconID(7)) << "an icon never loaded is no error";
    Utils::clearUIIcon();
    EXPECT_TRUE(Utils::m_vectUIIcon.empty());
    EXPECT_EQ(cached(kIcon5), nullptr);
    // Icon 6 had been given the white texture, so clearing the recorded icons must not take that
    // one out of the cache.
    EXPECT_NE(cached(engine::TextureCache::kWhiteImageKey), nullptr) << "the built-in texture stays";
}

TEST_F(IconEffectsTest, SpritesAndButtonsShowTheWholeIcon) {
    RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    // The cast picks an overload, since a bare nullptr would fit both the sprite and the button
    // version.
    EXPECT_FALSE(Utils::setTexture2DByIconID(static_cast<engine::Sprite*>(nullptr), 5));
    EXPECT_TRUE(Utils::m_vectUIIcon.empty()) << "nothing is loaded for a null sprite";
    EXPECT_FALSE(Utils::setTexture2DByIconID(sprite.get(), 0));
    ASSERT_TRUE(Utils::setTexture2DByIconID(sprite.get(), 5));
    EXPECT_EQ(sprite->getTexture(), cached(kIcon5));
    // The visible rectangle must grow to the full 2 by 3 picture; a sprite created empty would
    // otherwise go on showing nothing.
    EXPECT_EQ(sprite->getTextureRect().size.width, 2);
    EXPECT_EQ(sprite->getTextureRect().size.height, 3);

    RefPtr<engine::Scale9Sprite> slices(Utils::getScale9SpriteByIconID(5));
    ASSERT_TRUE(slices);
    EXPECT_EQ(slices->getOriginalSize().height, 3);
    // Unlike the texture look-up, which gives null for id 0, this returns an object that callers
    // can use.
    RefPtr<engine::Scale9Sprite> empty(Utils::getScale9SpriteByIconID(0));
    ASSERT_TRUE(empty) << "icon 0 gives an empty nine-slice";
    EXPECT_EQ(empty->getOriginalSize().width, 0);

    RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    EXPECT_FALSE(Utils::setTexture2DByIconID(static_cast<engine::ControlButton*>(nullptr), 5));
    ASSERT_TRUE(Utils::setTexture2DByIconID(button.get(), 5));
    // Without a state argument the picture goes to the normal state.
    engine::Scale9Sprite* normal = button->getBackgroundSpriteForState(engine::kControlStateNormal);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getOriginalSize().width, 2);
    // Another state when asked for.
    ASSERT_TRUE(Utils::setTexture2DByIconID(button.get(), 5, engine::kControlStateSelected));
    engine::Scale9Sprite* selected = button->getBackgroundSpriteForState(engine::kControlStateSelected);
    // The selected state gets a nine-slice of its own, and the one for the normal state stays in
    // place.
    EXPECT_NE(selected, normal);
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal), normal);
}

TEST_F(IconEffectsTest, CurrencyFramesFollowTheMoneyType) {
    // The sheet holds four frames of 10 by 10 side by side; frame 3, for example, starts at x =
    // 20.
    picture("coins.png", 40, 10);
    engine::Texture2D* sheet = textures().addImage("coins.png");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= 4; ++n)
        frames->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, engine::Rect((n - 1) * 10, 0, 10, 10)),
            "UI_n_Common_Icon_Coin_" + std::to_string(n) + ".png");
    // Types 0, 1 and 2 map to frames 1, 3 and 4. Other values, negative ones included, fall back
    // to frame 2.
    const struct {
        int moneyType;
        int frame;
    } cases[] = {{0, 1}, {1, 3}, {2, 4}, {7, 2}, {-1, 2}, {3, 2}};
    RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    for (const auto& c : cases) {
        ASSERT_TRUE(Utils::setTextureMoney2DByType(sprite.get(), c.moneyType)) << c.moneyType;
        EXPECT_TRUE(sprite->isFrameDisplayed(
            frames->spriteFrameByName("UI_n_Common_Icon_Coin_" + std::to_string(c.frame) + ".png")))
            << c.moneyType;
    }
    EXPECT_FALSE(Utils::setTextureMoney2DByType(nullptr, 0));
    frames->removeSpriteFrameByName("UI_n_Common_Icon_Coin_1.png");
    // Type 0 needs the frame just removed. The call fails and the sprite keeps frame 2, left from
    // the last case of the loop.
    EXPECT_FALSE(Utils::setTextureMoney2DByType(sprite.get(), 0));
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->spriteFrameByName("UI_n_Common_Icon_Coin_2.png")));
}

TEST_F(IconEffectsTest, APortraitReplacesTheSpritePictureWhenItLoads) {
    picture("images/icon1/Icon_Head_3.png", 4, 5);
    RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    ASSERT_TRUE(Utils::setTexture2DByIconID(sprite.get(), 5));
    Utils::setTexture2DByPlayerHeadID(sprite.get(), 9);
    // Portrait 9 has no file. Icons fall back to the white texture in that situation, but a
    // portrait leaves the sprite as it was.
    EXPECT_EQ(sprite->getTexture(), cached(kIcon5)) << "a missing portrait changes nothing";
    Utils::setTexture2DByPlayerHeadID(sprite.get(), 3);
    EXPECT_EQ(sprite->getTexture(), cached("images/icon1/Icon_Head_3.png"));
    // The sprite takes the size of the portrait, 5 high, in place of the icon's 3.
    EXPECT_EQ(sprite->getContentSize().height, 5);
    Utils::setTexture2DByPlayerHeadID(nullptr, 3);
}

TEST_F(IconEffectsTest, NameColours) {
    // The white used here has a blue value of 254, so comparing it with pure white would fail.
    const engine::Colour3B red(255, 0, 0), gold(231, 207, 0), green(0, 221, 36), grey(189, 189, 189),
        white(255, 255, 254);
    // The rows sit on both sides of each limit: below -5 is red, -5 to 5 gold, 6 to 20 green, and
    // above 20 grey.
    const struct {
        int difference;
        engine::Colour3B colour;
    } monsters[] = {{-10, red}, {-6, red},   {-5, gold}, {0, gold},  {5, gold},
                    {6, green}, {20, green}, {21, grey}, {100, grey}};
    for (const auto& c : monsters)
        EXPECT_TRUE(Utils::monsterNameColour(c.difference) == c.colour) << c.difference;
    // Only 1 and 2 have colours of their own; the other ids tested get the white.
    const struct {
        int id;
        engine::Colour3B colour;
    } ids[] = {{1, green}, {2, red}, {0, white}, {3, white}, {-1, white}};
    for (const auto& c : ids)
        EXPECT_TRUE(Utils::getColorForID(c.id) == c.colour) << c.id;
}

TEST_F(IconEffectsTest, GreyAndLightPrograms) {
    picture("sheet.png", 8, 8);
    // Shows a 4 by 3 part of the 8 by 8 sheet, so a change of program that reset the rectangle
    // would be caught below.
    RefPtr<engine::Sprite> sprite(engine::Sprite::create("sheet.png", engine::Rect(2, 2, 4, 3)));
    ASSERT_TRUE(sprite);

    // Planted before the call, so that the first GL check inside the helper finds it.
    engine::setGLError(engine::GL_ERROR_INVALID_OPERATION);
    // False turns the sprite grey; true, further down, brings the standard program back.
    Utils::graylightWithCCSprite(sprite.get(), false);
    engine::ShaderProgram* grey = sprite->getShaderProgram();
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey,
              engine::ShaderCache::getInstance()->programForKey(engine::ShaderCache::kPositionTextureColor));
    // The vertex stage is the standard one, so the grey effect lies in the fragment stage alone.
    // That stage weighs red, green and blue into a single brightness.
    EXPECT_EQ(grey->getVertexSource(), engine::ShaderProgram::positionTextureColorVert());
    EXPECT_NE(grey->getFragmentSource().find("dot(colour.rgb, vec3(0.299, 0.587, 0.114))"),
              std::string::npos);
    EXPECT_NE(grey->getFragmentSource().find("u_texture"), std::string::npos);
    EXPECT_EQ(grey->attributeIndex("a_position"), 0);
    EXPECT_EQ(grey->attributeIndex("a_color"), 1);
    EXPECT_EQ(grey->attributeIndex("a_texCoord"), 2);
    EXPECT_TRUE(grey->isLinked());
    EXPECT_TRUE(grey->areUniformsUpdated());
    drain();
    // The program is not shared through a cache, so it goes when the sprite is given another. The
    // grey pointer must not be used after the standard program is restored.
    EXPECT_EQ(grey->retainCount(), 1u) << "the sprite alone keeps the program";
    // The part of the picture shown stays.
    EXPECT_EQ(sprite->getTextureRect().origin.x, 2);
    EXPECT_EQ(sprite->getTextureRect().size.height, 3);
    // A pending GL error is logged with the step it was found after.
    EXPECT_EQ(capture.count("OpenGL error 0x0502 in Classes/common/utils/Utils graylightWithCCSprite 1415"),
              1u);
    // The error is logged once, and the later steps find nothing pending.
    EXPECT_EQ(capture.count("OpenGL error"), 1u);

    Utils::graylightWithCCSprite(sprite.get(), true);
    EXPECT_EQ(sprite->getShaderProgram(),
              engine::ShaderCache::getInstance()->programForKey(engine::ShaderCache::kPositionTextureColor));
    Utils::graylightWithCCSprite(nullptr, false);
}

TEST_F(IconEffectsTest, FadesReachEverySpriteBelowTheNode) {
    RefPtr<engine::Node> root(engine::Node::create());
    // The tree has a label below a sprite, and a sprite below a plain node. Fades therefore have
    // to pass through both kinds of parent.
    engine::Sprite* child = engine::Sprite::create();
    engine::LabelTTF* label = engine::LabelTTF::create("x", "Arial", 12);
    engine::Node* group = engine::Node::create();
    engine::Sprite* nested = engine::Sprite::create();
    root->addChild(child);
    child->addChild(label);
    root->addChild(group);
    group->addChild(nested);

    auto actions = [](engine::Node* node) { return node->getActionManager()->actionsOfTarget(node); };
    Utils::setFadeInOrOut(root.get(), false, 0.5f);
    // Plain nodes are walked through but get no action themselves.
    EXPECT_TRUE(actions(root.get()).empty());
    EXPECT_TRUE(actions(group).empty());
    for (engine::Node* node : {static_cast<engine::Node*>(child), static_cast<engine::Node*>(label),
                               static_cast<engine::Node*>(nested)}) {
        // The label is faded along with the sprites, and each node gets exactly one action.
        ASSERT_EQ(actions(node).size(), 1u);
        auto* fade = dynamic_cast<engine::FadeOut*>(actions(node)[0]);
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    }
    Utils::setFadeInOrOut(nested, true, 1.0f);
    // The node passed in is included when it is a sprite. The fade-in is added behind the fade-out
    // still present, not put in its place.
    ASSERT_EQ(actions(nested).size(), 2u);
    EXPECT_NE(dynamic_cast<engine::FadeIn*>(actions(nested)[1]), nullptr);
    Utils::setFadeInOrOut(nullptr, true, 1.0f);
}

TEST_F(IconEffectsTest, ParticleOperationsActOnTheParticleChildren) {
    RefPtr<engine::Node> effect(engine::Node::create());
    engine::ParticleSystem* first = engine::ParticleSystem::createWithTotalParticles(5);
    engine::Sprite* sprite = engine::Sprite::create();
    engine::ParticleSystem* second = engine::ParticleSystem::createWithTotalParticles(5);
    // A system further down is not the node's own.
    engine::ParticleSystem* deeper = engine::ParticleSystem::createWithTotalParticles(5);
    // The sprite stands between the two systems, which shows that other children are skipped
    // without ending the walk.
    effect->addChild(first);
    effect->addChild(sprite);
    effect->addChild(second);
    sprite->addChild(deeper);

    // In use while the node and one of its systems are visible.
    EXPECT_FALSE(Utils::isParticleUsed(effect.get()));
    // Only the systems directly below the node are switched; the sprite and the system under it
    // stay visible.
    Utils::setParticleUseState(effect.get(), false);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(deeper->isVisible());
    EXPECT_TRUE(Utils::isParticleUsed(effect.get()));
    Utils::setParticleUseState(effect.get(), true);
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_FALSE(Utils::isParticleUsed(effect.get()));
    effect->setVisible(false);
    EXPECT_TRUE(Utils::isParticleUsed(effect.get())) << "a hidden node is free whatever its systems show";
    // Null counts as free, as does a node without any systems, so a true result does not promise a
    // usable node.
    EXPECT_TRUE(Utils::isParticleUsed(nullptr));
    EXPECT_FALSE(Utils::isParticleUsed(sprite)) << "the sprite's own system is visible";
    RefPtr<engine::Node> bare(engine::Node::create());
    EXPECT_TRUE(Utils::isParticleUsed(bare.get()));

    // Only finished systems restart with the end-aware reset.
    first->setDuration(-1);
    second->setDuration(-1);
    first->update(0.5f);
    second->update(0.5f);
    // Makes the first system the finished one, while the second keeps running with 0.5 seconds
    // elapsed.
    first->stopSystem();
    Utils::resetParticleWithEnd(effect.get());
    EXPECT_TRUE(first->isActive());
    EXPECT_EQ(first->getElapsed(), 0);
    EXPECT_GT(second->getElapsed(), 0) << "a running system goes on";

    // The plain reset restarts all of them and shows the node.
    Utils::resetParticleSystem(effect.get());
    EXPECT_EQ(second->getElapsed(), 0);
    // The node was hidden above, so this visibility comes from the reset.
    EXPECT_TRUE(effect->isVisible());

    Utils::setParticleAutoRelese(effect.get());
    EXPECT_TRUE(first->isAutoRemoveOnFinish());
    EXPECT_TRUE(second->isAutoRemoveOnFinish());
    // Removal on finish is also limited to the node's direct children.
    EXPECT_FALSE(deeper->isAutoRemoveOnFinish());

    Utils::resetParticleSystem(nullptr);
    Utils::resetParticleWithEnd(nullptr);
    Utils::setParticleUseState(nullptr, true);
    Utils::setParticleAutoRelese(nullptr);
}

TEST_F(IconEffectsTest, VerticalTitlesNarrowEachStateLabel) {
    // The break tags are removed, both the opening and the closing form; a title without tags
    // keeps its text.
    const struct {
        const char* title;
        const char* cleaned;
    } cases[] = {{"A<br>B</br>C<br>", "ABC"}, {"Shop", "Shop"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        engine::Scale9Sprite* background = engine::Scale9Sprite::create();
        background->setPreferredSize(engine::Size(30, 120));
        RefPtr<engine::ControlButton> button(
            engine::ControlButton::create(engine::LabelTTF::create(c.title, "Arial", 20), background));
        ASSERT_TRUE(button);
        button->setTitleForState(c.title, engine::kControlStateNormal);
        // These labels start empty and with other font sizes, so the text and widths expected
        // below can only come from the call.
        engine::LabelTTF* highlighted = engine::LabelTTF::create("", "Arial", 16);
        engine::LabelTTF* disabled = engine::LabelTTF::create("", "Arial", 10);
        button->setTitleLabelForState(highlighted, engine::kControlStateHighlighted);
        button->setTitleLabelForState(disabled, engine::kControlStateDisabled);
        auto* normal =
            static_cast<engine::LabelTTF*>(button->getTitleLabelForState(engine::kControlStateNormal));
        // Read from the normal background before the call; the labels of all three states are
        // expected to take this height.
        const float height =
            button->getBackgroundSpriteForState(engine::kControlStateNormal)->getContentSize().height;

        Utils::setButtonLabelChangeVertical(button.get());
        // The expected width is the label's own font size plus 5: 20 gives 25, 16 gives 21 and 10
        // gives 15.
        const struct {
            engine::ControlState state;
            engine::LabelTTF* label;
            float width;
        } states[] = {{engine::kControlStateNormal, normal, 25},
                      {engine::kControlStateHighlighted, highlighted, 21},
                      {engine::kControlStateDisabled, disabled, 15}};
        for (const auto& s : states) {
            EXPECT_EQ(s.label->getString(), c.cleaned) << s.state;
            // The title stored for the state is checked as well as the label, since both have to
            // carry the cleaned text.
            ASSERT_NE(button->getTitleForState(s.state), nullptr);
            EXPECT_EQ(button->getTitleForState(s.state)->getString(), c.cleaned) << s.state;
            EXPECT_FLOAT_EQ(s.label->getDimensions().width, s.width) << s.state;
            EXPECT_FLOAT_EQ(s.label->getDimensions().height, height) << s.state;
            EXPECT_EQ(s.label->getVerticalAlignment(), engine::kVerticalTextAlignmentCenter) << s.state;
        }
    }

    // Labels that render through FreeType lay vertical titles out themselves.
    engine::LabelFontSystem::getInstance().setRendersWithFreeType(true);
    RefPtr<engine::ControlButton> button(engine::ControlButton::create("A<br>B", "Arial", 20));
    Utils::setButtonLabelChangeVertical(button.get());
    auto* label = static_cast<engine::LabelTTF*>(button->getTitleLabelForState(engine::kControlStateNormal));
    // The tags stay in the text and the width stays 0, so the helper has left this label alone.
    EXPECT_EQ(label->getString(), "A<br>B");
    EXPECT_FLOAT_EQ(label->getDimensions().width, 0);
    Utils::setButtonLabelChangeVertical(static_cast<engine::ControlButton*>(nullptr));
}
