// The check of windows as filled at run time, on a window built in code: what
// it names and what it leaves alone (hidden nodes, rows clipped by their view,
// a figure's frame canvas).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LayoutGeometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "game_state/GameStateFixture.h"
#include "manager/sprite/Beast.h"

namespace {

using engine::Node;
using engine::Point;
using engine::Size;

// A 400x300 window centred on the frame: a picture, and a list of 40-point
// rows in a 200x120 view whose content is 400 high (most rows scrolled out).
struct ShownWindow {
    // The one handle here that holds a reference; the raw pointers beside it point into the tree
    // under root and are of use only while root lives and the nodes stay attached.
    engine::RefPtr<engine::Layer> root;
    engine::Sprite* picture = nullptr;
    engine::ScrollView* list = nullptr;
    std::vector<engine::Sprite*> rows;

    // The order of addChild fixes the paths in the expected faults: the picture becomes /0 and the
    // list /1, so whatever a case adds next is /2. A child added ahead of these would shift them
    // all.
    ShownWindow() {
        root = engine::Layer::create();
        root->setContentSize(Size(400, 300));
        root->setPosition(Point(440, 210));
        picture = engine::Sprite::create();
        picture->setContentSize(Size(60, 60));
        // The sprite is placed by its middle, so its box starts at 70,170 in the window and at
        // 510,380 on the screen. A case that moves x to -40 puts the left edge at 440 - 40 - 30 =
        // 370, the number its fault names.
        picture->setPosition(Point(100, 200));
        root->addChild(picture);
        engine::Layer* content = engine::Layer::create();
        content->setContentSize(Size(200, 400));
        list = engine::ScrollView::create(Size(200, 120), content);
        list->setPosition(Point(180, 20));
        root->addChild(list);
        // Row i starts 40 * i up the content. With the offset of -190 set below, row 0 lands at
        // 210 + 20 - 190 = 40 on the screen, well under the window's bottom at 210, and row 4 at
        // 200. The view's clipping is what keeps such rows from counting as faults, so the case
        // that turns clipping off needs no other change.
        for (int i = 0; i < 10; ++i) {
            engine::Sprite* row = engine::Sprite::create();
            row->setContentSize(Size(200, 40));
            // With the anchor in the lower left corner the row's position is its corner, which
            // makes the rows meet without gaps and fill the content from 0 to 400.
            row->setAnchorPoint(Point(0, 0));
            row->setPosition(Point(0, 40.0f * i));
            content->addChild(row);
            rows.push_back(row);
        }
        // The top row stands half inside the view, half past the window's top.
        list->setContentOffset(Point(0, -190), false);
    }
};

// A square picture of one alpha throughout, drawn `size` large.
engine::Sprite* pictureOf(uint8_t alpha, Size size) {
    // adopt takes over the reference that new hands out, so the texture is released when this
    // function ends and lives on through the sprite made from it.
    auto texture = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
    // The alpha is captured by value, so the source stays valid even when it is called after this
    // function has returned.
    texture->initWithPixelSource(engine::PixelFormat::RGBA8888, 8, 8, Size(8, 8), [alpha] {
        // Each channel starts at 90, and the loop then overwrites every fourth byte, the alpha.
        // The grey of 90 matters to the colour cases: a caption of 104 differs from it by 14 and
        // counts as hardly seen, while a red of 200, 30, 30 is about as bright but stands apart by
        // its hue.
        std::vector<uint8_t> pixels(8 * 8 * 4, 90);
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = alpha;
        return pixels;
    });
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture.get());
    picture->setAnchorPoint(Point(0, 0));
    // The size comes from scaling the 8 pixel texture, not from the content size: 600 wide is a
    // scale of 75. A case that resizes such a picture must therefore set the scale, as the bar's
    // does with 320 / 8.
    picture->setScaleX(size.width / 8);
    picture->setScaleY(size.height / 8);
    return picture;
}

// A row button 200x44 at `at` (its middle) with an opaque nine-slice face and no caption of its own.
engine::ControlButton* rowButtonAt(Point at, Node* parent) {
    // This sprite never joins the tree; it merely lends its 8x8 texture to the button's face, so
    // the size passed here has no effect on the button.
    engine::Sprite* picture = pictureOf(255, Size(8, 8));
    engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::createWithSpriteFrame(
        engine::SpriteFrame::createWithTexture(picture->getTexture(), engine::Rect(0, 0, 8, 8))));
    button->setPreferredSize(Size(200, 44));
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

