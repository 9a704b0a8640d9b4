#include <gtest/gtest.h>

#include <string>

#include "NetTestSupport.h"
#include "Packets/CGFangChenMi.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/PlistHandler.h"

using nettest::byte;
using nettest::int32;
using nettest::NetTest;
using nettest::text;

namespace {

using LoginMessagesTest = NetTest;

// The frame a message is sent as.
template <class Message> std::string frameOf(Message& message) {
    SocketOutputStream out(true);
    out.WritePacket(&message);
    NetData* data = out.getNetData();
    const int length = data->getDataLength();
    return std::string(data->getData(), static_cast<std::size_t>(length));
}

std::string header(std::size_t length) {
    return std::string{static_cast<char>((length >> 8) & 0xFF), static_cast<char>(length & 0xFF)};
}

} // namespace

TEST_F(LoginMessagesTest, AccountLoginFormsItsVersionTextOnEachWrite) {
    Packets::CGLogin login;
    EXPECT_EQ(login.m_strServerId, "1");
    login.m_strChannelId = "1005";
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
    const std::string expected = header(2 + 4 + body.size()) + int32(10011) + body;
    EXPECT_EQ(frameOf(login), expected);
    EXPECT_EQ(frameOf(login), expected) << "written twice, the version text is there once";
    EXPECT_EQ(login.GetPacketSize(), static_cast<int>(body.size()));

    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "10.2.0");
    frameOf(login);
    EXPECT_EQ(login.m_strVersion, "codeVersion:v3.1.0assetsVersion:10.2.0");
    EXPECT_EQ(login.Execute(), 0);
}

TEST_F(LoginMessagesTest, RoleLoginAndAntiAddictionFrames) {
    Packets::CGRoleLogin role;
    role.m_nUserID = 258;
    role.m_nRoleID = -1;
    role.m_strAccount = "ab";
    role.m_nLoginFlag = 1;
    role.m_strModel = "m";
    role.m_strDeviceID = "imei";
    const std::string body =
        int32(258) + int32(-1) + text("ab") + text("") + byte(1) + byte(0) + text("m") + text("imei");
    EXPECT_EQ(frameOf(role), header(6 + body.size()) + int32(10105) + body);
    EXPECT_EQ(role.GetPacketSize(), 18 + 2 + 0 + 1 + 4);

    Packets::CGFangChenMi antiAddiction;
    antiAddiction.m_nValue = 2;
    EXPECT_EQ(frameOf(antiAddiction), header(10) + int32(10073) + int32(2));
    EXPECT_EQ(antiAddiction.GetPacketSize(), 4);
}
