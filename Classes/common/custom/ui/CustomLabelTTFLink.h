#pragma once
// The rich-text label of chat lines, quest texts and scripts. It draws no
// text of its own: it reads its text as markup, makes one child per run and
// lays the children out left to right in lines of its width, then moves the
// block as a whole to its alignment inside its box.
//
// The markup (UTF-8, every other byte is text):
//   a newline, or backslash and "n"        a line break
//   <font color="#RRGGBB">text</font>      text in that colour (also in capitals)
//   {link#scene:S,x:X,y:Y,dis:D,npc:N}caption{/link}, "&" in front optional
//                                          a map link that walks the player there
//   &head{name,id}{/head}                  a player name, for the owner's callback
//   &equip{item,b,c,d,quality}{/equip}     "[item name]" in the quality's colour,
//                                          for the owner's callback
//   & and one or two digits                an animated emote
//   & followed by anything else            the character "&"
// Chat text from other players reaches this reader: an opener without its
// closer, and an item run with fewer than five fields, show the rest as
// plain text.
//
// Only the trusted length of a text (its leading bytes; the whole text unless
// the owner says otherwise) is read with every form. The rest is text another
// player wrote: there only an emote (& and one or two digits) and an item run
// of exactly five decimal integers are markup, and everything else, colours,
// names, map links and backslash-n included, shows as it was written. No run
// reaches across the trusted length.
//
// Lines are measured by estimate, not by the font: every piece (an ASCII
// byte, a three-byte character, any other byte) counts as font size + 1.
// A line ends between words, at spaces, or at any three-byte character
// (Chinese text has no spaces); a word is cut between its characters only
// when it is wider than a whole line.
//
// The owner that receives name and item clicks is kept weakly: the window
// that holds the label is not kept alive by it.
#include <cstddef>
#include <string>

#include "common/custom/ui/CustomClickLabelTTF.h"
#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/graphics/LabelTTFEx.h"
#include "engine/layout/LabelLoaders.h"
#include "engine/scene/InputDelegates.h"
#include "manager/ui/UILayoutLoader.h"

class CustomLabelTTFLink : public engine::LabelTTFEx, public engine::TargetedTouchDelegate {
public:
    using ClickHandler = CustomClickLabelTTF::ClickHandler;

    static constexpr engine::Colour3B kMapLinkColour{0, 250, 0};
    static constexpr float kFaceScale = 0.75f;

    UI_LAYOUT_CREATOR(CustomLabelTTFLink)
    static CustomLabelTTFLink* create(const std::string& text, const std::string& fontName, float fontSize,
                                      const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                      engine::TextVAlignment vAlignment);
    // The colour is applied before the text is read.
    static CustomLabelTTFLink* create(const std::string& text, const std::string& fontName, float fontSize,
                                      const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                      engine::TextVAlignment vAlignment, const engine::Colour3B& colour);
    // Top.
    static CustomLabelTTFLink* create(const std::string& text, const std::string& fontName, float fontSize,
                                      const engine::Size& dimensions, engine::TextHAlignment hAlignment);
    // No dimensions, centred, top.
    static CustomLabelTTFLink* create(const std::string& text, const std::string& fontName, float fontSize);
    // The trusted length is set before the text is read.
    static CustomLabelTTFLink* create(const std::string& text, std::size_t trustedLength,
                                      const std::string& fontName, float fontSize,
                                      const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                      engine::TextVAlignment vAlignment);

    CustomLabelTTFLink();
    ~CustomLabelTTFLink() override;

