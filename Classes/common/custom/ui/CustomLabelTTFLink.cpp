/*
 * Turns marked-up chat text into a block of child nodes: text runs, clickable links, names and
 * items, and emote sprites. A reading splits the text at its markup and places each piece at a pen
 * (m_fCursorX, m_fCursorY) that runs right and steps down a line at a time. Two readers feed the
 * same piece makers: processChatInfo knows the full markup, readPlayerText just emotes and strict
 * item runs. When the pieces are placed, setChildPosition sizes the label and shifts all children
 * by the alignment; that shift must be undone before more pieces are placed.
 */
#include "common/custom/ui/CustomLabelTTFLink.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/custom/ui/SpriteFace.h"
#include "common/utils/Decimal.h"
#include "common/utils/SharedColours.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

UI_LAYOUT_CREATE(CustomLabelTTFLink)

namespace {

constexpr const char kLinkOpen[] = "{link#";
constexpr const char kLinkClose[] = "{/link}";
constexpr const char kHeadOpen[] = "&head{";
constexpr const char kHeadClose[] = "{/head}";
// Unlike the other closing markers, the item one takes in the "}", so a run cut before it ends
// with its last field.
constexpr const char kEquipOpen[] = "&equip{";
constexpr const char kEquipClose[] = "}{/equip}";
constexpr const char kColourMarker[] = "color=\"#";
constexpr const char kColourMarkerCapital[] = "COLOR=\"#";
constexpr const char kFontClose[] = "</font>";
constexpr const char kFontCloseCapital[] = "</FONT>";
// An item run names the item, three values for the owner and the quality.
constexpr std::size_t kEquipFields = 5;

// Leaves out the terminating zero: "{link#" is an array of 7 and has length 6.
template <std::size_t N> constexpr std::size_t length(const char (&)[N]) {
    return N - 1;
}

// `at` may equal the text's size, which gives false, but must not exceed it: compare throws
// std::out_of_range then.
template <std::size_t N> bool startsAt(const std::string& text, std::size_t at, const char (&prefix)[N]) {
    return text.compare(at, N - 1, prefix) == 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A float cut toward zero and held within the int range (NaN reads 0).
int cutToInt(double value) {
    // NaN is the one value that differs from itself. It and the two limits are dealt with before
    // the cast, because converting a double outside the int range is undefined.
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// One more than the font size, cut to a whole number: 20 gives 21, and 20.5 gives 21 as well.
int lineHeightFor(float fontSize) {
    return cutToInt(static_cast<double>(fontSize) + 1.0);
}

// Takes everything after the opening marker, so the caller must have cut off the closing one. A
// run without the opening marker gives no fields.
std::vector<std::string> equipFields(const std::string& run) {
    std::vector<std::string> fields;
    const std::size_t open = run.find(kEquipOpen);
    if (open != std::string::npos)
        Utils::split(run.substr(open + length(kEquipOpen)), ",", fields);
    return fields;
}

// Qualities 0 and 1, and any the game does not know, show as entry 12.
engine::Colour3B qualityColour(int quality) {
    switch (quality) {
    case 2:
        return SharedColours::kColours[SharedColours::kItemQuality2];
    case 3:
        return SharedColours::kColours[SharedColours::kItemQuality3];
    case 4:
        return SharedColours::kColours[SharedColours::kItemQuality4];
    case 5:
        return SharedColours::kColours[SharedColours::kItemQuality5];
    default:
        return SharedColours::kColours[SharedColours::kItemQualityLow];
    }
}

// An optional minus and one to ten digits: what "%d" writes.
bool isDecimalInteger(const std::string& text, std::size_t begin, std::size_t end) {
    if (begin < end && text[begin] == '-')
        ++begin;
    if (begin == end || end - begin > 10)
        return false;
    for (std::size_t i = begin; i < end; ++i)
        if (!isDigit(text[i]))
            return false;
    return true;
}

// Where the "}{/equip}" of an item run at `at` starts, when the run holds
// exactly five decimal integers; npos otherwise.
std::size_t exactEquipClose(const std::string& text, std::size_t at) {
    // Reads "&equip{7,1,2,3,4}{/equip}" field by field. The last field, "4", ends at the closing
    // marker with fields at 4, and 4 + 1 makes the five required. An empty field or any character
    // that is not part of a number rejects the whole run.
    if (!startsAt(text, at, kEquipOpen))
        return std::string::npos;
    const std::size_t begin = at + length(kEquipOpen);
    const std::size_t close = text.find(kEquipClose, begin);
    if (close == std::string::npos)
        return std::string::npos;
    std::size_t fields = 0;
    for (std::size_t start = begin;; ++fields) {
        std::size_t comma = text.find(',', start);
        // A comma past the closing marker belongs to later text, so the field ends at the marker
        // instead.
        if (comma == std::string::npos || comma > close)
            comma = close;
        if (!isDecimalInteger(text, start, comma))
            return std::string::npos;
        if (comma == close)
            return fields + 1 == kEquipFields ? close : std::string::npos;
        start = comma + 1;
    }
}

// A character of the width estimate: a three-byte one (the Chinese ones
// among them) is one piece and may end a line anywhere; any other counts a
// piece a byte and its bytes stay together.
struct Unit {
    std::size_t size;
    std::size_t pieces;
    bool breaksAnywhere;
};

// Past the end it gives an empty unit, since wrapText asks for the next unit before it checks for
// the end. Sizes are held to the bytes left, so a character cut off at the end of the text is not
// read beyond it.
Unit unitAt(const std::string& text, std::size_t at) {
    if (at >= text.size())
        return {0, 0, true};
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t left = text.size() - at;
    if (lead >= 0xE0 && lead <= 0xEF)
        return {std::min<std::size_t>(3, left), 1, true};
    std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xC0 ? 2 : 1;
    size = std::min(size, left);
    // A lead byte without its continuation bytes is one byte on its own.
    for (std::size_t k = 1; k < size; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
            size = k;
    return {size, size, false};
}

// Colour tags do not count as markup here; createTextLabel deals with them and gives up the single
// label itself when it finds one.
bool isPlainText(const std::string& text) {
    return text.find('&') == std::string::npos && text.find(kLinkOpen) == std::string::npos &&
           text.find(kLinkClose) == std::string::npos;
}

} // namespace

// ---- Creation ----

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, const std::string& fontName,
                                               float fontSize, const engine::Size& dimensions,
                                               engine::TextHAlignment hAlignment,
                                               engine::TextVAlignment vAlignment) {
    return engine::makeLabel<CustomLabelTTFLink>([&](CustomLabelTTFLink* label) {
        // The engine label gets an empty string, because the text is shown by the children.
        if (!label->initWithString("", fontName, fontSize, dimensions, hAlignment, vAlignment))
            return false;
        // The line height comes from the font size, so this follows the init, and it must precede
        // the first run, which is placed at the pen.
        label->startLayout();
        label->processChatInfo(text);
        label->setChildPosition();
        return true;
    });
}

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, const std::string& fontName,
                                               float fontSize, const engine::Size& dimensions,
                                               engine::TextHAlignment hAlignment,
                                               engine::TextVAlignment vAlignment,
                                               const engine::Colour3B& colour) {
    return engine::makeLabel<CustomLabelTTFLink>([&](CustomLabelTTFLink* label) {
        if (!label->initWithString("", fontName, fontSize, dimensions, hAlignment, vAlignment))
            return false;
        label->startLayout();
        // Set before the text is read, because each text run takes the link colour at the moment
        // it is made.
        label->setColor(colour);
        label->processChatInfo(text);
        label->setChildPosition();
        return true;
    });
}

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, const std::string& fontName,
                                               float fontSize, const engine::Size& dimensions,
                                               engine::TextHAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, engine::kVerticalTextAlignmentTop);
}

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, const std::string& fontName,
                                               float fontSize) {
    return create(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentCenter,
                  engine::kVerticalTextAlignmentTop);
}

