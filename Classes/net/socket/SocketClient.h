#pragma once
// The one TCP connection to the game server, polled every 1/60 s on the GL
// thread. It cuts the received byte stream into frames (a 2-byte big-endian
// length that counts itself, then the payload), hands each payload to the
// receive dispatcher and writes queued frames out: each poll writes as much of
// the queue as the socket takes, whole frames in order.
//
// Two bounds keep a hostile or stalled server from holding the client: a frame
// begun and not finished within the receive time-out closes the connection (an
// idle connection between frames stays open), and a send queue grown past its
// byte bound (a server that stopped reading) closes it and drops the queue.
//
// Callback event 229 tells that a connection was made; 227 that a connect
// was refused or timed out, or that a connection dropped, once each time. The
// client never reconnects by itself.
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "net/socket/CSocket.h"

// One queued frame: a copy of its bytes and how far it has been sent.
struct _BufStruct {
    std::vector<char> m_data;
    int m_nStart = 0;

    const char* remaining() const { return m_data.data() + m_nStart; }
    int remainingLength() const { return static_cast<int>(m_data.size()) - m_nStart; }
};

// The address the next connection goes to: the network manager's selected
// server ("host", "host:port"; port 443 when none is given) looked up by name.
// The dotted address goes to `host` (left as it is when the look-up fails);
// `port` is 0 when the text is no address.
void getConnectAddress(char* host, int size, int& port);

class SocketClient : public engine::Ref {
public:
    static constexpr int BUF_MAX_SIZE = 51200;
    // Whole seconds of the clock that must pass, more than this, before a
    // connect in progress is given up.
    static constexpr int CONNECT_TIMEOUT_SECONDS = 9;
    // Defaults of the two bounds; each is a setting of the client.
    static constexpr double RECEIVE_TIMEOUT_SECONDS = 30;
    static constexpr std::size_t SEND_QUEUE_MAX_BYTES = 1024 * 1024;

    enum State {
        STATE_IDLE = 1,
        STATE_CONNECTING = 2,
        STATE_CONNECTED = 3,
        STATE_CONNECT_TIMEOUT = 4,
        STATE_CONNECT_FAILED = 5,
        STATE_CLOSED = 6,
    };

    // Created on first use, with its poll scheduled for its whole life.
    static SocketClient* getInstance();
    // The kept instance, or null: never creates one.
    static SocketClient* getExistingInstance();
    // Destroys the kept instance and forgets it.
    static void purgeSharedSocketClient();

    ~SocketClient() override;

    bool init() { return false; }
    void waitConnecting() {}

    bool beginConnServer() { return startConnServerThread(); }
    // Closes any connection (its send queue with it), resolves the selected
    // server and starts a non-blocking connect. False when no connect could
    // be started: an address that is none or cannot be looked up ends the
    // attempt with 227 at the next poll, anything else at the time-out.
    bool startConnServerThread();
    // Connecting, from now, without opening a socket.
    void InitConnectServer();
    // Closes the connection without an event.
    void Release();

    // Queues a copy of one frame for the connection of the socket that exists;
    // otherwise drops it. Closing the connection drops its queue.
    void addDataSendQueue(const char* data, int length);

    // Gives the connection up for a reason the client found in what it got:
    // the line, the close and 227, as a lost connection.
    void abandonConnection(const std::string& why) { dropConnection(why); }

    // The poll.
    void dispatchRecvCallback(float elapsed);

    // The frame decoder, over the bytes of one read: the poll hands it each
    // receive, and the message-path benchmark hands it a read's bytes
    // directly. False when a frame length was refused: the stream can no
    // longer be cut into frames.
    bool decodePackage(const char* data, int length);

    // Seconds a begun frame may take to arrive whole; at least a millisecond.
    void setReceiveTimeout(double seconds) { m_fReceiveTimeout = seconds > 0.001 ? seconds : 0.001; }
    double getReceiveTimeout() const { return m_fReceiveTimeout; }
    // Bytes the send queue may hold; a frame that would pass it closes the
    // connection.
    void setSendQueueLimit(std::size_t bytes) { m_nSendQueueLimit = bytes; }
    std::size_t getSendQueueLimit() const { return m_nSendQueueLimit; }

    bool isConnected() const { return m_nState == STATE_CONNECTED; }
    // The last connection was lost or could not be made (227 was raised for
    // it), and no connection has been started since: a scene that comes up
    // after the 227 it did not hear learns of it here.
    bool wasLost() const { return m_bLost; }
    int getState() const { return m_nState; }
    std::size_t getSendQueueSize() const { return m_sendQueue.size(); }
    std::size_t getSendQueueBytes() const { return m_nQueuedBytes; }
    const CSocket& getSocket() const { return m_socket; }

private:
    SocketClient();

    void close();
    // Closes and tells the listeners (227). Closing first lets a listener
    // start a new connection from inside the event. `why` goes to the log as
    // a warning, with the server's address: a release run shows it.
    void dropConnection(const std::string& why);
    void pollConnecting();
    void waitPacket();
    // False when the connection is lost; `m_strLost` then says why.
    bool processInput();
    bool processOutput();
    void resetFrame();
    void dropQueue();
    // A frame's length header or body has begun and not finished.
    bool frameInProgress() const;

    char m_recvBuffer[BUF_MAX_SIZE];
    std::deque<std::unique_ptr<_BufStruct>> m_sendQueue;
    std::size_t m_nQueuedBytes = 0;
    std::size_t m_nSendQueueLimit = SEND_QUEUE_MAX_BYTES;
    double m_fReceiveTimeout = RECEIVE_TIMEOUT_SECONDS;
    // When the frame now in progress began to arrive.
    std::chrono::steady_clock::time_point m_frameStart;
    std::unique_ptr<char[]> m_pFrame;
    int m_nFrameReceived = 0;
    int m_nPackageSize = 0;
    unsigned char m_headerBytes[2] = {0, 0};
    int m_nHeaderBytes = 0;
    bool m_bHeaderPending = false;
    bool m_bConnectStarted = false;
    int m_nState = STATE_IDLE;
    bool m_bLost = false;
    engine::TimeOfDay m_connectStart;
    CSocket m_socket;

    // Counts connection starts and closes, so that code running a dispatch can
    // tell when a handler replaced the connection under it.
    unsigned int m_nConnection = 0;
    bool m_bDecoding = false;
    bool m_bResetFrameAfterRead = false;
    // The server of the connection, for the log lines.
    std::string m_strQueueAddress;
    // Why the last connect could not even start (an address that is none);
    // the next poll says it.
    std::string m_strAddressFault;
    std::string m_strLost;
};
