#pragma once
// Where the view of the map is. The map scrolls by moving its node's camera,
// not the node; the camera point is the camera's centre, which is the map
// point shown at the screen's lower-left corner, so that
// map point = screen point + camera point.
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Camera;
class Node;
} // namespace engine

class GameCamera : public engine::Ref {
public:
    // Created on first use, one reference kept.
    static GameCamera* getInstance();
    static void purgeInstance();

    // The camera of this node (the map node). The camera lives inside the
    // node, so the node is not retained: holding it would keep the map alive
    // after its purge. The map forgets itself here when it goes.
    void setCamera(engine::Node* cameraOwner);
    engine::Camera* getCamera() const;
    // (0, 0) while no camera is set.
    engine::Point getCameraPoint() const;
    // Sets the centre and the eye x and y, keeping both z; nothing without a camera.
    void setCameraPoint(const engine::Point& point);

private:
    GameCamera() = default;
    engine::Node* m_pCameraOwner = nullptr;
};
