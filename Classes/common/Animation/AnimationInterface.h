#pragma once
// Shows a bone animation of the pool over any node as a tagged child, plays
// it, and takes it off again; also reads a layout file with its timelines.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBindings.h"

namespace engine {
class LayoutAnimationManager;
class Node;
} // namespace engine

class AnimationInterface {
public:
    // A layout's root node with its timelines; both retained.
    class CCBAnimationRet : public engine::Ref {
    public:
        static CCBAnimationRet* create();
        ~CCBAnimationRet() override;

        engine::Node* getNode() const { return m_pNode.get(); }
        void setNode(engine::Node* node);
        engine::LayoutAnimationManager* getAnimationManager() const { return m_pAnimationManager.get(); }
        void setAnimationManager(engine::LayoutAnimationManager* manager);

    private:
        engine::RefPtr<engine::Node> m_pNode;
        engine::RefPtr<engine::LayoutAnimationManager> m_pAnimationManager;
    };

    static AnimationInterface* GetMe();
    static void Release();
    void Init() {}

    // Replaces whatever animation is shown under `tag`. With `centre` the
    // animation is centred on the node, otherwise on the node's origin. The
    // completion function, when given, gets the node whose timeline completed.
    static void runBoneAnimation(engine::Node* node, int animationId, int tag, bool centre,
                                 engine::Ref* target = nullptr, engine::SelCallFuncN callback = nullptr);
    static void stopBoneAnimation(engine::Node* node, int tag);
    // Reads the file with the layout loader's library; the record keeps a
    // null member for what the file did not yield.
    CCBAnimationRet* GetCCBAnimation(const char* file, engine::Ref* owner);

private:
    AnimationInterface() = default;
};
