/*
 * Keeps four black copies of a label in step with the label itself to form an outline.
 * Initialisation makes the copies, then the base label, and attaches the copies only when all five
 * succeeded. After that, the overridden setters pass text, colour and anchor through one shared
 * visitor, which pairs each copy with its one-point shift.
 */
#include "common/custom/ui/Custom5LabelTTF.h"

#include "common/custom/CreateWith.h"

namespace {

// Copies are positioned by their centres, so with another anchor they would sit beside the text
// rather than behind it.
const engine::Point kCopyAnchor(0.5f, 0.5f);

} // namespace

// Null copies are skipped, so the setters also work on a label whose copies have not been made yet
// or have just been dropped.
template <class Visit> void Custom5LabelTTF::forEachCopy(Visit visit) const {
    const std::pair<engine::LabelTTF*, engine::Point> copies[] = {
        {m_up.get(), engine::Point(0, 1)},
        {m_left.get(), engine::Point(-1, 0)},
        {m_right.get(), engine::Point(1, 0)},
        {m_down.get(), engine::Point(0, -1)},
    };
    for (const auto& [copy, shift] : copies)
        if (copy)
            visit(copy, shift);
}

Custom5LabelTTF* Custom5LabelTTF::create(const std::string& text, const std::string& fontName,
                                         float fontSize) {
    return create(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentCenter,
                  engine::kVerticalTextAlignmentTop);
}

Custom5LabelTTF* Custom5LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                         const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                         engine::TextVAlignment vAlignment) {
    return createWith<Custom5LabelTTF>([&](Custom5LabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

Custom5LabelTTF::~Custom5LabelTTF() = default;

bool Custom5LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                     const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                     engine::TextVAlignment vAlignment) {
    // A second initialisation starts with new copies.
    forEachCopy([this](engine::LabelTTF* copy, const engine::Point&) { removeChild(copy, true); });
    // The references go only after the children are removed, because the visitor finds the copies
    // through these fields.
    for (engine::RefPtr<engine::LabelTTF>* copy : {&m_up, &m_down, &m_left, &m_right})
        copy->reset();

    // The new copies wait in local variables, so a failure on the way returns with the four fields
    // empty and no partial outline attached.
    engine::LabelTTF* made[4];
    for (engine::LabelTTF*& copy : made) {
        copy = engine::LabelTTF::create(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
        if (!copy)
            return false;
    }
    // Any overridden setter reached from this call finds no copies and changes the label alone.
    if (!engine::LabelTTF::initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment))
        return false;
    // The array is read as up, down, left, right, which differs from the visiting order; since all
    // four were made alike, only the field decides which shift a copy gets.
    m_up.reset(made[0]);
    m_down.reset(made[1]);
    m_left.reset(made[2]);
    m_right.reset(made[3]);
    forEachCopy([this](engine::LabelTTF* copy, const engine::Point&) { addChild(copy, kOutlineZOrder); });
    // The copies take their place over the text now that they exist.
    setString(text);
    // Runs the override, which also paints the new copies black.
    setColor(engine::Colour3B(255, 255, 255));
    // Runs the override too, which anchors the copies at their centres while the label takes (0.8,
    // 0.2).
    setAnchorPoint(engine::Point(0.8f, 0.2f));
    return true;
}

void Custom5LabelTTF::setString(const std::string& text) {
    // The base label changes first because the copies are placed by its new size. Text measuring
    // 60 x 20 has its centre at (30, 10), so the up copy goes to (30, 11) and the left one to (29,
    // 10).
    engine::LabelTTF::setString(text);
    const engine::Size& size = getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    forEachCopy([&](engine::LabelTTF* copy, const engine::Point& shift) {
        copy->setString(text);
        copy->setPosition(centre + shift);
    });
}

void Custom5LabelTTF::setColor(const engine::Colour3B& colour) {
    // The requested colour is not used for the copies, so even a black label keeps a black
    // outline.
    forEachCopy(
        [](engine::LabelTTF* copy, const engine::Point&) { copy->setColor(engine::Colour3B(0, 0, 0)); });
    engine::LabelTTF::setColor(colour);
}

void Custom5LabelTTF::setAnchorPoint(const engine::Point& anchor) {
    engine::LabelTTF::setAnchorPoint(anchor);
    forEachCopy([](engine::LabelTTF* copy, const engine::Point&) { copy->setAnchorPoint(kCopyAnchor); });
}
