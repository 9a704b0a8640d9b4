/*
 * Fixes the wire format of the socket streams and the way NetData behaves at its limits. Output
 * goes through operator<< into a buffer whose first two bytes are the frame length, and is
 * compared with what the loopback server receives; input streams are laid over hand-written bodies
 * without that header. A failure sticks to its stream: later reads give zero and a send delivers
 * nothing. The last tests use NetData directly for its byte order, its raw mode and its borrowed
 * bytes, where it matters who owns the buffer.
 */
#include <functional>
#include <string>

#include "LoopbackNet.h"
#include "common/Packet/LuaPacket.h"
#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"

namespace {

using StreamTest = LoopbackTest;

} // namespace

// The length at the front counts its own two bytes, so a frame without fields is 00 02. A text
// carries a two-byte length and no terminator, and it is cut at an inner zero byte: four
// characters of "ab\0c" go out as the two of "ab".
TEST_F(StreamTest, FieldEncodingsFrameExactlyTheseBytes) {
    struct Case {
        const char* name;
        std::function<void(SocketOutputStream&)> write;
        std::string frame;
    } cases[] = {
        {"no fields", [](SocketOutputStream&) {}, bytes({0x00, 0x02})},
        {"abc", [](SocketOutputStream& o) { o << std::string("abc"); },
         bytes({0x00, 0x07, 0x00, 0x03, 0x61, 0x62, 0x63})},
        {"empty text", [](SocketOutputStream& o) { o << std::string(); }, bytes({0x00, 0x04, 0x00, 0x00})},
        {"inner zero byte", [](SocketOutputStream& o) { o << std::string("ab\0c", 4); },
         bytes({0x00, 0x06, 0x00, 0x02, 0x61, 0x62})},
        {"double 1.0", [](SocketOutputStream& o) { o << 1.0; },
         bytes({0x00, 0x0A, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0})},
        {"short -2", [](SocketOutputStream& o) { o << static_cast<int16_t>(-2); },
         bytes({0x00, 0x04, 0xFF, 0xFE})},
        {"int and bool", [](SocketOutputStream& o) { o << int32_t(0x01020304) << true << false; },
         bytes({0x00, 0x08, 1, 2, 3, 4, 1, 0})},
        {"InterUTF 100 x yz",
         [](SocketOutputStream& o) {
             InterUTF text;
             // Gives 2 + 4 + 1 + 3 + 4 = 14 bytes, the 0x0E of the frame: header, text id, one
             // byte of argument count, then "x" and "yz" with two bytes of length each.
             text.textID = 100;
             text.argCount = 2;
             text.args = {"x", "yz"};
             o << text;
         },
         bytes({0x00, 0x0E, 0x00, 0x00, 0x00, 0x64, 0x02, 0x00, 0x01, 0x78, 0x00, 0x02, 0x79, 0x7A})},
        {"LuaPacket",
         [](SocketOutputStream& o) {
             Packets::LuaPacket packet;
             // 99999 is 0x0001869F; no field follows the id, so the frame is 6 bytes long.
             o.WritePacket(&packet);
         },
         bytes({0x00, 0x06, 0x00, 0x01, 0x86, 0x9F})},
        {"null message", [](SocketOutputStream& o) { o.WritePacket(nullptr); }, bytes({0x00, 0x02})},
    };
    for (const Case& c : cases) {
        // The whole buffer becomes the frame, so each case needs a stream of its own.
        SocketOutputStream out(true);
        c.write(out);
        EXPECT_FALSE(out.IsFailed()) << c.name;
        EXPECT_EQ(gameServer().send(out), c.frame) << c.name;
    }
}

TEST_F(StreamTest, ReadsDecodeWhatTheWriterProduced) {
    // FF FE stands here twice, to be read once as signed and once as unsigned. Then come two
    // bools, the text with id 100 and two arguments, and the double 1.0: 2 + 2 + 1 + 1 + 12 + 8 =
    // 26 bytes.
    const std::string body =
        bytes({0xFF, 0xFE, 0xFF, 0xFE, 0x02, 0x01, 0x00, 0x00, 0x00, 0x64, 0x02, 0x00, 0x01,
               0x78, 0x00, 0x02, 0x79, 0x7A, 0x3F, 0xF0, 0,    0,    0,    0,    0,    0});
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    int16_t signedShort = 0;
    uint16_t unsignedShort = 0;
    // Both start as the opposite of what is expected, so a read that left them alone would be
    // noticed.
    bool fromTwo = true, fromOne = false;
    InterUTF text;
    double one = 0;
    in >> signedShort >> unsignedShort >> fromTwo >> fromOne >> text >> one;
    EXPECT_FALSE(in.IsFailed());
    EXPECT_EQ(signedShort, -2);
    EXPECT_EQ(unsignedShort, 65534);
    EXPECT_FALSE(fromTwo) << "only the byte 1 is true";
    EXPECT_TRUE(fromOne);
    EXPECT_EQ(text.textID, 100);
    EXPECT_EQ(text.argCount, 2);
    EXPECT_EQ(text.args, (std::vector<std::string>{"x", "yz"}));
    EXPECT_EQ(one, 1.0);
    EXPECT_EQ(in.getNetData()->getReadRemaining(), 0);
}

