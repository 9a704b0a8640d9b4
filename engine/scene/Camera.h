#pragma once
// A node's camera: it shifts only what is drawn of the node's subtree, never
// positions, coordinate conversions or touch tests.
namespace engine {

class Camera {
public:
    // The untouched camera: eye just in front of the centre, looking down at the origin, y up.
    void restore();
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }

    void setEyeXYZ(float x, float y, float z);
    void getEyeXYZ(float* x, float* y, float* z) const;
    void setCenterXYZ(float x, float y, float z);
    void getCenterXYZ(float* x, float* y, float* z) const;
    void setUpXYZ(float x, float y, float z);
    void getUpXYZ(float* x, float* y, float* z) const;

    float eyeX() const { return m_eyeX; }
    float eyeY() const { return m_eyeY; }
    float eyeZ() const { return m_eyeZ; }
    float centerX() const { return m_centerX; }
    float centerY() const { return m_centerY; }
    float centerZ() const { return m_centerZ; }

    static float defaultEyeZ();

private:
    float m_eyeX = 0, m_eyeY = 0, m_eyeZ = defaultEyeZ();
    float m_centerX = 0, m_centerY = 0, m_centerZ = 0;
    float m_upX = 0, m_upY = 1, m_upZ = 0;
    bool m_dirty = false;
};

} // namespace engine
