#pragma once
// What happened to one equipment item: owner and position, strengthening,
// base, appended and inlaid attributes, time limit. The game server sends it
// inside the equipment look-up answer; a goods record or a window holds it,
// the client keeps no cache of its own.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"
#include "engine/base/Ref.h"

// The fields, in wire order, with their values after construction. Kept apart
// from the counted object so that copying and cleaning up are plain
// assignments.
struct EquipDynamicValues {
    int32_t ownerId = -1;
    int16_t position = -1;
    int32_t itemId = -1;
    int32_t value4 = 0;
    int32_t value5 = 0;
    // Strengthen stars: comma-separated flags, "1" for each star reached.
    std::string strengthenText;
    // Groups separated by ";", numbers inside a group by ",".
    std::string attributeText;
    std::string appendText;
    uint8_t value9 = 0;
    std::string inlayText;
    std::string text11;
    // Time limit in milliseconds; none unless above 0.
    double endTime = 0;
    std::string text13;
    int32_t value14 = 0;
    std::string text15;
    int32_t value16 = 0;
    std::string text17;
    std::string text18;
    // When not 0, the block's fields follow on the wire.
    uint8_t blockA = 0;
    int32_t blockAValue1 = 0;
    int32_t blockAValue2 = 0;
    std::string blockAText1;
    std::string blockAText2;
    double blockATime = 0;
    uint8_t blockB = 0;
    std::string blockBText1;
    std::string blockBText2;
    double blockBTime = 0;
    uint8_t blockBValue = 0;
    std::string text30;
    // 1 selects the tip's first text.
    int8_t tipState = 0;
    // Special-suit attributes, numbers joined by "_".
    std::string suitText;
};

class EquipDynamicInfo : public engine::Ref, public EquipDynamicValues {
public:
    // Every field at its value after construction; auto-released.
    static EquipDynamicInfo* create();
    EquipDynamicInfo() = default;
    virtual bool init() { return true; }

    // Back to the values after construction.
    void CleanUp();
    // Copies every field, texts included (not the reference count).
    EquipDynamicInfo& operator=(const EquipDynamicInfo& other);

    // The fields in wire order. The two blocks are on the wire only when
    // their byte is not 0, so the visitor sees a block's fields only then; a
    // reader sees the byte before it decides.
    template <class V> void Fields(V& v) {
        v(ownerId, position, itemId, value4, value5, strengthenText, attributeText, appendText, value9,
          inlayText, text11, endTime, text13, value14, text15, value16, text17, text18, blockA);
        if (blockA != 0)
            v(blockAValue1, blockAValue2, blockAText1, blockAText2, blockATime);
        v(blockB);
        if (blockB != 0)
            v(blockBText1, blockBText2, blockBTime, blockBValue);
        v(text30, tipState, suitText);
    }

    // False, after a report, when the stream runs out or fails.
    bool Reads(SocketInputStream& in);
    // Bytes of the current values on the wire.
    int GetSize();
    // The largest record accepted: both blocks and fifteen texts of at most
    // 256 bytes each.
    static constexpr int kMaxSize = 93 + 15 * 256;
    static int GetMaxSize() { return kMaxSize; }
};
