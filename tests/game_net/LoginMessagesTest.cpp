/*
 * Pins the byte layouts of the login, role and play-time messages in both directions. Client
 * messages are filled in, framed with frameOf and compared with bytes built by the small helpers.
 * Server messages go the other way: readBody or expectFixedSizes takes an id and a body, and the
 * tests check the size, the fields and what is kept when a read fails. The helpers write a text as
 * a two-byte length and its characters, which is where most of the sums in the size tables come
 * from.
 */
#include <gtest/gtest.h>

#include <string>

#include <cstring>
#include <memory>
#include <typeinfo>

#include "NetTestSupport.h"
#include "Packets/CGFangChenMi.h"
#include "Packets/CGPush.h"
#include "Packets/GCPreventLost_10070.h"
#include "Packets/GCPreventLost_10074.h"
#include "Packets/Login/TOC/GCCreateRole.h"
#include "Packets/Login/TOC/GCDeleteRole.h"
#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOC/GCRandomName.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGDeleteRole.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGRandomName.h"
#include "Packets/Login/TOS/CGReqGameScene.h"
#include "Packets/Login/TOS/CGReqLodingFinish.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "ServerMessageFixture.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/PlistHandler.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"

using nettest::byte;
using nettest::float64;
using nettest::frameOf;
using nettest::header;
using nettest::int16;
using nettest::int32;
using nettest::NetTest;
using nettest::readBody;
using nettest::ReadResult;
using nettest::text;

namespace {

using LoginMessagesTest = NetTest;
using LoginServerMessagesTest = nettest::ServerMessageTest;

// Takes ints so that values up to 255 can stand in the braces without a narrowing error; each is
// then cut to one byte.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values)
        out.push_back(static_cast<char>(value));
    return out;
}

// A role record: no items unless given, both flags 0 unless given.
std::string role(int32_t id, const std::string& name, int items, int extraFlag, int dateFlag,
                 const std::string& date = "") {
    // With no items and both flags 0, a record takes 15 bytes and the characters of the name: 18
    // for "abc".
    std::string out =
        int32(id) + byte(0) + text(name) + int16(30) + byte(2) + byte(static_cast<uint8_t>(items));
    // An item adds five bytes, an int id counting up from 100 and a byte, so three items add 15.
    for (int i = 0; i < items; ++i)
        out += int32(100 + i) + byte(1);
    // Only the value 1 brings an int here, or a date after the next flag. With any other value,
    // such as the 2 of a role marked for deletion, the flag stands alone.
    out += byte(static_cast<uint8_t>(extraFlag));
    if (extraFlag == 1)
        out += int32(5);
    out += byte(static_cast<uint8_t>(dateFlag));
    if (dateFlag == 1)
        out += text(date);
    return out + int16(0);
}

} // namespace

TEST_F(LoginMessagesTest, AccountLoginFormsItsVersionTextOnEachWrite) {
    Packets::CGLogin login;
    EXPECT_EQ(login.m_strServerId, "1");
    login.m_strChannelId = "1005";
    // Must not reach the frame: writing replaces it with the text formed from the code and assets
    // versions.
    login.m_strVersion = "stale";
    login.m_strUser = "u";
    login.m_strAccessId = "a";
    login.m_strServerId = "s";
    login.m_strPayToken = "t";
    login.m_strPf = "p";
    login.m_strPfKey = "k";
    login.m_strAccountType = "ol";
    const std::string body = text("1005") + text("codeVersion:v3.1.0assetsVersion:3.1.0") + text("u") +
                             text("a") + text("s") + text("t") + text("p") + text("k") + text("ol");
    // The length counts the whole frame: 2 bytes for itself, 4 for the id and then the body.
    const std::string expected = header(2 + 4 + body.size()) + int32(10011) + body;
    EXPECT_EQ(frameOf(login), expected);
    EXPECT_EQ(frameOf(login), expected) << "written twice, the version text is there once";
    // The packet size covers the body alone, without the 6 bytes of length and id.
    EXPECT_EQ(login.GetPacketSize(), static_cast<int>(body.size()));

    // The assets version is looked up at each write, so a change shows in the next frame. Until
    // here the config has had no content since SetUp, and 3.1.0 was written.
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "10.2.0");
    frameOf(login);
    EXPECT_EQ(login.m_strVersion, "codeVersion:v3.1.0assetsVersion:10.2.0");
    EXPECT_EQ(login.Execute(), 0);
}