CustomLabelTTFLink* CustomLabelTTFLink::create(const std::string& text, std::size_t trustedLength,
                                               const std::string& fontName, float fontSize,
                                               const engine::Size& dimensions,
                                               engine::TextHAlignment hAlignment,
                                               engine::TextVAlignment vAlignment) {
    return engine::makeLabel<CustomLabelTTFLink>([&](CustomLabelTTFLink* label) {
        if (!label->initWithString("", fontName, fontSize, dimensions, hAlignment, vAlignment))
            return false;
        // Must come before readText, which splits the text at this length.
        label->setTrustedLength(trustedLength);
        label->startLayout();
        // Goes through readText rather than straight to processChatInfo, so what lies beyond
        // trustedLength gets the narrower reading.
        label->readText(text);
        label->setChildPosition();
        return true;
    });
}

CustomLabelTTFLink::CustomLabelTTFLink() : m_nLineHeight(lineHeightFor(m_fontSize)) {
    m_pTextRuns = engine::Array::create();
}

CustomLabelTTFLink::~CustomLabelTTFLink() {
    if (m_pTextRuns)
        m_pTextRuns->removeAllObjects();
}

// Puts the pen at the start of the first line. That line stands at y = 0 and later ones at
// negative y until setChildPosition lifts the block.
void CustomLabelTTFLink::startLayout() {
    m_nLineHeight = lineHeightFor(m_fontSize);
    m_fCursorX = 0;
    m_fCursorY = 0;
}

