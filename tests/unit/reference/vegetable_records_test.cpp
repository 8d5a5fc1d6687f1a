#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"

#include "sort_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Vegetable indices the cases refer to.
enum : int32_t {
    iAsparagus = 0,
    iBeansLima = 1,
    iBeansSnap = 2,
    iBroccoli = 4,
    iCabbage = 6,
    iCarrots = 7,
    iChervil = 10,
    iChives = 12,
    iCucumbers = 15,
    iFennel = 18,
    iHorseradish = 20,
    iLettuce = 24,
    iMelon = 25,
    iMustard = 26,
    iOkra = 28,
    iOnionSeeds = 30,
    iParsnip = 33,
    iPepper = 37,
    iPotatoes = 38,
    iRadishes = 40,
    iRhubarb = 41,
    iSalsify = 43,
    iSoybeans = 45,
    iSweetPotatoes = 49,
    iTomatoes = 51,
    iWatermelon = 53,
};

int pest_count(const VEGRECORD* lpRec) {
    int c = 0;
    while (c < cPestSlots && TlvVegPest(lpRec, c + 1) != 0)
        ++c;
    return c;
}

int disease_count(const VEGRECORD* lpRec) {
    int c = 0;
    while (c < cDiseaseSlots && TlvVegDisease(lpRec, c + 1) != 0)
        ++c;
    return c;
}

TEST(VegetableRecords, PeriodForZone) {
    struct Case {
        int32_t iVeg;
        int iZone;
        int16_t iPeriod;
        const char* szPeriod;
    };
    const Case rgCases[] = {
        { iAsparagus, 1, 163, "May 15 - Jun 1" },
        { iAsparagus, 4, 53, "Feb 1 - Mar 10  Nov 15 - Dec 31" },
        { iAsparagus, 5, 1, "vegetable not recommended for this zone" },
        { iAsparagus, 6, 1, "vegetable not recommended for this zone" },
        { iBeansLima, 1, 1, "vegetable not recommended for this zone" },
        { iBeansLima, 2, 1, "vegetable not recommended for this zone" },
        { iSoybeans, 2, 1, "vegetable not recommended for this zone" },
        { iSweetPotatoes, 1, 1, "vegetable not recommended for this zone" },
        { iRhubarb, 5, 1, "vegetable not recommended for this zone" },
        { iOnionSeeds, 6, 195, "Jan 1 - Jan 15  Sep 15 - Nov 1" },
        { iPotatoes, 3, 196, "Mar 15 - Jun 15" },
        { iPotatoes, 6, 197, "Jan1 - Feb 15  Aug 1 - Sep 15" },
        { iLettuce, 2, 154, "May 1 - Aug 1" },
        { iMustard, 2, 155, "May 1 - Aug 1" },
        { iTomatoes, 3, 156, "May 5 - Jun 20" },
        { iWatermelon, 2, 181, "Jun 15 - Jul 1" },
        // Any zone outside 1 to 6 falls back to zone 1.
        { iTomatoes, 0, 180, "Jun 15 - Jun 30" },
        { iTomatoes, 7, 180, "Jun 15 - Jun 30" },
        { iTomatoes, -1, 180, "Jun 15 - Jun 30" },
        { iTomatoes, 65536 + 3, 180, "Jun 15 - Jun 30" },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(testing::Message() << szVegName[c.iVeg] << ", zone " << c.iZone);
        int16_t iPeriod = TlvVegZonePeriod(TlvVegGetRecord(c.iVeg), c.iZone);
        EXPECT_EQ(iPeriod, c.iPeriod);
        EXPECT_STREQ(szPlantDate[iPeriod], c.szPeriod);
    }
}

TEST(VegetableRecords, AsparagusPlantingFacts) {
    const VEGRECORD* lpRec = TlvVegGetRecord(iAsparagus);
    EXPECT_STREQ(szDepth[lpRec->depth], "* set out plants");
    EXPECT_STREQ(szSpacing[lpRec->spacing], "18");
    EXPECT_STREQ(szpH[lpRec->ph], "6.8 to 6.0");
}

