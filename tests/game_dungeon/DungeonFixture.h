#pragma once
// The message registry over a clean client state, the wire helpers, and a
// listener that reads an event's payload while it is raised (the pointers of
// the dungeon events live only that long).
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "common/Packet/SocketIOStream.h"
#include "engine/ui/Control.h"
#include "game_items/ItemFixture.h"
#include "support/WireBytes.h"

namespace dungeon_test {

using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

// Where the stand-in layouts of the game's folder are, compiled or as source.
inline constexpr const char* kFolder = "package/20130603/Files/";

// A stand-in layout's source by its path under the game's folder, without ".layout".
using testsupport::standinLayoutSource;

inline void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

inline std::string real64(double value) {
    return testsupport::WireBytes().f64(value);
}

// The message read from the body, or null when its read refuses it; a read
// message's computed size is the body's length.
template <class M> std::unique_ptr<M> parsed(const std::string& body) {
    auto message = std::make_unique<M>();
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    if (!message->Reads(in) || in.IsFailed())
        return nullptr;
    EXPECT_EQ(message->GetPacketSize(), static_cast<int>(body.size()));
    return message;
}

// Calls `read` with each raise of the event, during the raise.
class During : public engine::Ref {
public:
    During(int event, std::function<void(const Events::EVENTPARAM&)> read) : m_read(std::move(read)) {
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&During::onEvent));
    }
    ~During() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        ++raises;
        m_read(info.executeParam ? *info.executeParam : Events::EVENTPARAM());
        return 1;
    }
    int raises = 0;

private:
    std::function<void(const Events::EVENTPARAM&)> m_read;
};

class DungeonTest : public items_test::ItemTest {
protected:
    using ItemTest::receive;
};

} // namespace dungeon_test
