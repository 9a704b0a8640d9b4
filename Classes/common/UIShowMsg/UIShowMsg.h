#pragma once
// A text of the language table with its arguments, shown in one of thirteen
// ways (chat line, floating notice, HUD tip labels, banners, special notice).
// A caller builds one on its stack, sets the display kind (and a colour where
// the kind takes one), streams the arguments and ends with SHOWMSG:
//
//   UIShowMsg msg(1234);
//   msg.m_nShowType = 5;
//   msg << name << count << UIShowMsg::SHOWMSG;
#include <cstdint>
#include <string>

#include "engine/base/Colour.h"

class UIShowMsg {
public:
    // The value that ends a stream; 0 shows the record.
    enum UISHOWMSG { SHOWMSG = 0 };
    // Argument slots; at most ARG_COUNT - 1 are filled.
    static constexpr uint32_t ARG_COUNT = 20;
    static constexpr std::size_t KEY_SIZE = 64;
    static constexpr std::size_t ARG_SIZE = 512;

    UIShowMsg();
    explicit UIShowMsg(int id);
    explicit UIShowMsg(const char* key);
    explicit UIShowMsg(const std::string& key);

    // No id, no key, no argument, no display kind; the colour stays.
    UIShowMsg& Clear();

    // One argument each; refused with a report beyond 19 or at 512 bytes.
    UIShowMsg& operator<<(const char* text);
    UIShowMsg& operator<<(const std::string& text);
    UIShowMsg& operator<<(int value);
    UIShowMsg& operator<<(unsigned int value);
    UIShowMsg& operator<<(float value);
    UIShowMsg& operator<<(double value);
    // SHOWMSG shows the record; any other value is reported.
    UIShowMsg& operator<<(UISHOWMSG command);

    // The stored text with its arguments; the first argument when that is empty.
    std::string GetShowText() const;
    UIShowMsg& operator>>(std::string& text);
    // Shows the finished text by display kind, on the game scene's HUD only.
    bool Show();

    // The stored text of the id, else of the key (always empty), else empty.
    static std::string GetFormat(int id, const char* key);
    // The converted text with the arguments substituted, in stream order.
    std::string Format(const std::string& format) const;

    int32_t m_nMsgID;
    char m_szKey[KEY_SIZE];
    uint32_t m_uArg;
    char m_szArg[ARG_COUNT][ARG_SIZE];
    int32_t m_nShowType;
    // White until a creator sets one: a special notice with no colour set is
    // then red, not the green a creator asks for.
    engine::Colour3B m_colorText{255, 255, 255};

private:
    void setKey(const char* key, std::size_t length);
    UIShowMsg& addArg(const char* text, std::size_t length);
    UIShowMsg& addNumber(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// Server and interface texts mark their arguments as "$" and one digit.
// Rewrites each "$" directly followed by a digit into "%s", in place. The digit
// is not kept: arguments go in the order the placeholders stand.
void TransitionFormat(std::string& text);