// Makes no texture for the label itself and reports success; what is seen comes from the children.
bool CustomLabelTTFLink::updateTexture() {
    return true;
}

// ---- Text, colour and anchor ----

void CustomLabelTTFLink::setString(const std::string& text) {
    // The same text is laid out again if the split length has changed since the last reading,
    // because the same bytes may then read differently.
    if (text == m_sText && m_nTrustedLength == m_nReadTrustedLength)
        return;
    m_sText = text;
    removeAllChildrenWithCleanup(true);
    // The children that carried the shift are gone. Were it kept, setChildPosition would subtract
    // it from new children that never had it.
    m_alignShift = engine::Point();
    startLayout();
    readText(text);
    setChildPosition();
}

void CustomLabelTTFLink::setString(const char* text) {
    if (!text) {
        engine::assertAt(false, "Invalid string", "CustomLabelTTFLink", "setString", __LINE__);
        return;
    }
    setString(std::string(text));
}

// Appends rather than replaces: the pen stays where the last run ended, so the new text goes on
// along that line. The font, size, box and alignments passed in are ignored in favour of the
// label's own.
void CustomLabelTTFLink::initDate(const std::string& text, const std::string&, float, const engine::Size&,
                                  engine::TextHAlignment, engine::TextVAlignment) {
    // The children already there go back to where their runs put them, so
    // the whole block is aligned once more with the new lines.
    resetChildPosition();
    // readText starts its width count from 0, so the older lines' widest is kept here and merged
    // back; otherwise a short addition would align the whole block by its own width.
    const float widest = m_fDrawWidthMax;
    readText(text);
    m_fDrawWidthMax = std::max(widest, m_fDrawWidthMax);
    setChildPosition();
}

// Repaints the listed text runs, those coloured by tags included, and keeps the colour for runs
// made later. Emotes and clickable runs are not in the list and keep theirs.
void CustomLabelTTFLink::setColor(const engine::Colour3B& colour) {
    setColor(colour, true);
    setLinkColor(colour);
}

void CustomLabelTTFLink::setColor(const engine::Colour3B& colour, bool toRuns) {
    // Without toRuns only the colour for coming runs changes; createTextLabel relies on this to
    // colour one run and leave the earlier ones alone.
    if (!toRuns) {
        setLinkColor(colour);
        return;
    }
    // The cast holds because addLines and addTextRun, which fill the list, put only LabelTTFEx
    // objects in it.
    for (engine::Ref* run : m_pTextRuns->data())
        static_cast<engine::LabelTTF*>(run)->setColor(colour);
}

void CustomLabelTTFLink::setAnchorPoint(const engine::Point& anchor) {
    if (anchor == m_anchorPoint)
        return;
    resetChildPosition();
    engine::LabelTTFEx::setAnchorPoint(anchor);
    setChildPosition();
}

// ---- Clicks ----

