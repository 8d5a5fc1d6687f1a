// tilvara_artwork_gen: draws the program's bitmaps and writes them as BMP files.
//
//   tilvara_artwork_gen --bitmaps DIR [--about FILE] [--contact-sheet PNG] [--extras-sheet PNG]
//                       [--scale N] [--only NAME,NAME...]
//
// DIR receives the 32 pest pictures, ZONE1BMP.bmp ... ZONE6BMP.bmp and yardoicon.bmp; FILE is
// the About picture. The sheets are PNG overviews for people: the pest pictures, and the
// swatches, icon and About picture, enlarged N times (default 2); --only limits the sheets to
// the named pictures (resource names, or "about"), for a closer look while drawing.
#include "bmp_writer.h"
#include "contact_sheet.h"
#include "pictures.h"
#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: tilvara_artwork_gen --bitmaps DIR [--about FILE] [--contact-sheet PNG] "
                         "[--extras-sheet PNG] [--scale N] [--only NAME,NAME...]\n");
    return 2;
}

bool save(const std::filesystem::path& path, const artwork::IndexedImage& image) {
    if (artwork::write_file(path, artwork::encode_bmp(image))) return true;
    std::fprintf(stderr, "tilvara_artwork_gen: cannot write %s\n", path.c_str());
    return false;
}

std::string describe(const artwork::IndexedImage& img) {
    return std::to_string(img.width) + " x " + std::to_string(img.height) + ", " +
           std::to_string(img.bits_per_pixel) + " bpp";
}

int run(int argc, char** argv) {
    std::filesystem::path bitmaps, about, contact_sheet, extras_sheet;
    std::string only;
    int scale = 2;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (i + 1 >= argc) return usage();
        if (!std::strcmp(arg, "--bitmaps"))
            bitmaps = argv[++i];
        else if (!std::strcmp(arg, "--about"))
            about = argv[++i];
        else if (!std::strcmp(arg, "--contact-sheet"))
            contact_sheet = argv[++i];
        else if (!std::strcmp(arg, "--extras-sheet"))
            extras_sheet = argv[++i];
        else if (!std::strcmp(arg, "--only"))
            only = "," + std::string(argv[++i]) + ",";
        else if (!std::strcmp(arg, "--scale"))
            scale = std::clamp(std::atoi(argv[++i]), 1, 16);
        else
            return usage();
    }
    if (bitmaps.empty() && about.empty() && contact_sheet.empty() && extras_sheet.empty()) return usage();

    auto wanted = [&only](const std::string& name) {
        return only.empty() || only.find("," + name + ",") != std::string::npos;
    };
    bool ok = true;
    std::vector<artwork::IndexedImage> pests;
    for (const artwork::PestPicture& p : artwork::pest_pictures())
        pests.push_back(artwork::render_pest(p));
    std::vector<artwork::IndexedImage> swatches;
    for (int zone = 1; zone <= 6; ++zone)
        swatches.push_back(artwork::render_zone_swatch(zone));
    const artwork::IndexedImage icon = artwork::render_icon();
    const artwork::IndexedImage about_picture = artwork::render_about();

    if (!bitmaps.empty()) {
        std::error_code error;
        std::filesystem::create_directories(bitmaps, error);
        for (size_t i = 0; i < pests.size(); ++i)
            ok = save(bitmaps / (std::string(artwork::pest_pictures()[i].name) + ".bmp"), pests[i]) && ok;
        for (size_t i = 0; i < swatches.size(); ++i)
            ok = save(bitmaps / ("ZONE" + std::to_string(i + 1) + "BMP.bmp"), swatches[i]) && ok;
        ok = save(bitmaps / "yardoicon.bmp", icon) && ok;
    }
    if (!about.empty()) ok = save(about, about_picture) && ok;
    if (!contact_sheet.empty()) {
        std::vector<artwork::SheetEntry> entries;
        for (size_t i = 0; i < pests.size(); ++i) {
            const artwork::PestPicture& p = artwork::pest_pictures()[i];
            if (!wanted(p.name)) continue;
            entries.push_back({ std::string(p.name) + "  " + describe(pests[i]) + "\n" + p.pest, &pests[i],
                                artwork::kShownWidth, artwork::kShownHeight });
        }
        if (!artwork::write_contact_sheet(contact_sheet, entries, 6, scale)) {
            std::fprintf(stderr, "tilvara_artwork_gen: cannot write %s\n", contact_sheet.c_str());
            ok = false;
        }
    }
    if (!extras_sheet.empty()) {
        std::vector<artwork::SheetEntry> entries;
        for (size_t i = 0; i < swatches.size(); ++i) {
            const std::string name = "ZONE" + std::to_string(i + 1) + "BMP";
            if (wanted(name)) entries.push_back({ name + "\n" + describe(swatches[i]), &swatches[i] });
        }
        if (wanted("yardoicon")) entries.push_back({ "yardoicon\n" + describe(icon), &icon });
        if (wanted("about")) entries.push_back({ "about.bmp\n" + describe(about_picture), &about_picture });
        if (!artwork::write_contact_sheet(extras_sheet, entries, 4, scale)) {
            std::fprintf(stderr, "tilvara_artwork_gen: cannot write %s\n", extras_sheet.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    // Let the leak checker of sanitized builds see a clean exit: the toy font API keeps its faces
    // in caches until these are reset.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
