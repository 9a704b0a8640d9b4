#pragma once
// Rich-text labels over the widgets' scene (fixed text metrics: at size 20 a
// narrow character is 10 wide and a line 20 high), with item 1001 "Sword" in
// the configuration and the frames of emotes 2 (nine), 5 and 12 (one each,
// 40 x 40) in the frame cache.
#include <cstdio>
#include <string>
#include <vector>

#include "common/custom/ui/CustomClickLabelTTF.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/SpriteFace.h"
#include "game_widgets/WidgetFixture.h"

class RichTextTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        engine::GLView::sharedOpenGLView()->setDPI(320);
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (1001, 'sword', 'Sword');");
        for (int frame = 1; frame <= 9; ++frame)
            addFrame(SpriteFace::frameName(2, frame), 40, 40);
        addFrame(SpriteFace::frameName(5, 1), 40, 40);
        addFrame(SpriteFace::frameName(12, 1), 40, 40);
    }
    void TearDown() override {
        CustomLabelLinkManage::purgeInstance();
        WidgetTest::TearDown();
    }

    static CustomLabelTTFLink* make(const std::string& text, float width = 0,
                                    engine::TextHAlignment h = engine::kTextAlignmentLeft, float size = 20) {
        return CustomLabelTTFLink::create(text, "Arial", size, engine::Size(width, 0), h,
                                          engine::kVerticalTextAlignmentTop);
    }

    static std::string colourText(const engine::Colour3B& c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
        return text;
    }
    // "face:N", "click:<text>#rrggbb" or "text:<text>#rrggbb" per child, in order.
    static std::vector<std::string> runs(const engine::Node* label) {
        std::vector<std::string> out;
        for (engine::Ref* child : label->getChildren()->data()) {
            if (auto* face = dynamic_cast<SpriteFace*>(child)) {
                out.push_back("face:" + std::to_string(face->getFace()));
            } else if (auto* text = dynamic_cast<engine::LabelTTF*>(child)) {
                const char* kind = dynamic_cast<CustomClickLabelTTF*>(child) ? "click:" : "text:";
                out.push_back(kind + text->getString() + colourText(text->getColor()));
            }
        }
        return out;
    }
    static engine::Node* child(const engine::Node* label, std::size_t index) {
        return label->getChildAt(index);
    }
    // The middle of a node, in world space.
    static engine::Point middleOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
};

// Receives click texts (or the clicked label) and counts its live instances.
class ClickOwner : public engine::Layer {
public:
    static ClickOwner* create() { return engine::createNode<ClickOwner>(); }
    ClickOwner() { ++live; }
    ~ClickOwner() override { --live; }
    void onFirst(engine::Ref* object) { clicks.push_back("first:" + textOf(object)); }
    void onSecond(engine::Ref* object) { clicks.push_back("second:" + textOf(object)); }

    static std::string textOf(engine::Ref* object) {
        if (auto* text = dynamic_cast<engine::String*>(object))
            return text->getString();
        if (auto* label = dynamic_cast<engine::LabelTTF*>(object))
            return "label " + label->getString();
        return "?";
    }

    std::vector<std::string> clicks;
    static inline int live = 0;
};