void CustomLabelTTFLink::setClickCallBack(engine::Ref* target, ClickHandler handler) {
    // The stored target given again keeps its old handler, but the loop below still runs. Name and
    // item runs are made without a callback, so this has to be called again after new text is laid
    // out for them to get one.
    if (target != m_pClickTarget.get()) {
        m_pClickTarget = target;
        m_pClickHandler = handler;
    }
    for (engine::Ref* child : getChildren()->data())
        if (auto* label = dynamic_cast<CustomClickLabelTTF*>(child))
            label->setClickCallBack(m_pClickTarget.get(), m_pClickHandler);
}

// Clears the stored pair only and does not visit the children. Afterwards the same target counts
// as new, so setClickCallBack can then store a different handler for it.
void CustomLabelTTFLink::unClickCallBack() {
    m_pClickTarget.reset();
    m_pClickHandler = nullptr;
}

// The text is the whole run that createClickRun stored in the label, markers included, which is
// the form linkHandler reads. Anything but a string is ignored.
void CustomLabelTTFLink::onClickMapLink(engine::Ref* text) {
    if (auto* link = dynamic_cast<engine::String*>(text))
        CustomLabelLinkManage::getInstance()->linkHandler(link);
}

// ---- Reading the markup ----

void CustomLabelTTFLink::readText(const std::string& text) {
    // Remembered so that setString can tell whether the split has moved since this reading.
    m_nReadTrustedLength = m_nTrustedLength;
    // Splits the text in two. With a length of 5, "Tom: &12hi" gives "Tom: " to the full reader,
    // while "&12hi" goes to readPlayerText and becomes emote 12 and the text "hi". A length that
    // covers the whole text leaves nothing for the second reader.
    if (m_nTrustedLength >= text.size()) {
        processChatInfo(text);
        return;
    }
    const std::string trusted = text.substr(0, m_nTrustedLength);
    if (isPlainText(trusted)) {
        // Not as one self-wrapping label: the player's text goes on after it.
        m_fDrawWidthMax = 0;
        m_pTextRuns->removeAllObjects();
        createTextLabel(trusted, false);
    } else {
        processChatInfo(trusted);
    }
    readPlayerText(text.substr(m_nTrustedLength));
}

// Everything but emotes and exact item runs is shown as written: the pieces go to addLines
// directly, past createTextLabel and addPlainRun, so colour tags, links, heads and a typed
// backslash-n get no meaning. Real line breaks still start a new line.
void CustomLabelTTFLink::readPlayerText(const std::string& text) {
    std::size_t from = 0;
    // Shows the plain text gathered since `from`. It has to run before an emote or item is placed,
    // or the order on the line would be lost.
    const auto flush = [&](std::size_t to) {
        if (to > from)
            addLines(text.substr(from, to - from), false);
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && isDigit(text[i + 1])) {
            flush(i);
            // At most two digits belong to an emote: "&123" is emote 12 followed by the text "3".
            const std::size_t digits = i + 2 < text.size() && isDigit(text[i + 2]) ? 2 : 1;
            createFace(text.substr(i + 1, digits));
            i += 1 + digits;
            from = i;
            continue;
        }
        const std::size_t close = exactEquipClose(text, i);
        if (close != std::string::npos) {
            flush(i);
            createChatEquip(text.substr(i, close - i));
            i = close + length(kEquipClose);
            from = i;
            continue;
        }
        // An "&" that starts nothing known stays in the gathered text.
        ++i;
    }
    flush(text.size());
}

