// Every window the default run offers, walked as a curious player walks it:
// from the HUD (its buttons, and the meadow's NPCs), each visible enabled
// button, tab and first list row of each window shown is pressed, each from
// the same start (every window closed, then the way to it pressed again), and
// each window that opens is walked in its turn until nothing new opens. What
// is pressed is read off the shown nodes, never from a list of names. After
// each press something answers (the window changed, another window showed, a
// message went to the world, or the role moved) and no error line is logged;
// each window lies inside the frame, reads whole, and closes by a press of its
// own; each gray cover spans the frame and holds a tap anywhere outside the
// windows above it; a list longer than its view moves by a drag from a row.
//
// With GAME_CRAWL_TABLE set to a file, the crawl writes its table there (window,
// button, what answered); with GAME_CRAWL_PICTURES set to a folder, a picture
// of each window it reached.
#include "HudWhole.h"
#include "RoadFixture.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomScrollView3.h"
#include "engine/base/PostQueue.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateButton.h"
#include "game_layouts/LayoutGeometry.h"
#include "manager/CoverManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Tips/Wait.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"

extern "C" void Java_com_vkrm_engine_GameRenderer_setDrawing(JNIEnv* env, jclass cls, jboolean on);
extern "C" void Java_com_vkrm_engine_GameRenderer_touchesMoved(JNIEnv* env, jclass cls, jintArray ids,
                                                               jfloatArray xs, jfloatArray ys);

namespace {

// Presses that answer with nothing a player sees, each with its reason. The
// README's list of buttons that do not answer names the same ones.
struct Silent {
    const char* window;
    const char* button;
    const char* reason;
};
const std::vector<Silent> kSilent = {
    {"UIMain_0316", "Tasks", "the track panel opens on its tasks tab already"},
    {"UIBuff", "row: 5969-09_0_00_00_00_0_0_1_0.png",
     "the window shows the first buff's description as it opens"},
    {"UIBuying", "<", "the count stands at its least, 1"},
    {"UINPCShopBuying", "<", "the count stands at its least, 1"},
    {"UIDemonPot", "row: Meadow", "the map the codex opens on; its list is shown already"},
    {"UIPlayerAttribute01", "Equipment", "the page the window opens on"},
    {"UISkill", "Active", "the tab the window opens on"},
    {"UISkill", "(blank) #12", "the Refine tab opens with its first skill chosen"},
    {"UIFactionInformation", "Permissions", "the tab the window opens on"},
    {"UIFactionSearchPlayer", "Invite",
     "nothing is sent until a search has found a player and one is chosen"},
    {"UIFactionSearchPlayer", "Look", "nothing is asked until a search has found a player and one is chosen"},
    {"UISearchPlayer's CustomScrollView", "row: frame9.png",
     "the first player found is chosen as the page shows"},
    {"UITeam", "Appoint", "nothing is sent until a member's place is chosen"},
    {"UIEquipStrengthNew", "Take out", "the role's equipment holds no gems: an empty socket sends nothing"},
    {"UIEquipStrengthNew", "Take out #2", "the same, the second socket"},
    {"UIEquipStrengthNew", "Take out #3", "the same, the third socket"},
    {"UIEquipStrengthNew", "Take out #4", "the same, the fourth socket"},
    {"UIEquipStrengthNew", "Take out #5", "the same, the fifth socket"},
    {"UIEquipStrengthNew", "button_120x44.png #5", "synthesis sends nothing while the bag holds no gem"},
    {"UIMain_0316", "icon_bag.png #2",
     "the Gift badge opens the main script's activity window, and the stand-in script makes none"},
    {"UISign", "row: (blank) #2", "a cumulative reward's picture only shows the reward; it takes no press"},
    {"UIRanking", "Up", "the tab list already stands where Up puts it"},
    {"UIRiseOrderMain", "row: button_gold_80x220.png", "the step the window opens on is chosen already"},
    {"UIPlayerAttribute", "One key", "no summons is ready: the role has no soul points"},
    {"UIGameplay", "row: (blank)", "the boss's picture takes no press; Go walks to it"},
    {"UIPlayerAttribute01", "<", "the bag's equipment list stands at its first page"},
    {"UIPlayerAttribute01", "frame.png #18",
     "an empty cell of the bag's equipment list (the role carries one piece)"},
    {"UIPlayerAttribute01", "frame.png #19", "the same, the next cell"},
    {"UIPlayerAttribute01", "frame.png #20", "the same, the next cell"},
    {"UIPlayerAttribute01", "frame.png #21", "the same, the last cell"},
    {"UISkill", "<", "the skill list stands at its first page"},
    {"UIChat", "button_90x48.png", "Send with nothing typed in the chat box"},
    {"UIChatWhisper", "Search", "no name is typed in the search box"},
    {"UITeam", "Apply", "nothing is sent until a team's row is chosen"},
    {"UITeam", "Remove", "nothing is sent until a member's place is chosen"},
    {"UIFactionMijingSetTime", "Select #2", "the opening time the window opens on is chosen already"},
    {"UIFactionDonateCopper", "-", "the amount stands at its least, 0"},
    {"UIFactionDonateCopper", "+",
     "the role's 120 copper is less than one step of 200,000, so the amount stays 0"},
    {"UIFactionDonateCopper", "Max", "the same: all the role's copper rounds down to 0 steps"},
    {"UIEquipStrengthNew", "UICommon.png #2",
     "the forge charm toggle stays off: the bag holds no forge charm and buying one is not ticked"},
    {"UIEquipStrengthNew", "UICommon.png #5",
     "the piece has a single value line, and one line must stay open"},
    {"UIPlayerAttribute01", ">", "the bag's equipment fits its first page"},
    {"UITeamSearchPlayer's CustomScrollView", "row: frame9.png",
     "the first player found is chosen as the page shows"},
    {"UIHorse", "gap_transparent1x1.png", "an empty equipment slot: the mount wears no gear"},
    {"UIHorse", "gap_transparent1x1.png #2", "the same, the next slot"},
    {"UIHorse", "gap_transparent1x1.png #3", "the same, the next slot"},
    {"UIHorse", "gap_transparent1x1.png #4", "the same, the next slot"},
    {"UIHorse", "UICommon.png", "an empty skill slot: the mount has learnt no skill"},
    {"UIHorse", "UICommon.png #2", "the same, the next slot"},
    {"UIHorse", "UICommon.png #3", "the same, the next slot"},
    {"UIHorse", "UICommon.png #4", "the same, the next slot"},
    {"UIHorse", "UICommon.png #5", "the same, the next slot"},
    {"UIHorse", "UICommon.png #6", "the same, the next slot"},
    {"UIHorse", "UICommon.png #7", "the same, the next slot"},
    {"UIHorse", "UICommon.png #8", "the same, the next slot"},
};

// The caption or picture of a window's close button.
const std::regex kCloseCaption("close|^X$|^Close$", std::regex::icase);

// A clock's reading, which moves by itself.
const std::regex kClockText("^[0-9: ]+$");

// The lines of the log that say something went wrong.
const std::regex kErrorLine("MyError|not found|cannot load|not loaded|missing|no such file|failed to",
                            std::regex::icase);

std::string className(const void* object, const std::type_info& type) {
    (void)object;
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}
template <class T> std::string classOf(T* object) {
    return className(object, typeid(*object));
}

bool same(const engine::Point& a, const engine::Point& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
}

bool shown(const engine::Node* node) {
    if (!node)
        return false;
    for (; node; node = node->getParent())
        if (!node->isVisible() || node->getScale() == 0.0f)
            return false;
    return true;
}

std::vector<engine::Node*> childrenOf(engine::Node* node) {
    std::vector<engine::Node*> out;
    if (engine::Array* children = node ? node->getChildren() : nullptr)
        for (std::size_t i = 0; i < children->count(); ++i)
            out.push_back(static_cast<engine::Node*>(children->objectAtIndex(i)));
    return out;
}

// The text a button shows: its caption, a label it holds, or else its picture's name.
std::string captionOf(engine::Node* button) {
    std::string caption;
    if (auto* s = dynamic_cast<engine::StateButton<engine::Sprite>*>(button)) {
        if (s->getCurrentTitle())
            caption = s->getCurrentTitle()->getString();
        if (caption.empty() && s->getBackgroundSprite() && s->getBackgroundSprite()->getTexture())
            caption = s->getBackgroundSprite()->getTexture()->getKey();
    } else if (auto* c = dynamic_cast<engine::ControlButton*>(button)) {
        if (c->getCurrentTitle())
            caption = c->getCurrentTitle()->getString();
    }
    if (caption.empty()) {
        std::vector<engine::Node*> todo = childrenOf(button);
        while (caption.empty() && !todo.empty()) {
            engine::Node* at = todo.front();
            todo.erase(todo.begin());
            if (!at->isVisible())
                continue;
            if (auto* label = dynamic_cast<engine::LabelProtocol*>(at))
                caption = label->getString();
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(at); sprite && sprite->getTexture())
                caption = sprite->getTexture()->getKey();
            for (engine::Node* child : childrenOf(at))
                todo.push_back(child);
        }
    }
    const std::size_t slash = caption.find_last_of('/');
    if (slash != std::string::npos)
        caption = caption.substr(slash + 1);
    for (char& c : caption)
        if (c == '\n' || c == '|')
            c = ' ';
    return caption.empty() ? "(blank)" : caption;
}

