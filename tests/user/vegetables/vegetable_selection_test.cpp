// The Vegetable Selection dialog as a gardener uses it: choose a zone, select a vegetable, read
// its facts, pests and diseases, look at the pest's picture and ask for the longer write-ups.
#include "resources/ids.h"
#include "support/program/tilvara.h"
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include "win16.h"
#include <gtest/gtest.h>

namespace {

using namespace tilvara_test;

// Whether field shows the bitmap resource name at its top-left corner, unscaled (cut off where the
// field ends), and nothing but background elsewhere. On failure writes <name>-out.png, -ref.png and
// -diff.png into the program's folder, and says where.
::testing::AssertionResult ShowsPictureAtTopLeft(App& app, const Rect& field, const std::string& name) {
    Picture shown = screen_picture(app, field);
    Picture bitmap = resource_picture(name);
    // The field is taller than every picture: its bottom-right pixel is background.
    std::uint32_t background = shown.at(shown.width - 1, shown.height - 1);
    Picture expected = shown;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            expected.pixels[size_t(y) * size_t(expected.width) + size_t(x)] =
                x < bitmap.width && y < bitmap.height ? bitmap.at(x, y) : background;
    constexpr int kTolerance = 8; // per channel
    ::testing::AssertionResult same = SamePicture(shown, expected, app.folder() + "/" + name, kTolerance);
    if (!same) {
        app.keep_folder();
        return ::testing::AssertionFailure()
               << "the picture field differs from " << name << " at its top-left corner: " << same.message();
    }
    return same;
}

std::vector<std::string> all_vegetables() { return { szVegName, szVegName + cVegName }; }

class VegetableSelection : public testing::Test {
  protected:
    WindowInfo open(int zone) {
        g.start();
        g.close_about_box();
        return g.choose_zone(zone);
    }
    Rect picture_field(const WindowInfo& dlg) { return g.control(dlg, IDC_PICTURE).client; }
    // The warning the last button brought up, answered with answer; the dialog must stay open.
    void expect_warning(const WindowInfo& dlg, const std::string& text, const std::string& caption,
                        const std::string& answer = "OK") {
        auto box = g.app.message_box();
        ASSERT_TRUE(box) << "no warning for \"" << text << "\"";
        EXPECT_EQ(box->text, text);
        EXPECT_EQ(box->caption, caption);
        EXPECT_EQ(box->icon, "exclamation");
        EXPECT_EQ(box->buttons, (std::vector<std::string> { "OK", "Cancel" }));
        EXPECT_EQ(box->owner, dlg.hwnd);
        g.app.click_window(by_class("Button").with_text(answer).in(box->hwnd));
        EXPECT_FALSE(g.app.message_box());
        EXPECT_TRUE(g.is_open(dlg));
    }
    Tilvara g;
};

TEST_F(VegetableSelection, OpensWithEveryVegetableAndNothingSelected) {
    WindowInfo dlg = open(3);
    ListInfo vegetables = g.list(dlg, IDC_VEGLIST);
    EXPECT_EQ(vegetables.items, all_vegetables());
    EXPECT_EQ(vegetables.selection, -1);
    EXPECT_TRUE(g.control(dlg, IDC_VEGLIST).focused);
    auto expect_empty = [&] {
        EXPECT_TRUE(g.list(dlg, IDC_PESTLIST).items.empty());
        EXPECT_TRUE(g.list(dlg, IDC_DISEASELIST).items.empty());
        for (int id : { IDC_PERIOD, IDC_DEPTH, IDC_SPACING, IDC_PH, IDC_PICTURE })
            EXPECT_EQ(g.text(dlg, id), "") << "control " << id;
        Picture field = screen_picture(g.app, picture_field(dlg));
        EXPECT_EQ(std::count(field.pixels.begin(), field.pixels.end(), field.pixels[0]),
                  std::ptrdiff_t(field.pixels.size()))
            << "the picture field is not blank";
    };
    expect_empty();
    EXPECT_EQ(g.text(dlg, IDC_PERIODLABEL), "Planting time for zone:");

    // Leaving the list with nothing selected shows the empty record: still no blank pest entries.
    g.app.key("Tab");
    EXPECT_TRUE(g.control(dlg, IDC_PESTLIST).focused);
    expect_empty();
}

TEST_F(VegetableSelection, AsparagusInZoneOneWithItsBeetleAndSixBlankEntries) {
    WindowInfo dlg = open(1);
    g.select(dlg, IDC_VEGLIST, 0);
    EXPECT_EQ(g.text(dlg, IDC_PERIOD), "May 15 - Jun 1");
    EXPECT_EQ(g.text(dlg, IDC_DEPTH), "* set out plants");
    EXPECT_EQ(g.text(dlg, IDC_SPACING), "18");
    EXPECT_EQ(g.text(dlg, IDC_PH), "6.8 to 6.0");
    EXPECT_EQ(g.list(dlg, IDC_DISEASELIST).items, (std::vector<std::string> { "Asparagus rust" }));
    EXPECT_EQ(g.list(dlg, IDC_PESTLIST).items,
              (std::vector<std::string> { "Asparagus beetle", "", "", "", "", "", "" }));

    g.select(dlg, IDC_PESTLIST, 0);
    EXPECT_TRUE(ShowsPictureAtTopLeft(g.app, picture_field(dlg), "ASPARAGB"));

    // A blank entry has no pest: the picture of the last one is painted again, and there is
    // nothing to ask about.
    g.select(dlg, IDC_PESTLIST, 4);
    EXPECT_TRUE(ShowsPictureAtTopLeft(g.app, picture_field(dlg), "ASPARAGB"));
    g.press(dlg, "Pest Details");
    expect_warning(dlg, "Pest not selected for details", "Pest Details", "Cancel");
    // The warning went, the picture is back where it covered it.
    EXPECT_TRUE(ShowsPictureAtTopLeft(g.app, picture_field(dlg), "ASPARAGB"));
}

// Each pest paints its own picture, or the one its record gives it, over whatever was there.
TEST_F(VegetableSelection, PaintsThePictureOfTheSelectedPest) {
    struct Case {
        const char* vegetable;
        int pest;
        const char* picture;
    } const cases[] = {
        { "Tomatoes", 0, "APHIDS" },    // larger than the field: cut off at its edges
        { "Cabbage ", 2, "CAMAGGOT" },  // small, after a large one
        { "Tomatoes", 8, "CORNEARW" },  // Fruitworm shows the corn earworm
        { "Tomatoes", 17, "TOMHORNW" }, // far down a long list
        { "Broccoli", 6, "CALOOPER" },  // Imported cabbage worms show the looper
        { "Melon", 1, "CUCUMBET" },     // Spotted cucumber beetle
        { "Carrots", 1, "NOBUG" },      // no picture of its own
        { "Asparagus", 0, "ASPARAGB" }, // one bit per pixel
        { "Beans, lima", 7, "MEXBB3" },
    };
    WindowInfo dlg = open(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vegetable) + ", pest " + std::to_string(c.pest));
        g.select_named(dlg, IDC_VEGLIST, c.vegetable);
        g.select(dlg, IDC_PESTLIST, c.pest);
        EXPECT_TRUE(ShowsPictureAtTopLeft(g.app, picture_field(dlg), c.picture));
    }
}

