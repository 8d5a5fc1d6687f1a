// The companion-planting content: the companion names, the one-line explanations and one record
// per vegetable (keyed by its index in szVegName) with its good and bad companions. Constant data.
#pragma once

#include <cstdint>

inline constexpr int cGoodCompanion = 90; // szGoodCompanion: names of good and bad companions
inline constexpr int cCompanionText = 69; // szcompaniontext: explanations
inline constexpr int cGoodSlots = 23;     // goodplant1 to goodplant23
inline constexpr int cBadSlots = 4;       // badplant1 to badplant4

// Entry 0 of both tables is the empty string: an empty slot, or no explanation. Entry 50 of
// szGoodCompanion, "*None known of", stands alone in a list when no companion is known.
extern const char* const szGoodCompanion[cGoodCompanion];
extern const char* const szcompaniontext[cCompanionText];

// The slots hold szGoodCompanion indices, filled from the first on in the order the sorted list
// boxes show them (0 = empty); goodtext[k] and badtext[k] explain displayed position k.
struct COMPANIONRECORD {
    int16_t goodplant1 {}, goodplant2 {}, goodplant3 {}, goodplant4 {}, goodplant5 {}, goodplant6 {},
        goodplant7 {}, goodplant8 {}, goodplant9 {}, goodplant10 {}, goodplant11 {}, goodplant12 {},
        goodplant13 {}, goodplant14 {}, goodplant15 {}, goodplant16 {}, goodplant17 {}, goodplant18 {},
        goodplant19 {}, goodplant20 {}, goodplant21 {}, goodplant22 {}, goodplant23 {};
    int16_t badplant1 {}, badplant2 {}, badplant3 {}, badplant4 {};
    int16_t goodtext[cGoodSlots] {}; // szcompaniontext index by displayed good position
    int16_t badtext[cBadSlots] {};   // szcompaniontext index by displayed bad position
};

// The record of vegetable list position dwIndex; the absent record (all 0, empty lists) outside 0-53.
const COMPANIONRECORD* TlvCompGetRecord(int32_t dwIndex);

// Slot goodplant<iSlot> (1-23) and badplant<iSlot> (1-4); 0 for a slot outside the range.
int16_t TlvCompGoodPlant(const COMPANIONRECORD* lpRec, int iSlot);
int16_t TlvCompBadPlant(const COMPANIONRECORD* lpRec, int iSlot);

// Explanation of displayed position gpIndex / bpIndex; 0 for -1 (no selection) or a position past the end.
int16_t TlvCompGoodText(const COMPANIONRECORD* lpRec, int32_t gpIndex);
int16_t TlvCompBadText(const COMPANIONRECORD* lpRec, int32_t bpIndex);
