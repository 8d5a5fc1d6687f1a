// The 54 vegetable records, one initializer per record in vegetable-index order: the planting
// facts on the first line, then the pest and disease slots, add and planttext, and last the pest
// map (bbm, bt) and the disease map (diseasetext) by displayed list position.
#include "vegetables/ref_records.h"

#include "vegetables/ref_tables.h"

#include <iterator>

namespace {

// clang-format off
constexpr VEGRECORD rgVegRecord[] = {
    // 0 "Asparagus"
    {.p = 163, .z2 = 141, .z3 = 108, .z4 = 53, .z5 = 1, .z6 = 1, .depth = 1, .spacing = 19, .ph = 1,
     .pest1 = 2,
     .disease1 = 2,
     .add = 6, .planttext = 0,
     .bbm = {2}, .bt = {2}, .diseasetext = {2}},
    // 1 "Beans, lima"
    {.p = 1, .z2 = 1, .z3 = 151, .z4 = 127, .z5 = 95, .z6 = 62, .depth = 9, .spacing = 6, .ph = 2,
     .pest1 = 1, .pest2 = 3, .pest3 = 5, .pest4 = 12, .pest5 = 14, .pest6 = 16, .pest7 = 25, .pest8 = 27,
     .disease1 = 4, .disease2 = 6, .disease3 = 16, .disease4 = 20, .disease5 = 27, .disease6 = 29,
     .disease7 = 32, .disease8 = 36, .disease9 = 37, .disease10 = 46, .disease11 = 50,
     .add = 0, .planttext = 1,
     .bbm = {1, 3, 5, 12, 14, 16, 25, 27}, .bt = {1, 3, 5, 12, 14, 16, 25, 27},
     .diseasetext = {4, 3, 16, 20, 27, 29, 32, 36, 37, 46, 50}},
    // 2 "Beans, snap"
    {.p = 1, .z2 = 168, .z3 = 147, .z4 = 111, .z5 = 91, .z6 = 60, .depth = 9, .spacing = 6, .ph = 2,
     .pest1 = 1, .pest2 = 3, .pest3 = 5, .pest4 = 12, .pest5 = 14, .pest6 = 16, .pest7 = 25, .pest8 = 27,
     .disease1 = 4, .disease2 = 6, .disease3 = 16, .disease4 = 20, .disease5 = 27, .disease6 = 29,
     .disease7 = 32, .disease8 = 36, .disease9 = 37, .disease10 = 46,
     .add = 0, .planttext = 2,
     .bbm = {1, 3, 5, 12, 14, 16, 25, 27}, .bt = {1, 3, 5, 12, 14, 16, 25, 27},
     .diseasetext = {4, 3, 16, 20, 27, 29, 32, 36, 37, 46}},
    // 3 "Beets"
    {.p = 166, .z2 = 145, .z3 = 118, .z4 = 78, .z5 = 46, .z6 = 28, .depth = 8, .spacing = 3, .ph = 1,
     .pest1 = 1, .pest2 = 24, .pest3 = 25, .pest4 = 39, .pest5 = 40,
     .disease1 = 24, .disease2 = 29,
     .add = 2, .planttext = 3,
     .bbm = {1, 24, 25, 37, 38}, .bt = {1, 24, 25, 39, 40}, .diseasetext = {24, 29}},
    // 4 "Broccoli"
    {.p = 149, .z2 = 150, .z3 = 122, .z4 = 69, .z5 = 14, .z6 = 6, .depth = 1, .spacing = 20, .ph = 1,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9,
     .add = 0, .planttext = 4,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9}},
    // 5 "Brussels sprouts"
    {.p = 149, .z2 = 150, .z3 = 122, .z4 = 69, .z5 = 14, .z6 = 6, .depth = 1, .spacing = 19, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9, .disease2 = 12,
     .add = 0, .planttext = 5,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9, 12}},
    // 6 "Cabbage "
    {.p = 170, .z2 = 150, .z3 = 97, .z4 = 50, .z5 = 19, .z6 = 2, .depth = 1, .spacing = 18, .ph = 1,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 7, .pest5 = 15, .pest6 = 17, .pest7 = 21, .pest8 = 22,
     .pest9 = 25,
     .disease1 = 8, .disease2 = 9, .disease3 = 16, .disease4 = 20, .disease5 = 51,
     .add = 0, .planttext = 6,
     .bbm = {1, 5, 6, 5, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 7, 15, 17, 21, 22, 25},
     .diseasetext = {8, 9, 16, 20, 51}},
    // 7 "Carrots"
    {.p = 166, .z2 = 152, .z3 = 126, .z4 = 71, .z5 = 41, .z6 = 22, .depth = 6, .spacing = 3, .ph = 2,
     .pest1 = 1, .pest2 = 8, .pest3 = 9, .pest4 = 15,
     .disease1 = 23, .disease2 = 29, .disease3 = 35,
     .add = 3, .planttext = 7,
     .bbm = {1, 50, 50, 15}, .bt = {1, 8, 9, 15}, .diseasetext = {23, 29, 35}},
    // 8 "Cauliflower"
    {.p = 150, .z2 = 152, .z3 = 109, .z4 = 66, .z5 = 34, .z6 = 10, .depth = 1, .spacing = 20, .ph = 1,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9, .disease2 = 16,
     .add = 0, .planttext = 8,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9, 16}},
    // 9 "Celery"
    {.p = 174, .z2 = 161, .z3 = 162, .z4 = 129, .z5 = 43, .z6 = 12, .depth = 1, .spacing = 13, .ph = 1,
     .pest1 = 1,
     .disease1 = 15,
     .add = 6, .planttext = 9,
     .bbm = {1}, .bt = {1}, .diseasetext = {15}},
    // 10 "Chervil"
    {.p = 158, .z2 = 136, .z3 = 99, .z4 = 63, .z5 = 13, .z6 = 13, .depth = 3, .spacing = 10, .ph = 2,
     .pest1 = 38,
     .add = 6, .planttext = 10},
    // 11 "Chinese cabbage"
    {.p = 166, .z2 = 152, .z3 = 183, .z4 = 187, .z5 = 191, .z6 = 190, .depth = 6, .spacing = 17, .ph = 1,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 7, .pest5 = 15, .pest6 = 17, .pest7 = 21, .pest8 = 22,
     .pest9 = 25,
     .disease1 = 9,
     .add = 0, .planttext = 11,
     .bbm = {1, 5, 6, 5, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 7, 15, 17, 21, 22, 25}, .diseasetext = {9}},
    // 12 "Chives"
    {.p = 158, .z2 = 136, .z3 = 99, .z4 = 63, .z5 = 13, .z6 = 13, .depth = 4, .spacing = 10, .ph = 2,
     .pest1 = 38,
     .disease1 = 26,
     .add = 6, .planttext = 12,
     .diseasetext = {26}},
    // 13 "Collards"
    {.p = 172, .z2 = 150, .z3 = 105, .z4 = 77, .z5 = 26, .z6 = 15, .depth = 1, .spacing = 15, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9,
     .add = 0, .planttext = 13,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9}},
    // 14 "Corn, sweet"
    {.p = 1, .z2 = 168, .z3 = 146, .z4 = 110, .z5 = 84, .z6 = 54, .depth = 11, .spacing = 17, .ph = 2,
     .pest1 = 4, .pest2 = 10, .pest3 = 12, .pest4 = 14, .pest5 = 16, .pest6 = 17, .pest7 = 23,
     .disease1 = 7, .disease2 = 13, .disease3 = 27, .disease4 = 37,
     .add = 0, .planttext = 14,
     .bbm = {4, 10, 12, 14, 16, 17, 23}, .bt = {4, 10, 12, 14, 16, 17, 23}, .diseasetext = {7, 13, 27, 37}},
    // 15 "Cucumbers"
    {.p = 1, .z2 = 174, .z3 = 152, .z4 = 127, .z5 = 73, .z6 = 56, .depth = 9, .spacing = 18, .ph = 2,
     .pest1 = 1, .pest2 = 14, .pest3 = 25, .pest4 = 33, .pest5 = 43, .pest6 = 44,
     .disease1 = 7, .disease2 = 16, .disease3 = 27, .disease4 = 29, .disease5 = 32, .disease6 = 38,
     .disease7 = 46,
     .add = 1, .planttext = 15,
     .bbm = {1, 14, 25, 32, 41, 42}, .bt = {1, 14, 25, 33, 43, 44},
     .diseasetext = {7, 16, 27, 29, 32, 38, 46}},
    // 16 "Eggplant"
    {.p = 1, .z2 = 174, .z3 = 159, .z4 = 124, .z5 = 85, .z6 = 51, .depth = 1, .spacing = 22, .ph = 2,
     .pest1 = 1, .pest2 = 11, .pest3 = 15, .pest4 = 17, .pest5 = 24, .pest6 = 35, .pest7 = 49,
     .disease1 = 18, .disease2 = 47,
     .add = 0, .planttext = 16,
     .bbm = {1, 11, 15, 17, 24, 50, 47}, .bt = {1, 11, 15, 17, 24, 35, 49}, .diseasetext = {18, 47}},
    // 17 "Endive"
    {.p = 168, .z2 = 153, .z3 = 121, .z4 = 88, .z5 = 40, .z6 = 21, .depth = 4, .spacing = 12, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 15, .pest4 = 17, .pest5 = 25, .pest6 = 39, .pest7 = 40,
     .disease1 = 19, .disease2 = 25,
     .add = 0, .planttext = 17,
     .bbm = {1, 5, 15, 17, 25, 37, 38}, .bt = {1, 5, 15, 17, 25, 39, 40}, .diseasetext = {19, 25}},
    // 18 "Fennel,Florence"
    {.p = 166, .z2 = 152, .z3 = 123, .z4 = 87, .z5 = 39, .z6 = 20, .depth = 2, .spacing = 19, .ph = 2,
     .pest1 = 38,
     .disease1 = 40,
     .add = 6, .planttext = 18},
    // 19 "Garlic"
    {.p = 163, .z2 = 135, .z3 = 98, .z4 = 49, .z5 = 188, .z6 = 192, .depth = 14, .spacing = 8, .ph = 2,
     .pest1 = 30, .pest2 = 48,
     .disease1 = 16, .disease2 = 28, .disease3 = 31, .disease4 = 42,
     .add = 5, .planttext = 19,
     .bbm = {29, 46}, .bt = {30, 48}, .diseasetext = {16, 28, 31, 42}},
    // 20 "Horseradish"
    {.p = 163, .z2 = 142, .z3 = 113, .z4 = 49, .z5 = 188, .z6 = 192, .depth = 1, .spacing = 16, .ph = 2,
     .pest1 = 29,
     .disease1 = 49,
     .add = 6, .planttext = 20,
     .diseasetext = {49}},
    // 21 "Kale"
    {.p = 166, .z2 = 143, .z3 = 112, .z4 = 81, .z5 = 44, .z6 = 9, .depth = 6, .spacing = 15, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9,
     .add = 0, .planttext = 21,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9}},
    // 22 "Kohlrabi"
    {.p = 166, .z2 = 144, .z3 = 114, .z4 = 82, .z5 = 45, .z6 = 9, .depth = 6, .spacing = 5, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9,
     .add = 0, .planttext = 22,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9}},
    // 23 "Leeks"
    {.p = 148, .z2 = 153, .z3 = 108, .z4 = 49, .z5 = 16, .z6 = 10, .depth = 8, .spacing = 10, .ph = 2,
     .pest1 = 30, .pest2 = 48,
     .disease1 = 16, .disease2 = 28, .disease3 = 31, .disease4 = 42,
     .add = 5, .planttext = 23,
     .bbm = {29, 46}, .bt = {30, 48}, .diseasetext = {16, 28, 31, 42}},
    // 24 "Lettuce,leaf"
    {.p = 169, .z2 = 154, .z3 = 115, .z4 = 59, .z5 = 27, .z6 = 11, .depth = 5, .spacing = 14, .ph = 1,
     .pest1 = 1, .pest2 = 5, .pest3 = 15, .pest4 = 17, .pest5 = 25, .pest6 = 39, .pest7 = 40,
     .disease1 = 25,
     .add = 0, .planttext = 24,
     .bbm = {1, 5, 15, 17, 25, 37, 38}, .bt = {1, 5, 15, 17, 25, 39, 40}, .diseasetext = {25}},
    // 25 "Melon"
    {.p = 1, .z2 = 150, .z3 = 150, .z4 = 125, .z5 = 72, .z6 = 68, .depth = 8, .spacing = 26, .ph = 1,
     .pest1 = 39, .pest2 = 42,
     .disease1 = 20, .disease2 = 27, .disease3 = 32,
     .add = 5, .planttext = 25,
     .bbm = {37, 14}, .bt = {39, 14}, .diseasetext = {20, 27, 32}},
    // 26 "Mustard"
    {.p = 169, .z2 = 155, .z3 = 120, .z4 = 83, .z5 = 75, .z6 = 23, .depth = 6, .spacing = 3, .ph = 2,
     .pest1 = 1, .pest2 = 6, .pest3 = 17, .pest4 = 21, .pest5 = 22, .pest6 = 50,
     .disease1 = 9,
     .add = 1, .planttext = 26,
     .bbm = {1, 6, 17, 21, 5, 48}, .bt = {1, 6, 17, 21, 22, 50}, .diseasetext = {9}},
    // 27 "New Zealand Spinach"
    {.p = 1, .z2 = 172, .z3 = 153, .z4 = 127, .z5 = 94, .z6 = 61, .depth = 8, .spacing = 19, .ph = 1,
     .pest1 = 1, .pest2 = 16, .pest3 = 17, .pest4 = 25, .pest5 = 50,
     .disease1 = 10, .disease2 = 16,
     .add = 2, .planttext = 27,
     .bbm = {1, 16, 17, 25, 48}, .bt = {1, 16, 17, 25, 50}, .diseasetext = {10, 16}},
    // 28 "Okra"
    {.p = 1, .z2 = 175, .z3 = 153, .z4 = 128, .z5 = 96, .z6 = 62, .depth = 9, .spacing = 18, .ph = 1,
     .pest1 = 12, .pest2 = 20, .pest3 = 22,
     .disease1 = 10, .disease2 = 29, .disease3 = 35,
     .add = 4, .planttext = 28,
     .bbm = {12, 43, 5}, .bt = {12, 20, 22}, .diseasetext = {10, 29, 35}},
    // 29 "Onion"
    {.p = 149, .z2 = 141, .z3 = 107, .z4 = 63, .z5 = 4, .z6 = 4, .depth = 1, .spacing = 10, .ph = 1,
     .pest1 = 30, .pest2 = 48,
     .disease1 = 16, .disease2 = 28, .disease3 = 31, .disease4 = 42,
     .add = 5, .planttext = 29,
     .bbm = {29, 46}, .bt = {30, 48}, .diseasetext = {16, 28, 31, 42}},
    // 30 "Onion, seeds"
    {.p = 149, .z2 = 141, .z3 = 106, .z4 = 63, .z5 = 3, .z6 = 195, .depth = 2, .spacing = 10, .ph = 1,
     .pest1 = 30, .pest2 = 48,
     .disease1 = 16, .disease2 = 28, .disease3 = 31, .disease4 = 42,
     .add = 5, .planttext = 30,
     .bbm = {29, 46}, .bt = {30, 48}, .diseasetext = {16, 28, 31, 42}},
    // 31 "Onion, sets"
    {.p = 149, .z2 = 141, .z3 = 98, .z4 = 57, .z5 = 5, .z6 = 5, .depth = 1, .spacing = 3, .ph = 1,
     .pest1 = 30, .pest2 = 48,
     .disease1 = 16, .disease2 = 28, .disease3 = 31, .disease4 = 42,
     .add = 5, .planttext = 31,
     .bbm = {29, 46}, .bt = {30, 48}, .diseasetext = {16, 28, 31, 42}},
    // 32 "Parsley"
    {.p = 166, .z2 = 152, .z3 = 119, .z4 = 70, .z5 = 6, .z6 = 6, .depth = 5, .spacing = 10, .ph = 2,
     .pest1 = 31,
     .disease1 = 26,
     .add = 6, .planttext = 32,
     .bbm = {50}, .bt = {31}, .diseasetext = {26}},
    // 33 "Parsnip"
    {.p = 165, .z2 = 150, .z3 = 116, .z4 = 68, .z5 = 7, .z6 = 190, .depth = 8, .spacing = 10, .ph = 1,
     .pest1 = 38,
     .disease1 = 40,
     .add = 6, .planttext = 33},
    // 34 "Peas, black-eye"
    {.p = 1, .z2 = 1, .z3 = 161, .z4 = 127, .z5 = 95, .z6 = 76, .depth = 9, .spacing = 9, .ph = 2,
     .pest1 = 1, .pest2 = 13, .pest3 = 14, .pest4 = 25, .pest5 = 45,
     .disease1 = 20, .disease2 = 27, .disease3 = 29, .disease4 = 35, .disease5 = 36, .disease6 = 48,
     .add = 2, .planttext = 34,
     .bbm = {1, 13, 14, 25, 43}, .bt = {1, 13, 14, 25, 45}, .diseasetext = {20, 27, 29, 35, 36, 48}},
    // 35 "Peas, garden"
    {.p = 159, .z2 = 137, .z3 = 100, .z4 = 55, .z5 = 24, .z6 = 17, .depth = 9, .spacing = 3, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 12, .pest4 = 14,
     .disease1 = 1, .disease2 = 4, .disease3 = 11, .disease4 = 27, .disease5 = 32, .disease6 = 36,
     .add = 3, .planttext = 35,
     .bbm = {1, 5, 12, 14}, .bt = {1, 5, 12, 14}, .diseasetext = {1, 4, 11, 27, 32, 36}},
    // 36 "Peas, podded"
    {.p = 159, .z2 = 137, .z3 = 100, .z4 = 55, .z5 = 24, .z6 = 17, .depth = 11, .spacing = 3, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 12, .pest4 = 14,
     .disease1 = 1, .disease2 = 4, .disease3 = 32, .disease4 = 36,
     .add = 3, .planttext = 36,
     .bbm = {1, 5, 12, 14}, .bt = {1, 5, 12, 14}, .diseasetext = {1, 4, 32, 36}},
    // 37 "Peppers"
    {.p = 1, .z2 = 173, .z3 = 157, .z4 = 132, .z5 = 94, .z6 = 59, .depth = 1, .spacing = 22, .ph = 2,
     .pest1 = 1, .pest2 = 11, .pest3 = 12, .pest4 = 16, .pest5 = 17, .pest6 = 25, .pest7 = 32, .pest8 = 49,
     .disease1 = 6, .disease2 = 11, .disease3 = 27, .disease4 = 44, .disease5 = 45, .disease6 = 46,
     .disease7 = 48,
     .add = 0, .planttext = 37,
     .bbm = {1, 11, 12, 16, 17, 25, 50, 47}, .bt = {1, 11, 12, 16, 17, 25, 32, 49},
     .diseasetext = {6, 11, 27, 44, 45, 46, 48}},
    // 38 "Potatoes"
    {.p = 163, .z2 = 136, .z3 = 196, .z4 = 65, .z5 = 38, .z6 = 197, .depth = 13, .spacing = 17, .ph = 3,
     .pest1 = 1, .pest2 = 5, .pest3 = 11, .pest4 = 12, .pest5 = 14, .pest6 = 16, .pest7 = 17, .pest8 = 24,
     .pest9 = 25, .pest10 = 35, .pest11 = 49,
     .disease1 = 8, .disease2 = 17, .disease3 = 21, .disease4 = 27, .disease5 = 33, .disease6 = 34,
     .disease7 = 39, .disease8 = 43, .disease9 = 47,
     .add = 0, .planttext = 38,
     .bbm = {1, 5, 11, 12, 14, 16, 17, 24, 25, 50, 47}, .bt = {1, 5, 11, 12, 14, 16, 17, 24, 25, 35, 49},
     .diseasetext = {8, 17, 21, 27, 33, 34, 39, 43, 47}},
    // 39 "Pumpkins"
    {.p = 1, .z2 = 171, .z3 = 176, .z4 = 179, .z5 = 184, .z6 = 186, .depth = 11, .spacing = 25, .ph = 2,
     .pest1 = 1, .pest2 = 14, .pest3 = 33, .pest4 = 43, .pest5 = 44,
     .disease1 = 7, .disease2 = 16, .disease3 = 27, .disease4 = 32, .disease5 = 38, .disease6 = 46,
     .add = 2, .planttext = 39,
     .bbm = {1, 14, 32, 41, 42}, .bt = {1, 14, 33, 43, 44}, .diseasetext = {7, 16, 27, 32, 38, 46}},
    // 40 "Radishes"
    {.p = 153, .z2 = 139, .z3 = 102, .z4 = 48, .z5 = 32, .z6 = 33, .depth = 8, .spacing = 1, .ph = 2,
     .pest1 = 5, .pest2 = 17, .pest3 = 21, .pest4 = 22, .pest5 = 30,
     .disease1 = 40,
     .add = 2, .planttext = 40,
     .bbm = {5, 17, 21, 5, 29}, .bt = {5, 17, 21, 22, 30}, .diseasetext = {40}},
    // 41 "Rhubarb"
    {.p = 164, .z2 = 134, .z3 = 101, .z4 = 194, .z5 = 1, .z6 = 1, .depth = 1, .spacing = 23, .ph = 1,
     .pest1 = 36,
     .disease1 = 14,
     .add = 6, .planttext = 41,
     .bbm = {50}, .bt = {36}, .diseasetext = {14}},
    // 42 "Rutabaga"
    {.p = 166, .z2 = 151, .z3 = 182, .z4 = 37, .z5 = 186, .z6 = 193, .depth = 6, .spacing = 17, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9, .disease2 = 24,
     .add = 0, .planttext = 42,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9, 24}},
    // 43 "Salsify"
    {.p = 163, .z2 = 151, .z3 = 117, .z4 = 67, .z5 = 36, .z6 = 8, .depth = 8, .spacing = 7, .ph = 1,
     .pest1 = 38,
     .disease1 = 40,
     .add = 6, .planttext = 43},
    // 44 "Shallots"
    {.p = 157, .z2 = 140, .z3 = 89, .z4 = 52, .z5 = 18, .z6 = 10, .depth = 8, .spacing = 11, .ph = 1,
     .pest1 = 30, .pest2 = 48,
     .disease1 = 16, .disease2 = 28, .disease3 = 31, .disease4 = 42,
     .add = 5, .planttext = 44,
     .bbm = {29, 46}, .bt = {30, 48}, .diseasetext = {16, 28, 31, 42}},
    // 45 "Soybeans"
    {.p = 1, .z2 = 1, .z3 = 160, .z4 = 131, .z5 = 104, .z6 = 92, .depth = 15, .spacing = 2, .ph = 2,
     .pest1 = 3, .pest2 = 27,
     .disease1 = 40,
     .add = 5, .planttext = 45,
     .bbm = {3, 27}, .bt = {3, 27}, .diseasetext = {40}},
    // 46 "Spinach"
    {.p = 152, .z2 = 133, .z3 = 90, .z4 = 42, .z5 = 25, .z6 = 17, .depth = 8, .spacing = 7, .ph = 1,
     .pest1 = 1, .pest2 = 16, .pest3 = 17, .pest4 = 25, .pest5 = 50,
     .disease1 = 10, .disease2 = 16,
     .add = 2, .planttext = 46,
     .bbm = {1, 16, 17, 25, 48}, .bt = {1, 16, 17, 25, 50}, .diseasetext = {10, 16}},
    // 47 "Squash, summer"
    {.p = 178, .z2 = 168, .z3 = 153, .z4 = 127, .z5 = 93, .z6 = 62, .depth = 9, .spacing = 24, .ph = 2,
     .pest1 = 5, .pest2 = 12, .pest3 = 14, .pest4 = 25, .pest5 = 33, .pest6 = 42, .pest7 = 43, .pest8 = 44,
     .disease1 = 7, .disease2 = 11, .disease3 = 16, .disease4 = 18, .disease5 = 27, .disease6 = 29,
     .disease7 = 32, .disease8 = 38, .disease9 = 46,
     .add = 0, .planttext = 47,
     .bbm = {5, 12, 14, 25, 32, 14, 41, 42}, .bt = {5, 12, 14, 25, 33, 14, 43, 44},
     .diseasetext = {7, 11, 16, 18, 27, 29, 32, 38, 46}},
    // 48 "Squash, winter"
    {.p = 1, .z2 = 171, .z3 = 176, .z4 = 179, .z5 = 184, .z6 = 186, .depth = 9, .spacing = 25, .ph = 2,
     .pest1 = 5, .pest2 = 12, .pest3 = 14, .pest4 = 25, .pest5 = 33, .pest6 = 42, .pest7 = 43, .pest8 = 44,
     .disease1 = 7, .disease2 = 11, .disease3 = 16, .disease4 = 27, .disease5 = 29, .disease6 = 32,
     .disease7 = 38, .disease8 = 46,
     .add = 0, .planttext = 48,
     .bbm = {5, 12, 14, 25, 32, 14, 41, 42}, .bt = {5, 12, 14, 25, 33, 14, 43, 44},
     .diseasetext = {7, 11, 16, 27, 29, 32, 38, 46}},
    // 49 "Sweet potatoes"
    {.p = 1, .z2 = 1, .z3 = 171, .z4 = 130, .z5 = 117, .z6 = 79, .depth = 16, .spacing = 17, .ph = 3,
     .pest1 = 17, .pest2 = 28, .pest3 = 46, .pest4 = 47, .pest5 = 51,
     .disease1 = 9, .disease2 = 20, .disease3 = 43,
     .add = 2, .planttext = 49,
     .bbm = {17, 50, 50, 50, 49}, .bt = {17, 28, 46, 47, 51}, .diseasetext = {9, 20, 43}},
    // 50 "Swiss Chard"
    {.p = 166, .z2 = 161, .z3 = 126, .z4 = 86, .z5 = 47, .z6 = 31, .depth = 8, .spacing = 17, .ph = 1,
     .pest1 = 1, .pest2 = 16, .pest3 = 17, .pest4 = 25, .pest5 = 39, .pest6 = 40,
     .disease1 = 10, .disease2 = 16,
     .add = 1, .planttext = 50,
     .bbm = {1, 16, 17, 25, 37, 38}, .bt = {1, 16, 17, 25, 39, 40}, .diseasetext = {10, 16}},
    // 51 "Tomatoes"
    {.p = 180, .z2 = 173, .z3 = 156, .z4 = 124, .z5 = 93, .z6 = 58, .depth = 1, .spacing = 21, .ph = 2,
     .pest1 = 1, .pest2 = 4, .pest3 = 5, .pest4 = 11, .pest5 = 12, .pest6 = 14, .pest7 = 16, .pest8 = 17,
     .pest9 = 18, .pest10 = 24, .pest11 = 25, .pest12 = 28, .pest13 = 32, .pest14 = 35, .pest15 = 41,
     .pest16 = 45, .pest17 = 48, .pest18 = 49, .pest19 = 50,
     .disease1 = 5, .disease2 = 11, .disease3 = 17, .disease4 = 20, .disease5 = 22, .disease6 = 27,
     .disease7 = 29, .disease8 = 30, .disease9 = 41, .disease10 = 45, .disease11 = 46,
     .add = 0, .planttext = 51,
     .bbm = {1, 4, 5, 11, 12, 14, 16, 17, 12, 24, 25, 50, 50, 50, 39, 43, 46, 47, 48},
     .bt = {1, 4, 5, 11, 12, 14, 16, 17, 18, 24, 25, 28, 32, 35, 41, 45, 48, 49, 50},
     .diseasetext = {5, 11, 17, 20, 22, 27, 29, 30, 41, 45, 46}},
    // 52 "Turnips"
    {.p = 167, .z2 = 137, .z3 = 103, .z4 = 64, .z5 = 35, .z6 = 25, .depth = 6, .spacing = 4, .ph = 2,
     .pest1 = 1, .pest2 = 5, .pest3 = 6, .pest4 = 15, .pest5 = 17, .pest6 = 21, .pest7 = 22, .pest8 = 25,
     .disease1 = 9, .disease2 = 24,
     .add = 0, .planttext = 52,
     .bbm = {1, 5, 6, 15, 17, 21, 5, 25}, .bt = {1, 5, 6, 15, 17, 21, 22, 25}, .diseasetext = {9, 24}},
    // 53 "Watermelon"
    {.p = 1, .z2 = 181, .z3 = 150, .z4 = 125, .z5 = 80, .z6 = 68, .depth = 10, .spacing = 26, .ph = 3,
     .pest1 = 39, .pest2 = 42,
     .disease1 = 7, .disease2 = 11, .disease3 = 20, .disease4 = 27, .disease5 = 29, .disease6 = 32,
     .disease7 = 46,
     .add = 5, .planttext = 53,
     .bbm = {37, 14}, .bt = {39, 14}, .diseasetext = {7, 11, 20, 27, 29, 32, 46}},
};
// clang-format on
static_assert(std::size(rgVegRecord) == cVegName);

