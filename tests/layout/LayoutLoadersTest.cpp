// The standard loaders apply the property names of their node kinds, and a
// game-style loader can take single handlers over.
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleSystemQuad.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/ControlLoaders.h"
#include "engine/layout/ParticleSystemLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

LayoutNodeRecord node(const std::string& cls) {
    return LayoutNodeRecord(cls);
}

// Records a test failure on the wrong node kind but still returns null, because gtest's ASSERT
// macros only work in functions returning void. Callers that want to stop at that point check the
// result themselves.
template <class T> T* as(Node* n) {
    T* typed = dynamic_cast<T*>(n);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// A bitmap font with one glyph, character 65 or "A". The page name has no folder; its picture is
// written beside the font file in the test that uses it.
const char* kFont = "info face=\"F\" size=20\n"
                    "common lineHeight=24 base=20 scaleW=64 scaleH=64 pages=1\n"
                    "page id=0 file=\"glyphs.png\"\n"
                    "chars count=1\n"
                    "char id=65 x=0 y=0 width=10 height=16 xoffset=0 yoffset=4 xadvance=12 page=0 chnl=15\n";

} // namespace

// Builds a record tree, loads it through the standard loaders and reads the values back from the
// live nodes. Children are looked up by index, so the order in which they are added below is the
// order the checks rely on.
TEST_F(LayoutTest, NodeAndLayerKindsApplyTheirProperties) {
    // Values that come in pairs are given two different numbers, such as scale 2 and 3 or skew 7
    // and 8, so that swapped axes would be noticed.
    LayoutNodeRecord root = node("CCLayer");
    root.add(LayoutProperty::check("visible", true))
        .add(LayoutProperty::size("contentSize", 300, 200))
        .add(LayoutProperty::point("anchorPoint", 0.25f, 0.75f))
        .add(LayoutProperty::scaleLock("scale", 2, 3))
        .add(LayoutProperty::degrees("rotation", 15))
        .add(LayoutProperty::floatXY("skew", 7, 8))
        .add(LayoutProperty::integer("tag", static_cast<int32_t>(0xCCCBA001u)))
        .add(LayoutProperty::check("ignoreAnchorPointForPosition", false))
        .add(LayoutProperty::check("isTouchEnabled", true))
        .add(LayoutProperty::check("accelerometerEnabled", true))
        .add(LayoutProperty::check("keyboardEnabled", true));
    root.addChild(node("CCLayerColor")
                      .add(LayoutProperty::colour3("color", Colour3B(10, 20, 30)))
                      .add(LayoutProperty::byte("opacity", 40))
                      .add(LayoutProperty::blendFunc("blendFunc", 1, 1)));
    // Start and end values all differ, which catches a loader that sends both properties to the
    // same setter.
    root.addChild(node("CCLayerGradient")
                      .add(LayoutProperty::colour3("startColor", Colour3B(1, 2, 3)))
                      .add(LayoutProperty::colour3("endColor", Colour3B(4, 5, 6)))
                      .add(LayoutProperty::byte("startOpacity", 7))
                      .add(LayoutProperty::byte("endOpacity", 8))
                      .add(LayoutProperty::point("vector", 1, 0))
                      .add(LayoutProperty::check("touchEnabled", false)));
    // Left without properties on purpose: it shows what a loader does when the file says nothing.
    root.addChild(node("CCNode"));
    root.addChild(node("CCNode")
                      .add(LayoutProperty::degrees("rotationX", 5))
                      .add(LayoutProperty::degrees("rotationY", 6)));

    // Everything up to here only describes the tree; the nodes are created by this call.
    Node* loaded = read(root);
    auto* layer = as<Layer>(loaded);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), Size(300, 200));
    EXPECT_EQ(layer->getAnchorPoint(), Point(0.25f, 0.75f));
    EXPECT_EQ(layer->getScaleX(), 2);
    EXPECT_EQ(layer->getScaleY(), 3);
    EXPECT_EQ(layer->getRotation(), 15);
    EXPECT_EQ(layer->getSkewX(), 7);
    EXPECT_EQ(layer->getSkewY(), 8);
    // The value is above INT32_MAX, so it was stored as a negative int32. Comparing as unsigned
    // shows that all 32 bits survived, including the top one.
    EXPECT_EQ(static_cast<uint32_t>(layer->getTag()), 0xCCCBA001u);
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->isAccelerometerEnabled());
    // The property was given as true, so this is not merely a default left alone by a file that
    // never mentions it.
    EXPECT_FALSE(layer->isKeypadEnabled()) << "the desktop keyboard switch does nothing";

    auto* colour = as<ColourLayer>(layer->getChildAt(0));
    EXPECT_EQ(colour->getColor(), Colour3B(10, 20, 30));
    EXPECT_EQ(colour->getOpacity(), 40);
    EXPECT_EQ(colour->getBlendFunc(), (BlendFunc{1, 1}));
    auto* gradient = as<GradientLayer>(layer->getChildAt(1));
    EXPECT_EQ(gradient->getStartColor(), Colour3B(1, 2, 3));
    EXPECT_EQ(gradient->getEndColor(), Colour3B(4, 5, 6));
    EXPECT_EQ(gradient->getStartOpacity(), 7);
    EXPECT_EQ(gradient->getEndOpacity(), 8);
    EXPECT_EQ(gradient->getVector(), Point(1, 0));
    // A plain node keeps the engine's defaults.
    Node* plain = layer->getChildAt(2);
    // Guards against a loader that sets values of its own or carries over something from the nodes
    // loaded before it.
    EXPECT_EQ(plain->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(plain->getTag(), kNodeTagInvalid);
    // The two rotation axes arrive as separate properties here, unlike the single "rotation" of
    // the layer above.
    EXPECT_EQ(layer->getChildAt(3)->getRotationX(), 5);
    EXPECT_EQ(layer->getChildAt(3)->getRotationY(), 6);
}

