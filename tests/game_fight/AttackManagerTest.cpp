// The client-side exchange of blows between two sprites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "manager/fight/AttackManager.h"
#include "manager/sprite/BaseSprite.h"

namespace {

// Records which of the two reactions AttackManager asks for and does nothing else, so the HP seen
// afterwards is the manager's work alone.
class Fighter : public BaseSprite {
public:
    static Fighter* make(int hp, int attack) {
        auto* fighter = engine::createNode<Fighter>();
        fighter->setHp(hp);
        fighter->setAttack(attack);
        return fighter;
    }
    using BaseSprite::setAttack;
    // Overriding this form hides the base's setAttack that takes a value; the using declaration
    // above keeps it reachable for make.
    bool setAttack() override {
        calls.push_back("attack");
        return true;
    }
    bool setDeath() override {
        calls.push_back("death");
        return true;
    }
    std::vector<std::string> calls;
};

// What the test made is auto-released.
class AttackManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};

} // namespace

TEST_F(AttackManagerTest, ABlowLowersTheHpOrEndsTheTarget) {
    // Damage that reaches the remaining HP stops at 0 and calls only the target's death, not the
    // attacker's blow: 10 HP against 2147483647 leaves 0. Negative damage counts as a blow but
    // takes nothing, so 50 stays 50.
    const struct {
        const char* name;
        int hp, damage, left;
        std::vector<std::string> attacker, target;
    } cases[] = {
        {"a blow", 100, 30, 70, {"attack"}, {}},
        {"the last HP", 30, 30, 0, {}, {"death"}},
        {"more than left", 10, 2147483647, 0, {}, {"death"}},
        {"no healing", 50, -20, 50, {"attack"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<Fighter> attacker(Fighter::make(100, 5));
        engine::RefPtr<Fighter> target(Fighter::make(c.hp, 5));
        AttackManager::createAttackManager()->attack(attacker.get(), target.get(), c.damage);
        EXPECT_EQ(target->getHp(), c.left);
        EXPECT_EQ(attacker->calls, c.attacker);
        EXPECT_EQ(target->calls, c.target);
    }
    engine::RefPtr<Fighter> attacker(Fighter::make(100, 25));
    engine::RefPtr<Fighter> target(Fighter::make(100, 5));
    AttackManager* manager = AttackManager::createAttackManager();
    // Without a damage argument the attacker's 25 is used, and 100 - 25 leaves 75. A missing
    // attacker or target then makes the call do nothing.
    manager->attack(attacker.get(), target.get());
    EXPECT_EQ(target->getHp(), 75) << "the attacker's own attack value";
    manager->attack(nullptr, target.get());
    manager->attack(attacker.get(), nullptr, 10);
    EXPECT_EQ(target->getHp(), 75);
}