TEST(VegetableRecords, AbsentRecordOutsideTheList) {
    for (int32_t dwIndex : { -1, 54, 55, 1000, INT32_MIN, INT32_MAX }) {
        SCOPED_TRACE(dwIndex);
        const VEGRECORD* lpRec = TlvVegGetRecord(dwIndex);
        ASSERT_NE(lpRec, nullptr);
        EXPECT_TRUE(lpRec->planttext < 0 || lpRec->planttext >= cVegName);
        for (int iZone = 0; iZone <= 7; ++iZone)
            EXPECT_EQ(TlvVegZonePeriod(lpRec, iZone), 0);
        EXPECT_EQ(lpRec->depth, 0);
        EXPECT_EQ(lpRec->spacing, 0);
        EXPECT_EQ(lpRec->ph, 0);
        EXPECT_EQ(lpRec->add, 0);
        EXPECT_EQ(pest_count(lpRec), 0);
        EXPECT_EQ(disease_count(lpRec), 0);
        int16_t bbm = 9, bt = 9;
        for (int32_t i = -1; i <= cPestSlots; ++i)
            EXPECT_FALSE(TlvVegPestMap(lpRec, i, &bbm, &bt));
        for (int32_t i = -1; i <= cDiseaseSlots; ++i)
            EXPECT_EQ(TlvVegDiseaseMap(lpRec, i), 0);
    }
}

TEST(VegetableRecords, PlantTextIsTheOwnIndex) {
    for (int32_t i = 0; i < cVegName; ++i)
        EXPECT_EQ(TlvVegGetRecord(i)->planttext, i);
}

TEST(VegetableRecords, SlotsOutsideTheirRangeReadZero) {
    const VEGRECORD* lpRec = TlvVegGetRecord(iTomatoes);
    EXPECT_EQ(TlvVegPest(lpRec, 1), 1);
    EXPECT_EQ(TlvVegPest(lpRec, 19), 50);
    EXPECT_EQ(TlvVegPest(lpRec, 0), 0);
    EXPECT_EQ(TlvVegPest(lpRec, 20), 0);
    EXPECT_EQ(TlvVegDisease(lpRec, 11), 46);
    EXPECT_EQ(TlvVegDisease(lpRec, 0), 0);
    EXPECT_EQ(TlvVegDisease(lpRec, 12), 0);
}

// The pest list shows the pests and then add blank entries: at least seven entries in all.
TEST(VegetableRecords, AddFillsThePestListToSeven) {
    struct Case {
        int32_t iVeg;
        int cPests;
        int16_t add;
    };
    const Case rgCases[] = {
        { iAsparagus, 1, 6 }, { iCucumbers, 6, 1 }, { iBroccoli, 8, 0 },
        { iTomatoes, 19, 0 }, { iMelon, 2, 5 },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(szVegName[c.iVeg]);
        EXPECT_EQ(pest_count(TlvVegGetRecord(c.iVeg)), c.cPests);
        EXPECT_EQ(TlvVegGetRecord(c.iVeg)->add, c.add);
    }
    for (int32_t i = 0; i < cVegName; ++i) {
        SCOPED_TRACE(szVegName[i]);
        const VEGRECORD* lpRec = TlvVegGetRecord(i);
        int cPests = pest_count(lpRec);
        EXPECT_EQ(cPests + lpRec->add, std::max(cPests, 7));
    }
}

