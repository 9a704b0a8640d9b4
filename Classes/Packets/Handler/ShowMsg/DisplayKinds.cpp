/*
 * Turns a comma-separated text into display kinds, one number for each piece split off, so
 * "2,5a,x" gives 2, 5 and 0.
 */
#include "Packets/Handler/ShowMsg/DisplayKinds.h"

#include <cctype>
#include <climits>

#include "common/utils/Utils.h"

namespace Packets {

std::vector<int> displayKinds(const std::string& kinds) {
    std::vector<std::string> pieces;
    Utils::split(kinds, ",", pieces);
    std::vector<int> out;
    out.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        long long value = 0;
        for (char c : piece) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                break;
            value = value * 10 + (c - '0');
            // Checking after each digit stops the number long before it could overflow the long
            // long: 2147483648 becomes 0.
            if (value > INT_MAX) {
                value = 0;
                break;
            }
        }
        out.push_back(static_cast<int>(value));
    }
    return out;
}

} // namespace Packets
