// The per-vegetable records: when, how deep, how far apart and in which soil to plant each of the
// 54 vegetables, its pests and diseases, and what the Vegetable Selection dialog shows and asks
// for at each position of its pest and disease lists. Constant data, looked up by vegetable index.
#pragma once

#include <cstdint>

inline constexpr int cPestSlots = 19;    // pest1 to pest19
inline constexpr int cDiseaseSlots = 11; // disease1 to disease11

// Every field but add and planttext is an index into a table of ref_tables.h; 0 is an empty slot.
// The pest and disease slots are filled from the first on, in the order the sorted list boxes
// show them, so position k of a displayed list is slot k + 1.
struct VEGRECORD {
    int16_t p {};                              // period for zone 1 (szPlantDate)
    int16_t z2 {}, z3 {}, z4 {}, z5 {}, z6 {}; // periods for zones 2 to 6
    int16_t depth {}, spacing {}, ph {};       // szDepth, szSpacing, szpH
    int16_t pest1 {}, pest2 {}, pest3 {}, pest4 {}, pest5 {}, pest6 {}, pest7 {}, pest8 {}, pest9 {},
        pest10 {}, pest11 {}, pest12 {}, pest13 {}, pest14 {}, pest15 {}, pest16 {}, pest17 {}, pest18 {},
        pest19 {};
    int16_t disease1 {}, disease2 {}, disease3 {}, disease4 {}, disease5 {}, disease6 {}, disease7 {},
        disease8 {}, disease9 {}, disease10 {}, disease11 {};
    int16_t add {};       // blank entries appended to the pest list (7 minus the pests, at least 0)
    int16_t planttext {}; // vegetable index named by Plant Details; outside 0-53 in the absent record
    // Pest map by displayed position: picture (szBugbmp) and pest-detail entry (szPests); a
    // position with bbm 0 (no pest, blank entry, "Not seriously effected", "Seldom bothered") maps
    // to nothing. The picture is not always the pest's own, so it is stored, never computed.
    int16_t bbm[cPestSlots] {};
    int16_t bt[cPestSlots] {};
    // Disease map by displayed position: disease-detail entry (szDisease), 0 for nothing.
    int16_t diseasetext[cDiseaseSlots] {};
};

// The record of vegetable list position dwIndex; the absent record (all 0, planttext -1) outside 0-53.
const VEGRECORD* TlvVegGetRecord(int32_t dwIndex);

// The szPlantDate index for zone iZone: p for zone 1 and for any zone outside 1-6, else z2 to z6.
int16_t TlvVegZonePeriod(const VEGRECORD* lpRec, int iZone);

// Slot pest<iSlot> (1-19) and disease<iSlot> (1-11) of the record; 0 for a slot outside the range.
int16_t TlvVegPest(const VEGRECORD* lpRec, int iSlot);
int16_t TlvVegDisease(const VEGRECORD* lpRec, int iSlot);

// Pest map at displayed position bmIndex: TRUE with *lpbbm and *lpbt set, or FALSE and both untouched.
bool TlvVegPestMap(const VEGRECORD* lpRec, int32_t bmIndex, int16_t* lpbbm, int16_t* lpbt);

// Disease map at displayed position diIndex: the diseasetext index, or 0 for nothing.
int16_t TlvVegDiseaseMap(const VEGRECORD* lpRec, int32_t diIndex);