// Sprite frames are named by a sheet and a frame. The cases cover a frame taken from a sheet, a
// whole picture with an empty sheet name, and a frame that does not exist.
TEST_F(LayoutTest, PictureKindsTakeFramesFromSheetsOrWholePictures) {
    // The pointer is kept so that the sprite can be checked for showing this very frame, not just
    // one of the same size.
    SpriteFrame* icon = frame("icons/sword.png", 20, 24);
    png("pictures/bg.png", 32, 16);
    png("particles/fire.png", 8, 8);
    LayoutNodeRecord root = node("CCNode");
    root.addChild(node("CCSprite")
                      .add(LayoutProperty::spriteFrame("displayFrame", "icons.plist", "icons/sword.png"))
                      .add(LayoutProperty::byte("opacity", 128))
                      .add(LayoutProperty::colour3("color", Colour3B(255, 0, 0)))
                      .add(LayoutProperty::flip("flip", true, false))
                      .add(LayoutProperty::blendFunc("blendFunc", 770, 1)));
    root.addChild(node("CCSprite").add(LayoutProperty::spriteFrame("displayFrame", "", "pictures/bg.png")));
    // A missing picture must not stop the load: the node is still created, so the indexes of the
    // children after it stay the same.
    root.addChild(
        node("CCSprite").add(LayoutProperty::spriteFrame("displayFrame", "icons.plist", "missing.png")));
    // The preferred size differs from the picture's 32 by 16, and the four insets differ from each
    // other, so that sizes and sides cannot be mixed up unnoticed.
    root.addChild(node("CCScale9Sprite")
                      .add(LayoutProperty::spriteFrame("spriteFrame", "", "pictures/bg.png"))
                      .add(LayoutProperty::size("preferedSize", 100, 50))
                      .add(LayoutProperty::floatValue("insetLeft", 4))
                      .add(LayoutProperty::floatValue("insetTop", 3))
                      .add(LayoutProperty::floatValue("insetRight", 5))
                      .add(LayoutProperty::floatValue("insetBottom", 2))
                      .add(LayoutProperty::colour3("color", Colour3B(0, 255, 0))));
    // The emitter is set to radius mode yet also receives a gravity. Both are expected to be
    // stored, so a file can carry the values of either mode.
    root.addChild(
        node("CCParticleSystemQuad")
            .add(LayoutProperty::integerLabeled("emitterMode", 1))
            .add(LayoutProperty::integer("totalParticles", 40))
            .add(LayoutProperty::floatValue("emissionRate", 12))
            .add(LayoutProperty::floatValue("duration", -1))
            .add(LayoutProperty::point("posVar", 3, 4))
            .add(LayoutProperty::point("gravity", 0, -10))
            .add(LayoutProperty::floatVar("life", 2, 0.5f))
            .add(LayoutProperty::floatVar("endRadius", 30, 3))
            .add(LayoutProperty::colour4FVar("startColor", Colour4F(1, 0.5f, 0, 1), Colour4F(0, 0, 0.25f, 0)))
            .add(LayoutProperty::texture("texture", "particles/fire.png")));
    // The count comes straight from the file, so the loader has to check it before the particle
    // system reserves memory for that many.
    root.addChild(node("CCParticleSystemQuad").add(LayoutProperty::integer("totalParticles", 2000000000)));

    Node* loaded = read(root);
    ASSERT_NE(loaded, nullptr);
    auto* sprite = as<Sprite>(loaded->getChildAt(0));
    EXPECT_TRUE(sprite->isFrameDisplayed(icon));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 24));
    EXPECT_EQ(sprite->getOpacity(), 128);
    EXPECT_EQ(sprite->getColor(), Colour3B(255, 0, 0));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{770, 1}));
    auto* whole = as<Sprite>(loaded->getChildAt(1));
    EXPECT_EQ(whole->getContentSize(), Size(32, 16)) << "an empty sheet means the whole picture";
    auto* missing = as<Sprite>(loaded->getChildAt(2));
    EXPECT_EQ(missing->getTexture(), nullptr) << "a missing frame leaves the sprite empty";
    EXPECT_TRUE(logged("no sprite frame 'missing.png'"));

    auto* nine = as<Scale9Sprite>(loaded->getChildAt(3));
    EXPECT_EQ(nine->getOriginalSize(), Size(32, 16));
    EXPECT_EQ(nine->getPreferredSize(), Size(100, 50));
    // The preferred size also becomes the content size, while the original size keeps reporting
    // the picture's own.
    EXPECT_EQ(nine->getContentSize(), Size(100, 50));
    // The file stores distances from the four edges, the sprite a rectangle. With the 32 by 16
    // picture that is x 4, y 3, width 32 - 4 - 5 = 23 and height 16 - 3 - 2 = 11.
    EXPECT_EQ(nine->getCapInsets(), Rect(4, 3, 32 - 4 - 5, 16 - 3 - 2));
    EXPECT_EQ(nine->getColor(), Colour3B(0, 255, 0));

    auto* fire = as<ParticleSystemQuad>(loaded->getChildAt(4));
    EXPECT_EQ(fire->getEmitterMode(), kParticleModeRadius);
    EXPECT_EQ(fire->getTotalParticles(), 40u);
    EXPECT_EQ(fire->getEmissionRate(), 12);
    EXPECT_EQ(fire->getDuration(), -1);
    EXPECT_EQ(fire->getPosVar(), Point(3, 4));
    EXPECT_EQ(fire->getGravity(), Point(0, -10));
    EXPECT_EQ(fire->getLife(), 2);
    EXPECT_EQ(fire->getLifeVar(), 0.5f);
    EXPECT_EQ(fire->getEndRadius(), 30);
    EXPECT_EQ(fire->getEndRadiusVar(), 3);
    EXPECT_EQ(fire->getStartColor(), Colour4F(1, 0.5f, 0, 1));
    EXPECT_EQ(fire->getStartColorVar(), Colour4F(0, 0, 0.25f, 0));
    EXPECT_NE(fire->getTexture(), nullptr);
    // The system itself is still created; only the one property is turned down, and the log says
    // so.
    auto* huge = as<ParticleSystemQuad>(loaded->getChildAt(5));
    EXPECT_EQ(huge->getTotalParticles(), 150u) << "an unreasonable count is refused, the default stays";
    EXPECT_TRUE(logged("particle count 2000000000 refused"));
}

