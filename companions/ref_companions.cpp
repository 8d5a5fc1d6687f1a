// The companion names, the explanations and the 54 companion records, one initializer per record
// in vegetable-index order: the good and bad slots, then the explanation of each displayed position.
// Records that share another vegetable's lists repeat them and say so.
#include "companions/ref_companions.h"

#include "vegetables/ref_tables.h"

#include <iterator>

// clang-format off
constexpr const char* const szGoodCompanion[] = {
    /*  0 */ "",
    /*  1 */ "Amaranth",
    /*  2 */ "Aromatic plants",
    /*  3 */ "Asparagus",
    /*  4 */ "Basil",
    /*  5 */ "Beans",
    /*  6 */ "Bee balm",
    /*  7 */ "Borage",
    /*  8 */ "Beets",
    /*  9 */ "Broccoli",
    /* 10 */ "Brussels sprouts",
    /* 11 */ "Bush beans",
    /* 12 */ "Cabbage",
    /* 13 */ "Caraway",
    /* 14 */ "Carrots",
    /* 15 */ "Catnip",
    /* 16 */ "Cauliflower",
    /* 17 */ "Celery",
    /* 18 */ "Chamomile",
    /* 19 */ "Chervil",
    /* 20 */ "Chinese cabbage",
    /* 21 */ "Chives",
    /* 22 */ "Corn",
    /* 23 */ "Cucumbers",
    /* 24 */ "Dead nettle",
    /* 25 */ "Dill",
    /* 26 */ "Eggplants",
    /* 27 */ "Fennel",
    /* 28 */ "Flax",
    /* 29 */ "Garlic",
    /* 30 */ "Grapes",
    /* 31 */ "Hemp",
    /* 32 */ "Henbit",
    /* 33 */ "Herbs",
    /* 34 */ "Horseradish",
    /* 35 */ "Hyssop",
    /* 36 */ "Kale",
    /* 37 */ "Kohlrabi",
    /* 38 */ "Lavender",
    /* 39 */ "Lamb's-quarters",
    /* 40 */ "Leeks",
    /* 41 */ "Lemon balm",
    /* 42 */ "Lettuce",
    /* 43 */ "Lima beans",
    /* 44 */ "Marigolds",
    /* 45 */ "Marjoram",
    /* 46 */ "Melons",
    /* 47 */ "Mint",
    /* 48 */ "Mole plant",
    /* 49 */ "Nasturtium",
    /* 50 */ "*None known of",
    /* 51 */ "Onions",
    /* 52 */ "Oregano",
    /* 53 */ "Parsley",
    /* 54 */ "Peas",
    /* 55 */ "Pennyroyal",
    /* 56 */ "Peppers",
    /* 57 */ "Petunia",
    /* 58 */ "Pigweed",
    /* 59 */ "Pole beans",
    /* 60 */ "Potatoes",
    /* 61 */ "Pumpkins",
    /* 62 */ "Radishes",
    /* 63 */ "Raspberries",
    /* 64 */ "Rosemary",
    /* 65 */ "Roses",
    /* 66 */ "Rue",
    /* 67 */ "Sage",
    /* 68 */ "Savory",
    /* 69 */ "Shallots",
    /* 70 */ "Southernwood",
    /* 71 */ "Sow thistle",
    /* 72 */ "Soybeans",
    /* 73 */ "Spinach",
    /* 74 */ "Squash",
    /* 75 */ "Strawberries",
    /* 76 */ "Swiss chard",
    /* 77 */ "Sunflowers",
    /* 78 */ "Tansy",
    /* 79 */ "Tarragon",
    /* 80 */ "Thyme",
    /* 81 */ "Tomatoes",
    /* 82 */ "Turnips",
    /* 83 */ "Valerian",
    /* 84 */ "White geraniums",
    /* 85 */ "Wormwood",
    /* 86 */ "Yarrow",
    /* 87 */ "Collards",
    /* 88 */ "Zucchini",
    /* 89 */ "Almost all vegetables",
};
// Ties the table to cGoodCompanion, 90 for the entries 0 to 89, which is the bound the dialog
// tests before it uses a name. The null test covers an array declared earlier with its bound: the
// omitted bound here then takes that size, and a dropped name shows up as a trailing null instead
// of a shorter array. Neither test notices a changed order. The records store these numbers, so
// new names belong at the end: one inserted before "Onions" would turn the 51 in Asparagus's bad
// slot into "*None known of".
static_assert(std::size(szGoodCompanion) == cGoodCompanion && szGoodCompanion[cGoodCompanion - 1] != nullptr);

