// Taps on the clickable runs and labels, and the emote sprites: where a tap
// goes, when it does not count, whom the labels keep alive.
#include <string>
#include <vector>

#include "RichTextFixture.h"
#include "common/custom/ui/CustomLabelTTF.h"
#include "data/map/TransOutItem.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "manager/UIManager.h"
#include "support/TouchInjector.h"

using engine::Point;
using engine::Size;
using testsupport::tap;
using testsupport::touchBegan;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

// The first test finds these fields again in the router: scene 1, position 2,3 and target 5. When
// an owner takes the click instead, it gets this whole string, closing tag included.
const char kLink[] = "&{link#scene:1,x:2,y:3,dis:0,npc:5}Elder{/link}";

// A layer under everything else that counts the touches nobody claimed.
class Behind : public engine::Layer {
public:
    static Behind* create() {
        Behind* layer = engine::createNode<Behind>();
        layer->setTouchMode(engine::TouchMode::OneByOne);
        // Lower numbers are asked first, so at 100 this layer comes after the click labels, which
        // start at 1.
        layer->setTouchPriority(100);
        layer->setTouchEnabled(true);
        return layer;
    }
    // The comma expression counts the touch and then claims it.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return ++began, true; }
    int began = 0;
};

class ClickLabelsTest : public RichTextTest {
protected:
    // The scene holds the owner as a child, which keeps it alive for the whole test; the labels do
    // not.
    void SetUp() override {
        RichTextTest::SetUp();
        owner = ClickOwner::create();
        scene->addChild(owner);
    }
    CustomClickLabelTTF* clickLabel(engine::Node* parent, const std::string& text = "Bob") {
        CustomClickLabelTTF* label = CustomClickLabelTTF::create(
            text, "Arial", 20, Size(), engine::kTextAlignmentCenter, engine::kVerticalTextAlignmentTop);
        label->setClickContent(engine::String::create("&head{" + text + ",1"));
        label->setPosition(Point(200, 200));
        parent->addChild(label);
        return label;
    }
    // The router's work is counted by the log line it writes per link, so a change to that log
    // text breaks these tests.
    std::size_t routerLines() const {
        return capture.count("linkHandler****************************,&{link#");
    }

    ClickOwner* owner = nullptr;
};

// Checks who receives a tap in each state: with no callback set, links go to the shared router and
// names go nowhere; with one set, both kinds go to the owner and the router stays out of it.
TEST_F(ClickLabelsTest, MapLinksRouteUntilTheOwnerTakesTheClicks) {
    CustomLabelTTFLink* label = make(std::string("&head{Bob,7}{/head} ") + kLink);
    label->setPosition(Point(300, 300));
    scene->addChild(label);
    frame();
    // The runs become children in text order: the name is 0, the space after it 1 and the link 2.
    engine::Node* link = child(label, 2);

    tap(middleOf(link));
    EXPECT_EQ(routerLines(), 1u);
    CustomLabelLinkManage* router = CustomLabelLinkManage::getInstance();
    EXPECT_EQ(router->getTargetId(), 5);
    ASSERT_NE(router->getMoveList(), nullptr);
    // The last leg of the route holds the link's own destination, so it is the one compared with
    // the fields of kLink.
    auto* leg = dynamic_cast<TransOutItem*>(router->getMoveList()->lastObject());
    ASSERT_NE(leg, nullptr);
    EXPECT_EQ(leg->m_nPosX, 2);
    EXPECT_EQ(leg->m_nPosY, 3);
    EXPECT_EQ(leg->m_nTargetScene, 1);
    // Names have no receiver until the owner sets one.
    tap(middleOf(child(label, 0)));
    EXPECT_TRUE(owner->clicks.empty());

    label->setClickCallBack(owner, &ClickOwner::onFirst);
    tap(middleOf(link));
    tap(middleOf(child(label, 0)));
    // The link arrives with its closing tag and the name without one.
    EXPECT_EQ(owner->clicks, (Strings{std::string("first:") + kLink, "first:&head{Bob,7}"}));
    // Still the one line from the first tap, so the second link tap did not also reach the router.
    EXPECT_EQ(routerLines(), 1u);
    EXPECT_TRUE(capture.contains("CustomLabelTTF----"));

    // The same owner again keeps its first callback; a new text starts without one.
    label->setClickCallBack(owner, &ClickOwner::onSecond);
    tap(middleOf(link));
    EXPECT_EQ(owner->clicks.back(), std::string("first:") + kLink);
    // Clearing the callback also clears the target, and the new text's runs must not bring the old
    // receiver back.
    label->unClickCallBack();
    EXPECT_EQ(label->getClickTarget(), nullptr);
    label->setString("&head{Ann,8}{/head}");
    owner->clicks.clear();
    tap(middleOf(child(label, 0)));
    EXPECT_TRUE(owner->clicks.empty());
}