TEST_F(LayoutTest, TextKindsApplyFontsSizesAlignmentsAndTexts) {
    // The scale is static state of the reader and not part of the file, so it has to be set before
    // read() for the font size below to use it.
    LayoutReader::setResolutionScale(1.5f);
    // Written into the same folder as a.fnt, because the font names its page simply "glyphs.png".
    png("font/glyphs.png", 64, 64);
    tmp.write("font/a.fnt", kFont);
    LayoutNodeRecord root = node("CCNode");
    // Alignments are stored as plain numbers: horizontal 2 comes out as right and vertical 1 as
    // centre. The two differ, so one cannot be taken for the other.
    root.addChild(node("CCLabelTTF")
                      .add(LayoutProperty::fontTTF("fontName", "Marker Felt"))
                      .add(LayoutProperty::floatScale("fontSize", 20, kLayoutScaleMultiplyResolution))
                      .add(LayoutProperty::byte("opacity", 99))
                      .add(LayoutProperty::colour3("color", Colour3B(9, 8, 7)))
                      .add(LayoutProperty::size("dimensions", 120, 0))
                      .add(LayoutProperty::integerLabeled("horizontalAlignment", 2))
                      .add(LayoutProperty::integerLabeled("verticalAlignment", 1))
                      .add(LayoutProperty::text("string", "Hello")));
    root.addChild(node("CCLabelBMFont")
                      .add(LayoutProperty::fntFile("fntFile", "font/a.fnt"))
                      .add(LayoutProperty::colour3("color", Colour3B(1, 1, 1)))
                      .add(LayoutProperty::text("string", "AA")));
    Node* loaded = read(root);
    ASSERT_NE(loaded, nullptr);
    auto* ttf = as<LabelTTF>(loaded->getChildAt(0));
    EXPECT_EQ(ttf->getFontName(), "Marker Felt");
    // 20 * 1.5 = 30. The multiplication depends on the scale kind stored with the value; the title
    // size in the button test below is given no kind and stays at 18.
    EXPECT_EQ(ttf->getFontSize(), 30) << "the scaled float is multiplied by the resolution scale";
    EXPECT_EQ(ttf->getOpacity(), 99);
    EXPECT_EQ(ttf->getColor(), Colour3B(9, 8, 7));
    EXPECT_EQ(ttf->getDimensions(), Size(120, 0));
    EXPECT_EQ(ttf->getHorizontalAlignment(), kTextAlignmentRight);
    EXPECT_EQ(ttf->getVerticalAlignment(), kVerticalTextAlignmentCenter);
    EXPECT_EQ(ttf->getString(), "Hello");
    auto* bitmap = as<LabelBMFont>(loaded->getChildAt(1));
    EXPECT_EQ(bitmap->getFntFile(), "font/a.fnt");
    EXPECT_EQ(bitmap->getString(), "AA");
    // Both characters of "AA" use the font's only glyph, so the count follows the length of the
    // text and not the number of glyphs.
    EXPECT_EQ(bitmap->getChildrenCount(), 2u) << "one glyph sprite per character";
    EXPECT_EQ(bitmap->getColor(), Colour3B(1, 1, 1));
}

