// The six planting-zone fills, the same as the zone swatches' (tools/artwork/zone_fills.h): the
// colour of pixel (x, y) of a picture filled for zone k, x and y counted from the picture's
// top-left corner, y downwards, both from 0.

export const GREEN = [32, 168, 48];
export const BLACK = [0, 0, 0];
export const YELLOW = [255, 224, 0];
export const RED = [208, 32, 32];

const CHECK_SIZE = 4;   // zone 1: square checks, CHECK_SIZE pixels a side
const DOT_PITCH = 6;    // zones 2 and 6: one dot per DOT_PITCH x DOT_PITCH cell
const DOT_OFFSET = 2;   // the dot's top-left corner inside its cell
const DOT_SIZE = 2;     // the dot is DOT_SIZE x DOT_SIZE pixels
const STRIPE_WIDTH = 4; // zone 4: diagonal stripes, STRIPE_WIDTH steps of x + y each

// Odd rows of dot cells are shifted right by half a pitch, so the dots sit in a staggered grid.
function isDot(x, y) {
    const row = Math.trunc(y / DOT_PITCH);
    const sx = x + (row % 2) * (DOT_PITCH / 2);
    const cx = sx % DOT_PITCH;
    const cy = y % DOT_PITCH;
    return cx >= DOT_OFFSET && cx < DOT_OFFSET + DOT_SIZE && cy >= DOT_OFFSET && cy < DOT_OFFSET + DOT_SIZE;
}

// zone is 1 to 6; x, y >= 0. Any other zone gives black.
export function zoneFill(zone, x, y) {
    switch (zone) {
    case 1: return (Math.trunc(x / CHECK_SIZE) + Math.trunc(y / CHECK_SIZE)) % 2 === 1 ? BLACK : GREEN;
    case 2: return isDot(x, y) ? BLACK : GREEN;
    case 3: return GREEN;
    case 4: return Math.trunc((x + y) / STRIPE_WIDTH) % 2 === 0 ? YELLOW : GREEN;
    case 5: return YELLOW;
    case 6: return isDot(x, y) ? YELLOW : RED;
    default: return BLACK;
    }
}