TEST_F(StreamTest, ReadPastTheEndFailsTheStream) {
    struct Case {
        const char* name;
        std::string body;
        std::function<void(SocketInputStream&)> read;
    } cases[] = {
        {"int from 3 bytes", bytes({1, 2, 3}),
         [](SocketInputStream& in) {
             // The old value is not kept: a read that lacks bytes sets the variable to 0, even
             // though three of the four bytes were there.
             int32_t v = 7;
             in >> v;
             EXPECT_EQ(v, 0);
         }},
        {"empty body", "",
         [](SocketInputStream& in) {
             char c = 'x';
             in >> c;
         }},
        {"text longer than the body", bytes({0x00, 0x05, 'a', 'b'}),
         [](SocketInputStream& in) {
             std::string s = "old";
             in >> s;
             EXPECT_EQ(s, "");
         }},
        {"text count with the top bit set", bytes({0x80, 0x00, 'a'}),
         [](SocketInputStream& in) {
             std::string s;
             in >> s;
         }},
        {"InterUTF with too few texts", bytes({0, 0, 0, 1, 3, 0, 1, 'x'}),
         [](SocketInputStream& in) {
             // The body promises three texts and holds only "x", so the second one already runs
             // past the end.
             InterUTF t;
             in >> t;
         }},
    };
    for (const Case& c : cases) {
        SocketInputStream in(c.body.data(), static_cast<int>(c.body.size()));
        c.read(in);
        EXPECT_TRUE(in.IsFailed()) << c.name;
        // Starts as something other than 0, because a failed stream is expected to overwrite it
        // with 0 and not to leave it alone.
        char after = 'x';
        in >> after;
        EXPECT_EQ(after, 0) << c.name << ": a failed stream reads nothing more";
    }
    EXPECT_TRUE(capture.contains("Assert failed: NetData..read past the end!"));
}

TEST_F(StreamTest, OversizedTextAndOverflowAreRefusedAndNeverSent) {
    gameServer();
    {
        SocketOutputStream out(true);
        // The int fits and is written, yet the text after it spoils the whole stream; no partial
        // frame goes out.
        out << int32_t(1) << std::string(70000, 'a');
        EXPECT_TRUE(out.IsFailed());
        EXPECT_EQ(gameServer().send(out), "<not sent>");
        EXPECT_TRUE(capture.contains("Assert failed: NetData..text too long!"));
    }
    {
        SocketOutputStream out(true);
        // 2 header bytes + 1,279 ints = 5,118 of the 5,120 bytes.
        for (int i = 0; i < 1279; ++i)
            out << int32_t(i);
        EXPECT_FALSE(out.IsFailed());
        // Fills the last two bytes, 5,118 + 2 = 5,120. Reaching the capacity is allowed, and only
        // the byte after it fails, without raising the length.
        out << int16_t(1);
        EXPECT_FALSE(out.IsFailed()) << "exactly full";
        out << char(1);
        EXPECT_TRUE(out.IsFailed());
        EXPECT_EQ(out.getNetData()->getDataLength(), 5120);
        EXPECT_EQ(gameServer().send(out), "<not sent>");
    }
    {
        SocketOutputStream out(true);
        // The length itself would fit in two bytes, so here it is the buffer that refuses: 5,121
        // bytes are one too many. The room is checked for prefix and characters together, or the
        // prefix would already stand in the buffer.
        out << std::string(5117, 'b');
        EXPECT_TRUE(out.IsFailed()) << "2 + 2 + 5,117 bytes do not fit";
        EXPECT_EQ(out.getNetData()->getDataLength(), 2) << "nothing of the text was written";
    }
    EXPECT_TRUE(gameServer().frames().empty());
}