TEST_F(LoginMessagesTest, RoleLoginAndAntiAddictionFrames) {
    Packets::CGRoleLogin role;
    // 258 is 0x0102, so its two low bytes differ and a wrong byte order would show.
    role.m_nUserID = 258;
    role.m_nRoleID = -1;
    role.m_strAccount = "ab";
    role.m_nLoginFlag = 1;
    role.m_strModel = "m";
    role.m_strDeviceID = "imei";
    const std::string body =
        int32(258) + int32(-1) + text("ab") + text("") + byte(1) + byte(0) + text("m") + text("imei");
    EXPECT_EQ(frameOf(role), header(6 + body.size()) + int32(10105) + body);
    // 18 is the fixed part: two ints, four text lengths and two single bytes, 8 + 8 + 2. The other
    // terms are the characters of the four texts, the second of which is not set.
    EXPECT_EQ(role.GetPacketSize(), 18 + 2 + 0 + 1 + 4);

    Packets::CGFangChenMi antiAddiction;
    antiAddiction.m_nValue = 2;
    EXPECT_EQ(frameOf(antiAddiction), header(10) + int32(10073) + int32(2));
    EXPECT_EQ(antiAddiction.GetPacketSize(), 4);
}

TEST_F(LoginMessagesTest, ClientMessagesAreFramedAsTheServerReadsThem) {
    Packets::CGRandomName random;
    random.m_nJob = 2;
    Packets::CGReqRoles roles;
    Packets::CGCreateRole create;
    create.m_strName = "ab";
    create.m_nJob = 3;
    Packets::CGDeleteRole remove;
    remove.m_nRoleID = 0x01020304;
    Packets::CGReqGameScene scene;
    Packets::CGReqLodingFinish loaded;
    Packets::CGPush push;
    push.m_strText = "p";

    // Spelled out in bytes, so that the header is checked without the helpers: length 8, then
    // 0x2719, which is 10009 with the high byte first, then the job 2 and a 1 that the test does
    // not set.
    EXPECT_EQ(frameOf(random), bytes({0x00, 0x08, 0x00, 0x00, 0x27, 0x19, 0x02, 0x01}));
    EXPECT_EQ(frameOf(roles), bytes({0x00, 0x06, 0x00, 0x00, 0x27, 0x1D}));
    // The 3 is the job set above; 30 and 1 are values the message holds without being told.
    EXPECT_EQ(frameOf(create), header(6 + 7) + int32(10015) + text("ab") + bytes({3, 30, 1}));
    EXPECT_EQ(create.GetPacketSize(), 2 + 5);
    EXPECT_EQ(frameOf(remove), header(10) + int32(10017) + bytes({1, 2, 3, 4}));
    // Both classes send id 10019 and no body, so their frames are identical.
    EXPECT_EQ(frameOf(scene), header(6) + int32(10019));
    EXPECT_EQ(frameOf(loaded), header(6) + int32(10019));
    EXPECT_EQ(frameOf(push), header(9) + int32(20021) + text("p"));
}

TEST_F(LoginServerMessagesTest, ServerMessagesReadTheirLayoutsAndSizes) {
    // An error id and an argument count of 0, 5 bytes. With the result byte a failure takes 6; the
    // arguments "a" and "bc" add 3 and 4, which makes 13.
    const std::string failedText = int32(-1) + byte(0);
    // The sums put the fixed part first and then what varies. A login success with empty texts
    // takes 26 bytes; "tok" and "name" add their 3 and 4 characters.
    const SizedBody cases[] = {
        {"random name", 10010, text("nm"), 4},
        {"login failed, text without arguments", 10012, byte(0) + failedText, 6},
        {"login failed, arguments a and bc", 10012, byte(0) + int32(7) + byte(2) + text("a") + text("bc"),
         13},
        {"login succeeded", 10012,
         byte(1) + int32(77) + byte(0) + text("") + text("tok") + int32(0) + text("") + float64(1.5) +
             text("name"),
         26 + 3 + 4},
        {"any result but 0 takes the success layout", 10012,
         byte(3) + int32(77) + byte(0) + text("") + text("") + int32(0) + text("") + float64(0) + text(""),
         26},
        {"no roles", 10014, byte(0), 1},
        {"role abc with three items", 10014, byte(1) + role(9, "abc", 3, 0, 0), 1 + 33},
        {"extra int and deletion date", 10014, byte(1) + role(9, "abc", 0, 1, 1, "d"), 1 + 18 + 4 + 3},
        {"two roles", 10014, byte(2) + role(1, "a", 1, 0, 0) + role(2, "b", 0, 0, 0), 1 + 21 + 16},
        {"role created", 10016, byte(1) + int32(12) + byte(0) + text("x") + int16(1) + bytes({1, 2, 3}), 14},
        {"role not created: six bytes", 10016, byte(2) + int32(9) + byte(0), 6},
        {"role deleted", 10018, byte(1), 1},
        {"role not deleted", 10018, byte(0) + int32(4) + byte(0), 6},
        {"role logged in", 10106, byte(1), 1},
        {"role login refused", 10106, byte(2) + int32(4) + byte(0), 6},
        {"play-time notice", 10070, int32(8) + byte(1) + text("60"), 5 + 4},
        {"play time", 10074, int32(3600), 4},
    };
    expectFixedSizes(cases);
    // A frame from the server has the same header: length 7 is 2 + 4 + 1, and 0x2722 is 10018.
    EXPECT_EQ(testsupport::GameServerPeer::frame(testsupport::GameServerPeer::payload(10018, byte(1))),
              bytes({0x00, 0x07, 0x00, 0x00, 0x27, 0x22, 0x01}));
}

