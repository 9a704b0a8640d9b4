#pragma once
// Server messages read and dispatched as the receive path does, with the
// factory manager built for the test.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "NetTestSupport.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/WireBytes.h"

namespace nettest {

// The frame a message is sent as.
template <class Message> std::string frameOf(Message& message) {
    SocketOutputStream out(true);
    out.WritePacket(&message);
    NetData* data = out.getNetData();
    const int length = data->getDataLength();
    return std::string(data->getData(), static_cast<std::size_t>(length));
}

inline std::string header(std::size_t length) {
    return testsupport::WireBytes().i16(static_cast<int>(length));
}

inline std::string int16(int16_t value) {
    return testsupport::WireBytes().i16(value);
}

inline std::string float64(double value) {
    return testsupport::WireBytes().f64(value);
}

// Counts the packet events of the messages it listens to: one per message run.
class RunCounter : public engine::Ref {
public:
    explicit RunCounter(PacketID id) {
        Events::EventInterface::PushCallbackEvent_Packet(id, this,
                                                         static_cast<Events::EVENT_EXE>(&RunCounter::onRun));
    }
    ~RunCounter() override { Events::EventInterface::DelCallbackEventByObject_Packet(this); }
    int onRun(Events::EventInfo&) {
        ++runs;
        return 1;
    }
    int runs = 0;
};

// Reads `body` into a new message of `id` as the receive path does.
struct ReadResult {
    std::unique_ptr<Packets::Packet> message;
    bool read = false;
    int size = -1;
};

inline ReadResult readBody(PacketID id, const std::string& body) {
    ReadResult result;
    result.message.reset(g_pPacketFactoryManager->CreatePacket(id));
    if (!result.message)
        return result;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    result.read = result.message->Reads(in) && !in.IsFailed();
    result.size = result.message->GetPacketSize();
    return result;
}

class ServerMessageTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
    }
    void TearDown() override {
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        NetTest::TearDown();
    }
    // Whether the dispatcher ran the message.
    bool runs(PacketID id, const std::string& body) {
        RunCounter counter(id);
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
        return counter.runs == 1;
    }

    // A message whose body has one size: the body is that long, reads whole to
    // that size and runs; one byte short or one byte over is refused before the
    // handler (an empty body has no shorter form).
    struct SizedBody {
        const char* name;
        PacketID id;
        std::string body;
        int size;
    };
    template <std::size_t N> void expectFixedSizes(const SizedBody (&cases)[N]) {
        for (const SizedBody& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(static_cast<int>(c.body.size()), c.size);
            ReadResult result = readBody(c.id, c.body);
            if (!result.message) {
                ADD_FAILURE() << "no message of id " << c.id;
                continue;
            }
            EXPECT_TRUE(result.read);
            EXPECT_EQ(result.size, c.size);
            EXPECT_TRUE(runs(c.id, c.body)) << "the whole body runs";
            if (!c.body.empty()) {
                EXPECT_FALSE(runs(c.id, c.body.substr(0, c.body.size() - 1))) << "truncated";
            }
            EXPECT_FALSE(runs(c.id, c.body + std::string(1, '\0'))) << "overlong";
        }
    }
};

} // namespace nettest
