/*
 * Collects the face names for the font dialog from two sources: the families fontconfig lists, and
 * a few old names that gdi still answers to. Both come out as plain strings, and merge_face_names
 * joins such lists and removes repeats. installed_families also uses it to tidy its own result.
 */
#include "commdlg/font_families.h"
#include "gdi/font_library.h"
#include "kernel/ansi_case.h"
#include <algorithm>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace platform::commdlg {

namespace {

// Fontconfig objects have their own release calls; with these deleters each early return in
// installed_families frees what was made so far.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

bool usable_face_name(const std::string& name) {
    // 31 characters and a terminating zero fill the LOGFONT's 32-byte field.
    if (name.empty() || name.size() > 31) return false;
    // Read as unsigned, so bytes above 0x7F compare as large values instead of negative ones.
    for (unsigned char c : name)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

} // namespace

std::vector<std::string> installed_families(bool fixed_pitch_only) {
    std::vector<std::string> out;
    if (!FcInit()) return out;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    if (!pattern) return out;
    // An empty pattern matches all fonts; this narrows it to monospaced ones.
    if (fixed_pitch_only) FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!objects) return out;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts) return out;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        // A font may carry several family names ("DejaVu Sans", "DejaVu Sans Condensed").
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
            // The string belongs to the font set, so it is copied before the set is freed.
            std::string name(reinterpret_cast<const char*>(family));
            if (usable_face_name(name)) out.push_back(std::move(name));
        }
    }
    // Different patterns can name the same family; merging with an empty list sorts the names and
    // drops the repeats.
    return merge_face_names(std::move(out), {});
}

std::vector<std::string> mapped_faces(bool fixed_pitch_only) {
    std::vector<std::string> out;
    for (const char* name : { "Courier", "Helv", "System", "Tms Rmn" }) {
        LOGFONT lf {};
        std::strcpy(lf.lfFaceName, name);
        // gdi keeps the name of a face it maps; one it does not map comes back as the family found.
        auto font = gdi::FontLibrary::the().realize(lf);
        if (!font || !ansi::equal_nocase(font->face_name(), name)) continue;
        if (fixed_pitch_only && !font->fixed_pitch()) continue;
        out.push_back(name);
    }
    return out;
}

std::vector<std::string> merge_face_names(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    // unique drops only neighbours, so equal names must first be sorted together. The sort is
    // stable and a's names come first, so a's spelling wins: "Courier" in a and "COURIER" in b
    // leave "Courier".
    std::stable_sort(a.begin(), a.end(), [](const std::string& x, const std::string& y) {
        return ansi::compare_nocase(x, y) < 0;
    });
    a.erase(std::unique(a.begin(), a.end(),
                        [](const std::string& x, const std::string& y) { return ansi::equal_nocase(x, y); }),
            a.end());
    return a;
}

} // namespace platform::commdlg
