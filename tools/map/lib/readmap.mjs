// Reading the zone map back: the pixels of an 8-bit BMP such as data/usa.bmp, and the zone its fills
// show around a pixel. Plain Node, no packages.
import { zoneFill, BLACK as BLACK_INK, GREEN, YELLOW, RED } from './fills.mjs';

const FILL_COLOURS = [GREEN, BLACK_INK, YELLOW, RED];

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

// The zones one pixel's colour is compatible with: those whose fill has that colour there.
function sameColour(a, b) {
    return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

// A fill cannot be told from one pixel (a green pixel may belong to four of the six fills), so the
// zone shown at (x, y) is the zone whose fill best matches the pixels around it: each pixel within
// WINDOW of (x, y) in both directions votes, with a weight that falls off with its distance, for
// every zone whose fill has that pixel's colour there and against every zone whose fill has another
// colour there. Black is also the colour of the state borders and coasts: a black pixel votes for a
// fill only when all the pixels beside it that the fill has black are black too (a whole dot, a whole
// check), so that a border does not read as dots or checks, and never votes against one; the sea
// votes for nothing. 0 when nothing there matches any fill. The 7 x 7 window holds at least one dot
// of the dotted fills and both colours of the checks and the stripes.
export const WINDOW = 3;

function blackOfFill(map, zone, x, y) {
    for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
            const px = x + dx;
            const py = y + dy;
            if (px < 0 || py < 0 || px >= map.width || py >= map.height) continue;
            if (sameColour(zoneFill(zone, px, py), BLACK_INK) && !sameColour(map.rgb(px, py), BLACK_INK)) return false;
        }
    }
    return true;
}

export function zoneAt(map, x, y) {
    const score = [0, 0, 0, 0, 0, 0, 0];
    for (let dy = -WINDOW; dy <= WINDOW; dy++) {
        for (let dx = -WINDOW; dx <= WINDOW; dx++) {
            const px = x + dx;
            const py = y + dy;
            if (px < 0 || py < 0 || px >= map.width || py >= map.height) continue;
            const colour = map.rgb(px, py);
            if (!FILL_COLOURS.some((c) => sameColour(c, colour))) continue;
            const black = sameColour(colour, BLACK_INK);
            const weight = 1 / (1 + dx * dx + dy * dy) ** 2;
            for (let zone = 1; zone <= 6; zone++) {
                if (sameColour(zoneFill(zone, px, py), colour)) {
                    if (!black || blackOfFill(map, zone, px, py)) score[zone] += weight;
                } else if (!black) {
                    score[zone] -= weight;
                }
            }
        }
    }
    let best = 0;
    for (let zone = 1; zone <= 6; zone++) if (score[zone] > score[best]) best = zone;
    return best;
}