// Covers nodes whose properties reach further than one setter: images for each item state, values
// for each button state, and a scroll view that loads another layout file as its content.
TEST_F(LayoutTest, MenusControlButtonsAndScrollViews) {
    SpriteFrame* normal = frame("btn/normal.png", 40, 20);
    SpriteFrame* pressed = frame("btn/pressed.png", 40, 20);
    // Stored with the extension .ccbi, while the scroll view's property names "lists/content.ccb".
    // The loader has to turn the one name into the other to find the file.
    put("lists/content.ccbi", node("CCLayer").add(LayoutProperty::size("contentSize", 600, 100)));
    LayoutNodeRecord root = node("CCNode");
    root.addChild(node("CCMenu").addChild(
        node("CCMenuItemImage")
            .add(LayoutProperty::spriteFrame("normalSpriteFrame", "b.plist", "btn/normal.png"))
            .add(LayoutProperty::spriteFrame("selectedSpriteFrame", "b.plist", "btn/pressed.png"))
            .add(LayoutProperty::check("isEnabled", false))));
    // The number after the bar selects the state: 1 is normal, 2 highlighted and 3 disabled. 4
    // selects none, so that property is expected to be reported and skipped without disturbing the
    // others.
    root.addChild(
        node("CCControlButton")
            .add(LayoutProperty::check("enabled", true))
            .add(LayoutProperty::string("title|1", "OK"))
            .add(LayoutProperty::string("title|2", "OK!"))
            .add(LayoutProperty::fontTTF("titleTTF|1", "Arial"))
            .add(LayoutProperty::floatScale("titleTTFSize|1", 18))
            .add(LayoutProperty::colour3("titleColor|1", Colour3B(1, 2, 3)))
            .add(LayoutProperty::colour3("titleColor|3", Colour3B(7, 7, 7)))
            .add(LayoutProperty::spriteFrame("backgroundSpriteFrame|1", "b.plist", "btn/normal.png"))
            .add(LayoutProperty::spriteFrame("backgroundSpriteFrame|2", "b.plist", "btn/pressed.png"))
            .add(LayoutProperty::point("labelAnchorPoint", 0, 0.5f))
            .add(LayoutProperty::size("preferedSize", 80, 30))
            .add(LayoutProperty::check("zoomOnTouchDown", false))
            .add(LayoutProperty::string("title|4", "no such state")));
    // Here "contentSize" means the visible window, and the size of the scrolled content comes from
    // the nested file. The two sizes, 200 by 100 and 600 by 100, differ to keep them apart. The
    // scale is one float instead of the usual pair.
    root.addChild(node("CCScrollView")
                      .add(LayoutProperty::size("contentSize", 200, 100))
                      .add(LayoutProperty::floatValue("scale", 0.5f))
                      .add(LayoutProperty::nestedFile("container", "lists/content.ccb"))
                      .add(LayoutProperty::integerLabeled("direction", 0))
                      .add(LayoutProperty::check("clipsToBounds", false))
                      .add(LayoutProperty::check("bounces", false)));

    Node* loaded = read(root);
    ASSERT_NE(loaded, nullptr);
    auto* menu = as<Menu>(loaded->getChildAt(0));
    auto* item = as<MenuItemImage>(menu->getChildAt(0));
    // The item wraps its images in sprites of its own, so the frame is compared rather than the
    // sprite.
    EXPECT_TRUE(as<Sprite>(item->getNormalImage())->isFrameDisplayed(normal));
    EXPECT_TRUE(as<Sprite>(item->getSelectedImage())->isFrameDisplayed(pressed));
    // No disabled frame was given, and none is invented from the normal one, even though the item
    // is disabled.
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_FALSE(item->isEnabled());

    auto* button = as<ControlButton>(loaded->getChildAt(1));
    EXPECT_EQ(button->getTitleForState(kControlStateNormal)->getString(), "OK");
    EXPECT_EQ(button->getTitleForState(kControlStateHighlighted)->getString(), "OK!");
    EXPECT_EQ(button->getTitleTTFForState(kControlStateNormal), "Arial");
    EXPECT_EQ(button->getTitleTTFSizeForState(kControlStateNormal), 18);
    EXPECT_EQ(button->getTitleColorForState(kControlStateNormal), Colour3B(1, 2, 3));
    EXPECT_EQ(button->getTitleColorForState(kControlStateDisabled), Colour3B(7, 7, 7));
    // Only shows that the highlighted state got a sprite of its own instead of falling back to the
    // normal one.
    EXPECT_NE(button->getBackgroundSpriteForState(kControlStateHighlighted),
              button->getBackgroundSpriteForState(kControlStateNormal));
    EXPECT_EQ(button->getLabelAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(button->getPreferredSize(), Size(80, 30));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_TRUE(logged("string property 'title|4' is not known here"));

    auto* scroll = as<ScrollView>(loaded->getChildAt(2));
    EXPECT_EQ(scroll->getViewSize(), Size(200, 100)) << "a scroll view's stored size is its view";
    // The container comes from the nested file, so a failed nested load would leave nothing to ask
    // for its size; the test stops here in that case.
    ASSERT_NE(scroll->getContainer(), nullptr);
    EXPECT_EQ(scroll->getContainer()->getContentSize(), Size(600, 100));
    EXPECT_EQ(scroll->getDirection(), ScrollViewDirection::Horizontal);
    EXPECT_FALSE(scroll->isClippingToBounds());
    EXPECT_FALSE(scroll->isBounceable());
    EXPECT_EQ(scroll->getScaleX(), 0.5f);
}

namespace {

// Captures the button properties itself and ignores the node's own anchor,
// size and visibility, the way the game's edit-box loader does.
struct CapturingButton : ControlButton {
    // Hides the create() of the base class, so that the loader below gets this type and its casts
    // hold.
    static CapturingButton* create() { return createNode<CapturingButton>(); }
    // These three are filled only by CapturingLoader. The title and sizes that ControlButton keeps
    // for itself stay as they were created, which is how the test tells the two apart.
    std::string title;
    Point labelAnchor;
    Size preferred;
};

// Each override replaces the base handler completely: none of them passes a call on. Properties
// whose handler is not overridden, such as the scale, still take the normal way through
// ControlButtonLoader.
class CapturingLoader : public ControlButtonLoader {
protected:
    // The handlers below cast the node to CapturingButton without checking it. They may do so
    // because this loader creates the node itself; a subclass that creates another type would
    // break them.
    Node* createNode(Node*, LayoutReader*) override { return CapturingButton::create(); }
    // A name other than "title|1" is dropped without a log line, since the base handler that would
    // report it is not called.
    void handleString(Node* node, Node*, const std::string& name, const std::string& text,
                      LayoutReader*) override {
        if (name == "title|1")
            static_cast<CapturingButton*>(node)->title = text;
    }
    // "anchorPoint" arrives here as well and matches nothing, so the node keeps the anchor it was
    // created with.
    void handlePoint(Node* node, Node*, const std::string& name, const Point& point, LayoutReader*) override {
        if (name == "labelAnchorPoint")
            static_cast<CapturingButton*>(node)->labelAnchor = point;
    }
    // The same holds for "contentSize": only the preferred size is kept.
    void handleSize(Node* node, Node*, const std::string& name, const Size& size, LayoutReader*) override {
        if (name == "preferedSize")
            static_cast<CapturingButton*>(node)->preferred = size;
    }
    // Swallows the check properties, "visible" among them, so a layout cannot hide this node.
    void handleCheck(Node*, Node*, const std::string&, bool, LayoutReader*) override {}
    // Empties only the hook. The test below shows that the node is still placed, so an override
    // that wants another position cannot get it by doing nothing.
    void handlePosition(Node*, Node*, const std::string&, const Point&, LayoutReader*) override {}
};

} // namespace

TEST_F(LayoutTest, ALoaderCanTakeSingleHandlersOver) {
    // The library starts with the standard loaders, because the root is an ordinary CCNode. The
    // custom class name has to be registered before read() meets it in the file.
    library = NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("CustomEditBox", makeNodeLoader<CapturingLoader>());
    LayoutNodeRecord root = node("CCNode");
    // The parent needs a size: the child's position is measured from its top left corner, which
    // cannot be worked out without the height.
    root.add(LayoutProperty::size("contentSize", 100, 100));
    // Mixes properties the loader captures, ones it ignores and one it leaves to the base class,
    // so that each of the three ways is seen in a single load.
    root.addChild(node("CustomEditBox")
                      .add(LayoutProperty::position("position", 10, 20, kLayoutPositionTopLeft))
                      .add(LayoutProperty::check("visible", false))
                      .add(LayoutProperty::point("anchorPoint", 0, 0))
                      .add(LayoutProperty::size("contentSize", 1, 1))
                      .add(LayoutProperty::string("title|1", "100"))
                      .add(LayoutProperty::point("labelAnchorPoint", 0.5f, 0.5f))
                      .add(LayoutProperty::size("preferedSize", 90, 30))
                      .add(LayoutProperty::scaleLock("scale", 2, 2)));
    Node* loaded = read(root);
    ASSERT_NE(loaded, nullptr);
    auto* box = as<CapturingButton>(loaded->getChildAt(0));
    EXPECT_EQ(box->title, "100");
    EXPECT_EQ(box->labelAnchor, Point(0.5f, 0.5f));
    EXPECT_EQ(box->preferred, Size(90, 30));
    String* title = box->getTitleForState(kControlStateNormal);
    // Either form counts as no title, since the button may or may not hold a string object for a
    // state that was never set.
    EXPECT_TRUE(!title || title->getString().empty()) << "the base handler never ran";
    EXPECT_TRUE(box->isVisible());
    // The file asked for (0, 0); the centre is the button's own default, so the value was ignored
    // as intended.
    EXPECT_EQ(box->getAnchorPoint(), Point(0.5f, 0.5f));
    // The position is set by the reader whatever the position hook does; other kinds keep their handlers.
    EXPECT_EQ(box->getPosition(), Point(10, 80));
    EXPECT_EQ(box->getScaleX(), 2);
}
