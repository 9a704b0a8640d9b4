/*
 * Prepares everything the chat window reads before the scene runs, then leaves each test to open
 * the window itself. Lines enter either as whole server payloads through receive() or as event 388
 * through fileSystemLine(), and stored() shows what was filed for a channel. The window and its
 * logic are looked up through the HUD at each call, so a closed window shows as null and not as a
 * stale pointer. RaisedEvents records what the code under test raises, for as long as the recorder
 * lives.
 */
#pragma once
// The game scene with its HUD over the stand-in layouts of the chat windows,
// the message registry built, the own role 50, the chat texts and a few
// goods in the configuration, and helpers that open the chat window from the
// HUD's chat button, file lines as the server sends them and press buttons.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "data/chat/ChatData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "game_chat/ChatFixture.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatDialogue.h"
#include "manager/ui/uimain/uichat/UIChatInteractive.h"
#include "manager/ui/uimain/uichat/UIChatLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

namespace chatwin {

using chattest::line;
using chattest::privateLine;

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
// SetUp() makes this the player's own id, so a line from role 50 counts as an own line and links
// to it pick nobody.
constexpr int kOwnId = 50;

// Line messages of the server.
constexpr int kCommonLine = 30112;
constexpr int kTeamLine = 30110;
constexpr int kHornLine = 30116;
constexpr int kPrivateLine = 30106;

// Runs the button's handlers without a simulated touch, so a test that cares whether the button is
// enabled must check that itself. A null button records a failure and returns from this helper
// only; the calling test goes on.
inline void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

// The texts of a raise's slots as its listeners saw them.
struct Raised {
    int id;
    // The first six number slots of the raise; the name below is its pointer slot 2. They are
    // copied because the parameter may be a local of whoever raised the event.
    int ints[6];
    std::string name;
};

// Registers itself for the given events when built and removes itself when destroyed, so it can
// stand on a test's stack. It must be built before the raises it is meant to see.
class RaisedEvents : public engine::Ref {
public:
    explicit RaisedEvents(std::initializer_list<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&RaisedEvents::onEvent));
    }
    ~RaisedEvents() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        Raised raised{info.eventID, {}, {}};
        // An event can be raised without a parameter. It is still recorded, with zeros and an
        // empty name.
        if (const Events::EVENTPARAM* p = info.executeParam) {
            for (int i = 0; i < 6; ++i)
                raised.ints[i] = p->nParam1[i];
            // The cast does not check the type, so listen only to events whose pointer slot 2 is a
            // string or null.
            if (auto* name = static_cast<const engine::String*>(p->pParam[2]))
                raised.name = name->getString();
        }
        list.push_back(raised);
        return 1;
    }
    std::vector<Raised> list;
};

