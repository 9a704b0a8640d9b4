#pragma once
// printf-style formatting for formats that come from files rather than from
// the code: each conversion is checked against the type of the argument it
// would consume, so a format can never read an argument that is not there or
// read one as the wrong type. A conversion without a fitting argument, and
// any conversion that writes to memory or prints pointers, stays in the text
// as written.
#include <cstddef>
#include <string>
#include <vector>

struct FormatArg {
    enum Kind { Integer, Real, Text };
    FormatArg(int v) : kind(Integer), integer(v) {}
    FormatArg(unsigned v) : kind(Integer), integer(v) {}
    FormatArg(long v) : kind(Integer), integer(v) {}
    FormatArg(unsigned long v) : kind(Integer), integer(static_cast<long long>(v)) {}
    FormatArg(long long v) : kind(Integer), integer(v) {}
    FormatArg(double v) : kind(Real), real(v) {}
    FormatArg(const char* v) : kind(Text), text(v ? v : "") {}
    FormatArg(const std::string& v) : kind(Text), text(v) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string text;
};

// The formatted text, cut to at most `maxLength` bytes.
std::string formatText(const std::string& format, const std::vector<FormatArg>& args, std::size_t maxLength);