// A tap counts only if the finger never strayed too far in between; where it is released does not
// make up for that. Each row also checks whether the label claimed the touch, by way of the layer
// behind it.
TEST_F(ClickLabelsTest, TapsThatDoNotCount) {
    struct Case {
        const char* name;
        std::vector<Point> moves; // from the label's middle
        bool hiddenParent;
        bool clicks;
    };
    const Case cases[] = {
        {"a tap", {}, false, true},
        {"a small wobble", {Point(5, 0)}, false, true},
        {"a drag past the threshold and back", {Point(0, 20), Point(0, 0)}, false, false},
        {"under a hidden parent", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A horizontal list: the vertical drag moves the finger, not the content.
        engine::ScrollView* view = engine::ScrollView::create(Size(400, 400));
        view->setDirection(engine::ScrollViewDirection::Horizontal);
        scene->addChild(view);
        Behind* behind = Behind::create();
        scene->addChild(behind);
        CustomClickLabelTTF* label = clickLabel(view->getContainer());
        label->setClickCallBack(owner, CustomClickLabelTTF::clickHandler(&ClickOwner::onFirst));
        // Only the container is hidden and the label itself stays visible, so the label has to
        // take its parents into account.
        view->getContainer()->setVisible(!c.hiddenParent);
        frame();
        owner->clicks.clear();
        const Point at = middleOf(label);
        touchBegan(1, at);
        for (const Point& by : c.moves)
            touchMoved(1, at + by);
        // The release is at the last move's position. In the drag row that is the very point where
        // the touch began, and still no click may follow.
        touchEnded(1, at + (c.moves.empty() ? Point() : c.moves.back()));
        EXPECT_EQ(owner->clicks.size(), c.clicks ? 1u : 0u);
        // A drag that gives no click is claimed all the same; only the label under a hidden parent
        // lets the touch through.
        EXPECT_EQ(behind->began, c.hiddenParent ? 1 : 0) << "a claimed touch goes no further";
        // Left in place, this row's label would lie under the next row's touch and could claim it.
        view->removeFromParent();
        behind->removeFromParent();
    }
}

TEST_F(ClickLabelsTest, ClickLabelsRegisterWhileOnStage) {
    CustomClickLabelTTF* label = CustomClickLabelTTF::create(
        "Bob", "Arial", 20, Size(), engine::kTextAlignmentCenter, engine::kVerticalTextAlignmentTop);
    // Off stage the call has no effect: the priority stays 1, and that is what the label registers
    // with when it is added.
    label->setTouchPriority(-5);
    EXPECT_EQ(label->getTouchPriority(), 1);
    owner->addChild(label);
    // Casting to const void* gives the address of the whole object, which is needed because a
    // base-class pointer into the same label may differ. 12345 means that no handler was found.
    auto priority = [label]() {
        for (const testsupport::TouchHandlerInfo& info : testsupport::touchHandlers())
            if (info.delegate == dynamic_cast<const void*>(label))
                return info.priority;
        return 12345;
    };
    EXPECT_EQ(priority(), 1);
    // Once the label is on stage, a change reaches its registered handler at once.
    label->setTouchPriority(-7);
    EXPECT_EQ(priority(), -7);
    // The UI stack gives it -P, as a layer.
    UIManager::getInstance()->setTouchAndShowPriority(10);
    EXPECT_TRUE(UIManager::getInstance()->setNodeTouchPriority(label));
    EXPECT_EQ(priority(), -10);
    // The parent may hold the last reference, so this one keeps the label alive for the checks
    // after its removal.
    label->retain();
    label->removeFromParent();
    EXPECT_FALSE(testsupport::hasTouchHandler(label));
    EXPECT_FALSE(label->isRegistered());
    label->release();
}

// The label covers x from 100 to 150 and y from 100 to 120. The four points lie exactly on its
// left, right, bottom and top edges and must not fire, while x = 101 is inside and does.
TEST_F(ClickLabelsTest, TouchLabelFiresStrictlyInside) {
    CustomLabelTTF* label = CustomLabelTTF::create("Hello", "Arial", 20);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(Point(100, 100)); // 50 x 20
    scene->addChild(label);
    label->setClickCallBack(owner, CustomLabelTTF::clickHandler(&ClickOwner::onFirst));
    frame();
    for (const Point& edge : {Point(100, 110), Point(150, 110), Point(120, 100), Point(120, 120)})
        tap(edge);
    EXPECT_TRUE(owner->clicks.empty());
    tap(Point(101, 110));
    // This kind of label hands itself to the callback, not a click text.
    EXPECT_EQ(owner->clicks, (Strings{"first:label Hello"}));
}

TEST_F(ClickLabelsTest, OwnersAreNotKeptAlive) {
    // A target gone before the tap is not called.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    CustomClickLabelTTF* label = clickLabel(holder);
    {
        engine::RefPtr<ClickOwner> gone(ClickOwner::create());
        label->setClickCallBack(gone.get(), CustomClickLabelTTF::clickHandler(&ClickOwner::onFirst));
    }
    // The pool may still hold the new owner after the RefPtr lets go, so it is drained before the
    // target is expected to be gone.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(label->getClickTarget(), nullptr);
    frame();
    // There is no result to compare: the tap only has to pass without calling the destroyed owner.
    tap(middleOf(label));

    // A window holding a linked label that calls it back goes when removed.
    const int before = ClickOwner::live;
    ClickOwner* window = ClickOwner::create();
    CustomLabelTTFLink* text = make("&head{Bob,7}{/head}");
    window->addChild(text);
    // The window owns the label and the label points back at it. If the label retained its target,
    // the two would keep each other alive and the live count would never fall back.
    text->setClickCallBack(window, &ClickOwner::onFirst);
    CustomClickLabelTTF* name = clickLabel(window);
    name->setClickCallBack(window, CustomClickLabelTTF::clickHandler(&ClickOwner::onFirst));
    scene->addChild(window);
    frame();
    EXPECT_EQ(ClickOwner::live, before + 1);
    window->removeFromParent();
    // Removal drops the scene's reference and the drain drops any still held by the pool; only
    // then can the count be compared.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(ClickOwner::live, before);
}

TEST_F(ClickLabelsTest, EmotesPlayTheirFramesWhileOnStage) {
    SpriteFace* face = SpriteFace::create(2);
    ASSERT_NE(face, nullptr);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_EQ(face->getFrames()->count(), 9u);
    // Frame names count from 1 and the array from 0, hence the i - 1.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(face->getFrames()->objectAtIndex(static_cast<std::size_t>(i - 1)),
                  cache->spriteFrameByName(SpriteFace::frameName(2, i)));
    EXPECT_EQ(SpriteFace::frameName(2, 9), "f002_09.png");

    // This list holds the emotes on stage: the face joins it when added to the scene and leaves it
    // on removal, not on creation or destruction.
    engine::Array* live = state().getChatFaceArray();
    EXPECT_FALSE(live->containsObject(face));
    scene->addChild(face);
    EXPECT_TRUE(live->containsObject(face));
    // 0.2 s a frame: the third shows from 0.4 s, the first again after 1.8 s.
    auto showing = [&](int frame) {
        return face->displayFrame() == cache->spriteFrameByName(SpriteFace::frameName(2, frame));
    };
    frame();
    EXPECT_TRUE(showing(1));
    // 0.45 / 0.2 is 2.25, so two frames are over and the third shows.
    seconds(0.45f);
    EXPECT_TRUE(showing(3));
    // The total is now 1.85 s, which is 0.05 s into the second round of nine frames.
    seconds(1.4f);
    EXPECT_TRUE(showing(1));
    // Restarting after a stop of every action plays on.
    face->stopAllActions();
    face->playerAnimation();
    // Time counts from the restart: 0.25 s is past the first 0.2 s, so the second frame shows.
    seconds(0.25f);
    EXPECT_TRUE(showing(2));

    face->removeFromParent();
    EXPECT_FALSE(live->containsObject(face));

    // A face that cannot be built gives null, so callers must check before adding it. The fixture
    // loads frames for emotes 2, 5 and 12 but none for 3.
    EXPECT_EQ(SpriteFace::create(3), nullptr) << "its first frame is not loaded";
    EXPECT_EQ(SpriteFace::create(33), nullptr);
    EXPECT_EQ(SpriteFace::create(-1), nullptr);
}

} // namespace