// Each pass takes the text up to the next "&" and the markup there off the front of `rest`. For
// "Hi &12 all" the first pass places "Hi " and emote 12 and leaves " all", which the second pass
// shows as text. Starts the run list and width count afresh but leaves the pen alone, which is
// what lets initDate append.
void CustomLabelTTFLink::processChatInfo(const std::string& text) {
    m_fDrawWidthMax = 0;
    m_pTextRuns->removeAllObjects();
    const bool plain = isPlainText(text);
    std::string rest = text;
    for (bool firstPass = true; !rest.empty(); firstPass = false) {
        // A map link may be written without its "&"; it is read with one once
        // it is the next markup, so that text shown as written never gains it.
        const std::size_t link = rest.find(kLinkOpen);
        const std::size_t marker = rest.find('&');
        if (link != std::string::npos && (link == 0 || rest[link - 1] != '&') &&
            (marker == std::string::npos || link < marker))
            rest.insert(link, "&");

        const std::size_t p = rest.find('&');
        if (p == std::string::npos) {
            // Only a text without any markup may become one self-wrapping label, as nothing else
            // has to share its lines.
            createTextLabel(rest, firstPass && plain);
            return;
        }
        if (p > 0)
            createTextLabel(rest.substr(0, p), false);
        // An "&" at the very end is shown as it is; the return also lets the code below read the
        // character after it.
        if (p + 1 == rest.size()) {
            createTextLabel("&", false);
            return;
        }

        std::size_t next = p + 1;
        if (startsAt(rest, p + 1, kLinkOpen)) {
            const std::size_t close = rest.find(kLinkClose, p);
            if (close == std::string::npos) {
                // With no closing marker the rest is shown as plain text from the "{link#" on,
                // without the "&", and the reading ends.
                createTextLabel(rest.substr(p + 1), false);
                return;
            }
            // Points just past the closing marker, while the run passed on includes it, because
            // createLinkLabel looks for it to find the end of the caption.
            next = close + length(kLinkClose);
            createLinkLabel(rest.substr(p, next - p));
        } else if (startsAt(rest, p, kHeadOpen)) {
            const std::size_t close = rest.find(kHeadClose, p);
            if (close == std::string::npos) {
                createTextLabel(rest.substr(p), false);
                return;
            }
            createChatHead(rest.substr(p, close - p));
            next = close + length(kHeadClose);
        } else if (startsAt(rest, p, kEquipOpen)) {
            const std::size_t close = rest.find(kEquipClose, p);
            const std::string run = close == std::string::npos ? std::string() : rest.substr(p, close - p);
            // An item run that is not closed, or has fewer than five fields, is shown as written
            // together with all that follows it.
            if (close == std::string::npos || equipFields(run).size() < kEquipFields) {
                createTextLabel(rest.substr(p), false);
                return;
            }
            createChatEquip(run);
            next = close + length(kEquipClose);
        } else if (isDigit(rest[p + 1])) {
            const std::size_t digits = p + 2 < rest.size() && isDigit(rest[p + 2]) ? 2 : 1;
            createFace(rest.substr(p + 1, digits));
            next = p + 1 + digits;
        } else {
            // An "&" before anything else is shown alone, and the next pass goes on with the
            // character after it.
            createTextLabel("&", false);
        }
        // `next` is at least p + 1, so every pass shortens the text and the loop ends.
        rest.erase(0, next);
    }
}

void CustomLabelTTFLink::createTextLabel(const std::string& text, bool single) {
    // Colour runs, one after the other; they do not nest: a run ends at the
    // first closing tag after its opening one.
    std::string rest = text;
    for (;;) {
        // In a<font color="#FF0000">b</font>c this places "a", then "b" in the tag's colour, and
        // leaves "c" for the next round.
        const std::size_t a = rest.find('<');
        if (a == std::string::npos)
            break;
        const std::size_t b = rest.find('>', a);
        std::size_t c = rest.find(kFontClose, a);
        if (c == std::string::npos)
            c = rest.find(kFontCloseCapital, a);
        // An incomplete tag ends the search and the remaining text is shown as written. So does a
        // stray closing tag: in "x</font>" both a and c are 1 and b is 7, beyond c.
        if (b == std::string::npos || c == std::string::npos || b > c)
            break;
        const std::string tag = rest.substr(a, b - a);
        // Both spellings of the marker have the same length, as do both closing tags, so one
        // length serves for either.
        std::size_t marker = tag.find(kColourMarker);
        if (marker == std::string::npos)
            marker = tag.find(kColourMarkerCapital);
        if (marker == std::string::npos)
            break;
        const engine::Colour3B colour =
            Utils::setColorToString(tag.substr(marker + length(kColourMarker), 6));
        addPlainRun(rest.substr(0, a), false);
        // The link colour is switched just while the run is made and then put back, so the text
        // after the tag returns to the label's colour.
        const engine::Colour3B saved = getLinkColor();
        setColor(colour, false);
        addPlainRun(rest.substr(b + 1, c - b - 1), false);
        setColor(saved, false);
        rest.erase(0, c + length(kFontClose));
        // What is left now continues a line that has other runs on it, so it can no longer be one
        // label across the whole box.
        single = false;
    }
    addPlainRun(rest, single);
}

