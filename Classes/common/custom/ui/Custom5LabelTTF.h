#pragma once
// A text label with a one-point black outline: four copies of itself, shifted
// one point up, down, left and right, drawn behind it as its children.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"

class Custom5LabelTTF : public engine::LabelTTF {
public:
    // The z order of the copies, behind the label.
    static constexpr int kOutlineZOrder = -10;

    // No dimensions, centred, top.
    static Custom5LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static Custom5LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                   const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                   engine::TextVAlignment vAlignment);
    ~Custom5LabelTTF() override;

    using engine::LabelTTF::initWithString;
    // The copies get the same settings; the label turns white with its
    // anchor at (0.8, 0.2).
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                        engine::TextVAlignment vAlignment) override;

    // The copies show the text too and are placed over it, shifted by a point.
    void setString(const std::string& text) override;
    // The label takes the colour; the copies stay black.
    void setColor(const engine::Colour3B& colour) override;
    // The label takes the anchor; the copies stay anchored at their centre.
    void setAnchorPoint(const engine::Point& anchor) override;

    engine::LabelTTF* getUpCopy() const { return m_up.get(); }
    engine::LabelTTF* getDownCopy() const { return m_down.get(); }
    engine::LabelTTF* getLeftCopy() const { return m_left.get(); }
    engine::LabelTTF* getRightCopy() const { return m_right.get(); }

private:
    // Up, left, right, down: the order the copies are added in.
    template <class Visit> void forEachCopy(Visit visit) const;

    engine::RefPtr<engine::LabelTTF> m_up;
    engine::RefPtr<engine::LabelTTF> m_down;
    engine::RefPtr<engine::LabelTTF> m_left;
    engine::RefPtr<engine::LabelTTF> m_right;
};