// What the dialog works with when no vegetable is selected: every index reads as the empty entry,
// and planttext names no vegetable, so Plant Details warns.
constexpr VEGRECORD vrAbsent { .planttext = -1 };

// Maps a slot number to the field that holds it. The record has separately named fields rather
// than an array, so a number known only at run time cannot pick one directly; a pointer to member
// can, once it is applied to a record. Entry i names pest(i + 1), so entry 0 is pest1 and entry 18
// is pest19. The order carries the meaning: swapping two entries would still compile and would
// silently exchange two slots in whatever record TlvVegPest reads.
constexpr int16_t VEGRECORD::*const rgpPestSlot[] = {
    &VEGRECORD::pest1,  &VEGRECORD::pest2,  &VEGRECORD::pest3,  &VEGRECORD::pest4,  &VEGRECORD::pest5,
    &VEGRECORD::pest6,  &VEGRECORD::pest7,  &VEGRECORD::pest8,  &VEGRECORD::pest9,  &VEGRECORD::pest10,
    &VEGRECORD::pest11, &VEGRECORD::pest12, &VEGRECORD::pest13, &VEGRECORD::pest14, &VEGRECORD::pest15,
    &VEGRECORD::pest16, &VEGRECORD::pest17, &VEGRECORD::pest18, &VEGRECORD::pest19
};
// Ties the table to the limit that TlvVegPest checks against. With a larger cPestSlots a slot
// number could pass that check and index past the end; with a smaller one the last fields could
// not be reached. Only the number of entries is compared, so a repeated or misplaced field goes
// unnoticed here.
static_assert(std::size(rgpPestSlot) == cPestSlots);