// The explanations, picked by the numbers in a record's goodtext and badtext. Entry 0 has to stay
// empty, because the text functions return 0 when no companion is selected and showing it clears
// the line. Entry 64 goes with the name "*None known of", so that line has an explanation too. For
// Asparagus, Marigolds is the second good companion displayed, position 1; goodtext[1] is 25, the
// text about asparagus beetles. One text may serve many pairs, as 53 does, so rewording it changes
// what all of them show.
constexpr const char* const szcompaniontext[] = {
    /*  0 */ "",
    /*  1 */ "Bush beans like the partial shade of sunflowers.  Also, sunflowers attract birds and bees.",
    /*  2 */ "Promotes plants' growth and flavor.",
    /*  3 */ "Promotes plants' growth and vitality.",
    /*  4 */ "Plant requires little fertilization, whereas cucumbers do.",
    /*  5 */ "Attracts bees for pollination.",
    /*  6 */ "Repels tomato worms.",
    /*  7 */ "Repels cabbage worms.",
    /*  8 */ "Loosens up the soil.",
    /*  9 */ "Repels flea beetles.",
    /* 10 */ "Repels potato bugs.",
    /* 11 */ "Repels Japanese beetles.",
    /* 12 */ "Encourages the production of oils present in herbs.",
    /* 13 */ "Helps to repel a number of different pests.",
    /* 14 */ "Repels potato beetles.",
    /* 15 */ "Repels cabbage moths.",
    /* 16 */ "Discourages the presence of nematodes.",
    /* 17 */ "Repels mice and moles.",
    /* 18 */ "Repels aphids.",
    /* 19 */ "Repels pests of the cucumber family.",
    /* 20 */ "Repels slugs.",
    /* 21 */ "Discourages ants.",
    /* 22 */ "A great companion for a number of different plants, because of the nitrogen that it naturally puts into the soil.",
    /* 23 */ "Pumps nutrients into the soil, as do some other weeds in controlled amounts.",
    /* 24 */ "Used to attract potato beetles away from potato plants.",
    /* 25 */ "Pot marigold helps to discourage asparagus beetles.",
    /* 26 */ "Pot marigold helps to repel tomato worms and other pests.",
    /* 27 */ "Helps to repel bean beetles",
    /* 28 */ "Helps to repel carrot flies.",
    /* 29 */ "Helps to repel ants, Japanese beetles, squash bugs, striped cucumber beetles, and many flying insects.",
    /* 30 */ "Animals do not like this plant. Try using it as a border around the garden to discourage unwanted guests.",
    /* 31 */ "A good companion to bush beans, but not to running beans.",
    /* 32 */ "Repels Mexican bean beetles and nematodes.",
    /* 33 */ "Retards proper development and growth of the plant.",
    /* 34 */ "Repels ants and cabbage moths, as well as enhancing plants' vitality and flavor.",
    /* 35 */ "Repels aphids, beetles, and bugs.",
    /* 36 */ "Repels cabbage moths, as well as enhancing plants' vitality and flavor.",
    /* 37 */ "Repels cabbage worms and cutworms.",
    /* 38 */ "Retards proper development and growth of both plants.",
    /* 39 */ "Helps to repel aphids and bugs.",
    /* 40 */ "Brings the nutrients in the soil to the topsoil where the companion plant can readily access it.",
    /* 41 */ "Both plants are affected by the same destructive worm.",
    /* 42 */ "Helps to repel beetles.",
    /* 43 */ "A bad companion for this plant, causing generally negative help to the associated plant.",
    /* 44 */ "Helps to repel beetles and bugs.",
    /* 45 */ "Both plants are affected by the same blight.",
    /* 46 */ "Repels worms, as well as enhancing plants' growth and flavor.",
    /* 47 */ "Repels squash bugs and beetles.",
    /* 48 */ "Helps to build plants' resistance to pests and diseases.",
    /* 49 */ "Repels worms.",
    /* 50 */ "Repels flies and mosquitoes, as well as enhancing plants' growth and flavor.",
    /* 51 */ "Repels tomato worms, as well as enhancing plants' growth and flavor.",
    /* 52 */ "Dill, while still young, enhances plants' growth and flavor. However, mature dill will stunt the associated plants' growth.",
    /* 53 */ "These plants are mutually beneficial to each other.",
    /* 54 */ "The roots of carrots release a substance that enhances the growth of peas.",
    /* 55 */ "Plant enjoys the partial shade that corn has to offer.",
    /* 56 */ "Raccoons do not like the thick vines of squash.",
    /* 57 */ "Helps to repel aphids, carrot flies, moles, and many other insects.",
    /* 58 */ "Helps to repel moles.",
    /* 59 */ "Their thick vines discourages raccoons from entering the garden.",
    /* 60 */ "Helps to repel rabbits.",
    /* 61 */ "Helps to prevent many animals from entering the garden.",
    /* 62 */ "Helps to repel Mexican bean beetles.",
    /* 63 */ "Repels bean beetles, as well as enhancing plants' growth and flavor.",
    /* 64 */ "This plant has no companions known to produce negative effects.",
    /* 65 */ "Repels aphids, beetles, and bugs; also enhances plants' growth and flavor.",
    /* 66 */ "Onions retard this plant's growth and development.",
    /* 67 */ "Bush beans help to repel the Colorado potato beetle.",
    /* 68 */ "Soybeans is a good companion to all vegetables, benefiting all.",
};
// Makes the 69 texts, 0 to 68, agree with cCompanionText, which the dialog uses as its limit. If
// text 10 were dropped, every later one would slide down a place and the 68 of Soybeans would
// point past the last text; the size or the null test stops that at compile time. The numbers
// written in the records are not checked here, so a mistyped one that is still in range compiles
// and simply shows another text.
static_assert(std::size(szcompaniontext) == cCompanionText && szcompaniontext[cCompanionText - 1] != nullptr);
// clang-format on

