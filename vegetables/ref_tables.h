// The vocabulary of the vegetable reference: eight constant string tables, indexed from 0 by 16-bit
// signed integers. In every table but szVegName entry 0 is the empty string and means "none".
//
// The strings are data: capitals, doubled or trailing spaces and misspellings are kept as they are,
// because the detail files are searched for these exact texts.
#pragma once

inline constexpr int cVegName = 54;    // szVegName: the vegetables, sorted without regard to case
inline constexpr int cPlantDate = 198; // szPlantDate: planting periods; 1 = not recommended
inline constexpr int cDepth = 17;      // szDepth: planting depths
inline constexpr int cSpacing = 27;    // szSpacing: plant spacings, in inches
inline constexpr int cpH = 4;          // szpH: soil pH ranges
inline constexpr int cPests = 52;      // szPests: pest names (29 and 38 are no pests)
inline constexpr int cDisease = 52;    // szDisease: disease names (3 and 6 read alike)
inline constexpr int cBugbmp = 51;     // szBugbmp: pest picture (bitmap resource) names

// The vegetable index (0 to 53) is the key of every per-vegetable record and, because the table is
// in case-blind alphabetical order, also the vegetable's position in a sorted list box.
extern const char* const szVegName[cVegName];
extern const char* const szPlantDate[cPlantDate];
extern const char* const szDepth[cDepth];
extern const char* const szSpacing[cSpacing];
extern const char* const szpH[cpH];
extern const char* const szPests[cPests];
extern const char* const szDisease[cDisease];
extern const char* const szBugbmp[cBugbmp];
