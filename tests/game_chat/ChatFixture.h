#pragma once
// The game scene with its HUD and the message registry built, the own role
// 50, the head texts in the configuration, and a listener that copies what
// the chat events carry while they are raised.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "data/chat/ChatFriendList.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "game_net/ServerMessageFixture.h"
#include "game_ui/UiFixture.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"

namespace chattest {

using nettest::int16;
using nettest::int32;
using nettest::text;

inline std::string int8(int value) {
    return std::string(1, static_cast<char>(value & 0xFF));
}

// The brand block with these flags set; each set flag brings its two bytes.
inline std::string brand(bool first, bool second, bool third) {
    const auto pair = [](bool set) { return set ? int8(1) + int8(0x11) + int8(0x22) : int8(0); };
    return pair(first) + int8(5) + pair(second) + pair(third);
}

inline std::string line(int roleId, int headId, const std::string& name, const std::string& said,
                        const std::string& block = brand(false, false, false), int vip = 0) {
    return int32(roleId) + int32(headId) + text(name) + text(said) + block + int8(9) + int8(vip);
}

inline std::string privateLine(int roleId, int school, int level, int headId, const std::string& name,
                               const std::string& said, const std::string& block, int targetId,
                               const std::string& targetName, int vip) {
    return int32(roleId) + int32(school) + int16(static_cast<int16_t>(level)) + int32(headId) + text(name) +
           text(said) + block + int32(targetId) + text(targetName) + int8(9) + int8(vip);
}

inline std::string person(int roleId, const std::string& name, int level, int school) {
    return int32(roleId) + text(name) + int16(static_cast<int16_t>(level)) + int8(school);
}

// One raise as its listeners saw it.
struct Heard {
    int id = 0;
    int ints[10] = {};
    // Pointer slots 2, 4, 5 and 7 read as texts ("" when empty).
    std::string texts[8];
    std::vector<ChatFriendList::ChatFriendData> friends;
    bool hasList = false;
};

class ChatEvents : public engine::Ref {
public:
    ChatEvents() {
        for (int id : {388, 436, 437})
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&ChatEvents::onEvent));
    }
    ~ChatEvents() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        Heard heard;
        heard.id = info.eventID;
        const Events::EVENTPARAM& p = *info.executeParam;
        for (int i = 0; i < 10; ++i)
            heard.ints[i] = p.nParam1[i];
        if (heard.id == 437) {
            if (auto* list = static_cast<const ChatFriendList*>(p.pParam[1])) {
                heard.hasList = true;
                heard.friends = list->getFriends();
            }
        } else {
            for (int slot : {2, 4, 5, 7})
                if (auto* value = static_cast<const engine::String*>(p.pParam[slot]))
                    heard.texts[slot] = value->getString();
        }
        raises.push_back(heard);
        return 1;
    }
    std::vector<Heard> raises;
};

class ChatTest : public UiTest {
protected:
    static constexpr int kOwnId = 50;

    void SetUp() override {
        UiTest::SetUp();
        packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (100159, 'World'), (100161, 'System'), "
                  "(100162, 'Notice'), (2011, 'Guild'), (2013, 'Whisper'), (2014, 'Team'), (5766, 'Horn'), "
                  "(4863, 'I'), (4864, ' to you'), (4865, 'To '), (3213, ' say: '), (3325, ': ');"
                  "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                  "(61, 'k', 'Too fast, wait $1', 0, 0);"
                  "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (1001, 'sword', 'Sword');");
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        runGameScene();
        // The bare game scene reports the pictures it lacks; the tests count
        // only the reports of the chat messages.
        engine::clearMessageBoxes();
        state().m_pNetPlayerData->m_nPlayerID = kOwnId;
    }
    void TearDown() override {
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // The body of a message as the receive path hands it on.
    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
};

} // namespace chattest
