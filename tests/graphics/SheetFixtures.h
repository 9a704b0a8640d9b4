#pragma once
// Sprite-sheet property lists written in the test, in the keys of each format.
#include <string>
#include <vector>

namespace sheets {

// One frame in the common model: rect (texture pixels, top-left origin),
// rotation, offset and untrimmed size.
struct Frame {
    std::string name;
    float x, y, w, h;
    bool rotated;
    float ox, oy;
    float sw, sh;
    std::vector<std::string> aliases; // format 3 only
};

inline std::string num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

inline std::string key(const std::string& k) {
    return "<key>" + k + "</key>";
}
inline std::string str(const std::string& v) {
    return "<string>" + v + "</string>";
}
inline std::string real(float v) {
    return "<real>" + num(v) + "</real>";
}
inline std::string boolean(bool v) {
    return v ? "<true/>" : "<false/>";
}
inline std::string pt(float a, float b) {
    return "{" + num(a) + "," + num(b) + "}";
}
inline std::string rect(float x, float y, float w, float h) {
    // With spaces after the commas, as packers write them.
    return "{{" + num(x) + ", " + num(y) + "},{" + num(w) + ", " + num(h) + "}}";
}

inline std::string frameEntry(int format, const Frame& f) {
    std::string d;
    switch (format) {
    case 0:
        d = key("x") + real(f.x) + key("y") + real(f.y) + key("width") + real(f.w) + key("height") +
            real(f.h) + key("offsetX") + real(f.ox) + key("offsetY") + real(f.oy) + key("originalWidth") +
            "<integer>" + num(-f.sw) + "</integer>" + key("originalHeight") + "<integer>" + num(f.sh) +
            "</integer>";
        break;
    case 1:
    case 2:
        d = key("frame") + str(rect(f.x, f.y, f.w, f.h)) + key("offset") + str(pt(f.ox, f.oy)) +
            key("sourceSize") + str(pt(f.sw, f.sh));
        if (format == 2)
            d += key("rotated") + boolean(f.rotated) + key("sourceColorRect") + str(rect(0, 0, 1, 1));
        break;
    default: {
        std::string aliases;
        for (const auto& a : f.aliases)
            aliases += str(a);
        // The rectangle's size is deliberately wrong: only its origin counts.
        d = key("spriteSize") + str(pt(f.w, f.h)) + key("spriteOffset") + str(pt(f.ox, f.oy)) +
            key("spriteSourceSize") + str(pt(f.sw, f.sh)) + key("textureRect") +
            str(rect(f.x, f.y, 999, 999)) + key("textureRotated") + boolean(f.rotated) +
            key("spriteTrimmed") + boolean(true) + key("aliases") + "<array>" + aliases + "</array>";
        break;
    }
    }
    return key(f.name) + "<dict>" + d + "</dict>";
}

// A whole sheet; `texture` empty leaves textureFileName out, `withMetadata`
// false leaves the metadata out (format 0 then).
inline std::string sheet(int format, const std::vector<Frame>& frames, const std::string& texture = "",
                         bool withMetadata = true) {
    std::string body;
    for (const auto& f : frames)
        body += frameEntry(format, f);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                      key("frames") + "<dict>" + body + "</dict>";
    if (withMetadata) {
        xml +=
            key("metadata") + "<dict>" + key("format") + "<integer>" + std::to_string(format) + "</integer>";
        if (!texture.empty())
            xml += key("textureFileName") + str(texture);
        xml += key("size") + str(pt(64, 64)) + "</dict>";
    }
    return xml + "</dict></plist>\n";
}

} // namespace sheets