namespace {

// clang-format off
constexpr COMPANIONRECORD rgCompanionRecord[] = {
    // 0 Asparagus
    {.goodplant1 = 4, .goodplant2 = 44, .goodplant3 = 53, .goodplant4 = 81,
     .badplant1 = 51,
     .goodtext = {50, 25, 53, 53}, .badtext = {43}},
    // 1 Beans, lima
    {.goodplant1 = 8, .goodplant2 = 9, .goodplant3 = 10, .goodplant4 = 12, .goodplant5 = 14, .goodplant6 = 16,
     .goodplant7 = 87, .goodplant8 = 22, .goodplant9 = 23, .goodplant10 = 26, .goodplant11 = 33,
     .goodplant12 = 36, .goodplant13 = 37, .goodplant14 = 44, .goodplant15 = 49, .goodplant16 = 54,
     .goodplant17 = 60, .goodplant18 = 62, .goodplant19 = 64, .goodplant20 = 68, .goodplant21 = 75,
     .goodplant22 = 77, .goodplant23 = 76,
     .badplant1 = 29, .badplant2 = 51, .badplant3 = 69,
     .goodtext = {31, 53, 53, 53, 53, 53, 53, 53, 31, 53, 13, 53, 53, 32, 27, 53, 62, 53, 27, 63, 53, 1, 53},
     .badtext = {33, 33, 33}},
    // 2 Beans, snap: as for 1 Beans, lima
    {.goodplant1 = 8, .goodplant2 = 9, .goodplant3 = 10, .goodplant4 = 12, .goodplant5 = 14, .goodplant6 = 16,
     .goodplant7 = 87, .goodplant8 = 22, .goodplant9 = 23, .goodplant10 = 26, .goodplant11 = 33,
     .goodplant12 = 36, .goodplant13 = 37, .goodplant14 = 44, .goodplant15 = 49, .goodplant16 = 54,
     .goodplant17 = 60, .goodplant18 = 62, .goodplant19 = 64, .goodplant20 = 68, .goodplant21 = 75,
     .goodplant22 = 77, .goodplant23 = 76,
     .badplant1 = 29, .badplant2 = 51, .badplant3 = 69,
     .goodtext = {31, 53, 53, 53, 53, 53, 53, 53, 31, 53, 13, 53, 53, 32, 27, 53, 62, 53, 27, 63, 53, 1, 53},
     .badtext = {33, 33, 33}},
    // 3 Beets
    {.goodplant1 = 9, .goodplant2 = 10, .goodplant3 = 11, .goodplant4 = 12, .goodplant5 = 16,
     .goodplant6 = 87, .goodplant7 = 29, .goodplant8 = 36, .goodplant9 = 37, .goodplant10 = 42,
     .goodplant11 = 51,
     .badplant1 = 59,
     .goodtext = {53, 53, 53, 53, 53, 53, 2, 53, 53, 53, 53}, .badtext = {38}},
    // 4 Broccoli
    {.goodplant1 = 2, .goodplant2 = 8, .goodplant3 = 15, .goodplant4 = 17, .goodplant5 = 18, .goodplant6 = 23,
     .goodplant7 = 29, .goodplant8 = 35, .goodplant9 = 38, .goodplant10 = 42, .goodplant11 = 47,
     .goodplant12 = 49, .goodplant13 = 51, .goodplant14 = 55, .goodplant15 = 60, .goodplant16 = 64,
     .goodplant17 = 67, .goodplant18 = 70, .goodplant19 = 73, .goodplant20 = 76, .goodplant21 = 78,
     .goodplant22 = 80,
     .badplant1 = 50,
     .goodtext = {7, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 5 Brussels sprouts: as for 4 Broccoli
    {.goodplant1 = 2, .goodplant2 = 8, .goodplant3 = 15, .goodplant4 = 17, .goodplant5 = 18, .goodplant6 = 23,
     .goodplant7 = 29, .goodplant8 = 35, .goodplant9 = 38, .goodplant10 = 42, .goodplant11 = 47,
     .goodplant12 = 49, .goodplant13 = 51, .goodplant14 = 55, .goodplant15 = 60, .goodplant16 = 64,
     .goodplant17 = 67, .goodplant18 = 70, .goodplant19 = 73, .goodplant20 = 76, .goodplant21 = 78,
     .goodplant22 = 80,
     .badplant1 = 50,
     .goodtext = {7, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 6 Cabbage
    {.goodplant1 = 2, .goodplant2 = 5, .goodplant3 = 8, .goodplant4 = 15, .goodplant5 = 17, .goodplant6 = 18,
     .goodplant7 = 23, .goodplant8 = 29, .goodplant9 = 35, .goodplant10 = 38, .goodplant11 = 42,
     .goodplant12 = 47, .goodplant13 = 49, .goodplant14 = 51, .goodplant15 = 55, .goodplant16 = 60,
     .goodplant17 = 64, .goodplant18 = 67, .goodplant19 = 70, .goodplant20 = 73, .goodplant21 = 76,
     .goodplant22 = 78, .goodplant23 = 80,
     .badplant1 = 50,
     .goodtext = {7, 3, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 7 Carrots
    {.goodplant1 = 5, .goodplant2 = 21, .goodplant3 = 40, .goodplant4 = 42, .goodplant5 = 51,
     .goodplant6 = 54, .goodplant7 = 56, .goodplant8 = 62, .goodplant9 = 64, .goodplant10 = 67,
     .goodplant11 = 81,
     .badplant1 = 25,
     .goodtext = {53, 2, 57, 53, 57, 53, 53, 53, 28, 28, 53}, .badtext = {33}},
    // 8 Cauliflower: as for 4 Broccoli
    {.goodplant1 = 2, .goodplant2 = 8, .goodplant3 = 15, .goodplant4 = 17, .goodplant5 = 18, .goodplant6 = 23,
     .goodplant7 = 29, .goodplant8 = 35, .goodplant9 = 38, .goodplant10 = 42, .goodplant11 = 47,
     .goodplant12 = 49, .goodplant13 = 51, .goodplant14 = 55, .goodplant15 = 60, .goodplant16 = 64,
     .goodplant17 = 67, .goodplant18 = 70, .goodplant19 = 73, .goodplant20 = 76, .goodplant21 = 78,
     .goodplant22 = 80,
     .badplant1 = 50,
     .goodtext = {7, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 9 Celery
    {.goodplant1 = 9, .goodplant2 = 10, .goodplant3 = 11, .goodplant4 = 12, .goodplant5 = 16,
     .goodplant6 = 21, .goodplant7 = 87, .goodplant8 = 29, .goodplant9 = 36, .goodplant10 = 37,
     .goodplant11 = 40, .goodplant12 = 49, .goodplant13 = 81,
     .badplant1 = 50,
     .goodtext = {53, 53, 53, 53, 53, 18, 53, 18, 53, 53, 57, 39, 53}, .badtext = {64}},
    // 10 Chervil
    {.goodplant1 = 62,
     .badplant1 = 50,
     .goodtext = {2}, .badtext = {64}},
    // 11 Chinese cabbage: as for 6 Cabbage
    {.goodplant1 = 2, .goodplant2 = 5, .goodplant3 = 8, .goodplant4 = 15, .goodplant5 = 17, .goodplant6 = 18,
     .goodplant7 = 23, .goodplant8 = 29, .goodplant9 = 35, .goodplant10 = 38, .goodplant11 = 42,
     .goodplant12 = 47, .goodplant13 = 49, .goodplant14 = 51, .goodplant15 = 55, .goodplant16 = 60,
     .goodplant17 = 64, .goodplant18 = 67, .goodplant19 = 70, .goodplant20 = 73, .goodplant21 = 76,
     .goodplant22 = 78, .goodplant23 = 80,
     .badplant1 = 50,
     .goodtext = {7, 3, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 12 Chives
    {.goodplant1 = 14, .goodplant2 = 86,
     .badplant1 = 50,
     .goodtext = {53, 12}, .badtext = {64}},
    // 13 Collards: as for 4 Broccoli
    {.goodplant1 = 2, .goodplant2 = 8, .goodplant3 = 15, .goodplant4 = 17, .goodplant5 = 18, .goodplant6 = 23,
     .goodplant7 = 29, .goodplant8 = 35, .goodplant9 = 38, .goodplant10 = 42, .goodplant11 = 47,
     .goodplant12 = 49, .goodplant13 = 51, .goodplant14 = 55, .goodplant15 = 60, .goodplant16 = 64,
     .goodplant17 = 67, .goodplant18 = 70, .goodplant19 = 73, .goodplant20 = 76, .goodplant21 = 78,
     .goodplant22 = 80,
     .badplant1 = 50,
     .goodtext = {7, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 14 Corn, sweet
    {.goodplant1 = 1, .goodplant2 = 5, .goodplant3 = 23, .goodplant4 = 44, .goodplant5 = 46, .goodplant6 = 53,
     .goodplant7 = 54, .goodplant8 = 58, .goodplant9 = 60, .goodplant10 = 61, .goodplant11 = 74,
     .goodplant12 = 84, .goodplant13 = 88,
     .badplant1 = 81,
     .goodtext = {23, 22, 59, 11, 59, 53, 22, 40, 53, 59, 59, 11, 59}, .badtext = {41}},
    // 15 Cucumbers
    {.goodplant1 = 5, .goodplant2 = 9, .goodplant3 = 10, .goodplant4 = 12, .goodplant5 = 16, .goodplant6 = 87,
     .goodplant7 = 22, .goodplant8 = 36, .goodplant9 = 37, .goodplant10 = 44, .goodplant11 = 49,
     .goodplant12 = 52, .goodplant13 = 54, .goodplant14 = 62, .goodplant15 = 77, .goodplant16 = 78,
     .goodplant17 = 81,
     .badplant1 = 67,
     .goodtext = {53, 53, 53, 53, 53, 53, 55, 53, 53, 42, 65, 13, 22, 53, 53, 29, 53}, .badtext = {43}},
    // 16 Eggplant
    {.goodplant1 = 5, .goodplant2 = 44, .goodplant3 = 56,
     .badplant1 = 50,
     .goodtext = {53, 16, 53}, .badtext = {64}},
    // 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 18 Fennel,Florence: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 19 Garlic
    {.goodplant1 = 33, .goodplant2 = 63, .goodplant3 = 65,
     .badplant1 = 50,
     .goodtext = {53, 53, 53}, .badtext = {64}},
    // 20 Horseradish
    {.goodplant1 = 60,
     .badplant1 = 50,
     .goodtext = {53}, .badtext = {64}},
    // 21 Kale: as for 4 Broccoli
    {.goodplant1 = 2, .goodplant2 = 8, .goodplant3 = 15, .goodplant4 = 17, .goodplant5 = 18, .goodplant6 = 23,
     .goodplant7 = 29, .goodplant8 = 35, .goodplant9 = 38, .goodplant10 = 42, .goodplant11 = 47,
     .goodplant12 = 49, .goodplant13 = 51, .goodplant14 = 55, .goodplant15 = 60, .goodplant16 = 64,
     .goodplant17 = 67, .goodplant18 = 70, .goodplant19 = 73, .goodplant20 = 76, .goodplant21 = 78,
     .goodplant22 = 80,
     .badplant1 = 50,
     .goodtext = {7, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {64}},
    // 22 Kohlrabi: good list as for 4 Broccoli
    {.goodplant1 = 2, .goodplant2 = 8, .goodplant3 = 15, .goodplant4 = 17, .goodplant5 = 18, .goodplant6 = 23,
     .goodplant7 = 29, .goodplant8 = 35, .goodplant9 = 38, .goodplant10 = 42, .goodplant11 = 47,
     .goodplant12 = 49, .goodplant13 = 51, .goodplant14 = 55, .goodplant15 = 60, .goodplant16 = 64,
     .goodplant17 = 67, .goodplant18 = 70, .goodplant19 = 73, .goodplant20 = 76, .goodplant21 = 78,
     .goodplant22 = 80,
     .badplant1 = 81,
     .goodtext = {7, 53, 15, 53, 2, 53, 2, 15, 53, 53, 34, 35, 53, 53, 53, 15, 15, 36, 53, 53, 37, 7},
     .badtext = {33}},
    // 23 Leeks
    {.goodplant1 = 14, .goodplant2 = 17, .goodplant3 = 51,
     .badplant1 = 50,
     .goodtext = {53, 53, 53}, .badtext = {64}},
    // 24 Lettuce,leaf
    {.goodplant1 = 8, .goodplant2 = 9, .goodplant3 = 10, .goodplant4 = 12, .goodplant5 = 14, .goodplant6 = 16,
     .goodplant7 = 21, .goodplant8 = 87, .goodplant9 = 23, .goodplant10 = 29, .goodplant11 = 36,
     .goodplant12 = 37, .goodplant13 = 51, .goodplant14 = 62, .goodplant15 = 75,
     .badplant1 = 50,
     .goodtext = {53, 53, 53, 53, 53, 53, 18, 53, 53, 18, 53, 53, 53, 53, 53}, .badtext = {64}},
    // 25 Melon
    {.goodplant1 = 22, .goodplant2 = 44, .goodplant3 = 49, .goodplant4 = 52, .goodplant5 = 61,
     .goodplant6 = 62, .goodplant7 = 74,
     .badplant1 = 50,
     .goodtext = {53, 42, 44, 13, 53, 53, 53}, .badtext = {64}},
    // 26 Mustard: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 27 New Zealand Spinach: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 28 Okra: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 29 Onion
    {.goodplant1 = 1, .goodplant2 = 8, .goodplant3 = 9, .goodplant4 = 10, .goodplant5 = 12, .goodplant6 = 14,
     .goodplant7 = 16, .goodplant8 = 18, .goodplant9 = 87, .goodplant10 = 36, .goodplant11 = 37,
     .goodplant12 = 42, .goodplant13 = 56, .goodplant14 = 58, .goodplant15 = 68, .goodplant16 = 71,
     .goodplant17 = 75, .goodplant18 = 76, .goodplant19 = 81,
     .badplant1 = 5, .badplant2 = 54,
     .goodtext = {23, 53, 53, 53, 53, 53, 53, 2, 53, 53, 53, 53, 53, 40, 2, 3, 53, 53, 53},
     .badtext = {66, 66}},
    // 30 Onion, seeds: as for 29 Onion
    {.goodplant1 = 1, .goodplant2 = 8, .goodplant3 = 9, .goodplant4 = 10, .goodplant5 = 12, .goodplant6 = 14,
     .goodplant7 = 16, .goodplant8 = 18, .goodplant9 = 87, .goodplant10 = 36, .goodplant11 = 37,
     .goodplant12 = 42, .goodplant13 = 56, .goodplant14 = 58, .goodplant15 = 68, .goodplant16 = 71,
     .goodplant17 = 75, .goodplant18 = 76, .goodplant19 = 81,
     .badplant1 = 5, .badplant2 = 54,
     .goodtext = {23, 53, 53, 53, 53, 53, 53, 2, 53, 53, 53, 53, 53, 40, 2, 3, 53, 53, 53},
     .badtext = {66, 66}},
    // 31 Onion, sets: as for 29 Onion
    {.goodplant1 = 1, .goodplant2 = 8, .goodplant3 = 9, .goodplant4 = 10, .goodplant5 = 12, .goodplant6 = 14,
     .goodplant7 = 16, .goodplant8 = 18, .goodplant9 = 87, .goodplant10 = 36, .goodplant11 = 37,
     .goodplant12 = 42, .goodplant13 = 56, .goodplant14 = 58, .goodplant15 = 68, .goodplant16 = 71,
     .goodplant17 = 75, .goodplant18 = 76, .goodplant19 = 81,
     .badplant1 = 5, .badplant2 = 54,
     .goodtext = {23, 53, 53, 53, 53, 53, 53, 2, 53, 53, 53, 53, 53, 40, 2, 3, 53, 53, 53},
     .badtext = {66, 66}},
    // 32 Parsley
    {.goodplant1 = 3, .goodplant2 = 22, .goodplant3 = 81,
     .badplant1 = 50,
     .goodtext = {53, 53, 53}, .badtext = {64}},
    // 33 Parsnip: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 34 Peas, black-eye
    {.goodplant1 = 89, .goodplant2 = 5, .goodplant3 = 14, .goodplant4 = 21, .goodplant5 = 22,
     .goodplant6 = 23, .goodplant7 = 47, .goodplant8 = 62, .goodplant9 = 82,
     .badplant1 = 29, .badplant2 = 51,
     .goodtext = {22, 53, 54, 18, 53, 53, 2, 53, 53}, .badtext = {33, 33}},
    // 35 Peas, garden: as for 34 Peas, black-eye
    {.goodplant1 = 89, .goodplant2 = 5, .goodplant3 = 14, .goodplant4 = 21, .goodplant5 = 22,
     .goodplant6 = 23, .goodplant7 = 47, .goodplant8 = 62, .goodplant9 = 82,
     .badplant1 = 29, .badplant2 = 51,
     .goodtext = {22, 53, 54, 18, 53, 53, 2, 53, 53}, .badtext = {33, 33}},
    // 36 Peas, podded: as for 34 Peas, black-eye
    {.goodplant1 = 89, .goodplant2 = 5, .goodplant3 = 14, .goodplant4 = 21, .goodplant5 = 22,
     .goodplant6 = 23, .goodplant7 = 47, .goodplant8 = 62, .goodplant9 = 82,
     .badplant1 = 29, .badplant2 = 51,
     .goodtext = {22, 53, 54, 18, 53, 53, 2, 53, 53}, .badtext = {33, 33}},
    // 37 Peppers
    {.goodplant1 = 14, .goodplant2 = 26, .goodplant3 = 51, .goodplant4 = 81,
     .badplant1 = 50,
     .goodtext = {53, 53, 53, 53}, .badtext = {64}},
    // 38 Potatoes
    {.goodplant1 = 1, .goodplant2 = 5, .goodplant3 = 9, .goodplant4 = 10, .goodplant5 = 12, .goodplant6 = 16,
     .goodplant7 = 87, .goodplant8 = 22, .goodplant9 = 26, .goodplant10 = 34, .goodplant11 = 36,
     .goodplant12 = 37, .goodplant13 = 43, .goodplant14 = 44, .goodplant15 = 54,
     .badplant1 = 81,
     .goodtext = {23, 67, 53, 53, 53, 53, 53, 53, 24, 13, 53, 53, 53, 42, 53}, .badtext = {45}},
    // 39 Pumpkins
    {.goodplant1 = 22, .goodplant2 = 44, .goodplant3 = 46, .goodplant4 = 49, .goodplant5 = 52,
     .goodplant6 = 74,
     .badplant1 = 60,
     .goodtext = {53, 42, 53, 44, 13, 53}, .badtext = {43}},
    // 40 Radishes
    {.goodplant1 = 5, .goodplant2 = 14, .goodplant3 = 19, .goodplant4 = 23, .goodplant5 = 42,
     .goodplant6 = 46, .goodplant7 = 49, .goodplant8 = 54,
     .badplant1 = 35,
     .goodtext = {53, 53, 2, 53, 53, 53, 2, 53}, .badtext = {43}},
    // 41 Rhubarb: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 42 Rutabaga: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 43 Salsify: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 44 Shallots: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
    // 45 Soybeans
    {.goodplant1 = 89,
     .badplant1 = 50,
     .goodtext = {68}, .badtext = {64}},
    // 46 Spinach
    {.goodplant1 = 7, .goodplant2 = 9, .goodplant3 = 10, .goodplant4 = 12, .goodplant5 = 16, .goodplant6 = 87,
     .goodplant7 = 36, .goodplant8 = 37, .goodplant9 = 44, .goodplant10 = 52, .goodplant11 = 75,
     .badplant1 = 60,
     .goodtext = {53, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53}, .badtext = {43}},
    // 47 Squash, summer
    {.goodplant1 = 7, .goodplant2 = 22, .goodplant3 = 44, .goodplant4 = 46, .goodplant5 = 49,
     .goodplant6 = 52, .goodplant7 = 61,
     .badplant1 = 60,
     .goodtext = {46, 55, 42, 53, 47, 13, 53}, .badtext = {43}},
    // 48 Squash, winter: as for 47 Squash, summer
    {.goodplant1 = 7, .goodplant2 = 22, .goodplant3 = 44, .goodplant4 = 46, .goodplant5 = 49,
     .goodplant6 = 52, .goodplant7 = 61,
     .badplant1 = 60,
     .goodtext = {46, 55, 42, 53, 47, 13, 53}, .badtext = {43}},
    // 49 Sweet potatoes: as for 38 Potatoes
    {.goodplant1 = 1, .goodplant2 = 5, .goodplant3 = 9, .goodplant4 = 10, .goodplant5 = 12, .goodplant6 = 16,
     .goodplant7 = 87, .goodplant8 = 22, .goodplant9 = 26, .goodplant10 = 34, .goodplant11 = 36,
     .goodplant12 = 37, .goodplant13 = 43, .goodplant14 = 44, .goodplant15 = 54,
     .badplant1 = 81,
     .goodtext = {23, 67, 53, 53, 53, 53, 53, 53, 24, 13, 53, 53, 53, 42, 53}, .badtext = {45}},
    // 50 Swiss Chard
    {.goodplant1 = 5, .goodplant2 = 9, .goodplant3 = 10, .goodplant4 = 12, .goodplant5 = 16, .goodplant6 = 87,
     .goodplant7 = 36, .goodplant8 = 37, .goodplant9 = 51,
     .badplant1 = 50,
     .goodtext = {53, 53, 53, 53, 53, 53, 53, 53, 24}, .badtext = {64}},
    // 51 Tomatoes
    {.goodplant1 = 3, .goodplant2 = 4, .goodplant3 = 6, .goodplant4 = 7, .goodplant5 = 14, .goodplant6 = 17,
     .goodplant7 = 21, .goodplant8 = 23, .goodplant9 = 25, .goodplant10 = 43, .goodplant11 = 44,
     .goodplant12 = 47, .goodplant13 = 49, .goodplant14 = 51, .goodplant15 = 53, .goodplant16 = 56,
     .badplant1 = 22, .badplant2 = 25, .badplant3 = 37, .badplant4 = 60,
     .goodtext = {53, 50, 2, 51, 53, 53, 2, 53, 52, 53, 16, 2, 18, 53, 53, 53}, .badtext = {41, 52, 33, 45}},
    // 52 Turnips
    {.goodplant1 = 54,
     .badplant1 = 50,
     .goodtext = {53}, .badtext = {64}},
    // 53 Watermelon: as for 17 Endive
    {.goodplant1 = 50,
     .badplant1 = 50,
     .goodtext = {64}, .badtext = {64}},
};
// clang-format on
static_assert(std::size(rgCompanionRecord) == cVegName);

// No vegetable selected: both lists empty, both explanations the empty entry.
constexpr COMPANIONRECORD crAbsent {};

// Turns a slot number into a field. The good slots are separate members, not an array, so the
// language gives no index over them; this table of member pointers supplies one, with goodplant1
// at entry 0. Slot 22 of Beans, lima uses entry 21, goodplant22, which holds 77, Sunflowers. Two
// swapped entries would hardly show, since the dialog's list sorts the names. A repeated entry
// would: one companion would appear twice, another would vanish, and the explanations between them
// would no longer match their positions.
constexpr int16_t COMPANIONRECORD::*const rgpGoodSlot[] = {
    &COMPANIONRECORD::goodplant1,  &COMPANIONRECORD::goodplant2,  &COMPANIONRECORD::goodplant3,
    &COMPANIONRECORD::goodplant4,  &COMPANIONRECORD::goodplant5,  &COMPANIONRECORD::goodplant6,
    &COMPANIONRECORD::goodplant7,  &COMPANIONRECORD::goodplant8,  &COMPANIONRECORD::goodplant9,
    &COMPANIONRECORD::goodplant10, &COMPANIONRECORD::goodplant11, &COMPANIONRECORD::goodplant12,
    &COMPANIONRECORD::goodplant13, &COMPANIONRECORD::goodplant14, &COMPANIONRECORD::goodplant15,
    &COMPANIONRECORD::goodplant16, &COMPANIONRECORD::goodplant17, &COMPANIONRECORD::goodplant18,
    &COMPANIONRECORD::goodplant19, &COMPANIONRECORD::goodplant20, &COMPANIONRECORD::goodplant21,
    &COMPANIONRECORD::goodplant22, &COMPANIONRECORD::goodplant23
};
// The bound of this table comes from its initializers alone, so a forgotten entry changes the size
// and fails here, with no null test needed. TlvCompGoodPlant relies on it, because it checks a
// slot against cGoodSlots and not against the table. Raising cGoodSlots above 23 therefore takes a
// new member in COMPANIONRECORD and a new entry here, and goodtext must have as many elements,
// since TlvCompGoodText uses the same limit. A repeated entry still passes.
static_assert(std::size(rgpGoodSlot) == cGoodSlots);

// The same mapping for the bad slots, with badplant1 at entry 0. Tomatoes is the one record that
// fills all four: slot 4 goes through entry 3 to badplant4, which holds 60, Potatoes. The element
// type is the same as in rgpGoodSlot, so the compiler accepts either table in either function;
// only the choice of name keeps good and bad companions apart.
constexpr int16_t COMPANIONRECORD::*const rgpBadSlot[] = { &COMPANIONRECORD::badplant1,
                                                           &COMPANIONRECORD::badplant2,
                                                           &COMPANIONRECORD::badplant3,
                                                           &COMPANIONRECORD::badplant4 };
// Holds the table to cBadSlots, 4, the limit that TlvCompBadPlant checks before it indexes. If the
// constant grew without a new entry, the highest slot would pass that check and read past the end
// of the table. A fifth bad companion needs the member, the entry and room in badtext together.
static_assert(std::size(rgpBadSlot) == cBadSlots);

} // namespace

// Gives the record of a vegetable, numbered as in szVegName: 0 is Asparagus and 51 is Tomatoes.
// This is the first step of each lookup, and its result goes to the four functions below. They
// follow the pointer without testing it, which works because this function never returns null. The
// record is constant and has static storage, so a caller may keep the pointer as long as the
// program runs and must not free it.
const COMPANIONRECORD* TlvCompGetRecord(int32_t dwIndex) {
    // cVegName is 54, the number of records, so 53 is the last valid index; 54 and -1, the value
    // of an empty list selection, both end here. The answer is a record of zeros and not null, so
    // a caller can ask for slots and texts without a special case and gets 0 for each of them.
    if (dwIndex < 0 || dwIndex >= cVegName) return &crAbsent;
    // Vegetables with equal lists still have records of their own: index 5, Brussels sprouts, does
    // not lead to Broccoli at index 4 but to a copy of its values. A change to Broccoli's
    // companions has to be repeated by hand in each record marked as following it, or their lists
    // will drift apart.
    return &rgCompanionRecord[dwIndex];
}

// Returns the number of a name in szGoodCompanion, or 0 for no companion. Slots count from 1, like
// the member names, while the positions given to TlvCompGoodText count from 0. Tomatoes has 16
// good companions: slot 16 gives 56, Peppers, and slot 17 gives 0. A caller that wants them all
// goes through slots 1 to cGoodSlots and skips the zeros, as the dialog does. lpRec must point to
// a record.
int16_t TlvCompGoodPlant(const COMPANIONRECORD* lpRec, int iSlot) {
    // Slot 0 would read entry -1 of the table and slot 24 would read entry 23, both outside it.
    // The 0 returned for them is the same value an unfilled slot gives, so a caller cannot tell a
    // wrong slot number from an empty slot.
    if (iSlot < 1 || iSlot > cGoodSlots) return 0;
    // The subscript binds tighter than the member access, so the table entry is fetched first and
    // then applied to the record. For Asparagus, slot 2 becomes entry 1, which selects goodplant2;
    // it holds 44, and name 44 is Marigolds.
    return lpRec->*rgpGoodSlot[iSlot - 1];
}

// Works like TlvCompGoodPlant on the bad slots. Its numbers also index szGoodCompanion, which
// holds the names for both lists despite what it is called. A plant can be on both sides of one
// record: Tomatoes has 25, Dill, as a good and as a bad companion, and text 52 explains both
// cases. Code that uses these functions must not assume that the two lists have no plant in
// common.
int16_t TlvCompBadPlant(const COMPANIONRECORD* lpRec, int iSlot) {
    // The limit is 4 here, not the 23 of the good slots. With cGoodSlots in its place, slot 5
    // would pass and read rgpBadSlot[4], one past the last entry.
    if (iSlot < 1 || iSlot > cBadSlots) return 0;
    // A vegetable without known bad companions does not give 0 in its first slot. Broccoli's slot
    // 1 holds 50, the name "*None known of", so the list shows that line instead of staying empty;
    // its slot 2 gives 0. To learn whether a real bad companion exists, test for 50 as well as for
    // 0.
    return lpRec->*rgpBadSlot[iSlot - 1];
}

// Past the filled positions the explanation arrays hold 0, the empty text.
int16_t TlvCompGoodText(const COMPANIONRECORD* lpRec, int32_t gpIndex) {
    // Position -1 means that no companion is selected, and 0 then stands for the empty text. The
    // highest position let through is 22, the last element when all 23 slots are filled. The
    // number of companions the record really has is not checked here.
    if (gpIndex < 0 || gpIndex >= cGoodSlots) return 0;
    // The position is that of the sorted list, so it follows the spelling of the names and not
    // their numbers. In Peas, black-eye, "Almost all vegetables" has number 89 but sorts first,
    // and position 0 gives 22, the text about nitrogen; Carrots at position 2 gives 54. Renaming a
    // companion so that it sorts elsewhere, or adding one in the middle, means rearranging
    // goodtext in each record that lists it.
    return lpRec->goodtext[gpIndex];
}

// Gives the text number for a position in the bad list, which is counted separately from the good
// one, although both kinds of number lead into szcompaniontext. Tomatoes shows Corn, Dill,
// Kohlrabi and Potatoes, and positions 0 to 3 give 41, 52, 33 and 45; the last is the text about a
// shared blight. As with the slots, lpRec has to be a record from TlvCompGetRecord or another
// valid one.
int16_t TlvCompBadText(const COMPANIONRECORD* lpRec, int32_t bpIndex) {
    // Positions 0 to 3 are valid, where TlvCompBadPlant takes slots 1 to 4. A slot number passed
    // here by mistake would mostly go unnoticed: for Tomatoes, slot 1 is Corn, but position 1 is
    // the text for Dill. Slot 4 would fall outside and give the empty text.
    if (bpIndex < 0 || bpIndex >= cBadSlots) return 0;
    // For a record whose only bad entry is "*None known of", position 0 gives 64, so selecting
    // that line explains that no harmful companion is known. For Asparagus, position 0 belongs to
    // Onions and gives 43.
    return lpRec->badtext[bpIndex];
}
