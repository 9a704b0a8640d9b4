#include "common/Lua/LuaConfig.h"

#include <cstring>

#include "common/utils/MyAssert.h"

std::string LuaConfig::SprintfFormat(const std::string& format, const char (*args)[kArgSize], int n) {
    if (n == 0)
        return format;
    if (n < 1 || n > kMaxArgs || !args) {
        MyAssert("Classes/common/Lua/LuaConfig", 74, "SprintfFormat", "FALSE", "");
        return "";
    }
    // The format comes from the database and the arguments from scripts: it is
    // never given to printf. "%s" takes the next text, "%%" is a percent sign,
    // any other conversion stays as written; a "%s" beyond the n texts is
    // left as it is instead of reading past them.
    std::string out;
    int next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size()) {
            const char k = format[i + 1];
            if (k == 's' && next < n) {
                out.append(args[next], strnlen(args[next], kArgSize - 1));
                ++next;
                ++i;
                continue;
            }
            if (k == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    if (out.size() > static_cast<std::size_t>(kArgSize - 1))
        out.resize(kArgSize - 1);
    return out;
}
