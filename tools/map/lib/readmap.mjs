// Reading the zone map back: the pixels of an 8-bit BMP such as data/usa.bmp, and the zone its fills
// show around a pixel. Plain Node, no packages.
import { zoneFill, BLACK as BLACK_INK, GREEN, YELLOW, RED } from './fills.mjs';

// { width, height, rgb(x, y) -> [r, g, b] } of an uncompressed 8-bit BMP, rows bottom-up or top-down.
export function readBmp8(data) {
    if (data.toString('latin1', 0, 2) !== 'BM') throw new Error('not a BMP');
    const offset = data.readUInt32LE(10);
    const width = data.readInt32LE(18);
    const rawHeight = data.readInt32LE(22);
    if (data.readUInt16LE(28) !== 8 || data.readUInt32LE(30) !== 0) throw new Error('not an uncompressed 8-bit BMP');
    const colours = data.readUInt32LE(46) || 256;
    const table = [];
    for (let i = 0; i < colours; i++) {
        const at = 14 + data.readUInt32LE(14) + 4 * i;
        table.push([data[at + 2], data[at + 1], data[at]]);
    }
    const height = Math.abs(rawHeight);
    const stride = (width + 3) & ~3;
    const rgb = (x, y) => {
        const row = rawHeight > 0 ? height - 1 - y : y;
        return table[data[offset + row * stride + x]];
    };
    return { width, height, rgb };
}

function sameColour(a, b) {
    return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

// The fills are patterns anchored to the picture's pixel grid, so at a known position each fill
// predicts the colour of every pixel, and the zone shown around (x, y) is the fill whose prediction
// the pixels there match best. The window is the square of RADIUS pixels either side of (x, y): every
// 5 x 5 square holds a dot of the dotted fills and both colours of the checks and the stripes, so a
// window of one zone's fill matches that fill alone. Where the window holds fewer than MIN_FILL
// pixels of a fill colour other than black (a station by the sea or on a coast), it grows, up to
// MAX_RADIUS, so that the nearest pixels of land are read.
//
// Each pixel scores +1 for a fill that has its colour there and -1 for one that has another, weighted
// 1 / (1 + d^2) by its distance d from (x, y), with two exceptions for black, which is also the colour
// of the state borders and coasts: a black pixel where a fill has another colour may be an outline and
// scores 0, and a black pixel where a fill has black scores +1 only when the fill's whole black patch
// around it (its dot or check within the 3 x 3 pixels around it) is black, else 0 (a 1-pixel line
// does not make a dot). The sea and the frames' grey score nothing. 0 when nothing there is fill.
export const RADIUS = 2;
export const MAX_RADIUS = 6;
export const MIN_FILL = 8;

const FILL_COLOURS = [GREEN, YELLOW, RED];

function isFillColour(c) {
    return FILL_COLOURS.some((f) => sameColour(f, c));
}

function inside(map, x, y) {
    return x >= 0 && y >= 0 && x < map.width && y < map.height;
}

// 1 when the fill's whole black patch around (x, y) (its dot or check, within the 3 x 3 pixels around
// it) is black, else 0.
function blackPatch(map, zone, x, y) {
    let whole = true;
    for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
            const px = x + dx;
            const py = y + dy;
            if (!inside(map, px, py) || !sameColour(zoneFill(zone, px, py), BLACK_INK)) continue;
            const c = map.rgb(px, py);
            if (!sameColour(c, BLACK_INK)) whole = false;
        }
    }
    return whole ? 1 : 0;
}

// The radius of the window read around (x, y).
export function windowRadius(map, x, y) {
    let count = 0;
    let r = 0;
    const add = (px, py) => { if (inside(map, px, py) && isFillColour(map.rgb(px, py))) count++; };
    add(x, y);
    for (r = 1; r <= MAX_RADIUS; r++) {
        for (let d = -r; d <= r; d++) {
            add(x + d, y - r);
            add(x + d, y + r);
            if (d > -r && d < r) { add(x - r, y + d); add(x + r, y + d); }
        }
        if (r >= RADIUS && count >= MIN_FILL) return r;
    }
    return MAX_RADIUS;
}

function scoresWithin(map, x, y, r) {
    const score = [-Infinity, 0, 0, 0, 0, 0, 0];
    for (let dy = -r; dy <= r; dy++) {
        for (let dx = -r; dx <= r; dx++) {
            const px = x + dx;
            const py = y + dy;
            if (!inside(map, px, py)) continue;
            const colour = map.rgb(px, py);
            const black = sameColour(colour, BLACK_INK);
            if (!black && !isFillColour(colour)) continue;
            const weight = 1 / (1 + dx * dx + dy * dy);
            for (let zone = 1; zone <= 6; zone++) {
                const predicted = zoneFill(zone, px, py);
                if (black) {
                    if (sameColour(predicted, BLACK_INK)) score[zone] += blackPatch(map, zone, px, py) * weight;
                } else {
                    score[zone] += sameColour(predicted, colour) ? weight : -weight;
                }
            }
        }
    }
    return score;
}

// The score of each zone 1 to 6 at (x, y) (index 0 unused). Where the best two are equal (an outline
// or the sea hides the only dots the window could show), the window grows until they differ.
export function zoneScores(map, x, y) {
    return readWindow(map, x, y).score;
}

// The scores and the radius of the window they were read in.
export function readWindow(map, x, y) {
    let score = null;
    let r = windowRadius(map, x, y);
    for (; r <= MAX_RADIUS; r++) {
        score = scoresWithin(map, x, y, r);
        const sorted = score.slice(1).sort((a, b) => b - a);
        if (sorted[0] !== sorted[1]) break;
    }
    return { score, radius: Math.min(r, MAX_RADIUS) };
}

export function zoneAt(map, x, y) {
    const score = zoneScores(map, x, y);
    let best = 0;
    for (let zone = 1; zone <= 6; zone++) if (score[zone] > 0 && (best === 0 || score[zone] > score[best])) best = zone;
    return best;
}