// The same lookup for the disease fields, from entry 0 for disease1 to entry 10 for disease11. The
// entries belong to the record type and not to one record, so a single table serves the 54 records
// and vrAbsent alike. A new disease field needs an entry at the end here as well as a larger
// cDiseaseSlots.
constexpr int16_t VEGRECORD::*const rgpDiseaseSlot[] = {
    &VEGRECORD::disease1, &VEGRECORD::disease2,  &VEGRECORD::disease3, &VEGRECORD::disease4,
    &VEGRECORD::disease5, &VEGRECORD::disease6,  &VEGRECORD::disease7, &VEGRECORD::disease8,
    &VEGRECORD::disease9, &VEGRECORD::disease10, &VEGRECORD::disease11
};
// Stops the build when the table and the limit drift apart. TlvVegDisease accepts slots 1 to
// cDiseaseSlots and subtracts 1, so the highest subscript it forms is cDiseaseSlots - 1, which
// this check makes the last entry.
static_assert(std::size(rgpDiseaseSlot) == cDiseaseSlots);

} // namespace

// Entry point to the data: the functions below take the pointer it returns, and none of them tests
// it for null. That works because this one gives a valid record for any index. The records and
// vrAbsent are constants with static storage, so the pointer stays good for the whole run, there
// is nothing to free, and the same index yields the same address each time.
const VEGRECORD* TlvVegGetRecord(int32_t dwIndex) {
    // Both ends must be tested, since the index is signed: -1 and 54 both give vrAbsent, while 0
    // to 53 are real records. A caller that must tell the two cases apart can look at planttext,
    // which is -1 in vrAbsent and equals the record's own index in each of the 54 entries.
    if (dwIndex < 0 || dwIndex >= cVegName) return &vrAbsent;
    // The subscript is the vegetable index itself, with no search or translation, so the order of
    // the initializers is part of the data: index 7 gives the eighth one, "Carrots". Inserting a
    // record in the middle would shift the ones after it, and the size check on the table would
    // notice only the changed count, not the shift.
    return &rgVegRecord[dwIndex];
}

