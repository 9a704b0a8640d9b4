#pragma once
// Guild message bodies as the game server writes them, for the suites of
// this folder.
#include <string>
#include <vector>

#include "support/WireBytes.h"

namespace guildmsg {

using testsupport::WireBytes;

// A server text: id, count, the strings.
inline std::string serverText(int id, const std::vector<std::string>& args = {}) {
    WireBytes b;
    b.i32(id).u8(static_cast<int>(args.size()));
    for (const std::string& arg : args)
        b.text(arg);
    return b;
}

// The body of a monster coming into view, with its name when the flag is 1,
// and then the banner's value and countdown.
inline std::string bannerBody(int monsterId, int nameFlag, const std::string& name, int buffs, int value,
                              int seconds) {
    WireBytes b;
    b.i32(monsterId).i32(701).i16(10).u8(nameFlag);
    if (nameFlag == 1)
        b.text(name);
    b.i16(100).i32(80).i32(100).i16(3).i16(4);
    for (int i = 0; i < 7; ++i)
        b.u8(0);
    b.i32(0).u8(buffs);
    for (int i = 0; i < buffs; ++i)
        b.i32(900 + i);
    return b.u8(0).u8(0).i32(value).i32(seconds);
}

// One group of the war: guild names and states.
inline std::string warGroup(const std::vector<std::string>& names) {
    WireBytes b;
    b.u8(static_cast<int>(names.size()));
    for (const std::string& name : names)
        b.text(name).u8(1);
    return b;
}

} // namespace guildmsg