class ChatWindowTest : public UiTest {
protected:
    void SetUp() override {
        // The order matters: layouts and database first, then the packet factory, then the scene
        // that uses them.
        UiTest::SetUp();
        for (const char* name :
             {"Chat/UIChat", "Chat/UIChatRightList", "Chat/UIChatDialogue01", "Chat/UIChatDialogue02",
              "Chat/UIChatInteractive", "Chat/UIChatWhisper", "Chat/UIChatWhisperLeftBtn",
              "Chat/UIChatWhisperDialogue01", "Chat/UIChatWhisperDialogue02", "Chat/UIChatSelectfriends",
              "Chat/UIChatSelectfriendsList", "Chat/UIChatInsert", "Chat/UIScrollChatInsert01",
              "Chat/UIScrollChatInsert02", "Chat/UIScrollChatInsert03", "Action/UIItemActionClick"}) {
            testsupport::writeStandinLayout(temp, name);
        }
        testsupport::writeTipsLayouts(temp);
        testsupport::writeHudLayout(temp);
        // The game reads a working copy made once; this package replaces it.
        DBManager::purgeSharedDBManager();
        // The shared manager is purged before its file is deleted. If there is no working copy
        // yet, the removal merely fails and the result is ignored.
        std::remove(testsupport::workingGameDb().c_str());
        // The tests compare with these texts literally: the placeholder, the refusal "Too long",
        // the parts of the name lines and the goods' names. Goods 1003 to 1006 have one-letter
        // names so that several links fit the input: "[A][B][C]" takes 9 of its 25 characters.
        packageDb(
            "INSERT INTO t_language_flash (id, f_text) VALUES (100130, 'Say something'), "
            "(4863, 'I'), (4864, ' to you'), (4865, 'To '), (3213, ' say: '), "
            "(3325, ': ');"
            "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
            "(1042077, 'k', 'Too long', 0, 0), (100274, 'k5', 'Five at most', 0, 0);"
            "INSERT INTO t_expression_conversion (f_id, f_original, f_result) VALUES (1, '&1', 'smile');"
            "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (1001, 'sword', 'Sword'), "
            "(1002, 'shield', 'Shield'), (1003, 'a', 'A'), (1004, 'b', 'B'), (1005, 'c', 'C'), "
            "(1006, 'd', 'D');");
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud = hudLayer->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
        hud->registerEvent();
        // Message boxes left over from starting the scene are dropped, so a test begins with none.
        engine::clearMessageBoxes();
        state().m_pNetPlayerData->m_nPlayerID = kOwnId;
    }
    void TearDown() override {
        // Autoreleased objects go while the packet factory and the scene's data still exist. The
        // factory belongs to this fixture, which deletes it and clears the global pointer.
        engine::AutoreleasePool::instance().drain();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
        DBManager::purgeSharedDBManager();
    }

    // The HUD's chat button, released inside; the window it shows.
    UIChat* open() {
        // Calls the handler directly with a null sender, then lets one tick pass before looking
        // the window up. The result is null if the HUD hosts no chat window.
        hud->onClickButtonCallBack_messagefram3Btn(nullptr, kUp);
        tick();
        return chat();
    }
    UIChat* chat() const { return dynamic_cast<UIChat*>(hud->getHostedWindow("UIChat")); }
    UIChatLogic* logic() const { return chat() ? chat()->getUIChatLogic() : nullptr; }

    // A line message as the server sends it, through the receive path.
    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    // Event 388 as the message display raises it for a system line.
    static void fileSystemLine(const std::string& text) {
        Events::EVENTPARAM param;
        // Number slot 1 is the channel, number slot 2 the sender and pointer slot 5 the text.
        param.nParam1[1] = CHAT_CHANNEL_SYSTEM;
        param.nParam1[2] = -1;
        param.pParam[4] = engine::String::create("");
        param.pParam[5] = engine::String::create(text);
        Events::EventInterface::ExecuteCallbackEvent(388, &param);
    }
    static engine::Array* stored(int channel) {
        return DataManager::getInstance()->m_pChatData->getChatInfoArray(static_cast<ChatChannel>(channel));
    }
    // A channel may have no array at all, which counts as zero lines.
    static std::size_t storedCount(int channel) { return stored(channel) ? stored(channel)->count() : 0; }

    // A sprite frame of that name in the frame cache.
    static engine::SpriteFrame* frame(const std::string& name) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        // A known name gives back the frame already cached. Tests rely on this, since they ask
        // again for a name to compare with the frame a sprite displays.
        if (engine::SpriteFrame* known = cache->spriteFrameByName(name))
            return known;
        static const unsigned char white[4] = {255, 255, 255, 255};
        // adopt() takes over the reference that new created, so the texture is not kept alive by
        // an extra one. The art is a single white pixel, as only the frame's identity matters.
        auto art = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        art->initWithData(white, engine::PixelFormat::RGBA8888, 1, 1, engine::Size(1, 1));
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(art.get(), engine::Rect(0, 0, 1, 1)),
                              name);
        return cache->spriteFrameByName(name);
    }

    // Replaces the whole content and is not cut at the box's limit of 25, which is how a test can
    // enter 76 characters. The window must be open.
    void type(const std::string& text) { chat()->getTextBox()->setText(text); }
    std::string input() const { return chat()->getTextBox()->getText(); }

    UIMain_0316* hudLayer = nullptr;
    UIMainLogic* hud = nullptr;
};

} // namespace chatwin
