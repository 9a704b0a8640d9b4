#pragma once
// The two-way registry between UI nodes and names, and the hit tests that
// find the node under a screen point. Neither direction holds a reference to
// the node: a node that goes must be forgotten by its owner.
#include <map>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class UINameMgr {
public:
    // The singleton, created (and initialised) on first use.
    static UINameMgr* GetMe();
    // Destroys the singleton and forgets it; does nothing when there is none.
    static void Release();

    void Init() {}
    // Sets both directions, replacing what the two keys held; an earlier name
    // of the node still finds it. Always true.
    bool Insert(const std::string& name, engine::Node* node);
    // "" for a node never inserted.
    std::string GetName(engine::Node* node) const;
    // Null for an unknown name.
    engine::Node* GetNode(const std::string& name) const;

private:
    UINameMgr() = default;
    ~UINameMgr() = default;
    UINameMgr(const UINameMgr&) = delete;
    UINameMgr& operator=(const UINameMgr&) = delete;

    std::map<engine::Node*, std::string> m_names;
    std::map<std::string, engine::Node*> m_nodes;
};

extern UINameMgr* g_pUINameMgr;

// Whether the world point lies in the node's own rectangle (0, 0, width, height).
bool IsEnterNodeSpace(engine::Node* node, const engine::Point& point);
// True for index 0 when the node is one of the engine's control buttons.
bool IsBackButton(engine::Node* node, int index);
bool IsBaseControl(engine::Node* node);
// The deepest node under the world point, searched downwards from `root`:
// at each level the children are sorted, those below z 0 are asked first,
// then the others (passing over a control button that comes first among
// them); the first that contains the point is searched next. The root when
// no child contains it.
engine::Node* GetNodeByMouse(engine::Node* root, const engine::Point& point);
// The node's position in world space less its anchor offset; (0, 0) for a
// null node, and as it is when that position is exactly (0, 0).
engine::Point GetNodeStartPoint(engine::Node* node);
void DrawNodeRect(engine::Node* node);
