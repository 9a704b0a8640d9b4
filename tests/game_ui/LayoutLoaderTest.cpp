// The layout registry: the game's table through Init, the loader family on a
// test class, the generic panel, the repeat check, the singleton's lifetime
// and the reduced layout folder.
#include <iostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "UiFixture.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UIDefaultPanel.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "support/LayoutSource.h"

namespace {

// A layout class of the tests: counts its initialisations and destructions,
// and fails its initialisation on request.
class FamilyWindow : public UIBaseLayer {
public:
    UI_LAYOUT_CREATOR(FamilyWindow)
    ~FamilyWindow() override { ++destroyed; }
    bool init() override {
        // Counted before the failure check, so a refused initialisation counts too. With failInit
        // set, the base class's init is not reached.
        ++inits;
        return !failInit && UIBaseLayer::init();
    }
    static int inits;
    static int destroyed;
    static bool failInit;
};
int FamilyWindow::inits = 0;
int FamilyWindow::destroyed = 0;
bool FamilyWindow::failInit = false;
UI_LAYOUT_LOADER(FamilyWindow, engine::LayerLoader)
UI_LAYOUT_CREATE(FamilyWindow)

// A window holding an embedded panel as a member, checked by class.
class PanelHost : public UILayoutWindow<PanelHost> {
public:
    UI_LAYOUT_CREATOR(PanelHost)
    static const UILayoutMembers<PanelHost>& layoutMembers() {
        static const UILayoutMembers<PanelHost> rows = {uiMember<&PanelHost::m_pPanel>("m_pPanel")};
        return rows;
    }
    static const UILayoutButtons<PanelHost>& layoutButtons() {
        // The window has no buttons, but it still supplies the empty table next to its member
        // table.
        static const UILayoutButtons<PanelHost> rows;
        return rows;
    }
    // Holds a reference of its own to the panel, besides the one from the parent's child list.
    engine::RefPtr<UIDefaultPanel> m_pPanel;
};
UI_LAYOUT_LOADER(PanelHost, engine::LayerLoader)
UI_LAYOUT_CREATE(PanelHost)

class LayoutLoaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The counters are static and would otherwise carry over from one test to the next.
        FamilyWindow::inits = FamilyWindow::destroyed = 0;
        FamilyWindow::failInit = false;
    }
    // Writes the source under the package folder; returns the path to read it by.
    std::string put(const std::string& path, const std::string& source) {
        testsupport::writeLayoutSource(temp, "package/" + path, source);
        return path;
    }
    static CCBLoader& loader() { return *CCBLoader::GetMe(); }
    static void setHD(bool hd) { CustomAssetManager::sharedAssetManager()->m_bIsHD = hd; }
};

TEST_F(LayoutLoaderTest, GameTableRegistersOnceAndBuildsPanels) {
    // Called for its side effect: the first use builds the loader and registers the game's table,
    // and the capture then shows whether a name was repeated.
    loader();
    EXPECT_FALSE(capture.contains("repeat register"));
    const std::vector<LayoutLoaderRow>& rows = CCBLoader::layoutLoaderRows();
    ASSERT_EQ(rows.size(), 645u);
    // Positions count from 1 and follow the table's order, so row 16 is rows[15]. The loop below
    // relies on this.
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].position, static_cast<int>(i) + 1) << rows[i].name;

    // These 154 rows all build the generic panel. Each name gets a layout of a single node, which
    // is enough to see which class its loader makes.
    for (int position = 16; position <= 169; ++position) {
        const std::string name = rows[position - 1].name;
        SCOPED_TRACE(name);
        engine::Node* root =
            loader().GetNode(put("panels/" + name + ".ccbi", "node " + name + "\n"), nullptr);
        EXPECT_NE(dynamic_cast<UIDefaultPanel*>(root), nullptr);
    }

    // Not a row, and a row whose class is not built yet: no loader, nothing built.
    std::string unbuilt;
    for (const LayoutLoaderRow& row : rows)
        if (!row.loader && row.name && unbuilt.empty())
            unbuilt = row.name;
    // The check needs at least one named row without a loader. Once every row has one, this
    // assertion fails and the case has to go.
    ASSERT_FALSE(unbuilt.empty());
    for (const std::string& name : {std::string("UIScrollNPCFunctionItem"), unbuilt}) {
        SCOPED_TRACE(name);
        // Emptied so that the name found afterwards comes from this load and not from the previous
        // one.
        capture.clear();
        EXPECT_EQ(loader().GetNode(put("missing/" + name + ".ccbi", "node " + name), nullptr), nullptr);
        EXPECT_TRUE(capture.contains(name));
    }
}

