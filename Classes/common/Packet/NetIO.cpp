/*
 * Writes and reads typed fields through one NetData buffer, which the stream either creates or
 * borrows. Unsigned and signed-char writes are cast to a matching overload, text is written
 * through the C-string overload, and InterUTF is built from the other operators. Without a buffer
 * the operators do nothing, so a chain of them needs no null check. Writing NETIO_MSG_SEND ends a
 * message by passing the buffer to the network manager, so it must come after the last field.
 */
#include "common/Packet/NetIO.h"

#include <new>

#include "common/Packet/NetData.h"
#include "engine/base/Log.h"
#include "net/NetManager.h"

namespace {
constexpr const char* kSource = "Classes/common/Packet/NetIO";
}

// The stream holds the buffer's one reference; it goes with the stream.
CNetIO::CNetIO(bool isHtoN)
    : m_pOwnNetData(engine::RefPtr<NetData>::adopt(NetData::createOwned(NetData::DEFAULT_SIZE))) {
    // Set in the body because m_pNetData is declared before m_pOwnNetData and so is initialised
    // first, when there is no buffer to point to yet.
    m_pNetData = m_pOwnNetData.get();
    if (!m_pNetData) {
        engine::assertAt(false, "CNetIO..new memory fail!", kSource, "CNetIO", __LINE__);
        return;
    }
    m_pNetData->setIsHtoN(isHtoN);
}

CNetIO::CNetIO(const char* data, int length, bool isHtoN)
    : m_pOwnNetData(engine::RefPtr<NetData>::adopt(NetData::createOwned(data, length))) {
    m_pNetData = m_pOwnNetData.get();
    if (!m_pNetData) {
        engine::assertAt(false, "CNetIO..new memory fail!", kSource, "CNetIO", __LINE__);
        return;
    }
    m_pNetData->setIsHtoN(isHtoN);
}

void CNetIO::SetFailed() {
    if (m_pNetData)
        m_pNetData->setFailed();
}

CNetIO& CNetIO::operator<<(bool value) {
    if (m_pNetData)
        m_pNetData->putChar(value ? 1 : 0);
    return *this;
}

CNetIO& CNetIO::operator<<(char value) {
    if (m_pNetData)
        m_pNetData->putChar(value);
    return *this;
}

CNetIO& CNetIO::operator<<(signed char value) {
    return *this << static_cast<char>(value);
}
CNetIO& CNetIO::operator<<(unsigned char value) {
    return *this << static_cast<char>(value);
}

CNetIO& CNetIO::operator<<(int16_t value) {
    if (m_pNetData)
        m_pNetData->putShort(value);
    return *this;
}

// The cast keeps the bit pattern: 65535 goes out as the int16_t -1, and the matching read casts it
// back to 65535.
CNetIO& CNetIO::operator<<(uint16_t value) {
    return *this << static_cast<int16_t>(value);
}

CNetIO& CNetIO::operator<<(int32_t value) {
    if (m_pNetData)
        m_pNetData->putInt(value);
    return *this;
}

CNetIO& CNetIO::operator<<(uint32_t value) {
    return *this << static_cast<int32_t>(value);
}

CNetIO& CNetIO::operator<<(double value) {
    if (m_pNetData)
        m_pNetData->putDouble(value);
    return *this;
}

CNetIO& CNetIO::operator<<(float) {
    if (m_pNetData)
        engine::assertAt(false, "CNetIO..no implement!", kSource, "operator<<", __LINE__);
    return *this;
}

// Going through c_str() ends the text at its first null character; anything after that is not
// written.
CNetIO& CNetIO::operator<<(const std::string& value) {
    return *this << value.c_str();
}

CNetIO& CNetIO::operator<<(const char* value) {
    if (m_pNetData)
        m_pNetData->putString(value ? value : "");
    return *this;
}

CNetIO& CNetIO::operator<<(const InterUTF& value) {
    if (!m_pNetData)
        return *this;
    *this << value.textID << value.argCount;
    // With argCount 3 and two args, the id and the count are already in the buffer here, so the
    // stream is marked failed and NETIO_MSG_SEND will refuse it. Args beyond argCount are simply
    // not written.
    if (value.args.size() < value.argCount) {
        // The count promises texts that are not there.
        engine::assertAt(false, "CNetIO..InterUTF argCount exceeds args!", kSource, "operator<<", __LINE__);
        SetFailed();
        return *this;
    }
    for (int i = 0; i < value.argCount; ++i)
        *this << value.args[static_cast<std::size_t>(i)];
    return *this;
}

CNetIO& CNetIO::operator<<(NETIO_MSG command) {
    if (!m_pNetData)
        return *this;
    if (command != NETIO_MSG_SEND) {
        engine::assertAt(false, "CNetIO..Undefined NETIO_MSG!", kSource, "operator<<", __LINE__);
        return *this;
    }
    if (m_pNetData->isFailed()) {
        engine::assertAt(false, "CNetIO..failed stream not sent!", kSource, "operator<<", __LINE__);
        return *this;
    }
    // Without a manager nothing is sent and nothing is reported.
    if (NetManager* manager = NetManager::getInstance())
        manager->sendData(m_pNetData);
    return *this;
}

CNetIO& CNetIO::operator>>(float&) {
    if (m_pNetData)
        engine::assertAt(false, "CNetIO..no implement!", kSource, "operator>>", __LINE__);
    return *this;
}

CNetIO& CNetIO::operator>>(InterUTF& value) {
    if (!m_pNetData)
        return *this;
    *this >> value.textID >> value.argCount;
    // Replaces whatever args held with argCount empty strings, so the size matches the count just
    // read before each text is filled in.
    value.args.assign(value.argCount, std::string());
    for (auto& arg : value.args)
        *this >> arg;
    return *this;
}