bool pressable(engine::Node* node) {
    if (auto* control = dynamic_cast<engine::Control*>(node))
        return control->isEnabled() && control->isTouchEnabled() &&
               !control->getHandlersForControlEvent(engine::kControlEventTouchUpInside).empty();
    if (auto* item = dynamic_cast<engine::MenuItem*>(node))
        return item->isEnabled();
    return false;
}

// What the shown nodes under `node` draw, one line per node by its path of child places. The pressed
// button itself is left out: its own pressed look is no answer.
using Fingerprint = std::map<std::string, std::string>;
void fingerprint(engine::Node* node, const std::string& path, Fingerprint& out,
                 const engine::Node* leaveOut) {
    if (!node->isVisible() || node->getScale() == 0.0f || node == leaveOut)
        return;
    std::ostringstream line;
    const engine::Point at = node->getPosition();
    line << typeid(*node).name() << ' ' << static_cast<int>(at.x) << ',' << static_cast<int>(at.y) << ' '
         << node->getScale() << ' ' << static_cast<int>(node->getContentSize().width) << ','
         << static_cast<int>(node->getContentSize().height);
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(node))
        line << " \"" << label->getString() << '"';
    // A row picked shows by its colour.
    if (auto* coloured = dynamic_cast<engine::RGBAProtocol*>(node))
        line << " #" << int(coloured->getColor().r) << '.' << int(coloured->getColor().g) << '.'
             << int(coloured->getColor().b);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        // The picture by its texture and the part of it shown (a frame made for the asking is a new object).
        line << ' ' << sprite->getTexture() << ' ' << sprite->getTextureRect().origin.x << ','
             << sprite->getTextureRect().origin.y << ',' << sprite->getTextureRect().size.width << ','
             << sprite->getTextureRect().size.height;
    if (auto* view = dynamic_cast<engine::ScrollView*>(node))
        line << " @" << static_cast<int>(view->getContentOffset().x) << ','
             << static_cast<int>(view->getContentOffset().y);
    if (auto* control = dynamic_cast<engine::Control*>(node))
        line << " e" << control->isEnabled() << control->isSelected();
    out[path] = line.str();
    int place = 0;
    for (engine::Node* child : childrenOf(node))
        fingerprint(child, path + "/" + std::to_string(place++), out, leaveOut);
}
Fingerprint fingerprintOf(engine::Node* node, const engine::Node* leaveOut = nullptr) {
    Fingerprint out;
    if (node)
        fingerprint(node, "", out, leaveOut);
    return out;
}
// The nodes whose lines differ between two fingerprints (or show in one only).
std::set<std::string> differences(const Fingerprint& a, const Fingerprint& b) {
    std::set<std::string> paths;
    for (const auto& [path, line] : a) {
        auto other = b.find(path);
        if (other == b.end() || other->second != line)
            paths.insert(path);
    }
    for (const auto& entry : b)
        if (!a.count(entry.first))
            paths.insert(entry.first);
    return paths;
}

// Counts the touches that get as far as the HUD's own controls and the map.
struct BehindProbe : engine::Ref, engine::TargetedTouchDelegate {
    static constexpr int kPriority = 1;
    int reached = 0;
    // While set, it takes the touches it hears, so nothing beneath it answers.
    bool take = false;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++reached;
        return take;
    }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
};

// One press of a way: a button of a window, or an NPC of the meadow.
struct Press {
    std::string window; // the window's class ("" for an NPC)
    std::string button; // the button's key in that window, or the NPC's name
    bool operator==(const Press& o) const { return window == o.window && button == o.button; }
};
using Way = std::vector<Press>;

std::string nameOf(const Press& press) {
    return press.window.empty() ? "NPC " + press.button : press.window + " › " + press.button;
}
std::string nameOf(const Way& way) {
    std::string all;
    for (const Press& press : way)
        all += (all.empty() ? "" : " / ") + nameOf(press);
    return all.empty() ? "(start)" : all;
}

// A control found on the screen, under its key.
struct Found {
    std::string key;
    engine::Node* node = nullptr;
    bool row = false;
};

class WindowCrawl : public RoadBase {
protected:
    void TearDown() override {
        if (m_probe)
            engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(m_probe.get());
        m_world = nullptr;
        m_web.reset();
        m_standIn.reset();
        RoadBase::TearDown();
    }

