/*
 * Walks the format once, copying plain characters, turning "%%" into "%" and handing other
 * conversions to render, which rebuilds each as a directive of its own for snprintf. Arguments are
 * taken in order, and one is used up only when render succeeds: after a refused conversion, the
 * same argument is offered to the next.
 */
#include "common/utils/TextFormat.h"

#include <cstdio>
#include <cstring>

namespace {

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool isLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Renders one checked conversion; false when it does not fit the argument.
bool render(const std::string& flagsWidth, char conversion, const FormatArg& arg, std::size_t maxLength,
            std::string* out) {
    std::string directive = "%" + flagsWidth;
    int needed = -1;
    std::vector<char> buffer;
    // The first call only measures, so a huge width such as "%999999999d" is refused before any
    // buffer is allocated for it.
    auto run = [&](auto value) {
        needed = std::snprintf(nullptr, 0, directive.c_str(), value);
        if (needed < 0 || static_cast<std::size_t>(needed) > maxLength)
            return;
        buffer.assign(static_cast<std::size_t>(needed) + 1, '\0');
        std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
    };
    if (std::strchr("diouxXc", conversion)) {
        if (arg.kind != FormatArg::Integer)
            return false;
        if (conversion == 'c') {
            directive += 'c';
            run(static_cast<int>(arg.integer));
        } else {
            // The integer is held as a long long, so the directive needs "ll": both "%d" and "%hd"
            // become "%lld".
            directive += "ll";
            directive += conversion;
            run(arg.integer);
        }
    } else if (std::strchr("fFeEgGaA", conversion)) {
        if (arg.kind == FormatArg::Text)
            return false;
        directive += conversion;
        // An integer also fits a floating conversion: 3 under "%.1f" gives "3.0".
        run(arg.kind == FormatArg::Real ? arg.real : static_cast<double>(arg.integer));
    } else if (conversion == 's') {
        if (arg.kind != FormatArg::Text)
            return false;
        directive += 's';
        run(arg.text.c_str());
    } else {
        return false;
    }
    // A result longer than the room left is refused whole, not cut, and nothing is appended to the
    // output.
    if (needed < 0 || static_cast<std::size_t>(needed) > maxLength)
        return false;
    out->append(buffer.data(), static_cast<std::size_t>(needed));
    return true;
}

} // namespace

std::string formatText(const std::string& format, const std::vector<FormatArg>& args, std::size_t maxLength) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size() && out.size() < maxLength) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        std::size_t j = i + 1;
        if (j < format.size() && format[j] == '%') {
            out += '%';
            i = j + 1;
            continue;
        }
        // A "*" is neither flag nor digit, so it is taken as the conversion character and refused
        // by render; no argument is ever read as a width.
        std::string flagsWidth;
        while (j < format.size() && isFlag(format[j]))
            flagsWidth += format[j++];
        while (j < format.size() && isDigitChar(format[j]))
            flagsWidth += format[j++];
        if (j < format.size() && format[j] == '.') {
            flagsWidth += format[j++];
            while (j < format.size() && isDigitChar(format[j]))
                flagsWidth += format[j++];
        }
        // Length modifiers are replaced by the one the checked argument needs.
        while (j < format.size() && isLength(format[j]))
            ++j;
        if (j < format.size() && next < args.size() &&
            render(flagsWidth, format[j], args[next], maxLength - out.size(), &out)) {
            ++next;
            i = j + 1;
            continue;
        }
        const std::size_t end = j < format.size() ? j + 1 : j;
        out.append(format, i, end - i);
        i = end;
    }
    // Only conversions copied as written can pass the limit, since they are appended without
    // checking the room left.
    if (out.size() > maxLength)
        out.resize(maxLength);
    return out;
}