TEST_F(VegetableSelection, AnotherVegetableClearsThePestAndDiseaseButNotThePicture) {
    WindowInfo dlg = open(2);
    g.select_named(dlg, IDC_VEGLIST, "Broccoli");
    g.select(dlg, IDC_PESTLIST, 6);
    g.select(dlg, IDC_DISEASELIST, 0);
    g.select_named(dlg, IDC_VEGLIST, "Kale");
    EXPECT_EQ(g.list(dlg, IDC_PESTLIST).selection, -1);
    EXPECT_EQ(g.list(dlg, IDC_DISEASELIST).selection, -1);
    EXPECT_TRUE(ShowsPictureAtTopLeft(g.app, picture_field(dlg), "CALOOPER"));
    g.press(dlg, "Pest Details");
    expect_warning(dlg, "Pest not selected for details", "Pest Details");
    g.press(dlg, "Disease Details");
    expect_warning(dlg, "Disease not selected for details", "Disease Details");
}

// A button with nothing to ask for warns and leaves the dialog open, whichever answer is given.
TEST_F(VegetableSelection, WarnsWhenThereIsNothingToAskFor) {
    struct Case {
        const char* vegetable; // nullptr: none selected
        int list;              // 0: nothing selected in the pest or disease list
        int position;
        const char* button;
        const char* text;
        const char* caption;
    } const cases[] = {
        { nullptr, 0, 0, "Plant Details", "Plant not selected for details", "Plant Details" },
        { nullptr, 0, 0, "Pest Details", "Pest not selected for details", "Pest Details" },
        { nullptr, 0, 0, "Disease Details", "Disease not selected for details", "Disease Details" },
        { "Horseradish", IDC_PESTLIST, 0, "Pest Details", "Pest not selected for details", "Pest Details" },
        { "Chervil", IDC_PESTLIST, 0, "Pest Details", "Pest not selected for details", "Pest Details" },
        { "Chervil", 0, 0, "Disease Details", "Disease not selected for details", "Disease Details" },
        { "Parsnip", IDC_DISEASELIST, 0, "Disease Details", "Disease not selected for details",
          "Disease Details" },
        { "Salsify", IDC_PESTLIST, 0, "Pest Details", "Pest not selected for details", "Pest Details" },
        { "Tomatoes", 0, 0, "Pest Details", "Pest not selected for details", "Pest Details" },
    };
    WindowInfo dlg = open(5);
    bool cancel = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vegetable ? c.vegetable : "no vegetable") + ", " + c.button);
        if (c.vegetable) g.select_named(dlg, IDC_VEGLIST, c.vegetable);
        if (c.list) g.select(dlg, c.list, c.position);
        g.press(dlg, c.button);
        expect_warning(dlg, c.text, c.caption, (cancel = !cancel) ? "Cancel" : "OK");
    }
}

