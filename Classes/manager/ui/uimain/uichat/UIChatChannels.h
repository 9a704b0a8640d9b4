#pragma once
// The chat window's channels as data: which view shows a channel's lines,
// which message a line typed on it goes out as, and which tab selects it
// with what it does to the input row. The line heads' words and colours are
// UIChatTidy's.
#include <cstddef>
#include <string>

namespace chatchannels {

// Line views of the window, for channels 0 to 4.
constexpr std::size_t kViewCount = 5;
// Channels 0 to 6 have a new-line mark each.
constexpr int kChannelCount = 7;
constexpr std::size_t kTabCount = 7;

struct ChannelRow {
    int channel;
    // The view's layout member; null for channels shown elsewhere.
    const char* view;
    // Sends a typed text (with the private addressee's name); null for
    // channels nothing is sent on.
    void (*send)(const std::string& text, const std::string& addressee);
};

// Channels 0 to 6 in order; row n is channel n.
const ChannelRow* channelRows();
// The row of a channel; null outside 0 to 6.
const ChannelRow* channelRow(int channel);

enum class InputRow { Enabled, Disabled, Unchanged };

struct TabRow {
    // 1 to 7: the layout's UIChatLeftButton01 to 07.
    int tab;
    int channel;
    InputRow input;
};

// Tabs 1 to 7 in order; row n - 1 is tab n.
const TabRow* tabRows();
// The tab that selects a channel; 0 for none.
int tabOfChannel(int channel);

} // namespace chatchannels
