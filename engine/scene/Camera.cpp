/*
 * Stores the eye, centre and up vectors of a camera, with a dirty flag that the setters raise on
 * each call, even when the values are unchanged. restore() assigns a default-built camera, which
 * lowers the flag too.
 */
#include "engine/scene/Camera.h"

#include <cfloat>

namespace engine {

float Camera::defaultEyeZ() {
    // Tiny but not zero, so that eye and centre differ and the view keeps a direction.
    return FLT_EPSILON;
}

void Camera::restore() {
    *this = Camera();
}

namespace {
// Null outputs are skipped, so a caller can ask for a single coordinate.
void copyOut(float vx, float vy, float vz, float* x, float* y, float* z) {
    if (x)
        *x = vx;
    if (y)
        *y = vy;
    if (z)
        *z = vz;
}
} // namespace

void Camera::setEyeXYZ(float x, float y, float z) {
    m_eyeX = x, m_eyeY = y, m_eyeZ = z;
    m_dirty = true;
}

void Camera::getEyeXYZ(float* x, float* y, float* z) const {
    copyOut(m_eyeX, m_eyeY, m_eyeZ, x, y, z);
}

void Camera::setCenterXYZ(float x, float y, float z) {
    m_centerX = x, m_centerY = y, m_centerZ = z;
    m_dirty = true;
}

void Camera::getCenterXYZ(float* x, float* y, float* z) const {
    copyOut(m_centerX, m_centerY, m_centerZ, x, y, z);
}

void Camera::setUpXYZ(float x, float y, float z) {
    m_upX = x, m_upY = y, m_upZ = z;
    m_dirty = true;
}

void Camera::getUpXYZ(float* x, float* y, float* z) const {
    copyOut(m_upX, m_upY, m_upZ, x, y, z);
}

} // namespace engine