TEST_F(VegetableSelection, EnterInAListDoesNothingAndEscapeCloses) {
    WindowInfo dlg = open(4);
    g.select_named(dlg, IDC_VEGLIST, "Tomatoes");
    EXPECT_EQ(g.text(dlg, IDC_PERIOD), "Apr 1 - Jul 1");
    for (int list : { IDC_VEGLIST, IDC_PESTLIST, IDC_DISEASELIST }) {
        SCOPED_TRACE("list " + std::to_string(list));
        g.select(dlg, list, 1);
        std::string period = g.text(dlg, IDC_PERIOD);
        std::vector<std::string> pests = g.list(dlg, IDC_PESTLIST).items;
        g.app.key("Enter");
        EXPECT_TRUE(g.is_open(dlg));
        EXPECT_FALSE(g.app.message_box());
        EXPECT_EQ(g.list(dlg, list).selection, 1);
        EXPECT_EQ(g.text(dlg, IDC_PERIOD), period);
        EXPECT_EQ(g.list(dlg, IDC_PESTLIST).items, pests);
    }
    g.app.key("Escape");
    EXPECT_FALSE(g.is_open(dlg));
    EXPECT_FALSE(g.app.message_box());
    EXPECT_FALSE(g.app.try_find_window(by_class("MdiTlvtxtChild")));
    EXPECT_EQ(g.app.state().loop_depth, 0);
}

// A detail request names the file and the entry, has a text window opened on the file with the
// entry selected, and closes the dialog.
struct DetailCase {
    const char* vegetable;
    int list; // IDC_PESTLIST, IDC_DISEASELIST, or 0 for Plant Details
    int position;
    const char* file;
    const char* entry;
};

void PrintTo(const DetailCase& c, std::ostream* out) {
    *out << c.vegetable << ", list " << c.list << " position " << c.position << ": " << c.file << ", \""
         << c.entry << "\"";
}

class DetailRequest : public VegetableSelection, public testing::WithParamInterface<DetailCase> {};