void CustomLabelTTFLink::addPlainRun(std::string text, bool single) {
    if (text.empty())
        return;
    // Works on the typed two-character sequences, a backslash and a letter, and not on control
    // characters. Typed breaks become real ones because addLines splits at those.
    const std::size_t r = text.find("\\r");
    if (r != std::string::npos)
        text.erase(r, 2);
    Utils::textReplace(text, "\\n", "\n");
    addLines(text, single);
}

void CustomLabelTTFLink::addLines(const std::string& text, bool single) {
    if (text.empty())
        return;
    if (single) {
        // The engine label wraps such a text itself, in the whole box.
        engine::LabelTTFEx* label =
            engine::LabelTTFEx::create(text, m_fontName, m_fontSize, m_dimensions, m_hAlignment);
        if (!label)
            return;
        label->setDefaultLineGap(static_cast<float>(m_nLineSpacing));
        label->setColor(getLinkColor());
        placeNode(label, label->getContentSize().width);
        m_pTextRuns->addObject(label);
        // The pen stays on the first line, so the label's full height stands in for the line
        // height and setChildPosition gets the right total.
        m_nLineHeight = cutToInt(label->getContentSize().height);
        return;
    }

    // Empty lines place nothing but still move the pen down, so "a\n\nb" leaves a gap of one line.
    // After the last piece the pen stays at its end, so the next run continues on the same line.
    for (std::size_t start = 0;;) {
        const std::size_t q = text.find('\n', start);
        const std::string line = text.substr(start, q == std::string::npos ? std::string::npos : q - start);
        if (!line.empty()) {
            // A box without a width has no edge to wrap at.
            if (m_dimensions.width == 0)
                addTextRun(line);
            else
                wrapText(line);
        }
        if (q == std::string::npos)
            break;
        nextLine(static_cast<float>(m_nLineHeight));
        start = q + 1;
    }
}

void CustomLabelTTFLink::addTextRun(const std::string& text) {
    engine::LabelTTFEx* label =
        engine::LabelTTFEx::create(text, m_fontName, m_fontSize, engine::Size(), m_hAlignment);
    if (!label)
        return;
    label->setColor(getLinkColor());
    placeNode(label, label->getContentSize().width);
    m_pTextRuns->addObject(label);
}

// Gathers words into `line` and breaks by an estimate of font size plus 1 for each piece. At font
// size 19 a piece is 20, so a width of 100 takes five. "ab cdef" would need 2 + 1 + 4 = 7 pieces,
// or 140, so "cdef" goes to the next line. The eight letters of "abcdefgh" fit no line and are cut
// after the fifth.
void CustomLabelTTFLink::wrapText(const std::string& text) {
    const double width = m_dimensions.width;
    const double piece = static_cast<double>(m_fontSize) + 1.0;
    std::string line;
    std::size_t pieces = 0;
    // A line always takes at least one piece, however narrow the box.
    const auto atLineStart = [&] { return line.empty() && m_fCursorX == 0; };
    // m_fCursorX is where the gathered line starts; it moves only when addTextRun places the line,
    // and then by the label's measured width, not by the estimate.
    const auto fits = [&](std::size_t more) {
        return m_fCursorX + std::trunc(static_cast<double>(pieces + more) * piece) <= width;
    };
    const auto breakLine = [&] {
        if (!line.empty())
            addTextRun(line);
        nextLine(static_cast<float>(m_nLineHeight));
        line.clear();
        pieces = 0;
    };
    // Spaces wait for what follows them; at a line's end they stay on the
    // line they end, where they show nothing.
    std::size_t spaces = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++spaces;
            ++i;
            continue;
        }
        const Unit first = unitAt(text, i);
        std::size_t end = i + first.size;
        std::size_t wordPieces = first.pieces;
        // A word holds on to its letters; a character of three bytes (the
        // Chinese ones among them) stands alone and may end a line.
        if (!first.breaksAnywhere)
            for (Unit next = unitAt(text, end); end < text.size() && text[end] != ' ' && !next.breaksAnywhere;
                 next = unitAt(text, end)) {
                end += next.size;
                wordPieces += next.pieces;
            }
        // A word that fits a line of its own starts the next one when this
        // one cannot take it; a longer one starts here if a piece of it fits.
        const bool fitsALine = std::trunc(static_cast<double>(wordPieces) * piece) <= width;
        if (!fits(spaces + wordPieces) && !atLineStart() && (fitsALine || !fits(spaces + 1))) {
            // The waiting spaces go to the line that ends here, so the new line starts with its
            // word.
            line.append(spaces, ' ');
            spaces = 0;
            breakLine();
        }
        line.append(spaces, ' ');
        pieces += spaces;
        spaces = 0;
        // A word wider than a line is cut between its characters.
        for (std::size_t at = i; at < end;) {
            const Unit unit = unitAt(text, at);
            if (!fits(unit.pieces) && !atLineStart())
                breakLine();
            line.append(text, at, unit.size);
            pieces += unit.pieces;
            at += unit.size;
        }
        i = end;
    }
    // Closing spaces are kept, since a name, an emote or more text may follow on this line and
    // needs the gap.
    line.append(spaces, ' ');
    if (!line.empty())
        addTextRun(line);
}

