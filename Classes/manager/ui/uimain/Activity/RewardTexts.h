#pragma once
// The reward lines of the share and invite rows, built from the
// configuration's reward strings ("id,count" pairs joined by ";"). The item
// names come from the database and are never used as a format.
#include <string>

namespace reward_texts {

// "name x count" of one "id,count" pair; empty when the pair has no comma.
std::string pairText(const std::string& pair);
// The text of the last pair of a ";"-joined list that has a comma; empty when none has.
std::string lastRewardText(const std::string& rewards);

} // namespace reward_texts