TEST_F(StreamTest, FloatsAndUnknownCommandsAreReportedAndTheStreamGoesOn) {
    SocketOutputStream out(true);
    // Neither the float nor the unknown command adds a byte or fails the stream, so 'z' directly
    // follows the header and the frame is 3 bytes long.
    out << 1.5f << static_cast<CNetIO::NETIO_MSG>(3) << char('z');
    EXPECT_EQ(capture.count("Assert failed: CNetIO..no implement!"), 1u);
    EXPECT_EQ(capture.count("Assert failed: CNetIO..Undefined NETIO_MSG!"), 1u);
    EXPECT_TRUE(capture.contains("Classes/common/Packet/NetIO function:"));
    EXPECT_FALSE(out.IsFailed());
    EXPECT_EQ(gameServer().send(out), bytes({0x00, 0x03, 'z'}));

    const std::string body = bytes({1, 2});
    SocketInputStream in(body.data(), 2);
    float f = 4.0f;
    char c = 0;
    in >> f >> c;
    EXPECT_EQ(f, 4.0f) << "the variable is left unchanged";
    // The float took nothing from the body, so the char gets the first byte and not the second.
    EXPECT_EQ(c, 1);
}

TEST_F(StreamTest, HostOrderAndRawModeOfTheBuffer) {
    // Empties the pool before the test fills it. The three buffers made by create belong to the
    // pool and stay valid until the drain at the end, so nothing here releases them.
    engine::AutoreleasePool::instance().drain();
    NetData* little = NetData::create();
    little->setIsHtoN(false);
    little->putInt(0x01020304);
    little->putShort(2);
    const char* frame = little->getData();
    // Without the conversion the low byte comes first everywhere, the length included: 8 is 2 + 4
    // + 2 bytes.
    EXPECT_EQ(std::string(frame, little->getDataLength()), bytes({8, 0, 4, 3, 2, 1, 2, 0}));

    NetData* raw = NetData::create();
    // In this mode there is neither a frame header nor a length before the text, so "hi" and the 7
    // make exactly three bytes.
    raw->setNoLen(true);
    raw->putString("hi");
    raw->putChar(7);
    EXPECT_EQ(raw->getDataLength(), 3);
    EXPECT_EQ(std::string(raw->getData(), 3), "hi\x07");
    // One line is logged for each of the three bytes, with its value in decimal; 104 is 'h'.
    EXPECT_EQ(capture.count("-----netData == "), 3u);
    EXPECT_TRUE(capture.contains("-----netData == 104"));

    NetData* sized = NetData::create(0);
    EXPECT_EQ(sized->getCapacity(), 5120);
    engine::AutoreleasePool::instance().drain();
}

TEST_F(StreamTest, ABorrowedBodyIsReadInPlaceAndCopiedBeforeAnythingWritesOrKeepsIt) {
    std::string body = bytes({0x00, 0x00, 0x00, 0x2A, 0xFF, 0xFE});
    // Unlike create, this hands the reference to the caller, which is why the test ends with a
    // release and not with a drain.
    NetData* data = NetData::createOwned(0);
    ASSERT_NE(data, nullptr);

    // Reads as a buffer made over a copy would, with the same capacity.
    ASSERT_TRUE(data->borrow(body.data(), static_cast<int>(body.size())));
    EXPECT_EQ(data->getCapacity(), 6);
    {
        // The block ends the stream before the reference count is checked, so the count also shows
        // that the stream did not release a buffer it never retained.
        SocketInputStream in(data);
        int32_t value = 0;
        in >> value;
        EXPECT_EQ(value, 42);
        EXPECT_EQ(data->getReadRemaining(), 2);
    }
    EXPECT_EQ(data->retainCount(), 1u) << "the stream over it took no reference";

    // Kept beyond the bytes' life: the rest of the body goes with it.
    ASSERT_TRUE(data->takeOwnCopy());
    body.assign(body.size(), '\x55');
    // The lent bytes are all 0x55 by now, so -2 can only come from the copy. The reading position
    // moved along with it, past the four bytes of the int.
    EXPECT_EQ(data->getShort(), -2);
    EXPECT_FALSE(data->isFailed());

    // Nothing that writes lands in the lent bytes (getData writes the length).
    const std::string lent = bytes({1, 2});
    ASSERT_TRUE(data->borrow(lent.data(), 2));
    // Asking for the frame stores the length in its first two bytes. In a borrowed body those are
    // the lender's 1 and 2, so the buffer has to change to memory of its own first.
    const char* frame = data->getData();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame, lent.data());
    EXPECT_EQ(std::string(frame, 2), bytes({0, 2}));
    EXPECT_EQ(lent, bytes({1, 2}));

    // An empty body: a buffer of the default capacity with nothing to read.
    ASSERT_TRUE(data->borrow(nullptr, 0));
    EXPECT_EQ(data->getCapacity(), 5120);
    EXPECT_EQ(data->getChar(), 0);
    EXPECT_TRUE(data->isFailed());
    EXPECT_TRUE(capture.contains("NetData..read past the end!"));
    data->release();
}
