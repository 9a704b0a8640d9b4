#include "Packets/Login/TOC/GCResRoles.h"

namespace Packets {

bool CCharacterInfo::Reads(SocketInputStream& in) {
    wire::Reader reader(in);
    fixedHead(reader);
    uint8_t count = 0;
    reader(count);
    if (in.IsFailed())
        return false;
    m_items.assign(count, CGoodsData());
    for (CGoodsData& item : m_items)
        reader(item);
    tail(reader);
    return !in.IsFailed();
}

bool CCharacterInfo::Writes(SocketOutputStream& out) {
    if (m_items.size() > 255) {
        out.SetFailed();
        return false;
    }
    wire::Writer writer(out);
    fixedHead(writer);
    uint8_t count = static_cast<uint8_t>(m_items.size());
    writer(count);
    for (CGoodsData& item : m_items)
        writer(item);
    tail(writer);
    return !out.IsFailed();
}

std::size_t CCharacterInfo::GetSize() {
    wire::Sizer sizer;
    fixedHead(sizer);
    tail(sizer);
    return static_cast<std::size_t>(sizer.total()) + 1 + 5 * m_items.size();
}

bool GCResRoles::Reads(SocketInputStream& in) {
    try {
        m_roles.clear();
        uint8_t count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        for (int i = 0; i < count; ++i) {
            CCharacterInfo role;
            if (!role.Reads(in))
                return false;
            if (role.m_nHasDeldate != 0)
                MyAssert(SOURCE_PATH, __LINE__, "Reads", "0==tmpCCharacterInfo.m_nHasDeldate",
                         "Character isDelete:%d", role.m_nHasDeldate);
            m_roles.push_back(std::move(role));
        }
        return true;
    } catch (...) {
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "");
        return false;
    }
}

int GCResRoles::GetPacketSize() {
    std::size_t size = 1;
    for (CCharacterInfo& role : m_roles)
        size += role.GetSize();
    return static_cast<int>(size);
}

} // namespace Packets
