#include "controls/scroll_geometry.h"
#include <algorithm>

namespace platform::controls {

ScrollGeometry::ScrollGeometry(int length, int thickness) : m_length(std::max(length, 0)) {
    thickness = std::max(thickness, 0);
    m_arrow = std::min(thickness, m_length / 2);
    // The thumb's two outer lines overlap the arrows' lines at the ends of its travel.
    int room = m_length - 2 * (m_arrow - 1);
    m_thumb = (m_arrow > 0 && room >= thickness && thickness > 2) ? thickness : 0;
}

int ScrollGeometry::travel() const {
    if (!m_thumb) return 0;
    return std::max(0, m_length - 2 * (m_arrow - 1) - m_thumb);
}

int ScrollGeometry::thumb_start(int pos, int min, int max) const {
    if (max < min) std::swap(min, max);
    int range = max - min;
    if (range == 0) return first_thumb_start();
    pos = std::clamp(pos, min, max);
    long long offset = static_cast<long long>(pos - min) * travel();
    // Rounded to the nearest pixel, so that both ends of the range reach both ends of the track.
    return first_thumb_start() + static_cast<int>((offset + range / 2) / range);
}

int ScrollGeometry::position_at(int start, int min, int max) const {
    if (max < min) std::swap(min, max);
    int t = travel();
    if (t <= 0 || max == min) return min;
    int offset = std::clamp(start - first_thumb_start(), 0, t);
    long long range = static_cast<long long>(max) - min;
    return min + static_cast<int>((offset * range + t / 2) / t);
}

ScrollPart ScrollGeometry::hit(int p, int thumb_start, bool has_thumb) const {
    if (p < 0 || p >= m_length) return ScrollPart::None;
    if (p < m_arrow) return ScrollPart::LineUp;
    if (p >= m_length - m_arrow) return ScrollPart::LineDown;
    if (!has_thumb || !m_thumb) return ScrollPart::None;
    if (p < thumb_start) return ScrollPart::PageUp;
    if (p < thumb_start + m_thumb) return ScrollPart::Thumb;
    return ScrollPart::PageDown;
}

} // namespace platform::controls
