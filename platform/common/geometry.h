// Rectangles and regions inside the platform: right and bottom exclusive, as RECT.
#pragma once
#include <algorithm>
#include <vector>

namespace platform {

// Half-open integer rectangles and the pixel sets built from them; a rectangle whose edges meet or
// cross counts as empty. Region keeps a list of non-empty rectangles that do not overlap: adding
// first cuts the new area out of the old ones, so a pixel is held once however often it is added.
// Rect operations return new values, while the edits of Region change it in place.
struct Point {
    int x { 0 };
    int y { 0 };
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect translated(int dx, int dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }
    Rect intersected(const Rect& o) const {
        Rect r { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                 std::min(bottom, o.bottom) };
        // Crossed edges collapse to the zero rectangle, so all empty intersections compare equal.
        return r.empty() ? Rect {} : r;
    }
    Rect united(const Rect& o) const {
        // An empty operand is left out, which lets bounds() start from a zero rectangle without
        // stretching the result to the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        return { std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                 std::max(bottom, o.bottom) };
    }
    bool operator==(const Rect&) const = default;
};

// A set of pixels as disjoint rectangles.
class Region {
  public:
    Region() = default;
    explicit Region(const Rect& r) {
        if (!r.empty()) m_rects.push_back(r);
    }

    const std::vector<Rect>& rects() const { return m_rects; }
    bool empty() const { return m_rects.empty(); }
    Rect bounds() const {
        Rect b;
        for (auto& r : m_rects)
            b = b.united(r);
        return b;
    }
    void clear() { m_rects.clear(); }

    void add(const Rect& r) {
        if (r.empty()) return;
        subtract(r);
        m_rects.push_back(r);
    }
    // Cuts each overlapped rectangle into up to four pieces: full-width strips above and below the
    // cut, then the left and right remains beside it. Taking { 3, 3, 6, 6 } from { 0, 0, 10, 10 }
    // leaves { 0, 0, 10, 3 }, { 0, 6, 10, 10 }, { 0, 3, 3, 6 } and { 6, 3, 10, 6 }.
    void subtract(const Rect& cut) {
        if (cut.empty()) return;
        std::vector<Rect> out;
        out.reserve(m_rects.size() + 4);
        for (auto& r : m_rects) {
            Rect i = r.intersected(cut);
            if (i.empty()) {
                out.push_back(r);
                continue;
            }
            if (r.top < i.top) out.push_back({ r.left, r.top, r.right, i.top });
            if (i.bottom < r.bottom) out.push_back({ r.left, i.bottom, r.right, r.bottom });
            if (r.left < i.left) out.push_back({ r.left, i.top, i.left, i.bottom });
            if (i.right < r.right) out.push_back({ i.right, i.top, r.right, i.bottom });
        }
        m_rects = std::move(out);
    }
    void intersect(const Rect& clip) {
        std::vector<Rect> out;
        for (auto& r : m_rects) {
            Rect i = r.intersected(clip);
            if (!i.empty()) out.push_back(i);
        }
        m_rects = std::move(out);
    }
    void add(const Region& o) {
        for (auto& r : o.m_rects)
            add(r);
    }
    void translate(int dx, int dy) {
        for (auto& r : m_rects)
            r = r.translated(dx, dy);
    }

  private:
    std::vector<Rect> m_rects;
};

} // namespace platform
