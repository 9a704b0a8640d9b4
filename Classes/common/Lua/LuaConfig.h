#pragma once
// Filling "%s" placeholders of a database text with script-supplied texts.
#include <string>

class LuaConfig {
public:
    static constexpr int kMaxArgs = 20;
    static constexpr int kArgSize = 512;

    // n 0: the format unchanged; 1 to 20: each "%s" takes the next of the
    // first n texts, the result cut to 511 characters; any other n is
    // reported and yields "".
    static std::string SprintfFormat(const std::string& format, const char (*args)[kArgSize], int n);
};