    void enterTheMeadow() {
        m_standIn = std::make_unique<standin::StandInWorld>(standin::StandInWorld::Options{});
        m_web = std::make_unique<standin::StandInWeb>(m_standIn->address());
        useWebService(m_web->address());
        m_world = m_standIn.get();
        // Pictures are drawn only when asked for: drawing every frame in software is slow. The display is
        // there from the start, so that what the road builds (the HUD's labels) is made for it.
        if (std::getenv("GAME_CRAWL_PICTURES") && !engine::PixelDisplay::getInstance().isOpen()) {
            ASSERT_TRUE(openPixels()) << "no offscreen display to draw the pictures on";
            // Only the frames of the pictures are drawn.
            Java_com_vkrm_engine_GameRenderer_setDrawing(testsupport::Jvm::env(), nullptr, JNI_FALSE);
        }
        ROAD_TO_THE_WORLD();
        float at[2] = {0, 0};
        NEW_ROLE_THROUGH_THE_WELCOME(at);
        REACH("the map open", locate("map point", at));
        settle(120);
        m_inTheMeadow = true;
        m_pressesSinceFresh = 0;
        m_atValid = false;
        m_probe = engine::RefPtr<BehindProbe>::adopt(new BehindProbe);
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
            m_probe.get(), BehindProbe::kPriority, false);
        m_startStack = stack();
        m_startNames = stackNames();
        // The start stands out of the monsters' reach: the nearest monster within reach is chosen by
        // itself, and its head panel lies over the windows' tops. The role goes to the nearest cell it can
        // stand on that no monster comes within reach of as it wanders about its place.
        {
            GameMap* map = GameMap::getExistingInstance();
            const WalkGrid& grid = map->getWalkGrid();
            const float cell = static_cast<float>(grid.getSquareSize());
            const float clear = GameScene::kMonsterPickRange + 5 * cell;
            std::vector<engine::Point> monsters;
            engine::IntDictionary* all = FightManager::getInstance()->getCurrentMonsters();
            for (int key : all ? all->allKeys() : std::vector<int>())
                if (auto* monster = dynamic_cast<engine::Node*>(all->objectForKey(key)))
                    monsters.push_back(monster->getPosition());
            const engine::Point role = rolePosition();
            engine::Point best;
            float bestDistance = std::numeric_limits<float>::max();
            for (int column = 0; column < grid.getColumns(); ++column)
                for (int row = 0; row < grid.getRows(); ++row) {
                    const engine::Point at((column + 0.5f) * cell, (row + 0.5f) * cell);
                    if (!grid.isPalyerArrive(at) ||
                        std::any_of(monsters.begin(), monsters.end(), [&](const engine::Point& monster) {
                            return Utils::getTwoPointDistance(at, monster) < clear;
                        }))
                        continue;
                    const float distance = Utils::getTwoPointDistance(at, role);
                    if (distance < bestDistance)
                        best = at, bestDistance = distance;
                }
            ASSERT_LT(bestDistance, std::numeric_limits<float>::max())
                << "no cell of the map is out of reach";
            ASSERT_TRUE(walkTo(best));
            ASSERT_LT(Utils::getTwoPointDistance(rolePosition(), best), cell * 2)
                << "the role does not reach the start at " << best.x << "," << best.y;
            m_startPoint = best;
        }
        // The start has no figure chosen (see toTheStart).
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->clearTarget();
        settle(10);
        m_startHud = keysOf(hud());
        // What the client sends by itself while nothing is pressed.
        const std::size_t from = m_world->peer().frames().size();
        settle(240);
        for (const std::string& name : idsOf(m_world->peer().frames(), from))
            m_periodic.insert(name);
        // The keep-alive comes every few seconds, not always within that while; the role's own steps and
        // jumps answer as the role's move, which its place shows.
        for (const char* name : {"CGheartBeat", "CGWalk", "CGJump"})
            m_periodic.insert(name);
    }

    // A new game on a new world and a new device, played from the launch to the meadow again: what the
    // presses so far left in the world (a purchase, a guild left, a setting, a page a window remembers) is
    // gone. What the crawl learnt of the windows (their close buttons, their first pages, the HUD's folds)
    // stays.
    void startAfresh() {
        ++m_freshStarts;
        if (m_probe)
            engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(m_probe.get());
        m_probe = nullptr;
        m_inTheMeadow = false;
        m_world = nullptr;
        stop();
        m_web.reset();
        m_standIn.reset();
        for (const char* folder : {"writable", "sdcard"})
            fs::remove_all(m_dir.file(folder));
        fs::create_directories(m_dir.file("writable"));
        m_hudKept.clear();
        // The pictures' display goes with the game's renderer: it is opened again for the new game.
        engine::PixelDisplay::getInstance().close();
        enterTheMeadow();
    }

    void afterFrame() override {
        ++m_framesRun;
        if (m_watchNotices) {
            std::multiset<std::string> fresh = noticeTexts();
            for (const std::string& text : m_noticesBefore)
                if (auto it = fresh.find(text); it != fresh.end())
                    fresh.erase(it);
            m_noticesSeen.insert(fresh.begin(), fresh.end());
        }
    }
    // Tens of thousands of frames: each waits until the world has read and answered what the client sent, and
    // the web service what it was asked, rather than for a fixed while.
    void letTheServicesAnswer() override {
        // The road to the meadow keeps the fixed while: its login waits on answers of threads this does not
        // see.
        if (!m_inTheMeadow) {
            RoadBase::letTheServicesAnswer();
            return;
        }
        // A sanitized build on a busy machine may take a good part of a second to answer.
        m_world->peer().settle(1000);
        engine::HttpClient* web = engine::HttpClient::getInstance();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
        while (web->pendingCount() > engine::PostQueue::instance().pending() &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    void settle(int frames) {
        for (int i = 0; i < frames; ++i)
            frame();
    }
    // Frames until the stack and the windows' nodes stay still a while: at least `least`, at most `most`.
    // An answer of the world comes a few frames after the request, and a window may ask a second later.
    void quiet(int least = 12, int most = 180) {
        settle(least);
        std::string last = stillness();
        int still = 0;
        for (int i = least; i < most && still < 12; ++i) {
            frame();
            const std::string now = stillness();
            still = now == last ? still + 1 : 0;
            last = now;
        }
    }
    // What changes while a window opens or fills: the stack, and the nodes of the window on top.
    std::string stillness() {
        std::string all;
        for (engine::Node* window : stack())
            all += classOf(window) + (shown(window) ? "+" : "-");
        std::size_t nodes = 0;
        std::function<void(engine::Node*)> count = [&](engine::Node* node) {
            if (!node->isVisible())
                return;
            ++nodes;
            for (engine::Node* child : childrenOf(node))
                count(child);
        };
        const std::vector<engine::Node*> windows = shownWindows();
        // While the busy spinner turns the window waits for the world: a player waits too.
        for (engine::Node* window : windows)
            if (dynamic_cast<Wait*>(window))
                all += std::to_string(m_framesRun);
        if (!windows.empty()) {
            count(windows.back());
            const engine::Point at = windows.back()->getPosition();
            all += std::to_string(nodes) + "@" + std::to_string(at.x) + "," + std::to_string(at.y) + "x" +
                   std::to_string(windows.back()->getScale());
        }
        // The HUD's panels slide open and shut for a while; their buttons take no press meanwhile.
        if (UIMain_0316* layer = hud())
            for (engine::Node* panel : {static_cast<engine::Node*>(layer->m_pquicklayer.get()),
                                        static_cast<engine::Node*>(layer->m_pzhengchanglayer.get()),
                                        static_cast<engine::Node*>(layer->m_pTopTipsNode.get()),
                                        static_cast<engine::Node*>(layer->m_pUIHeadLayer1.get()),
                                        static_cast<engine::Node*>(layer->m_pleftlayer.get())})
                if (panel)
                    all += "," + std::to_string(static_cast<int>(panel->getPositionX())) + ":" +
                           std::to_string(static_cast<int>(panel->getPositionY()));
        return all + "/" + std::to_string(m_world->peer().frames().size());
    }

    static UIMain_0316* hud() { return UIMain_0316::getExistingInstance(); }

    static std::vector<engine::Node*> stack() {
        std::vector<engine::Node*> held;
        for (engine::Ref* window : UIManager::getInstance()->getUIArray()->data())
            held.push_back(static_cast<engine::Node*>(window));
        return held;
    }
    // The windows on the stack that show, in stacking order, and their names.
    static std::vector<engine::Node*> shownWindows() {
        std::vector<engine::Node*> out;
        for (engine::Node* window : stack())
            if (shown(window) && window != hud() && !dynamic_cast<UILayerGray*>(window))
                out.push_back(window);
        // The HUD's own windows that show without being stacked (the NPC dialog) lie over it all the same.
        if (UIMain_0316* layer = hud())
            if (UIMainLogic* logic = layer->getUIMainLogic())
                for (const HostedWindowRow& row : hostedWindowTable().rows())
                    if (engine::Node* window = logic->getHostedWindow(row.name);
                        window && shown(window) && std::find(out.begin(), out.end(), window) == out.end())
                        out.push_back(window);
        return out;
    }
    // A window by its class; a plain layer shown as a window of its own by the window that holds it.
    static std::string windowName(engine::Node* window) {
        if (!dynamic_cast<UIBaseLayer*>(window))
            for (engine::Node* up = window->getParent(); up; up = up->getParent())
                if (dynamic_cast<UIBaseLayer*>(up))
                    return classOf(up) + "'s " + classOf(window);
        return classOf(window);
    }
    // The stack by its windows' names: a window opened again is another node of the same class.
    static std::vector<std::string> stackNames() {
        std::vector<std::string> names;
        for (engine::Node* window : stack())
            if (!dynamic_cast<UILayerGray*>(window))
                names.push_back(windowName(window));
        return names;
    }
    static std::string joined(const std::vector<std::string>& names) {
        std::string all;
        for (const std::string& name : names)
            all += (all.empty() ? "" : ", ") + name;
        return "[" + all + "]";
    }
    static engine::Node* windowNamed(const std::string& name) {
        if (name == windowName(hud()))
            return hud();
        const std::vector<engine::Node*> windows = shownWindows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (windowName(*it) == name)
                return *it;
        return nullptr;
    }

    // The pressable controls of a window that show: each button and tab, and of each list its first row only;
    // what belongs to another stacked window is that window's.
    static std::vector<Found> controlsOf(engine::Node* window) {
        // Hidden controls are walked too, so that a control keeps its order among those of its caption
        // whatever else of the window shows.
        std::vector<std::pair<Found, bool>> all;
        const std::vector<engine::Node*> others = stack();
        // The head panels of a chosen figure are the figure's, not the HUD's: a press that chose one by
        // itself (a skill cast at the nearest monster) brings them, and the start has no figure chosen.
        UIMain_0316* layer = hud();
        const engine::Node* heads[] = {layer && window == layer ? layer->m_pUIHeadLayer2.get() : nullptr,
                                       layer && window == layer ? layer->m_pUIHeadLayer3.get() : nullptr};
        std::function<void(engine::Node*, bool, bool)> walk = [&](engine::Node* node, bool inRow, bool seen) {
            if (node == heads[0] || node == heads[1])
                return;
            seen = seen && node->isVisible() && node->getScale() != 0.0f;
            if (node != window && std::find(others.begin(), others.end(), node) != others.end())
                return;
            if (pressable(node)) {
                float at[2];
                const engine::Size size = node->getContentSize();
                const bool inFrame =
                    road::framePoint(node, engine::Point(size.width / 2, size.height / 2), at);
                all.push_back({{captionOf(node), node, inRow}, seen && inFrame});
            }
            if (auto* list = dynamic_cast<engine::ScrollView*>(node)) {
                // The first row: the shown row nearest the list's start (its top, or its left).
                engine::Node* first = nullptr;
                for (engine::Node* row : childrenOf(list->getContainer())) {
                    if (!row->isVisible())
                        continue;
                    const bool vertical = list->getDirection() != engine::ScrollViewDirection::Horizontal;
                    if (!first || (vertical ? row->getPositionY() > first->getPositionY()
                                            : row->getPositionX() < first->getPositionX()))
                        first = row;
                }
                if (first)
                    walk(first, true, seen);
                return;
            }
            for (engine::Node* child : childrenOf(node))
                walk(child, inRow, seen);
        };
        walk(window, false, true);
        // The same caption twice in a window is told apart by its order.
        std::map<std::string, int> count;
        std::vector<Found> found;
        for (auto& [each, seen] : all) {
            const std::string base = (each.row ? "row: " : "") + each.key;
            const int n = ++count[base];
            each.key = n == 1 ? base : base + " #" + std::to_string(n);
            if (seen)
                found.push_back(each);
        }
        return found;
    }
    // Whether the window shows the control of this key chosen (a tab shown selected, taking no press).
    static bool chosenAlready(engine::Node* window, const std::string& key) {
        bool chosen = false;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible() || chosen)
                return;
            if (auto* control = dynamic_cast<engine::Control*>(node))
                if (!pressable(node) && (control->isSelected() || !control->isEnabled()) &&
                    (captionOf(node) == key || key.rfind(captionOf(node) + " #", 0) == 0))
                    chosen = true;
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        walk(window);
        return chosen;
    }
    // What a button shows as its state: chosen or not, and the pictures and captions it holds.
    static std::string switchLook(engine::Node* button) {
        if (!button)
            return std::string();
        std::string look;
        if (auto* control = dynamic_cast<engine::Control*>(button))
            look += control->isSelected() ? "on " : "off ";
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible())
                return;
            if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
                look += std::to_string(reinterpret_cast<std::uintptr_t>(sprite->getTexture())) + ":" +
                        std::to_string(static_cast<int>(sprite->getTextureRect().origin.x)) + "," +
                        std::to_string(static_cast<int>(sprite->getTextureRect().origin.y)) + " ";
            if (auto* label = dynamic_cast<engine::LabelProtocol*>(node))
                look += "\"" + label->getString() + "\" ";
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        walk(button);
        return look;
    }

    // What the other shown windows draw, each under its name.
    static Fingerprint fingerprintOfOthers(engine::Node* window) {
        Fingerprint all;
        for (engine::Node* other : shownWindows())
            if (other != window)
                for (auto& [path, line] : fingerprintOf(other))
                    all[windowName(other) + "/" + path] = line;
        return all;
    }
    static std::set<std::string> keysOf(engine::Node* window) {
        std::set<std::string> keys;
        for (const Found& each : controlsOf(window))
            keys.insert(each.key);
        return keys;
    }

    // A point of the NPC's drawn body in the frame, inside the map's view.
    static bool npcPoint(NPC* npc, float at[2]) {
        const engine::Size size = npc->getContentSize();
        if (!road::framePoint(npc, engine::Point(size.width / 2, size.height * 0.6f), at, true))
            return false;
        return at[0] > 280 && at[0] < 1000 && at[1] > 170 && at[1] < 620;
    }

    // Presses one step of a way; false when its button does not show.
    bool pressStep(const Press& press) {
        if (press.window.empty()) {
            GameMap* map = GameMap::getExistingInstance();
            for (int id : map ? map->getNPCAllKeys() : std::vector<int>()) {
                NPC* npc = map->getNPC(id);
                float at[2];
                if (npc && npc->getName() == press.button) {
                    // Out of view, the role goes to it first, as the game goes to a figure it pursues.
                    if (!npcPoint(npc, at))
                        map->movePlayerTo_InMap(npc->getPosition());
                    if (!reach([&] { return npcPoint(npc, at); }, 900))
                        return false;
                    const std::size_t before = shownWindows().size();
                    tapAt(at[0], at[1]);
                    // The role walks to the NPC first; standing beside it, the first tap only picks it.
                    if (!reach([&] { return shownWindows().size() > before; }, 600) && npcPoint(npc, at)) {
                        tapAt(at[0], at[1]);
                        reach([&] { return shownWindows().size() > before; }, 300);
                    }
                    quiet();
                    return true;
                }
            }
            return false;
        }
        // A window or a row filled by the world's answer may come a few frames late.
        float at[2] = {0, 0};
        const bool showing = reach(
            [&] {
                engine::Node* window = windowNamed(press.window);
                for (const Found& each : window ? controlsOf(window) : std::vector<Found>())
                    if (each.key == press.button) {
                        const engine::Size size = each.node->getContentSize();
                        return road::framePoint(each.node, engine::Point(size.width / 2, size.height / 2),
                                                at);
                    }
                return false;
            },
            90);
        if (!showing)
            return false;
        m_lastTap[0] = at[0], m_lastTap[1] = at[1];
        tapAt(at[0], at[1]);
        quiet();
        return true;
    }

    // Every window closed and the UI stack as at the start: a tap on the map's own close first, then each
    // window left by its own close button where the crawl has seen one, else put away.
    void toTheStart() {
        m_atValid = false;
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->closeUIMainQiuckFun();
        // The quick layer slides shut for 0.3 s; its button does nothing meanwhile.
        settle(20);
        closeEverything();
        GameScene* scene = GameScene::getRunningGameScene();
        // No figure chosen: its head panel would lie over the windows' tops.
        if (scene)
            scene->clearTarget();
        // The role stands: a press of the sit button sits it down, and another stands it up.
        Player* own = FightManager::getInstance()->getCurrentPlayer();
        if (own && own->getState() == SPRITE_STATE_SIT && hud() && hud()->m_pdazuobutton) {
            float at[2];
            const engine::Size size = hud()->m_pdazuobutton->getContentSize();
            if (road::framePoint(hud()->m_pdazuobutton.get(), engine::Point(size.width / 2, size.height / 2),
                                 at)) {
                tapAt(at[0], at[1]);
                reach([&] { return own->getState() != SPRITE_STATE_SIT; }, 120);
                closeEverything();
            }
        }
        restoreTheHud();
        if (engine::IMEDispatcher::sharedDispatcher()->isKeyboardShown())
            engine::IMEDispatcher::sharedDispatcher()->cancel();
        // The role stands: a walk a press began (to an NPC of a list, a quest's goal) is called off.
        if (scene)
            scene->setAuatoPath(false);
        if (GameMap* map = GameMap::getExistingInstance())
            map->moveFinishCancel();
        standStill(240);
        // The role back at the start, where no monster is chosen by itself: a press may have walked it away.
        if (GameMap* map = GameMap::getExistingInstance();
            map && Utils::getTwoPointDistance(rolePosition(), m_startPoint) >
                       2 * map->getWalkGrid().getSquareSize()) {
            walkTo(m_startPoint);
        }
        if (scene)
            scene->clearTarget();
        settle(4);
        // What goes on by itself (the role still on a walk or a jump it began) answers no press.
        const std::size_t from = m_world->peer().frames().size();
        const engine::Point role = rolePosition();
        settle(12);
        m_background.clear();
        for (const std::string& name : idsOf(m_world->peer().frames(), from))
            m_background.insert(name);
        m_roleBusy = !same(role, rolePosition());
    }

    // Frames until the role has stood still a while; false when it still moves after `most`.
    // The role walked to a point of the map, as a player's tap there walks it; false when it still moves.
    bool walkTo(const engine::Point& point) {
        GameMap::getExistingInstance()->movePlayerTo_InMap(point);
        settle(30);
        return standStill(1800);
    }
    bool standStill(int most) {
        engine::Point at = rolePosition();
        int still = 0;
        for (int i = 0; i < most && still < 6; ++i) {
            frame();
            still = same(at, rolePosition()) ? still + 1 : 0;
            at = rolePosition();
        }
        return still >= 6;
    }

    // How far the HUD's controls stand from those of the start.
    std::size_t hudDistance() {
        const std::set<std::string> now = keysOf(hud());
        // The chat strip opens with each line the world says and shuts by itself a while later.
        const auto counts = [](const std::string& key) { return key.rfind("chat_strip", 0) != 0; };
        std::size_t apart = 0;
        for (const std::string& key : now)
            apart += counts(key) && !m_startHud.count(key);
        for (const std::string& key : m_startHud)
            apart += counts(key) && !now.count(key);
        return apart;
    }
    // Folds of the HUD a press left (a panel folded, the chat strip shortened, a bar shut) are put back: each
    // control that shows now and did not at the start is pressed; one that brings the HUD nearer its start
    // stays pressed, one that does not is pressed again, one that opens a window is not tried again.
    void restoreTheHud() {
        const std::string hudName = windowName(hud());
        std::set<std::string> tried;
        // A state of the HUD no press put back once (a setting of the role's kept by the world) is left.
        if (m_hudKept.count(keysOf(hud())))
            return;
        for (int round = 0; round < 4; ++round) {
            const std::size_t apart = hudDistance();
            if (apart == 0)
                return;
            bool nearer = false;
            const std::set<std::string> now = keysOf(hud());
            // New controls first, then the HUD's own folds and tabs (a press that only changed the HUD).
            std::vector<std::string> candidates;
            for (const std::string& key : now)
                if (!m_startHud.count(key) && !m_notFolds.count(key))
                    candidates.push_back(key);
            for (const std::string& key : now)
                if (m_hudFolds.count(key) && !tried.count(key))
                    candidates.push_back(key);
            for (const std::string& key : candidates) {
                tried.insert(key);
                const std::size_t windows = shownWindows().size();
                if (!pressStep({hudName, key}))
                    continue;
                if (shownWindows().size() > windows) {
                    m_notFolds.insert(key);
                    closeEverything();
                    continue;
                }
                if (hudDistance() < apart) {
                    nearer = true;
                    break;
                }
                // Undone: by the same control where it still shows, else by one of those its press brought.
                settle(30);
                if (keysOf(hud()).count(key))
                    pressStep({hudName, key});
                for (const std::string& other : keysOf(hud())) {
                    if (hudDistance() <= apart)
                        break;
                    if (!now.count(other)) {
                        settle(30);
                        pressStep({hudName, other});
                    }
                }
                settle(30);
                quiet();
                if (!m_hudFolds.count(key))
                    m_notFolds.insert(key);
            }
            if (!nearer)
                break;
        }
        if (hudDistance() > 0)
            m_hudKept.insert(keysOf(hud()));
    }

    // Every window off the screen: each left by its own close button where the crawl has seen one, else put
    // away as its owner would.
    void closeEverything() {
        for (int round = 0; round < 12; ++round) {
            std::vector<engine::Node*> extra;
            for (engine::Node* window : stack())
                if (std::find(m_startStack.begin(), m_startStack.end(), window) == m_startStack.end())
                    extra.push_back(window);
            for (engine::Node* window : shownWindows())
                if (std::find(extra.begin(), extra.end(), window) == extra.end() &&
                    std::find(m_startStack.begin(), m_startStack.end(), window) == m_startStack.end())
                    extra.push_back(window);
            if (extra.empty())
                break;
            engine::Node* top = extra.back();
            const std::string name = windowName(top);
            std::string closer = m_closers.count(name) ? m_closers[name] : std::string();
            if (closer.empty() && shown(top))
                for (const Found& each : controlsOf(top))
                    if (std::regex_search(each.key, kCloseCaption)) {
                        closer = each.key;
                        break;
                    }
            if (!shown(top) || closer.empty() || !pressStep({name, closer}) || top == windowNamed(name)) {
                // Put away as its owner would: the HUD lets go of its own windows, the rest leave the stack.
                if (auto* layer = dynamic_cast<UIBaseLayer*>(top)) {
                    layer->setIsClickAndVisible(false, true);
                    layer->removeMe();
                } else {
                    UIManager::getInstance()->removeUI(top, false);
                }
                settle(3);
            }
        }
    }

    bool replay(const Way& way) {
        // The last press changed nothing the crawl can see: the screen is still the way's.
        if (m_atValid && m_at == way)
            return true;
        m_atValid = false;
        toTheStart();
        m_stackBeforeLast = stackNames();
        m_coversBeforeLast = covers().size();
        for (std::size_t i = 0; i < way.size(); ++i) {
            const Press& press = way[i];
            m_stackBeforeLast = stackNames();
            m_coversBeforeLast = covers().size();
            std::set<std::string> before;
            for (engine::Node* window : shownWindows())
                before.insert(windowName(window));
            if (pressStep(press)) {
                for (engine::Node* window : shownWindows())
                    if (!before.count(windowName(window)))
                        toTheFirstPage(windowName(window));
            } else {
                // A tab the window remembers from the last time it showed is chosen already, and takes no
                // press: the screen is the same as the press would leave it.
                engine::Node* window = press.window.empty() ? nullptr : windowNamed(press.window);
                if (!window || !chosenAlready(window, press.button)) {
                    return false;
                }
            }
        }
        m_at = way;
        m_atValid = true;
        m_stackAfterReplay = stackNames();
        return true;
    }

    // A window that opens on the page it showed last (a tab, a chosen row) is put back on the page it first
    // opened on, so that a way opens the same screen each time: of the controls it offers now and did not
    // then, the one that brings the first page back is pressed (captions before pictures).
    void toTheFirstPage(const std::string& name) {
        engine::Node* window = windowNamed(name);
        if (!window)
            return;
        const std::set<std::string> now = keysOf(window);
        const auto first = m_openKeys.find(name);
        if (first == m_openKeys.end()) {
            m_openKeys.emplace(name, now);
            return;
        }
        if (now == first->second)
            return;
        std::vector<std::string> candidates;
        for (const std::string& key : now)
            if (!first->second.count(key))
                candidates.push_back(key);
        std::stable_sort(
            candidates.begin(), candidates.end(), [](const std::string& a, const std::string& b) {
                return (a.find(".png") != std::string::npos) < (b.find(".png") != std::string::npos);
            });
        for (const std::string& key : candidates) {
            window = windowNamed(name);
            if (!window || !keysOf(window).count(key))
                continue;
            const std::size_t windows = shownWindows().size();
            if (!pressStep({name, key}))
                continue;
            window = windowNamed(name);
            if (!window || shownWindows().size() != windows)
                return;
            if (keysOf(window) == first->second)
                return;
        }
    }

    // The shown gray covers.
    static std::vector<engine::Node*> covers() {
        std::vector<engine::Node*> out;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible() || node->getScale() == 0.0f)
                return;
            if (dynamic_cast<UILayerGray*>(node))
                out.push_back(node);
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            walk(scene);
        return out;
    }

    // The texts shown outside the windows and the map: the HUD's tips and notices, a line floating up.
    static std::multiset<std::string> noticeTexts() {
        std::multiset<std::string> out;
        std::vector<engine::Node*> windows = stack();
        for (engine::Node* window : shownWindows())
            windows.push_back(window);
        GameMap* map = GameMap::getExistingInstance();
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible() || node->getScale() == 0.0f || node == map ||
                (node != hud() && std::find(windows.begin(), windows.end(), node) != windows.end()))
                return;
            if (auto* label = dynamic_cast<engine::LabelProtocol*>(node))
                if (!label->getString().empty() && !std::regex_search(label->getString(), kClockText))
                    out.insert(label->getString());
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            walk(scene);
        return out;
    }

    // How many figures of the map show (players, NPCs, monsters, their names).
    static std::size_t figuresShown() {
        std::size_t count = 0;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible())
                return;
            count += dynamic_cast<BaseSprite*>(node) != nullptr;
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        if (GameMap* map = GameMap::getExistingInstance())
            walk(map);
        return count;
    }

    engine::Point rolePosition() const {
        Player* own = FightManager::getInstance()->getCurrentPlayer();
        return own ? own->getPosition() : engine::Point();
    }
    std::vector<std::string> sentSince(std::size_t from) const {
        std::vector<std::string> names;
        for (const std::string& name : idsOf(m_world->peer().frames(), from))
            if (!m_periodic.count(name) && !m_background.count(name))
                names.push_back(name);
        return names;
    }
    std::vector<std::string> errorsSince(std::size_t from) const {
        std::vector<std::string> lines;
        const auto& all = m_log->lines();
        // What a run prints: its warnings and errors (the debug lines show with --verbose only).
        for (std::size_t i = from; i < all.size(); ++i)
            if ((all[i].level >= engine::LogLevel::Warning || all[i].errorLog) &&
                std::regex_search(all[i].text, kErrorLine)) {
                const std::string& text = all[i].text;
                const std::size_t cut = text.find('\n');
                lines.push_back(text.substr(0, std::min<std::size_t>(cut, 200)) +
                                (cut == std::string::npos ? "" : " " + text.substr(cut + 1, 120)));
            }
        return lines;
    }

    // Where the window's shown nodes are drawn, in frame pixels, unclamped; a list counts by its view, its
    // rows scrolled out of it are not drawn.
    static Box drawnBox(engine::Node* window) {
        Box box;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible() || node->getScale() == 0.0f)
                return;
            if (auto* list = dynamic_cast<engine::ScrollView*>(node)) {
                float a[2], b[2];
                road::framePoint(list, engine::Point(0, 0), a);
                road::framePoint(list, engine::Point(list->getViewSize().width, list->getViewSize().height),
                                 b);
                box.add(Box{static_cast<int>(std::min(a[0], b[0])), static_cast<int>(std::min(a[1], b[1])),
                            static_cast<int>(std::max(a[0], b[0])), static_cast<int>(std::max(a[1], b[1]))});
                return;
            }
            // A figure (a player, a mount) draws on a canvas far larger than its body, centred on its feet:
            // the feet stand in the window.
            if (node != window && dynamic_cast<BaseSprite*>(node)) {
                float feet[2];
                road::framePoint(node, engine::Point(), feet);
                box.add(Box{static_cast<int>(feet[0]), static_cast<int>(feet[1]),
                            static_cast<int>(feet[0]) + 1, static_cast<int>(feet[1]) + 1});
                return;
            }
            // A layer without a size of its own (the window's root, a page) holds its nodes only.
            if (!dynamic_cast<engine::Layer*>(node) || node == window)
                if (node->getContentSize().width > 0 && node->getContentSize().height > 0 && node != window)
                    box.add(boxOf(node, false, false));
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        walk(window);
        return box;
    }

    // A window seen for the first time: inside the frame, whole, its covers whole and holding, its long lists
    // moving by a drag from a row.
    void checkWindow(engine::Node* window, const Way& way) {
        const std::string name = windowName(window);
        // A page stacked inside another window goes with that window's close.
        const std::vector<engine::Node*> windows = stack();
        for (engine::Node* up = window->getParent(); up; up = up->getParent())
            if (std::find(windows.begin(), windows.end(), up) != windows.end())
                m_closedWith.insert(name);
        SCOPED_TRACE("the " + name + " window, reached by " + nameOf(way));
        const Box box = drawnBox(window);
        EXPECT_TRUE(box.x0 >= -1 && box.y0 >= -1 && box.x1 <= kWidth + 1 && box.y1 <= kHeight + 1)
            << "it runs off the frame: " << box.x0 << "," << box.y0 << " to " << box.x1 << "," << box.y1;
        // A window an NPC's dialog opens has the NPC chosen, and its head panel lies over the window's top as
        // the HUD draws it; the start has no figure chosen.
        const std::vector<std::string> faults = shownFaults(window, false);
        std::string all;
        for (const std::string& fault : faults)
            all += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << "it does not read whole:" << all;
        checkCovers(way);
        checkLists(window, way);
        m_atValid = false;
        if (const char* folder = std::getenv("GAME_CRAWL_PICTURES")) {
            // A file name of letters, digits and dashes.
            std::string file = name;
            for (char& c : file)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                    c = '-';
            Java_com_vkrm_engine_GameRenderer_setDrawing(testsupport::Jvm::env(), nullptr, JNI_TRUE);
            frame();
            EXPECT_TRUE(engine::PixelDisplay::getInstance().screenshot(std::string(folder) + "/crawl-" +
                                                                       file + ".png"));
            Java_com_vkrm_engine_GameRenderer_setDrawing(testsupport::Jvm::env(), nullptr, JNI_FALSE);
        }
    }

    // Each shown cover spans the frame, and a tap on it at the corners and the edges, outside the windows
    // above it, reaches neither the map, the HUD nor a window beneath.
    void checkCovers(const Way& way) {
        for (engine::Node* cover : covers()) {
            const Box box = boxOf(cover, false, false);
            EXPECT_TRUE(box.x0 <= 0 && box.y0 <= 0 && box.x1 >= kWidth && box.y1 >= kHeight)
                << "a gray cover spans only " << box.x0 << "," << box.y0 << " to " << box.x1 << "," << box.y1
                << " of the frame";
        }
        if (covers().empty())
            return;
        // A walk the role is on already (one a press began) is no walk of a probe's: it ends first.
        const bool walking = !standStill(240);
        const float probes[][2] = {{3, 3},
                                   {kWidth / 2.0f, 3},
                                   {kWidth - 3.0f, 3},
                                   {3, kHeight / 2.0f},
                                   {kWidth - 3.0f, kHeight / 2.0f},
                                   {3, kHeight - 3.0f},
                                   {kWidth / 2.0f, kHeight - 3.0f},
                                   {kWidth - 3.0f, kHeight - 3.0f}};
        for (const auto& probe : probes) {
            // Above the cover lie the window it was put beneath and those stacked after it.
            engine::Node* covered = CoverManager::getLastCoveredLayer();
            const std::vector<engine::Node*> windows = stack();
            auto from = std::find(windows.begin(), windows.end(), covered);
            bool inside = false;
            for (auto it = from == windows.end() ? windows.end() - std::min<std::size_t>(1, windows.size())
                                                 : from;
                 it != windows.end(); ++it) {
                const engine::Rect drawn = layoutcheck::drawnBoxInWorld(*it);
                inside = inside ||
                         (shown(*it) && drawn.containsPoint(engine::Point(probe[0], kHeight - probe[1])));
            }
            if (inside)
                continue;
            const std::vector<engine::Node*> beneath(windows.begin(),
                                                     from == windows.end() ? windows.end() : from);
            const std::size_t sent = m_world->peer().frames().size();
            const int touched = m_probe->reached;
            const engine::Point role = rolePosition();
            tapAt(probe[0], probe[1]);
            settle(10);
            const std::vector<std::string> names = idsOf(m_world->peer().frames(), sent);
            const std::vector<engine::Node*> now = stack();
            // Beside a window a walk closes (an NPC's dialog or shop), the tap walks the role away and so
            // closes it; it still reaches neither the HUD nor a figure.
            UIMainLogic* logic = hud() ? hud()->getUIMainLogic() : nullptr;
            if (covered && logic && logic->isClosedByWalk(covered)) {
                EXPECT_EQ(m_probe->reached, touched) << "a tap on the cover at " << probe[0] << " "
                                                     << probe[1] << " reaches the HUD or the map";
                m_atValid = false;
                EXPECT_TRUE(replay(way)) << "the way back to " << nameOf(way) << " no longer shows";
                standStill(240);
                continue;
            }
            EXPECT_TRUE(walking || (std::find(names.begin(), names.end(), "CGWalk") == names.end() &&
                                    same(rolePosition(), role)))
                << "a tap on the cover at " << probe[0] << " " << probe[1] << " walks the role";
            EXPECT_EQ(m_probe->reached, touched)
                << "a tap on the cover at " << probe[0] << " " << probe[1] << " reaches the HUD or the map";
            EXPECT_TRUE(now.size() >= beneath.size() &&
                        std::equal(beneath.begin(), beneath.end(), now.begin()))
                << "a tap on the cover at " << probe[0] << " " << probe[1] << " reaches a window beneath";
            if (stack() != windows) {
                // The tap closed what lay above; the rest is probed on the way back.
                m_atValid = false;
                EXPECT_TRUE(replay(way)) << "the way back to " << nameOf(way) << " no longer shows";
            }
        }
    }

    // A list with more rows than it shows moves by a drag that begins on one of its rows.
    void checkLists(engine::Node* window, const Way& way) {
        std::vector<engine::ScrollView*> lists;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible() || node->getScale() == 0.0f)
                return;
            if (auto* list = dynamic_cast<engine::ScrollView*>(node))
                lists.push_back(list);
            for (engine::Node* child : childrenOf(node))
                walk(child);
        };
        walk(window);
        for (engine::ScrollView* list : lists) {
            const bool vertical = list->getDirection() != engine::ScrollViewDirection::Horizontal;
            const engine::Size view = list->getViewSize();
            const engine::Size content(
                list->getContainer()->getContentSize().width * list->getContainer()->getScale(),
                list->getContainer()->getContentSize().height * list->getContainer()->getScale());
            if (vertical ? content.height <= view.height + 1 : content.width <= view.width + 1)
                continue;
            // A list its window turns by its arrows only takes no drag.
            if (auto* paged = dynamic_cast<CustomScrollView3*>(list); paged && !paged->getMoveState())
                continue;
            if (auto* plain = dynamic_cast<CustomScrollView*>(list); plain && !plain->getMoveState())
                continue;
            // The shown row whose middle lies in the view.
            engine::Node* row = nullptr;
            float at[2] = {0, 0};
            const engine::Rect seen = layoutcheck::drawnBoxInWorld(list);
            for (engine::Node* each : childrenOf(list->getContainer())) {
                if (!each->isVisible())
                    continue;
                const engine::Size size = each->getContentSize();
                const engine::Point middle =
                    each->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
                (void)seen;
                if (road::framePoint(each, engine::Point(size.width / 2, size.height / 2), at) &&
                    list->convertToNodeSpace(middle).x > 4 && list->convertToNodeSpace(middle).y > 4 &&
                    list->convertToNodeSpace(middle).x < view.width - 4 &&
                    list->convertToNodeSpace(middle).y < view.height - 4) {
                    row = each;
                    break;
                }
            }
            if (!row)
                continue;
            const engine::Point before = list->getContentOffset();
            // Towards the rows not shown: up for a list whose rows run down, left for one that runs right.
            const float dx = vertical ? 0 : -60, dy = vertical ? -60 : 0;
            // Read while the finger is still down: a paged list snaps back to its page on a short drag's
            // release.
            engine::Point after = before;
            drag(at[0], at[1], at[0] + dx, at[1] + dy, [&] { after = list->getContentOffset(); });
            settle(30);
            EXPECT_FALSE(same(after, before))
                << "a drag from a row of the " << classOf(list) << " list in " << windowName(window)
                << " does not move it (" << nameOf(way) << ")";
        }
    }

    // A finger's press, moves of a frame each and release; `held` runs before the release.
    void drag(float x0, float y0, float x1, float y1, const std::function<void()>& held) {
        JNIEnv* env = testsupport::Jvm::env();
        const int id = ++m_touch;
        Java_com_vkrm_engine_GameRenderer_touchBegan(env, nullptr, id, x0, y0);
        frame();
        for (int step = 1; step <= 6; ++step) {
            jintArray ids = env->NewIntArray(1);
            jfloatArray xs = env->NewFloatArray(1), ys = env->NewFloatArray(1);
            const jint i = id;
            const jfloat x = x0 + (x1 - x0) * step / 6, y = y0 + (y1 - y0) * step / 6;
            env->SetIntArrayRegion(ids, 0, 1, &i);
            env->SetFloatArrayRegion(xs, 0, 1, &x);
            env->SetFloatArrayRegion(ys, 0, 1, &y);
            Java_com_vkrm_engine_GameRenderer_touchesMoved(env, nullptr, ids, xs, ys);
            env->DeleteLocalRef(ids);
            env->DeleteLocalRef(xs);
            env->DeleteLocalRef(ys);
            frame();
        }
        held();
        Java_com_vkrm_engine_GameRenderer_touchEnded(env, nullptr, id, x1, y1);
        frame();
    }

    std::unique_ptr<standin::StandInWorld> m_standIn;
    std::unique_ptr<standin::StandInWeb> m_web;
    engine::RefPtr<BehindProbe> m_probe;
    std::vector<engine::Node*> m_startStack;
    std::vector<std::string> m_startNames;
    std::set<std::string> m_startHud;
    std::set<std::string> m_periodic;
    long m_framesRun = 0;
    // Where the role stands at the start.
    engine::Point m_startPoint;
    // Games started again, and the presses made since the last start.
    int m_freshStarts = 0;
    int m_pressesSinceFresh = 0;
    bool m_inTheMeadow = false;
    // While a press is answered: the notices shown before it, and those shown since.
    bool m_watchNotices = false;
    std::multiset<std::string> m_noticesBefore;
    std::set<std::string> m_noticesSeen;
    // What the client sent, and whether the role moved, while the start stood still last.
    std::set<std::string> m_background;
    bool m_roleBusy = false;
    // A window's own close button, by the window's name, once a press of it closed the window.
    std::map<std::string, std::string> m_closers;
    // Windows that went with another window's close (a page of a pair of windows).
    std::set<std::string> m_closedWith;
    // The controls each window offered when it first opened.
    std::map<std::string, std::set<std::string>> m_openKeys;
    // States of the HUD that no press put back.
    std::set<std::set<std::string>> m_hudKept;
    // Controls of the HUD whose press changed only the HUD (a fold, a tab of a panel).
    std::set<std::string> m_hudFolds;
    // Controls of the HUD that open a window rather than put a fold back.
    std::set<std::string> m_notFolds;
    // As the last replay left them before its last press: the stack's names and the covers shown.
    std::vector<std::string> m_stackBeforeLast;
    std::size_t m_coversBeforeLast = 0;
    // The way the screen stands at while m_atValid.
    Way m_at;
    bool m_atValid = false;
    std::vector<std::string> m_stackAfterReplay;
    // Where the last button press tapped.
    float m_lastTap[2] = {0, 0};
};

