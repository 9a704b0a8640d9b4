#pragma once
// The ten ranking boards as data: the request and reply of each, its row
// layout, the callback event its reply raises and the tab it marks.
#include <array>

namespace Packets {

struct RankBoard {
    int type;
    int requestId;
    int replyId;
    int rowLayout;
    int eventId;
    int tabIndex;
};

// By board type. Three replies are not their request's id + 1 (50328,
// 80034, 80036); the kill-streak and martial-skill boards have no tab of
// their own and mark the mount and guild tabs.
inline constexpr std::array<RankBoard, 10> kRankBoards = {{
    {0, 50391, 50392, 1, 377, 0},
    {1, 50303, 50304, 1, 371, 1},
    {2, 50305, 50306, 1, 372, 2},
    {3, 50365, 50366, 1, 376, 3},
    {4, 50317, 50318, 1, 374, 4},
    {5, 50309, 50310, 2, 373, 4},
    {6, 50329, 50328, 3, 375, 6},
    {7, 80001, 80002, 1, 370, 5},
    {8, 80041, 80036, 4, 378, 6},
    {9, 80037, 80034, 3, 379, 7},
}};

inline constexpr int kRankInfoRequestId = 50337;
inline constexpr int kRankInfoReplyId = 50338;
inline constexpr int kRankInfoEvent = 380;

} // namespace Packets
