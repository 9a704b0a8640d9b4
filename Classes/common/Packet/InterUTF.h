#pragma once
// The wire form of a server text: a text id and its arguments.
#include <cstdint>
#include <string>
#include <vector>

class UIShowMsg;

struct InterUTF {
    // -1: no text.
    int32_t textID = -1;
    // Arguments on the wire; the first argCount elements of args.
    uint8_t argCount = 0;
    std::vector<std::string> args;

    // The message of the text: empty for -1, else the id with the first
    // argCount arguments (as many as args holds).
    UIShowMsg GetUIShowMsg() const;
    // Shows the message with its display kind unset: a floating notice.
    bool Show() const;
    std::string GetShowText() const;
};
