/*
 * Holds one shared pointer to the map node and reads or moves the view through that node's engine
 * camera, looked up afresh on each call.
 */
#include "manager/map/GameCamera.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace {
GameCamera* s_sharedCamera = nullptr;
}

GameCamera* GameCamera::getInstance() {
    if (!s_sharedCamera)
        s_sharedCamera = new GameCamera();
    return s_sharedCamera;
}

void GameCamera::purgeInstance() {
    GameCamera* camera = s_sharedCamera;
    // Cleared before the release, so a getInstance call made during destruction cannot return the
    // dying object.
    s_sharedCamera = nullptr;
    engine::releaseIf(camera);
}

void GameCamera::setCamera(engine::Node* cameraOwner) {
    m_pCameraOwner = cameraOwner;
}

engine::Camera* GameCamera::getCamera() const {
    return m_pCameraOwner ? m_pCameraOwner->getCamera() : nullptr;
}

engine::Point GameCamera::getCameraPoint() const {
    const engine::Camera* camera = getCamera();
    if (!camera)
        return engine::Point(0, 0);
    return engine::Point(camera->centerX(), camera->centerY());
}

void GameCamera::setCameraPoint(const engine::Point& point) {
    engine::Camera* camera = getCamera();
    if (!camera)
        return;
    camera->setCenterXYZ(point.x, point.y, camera->centerZ());
    // The eye moves with the centre; moving one alone would tilt the view.
    camera->setEyeXYZ(point.x, point.y, camera->eyeZ());
}