TEST_F(LayoutLoaderTest, RowsNotAttachedYet) {
    std::vector<std::string> missing;
    for (const LayoutLoaderRow& row : CCBLoader::layoutLoaderRows())
        if (!row.loader)
            missing.push_back(row.name);
    std::string listed;
    for (const std::string& name : missing)
        listed += " " + name;
    // The list is printed for information; rows without a loader do not fail the test.
    std::cout << "layout rows not attached (" << missing.size() << "):" << listed << "\n";
    // Menus stay the engine's until the game's menu loader is attached.
    loader();
    EXPECT_NE(loader().getNodeLoaderLibrary()->getNodeLoader(engine::NodeLoaderLibrary::kMenuClass), nullptr);
}

TEST_F(LayoutLoaderTest, FamilyMakesExactlyItsClassThroughItsOwnInit) {
    engine::AutoreleasePool::instance().drain();
    loader().Init({{1, "FamilyWindow", layoutLoaderMaker<FamilyWindowLoader>}});
    // The class sits inside itself, so one load makes two objects. That gives two initialisations,
    // and the child must be a different object from the root.
    const std::string path = put("family.ccbi", "node FamilyWindow\n  node FamilyWindow\n");
    engine::RefPtr<engine::Node> root = loader().GetNode(path, nullptr);
    ASSERT_NE(root.get(), nullptr);
    const engine::Node& made = *root;
    EXPECT_EQ(typeid(made), typeid(FamilyWindow));
    ASSERT_EQ(root->getChildrenCount(), 1u);
    engine::Node* child = static_cast<engine::Node*>(root->getChildren()->objectAtIndex(0));
    EXPECT_EQ(typeid(*child), typeid(FamilyWindow));
    EXPECT_NE(child, root.get());
    EXPECT_EQ(FamilyWindow::inits, 2);
    engine::RefPtr<engine::Node> again = loader().GetNode(path, nullptr);
    EXPECT_NE(again.get(), root.get());
    root.reset();
    again.reset();
    engine::AutoreleasePool::instance().drain();
    // The baseline is taken after both trees are released and the pool is drained, so the count at
    // the end measures only what the failed attempts leave behind.
    const std::size_t live = engine::Ref::liveCount();
    const int destroyed = FamilyWindow::destroyed;

    FamilyWindow::failInit = true;
    EXPECT_EQ(FamilyWindow::create(), nullptr);
    // Checked before the pool is drained: an object whose initialisation fails is destroyed within
    // create() itself.
    EXPECT_EQ(FamilyWindow::destroyed, destroyed + 1);
    EXPECT_EQ(loader().GetNode(path, nullptr), nullptr);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::Ref::liveCount(), live);
}

// Asks for everything a panel could bind: members on the root, members on the owner and a button
// handler. The generic panel knows none of these names, and the layout must still load with both
// children.
const char kPanelLayout[] = R"(
node jinengtisheng owner m_pRootMember
  node CCSprite root m_pIcon
  node CCControlButton owner m_pButton
    blockControl ccControl "onClickClose:" root 32
)";

TEST_F(LayoutLoaderTest, PanelLoadsWholeAndBindsNothing) {
    engine::RefPtr<engine::Node> root =
        loader().GetNode(put("Skill/jinengtisheng.ccbi", kPanelLayout), nullptr);
    auto* panel = dynamic_cast<UIDefaultPanel*>(root.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getChildrenCount(), 2u);
    auto* icon = static_cast<engine::Node*>(panel->getChildren()->objectAtIndex(0));
    auto* button = dynamic_cast<engine::ControlButton*>(panel->getChildren()->objectAtIndex(1));
    ASSERT_NE(button, nullptr);
    // After the drain only the parent's child list should hold the two children. A count of 2
    // would mean that the panel had also stored one of them as a member.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(icon->retainCount(), 1u);
    EXPECT_EQ(button->retainCount(), 1u);
    // The layout names onClickClose: for the button, yet no handler may be attached.
    EXPECT_TRUE(button->getHandlersForControlEvent(engine::kControlEventTouchUpInside).empty());
    EXPECT_FALSE(panel->onAssignCCBMemberVariable(panel, "m_pIcon", icon));
}

