// tilvara_icon_png: turns the program's icon, a BMP file, into PNG files at the sizes a desktop's
// icon theme asks for.
//
//   tilvara_icon_png ICON.bmp SIZE=OUT.png [SIZE=OUT.png ...]
//
// Each OUT.png is SIZE x SIZE pixels (1 .. 1024), scaled from the icon by nearest neighbour;
// missing folders on the way to it are made.
#include "bmp_reader.h"
#include "png_writer.h"
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMaxSize = 1024;

int usage() {
    std::fprintf(stderr, "usage: tilvara_icon_png ICON.bmp SIZE=OUT.png [SIZE=OUT.png ...]\n");
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "tilvara_icon_png: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return fail(std::string("cannot open ") + argv[1]);
    std::vector<std::uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    auto read = icons::read_bmp(bytes);
    if (auto* error = std::get_if<std::string>(&read)) return fail(std::string(argv[1]) + ": " + *error);
    const auto& icon = std::get<icons::Image>(read);

    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        size_t eq = arg.find('=');
        int size = 0;
        if (eq == std::string_view::npos || eq + 1 == arg.size()) return usage();
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + eq, size);
        if (ec != std::errc {} || end != arg.data() + eq || size < 1 || size > kMaxSize)
            return fail("bad size in " + std::string(arg));
        std::filesystem::path out(arg.substr(eq + 1));
        std::error_code fs_error;
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), fs_error);
        if (fs_error) return fail("cannot make " + out.parent_path().string() + ": " + fs_error.message());
        std::string error = icons::write_png(icons::scale_nearest(icon, size), out.string());
        if (!error.empty()) return fail(error);
    }
    return 0;
}