// Picks one zone's value from a record and hands it back as stored. Zones may share a value: zones
// 5 and 6 of record 0, "Asparagus", both give 1. The values also follow no common direction:
// record 11, "Chinese cabbage", goes 166, 152, 183, 187, 191, 190. So one zone's value cannot be
// worked out from its neighbours.
int16_t TlvVegZonePeriod(const VEGRECORD* lpRec, int iZone) {
    // For record 7, "Carrots", zones 1 to 6 give 166, 152, 126, 71, 41 and 22.
    switch (iZone) {
    // The numbered cases begin at 2; zone 1 is answered by the default branch.
    case 2: return lpRec->z2;
    case 3: return lpRec->z3;
    case 4: return lpRec->z4;
    case 5: return lpRec->z5;
    case 6: return lpRec->z6;
    // Zone 1 lands here, and so does any number outside 1 to 6: 0, 7 and -1 all give p. The result
    // for an unknown zone therefore looks just like a zone 1 answer, 166 for "Carrots", and a
    // caller that needs to tell them apart has to check iZone beforehand.
    default: return lpRec->p;
    }
}

// Reads one pest slot by number. Slots count from 1, unlike the positions of TlvVegPestMap, which
// count from 0, so slot 1 and position 0 are both the first. The result is the number stored in
// the slot, or 0 for none. In the table the slots of a record are filled from 1 without gaps, so a
// caller walking them upwards may stop at the first 0.
int16_t TlvVegPest(const VEGRECORD* lpRec, int iSlot) {
    // Tested before the subtraction below, because slot 0 would become subscript -1 and slot 20
    // would become 19, one past the last entry. A slot out of range answers 0, the same as an
    // unused slot, so a loop may run past a record's last pest without a special case.
    if (iSlot < 1 || iSlot > cPestSlots) return 0;
    // The table entry chooses the field, and ->* applies it to this record. For record 7,
    // "Carrots", slot 2 takes entry 1, which is pest2, and gives 8; slot 4 gives 15 and slot 5,
    // unused, gives 0. Record 51, "Tomatoes", fills all 19 slots, and its last one gives 50.
    return lpRec->*rgpPestSlot[iSlot - 1];
}

