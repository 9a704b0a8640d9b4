/*
 * Answers whether a channel is in a group by searching one fixed table, built on the first call
 * and shared from then on.
 */
#include "manager/scene/login/LoginChannels.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/utils/Utils.h"

namespace LoginChannels {

namespace {

struct Row {
    Group group;
    std::vector<int> channels;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {kMessagingPlatform, {1011, 1033, 1034, 1042, 1043, 1044, 1045, 1046, 1047}},
        {kPlatformExit, {1003, 1019, 1022, 1027, 1037, 1038, 1041}},
        {kPlatformLogout, {1003, 1016}},
        {kBackKeyIgnored, {1021}},
    };
    return table;
}

} // namespace

bool inGroup(Group group, int channel) {
    // Each group has one row, so the first match decides; channel 1003 is in both kPlatformExit
    // and kPlatformLogout.
    for (const Row& row : rows())
        if (row.group == group)
            return std::find(row.channels.begin(), row.channels.end(), channel) != row.channels.end();
    return false;
}

bool current(Group group) {
    return inGroup(group, Utils::getChannelId());
}

} // namespace LoginChannels
