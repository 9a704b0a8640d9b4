#pragma once
// The colours that coloured texts share (the rich-text runs, the chat, team
// and social windows), in their fixed order: code picks them by index.
#include <cstddef>

#include "engine/base/Colour.h"

namespace SharedColours {

constexpr engine::Colour3B kColours[] = {
    {0, 0, 0},       {255, 254, 0}, {255, 255, 254}, {0, 255, 90},  {246, 220, 154}, {255, 255, 254},
    {244, 214, 137}, {53, 12, 231}, {0, 139, 237},   {0, 221, 36},  {138, 0, 255},   {231, 207, 0},
    {255, 255, 254}, {255, 0, 0},   {189, 189, 189}, {255, 228, 0}, {61, 26, 0},     {244, 214, 137},
    {255, 87, 194},  {0, 194, 255}, {12, 255, 0},    {255, 162, 0}, {255, 255, 255}, {0, 222, 47},
    {236, 213, 0},   {0, 179, 255},
};
constexpr std::size_t kCount = sizeof kColours / sizeof kColours[0];
static_assert(kCount == 26, "the shared colours are 26");

// The entries the rich-text runs name.
enum Entry {
    kPlayerName = 3,
    kItemQuality2 = 8,
    kItemQuality3 = 9,
    kItemQuality4 = 10,
    kItemQuality5 = 11,
    kItemQualityLow = 12,
};

// The entries the chat bubbles colour a line's text with, by channel.
enum ChatEntry {
    kChatCommon = 17,
    kChatPrivate = 18,
    kChatTeam = 19,
    kChatGuild = 20,
    kChatHorn = 21,
    // Announcements, system lines and the system channel.
    kChatServer = 22,
};

} // namespace SharedColours
