/*
 * Does the float arithmetic for points, rects and 2D affine transforms, and parses points, sizes
 * and rects from braced text. Transform operations return a new value and leave the original
 * alone. translate, rotate and scale put their step before the existing transform, whereas concat
 * puts its argument after it.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

// Compares each axis by itself, so with eps 0.1 an offset of (0.08, 0.08) passes although the
// distance is about 0.113.
bool Point::fuzzyEquals(const Point& o, float eps) const {
    return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
}

bool Rect::containsPoint(const Point& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

// Rects that only share an edge count as intersecting, matching the inclusive edges of
// containsPoint().
bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& r) const {
    float x0 = std::min(getMinX(), r.getMinX()), y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX()), y1 = std::max(getMaxY(), r.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Transforms all four corners and returns the upright box around them, since a rotation can make
// any corner the extreme one. A unit square turned by 45 degrees gives a box about 1.414 wide.
Rect AffineTransform::apply(const Rect& r) const {
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& t2) const {
    return make(a * t2.a + b * t2.c, a * t2.b + b * t2.d, c * t2.a + d * t2.c, c * t2.b + d * t2.d,
                tx * t2.a + ty * t2.c + t2.tx, tx * t2.b + ty * t2.d + t2.ty);
}

// A determinant of 0, as after scale(0, 1), has no inverse; the transform then comes back
// unchanged.
AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0)
        return *this;
    float k = 1.0f / det;
    return make(k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty));
}

// The offset passes through the existing matrix: with a scale of 2, translate(5, 0) adds 10 to tx.
AffineTransform AffineTransform::translate(float x, float y) const {
    return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::rotate(float r) const {
    float s = std::sin(r), co = std::cos(r);
    return make(a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty);
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return make(a * sx, b * sx, c * sy, d * sy, tx, ty);
}

namespace {
// Reads the numbers of a braced text; returns false when the shape is wrong.
bool numbersOf(const std::string& text, std::size_t expected, std::vector<float>& out) {
    // Braces turn into spaces, so nesting is ignored: {{1,2},{3,4}} splits at the commas into 1,
    // 2, 3 and 4.
    out.clear();
    std::string cleaned;
    for (char ch : text)
        cleaned += (ch == '{' || ch == '}') ? ' ' : ch;
    std::size_t pos = 0;
    // The <= lets a comma at the very end yield one more, empty part, which is then rejected as no
    // number.
    while (pos <= cleaned.size()) {
        std::size_t comma = cleaned.find(',', pos);
        std::string part = cleaned.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        const char* s = part.c_str();
        char* end = nullptr;
        float v = std::strtof(s, &end);
        if (end == s)
            return false;
        while (*end == ' ' || *end == '\t')
            ++end;
        if (*end != '\0')
            return false;
        out.push_back(v);
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    // Bare numbers such as 1,2 fail for want of an opening brace.
    return out.size() == expected && text.find('{') != std::string::npos;
}
} // namespace

// Malformed text or a wrong count of numbers gives a default Point, not an error.
Point pointFromString(const std::string& text) {
    std::vector<float> v;
    return numbersOf(text, 2, v) ? Point(v[0], v[1]) : Point();
}

Size sizeFromString(const std::string& text) {
    std::vector<float> v;
    return numbersOf(text, 2, v) ? Size(v[0], v[1]) : Size();
}

Rect rectFromString(const std::string& text) {
    std::vector<float> v;
    return numbersOf(text, 4, v) ? Rect(v[0], v[1], v[2], v[3]) : Rect();
}

} // namespace engine
