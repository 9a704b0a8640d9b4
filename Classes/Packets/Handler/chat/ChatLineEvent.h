#pragma once
// What the chat handlers share: the callback events that announce an arrived
// line and the whisper answers, and the guard every handler body runs in.
#include <utility>

#include "common/utils/MyAssert.h"

namespace Packets {
struct ChatLineRecord;
struct ChatPrivateLineRecord;
} // namespace Packets

namespace chatevents {

// An arrived line: int 0 VIP level, int 1 channel, int 2 sender id, int 3
// head id, pointer 4 sender name, pointer 5 text; a private line also int 6
// addressee id, pointer 7 addressee name, int 8 school, int 9 level.
constexpr int kChatLineEvent = 388;
// A whisper look-up found a player: int 1 id, pointer 2 name, int 3 level,
// int 4 school.
constexpr int kSelectPeopleEvent = 436;
// The friends to whisper to: pointer 1 the list, valid while listeners run.
constexpr int kFriendListEvent = 437;

// Raises 388 for a line of that channel.
void raiseLine(int channel, const Packets::ChatLineRecord& line);
void raisePrivateLine(const Packets::ChatPrivateLineRecord& line);

// Runs a handler's body: 0 when it ran, 1 when it threw (reported with the
// handler's source).
template <class Body> int runHandler(const char* source, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        MyAssert(source, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace chatevents
