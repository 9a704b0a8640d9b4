#pragma once
// Turns one stored chat line into the rich-text label the HUD's chat strip
// shows, and builds the line head every chat view starts a line with: the
// channel word in its colour, the VIP mark, and the sender as a player link
// or the own-line wording. A class of static operations with no state.
#include <cstddef>
#include <string>

#include "engine/base/Geometry.h"

class ChatInfo;
class CustomLabelTTFLink;

class UIChatTidy {
public:
    // A head and the trusted length of a label that shows it followed by the
    // line's text: the head's own markup, up to a sender name that could
    // open markup (it then shows as text, with no link); the whole text for
    // announcements and system lines.
    struct Head {
        std::string text;
        std::size_t trustedLength = std::string::npos;
    };

    // A new auto-released link label of the head followed by the line's text
    // in that font and size, with those dimensions (a height of 0 grows with
    // the text), left and top aligned. `text` is not used.
    static CustomLabelTTFLink* processChatInfo(ChatInfo* info, const std::string& text,
                                               const std::string& fontName, int fontSize,
                                               const engine::Size& dimensions);
    // The head text of the line on that channel.
    static std::string addHeadChatInfo(int channel, ChatInfo* info);
    static Head lineHead(int channel, ChatInfo* info);
};