TEST(VegetableRecords, PestMap) {
    struct Case {
        int32_t iVeg;
        int32_t bmIndex;
        int16_t bbm; // 0: the position maps to nothing
        int16_t bt;
    };
    const Case rgCases[] = {
        { iBroccoli, 6, 5, 22 },    // Imported cabbage worms shows calooper
        { iCabbage, 3, 5, 7 },      // Cabbage worm shows calooper
        { iMelon, 0, 37, 39 },      // Slugs
        { iMelon, 1, 14, 14 },      // Spotted cucumber beetle: picture and entry of Cucumber beetles
        { iWatermelon, 1, 14, 14 }, // the same
        { iMelon, 2, 0, 0 },        // blank entries
        { iMelon, 6, 0, 0 },
        { iMelon, 7, 0, 0 },       // past the end of the list
        { iHorseradish, 0, 0, 0 }, // Not seriously effected
        { iChervil, 0, 0, 0 },     // Seldom bothered
        { iChives, 0, 0, 0 },
        { iFennel, 0, 0, 0 },
        { iParsnip, 0, 0, 0 },
        { iSalsify, 0, 0, 0 },
        { iTomatoes, 8, 12, 18 },  // Fruitworm shows cornearw
        { iTomatoes, 11, 50, 28 }, // Nematodes shows nobug
        { iTomatoes, 18, 48, 50 }, // Whiteflies, the last of 19 pests
        { iTomatoes, 19, 0, 0 },
        { iTomatoes, -1, 0, 0 }, // no selection
        { iTomatoes, INT32_MAX, 0, 0 },
        { iCarrots, 1, 50, 8 }, // Carrot rust flies shows nobug
        { iCarrots, 2, 50, 9 }, // Carrot weevils shows nobug
        { iOkra, 1, 43, 20 },   // Green stink bugs shows stinkbug
        { iPepper, 6, 50, 32 }, // Pepper maggots shows nobug
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(testing::Message() << szVegName[c.iVeg] << ", pest position " << c.bmIndex);
        int16_t bbm = -7, bt = -7;
        bool bFound = TlvVegPestMap(TlvVegGetRecord(c.iVeg), c.bmIndex, &bbm, &bt);
        EXPECT_EQ(bFound, c.bbm != 0);
        EXPECT_EQ(bbm, bFound ? c.bbm : -7);
        EXPECT_EQ(bt, bFound ? c.bt : -7);
    }
}

// Over all records: each pest shows a picture that exists and asks for its own entry, except the
// spotted cucumber beetle; the non-pests and the blank entries map to nothing.
TEST(VegetableRecords, PestMapOverAllRecords) {
    const int16_t rgNoResource[] = { 7, 8, 9, 18, 19, 20, 22, 26, 28, 30, 31, 33, 34, 35, 36, 40, 44, 45 };
    for (int32_t i = 0; i < cVegName; ++i) {
        SCOPED_TRACE(szVegName[i]);
        const VEGRECORD* lpRec = TlvVegGetRecord(i);
        int cPests = pest_count(lpRec);
        for (int32_t k = 0; k < cPests + lpRec->add; ++k) {
            SCOPED_TRACE(k);
            int16_t iPest = TlvVegPest(lpRec, k + 1);
            int16_t bbm = 0, bt = 0;
            bool bFound = TlvVegPestMap(lpRec, k, &bbm, &bt);
            if (k >= cPests || iPest == 29 || iPest == 38) {
                EXPECT_FALSE(bFound);
                continue;
            }
            ASSERT_TRUE(bFound);
            ASSERT_TRUE(bbm > 0 && bbm < cBugbmp);
            EXPECT_EQ(std::count(std::begin(rgNoResource), std::end(rgNoResource), bbm), 0) << szBugbmp[bbm];
            EXPECT_EQ(bt, iPest == 42 ? 14 : iPest);
        }
    }
}

TEST(VegetableRecords, DiseaseMap) {
    struct Case {
        int32_t iVeg;
        int32_t diIndex;
        int16_t diseasetext; // 0: nothing
    };
    const Case rgCases[] = {
        { iBeansLima, 1, 3 }, // Bacterial spot is 6 in the list, asks for 3, the same text
        { iBeansSnap, 1, 3 },   { iPepper, 0, 6 }, // here it stays 6
        { iRadishes, 0, 40 },                      // Seldom bothered
        { iSoybeans, 0, 40 },   { iFennel, 0, 0 },     { iParsnip, 0, 0 },
        { iSalsify, 0, 0 },     { iChervil, 0, 0 },    // no diseases at all
        { iBeansLima, 10, 50 }, { iBeansSnap, 10, 0 }, // past the end
        { iTomatoes, -1, 0 },   { iTomatoes, 11, 0 },  { iTomatoes, INT32_MIN, 0 },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(testing::Message() << szVegName[c.iVeg] << ", disease position " << c.diIndex);
        EXPECT_EQ(TlvVegDiseaseMap(TlvVegGetRecord(c.iVeg), c.diIndex), c.diseasetext);
    }
    EXPECT_STREQ(szDisease[TlvVegDiseaseMap(TlvVegGetRecord(iBeansLima), 1)], "Bacterial spot");
}

