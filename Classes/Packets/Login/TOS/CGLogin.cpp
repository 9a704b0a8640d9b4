#include "Packets/Login/TOS/CGLogin.h"

#include "common/utils/Utils.h"

namespace Packets {

CGLogin::CGLogin() : m_strServerId("1") {}

bool CGLogin::Writes(SocketOutputStream& out) {
    try {
        m_strVersion = std::string("codeVersion:") + CODE_VERSION +
                       "assetsVersion:" + Utils::getCurrentAssetsVersionCode();
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Writes", "FALSE", "");
        return false;
    }
    return FieldPacket::Writes(out);
}

} // namespace Packets
