/*
 * Builds small messages of its own and runs them through the socket streams and
 * PacketFactoryManager, comparing exact bytes, sizes, reports and object lifetimes. A message
 * lists its fields once in Fields; the client form writes that list and the server form reads it,
 * so what CGTestAll writes is read back by GCTestAll, which shares its fields through
 * TestAllFields. Frames start with a two-byte length and a four-byte id, and both have to be cut
 * off before a body is given to Reads. Two globals outlive a single test: the count of deleted
 * factories, which SetUp resets, and the handler's pointer to the last executed message.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "LoopbackNet.h"
#include "common/Packet/LuaPacket.h"
#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/PacketFields.h"

namespace {

// Messages as feature code writes them: one field list, in wire order.

struct TestReward {
    int32_t m_nItemID = 0;
    uint8_t m_uCount = 0;
    // The visitor is a template parameter, so one list serves writing, reading and measuring. The
    // order of the arguments is the wire order: four bytes of id, then one of count, 5 in all.
    template <class V> void Fields(V& v) { v(m_nItemID, m_uCount); }
};

// A record whose layout depends on its values writes its steps by hand.
struct TestNameList {
    std::vector<std::string> m_vecNames;
    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        // Replaces whatever the record held with count empty strings, so reading into a used
        // record leaves no older name behind.
        m_vecNames.assign(count, std::string());
        for (auto& name : m_vecNames)
            in >> name;
        // The loop does not stop at a failed read. A failed stream reads nothing more, so the
        // remaining names come out empty and the failure is told once, here.
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        // The count travels in a single byte, so a list must stay within 255 names for Reads to
        // find the same number.
        out << static_cast<uint8_t>(m_vecNames.size());
        for (auto& name : m_vecNames)
            out << name;
        return !out.IsFailed();
    }
    // Has to agree byte for byte with Writes: one byte of count, then two bytes of length and the
    // characters of each name. For {"a", "bc"} that is 1 + 3 + 4 = 8.
    int GetSize() const {
        int size = 1;
        for (auto& name : m_vecNames)
            size += 2 + static_cast<int>(name.size());
        return size;
    }
};

// Declared ahead because the handler takes the message as a template argument while the message in
// turn takes the handler.
class CGTestEmpty;
class CGTestEmptyHandler : public Packets::ClientPacketHandler<CGTestEmpty> {};
class CGTestEmpty : public Packets::ClientPacket<CGTestEmpty, 10011, CGTestEmptyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Test/CGTestEmpty";
    template <class V> void Fields(V&) {}
};

// One field of every kind, the same both ways.
struct TestAllFields {
    int32_t m_nRoleID = 0;
    int16_t m_nLevel = 0;
    uint8_t m_uKind = 0;
    bool m_bFlag = false;
    double m_dRate = 0;
    std::string m_strName;
    InterUTF m_text;
    TestReward m_reward;
    TestNameList m_names;
    template <class V> void Fields(V& v) {
        // Moving a name here moves it on the wire. The test that damages a length byte counts its
        // offset from this order, so the two have to change together.
        v(m_nRoleID, m_nLevel, m_uKind, m_bFlag, m_dRate, m_strName, m_text, m_reward, m_names);
    }
};

class CGTestAll;
class CGTestAllHandler : public Packets::ClientPacketHandler<CGTestAll> {};
class CGTestAll : public Packets::ClientPacket<CGTestAll, 10013, CGTestAllHandler>, public TestAllFields {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Test/CGTestAll";
};

class GCTestAll;
// Remembers which message was executed, by address only. It takes no ownership, so s_pLast may be
// compared after the message is gone but not followed.
class GCTestAllHandler {
public:
    static int ExecuteHandler(GCTestAll* packet);
    static GCTestAll* s_pLast;
};
class GCTestAll : public Packets::ServerPacket<GCTestAll, 10014, GCTestAllHandler>, public TestAllFields {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Test/GCTestAll";
};
GCTestAll* GCTestAllHandler::s_pLast = nullptr;
// Defined after GCTestAll because the class above knows the message only by its forward
// declaration.
int GCTestAllHandler::ExecuteHandler(GCTestAll* packet) {
    s_pLast = packet;
    return 0;
}

// Writes throws, to show the catch-and-report of WritePacket.
class CGTestThrows : public Packets::Packet {
public:
    bool Reads(SocketInputStream&) override { return true; }
    // Throwing, instead of returning false, takes WritePacket down its other failure path, whose
    // report reads C:[FALSE] with an empty E and not C:[bRet].
    bool Writes(SocketOutputStream&) override { throw std::runtime_error("broken"); }
    int Execute() override { return 0; }
    PacketID GetPacketID() override { return 10015; }
    int GetPacketSize() override { return 0; }
};

// Factories that say which one made a message, and count their deletions.
int g_nFactoriesDeleted = 0;
// Id decides where the manager files the factory. Max comes back from GetPacketMaxSize, so two
// factories with the same Id can still be told apart, as 11 and 22 are below.
template <PacketID Id, unsigned int Max> class TestFactory : public Packets::PacketFactory {
public:
    ~TestFactory() override { ++g_nFactoriesDeleted; }
    // Makes the same message type whatever Id is, so the message reports 10011 even when it was
    // created under 5000. The tests using it look only at the pointers.
    Packets::Packet* CreatePacket() override { return new CGTestEmpty; }
    PacketID GetPacketID() override { return Id; }
    unsigned int GetPacketMaxSize() override { return Max; }
};

class PacketTest : public LoopbackTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        g_nFactoriesDeleted = 0;
    }
    // The values bring out typical mistakes: -3 needs its sign, 200 does not fit a signed byte,
    // and 0.25 is exact in binary, so it can be compared with plain equality after the round trip.
    void fill(CGTestAll& m) {
        m.m_nRoleID = 123456;
        m.m_nLevel = -3;
        m.m_uKind = 200;
        m.m_bFlag = true;
        m.m_dRate = 0.25;
        m.m_strName = "name";
        m.m_text.textID = 100;
        // The count is a field of its own and has to match args by hand; a count larger than the
        // list makes the write fail.
        m.m_text.argCount = 1;
        m.m_text.args = {"x"};
        m.m_reward.m_nItemID = 9;
        m.m_reward.m_uCount = 2;
        m.m_names.m_vecNames = {"a", "bc"};
    }
};

// Leaves out the two length bytes, so the result starts with the message id. It is a copy and
// stays valid when the stream is gone.
std::string bodyOf(SocketOutputStream& out) {
    NetData* data = out.getNetData();
    return std::string(data->getData() + 2, data->getDataLength() - 2);
}

} // namespace

TEST_F(PacketTest, OneFieldListGivesWritesReadsAndSize) {
    CGTestAll sent;
    fill(sent);
    SocketOutputStream out(true);
    out.WritePacket(&sent);
    ASSERT_FALSE(out.IsFailed());
    const std::string frame = bodyOf(out);
    // 10013 is 0x271D, written as four bytes with the highest first.
    EXPECT_EQ(frame.substr(0, 4), bytes({0x00, 0x00, 0x27, 0x1D})) << "the id comes first";
    const std::string body = frame.substr(4);
    // 123456 is 0x0001E240 and -3 is 0xFFFD, then come the kind and the flag. The last four bytes
    // are the upper half of the double 0.25, 0x3FD0000000000000.
    EXPECT_EQ(body.substr(0, 12), bytes({0x00, 0x01, 0xE2, 0x40, 0xFF, 0xFD, 200, 1, 0x3F, 0xD0, 0, 0}));
    EXPECT_EQ(sent.GetPacketSize(), static_cast<int>(body.size()));
    // The id is not part of the size. In field order: int, short, two single bytes, double, "name"
    // with its two-byte length, text id and count plus one argument, reward, names; 43 bytes
    // together.
    EXPECT_EQ(sent.GetPacketSize(), 4 + 2 + 1 + 1 + 8 + 6 + (5 + 3) + 5 + (1 + 3 + 4));
    EXPECT_TRUE(capture.contains("SENG MSG ID: 10013"));

    GCTestAll received;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(received.Reads(in));
    EXPECT_EQ(received.GetPacketSize(), static_cast<int>(body.size()));
    EXPECT_EQ(received.m_nRoleID, 123456);
    EXPECT_EQ(received.m_nLevel, -3);
    EXPECT_EQ(received.m_uKind, 200);
    EXPECT_TRUE(received.m_bFlag);
    EXPECT_EQ(received.m_dRate, 0.25);
    EXPECT_EQ(received.m_strName, "name");
    EXPECT_EQ(received.m_text.args, std::vector<std::string>{"x"});
    EXPECT_EQ(received.m_reward.m_nItemID, 9);
    EXPECT_EQ(received.m_reward.m_uCount, 2);
    EXPECT_EQ(received.m_names.m_vecNames, (std::vector<std::string>{"a", "bc"}));
    EXPECT_EQ(received.Execute(), 0);
    EXPECT_EQ(GCTestAllHandler::s_pLast, &received);

    // Every prefix of the body is too short: each read fails.
    for (std::size_t n = 0; n < body.size(); ++n) {
        GCTestAll cut;
        SocketInputStream shortIn(body.data(), static_cast<int>(n));
        // The last field ends on the last byte, so even 42 of the 43 bytes leave something
        // missing. A fresh message each round keeps an earlier prefix from having any influence.
        EXPECT_FALSE(cut.Reads(shortIn)) << n << " bytes";
    }

    // A text whose count has the top bit set is refused with its report, and
    // the field is left empty.
    std::string negative = body;
    // Offset 16 is the high byte of the length of m_strName, after 4 + 2 + 1 + 1 + 8 bytes of
    // fields. The length 0x0004 becomes 0x8004.
    negative[16] = '\x80';
    GCTestAll refused;
    refused.m_strName = "old";
    SocketInputStream negativeIn(negative.data(), static_cast<int>(negative.size()));
    EXPECT_FALSE(refused.Reads(negativeIn));
    EXPECT_EQ(refused.m_strName, "");
    EXPECT_TRUE(capture.contains("NetData..text count out of range!"));
}

TEST_F(PacketTest, EachDirectionOnlyDoesItsOwnHalf) {
    // Four bytes would be enough to fill m_nRoleID, so a client message that did read would show
    // it both in the field and in the remaining count.
    const std::string body = bytes({1, 2, 3, 4});
    CGTestAll client;
    SocketInputStream in(body.data(), 4);
    EXPECT_TRUE(client.Reads(in));
    EXPECT_EQ(client.m_nRoleID, 0);
    EXPECT_EQ(in.getNetData()->getReadRemaining(), 4);
    EXPECT_EQ(client.Execute(), 0);

    GCTestAll server;
    server.m_nRoleID = 5;
    SocketOutputStream out(true);
    EXPECT_TRUE(server.Writes(out));
    // Only the two header bytes are there: Writes of a server message succeeds without adding a
    // field.
    EXPECT_EQ(out.getNetData()->getDataLength(), 2);
    // Frames as a server would send them, for peers in tests.
    EXPECT_TRUE(Packets::writeFields(out, server));
    EXPECT_EQ(out.getNetData()->getDataLength(), 2 + server.GetPacketSize());
}

TEST_F(PacketTest, WritePacketFramesTheIdBeforeTheFields) {
    gameServer();
    CGTestEmpty empty;
    SocketOutputStream out(true);
    // WritePacket hands back the stream, so the send command can follow in the same expression.
    out.WritePacket(&empty) << CNetIO::NETIO_MSG_SEND;
    // The length 6 counts itself: two header bytes and four of id, 10011 being 0x271B. A message
    // without fields adds nothing after that.
    EXPECT_EQ(gameServer().frames(), std::vector<std::string>{bytes({0x00, 0x06, 0x00, 0x00, 0x27, 0x1B})});
}

TEST_F(PacketTest, FailingWritesIsReportedAndNothingIsSent) {
    gameServer();
    {
        CGTestAll tooLong;
        // 70,000 characters are more than a two-byte length can express, so the write fails
        // whatever room the buffer has.
        tooLong.m_strName.assign(70000, 'n');
        SocketOutputStream out(true);
        out.WritePacket(&tooLong) << CNetIO::NETIO_MSG_SEND;
        EXPECT_TRUE(out.IsFailed());
        // The id is logged although the message fails, so this line in a log does not prove that
        // anything was sent.
        EXPECT_TRUE(capture.contains("SENG MSG ID: 10013"));
        ASSERT_EQ(engine::messageBoxes().size(), 1u);
        const std::string& text = engine::messageBoxes()[0].text;
        EXPECT_NE(text.find("FILE:[Classes/common/Packet/SocketIOStream]"), std::string::npos);
        EXPECT_NE(text.find("FUNC:[WritePacket]\nC:[bRet]E:[Packet::Writes PacketID:10013]"),
                  std::string::npos);
    }
    {
        CGTestAll badArgs;
        badArgs.m_text.argCount = 2;
        SocketOutputStream out(true);
        out.WritePacket(&badArgs) << CNetIO::NETIO_MSG_SEND;
        EXPECT_TRUE(out.IsFailed()) << "argCount promises texts that are not there";
    }
    {
        CGTestThrows throws;
        SocketOutputStream out(true);
        out.WritePacket(&throws) << CNetIO::NETIO_MSG_SEND;
        // The boxes are not cleared between the blocks. Each of the three failures adds one, which
        // puts the report of the exception at index 2.
        ASSERT_EQ(engine::messageBoxes().size(), 3u);
        EXPECT_NE(engine::messageBoxes()[2].text.find("FUNC:[WritePacket]\nC:[FALSE]E:[]"),
                  std::string::npos);
    }
    EXPECT_TRUE(gameServer().frames().empty());
}

TEST_F(PacketTest, FactoryManagerFilesFactoriesByTheirIds) {
    PacketFactoryManager manager;
    EXPECT_EQ(manager.GetSize(), 99999u);
    EXPECT_TRUE(manager.Init());

    // The ids sit on both edges of the table: with a size of 99999 the valid ones run from 0 to
    // 99998. Register takes over the factory in each case and deletes the two it refuses, so
    // afterwards only c.id may be used.
    struct Case {
        Packets::PacketFactory* factory;
        PacketID id;
        bool filed;
    } cases[] = {
        {new TestFactory<-1, 1>, -1, false},
        {new TestFactory<99999, 1>, 99999, false},
        {new TestFactory<0, 1>, 0, true},
        {new TestFactory<99998, 1>, 99998, true},
    };
    for (const Case& c : cases) {
        // Register returns true for a refused factory too; CheckPacketID is what tells whether it
        // was filed.
        EXPECT_TRUE(manager.Register(c.factory)) << c.id;
        EXPECT_EQ(manager.CheckPacketID(c.id), c.filed) << c.id;
    }
    EXPECT_EQ(g_nFactoriesDeleted, 2) << "factories outside the table are not kept";
    EXPECT_TRUE(engine::messageBoxes().empty());

    // An id no message of the game uses.
    EXPECT_TRUE(manager.Register(new TestFactory<5000, 11>));
    EXPECT_TRUE(manager.Register(new TestFactory<5000, 22>));
    ASSERT_EQ(engine::messageBoxes().size(), 1u);
    EXPECT_NE(
        engine::messageBoxes()[0].text.find(
            "C:[m_pPacketFactory[pPacketFactory->GetPacketID()] == NULL]E:[Repeat Register PacketID 5000]"),
        std::string::npos);
    EXPECT_EQ(manager.GetPacketMaxSize(5000), 22u) << "the later factory wins";
    EXPECT_EQ(g_nFactoriesDeleted, 3) << "the replaced one is deleted";

    // Each creation gives a separate message that the caller has to hand back through
    // RemovePacket. Handing back null is accepted.
    Packets::Packet* a = manager.CreatePacket(5000);
    Packets::Packet* b = manager.CreatePacket(5000);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(manager.RemovePacket(a));
    EXPECT_TRUE(manager.RemovePacket(b));
    EXPECT_TRUE(manager.RemovePacket(nullptr));

    engine::clearMessageBoxes();
    // One id inside the table without a factory, one below it, the first past its end and one
    // further on.
    for (PacketID id : {50031, -5, 99999, 100000}) {
        EXPECT_FALSE(manager.CheckPacketID(id));
        EXPECT_EQ(manager.CreatePacket(id), nullptr);
        EXPECT_EQ(manager.GetPacketMaxSize(id), 0u);
    }
    // Four ids with two reports each, as CheckPacketID stays silent. Creations land on even
    // indexes and size queries on odd ones, so index 3 is the size query for -5.
    ASSERT_EQ(engine::messageBoxes().size(), 8u) << "one report per creation and per size query";
    EXPECT_NE(engine::messageBoxes()[0].text.find("FILE:[Classes/common/Packet/PacketFactoryManager]"),
              std::string::npos);
    EXPECT_NE(engine::messageBoxes()[0].text.find("FUNC:[CreatePacket]"), std::string::npos);
    EXPECT_NE(engine::messageBoxes()[0].text.find("E:[No Register PacketID 50031]"), std::string::npos);
    EXPECT_NE(engine::messageBoxes()[3].text.find("FUNC:[GetPacketMaxSize]"), std::string::npos);
    EXPECT_NE(engine::messageBoxes()[3].text.find("E:[No Register PacketID -5]"), std::string::npos);
}

TEST_F(PacketTest, LuaPacketIsAnEmptyPlaceholder) {
    auto* packet = new Packets::LuaPacket;
    // This id is one past the last place in the factory table, so no factory could be filed under
    // it.
    EXPECT_EQ(packet->GetPacketID(), 99999);
    EXPECT_EQ(packet->GetPacketSize(), 0);
    EXPECT_EQ(packet->Execute(), 1);
    const std::string body = bytes({1});
    SocketInputStream in(body.data(), 1);
    EXPECT_TRUE(packet->Reads(in));
    EXPECT_EQ(packet->retainCount(), 1u);
    // The message starts with the one reference of its maker, so this release ends it.
    packet->release();
}

TEST_F(PacketTest, AMessageMadeWhereADeletedOneLivedStartsAsANewOne) {
    PacketFactoryManager manager;
    manager.Register(new Packets::PacketFactoryT<GCTestAll, 1024>);
    // Serves only as an address to compare with; the message that was there is already removed in
    // the later rounds.
    const void* first = nullptr;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The cast is right only because the factory registered under 10014 makes exactly this
        // type.
        auto* message = static_cast<GCTestAll*>(manager.CreatePacket(10014));
        ASSERT_NE(message, nullptr);
        if (round == 0)
            first = message;
#ifdef PACKET_MEMORY_EXACT
        (void)first; // every message is its own allocation there
#else
        // The memory of the last one is used again.
        EXPECT_EQ(static_cast<const void*>(message), first);
#endif
        EXPECT_EQ(message->m_nRoleID, 0);
        EXPECT_TRUE(message->m_strName.empty());
        EXPECT_TRUE(message->m_names.m_vecNames.empty());
        // Leaves values behind for the next round to trip over. The long string and the list hold
        // memory of their own, so a message that skipped construction or destruction would show up
        // here.
        message->m_nRoleID = 7;
        message->m_strName.assign(100, 'n');
        message->m_names.m_vecNames = {"a", "b"};
        EXPECT_TRUE(manager.RemovePacket(message));
    }
    // A message that is also an engine object goes the same way when released.
    for (int round = 0; round < 2; ++round)
        (new Packets::LuaPacket)->release();
}
