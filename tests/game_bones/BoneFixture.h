#pragma once
// Bone animations on a running scene: the sprite fixture with the layout
// loader and the bone-animation pool made fresh for each test.
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/ui/CCBLoader.h"
#include "support/BoneAnimations.h"

class BoneTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        parent = engine::Node::create();
    }
    void TearDown() override {
        parent = nullptr;
        CBoneAnimatManager::dispose();
        CCBLoader::Release();
        SpriteTest::TearDown();
    }

    // The rows in the database and a layout for each.
    void useBones(const std::vector<testsupport::BoneRow>& rows, const std::string& extraSql = std::string(),
                  const std::string& children = std::string()) {
        std::string sql;
        for (const auto& row : rows) {
            sql += testsupport::boneRowSql(row);
            testsupport::writeBoneLayout(temp, row.folder + row.file, std::to_string(row.id), 1, false,
                                         children);
        }
        openDb(sql + extraSql);
    }

    static CBoneAnimatManager* pool() { return CBoneAnimatManager::getInstance(); }
    static std::size_t pooled(int id) {
        engine::Array* array = pool()->getPool(id);
        return array ? array->count() : 0;
    }

    // Takes a node as a user does: in use, on the parent.
    engine::Node* take(int id) {
        engine::Node* node = pool()->getBoneAnimat(id, true);
        if (node) {
            node->setTag(CBoneAnimatManager::kInUse);
            parent->addChild(node);
        }
        return node;
    }
    // Gives it back as a user does when its timeline completes.
    static void giveBack(engine::Node* node) {
        node->setTag(CBoneAnimatManager::kIdle);
        node->removeFromParent();
    }

    engine::RefPtr<engine::Node> parent;
};