TEST_F(LoginServerMessagesTest, ReadValuesLandInTheirFields) {
    ReadResult login = readBody(10012, byte(1) + int32(77) + byte(0) + text("") + text("tok") + int32(0) +
                                           text("") + float64(0) + text("me"));
    auto* gcLogin = static_cast<Packets::GCLogin*>(login.message.get());
    EXPECT_EQ(gcLogin->m_nUserID, 77);
    EXPECT_EQ(gcLogin->m_strToken, "tok");
    EXPECT_EQ(gcLogin->m_strLoginName, "me");
    EXPECT_EQ(gcLogin->m_error.textID, -1) << "a success carries no error text";

    ReadResult failed = readBody(10012, byte(0) + int32(31) + byte(1) + text("x"));
    auto* gcFailed = static_cast<Packets::GCLogin*>(failed.message.get());
    EXPECT_EQ(gcFailed->m_error.textID, 31);
    EXPECT_EQ(gcFailed->m_error.args, std::vector<std::string>{"x"});

    // Result 2 is a failure in this message, while in 10012 a result other than 0 takes the
    // success layout.
    ReadResult created = readBody(10016, byte(2) + int32(9) + byte(0));
    EXPECT_EQ(static_cast<Packets::GCCreateRole*>(created.message.get())->m_nErrorID, 9u);

    ReadResult roles = readBody(10014, byte(1) + role(9, "abc", 3, 0, 0));
    auto& list = static_cast<Packets::GCResRoles*>(roles.message.get())->m_roles;
    // Stops the test when the list is empty, because list[0] below would be out of bounds.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_nRoleID, 9);
    EXPECT_EQ(list[0].m_strName, "abc");
    EXPECT_EQ(list[0].m_nLevel, 30);
    EXPECT_EQ(list[0].m_nJob, 2);
    EXPECT_EQ(list[0].m_items.size(), 3u);
}

TEST_F(LoginServerMessagesTest, ARoleMarkedForDeletionIsReportedAndKeptAndAFailedReadKeepsTheRolesBefore) {
    // Flag 2 carries no date but still counts as marked.
    ReadResult marked = readBody(10014, byte(1) + role(4, "old", 0, 0, 2));
    EXPECT_TRUE(marked.read);
    // One byte for the count and 18 for the record, so nothing was read as a date.
    EXPECT_EQ(marked.size, 1 + 18);
    EXPECT_EQ(static_cast<Packets::GCResRoles*>(marked.message.get())->m_roles.size(), 1u);
    EXPECT_TRUE(log->contains("Character isDelete:2"));
    EXPECT_TRUE(log->contains("0==tmpCCharacterInfo.m_nHasDeldate"));

    // Cutting 3 bytes takes away the date flag and the closing int16. The second role then breaks
    // off after its items and must not appear in the list half read.
    const std::string second = role(5, "cut", 2, 0, 0);
    ReadResult cut =
        readBody(10014, byte(2) + role(4, "kept", 0, 0, 0) + second.substr(0, second.size() - 3));
    EXPECT_FALSE(cut.read);
    const auto& kept = static_cast<Packets::GCResRoles*>(cut.message.get())->m_roles;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].m_strName, "kept");
}

TEST_F(LoginServerMessagesTest, TheSharedIdMakesTheGameSceneRequestAndTheUnsentClassesHaveNoFactory) {
    // The caller owns the packet that CreatePacket returns, hence the unique_ptr.
    std::unique_ptr<Packets::Packet> shared(g_pPacketFactoryManager->CreatePacket(10019));
    ASSERT_TRUE(shared);
    // Through a reference to the base class, typeid gives the type of the object itself, which
    // tells the two classes with id 10019 apart.
    const Packets::Packet& made = *shared;
    EXPECT_EQ(typeid(made), typeid(Packets::CGReqGameScene));
    // The id of CGPush, which is framed above all the same: writing a message needs no factory.
    EXPECT_EQ(g_pPacketFactoryManager->GetPacketFactory(20021), nullptr);
}
