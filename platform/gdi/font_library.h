// Finds the face for a logical font and realises it at a pixel size; caches both.
//
// The faces the program names map to the fonts the set-up installs: "System" -> Liberation Sans
// Bold with a 16-pixel cell, "Helv" / "MS Sans Serif" / "Arial" -> Liberation Sans, "Tms Rmn" /
// "Times New Roman" -> Liberation Serif, "Courier" / "Courier New" -> Liberation Mono,
// "Fixedsys" / "Terminal" -> DejaVu Sans Mono. Other names go to fontconfig as they are; an empty
// name picks by the pitch and family bits. Sizes follow LOGFONT: a negative height is the
// character (em) height in pixels, a positive one the cell height, 0 a default.
#pragma once
#include "gdi/font.h"
#include <map>
#include <memory>
#include <string>

namespace platform::gdi {

class FontLibrary {
  public:
    static FontLibrary& the();

    // scale: device pixels per logical unit (1 for MM_TEXT). Never null: a face that cannot be
    // found falls back to the default sans.
    std::shared_ptr<const Font> realize(const LOGFONT& lf, double scale = 1.0);

    // The LOGFONT of the system font (SYSTEM_FONT).
    static LOGFONT system_logfont();

  private:
    struct FaceFile {
        std::string path;
        int index { 0 };
        std::string family;
    };
    FaceFile find_face(const std::string& family, bool bold, bool italic);
    cairo_font_face_t* face_for(const FaceFile& file);

    std::map<std::string, FaceFile> m_files;
    std::map<std::string, FontFacePtr> m_faces;
    std::map<std::string, std::shared_ptr<const Font>> m_fonts;
};

} // namespace platform::gdi