// `at` is the middle of the text's left edge, so captions and values given the same y share a line
// whatever their widths. At this font size a line measures 23 high: a label at y 300 in the sheet
// stands at 160 + 300 - 11.5, reported as 449.
engine::LabelTTF* textOf(const std::string& text, Point at, Node* parent) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "font.ttf", 20);
    label->setAnchorPoint(Point(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A 600x400 sheet at 340,160 read as a person reads it: its panel, its title
// at the top, a level under its caption's line, and a row of 300x60 on its
// own panel holding a bar.
struct Sheet {
    engine::RefPtr<engine::Layer> root;
    engine::LabelTTF* title = nullptr;
    engine::LabelTTF* caption = nullptr;
    engine::LabelTTF* level = nullptr;
    engine::Layer* row = nullptr;
    engine::Sprite* bar = nullptr;

    // Children are drawn and numbered in the order they are added: panel /0, title /1, caption /2,
    // level /3, row /4 with its own panel /4/0 and bar /4/1. The expected faults spell out these
    // paths, and a node added by a case comes out as /5, on top of the rest.
    Sheet() {
        root = engine::Layer::create();
        root->setContentSize(Size(600, 400));
        root->setPosition(Point(340, 160));
        root->addChild(pictureOf(255, Size(600, 400)));
        title = textOf("Sheet", Point(0, 376), root.get());
        // textOf anchors at the left edge, so the title is anchored anew by its middle and then
        // centred at 300 of 600. Being 58 wide, it starts at 340 + 300 - 29 = 611 on the screen.
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPositionX(300);
        caption = textOf("Level", Point(40, 300), root.get());
        // The caption is 53 wide and ends at 93 in the sheet, so the level at 120 leaves a gap of
        // 27. Cases move the level to 96, a gap of 3, or to 60, right onto the caption.
        level = textOf("12", Point(120, 300), root.get());
        row = engine::Layer::create();
        row->setContentSize(Size(300, 60));
        row->setPosition(Point(40, 100));
        row->addChild(pictureOf(255, Size(300, 60)));
        bar = pictureOf(255, Size(200, 12));
        // The bar spans 50 to 250 of the row's 300. Stretched to 320 it would end at 370, which is
        // 70 past the row's panel.
        bar->setPosition(Point(50, 24));
        row->addChild(bar);
        root->addChild(row);
    }
};

// Puts each fault on an indented line of its own for the failure message; an empty list gives an
// empty string.
std::string lines(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults)
        all += "\n  " + fault;
    return all;
}

using ShownGeometry = GameStateTest;

} // namespace

// Each case makes one change to a fresh window and names a piece of the fault it must bring, or
// null when the check must stay silent. Several silent cases are twins of a faulty one, so that a
// check which reports too much fails here as well as one which reports too little.
TEST_F(ShownGeometry, AWindowAsFilledIsHeldToItsBoxTheFrameAndTheHeadPanel) {
    struct Case {
        const char* change;
        std::function<void(ShownWindow&, layoutcheck::GeometryRules&)> apply;
        const char* fault; // null: none
    };
    const Case cases[] = {
        {"as built", [](ShownWindow&, layoutcheck::GeometryRules&) {}, nullptr},
        {"the picture moved out of the window",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.picture->setPosition(Point(-40, 200)); },
         "/0 Sprite: at 370,380 60x60, outside the window (440,210 400x300)"},
        {"the picture moved out and hidden",
         [](ShownWindow& w, layoutcheck::GeometryRules&) {
             // The same move as in the case before, which brings a fault there; hiding the node is
             // the sole difference.
             w.picture->setPosition(Point(-40, 200));
             w.picture->setVisible(false);
         },
         nullptr},
        {"a row far past the window, clipped by its view",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.rows[9]->setPositionX(900); }, nullptr},
        {"the list no longer clipping, its rows past the window",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.list->setClippingToBounds(false); },
         "outside the window"},
        {"the window placed past the frame's right edge",
         [](ShownWindow& w, layoutcheck::GeometryRules&) { w.root->setPosition(Point(1200, 210)); },
         "/0 Sprite: at 1270,380 60x60 on the screen, outside the frame"},
        {"the head panel reaching down over the window",
         [](ShownWindow&, layoutcheck::GeometryRules& rules) {
             // The panel spans 0 to 600 across and 500 to 720 up, while the window starts at 440
             // and its top is at 510, so they share a strip 160 wide and 10 high.
             rules.keepClear.push_back({engine::Rect(0, 500, 600, 220)});
         },
         "root Layer: the window, at 440,210 400x300, meets the head panel at 0,500 600x220"},
        {"a button standing over an input box",
         [](ShownWindow& w, layoutcheck::GeometryRules&) {
             // The input is added before the button, which makes them /2 and /3 and lets the
             // button be drawn over the input.
             engine::EditBox* input = engine::EditBox::create(Size(120, 40), engine::Scale9Sprite::create());
             input->setPosition(Point(100, 80));
             w.root->addChild(input);
             engine::ControlButton* go = engine::ControlButton::create(engine::Scale9Sprite::create());
             go->setPreferredSize(Size(80, 40));
             go->setPosition(Point(150, 80));
             w.root->addChild(go);
         },
         "/3 ControlButton: covers the input box /2 EditBox"},
        {"a mount's figure standing in the window, its frame canvas far larger",
         [](ShownWindow& w, layoutcheck::GeometryRules&) {
             Beast* figure = Beast::createBeast(false);
             engine::Sprite* canvas = engine::Sprite::create();
             // Centred on the figure at 60,40, a canvas of 512 reaches from -196 to 316 across at
             // a scale of one, far past the window's left edge. The case passes only if the canvas
             // is not taken for the figure's extent.
             canvas->setContentSize(Size(512, 512));
             figure->addChild(canvas);
             figure->setPosition(Point(60, 40));
             w.root->addChild(figure);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        // Window and rules are built anew for each case, so no change carries over into the next
        // one. The change has to be applied before the faults are read.
        ShownWindow window;
        layoutcheck::GeometryRules rules;
        c.apply(window, rules);
        const std::vector<std::string> faults = layoutcheck::shownGeometryFaults(window.root.get(), rules);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.change << ":" << lines(faults);
            // Leaving here also keeps a null fault away from the search below, since
            // std::string::find may not be given a null pointer.
            continue;
        }
        // It is enough that one fault contains the expected text; further faults brought by the
        // same change do not fail the case. This is why a case may give just a fragment, such as
        // "outside the window".
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.change << ":" << lines(faults);
    }
}

