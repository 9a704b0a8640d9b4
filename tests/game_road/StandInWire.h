// A loopback client for the stand-in world's tests: whole frames written and read
// through the client's own message classes, and the log-in steps most tests begin with.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Login/TOC/GCCreateRole.h"
#include "Packets/Login/TOC/GCLogin.h"
#include "Packets/Login/TOC/GCResRoles.h"
#include "Packets/Login/TOC/GCRoleLogin.h"
#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGReqRoles.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "Packets/Task/GCTaskList.h"
#include "Packets/Task/GCTaskTrack.h"
#include "common/Packet/SocketIOStream.h"
#include "support/GameServerPeer.h"
#include "tools/standin/StandInWorld.h"

namespace standintest {

using testsupport::GameServerPeer;

// A blocking loopback client speaking whole frames, as the game's socket does.
class WireClient {
public:
    // A failed connection is only recorded here; tests check connected() before they send
    // anything.
    explicit WireClient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~WireClient() { ::close(m_fd); }
    bool connected() const { return m_connected; }

    // The stream puts a NetData header before the message's fields. That header is cut off, and
    // the peer's own helpers build the frame again from the message id and the bare body.
    template <class Message> void send(Message& message) {
        SocketOutputStream out(true);
        message.Writes(out);
        NetData* data = out.getNetData();
        // Built from a pointer and a length, so zero bytes within the body do not cut it short.
        const std::string body(data->getData() + NetData::HEADER_SIZE,
                               data->getDataLength() - NetData::HEADER_SIZE);
        sendRaw(GameServerPeer::frame(GameServerPeer::payload(static_cast<int>(Message::PACKET_ID), body)));
    }

    // Sends the bytes exactly as given, without framing them. MSG_NOSIGNAL turns a write to a
    // closed connection into a failed check instead of a SIGPIPE that would end the test process.
    // The ASSERT leaves only this function; the caller runs on.
    void sendRaw(const std::string& bytes) {
        ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }

    // The next frame's payload; empty when none comes in time.
    std::string receive(int timeoutMs = 2000) {
        // The buffer is looked at before the socket, because one recv may bring several frames or
        // part of one. What is left over waits for the next call.
        while (true) {
            if (m_buffer.size() >= 2) {
                const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.data());
                // The length is big-endian and counts its own two bytes: 0x00 0x0A means 10 bytes
                // in all, of which 8 are payload. The bytes are read as unsigned so that values
                // from 0x80 up do not turn negative.
                const std::size_t length = (std::size_t(p[0]) << 8) | p[1];
                if (m_buffer.size() >= length) {
                    std::string payload = m_buffer.substr(2, length - 2);
                    m_buffer.erase(0, length);
                    return payload;
                }
            }
            pollfd entry{m_fd, POLLIN, 0};
            // The timeout applies to each wait for more bytes, not to the whole frame. Bytes of an
            // unfinished frame stay buffered when it runs out.
            if (::poll(&entry, 1, timeoutMs) <= 0)
                return {};
            char chunk[4096];
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            // A closed connection (0) and an error (negative) both come back as an empty payload,
            // which the caller cannot tell from a timeout.
            if (n <= 0)
                return {};
            m_buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Receives the next frame, checks its id and reads it into `message`.
    template <class Message> bool receiveAs(Message& message) {
        // The frame is used up even when its id is wrong, so use this only where the answer must
        // be the very next frame; receiveNextAs allows others in between.
        const std::string payload = receive();
        if (payload.size() < 4)
            return false;
        SocketInputStream in(payload.data(), static_cast<int>(payload.size()));
        int32_t id = 0;
        in >> id;
        // The id is compared first, so a different message is never parsed as this one. Reads goes
        // on from just after the id.
        return id == static_cast<int32_t>(Message::PACKET_ID) && message.Reads(in);
    }

    // Receives frames until one of `Message`'s id comes (at most `limit`), and reads it.
    template <class Message> bool receiveNextAs(Message& message, int limit = 64) {
        // Frames with other ids are dropped for good, so a test cannot look for them afterwards.
        // Silence ends the search at the first empty payload; the limit stops it when other
        // messages keep coming.
        for (int i = 0; i < limit; ++i) {
            const std::string payload = receive();
            if (payload.size() < 4)
                return false;
            SocketInputStream in(payload.data(), static_cast<int>(payload.size()));
            int32_t id = 0;
            in >> id;
            if (id == static_cast<int32_t>(Message::PACKET_ID))
                return message.Reads(in);
        }
        return false;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    // Bytes received but not yet handed out, beginning with the length of the next frame.
    std::string m_buffer;
};

// Collects the world's log lines. The mutex lets a test read them while the world writes from
// another thread.
struct Log {
    std::mutex mutex;
    std::string lines;
    // The sink holds a pointer to this Log, so the Log must outlive the world that calls it.
    standin::StandInWorld::LogSink sink() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines += line + "\n";
        };
    }
    std::string text() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
};

// Returns the message unsent, so a caller can change its fields first.
inline Packets::CGLogin loginAs(const std::string& user) {
    Packets::CGLogin login;
    login.m_strChannelId = "1001";
    login.m_strUser = user;
    login.m_strAccessId = "secret-access-id";
    return login;
}

// The login answer must be the next frame on the connection. EXPECT is used because an ASSERT
// cannot leave a function that returns a value; after a failure the caller still gets an answer
// object.
inline Packets::GCLogin logIn(WireClient& client, const std::string& user) {
    Packets::CGLogin login = loginAs(user);
    client.send(login);
    Packets::GCLogin answer;
    EXPECT_TRUE(client.receiveAs(answer));
    return answer;
}

inline std::vector<Packets::CCharacterInfo> rolesOf(WireClient& client) {
    Packets::CGReqRoles request;
    client.send(request);
    Packets::GCResRoles roles;
    EXPECT_TRUE(client.receiveAs(roles));
    return roles.m_roles;
}

// A new account's role, logged in, its task list read.
inline int enterWithRole(WireClient& client, const std::string& user) {
    // Each step feeds the next: the user id comes from the login answer and the role id from the
    // creation answer, and the role login needs both. Frames after the task list stay unread for
    // the caller.
    const Packets::GCLogin login = logIn(client, user);
    Packets::CGCreateRole create;
    create.m_strName = "Bo";
    create.m_nJob = 1;
    client.send(create);
    Packets::GCCreateRole created;
    EXPECT_TRUE(client.receiveAs(created));
    Packets::CGRoleLogin enter;
    enter.m_nUserID = login.m_nUserID;
    enter.m_nRoleID = static_cast<int>(created.m_nRoleID);
    client.send(enter);
    Packets::GCRoleLogin entered;
    EXPECT_TRUE(client.receiveAs(entered));
    auto tasks = std::make_unique<Packets::GCTaskList>();
    EXPECT_TRUE(client.receiveAs(*tasks));
    return enter.m_nRoleID;
}

// The kills the world counted, as its progress answer gives them (after the
// meadow's view, when the answer is to the loaded scene).
inline std::string progressOf(WireClient& client) {
    Packets::GCTaskTrack progress;
    // Only the first task message to arrive is judged: a timeout, another task or another kind all
    // give "none".
    if (!client.receiveNextAs(progress) || progress.m_nTaskID != standin::StandInWorld::kTaskID ||
        progress.m_nKind != 1)
        return "none";
    return progress.m_strTarget;
}

} // namespace standintest
