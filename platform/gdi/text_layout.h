// Breaking text into lines as DrawText does: at line ends, and at spaces when words would run
// past a width; '&' prefixes marking mnemonic characters; tab stops. Pure, so that it can be
// tested without a device.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gdi {

struct TextLine {
    std::string text;            // prefixes removed, tabs kept
    int width { 0 };             // in pixels, tabs expanded when asked
    std::vector<int> underlined; // indices into text of mnemonic characters
};

struct TextLayoutOptions {
    bool single_line { false };
    bool word_break { false };
    bool expand_tabs { false };
    bool prefixes { true };
    int tab_width { 64 }; // pixels between tab stops
    int max_width { 0 };  // for word_break
};

using CharWidth = std::function<int(unsigned char)>;

// x of each character of line's text (and its end) from the line's start.
std::vector<int> char_positions(std::string_view text, const TextLayoutOptions& options,
                                const CharWidth& width);
std::vector<TextLine> layout_text(std::string_view text, const TextLayoutOptions& options,
                                  const CharWidth& width);

} // namespace platform::gdi
