#pragma once
// The display kinds of a server text: decimal numbers separated by ",".
#include <string>
#include <vector>

namespace Packets {

// Each piece's leading digits as a number (a piece without digits is 0), in
// list order; a number too long for an int is taken as 0.
std::vector<int> displayKinds(const std::string& kinds);

} // namespace Packets
