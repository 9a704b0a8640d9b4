#pragma once
// Registry windows for the tests: one small window class registered in the
// layout registry under the class names of the window table, a fixture
// layout at each row's path, test logics in the HUD controller's slots and a
// controller that records its window-making calls.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/UIWindow/UIWindowCreateInterface.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/UIWindow/WindowID.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UIFirstLoad.h"
#include "manager/ui/UILayoutLoader.h"
#include "support/LayoutSource.h"

class RegistryWindow : public UIBaseLayer {
public:
    UI_LAYOUT_CREATOR(RegistryWindow)
    bool init() override {
        ++made;
        return UIBaseLayer::init();
    }
    void setUILogic(UIBaseLogic* logic) override {
        m_pLogic = logic;
        ++binds;
    }
    UIBaseLogic* m_pLogic = nullptr;
    int binds = 0;
    inline static int made = 0;
};
UI_LAYOUT_LOADER(RegistryWindow, engine::LayerLoader)
// Inline, as the fixture header is read by several suites.
inline UI_LAYOUT_CREATE(RegistryWindow)

    // A window logic whose listener records what its window looked like when the
    // logic saw the event.
    class RegistryLogic : public UIBaseLogic {
public:
    struct Seen {
        int event;
        bool open, hidden, bound;
    };
    explicit RegistryLogic(WindowID window) : m_window(window) {}
    int onEvent(Events::EventInfo& info) {
        auto* open = dynamic_cast<RegistryWindow*>(UIWindowManager::getInstance()->getUI(m_window));
        seen.push_back(
            {info.eventID, open != nullptr, open && !open->isVisible(), open && open->m_pLogic == this});
        return 1;
    }
    void listen(int event) {
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&RegistryLogic::onEvent));
    }
    std::vector<Seen> seen;

private:
    WindowID m_window;
};

class RecordingHud : public UIMainLogic {
public:
    void initUIItemInfoNew() override { calls.push_back("initUIItemInfoNew"); }
    void initUIDuel() override { calls.push_back("initUIDuel"); }
    void initAttributeUi() override { calls.push_back("initAttributeUi"); }
    void initUIReborn2() override { calls.push_back("initUIReborn2"); }
    void initUIActivityCorvane() override { calls.push_back("initUIActivityCorvane"); }
    void initUIUpdateBulletin() override { calls.push_back("initUIUpdateBulletin"); }
    std::vector<std::string> calls;
};

class RegistryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegistryWindow::made = 0;
        hud = runGameScene();
        std::vector<LayoutLoaderRow> rows;
        for (const WindowRow& row : windowRows())
            rows.push_back({row.id + 1, row.name, layoutLoaderMaker<RegistryWindowLoader>});
        CCBLoader::GetMe()->Init(rows);
    }
    void TearDown() override {
        UIWindowCreateInterface::Release();
        UiTest::TearDown();
    }

    // The fixture layout of a row at its path.
    void putLayout(WindowID id, const std::string& source = "") {
        const WindowRow& row = windowRows()[id];
        testsupport::writeLayoutSource(
            temp, "package/" + windowLayoutPath(row),
            source.empty() ? std::string("node ") + row.name + "\n  size contentSize 300 200\n" : source);
    }
    UIWindow* request(WindowID id) {
        return UIWindowCreateInterface::GetMe()->CreateWindowSingleton(id, hud);
    }
    static RegistryWindow* open(WindowID id) {
        return dynamic_cast<RegistryWindow*>(UIWindowManager::getInstance()->getUI(id));
    }
    // Swaps in a recording controller (before anything registers with the old one).
    RecordingHud* recordingHud() {
        auto* controller = new RecordingHud();
        controller->init(hud);
        controller->autorelease();
        hud->setUIMainLogic(controller);
        return controller;
    }
    // A logic of the tests in a slot, held by the controller.
    RegistryLogic* putLogic(int slot, WindowID window) {
        auto* logic = new RegistryLogic(window);
        hud->getUIMainLogic()->setUILogic(slot, logic);
        logic->release();
        return logic;
    }

    UIMain_0316* hud = nullptr;
};