// The same scheme on a Sheet, for faults of reading: a missing title, broken or colliding text,
// poor contrast, things drawn over one another.
TEST_F(ShownGeometry, AWindowIsReadAsAPersonReadsIt) {
    struct Case {
        const char* change;
        std::function<void(Sheet&, layoutcheck::GeometryRules&)> apply;
        const char* fault; // null: none
    };
    const Case cases[] = {
        {"as built", [](Sheet&, layoutcheck::GeometryRules&) {}, nullptr},
        {"the title hidden", [](Sheet& w, layoutcheck::GeometryRules&) { w.title->setVisible(false); },
         "root Layer: opened without its title (/1 LabelTTF at 611,525 58x23 is hidden)"},
        {"the title empty", [](Sheet& w, layoutcheck::GeometryRules&) { w.title->setString(""); },
         "root Layer: opened without its title (/1 LabelTTF at 640,536 0x0 is empty)"},
        {"a caption one letter a line",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.caption->setString("L\ne\nv\ne\nl"); },
         "/2 LabelTTF \"L\\ne\\nv\\ne\\nl\": stands one letter a line (5 lines)"},
        {"a caption wrapped to a letter a line",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.caption->setDimensions(Size(14, 0)); },
         "/2 LabelTTF \"Level\": stands one letter a line (5 lines)"},
        {"the level moved onto its caption",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.level->setPositionX(60); },
         "/3 LabelTTF \"12\": at 400,449 25x23, runs into /2 LabelTTF \"Level\" at 380,449 53x23"},
        {"a second caption beside the first, no space between them",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             w.level->setString("Rank");
             // "Rank" starts at 436 on the screen and "Level" ends at 433. A gap of 3 is a fault
             // between two words, yet the next case allows the same gap between a caption and its
             // number.
             w.level->setPositionX(96);
         },
         "/3 LabelTTF \"Rank\": at 436,449 50x23, runs into /2 LabelTTF \"Level\" at 380,449 53x23"},
        {"a caption and its value a space apart",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.level->setPositionX(96); }, nullptr},
        {"the bar longer than its row",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.bar->setScaleX(320.0f / 8); },
         "/4/1 Sprite: at 430,284 320x12, stands out of the panel it lies on, /4/0 Sprite at 380,260 300x60"},
        {"the level without its caption",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.caption->setVisible(false); },
         "/3 LabelTTF \"12\": at 460,449 25x23, a number without its caption beside it"},
        {"the caption in nearly the grey of its panel",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.caption->setColor(engine::Colour3B(104, 104, 104)); },
         "/2 LabelTTF \"Level\": at 380,449 53x23, hardly seen on the panel it lies on, /0 Sprite"},
        {"the caption as bright as its panel, in a red that sets it apart",
         [](Sheet& w, layoutcheck::GeometryRules&) { w.caption->setColor(engine::Colour3B(200, 30, 30)); },
         nullptr},
        {"a star drawn over the level",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             engine::Sprite* star = pictureOf(255, Size(24, 24));
             // The star covers 458 to 482 across and 450 to 474 up, the level 460 to 485 and 449
             // to 472. A sliver of the number stays in sight, unlike under the opaque page further
             // down, which hides its labels wholly and brings no fault.
             star->setPosition(Point(118, 290));
             w.root->addChild(star);
         },
         "/3 LabelTTF \"12\": at 460,449 25x23, lies under /5 Sprite at 458,450 24x24"},
        {"a see-through panel over the caption",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             engine::Layer* popup = engine::Layer::create();
             popup->setContentSize(Size(300, 120));
             popup->setPosition(Point(20, 250));
             // An alpha of 120 out of 255 is the 47% named in the fault. The picture is the
             // layer's first child, hence /5/0.
             popup->addChild(pictureOf(120, Size(300, 120)));
             w.root->addChild(popup);
         },
         "/5/0 Sprite: see-through (47% opaque) at 360,410 300x120, over /2 LabelTTF \"Level\""},
        {"a row to press with nothing on it",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             engine::ControlButton* choice = engine::ControlButton::create(engine::Scale9Sprite::create());
             choice->setPreferredSize(Size(240, 40));
             choice->setPosition(Point(400, 200));
             w.root->addChild(choice);
         },
         "/5 ControlButton: at 620,340 240x40, a row with nothing written on it"},
        {"a button without a face over the row's strip, edge to edge: the strip's place to tap",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             engine::ControlButton* strip = engine::ControlButton::create(engine::Scale9Sprite::create());
             strip->setPreferredSize(Size(300, 40));
             // Placed by its middle, the button fills the row's full width, 0 to 300, and stands
             // 10 to 50 of its 60 high. It has no text either, like the button in the case before,
             // but here it lies along a strip that has a picture of its own.
             strip->setPosition(Point(150, 30));
             w.row->addChild(strip);
         },
         nullptr},
        {"a name within the face of the row button it is written on",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             rowButtonAt(Point(400, 200), w.root.get());
             // The button's face runs from 300 to 500 in the sheet, so a name starting at 320
             // begins 20 inside it.
             textOf("Warehouse", Point(0, 200), w.root.get())->setPositionX(320);
         },
         nullptr},
        {"a name running off the face of the row button it is written on",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             rowButtonAt(Point(400, 200), w.root.get());
             engine::LabelTTF* name =
                 textOf("A quest's name far longer than its row", Point(0, 200), w.root.get());
             // Centring the long name on the button's middle makes it run off both ends of the
             // face. Its box depends on the measured text, so the expected fault stops before the
             // numbers.
             name->setAnchorPoint(Point(0.5f, 0.5f));
             name->setPositionX(400);
         },
         "/6 LabelTTF \"A quest's name far longer than its row\": at "},
        {"a count on a slot's corner, standing past its edge",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             rowButtonAt(Point(400, 200), w.root.get());
             // The face ends at 500 and its bottom is at 178, so a digit starting at 490 and
             // centred on 180 sticks out at the corner. Such a count is accepted, while a name
             // running off the face is not.
             textOf("5", Point(490, 180), w.root.get());
         },
         nullptr},
        {"an opaque page laid wholly over the caption and the level",
         [](Sheet& w, layoutcheck::GeometryRules&) {
             engine::Layer* page = engine::Layer::create();
             page->setContentSize(Size(200, 80));
             // The page covers 20 to 220 across and 260 to 340 up, which takes in both labels
             // entirely.
             page->setPosition(Point(20, 260));
             page->addChild(pictureOf(255, Size(200, 80)));
             w.root->addChild(page);
         },
         nullptr},
        {"the HUD's head panel over the caption",
         [](Sheet& w, layoutcheck::GeometryRules& rules) {
             engine::Layer* head = engine::Layer::create();
             engine::Sprite* face = pictureOf(255, Size(120, 80));
             face->setPosition(Point(0, 290));
             head->addChild(face);
             w.root->addChild(head);
             // The box is in screen coordinates, so it must be measured after the panel has joined
             // the sheet: 340 + 0 and 160 + 290 give the 340,450 of the fault. The node goes along
             // with its box, and the fault then speaks of the head panel instead of a path.
             rules.keepClear.push_back({layoutcheck::drawnBoxInWorld(head), head});
         },
         "/2 LabelTTF \"Level\": at 380,449 53x23, lies under the head panel at 340,450 120x80"},
    };
    for (const Case& c : cases) {
        // A new sheet and new rules for each case, as in the test above, because the changes alter
        // both in place.
        Sheet sheet;
        layoutcheck::GeometryRules rules;
        c.apply(sheet, rules);
        const std::vector<std::string> faults = layoutcheck::shownGeometryFaults(sheet.root.get(), rules);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.change << ":" << lines(faults);
            continue;
        }
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                                [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.change << ":" << lines(faults);
    }
}