TEST_P(DetailRequest, OpensTheFileAtTheEntry) {
    const DetailCase& c = GetParam();
    WindowInfo dlg = open(6);
    g.select_named(dlg, IDC_VEGLIST, c.vegetable);
    if (c.list) g.select(dlg, c.list, c.position);
    g.press(dlg, c.list == IDC_PESTLIST      ? "Pest Details"
                 : c.list == IDC_DISEASELIST ? "Disease Details"
                                             : "Plant Details");
    EXPECT_FALSE(g.app.message_box());
    EXPECT_FALSE(g.is_open(dlg));

    WindowInfo text = g.app.find_window(by_class("MdiTlvtxtChild").visible());
    EXPECT_TRUE(text.active);
    EXPECT_EQ(text.text, std::string("Tilvara - ") + c.file);
    WindowInfo edit = g.app.find_window(by_class("Edit").in(text.hwnd));
    EditInfo shown = g.app.edit(edit.hwnd);
    ASSERT_LE(shown.selection_start, shown.selection_end);
    ASSERT_LE(size_t(shown.selection_end), shown.text.size());
    EXPECT_EQ(shown.text.substr(shown.selection_start, shown.selection_end - shown.selection_start), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DetailRequest,
    testing::Values(DetailCase { "Melon", IDC_PESTLIST, 1, "pests.txt", "Cucumber beetles" },
                    DetailCase { "Broccoli", IDC_PESTLIST, 6, "pests.txt", "Imported cabbage worms" },
                    DetailCase { "Cabbage ", 0, 0, "planta_e.txt", "Cabbage " },
                    DetailCase { "Fennel,Florence", 0, 0, "planta_e.txt", "Fennel,Florence" },
                    DetailCase { "Garlic", 0, 0, "plantg_p.txt", "Garlic" },
                    DetailCase { "Potatoes", 0, 0, "plantg_p.txt", "Potatoes" },
                    DetailCase { "Pumpkins", 0, 0, "plantp_w.txt", "Pumpkins" },
                    DetailCase { "Watermelon", 0, 0, "plantp_w.txt", "Watermelon" },
                    DetailCase { "Radishes", IDC_DISEASELIST, 0, "diseases.txt", "Seldom bothered" },
                    DetailCase { "Beans, lima", IDC_DISEASELIST, 1, "diseases.txt", "Bacterial spot" }),
    [](const testing::TestParamInfo<DetailCase>& info) {
        std::string name = info.param.vegetable;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name + (info.param.list == IDC_PESTLIST      ? "Pest"
                       : info.param.list == IDC_DISEASELIST ? "Disease"
                                                            : "Plant");
    });

// Every vegetable in every zone shows what its record says, read through the tables.
class EveryVegetable : public VegetableSelection, public testing::WithParamInterface<int> {};

TEST_P(EveryVegetable, ShowsItsRecord) {
    const int zone = GetParam();
    WindowInfo dlg = open(zone);
    for (int v = 0; v < cVegName; ++v) {
        SCOPED_TRACE(szVegName[v]);
        g.select(dlg, IDC_VEGLIST, v);
        const VEGRECORD* rec = TlvVegGetRecord(v);
        EXPECT_EQ(g.text(dlg, IDC_PERIOD), szPlantDate[TlvVegZonePeriod(rec, zone)]);
        EXPECT_EQ(g.text(dlg, IDC_DEPTH), szDepth[rec->depth]);
        EXPECT_EQ(g.text(dlg, IDC_SPACING), szSpacing[rec->spacing]);
        EXPECT_EQ(g.text(dlg, IDC_PH), szpH[rec->ph]);
        EXPECT_EQ(g.text(dlg, IDC_PERIODLABEL), "Planting time for zone:");
        std::vector<std::string> pests, diseases;
        for (int slot = 1; slot <= cPestSlots; ++slot)
            if (int16_t pest = TlvVegPest(rec, slot)) pests.push_back(szPests[pest]);
        pests.insert(pests.end(), size_t(rec->add), "");
        for (int slot = 1; slot <= cDiseaseSlots; ++slot)
            if (int16_t disease = TlvVegDisease(rec, slot)) diseases.push_back(szDisease[disease]);
        ListInfo pest_list = g.list(dlg, IDC_PESTLIST), disease_list = g.list(dlg, IDC_DISEASELIST);
        EXPECT_EQ(pest_list.items, pests);
        EXPECT_EQ(disease_list.items, diseases);
        EXPECT_EQ(pest_list.selection, -1);
        EXPECT_EQ(disease_list.selection, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, EveryVegetable, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Zone" + std::to_string(info.param);
                         });

// The focus leaves the Vegetables list at the first click on the Pests list's scroll bar, so the
// refill it brings happens then, and the later click selects the pest the user scrolled to.
TEST_F(VegetableSelection, APestScrolledToWithTheArrowsIsTheOneTheClickSelects) {
    WindowInfo dlg = open(3);
    g.select_named(dlg, IDC_VEGLIST, "Tomatoes");
    ASSERT_TRUE(g.control(dlg, IDC_VEGLIST).focused);
    WindowInfo pests = g.control(dlg, IDC_PESTLIST);
    std::vector<std::string> items = g.list(dlg, IDC_PESTLIST).items;
    auto it = std::find(items.begin(), items.end(), "Tomato hornworms");
    ASSERT_NE(it, items.end());
    int index = int(it - items.begin());
    int height = g.list(dlg, IDC_PESTLIST).item_height;
    int rows = pests.client.height() / height;
    ASSERT_GE(index, rows) << "in view without scrolling";

    // The scroll bar's down arrow, at the bottom of the bar beside the client area.
    int arrow_x = pests.client.right + (pests.rect.right - pests.client.right) / 2;
    int arrow_y = pests.client.bottom - 4;
    g.app.click(arrow_x, arrow_y);
    EXPECT_TRUE(g.control(dlg, IDC_PESTLIST).focused) << "the scroll bar's list takes the focus";
    for (size_t n = 0; n < items.size() && g.list(dlg, IDC_PESTLIST).top + rows <= index; ++n)
        g.app.click(arrow_x, arrow_y);
    ListInfo scrolled = g.list(dlg, IDC_PESTLIST);
    ASSERT_EQ(scrolled.items, items);

    g.app.click(pests.client.left + pests.client.width() / 2,
                pests.client.top + (index - scrolled.top) * height + height / 2);
    ListInfo after = g.list(dlg, IDC_PESTLIST);
    EXPECT_EQ(after.selection, index);
    EXPECT_EQ(after.top, scrolled.top);
}

} // namespace
