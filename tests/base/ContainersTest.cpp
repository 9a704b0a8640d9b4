/*
 * Checks the ownership and ordering rules of the array and the dictionaries by watching retain
 * counts. Objects made with new start at one count that the test must release, while those from
 * create belong to the autorelease pool, which is drained at the end.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"

using namespace engine;

TEST(Array, RetainsWhileHeldAndReleasesOnRemoval) {
    auto* a = new Array();
    auto* s = new String("x");
    a->addObject(s);
    a->addObject(s);
    // One count from new and one for each of the two places in the array.
    EXPECT_EQ(s->retainCount(), 3u);
    a->removeObject(s); // first occurrence only
    EXPECT_EQ(a->count(), 1u);
    a->insertObject(Integer::create(7), 0);
    EXPECT_EQ(dynamic_cast<Integer*>(a->objectAtIndex(0))->getValue(), 7);
    a->removeObjectAtIndex(0);
    EXPECT_EQ(a->indexOfObject(s), 0u);
    a->release();
    EXPECT_EQ(s->retainCount(), 1u);
    s->release();
    AutoreleasePool::instance().drain();
}

TEST(Dictionary, KeepsInsertionOrderAndMovesReplacedKeyToEnd) {
    auto* d = new Dictionary();
    d->setObject(String::create("1"), "a");
    d->setObject(String::create("2"), "b");
    d->setObject(String::create("3"), "c");
    d->setObject(String::create("4"), "a");
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(d->objectForKeyAs<String>("a")->getString(), "4");
    EXPECT_EQ(d->objectForKey("zz"), nullptr);
    d->removeObjectForKey("c");
    EXPECT_EQ(d->count(), 2u);
    d->release();
    AutoreleasePool::instance().drain();
}

TEST(Dictionary, SettingTheStoredObjectAgainDoesNotFreeIt) {
    auto* d = new IntDictionary();
    auto* s = new String("keep");
    d->setObject(s, 5);
    s->release(); // the dictionary is the only owner now
    // The new value must be retained before the old one is released; in the other order the single
    // count would drop to zero and free the object being stored.
    d->setObject(d->objectForKey(5), 5);
    ASSERT_NE(d->objectForKeyAs<String>(5), nullptr);
    EXPECT_EQ(d->objectForKeyAs<String>(5)->getString(), "keep");
    EXPECT_EQ(s->retainCount(), 1u);
    d->release();
}