// y grows upward, so a new line lowers it: a height of 21 and a spacing of 4 take the pen from 0
// to -25.
void CustomLabelTTFLink::nextLine(float height) {
    m_fCursorX = 0;
    m_fCursorY -= height + static_cast<float>(m_nLineSpacing);
}

void CustomLabelTTFLink::placeNode(engine::Node* node, float advance) {
    // With the anchor at the lower left corner, pieces of different heights share one base line
    // and the pen is each piece's left edge.
    node->setAnchorPoint(engine::Point(0, 0));
    node->setPosition(engine::Point(m_fCursorX, m_fCursorY));
    addChild(node);
    // The pen must move before the width is recorded, because setDrawWidthMax reads the pen.
    m_fCursorX += advance;
    setDrawWidthMax();
}

void CustomLabelTTFLink::setDrawWidthMax() {
    m_fDrawWidthMax = std::max(m_fDrawWidthMax, m_fCursorX);
}

// Makes one unbroken clickable piece; a caption wider than the box is not wrapped. Returns null
// when the label cannot be made, and then the pen has not moved.
CustomClickLabelTTF* CustomLabelTTFLink::createClickRun(const std::string& caption, const std::string& run,
                                                        const engine::Colour3B& colour) {
    CustomClickLabelTTF* label =
        CustomClickLabelTTF::create(caption, m_fontName, m_fontSize, engine::Size(),
                                    engine::kTextAlignmentCenter, engine::kVerticalTextAlignmentTop);
    if (!label)
        return nullptr;
    // The whole run is stored, not just the caption, so that a click handler can read the values
    // behind it.
    label->setClickContent(engine::String::create(run));
    label->setColor(colour);
    const engine::Size size = label->getContentSize();
    // A run that does not fit the rest of the line starts the next one
    // (unless it already stands at the start of a line).
    if (m_dimensions.width != 0 && m_fCursorX > 0 && size.width > m_dimensions.width - m_fCursorX)
        nextLine(size.height);
    placeNode(label, size.width);
    return label;
}

// For "&{link#scene:3,x:10,y:20}Go{/link}" the first "}" ends the numbers and the caption is "Go".
// Map links get their own callback here, so they work without an owner's.
void CustomLabelTTFLink::createLinkLabel(const std::string& run) {
    const std::size_t close = run.find('}');
    if (close == std::string::npos)
        return;
    const std::size_t end = run.find(kLinkClose, close + 1);
    if (end == std::string::npos)
        return;
    if (CustomClickLabelTTF* label =
            createClickRun(run.substr(close + 1, end - close - 1), run, kMapLinkColour))
        label->setClickCallBack(this, CustomClickLabelTTF::clickHandler(&CustomLabelTTFLink::onClickMapLink));
}

// The caption is what stands between the opening marker and the first comma: "Tom" for
// "&head{Tom,5}". A run without a comma shows nothing.
void CustomLabelTTFLink::createChatHead(const std::string& run) {
    const std::size_t open = run.find(kHeadOpen);
    if (open == std::string::npos)
        return;
    const std::size_t start = open + length(kHeadOpen);
    const std::size_t comma = run.find(',', start);
    if (comma == std::string::npos)
        return;
    createClickRun(run.substr(start, comma - start), run,
                   SharedColours::kColours[SharedColours::kPlayerName]);
}