TEST_F(LayoutLoaderTest, NestedPanelIsAWindowOfItsOwn) {
    // The HUD is read with the game's own rows, before they are replaced.
    UIMain_0316* hud = runGameScene();
    // Both rows are needed, because the inner node is looked up in the same table as the host.
    loader().Init({{1, "PanelHost", layoutLoaderMaker<PanelHostLoader>},
                   {2, "jinengtisheng", layoutLoaderMaker<UIDefaultPanelLoader>}});
    const std::string path = put("host.ccbi", "node PanelHost\n  node jinengtisheng root m_pPanel\n");
    engine::RefPtr<engine::Node> root = loader().GetNode(path, nullptr);
    auto* host = dynamic_cast<PanelHost*>(root.get());
    ASSERT_NE(host, nullptr);
    UIDefaultPanel* panel = host->m_pPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(static_cast<engine::Node*>(panel), root.get());

    // The root reference keeps the host alive while it has no parent, so it can be moved under the
    // HUD.
    host->removeFromParent();
    hud->addChild(host);
    // Hidden first, so that its being visible later is due to the host's call.
    panel->setVisible(false);
    host->setIsClickAndVisible(panel, true, true);
    tick();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(stacked(panel));
    // Called on a visible panel, this closes it: the scale drops to 0 and the panel leaves the
    // stack, both without another tick.
    panel->changeVisibleState();
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
    EXPECT_FALSE(stacked(panel));
}

TEST_F(LayoutLoaderTest, SingletonBuildsOnceAndAfterReleaseAgain) {
    CCBLoader* first = CCBLoader::GetMe();
    engine::NodeLoaderLibrary* library = first->getNodeLoaderLibrary();
    // Marks this one library. Comparing pointers after the release would prove little, since a new
    // object may get the old address; a missing marker does prove that the library is new.
    library->registerNodeLoader("Marker", engine::LayerLoader::loader());
    EXPECT_EQ(CCBLoader::GetMe(), first);
    EXPECT_EQ(CCBLoader::GetMe()->getNodeLoaderLibrary(), library);
    CCBLoader::Release();
    EXPECT_EQ(CCBLoader::GetMe()->getNodeLoaderLibrary()->getNodeLoader("Marker"), nullptr);
    // The new instance has registered the game's table again by itself.
    EXPECT_NE(CCBLoader::GetMe()->getNodeLoaderLibrary()->getNodeLoader("jinengtisheng"), nullptr);
}

TEST_F(LayoutLoaderTest, RepeatedNameIsReportedOnceAndTheFirstLoaderKept) {
    // The two entries called Twice use different loaders, so the type of the registered one tells
    // which was kept. The row between them shows that a repeat need not be adjacent.
    loader().Init({{1, "Twice", layoutLoaderMaker<FamilyWindowLoader>},
                   {2, "Once", layoutLoaderMaker<UIDefaultPanelLoader>},
                   {3, "Twice", layoutLoaderMaker<UIDefaultPanelLoader>}});
    // One report (one message box) for the second occurrence only.
    std::size_t reports = 0;
    // Each comparison adds 0 or 1, so the sum is the number of boxes that report a repeat.
    for (const engine::MessageBoxRecord& box : engine::messageBoxes())
        reports += box.text.find("repeat register:") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_TRUE(capture.contains("repeat register:Twice"));
    EXPECT_NE(dynamic_cast<FamilyWindowLoader*>(loader().getNodeLoaderLibrary()->getNodeLoader("Twice")),
              nullptr);
}

TEST_F(LayoutLoaderTest, LowDefinitionReadsTheReducedFolder) {
    // Each file holds a node of a different class, so the class of the loaded root tells which
    // file was read.
    put("20130603/Files/Main/X.ccbi", "node CCNode\n");
    put("20130603/Files_mini/Main/X.ccbi", "node CCLayer\n");
    put("Other/X.ccbi", "node CCSprite\n");
    struct Case {
        bool hd;
        const char* path;
        const char* want;
    };
    // The low setting turns Files into Files_mini, so the first path yields the layer instead of
    // the plain node. Other/X.ccbi has no such folder in its path and is read unchanged under both
    // settings.
    const Case cases[] = {
        {false, "20130603/Files/Main/X.ccbi", "layer"},
        {true, "20130603/Files/Main/X.ccbi", "node"},
        {false, "Other/X.ccbi", "sprite"},
        {true, "Other/X.ccbi", "sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.hd ? " high" : " low"));
        setHD(c.hd);
        engine::Node* root = loader().GetNode(c.path, nullptr);
        ASSERT_NE(root, nullptr);
        const bool layer = dynamic_cast<engine::Layer*>(root) != nullptr;
        const bool sprite = dynamic_cast<engine::Sprite*>(root) != nullptr;
        // A root that is neither a layer nor a sprite counts as the plain node.
        EXPECT_EQ(layer ? "layer" : sprite ? "sprite" : "node", std::string(c.want));
    }
    // The flag sits on the shared asset manager, so the test leaves it on high.
    setHD(true);
}

} // namespace