// One row of the crawl's table.
struct Answer {
    std::string window, button, what;
};

TEST_F(WindowCrawl, EveryReachableWindowAnswersEachPressAndStaysWhole) {
    // Every game of the crawl starts on the same day and hour (what a sign-in or an activity window shows),
    // unless the caller chose another.
    setenv("GAME_CLOCK_START", "1767268800", 0);
    enterTheMeadow();
    if (HasFatalFailure())
        return;
    const std::string hudName = windowName(hud());
    std::map<std::string, const Silent*> silent;
    for (const Silent& row : kSilent)
        silent[std::string(row.window) + " › " + row.button] = &row;
    std::set<std::string> silentMet;

    // Each state to walk: the way to it, and the windows whose buttons it offers.
    struct State {
        Way way;
        std::vector<std::string> windows;
    };
    std::deque<State> todo;
    todo.push_back({{}, {hudName}});
    {
        GameMap* map = GameMap::getExistingInstance();
        ASSERT_TRUE(map && map->getNPCCount() >= 1);
    }
    std::set<std::string> pressed;
    std::set<std::string> windowsSeen;
    std::map<std::string, std::string> reachedBy;
    std::vector<Answer> table;
    bool npcsQueued = false;

    // GAME_CRAWL_FIRST, a pattern, walks only the ways whose first press it finds (to look at a few windows).
    std::unique_ptr<std::regex> first;
    if (const char* pattern = std::getenv("GAME_CRAWL_FIRST"))
        first = std::make_unique<std::regex>(pattern);

    std::deque<State> last;
    while (!todo.empty() || !last.empty()) {
        if (todo.empty()) {
            todo.push_back(last.front());
            last.pop_front();
        }
        const State state = todo.front();
        todo.pop_front();
        SCOPED_TRACE("from " + nameOf(state.way));
        // The way and the windows it opened, in this game or else in a new one (see pressFrom below);
        // `always` plays the new game even with nothing pressed since the last one (a window's check taps).
        const auto reachedAgain = [&](bool always) {
            const auto reached = [&] {
                if (!replay(state.way))
                    return false;
                for (const std::string& name : state.windows)
                    if (!windowNamed(name))
                        return false;
                return true;
            };
            if (reached() || (!always && m_pressesSinceFresh == 0))
                return;
            startAfresh();
            if (!HasFatalFailure())
                reached();
        };
        reachedAgain(false);
        if (HasFatalFailure())
            return;
        if (!replay(state.way)) {
            ADD_FAILURE() << "the way to " << nameOf(state.way) << " no longer shows";
            continue;
        }
        // The presses this state offers: its windows' controls, and at the start the NPCs.
        std::vector<Press> presses;
        for (const std::string& name : state.windows) {
            engine::Node* window = windowNamed(name);
            if (!window) {
                ADD_FAILURE() << "the " << name << " window does not show again by the same way";
                continue;
            }
            if (name != hudName && !windowsSeen.count(name)) {
                windowsSeen.insert(name);
                reachedBy[name] = nameOf(state.way);
                checkWindow(window, state.way);
                reachedAgain(true);
                if (HasFatalFailure())
                    return;
                window = windowNamed(name);
                if (!window) {
                    ADD_FAILURE() << "the " << name << " window does not show again after its check";
                    continue;
                }
            }
            for (const Found& each : controlsOf(window))
                presses.push_back({name, each.key});
        }
        if (!npcsQueued) {
            npcsQueued = true;
            GameMap* map = GameMap::getExistingInstance();
            // After the HUD's own buttons: a figure chosen changes what the HUD offers.
            for (int id : map->getNPCAllKeys())
                presses.push_back({"", map->getNPC(id)->getName()});
        }

        for (const Press& press : presses) {
            if (state.way.empty() && first && !std::regex_search(nameOf(press), *first))
                continue;
            if (!pressed.insert(nameOf(press)).second)
                continue;
            SCOPED_TRACE("pressing " + nameOf(press));
            // Pressed from its way replayed in this game; where that way, the button or its answer is not
            // there (a purchase, a page or a guild the world kept from an earlier press), from a new game.
            const auto pressFrom = [&](bool lastTry) -> bool {
                if (!replay(state.way)) {
                    if (!lastTry)
                        return false;
                    ADD_FAILURE() << "the way to " << nameOf(state.way) << " no longer shows";
                    return true;
                }
                // A button a former press put away (a HUD panel's tab) shows again from the start.
                if (!press.window.empty() && !windowNamed(press.window))
                    m_atValid = false;
                else if (!press.window.empty() && !keysOf(windowNamed(press.window)).count(press.button))
                    m_atValid = false;
                if (!replay(state.way)) {
                    if (!lastTry)
                        return false;
                    ADD_FAILURE() << "the way to " << nameOf(state.way) << " no longer shows";
                    return true;
                }
                engine::Node* window = press.window.empty() ? nullptr : windowNamed(press.window);
                // Before the window this press belongs to opened, less what that opening closed.
                std::vector<std::string> stackBeforeWindow;
                for (const std::string& name : m_stackBeforeLast)
                    if (std::count(m_stackAfterReplay.begin(), m_stackAfterReplay.end(), name))
                        stackBeforeWindow.push_back(name);
                const std::size_t coversBeforeWindow = m_coversBeforeLast;
                const std::vector<engine::Node*> shownBefore = shownWindows();
                std::vector<std::string> namesBefore;
                for (engine::Node* w : shownBefore)
                    namesBefore.push_back(windowName(w));
                engine::Node* button = nullptr;
                for (const Found& each : window ? controlsOf(window) : std::vector<Found>())
                    if (each.key == press.button)
                        button = each.node;
                // What moves by itself (a figure's animation, a clock) answers nothing.
                const Fingerprint before = fingerprintOf(window, button);
                const std::string lookBefore = switchLook(button);
                const Fingerprint othersBefore = fingerprintOfOthers(window);
                settle(6);
                const std::set<std::string> restless = differences(before, fingerprintOf(window, button));
                const std::set<std::string> othersRestless =
                    differences(othersBefore, fingerprintOfOthers(window));
                const std::set<std::string> keysBefore = window ? keysOf(window) : std::set<std::string>();
                const std::size_t sent = m_world->peer().frames().size();
                const std::size_t logged = m_log->lines().size();
                const engine::Point role = rolePosition();
                const std::vector<engine::Node*> coversBefore = covers();
                // A notice floats up and fades in a second or two: every frame of the press is looked at.
                const bool keyboardBefore = engine::IMEDispatcher::sharedDispatcher()->isKeyboardShown();
                const std::size_t figuresBefore = figuresShown();
                m_noticesBefore = noticeTexts();
                m_noticesSeen.clear();
                m_watchNotices = true;
                const std::set<std::string> hudBefore = keysOf(hud());
                if (!pressStep(press)) {
                    m_watchNotices = false;
                    m_atValid = false;
                    if (!lastTry)
                        return false;
                    // Found in a world an earlier press had changed (a fourth row of goods a purchase put in
                    // the bag), the control is not offered by the same window of a new game: it is no control
                    // of the start's, and the table says so.
                    if (m_pressesSinceFresh == 0 && !press.window.empty())
                        if (engine::Node* shownNow = windowNamed(press.window);
                            shownNow && !keysOf(shownNow).count(press.button)) {
                            table.push_back(
                                {press.window, press.button, "not offered by a new game's window"});
                            return true;
                        }
                    ADD_FAILURE() << "the button no longer shows";
                    return true;
                }
                const std::vector<std::string> stackAfter = stackNames();
                engine::Node* still = press.window.empty() ? nullptr : windowNamed(press.window);
                const std::vector<std::string> names = sentSince(sent);
                std::vector<std::string> answers;
                std::vector<std::string> opened;
                for (engine::Node* w : shownWindows())
                    if (std::find(shownBefore.begin(), shownBefore.end(), w) == shownBefore.end())
                        opened.push_back(windowName(w));
                for (const std::string& name : opened) {
                    answers.push_back("opens " + name);
                    if (engine::Node* w = windowNamed(name); w && !m_openKeys.count(name))
                        m_openKeys.emplace(name, keysOf(w));
                }
                // Closed, not replaced by the window it opened.
                const bool closed = window && window != hud() && !still && opened.empty();
                if (closed)
                    answers.push_back("closes it");
                if (!names.empty()) {
                    std::string all;
                    for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
                        all += (all.empty() ? "" : ", ") + name;
                    answers.push_back("sends " + all);
                }
                if (!same(rolePosition(), role) && !m_roleBusy)
                    answers.push_back("the role moves");
                // The HUD hides and shows the other figures of the map.
                if (answers.empty() && figuresShown() != figuresBefore)
                    answers.push_back("the map's figures show or hide");
                // An edit box opens the keyboard; it is put away again, as a player's back key would.
                if (!keyboardBefore && engine::IMEDispatcher::sharedDispatcher()->isKeyboardShown()) {
                    answers.push_back("the keyboard opens");
                    engine::IMEDispatcher::sharedDispatcher()->cancel();
                    settle(2);
                }
                m_watchNotices = false;
                if (!m_noticesSeen.empty()) {
                    {
                        std::string text = *m_noticesSeen.begin();
                        for (char& c : text)
                            if (c == '\n' || c == '|')
                                c = ' ';
                        answers.push_back("shows \"" + (text.size() > 60 ? text.substr(0, 60) + "…" : text) +
                                          "\"");
                    }
                }
                bool changed = false;
                if (still)
                    for (const std::string& path : differences(before, fingerprintOf(still, button)))
                        changed = changed || !restless.count(path);
                if (changed && answers.empty())
                    answers.push_back("the window changes");
                // A switch's flip is its own answer (its pressed look is gone once the finger is up).
                if (answers.empty() && still == window && window && switchLook(button) != lookBefore)
                    answers.push_back("the button switches");
                // A box over a window fills that window (a number pad, a count).
                if (answers.empty())
                    for (const std::string& path : differences(othersBefore, fingerprintOfOthers(still)))
                        if (!othersRestless.count(path) && path.find('/') != std::string::npos &&
                            std::count(namesBefore.begin(), namesBefore.end(),
                                       path.substr(0, path.find('/')))) {
                            answers.push_back("the " + path.substr(0, path.find('/')) + " window changes");
                            break;
                        }
                if (!changed && opened.empty() && stackAfter == m_stackAfterReplay &&
                    same(rolePosition(), role)) {
                    // Nothing changed: the next press of this way starts from here.
                } else {
                    m_atValid = false;
                }
                // A HUD press that opens nothing switches a mode of the HUD or the role (auto fight, the
                // figures hidden, jumping, a panel's tab): pressed again, it switches back.
                if (press.window == hudName && opened.empty() && !answers.empty()) {
                    // A fold changes what the HUD shows and nothing else: it sends nothing and moves no one.
                    const bool fold = std::none_of(answers.begin(), answers.end(), [](const std::string& a) {
                        return a.rfind("sends", 0) == 0 || a == "the role moves";
                    });
                    if (fold)
                        m_hudFolds.insert(press.button);
                    m_atValid = false;
                    // A panel slides for a while, and its button takes no press meanwhile.
                    settle(30);
                    tapAt(m_lastTap[0], m_lastTap[1]);
                    settle(30);
                    quiet();
                }
                std::string what;
                for (const std::string& a : answers)
                    what += (what.empty() ? "" : "; ") + a;
                const auto quietRow = silent.find(nameOf(press));
                if (quietRow != silent.end()) {
                    silentMet.insert(nameOf(press));
                    if (what.empty())
                        what = std::string("nothing shows: ") + quietRow->second->reason;
                } else if (answers.empty() && !lastTry) {
                    m_atValid = false;
                    return false;
                } else {
                    EXPECT_FALSE(answers.empty()) << "nothing answers the press";
                }
                table.push_back({press.window.empty() ? "the meadow" : press.window,
                                 press.window.empty() ? "NPC " + press.button : press.button, what});
                const std::vector<std::string> errors = errorsSince(logged);
                std::string lines;
                for (const std::string& line : errors)
                    lines += "\n  " + line;
                EXPECT_TRUE(errors.empty()) << "the press logs " << errors.size() << " error lines:" << lines;
                // A window the press closed leaves the stack as before it opened and no cover of its own.
                if (closed) {
                    m_closers.emplace(press.window, press.button);
                    std::set<std::string> left;
                    for (engine::Node* w : shownWindows())
                        left.insert(windowName(w));
                    for (const std::string& name : namesBefore)
                        if (name != press.window && !left.count(name))
                            m_closedWith.insert(name);
                    // It may close the windows it was opened from too (a press that sends the player to the
                    // world).
                    // A window opened by the same press as this one (the bag beside the warehouse) may stay.
                    std::vector<std::string> allowed = stackBeforeWindow;
                    for (const std::string& name : m_stackAfterReplay)
                        if (name != press.window &&
                            !std::count(m_stackBeforeLast.begin(), m_stackBeforeLast.end(), name))
                            allowed.push_back(name);
                    const bool asBefore =
                        stackAfter.size() <= stackBeforeWindow.size() &&
                        std::equal(stackAfter.begin(), stackAfter.end(), stackBeforeWindow.begin());
                    const bool besideItsPair =
                        stackAfter == allowed && allowed.size() > stackBeforeWindow.size();
                    EXPECT_TRUE(asBefore || besideItsPair)
                        << "closing " << press.window << " leaves the stack changed: " << joined(stackAfter)
                        << ", where it was " << joined(stackBeforeWindow) << " before it opened";
                    EXPECT_LE(covers().size(), coversBeforeWindow)
                        << "a cover stays after " << press.window << " closed";
                    if (stackBeforeWindow == m_startNames && !besideItsPair) {
                        // Back at the start a tap goes to what lies under the windows again.
                        const int touched = m_probe->reached;
                        m_probe->take = true;
                        tapAt(kWidth / 2.0f, kHeight / 2.0f);
                        m_probe->take = false;
                        EXPECT_GT(m_probe->reached, touched)
                            << "after " << press.window
                            << " closed a tap still does not reach the HUD and the map";
                    }
                }
                // What the press opened is walked in its turn; a page of the same window too.
                Way next = state.way;
                next.push_back(press);
                std::vector<std::string> fresh;
                for (const std::string& name : opened)
                    if (!windowsSeen.count(name) &&
                        std::find(fresh.begin(), fresh.end(), name) == fresh.end())
                        fresh.push_back(name);
                if (still && !closed) {
                    for (const std::string& key : keysOf(still))
                        if (!keysBefore.count(key) && !pressed.count(nameOf(Press{press.window, key}))) {
                            fresh.push_back(press.window);
                            break;
                        }
                }
                // A box that asks to confirm is walked after everything else: what its OK does (leave the
                // guild, another account) changes the ways to the rest.
                bool confirms = false;
                for (const std::string& name : fresh)
                    if (engine::Node* w = windowNamed(name))
                        for (const std::string& key : keysOf(w))
                            confirms = confirms || key == "OK" || key == "Confirm" || key == "Yes";
                if (!fresh.empty())
                    (confirms ? last : todo).push_back({next, fresh});
                return true;
            };
            if (!pressFrom(m_pressesSinceFresh == 0)) {
                startAfresh();
                if (HasFatalFailure())
                    return;
                pressFrom(true);
            }
            ++m_pressesSinceFresh;
        }
    }

    // Each window closes by a press of its own.
    for (const std::string& name : windowsSeen)
        EXPECT_TRUE(m_closers.count(name) || m_closedWith.count(name) ||
                    name.find("'s ") != std::string::npos)
            << "the " << name << " window (" << reachedBy[name] << ") has no button that closes it";
    // The table's quiet buttons are all met, and the README names the same.
    for (const auto& [name, row] : silent)
        EXPECT_TRUE(first || silentMet.count(name))
            << name << " stands in the quiet table but the crawl never met it";

    if (const char* path = std::getenv("GAME_CRAWL_TABLE")) {
        std::ofstream out(path);
        out << "| window | button | what answered |\n|---|---|---|\n";
        for (const Answer& row : table)
            out << "| " << row.window << " | " << row.button << " | " << row.what << " |\n";
    }
    std::cout << "crawl: " << windowsSeen.size() << " windows, " << table.size() << " presses, "
              << m_framesRun << " frames, " << m_freshStarts << " new games\n";
}