void CustomLabelTTFLink::createChatEquip(const std::string& run) {
    if (run.find(',') == std::string::npos)
        return;
    const std::vector<std::string> fields = equipFields(run);
    if (fields.empty())
        return;
    // The fifth field is the quality. The -1 for a shorter run matches no case of qualityColour
    // and so gets its default.
    const int quality = fields.size() >= kEquipFields ? decimal::leading(fields[kEquipFields - 1]) : -1;
    // Without the configuration the item shows without a name.
    DBManager* db = DBManager::getInstance();
    const std::string name = db ? db->queryGoodName(decimal::leading(fields[0])) : std::string();
    createClickRun("[" + name + "]", run, qualityColour(quality));
}

void CustomLabelTTFLink::createFace(const std::string& digits) {
    const int face = decimal::leading(digits);
    // Null here means that there is no sprite to show, and the text form takes its place.
    SpriteFace* sprite = SpriteFace::create(face);
    if (!sprite) {
        // An emote the client does not know, or whose frames are not
        // loaded, shows as it was written.
        addPlainRun("&" + digits, false);
        return;
    }
    sprite->setScale(kFaceScale);
    const float width = sprite->getContentSize().width;
    if (m_dimensions.width != 0 && m_fCursorX > 0 && width > m_dimensions.width - m_fCursorX)
        nextLine(static_cast<float>(m_nLineHeight));
    // The pen moves by the scaled width, so the next piece starts right after the emote.
    placeNode(sprite, width * kFaceScale);
}

// ---- Block layout ----

void CustomLabelTTFLink::setChildPosition() {
    // Takes the previous shift back first, so this can be called again without the alignment
    // adding up.
    resetChildPosition();
    // The pen's depth plus the last line. With a line height of 21 and the pen at -50 the block is
    // 71 high.
    const float total = static_cast<float>(m_nLineHeight) - m_fCursorY;
    const float width = m_dimensions.width;
    const float height = m_dimensions.height;
    // A box lower than the text grows to the text's height, and a height of 0 does so too; a
    // higher box keeps its own.
    const engine::Size content = width == 0       ? engine::Size(m_fCursorX, total)
                                 : height < total ? engine::Size(width, total)
                                                  : engine::Size(width, height);
    setContentSize(content);

    // The last line sits at y = 0.
    engine::Point shift(0, -m_fCursorY);
    // Continuing with 71 in a box of 100: at the top the shift is 50 + 29 = 79, so the first line
    // reaches from 79 to 100; in the centre it is 50 + 14.5 = 64.5. Bottom alignment needs nothing
    // added. If the box has grown to the text, both terms are 0.
    if (height != 0) {
        if (m_vAlignment == engine::kVerticalTextAlignmentTop)
            shift.y += content.height - total;
        else if (m_vAlignment == engine::kVerticalTextAlignmentCenter)
            shift.y += content.height * 0.5f - total * 0.5f;
    }
    // The block moves as a whole, by its widest line.
    if (m_hAlignment == engine::kTextAlignmentCenter)
        shift.x = (content.width - m_fDrawWidthMax) * 0.5f;
    else if (m_hAlignment == engine::kTextAlignmentRight)
        shift.x = content.width - m_fDrawWidthMax;

    for (engine::Ref* child : getChildren()->data()) {
        auto* node = static_cast<engine::Node*>(child);
        node->setPosition(node->getPosition() + shift);
    }
    // Kept so that resetChildPosition can take exactly this shift back.
    m_alignShift = shift;
}

// Returns the children to the pen's coordinates, in which new pieces are placed. Clearing the
// shift at the end makes a second call do nothing.
void CustomLabelTTFLink::resetChildPosition() {
    if (m_alignShift == engine::Point())
        return;
    for (engine::Ref* child : getChildren()->data()) {
        auto* node = static_cast<engine::Node*>(child);
        node->setPosition(node->getPosition() - m_alignShift);
    }
    m_alignShift = engine::Point();
}
