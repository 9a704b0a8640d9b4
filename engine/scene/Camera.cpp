#include "engine/scene/Camera.h"

#include <cfloat>

namespace engine {

float Camera::defaultEyeZ() {
    return FLT_EPSILON;
}

void Camera::restore() {
    *this = Camera();
}

void Camera::setEyeXYZ(float x, float y, float z) {
    m_eyeX = x, m_eyeY = y, m_eyeZ = z;
    m_dirty = true;
}

void Camera::getEyeXYZ(float* x, float* y, float* z) const {
    if (x)
        *x = m_eyeX;
    if (y)
        *y = m_eyeY;
    if (z)
        *z = m_eyeZ;
}

void Camera::setCenterXYZ(float x, float y, float z) {
    m_centerX = x, m_centerY = y, m_centerZ = z;
    m_dirty = true;
}

void Camera::getCenterXYZ(float* x, float* y, float* z) const {
    if (x)
        *x = m_centerX;
    if (y)
        *y = m_centerY;
    if (z)
        *z = m_centerZ;
}

void Camera::setUpXYZ(float x, float y, float z) {
    m_upX = x, m_upY = y, m_upZ = z;
    m_dirty = true;
}

void Camera::getUpXYZ(float* x, float* y, float* z) const {
    if (x)
        *x = m_upX;
    if (y)
        *y = m_upY;
    if (z)
        *z = m_upZ;
}

} // namespace engine
