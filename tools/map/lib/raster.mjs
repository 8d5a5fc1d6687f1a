// Rasterising projected geometry into a pixel grid: polygons by a scanline fill that samples pixel
// centres with the even-odd rule, lines one pixel wide.
import { geoPath } from 'd3-geo';

// Projects a GeoJSON object and returns its paths in pixel coordinates: an array of rings (or
// polylines), each an array of [x, y].
export function projectPaths(projection, object) {
    const paths = [];
    let current = null;
    const context = {
        moveTo(x, y) { current = [[x, y]]; paths.push(current); },
        lineTo(x, y) { current.push([x, y]); },
        closePath() { current = null; },
        arc() {},
    };
    geoPath(projection, context)(object);
    return paths.filter((p) => p.length > 1);
}

// Calls set(x, y) for each pixel whose centre lies inside the rings (even-odd), within clip
// { x0, y0, x1, y1 } (x1, y1 exclusive).
export function fillRings(rings, clip, set) {
    let minY = Infinity;
    let maxY = -Infinity;
    for (const ring of rings) for (const [, y] of ring) { minY = Math.min(minY, y); maxY = Math.max(maxY, y); }
    const yStart = Math.max(clip.y0, Math.floor(minY - 0.5));
    const yEnd = Math.min(clip.y1 - 1, Math.ceil(maxY + 0.5));
    const xs = [];
    for (let py = yStart; py <= yEnd; py++) {
        const cy = py + 0.5;
        xs.length = 0;
        for (const ring of rings) {
            const n = ring.length;
            for (let i = 0, j = n - 1; i < n; j = i++) {
                const [xa, ya] = ring[j];
                const [xb, yb] = ring[i];
                if ((ya <= cy && yb > cy) || (yb <= cy && ya > cy)) xs.push(xa + ((cy - ya) / (yb - ya)) * (xb - xa));
            }
        }
        xs.sort((a, b) => a - b);
        for (let k = 0; k + 1 < xs.length; k += 2) {
            // Pixel px is inside when its centre px + 0.5 lies in [xs[k], xs[k + 1]).
            const from = Math.max(clip.x0, Math.ceil(xs[k] - 0.5));
            const to = Math.min(clip.x1 - 1, Math.ceil(xs[k + 1] - 0.5) - 1);
            for (let px = from; px <= to; px++) set(px, py);
        }
    }
}

// Calls set(x, y) for the pixels of a polyline, one pixel wide (Bresenham between the pixels that
// hold the vertices), within clip.
export function strokePath(path, clip, set) {
    const put = (x, y) => {
        if (x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1) set(x, y);
    };
    for (let i = 0; i + 1 < path.length; i++) {
        let x0 = Math.floor(path[i][0]);
        let y0 = Math.floor(path[i][1]);
        const x1 = Math.floor(path[i + 1][0]);
        const y1 = Math.floor(path[i + 1][1]);
        const dx = Math.abs(x1 - x0);
        const dy = -Math.abs(y1 - y0);
        const sx = x0 < x1 ? 1 : -1;
        const sy = y0 < y1 ? 1 : -1;
        let err = dx + dy;
        for (;;) {
            put(x0, y0);
            if (x0 === x1 && y0 === y1) break;
            const e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
    }
}
