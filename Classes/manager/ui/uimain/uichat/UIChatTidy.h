#pragma once
// Turns one stored chat line into the rich-text label the HUD's chat strip
// shows. A class of static operations with no state.
#include <string>

#include "engine/base/Geometry.h"

class ChatInfo;
class CustomLabelTTFLink;

class UIChatTidy {
public:
    // A new auto-released link label of the text in that font and size, with
    // those dimensions (a height of 0 grows with the text), left and top
    // aligned. The coloured line head comes with the chat window.
    static CustomLabelTTFLink* processChatInfo(ChatInfo* info, const std::string& text,
                                               const std::string& fontName, int fontSize,
                                               const engine::Size& dimensions);
};
