// Where the parts of a scroll bar lie along its axis, and how the thumb's place maps to a scroll
// position and back. Pure arithmetic, shared by window scroll bars and scroll-bar controls.
//
// Along the axis a bar of length L has an arrow box at each end (its last pixel the black line
// towards the track), the track between them, and a square thumb whose outer lines overlap the
// arrows' lines at the two ends of its travel:
//
//   [0, arrow)  line up/left      [L - arrow, L)  line down/right
//   thumb starts in [arrow - 1, L - arrow - thumb + 1]
#pragma once

namespace platform::controls {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

class ScrollGeometry {
  public:
    // length along the axis, thickness across it. Arrows shrink on a bar shorter than two of
    // them; the thumb goes when it does not fit between the arrows.
    ScrollGeometry(int length, int thickness);

    int length() const { return m_length; }
    int arrow() const { return m_arrow; }
    int thumb() const { return m_thumb; } // 0: the bar has no room for a thumb
    // How far the thumb's start can move.
    int travel() const;
    int first_thumb_start() const { return m_arrow - 1; }

    // The thumb's start for pos in [min, max]; pos outside is clamped. An empty range puts it
    // at the first place.
    int thumb_start(int pos, int min, int max) const;
    // The position whose thumb start is nearest to start, clamped to [min, max].
    int position_at(int start, int min, int max) const;
    // The part under pixel p, for a thumb starting at thumb_start (ignored without a thumb).
    ScrollPart hit(int p, int thumb_start, bool has_thumb) const;

  private:
    int m_length { 0 };
    int m_arrow { 0 };
    int m_thumb { 0 };
};

} // namespace platform::controls