// Over all records: a disease asks for its own entry but for the exceptions above.
TEST(VegetableRecords, DiseaseMapOverAllRecords) {
    for (int32_t i = 0; i < cVegName; ++i) {
        SCOPED_TRACE(szVegName[i]);
        const VEGRECORD* lpRec = TlvVegGetRecord(i);
        for (int32_t k = 0; k < cDiseaseSlots; ++k) {
            int16_t iDisease = TlvVegDisease(lpRec, k + 1);
            int16_t iExpected = iDisease;
            if (iDisease == 6 && (i == iBeansLima || i == iBeansSnap)) iExpected = 3;
            if (iDisease == 40 && i != iRadishes && i != iSoybeans) iExpected = 0;
            EXPECT_EQ(TlvVegDiseaseMap(lpRec, k), iExpected) << "position " << k;
        }
    }
}

// The sorted list boxes show the names in case-blind order; the maps are by that position, so each
// record must give its names in that order already, filled from the first slot without gaps.
TEST(VegetableRecords, NamesInListBoxOrder) {
    for (int32_t i = 0; i < cVegName; ++i) {
        SCOPED_TRACE(szVegName[i]);
        const VEGRECORD* lpRec = TlvVegGetRecord(i);
        std::vector<std::string> pests, diseases;
        for (int k = 1; k <= cPestSlots; ++k)
            if (int16_t iPest = TlvVegPest(lpRec, k)) pests.push_back(szPests[iPest]);
        for (int k = 1; k <= cDiseaseSlots; ++k)
            if (int16_t iDisease = TlvVegDisease(lpRec, k)) diseases.push_back(szDisease[iDisease]);
        EXPECT_EQ(static_cast<int>(pests.size()), pest_count(lpRec));
        EXPECT_EQ(static_cast<int>(diseases.size()), disease_count(lpRec));
        EXPECT_GE(pests.size(), 1u);
        EXPECT_TRUE(reference_test::is_list_box_order(pests)) << testing::PrintToString(pests);
        EXPECT_TRUE(reference_test::is_list_box_order(diseases)) << testing::PrintToString(diseases);
    }
}

// Indices stay inside their tables, and the period fields are never 0.
TEST(VegetableRecords, IndicesInRange) {
    for (int32_t i = 0; i < cVegName; ++i) {
        SCOPED_TRACE(szVegName[i]);
        const VEGRECORD* lpRec = TlvVegGetRecord(i);
        for (int iZone = 1; iZone <= 6; ++iZone) {
            int16_t iPeriod = TlvVegZonePeriod(lpRec, iZone);
            EXPECT_TRUE(iPeriod >= 1 && iPeriod < cPlantDate) << iZone;
        }
        EXPECT_TRUE(lpRec->depth >= 1 && lpRec->depth < cDepth);
        EXPECT_TRUE(lpRec->spacing >= 1 && lpRec->spacing < cSpacing);
        EXPECT_TRUE(lpRec->ph >= 1 && lpRec->ph < cpH);
        for (int k = 1; k <= cPestSlots; ++k)
            EXPECT_TRUE(TlvVegPest(lpRec, k) >= 0 && TlvVegPest(lpRec, k) < cPests);
        for (int k = 1; k <= cDiseaseSlots; ++k)
            EXPECT_TRUE(TlvVegDisease(lpRec, k) >= 0 && TlvVegDisease(lpRec, k) < cDisease);
    }
}

} // namespace
