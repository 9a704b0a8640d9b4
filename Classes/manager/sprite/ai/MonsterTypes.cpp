#include "manager/sprite/ai/MonsterTypes.h"

namespace {

// type, no HP bar, stands facing down, plate lift, keeps name, no knock-back,
// soul on a dead hit, peg animation, quest mark.
const MonsterType kTypes[] = {
    {2, false, false, 0, false, true, true, 190009, false},
    {3, false, false, 0, false, true, true, 190011, false},
    {5, false, false, 170, true, true, false, 0, false},
    {6, true, true, 0, false, false, false, 0, false},
    {12, false, false, 0, false, false, false, 190011, false},
    {14, false, true, 0, true, false, false, 0, true},
    {32, false, false, 0, false, true, true, 0, false},
    {45, false, true, 0, false, false, false, 0, false},
    {50, true, false, 0, false, true, false, 0, false},
};

const MonsterType kOrdinary{};

} // namespace

const MonsterType& monsterType(int type) {
    for (const MonsterType& rule : kTypes)
        if (rule.type == type)
            return rule;
    return kOrdinary;
}