// The README's list of buttons that do not answer names the buttons of the crawl's quiet table.
TEST(WindowCrawlTable, TheReadmeNamesTheQuietButtons) {
    std::ifstream readme(GAME_README);
    ASSERT_TRUE(readme) << GAME_README;
    const std::string marker = "**Buttons that answer with nothing to see.**";
    std::set<std::string> listed;
    std::string line;
    // The marker's paragraph, then its items, one a line, up to the first line that is none.
    enum { Before, Paragraph, Items } at = Before;
    bool in = false;
    while (std::getline(readme, line)) {
        if (at == Before && line.rfind(marker, 0) == 0) {
            at = Paragraph;
            in = true;
            continue;
        }
        if (at == Before)
            continue;
        if (at == Paragraph) {
            if (line.empty())
                at = Items;
            continue;
        }
        if (line.rfind("- ", 0) != 0)
            break;
        // "- `Window` › button — reason"
        const std::size_t open = line.find('`'), shut = line.find('`', open + 1);
        const std::size_t from = line.find("› "), to = line.find(" — ");
        ASSERT_TRUE(open != std::string::npos && shut != std::string::npos && from != std::string::npos &&
                    to != std::string::npos)
            << "an item of the list reads otherwise: " << line;
        listed.insert(line.substr(open + 1, shut - open - 1) + " › " +
                      line.substr(from + std::string("› ").size(), to - from - std::string("› ").size()));
    }
    EXPECT_TRUE(in) << "the README has no list of buttons that answer with nothing to see";
    std::set<std::string> quiet;
    for (const Silent& row : kSilent)
        quiet.insert(std::string(row.window) + " › " + row.button);
    EXPECT_EQ(listed, quiet);
}

} // namespace