    void setAnchorPoint(const engine::Point& anchor) override;
    // Every run made so far takes the colour, and so do the runs made next.
    void setColor(const engine::Colour3B& colour) override;
    // True: the plain and coloured runs made so far take the colour; false:
    // the runs made from now on do.
    virtual void setColor(const engine::Colour3B& colour, bool toRuns);
    // The same text as the stored one changes nothing; otherwise every child
    // goes and the text is read and laid out afresh. Clickable runs made
    // here do not inherit an earlier setClickCallBack.
    void setString(const std::string& text) override;
    // Null is refused with "Invalid string" and changes nothing.
    void setString(const char* text);
    // Bytes of the leading text read with every form, for the texts read
    // from now on (setString, initDate); std::string::npos, the whole text,
    // until set. A stored text read with another length is read again by
    // setString.
    void setTrustedLength(std::size_t length) { m_nTrustedLength = length; }
    std::size_t getTrustedLength() const { return m_nTrustedLength; }
    // No text texture is ever made: the children show the text.
    bool updateTexture() override;

    // Reads the text on from where the last one ended, keeping the children
    // there; the other arguments are not used.
    void initDate(const std::string& text, const std::string& fontName, float fontSize,
                  const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                  engine::TextVAlignment vAlignment);

    // A new target replaces the stored one with its callback; then every
    // clickable run, map links included, calls it instead of its own.
    void setClickCallBack(engine::Ref* target, ClickHandler handler);
    template <class T> void setClickCallBack(T* target, void (T::*fn)(engine::Ref*)) {
        setClickCallBack(target, CustomClickLabelTTF::clickHandler(fn));
    }
    // Forgets the stored target; the runs keep theirs.
    void unClickCallBack();
    engine::Ref* getClickTarget() const { return m_pClickTarget.get(); }

    // Extra space between lines, for text read afterwards.
    void setLineSpacing(int spacing) { m_nLineSpacing = spacing; }
    int getLineSpacing() const { return m_nLineSpacing; }
    int getLineHeight() const { return m_nLineHeight; }
    // The widest line.
    float getDrawWidthMax() const { return m_fDrawWidthMax; }
    const std::string& getText() const { return m_sText; }
    // The plain and coloured runs made (not links, names, items or emotes).
    engine::Array* getTextRuns() const { return m_pTextRuns.get(); }
    engine::Point getCursor() const { return engine::Point(m_fCursorX, m_fCursorY); }

    // The parser and the run builders.
    void processChatInfo(const std::string& text);
    void createTextLabel(const std::string& text, bool single);
    void createLinkLabel(const std::string& run);
    void createChatHead(const std::string& run);
    void createChatEquip(const std::string& run);
    void createFace(const std::string& digits);
    // Aligns the block in the box, and undoes exactly that.
    void setChildPosition();
    void resetChildPosition();

private:
    // Line height from the font size, cursor at the start.
    void startLayout();
    // At the cursor, anchored at its lower left; the cursor moves on.
    void placeNode(engine::Node* node, float advance);
    void setDrawWidthMax();
    // Text without colour runs: line breaks, then one label or wrapped lines.
    void addPlainRun(std::string text, bool single);
    // Text as it stands: only real line breaks start a new line.
    void addLines(const std::string& text, bool single);
    // The trusted part with every form, the rest as another player's text.
    void readText(const std::string& text);
    void readPlayerText(const std::string& text);
    // One label as wide as its text.
    void addTextRun(const std::string& text);
    void wrapText(const std::string& text);
    void nextLine(float height);
    CustomClickLabelTTF* createClickRun(const std::string& caption, const std::string& run,
                                        const engine::Colour3B& colour);
    // Map links go to the link router until the owner sets its callback.
    void onClickMapLink(engine::Ref* text);

    engine::WeakRef<engine::Ref> m_pClickTarget;
    ClickHandler m_pClickHandler = nullptr;
    float m_fCursorX = 0;
    float m_fCursorY = 0;
    int m_nLineHeight = 13;
    int m_nLineSpacing = 0;
    engine::RefPtr<engine::Array> m_pTextRuns;
    std::string m_sText;
    std::size_t m_nTrustedLength = std::string::npos;
    // The trusted length the stored text was read with.
    std::size_t m_nReadTrustedLength = std::string::npos;
    float m_fDrawWidthMax = 0;
    // What the last alignment moved every child by.
    engine::Point m_alignShift;
};

UI_LAYOUT_LOADER(CustomLabelTTFLink, engine::LabelTTFLoader)