// Counterpart of TlvVegPest for diseases, with the same numbering from 1 and the same 0 for
// nothing there. A record may have no disease at all: for record 10, "Chervil", slot 1 already
// gives 0. The number returned is the one in the slot, which need not be the one TlvVegDiseaseMap
// gives for the matching position.
int16_t TlvVegDisease(const VEGRECORD* lpRec, int iSlot) {
    // The limit is 11 here and 19 for pests, so a loop over the pests must not borrow this bound:
    // it would leave out the last eight slots of "Tomatoes". Slot 11 still passes the test and is
    // filled for records 1 and 51.
    if (iSlot < 1 || iSlot > cDiseaseSlots) return 0;
    // Subtracting 1 turns the slot number into the table's subscript, which counts from 0. For
    // record 1, "Beans, lima", slot 2 takes entry 1, which is disease2, and gives 6; slot 11 takes
    // entry 10 and gives 50.
    return lpRec->*rgpDiseaseSlot[iSlot - 1];
}

// Finds the pair of numbers for one position of the displayed pest list, counted from 0. On true
// both outputs are written; on false neither is touched, so they keep what the caller had in them
// and must not be read as an answer. Both pointers have to be valid whenever a pair may be found.
// The bounds tests stand first, so a bad position ends the condition before it can be used as a
// subscript. Only bbm decides whether there is a pair.
bool TlvVegPestMap(const VEGRECORD* lpRec, int32_t bmIndex, int16_t* lpbbm, int16_t* lpbt) {
    // Positions past the pests are the blank entries; their map slots are 0 like the non-pests'.
    if (bmIndex < 0 || bmIndex >= cPestSlots || lpRec->bbm[bmIndex] == 0) return false;
    *lpbbm = lpRec->bbm[bmIndex];
    *lpbt = lpRec->bt[bmIndex];
    // Two outputs are needed because bt does not follow from bbm: for record 4, "Broccoli",
    // positions 1 and 6 both give 5 from bbm, but 5 and 22 from bt. In the table the two arrays
    // are filled at the same positions, which is why testing bbm alone is enough, and a new record
    // has to keep to that. Record 10, "Chervil", shows the other outcome: slot 1 holds 38 but the
    // map is blank, so position 0 returns false and this line is not reached.
    return true;
}

// Gives the number stored for one position of the displayed disease list, counted from 0. There is
// a single value to return, so 0 itself reports that there is nothing, where TlvVegPestMap has a
// separate bool beside its two outputs. That reserves 0: it cannot serve as a real entry in
// diseasetext.
int16_t TlvVegDiseaseMap(const VEGRECORD* lpRec, int32_t diIndex) {
    // Position 0 is valid here, unlike slot 0 in TlvVegDisease, and the last valid position is
    // cDiseaseSlots - 1, that is 10. Passing a slot number without subtracting 1 would read the
    // next entry along with no sign of trouble, and slot 11 would be answered with 0.
    if (diIndex < 0 || diIndex >= cDiseaseSlots) return 0;
    // The map is data of its own and not a copy of the disease slots. For record 1, "Beans, lima",
    // position 0 gives 4 as slot 1 does, but position 1 gives 3 where slot 2 holds 6. For record
    // 18, "Fennel,Florence", the map is blank, so position 0 gives 0 although slot 1 holds 40. An
    // edit to one therefore does not carry over to the other.
    return lpRec->diseasetext[diIndex];
}
