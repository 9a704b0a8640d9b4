#pragma once
// The wire form of a server text: a text id and its arguments.
#include <cstdint>
#include <string>
#include <vector>

struct InterUTF {
    // -1: no text.
    int32_t textID = -1;
    // Arguments on the wire; the first argCount elements of args.
    uint8_t argCount = 0;
    std::vector<std::string> args;
};
