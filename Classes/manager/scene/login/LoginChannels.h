#pragma once
// Which distribution channels the login screen treats apart, in one table:
// the messaging-platform group (its own login page, no platform logout from
// the server list), the channels whose back key opens the platform's own quit
// dialog, the channels that log out of the platform on the logout button, and
// the channel whose back key the login scene ignores.
namespace LoginChannels {

enum Group {
    kMessagingPlatform = 0,
    kPlatformExit = 1,
    kPlatformLogout = 2,
    kBackKeyIgnored = 3,
};

// True when the channel belongs to the group.
bool inGroup(Group group, int channel);
// The same for the running channel.
bool current(Group group);

} // namespace LoginChannels
