// Generates the planting-zone map of the United States, data/usa.bmp: each land pixel filled with
// the fill of its planting zone, interpolated from the measured freeze dates of the weather stations
// around it, state outlines drawn, Alaska and Hawaii as insets. See README.md.
//
//   node generate.mjs [--out FILE] [--preview FILE.png [--zoom N] [--dialog]] [--report]
//
// --preview also writes the picture as a PNG, --zoom times as large; --dialog outlines, on the
// preview only, where the Planting Zones dialog covers the map; --report prints, for each station,
// its zone and the zone of its pixel where they differ.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import * as topojson from 'topojson-client';
import { geoAlbers, geoConicEqualArea } from 'd3-geo';
import { encodeBmp8 } from './lib/bmp.mjs';
import { encodePng } from './lib/png.mjs';
import { fillRings, projectPaths, strokePath } from './lib/raster.mjs';
import { zoneFill, GREEN, BLACK, YELLOW, RED } from './lib/fills.mjs';
import { drawText } from './lib/font.mjs';
import { readStations, zoneOfDay } from './lib/stations.mjs';
import { conicEqualArea } from './lib/conic.mjs';
import { MAX_RADIUS, readWindow, zoneScores } from './lib/readmap.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);

// The picture fills the zone-map window's client area: 640 by 441 pixels (the window is 648 by 468
// with a 4-pixel frame and a caption that puts its client 23 pixels down).
const WIDTH = 640;
const HEIGHT = 441;

// Where each part goes, in picture pixels: [[left, top], [right, bottom]]. The Planting Zones
// dialog, open at the bottom of the screen, covers the picture from about row 311 down (see
// README.md), so the lower 48 states keep above row 300, and the legend and the insets sit in the
// free column to the right of them.
const LOWER48_BOX = [[4, 4], [476, 298]];
const LEGEND_BOX = [[486, 4], [636, 112]];
const ALASKA_BOX = [[486, 118], [636, 206]];
const HAWAII_BOX = [[520, 216], [636, 282]];

const SEA = [222, 234, 242];
const OUTLINE = BLACK;
const INSET_FRAME = [96, 96, 96];

const STATE_ALASKA = '02';
const STATE_HAWAII = '15';
// Outside the fifty states and the District of Columbia: American Samoa, Guam, the Northern
// Mariana Islands, Puerto Rico and the U.S. Virgin Islands.
const NOT_DRAWN = new Set(['60', '66', '69', '72', '78']);

// The postal codes the freeze normals name the states by, by the boundaries' state code.
const POSTAL = {
    '01': 'AL', '02': 'AK', '04': 'AZ', '05': 'AR', '06': 'CA', '08': 'CO', '09': 'CT', '10': 'DE', '11': 'DC', '12': 'FL',
    '13': 'GA', '15': 'HI', '16': 'ID', '17': 'IL', '18': 'IN', '19': 'IA', '20': 'KS', '21': 'KY', '22': 'LA', '23': 'ME',
    '24': 'MD', '25': 'MA', '26': 'MI', '27': 'MN', '28': 'MS', '29': 'MO', '30': 'MT', '31': 'NE', '32': 'NV', '33': 'NH',
    '34': 'NJ', '35': 'NM', '36': 'NY', '37': 'NC', '38': 'ND', '39': 'OH', '40': 'OK', '41': 'OR', '42': 'PA', '44': 'RI',
    '45': 'SC', '46': 'SD', '47': 'TN', '48': 'TX', '49': 'UT', '50': 'VT', '51': 'VA', '53': 'WA', '54': 'WV', '55': 'WI',
    '56': 'WY',
};

// The interpolation (README.md): a land pixel's date is the mean of the dates of the NEAREST
// stations of its own state nearest to the pixel's centre, weighted by 1 / distance^POWER, the
// distance in pixels of the map (so in the lower 48 about 9.9 km a pixel), softened by SOFTEN
// pixels so that a station right at the centre does not take all the weight. A state with no
// station of its own (the District of Columbia) takes the nearest of its part of the map.
const NEAREST = 6;
const POWER = 3;
const SOFTEN = 0.5;
// A pixel within OWN_RADIUS pixels of a station of its state takes the date of the nearest such
// station: each station is drawn over about 20 px around it, large enough for its fill to be seen.
const OWN_RADIUS = 2.5;

function parseArgs(argv) {
    const args = { out: join(here, '..', '..', 'data', 'usa.bmp'), layout: join(here, 'data', 'layout.json'), preview: null, zoom: 1, dialog: false, report: false };
    for (let i = 0; i < argv.length; i++) {
        const a = argv[i];
        if (a === '--out') args.out = argv[++i];
        else if (a === '--layout') args.layout = argv[++i];
        else if (a === '--preview') args.preview = argv[++i];
        else if (a === '--zoom') args.zoom = Number(argv[++i]);
        else if (a === '--dialog') args.dialog = true;
        else if (a === '--report') args.report = true;
        else throw new Error(`unknown argument ${a}`);
    }
    return args;
}

function multiPoint(points) {
    return { type: 'MultiPoint', coordinates: points };
}

// A d3-geo conic projection's parameters, for lib/conic.mjs.
function projectionParameters(projection) {
    return { rotate: projection.rotate(), center: projection.center(), parallels: projection.parallels(), scale: projection.scale(), translate: projection.translate() };
}

function boxClip([[x0, y0], [x1, y1]]) {
    return { x0, y0, x1, y1 };
}

function main() {
    const args = parseArgs(process.argv.slice(2));
    const us = JSON.parse(readFileSync(require.resolve('us-atlas/counties-10m.json'), 'utf8'));
    const allStates = topojson.feature(us, us.objects.states).features.filter((s) => !NOT_DRAWN.has(s.id));

    const isLower48 = (id) => id !== STATE_ALASKA && id !== STATE_HAWAII;
    const lower48 = { type: 'FeatureCollection', features: allStates.filter((s) => isLower48(s.id)) };
    const projLower48 = geoAlbers().precision(0).fitExtent(LOWER48_BOX, lower48);
    // Alaska without the far end of the Aleutians; Hawaii's eight main islands.
    const projAlaska = geoConicEqualArea().rotate([154, 0]).center([-2, 58.5]).parallels([55, 65]).precision(0)
        .fitExtent(ALASKA_BOX, multiPoint([[-168, 54], [-141, 70.5], [-130, 54.5], [-168, 66], [-162, 71.3], [-156, 71.4], [-141, 60]]));
    const projHawaii = geoConicEqualArea().rotate([157, 0]).center([-3, 19.9]).parallels([8, 18]).precision(0)
        .fitExtent(HAWAII_BOX, multiPoint([[-160.3, 22.3], [-159.3, 22.25], [-154.8, 19.5], [-155.7, 18.9], [-156.1, 20.3]]));
    const parts = [
        { name: 'lower 48', states: (id) => isLower48(id), projection: projLower48, clip: { x0: 0, y0: 0, x1: WIDTH, y1: HEIGHT }, frame: null },
        { name: 'Alaska', states: (id) => id === STATE_ALASKA, projection: projAlaska, clip: boxClip(ALASKA_BOX), frame: ALASKA_BOX },
        { name: 'Hawaii', states: (id) => id === STATE_HAWAII, projection: projHawaii, clip: boxClip(HAWAII_BOX), frame: HAWAII_BOX },
    ];
    for (const part of parts) part.plain = conicEqualArea(projectionParameters(part.projection));

    // Which state each pixel lies in (-1 for the sea and outside the map), by its centre.
    const stateAt = new Int16Array(WIDTH * HEIGHT).fill(-1);
    const stateCodes = allStates.map((s) => s.id);
    parts.forEach((part, p) => {
        allStates.forEach((st, i) => {
            if (!part.states(st.id)) return;
            fillRings(projectPaths(part.projection, st), part.clip, (x, y) => { stateAt[y * WIDTH + x] = i; });
        });
    });

    // The stations, placed on the picture by the projection of their part.
    const stations = readStations();
    const partOfState = (postal) => (postal === 'AK' ? 1 : postal === 'HI' ? 2 : 0);
    const placed = parts.map(() => []);
    for (const s of stations) {
        const p = partOfState(s.state);
        const [x, y] = parts[p].projection([s.lon, s.lat]);
        const mine = parts[p].plain([s.lon, s.lat]);
        if (Math.abs(mine[0] - x) > 1e-6 || Math.abs(mine[1] - y) > 1e-6) throw new Error(`lib/conic.mjs disagrees with d3-geo at ${s.id}`);
        placed[p].push({ ...s, x, y });
    }
    const candidates = stateCodes.map((code, i) => {
        const p = parts.findIndex((part) => part.states(code));
        if (p < 0) return [];
        const own = placed[p].filter((s) => s.state === POSTAL[code]);
        return own.length ? own : placed[p];
    });

    // Zones per pixel (0 = sea or outside).
    const zone = new Uint8Array(WIDTH * HEIGHT);
    const nearest = [];
    for (let y = 0; y < HEIGHT; y++) {
        for (let x = 0; x < WIDTH; x++) {
            const st = stateAt[y * WIDTH + x];
            if (st < 0) continue;
            nearest.length = 0;
            for (const s of candidates[st]) {
                const d2 = (s.x - x - 0.5) ** 2 + (s.y - y - 0.5) ** 2;
                if (nearest.length < NEAREST || d2 < nearest[nearest.length - 1].d2) {
                    let k = Math.min(nearest.length, NEAREST - 1);
                    while (k > 0 && nearest[k - 1].d2 > d2) k--;
                    nearest.splice(k, 0, { d2, doy: s.doy });
                    if (nearest.length > NEAREST) nearest.pop();
                }
            }
            if (nearest[0].d2 <= OWN_RADIUS * OWN_RADIUS) {
                zone[y * WIDTH + x] = zoneOfDay(nearest[0].doy);
                continue;
            }
            let sum = 0;
            let weights = 0;
            for (const { d2, doy } of nearest) {
                const w = 1 / (d2 + SOFTEN * SOFTEN) ** (POWER / 2);
                sum += w * doy;
                weights += w;
            }
            zone[y * WIDTH + x] = zoneOfDay(sum / weights);
        }
    }

    const palette = [SEA, GREEN, BLACK, YELLOW, RED, INSET_FRAME];
    const key = (rgb) => rgb.join(',');
    const indexOf = new Map(palette.map((rgb, i) => [key(rgb), i]));
    const pixels = new Uint8Array(WIDTH * HEIGHT);
    for (let y = 0; y < HEIGHT; y++) {
        for (let x = 0; x < WIDTH; x++) {
            const z = zone[y * WIDTH + x];
            pixels[y * WIDTH + x] = z ? indexOf.get(key(zoneFill(z, x, y))) : 0;
        }
    }
    const outline = indexOf.get(key(OUTLINE));
    const stateIds = new Set(allStates.map((s) => s.id));
    for (const part of parts) {
        const mesh = topojson.mesh(us, us.objects.states, (a, b) => stateIds.has(a.id) && part.states(a.id) && (a === b || (stateIds.has(b.id) && part.states(b.id))));
        for (const path of projectPaths(part.projection, mesh)) strokePath(path, part.clip, (x, y) => { pixels[y * WIDTH + x] = outline; });
        if (part.frame) {
            const [[x0, y0], [x1, y1]] = part.frame;
            const frame = indexOf.get(key(INSET_FRAME));
            const ring = [[x0, y0], [x1 - 1, y0], [x1 - 1, y1 - 1], [x0, y1 - 1], [x0, y0]];
            strokePath(ring, { x0: 0, y0: 0, x1: WIDTH, y1: HEIGHT }, (x, y) => { pixels[y * WIDTH + x] = frame; });
        }
    }

    drawLegend(pixels, indexOf.get(key(OUTLINE)), indexOf.get(key(INSET_FRAME)), (rgb) => indexOf.get(key(rgb)));

    // The pixels that the outlines, frames and legend took over keep their colour whatever the zone.
    const fixed = new Uint8Array(WIDTH * HEIGHT);
    for (let i = 0; i < WIDTH * HEIGHT; i++) {
        const z = zone[i];
        const x = i % WIDTH;
        const y = (i - x) / WIDTH;
        if (!z || pixels[i] !== indexOf.get(key(zoneFill(z, x, y)))) fixed[i] = 1;
    }
    const setZone = (i, z) => {
        zone[i] = z;
        if (!fixed[i]) pixels[i] = indexOf.get(key(zoneFill(z, i % WIDTH, Math.trunc(i / WIDTH))));
    };
    const postalIndex = new Map(stateCodes.map((code, i) => [POSTAL[code], i]));
    resolveStations(placed, parts, stateAt, postalIndex, zone, setZone, { width: WIDTH, height: HEIGHT, rgb: (x, y) => palette[pixels[y * WIDTH + x]] });

    writeFileSync(args.out, encodeBmp8(WIDTH, HEIGHT, pixels, palette));
    console.log(`wrote ${args.out} (${WIDTH} x ${HEIGHT})`);
    // Where each part lies and how it is projected, for the checks that place the stations on the
    // picture (test/).
    const layout = parts.map((part) => ({ name: part.name, clip: part.clip, projection: projectionParameters(part.projection) }));
    writeFileSync(args.layout, `${JSON.stringify(layout, null, 2)}\n`);

    if (args.report) {
        placed.forEach((list, p) => {
            for (const s of list) {
                const x = Math.floor(s.x);
                const y = Math.floor(s.y);
                const c = parts[p].clip;
                const z = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1 ? zone[y * WIDTH + x] : 'off the map';
                if (z !== s.zone) console.log(`${s.id} ${s.state} ${s.name.padEnd(30)} zone ${s.zone}, pixel ${x}, ${y}: ${z}`);
            }
        });
    }

    if (args.preview) {
        const rgb = new Uint8Array(WIDTH * HEIGHT * 3);
        for (let i = 0; i < WIDTH * HEIGHT; i++) rgb.set(palette[pixels[i]], i * 3);
        if (args.dialog) {
            for (const { rect, colour } of DIALOG_ESTIMATES) {
                const [x0, y0, x1, y1] = rect;
                const ring = [[x0, y0], [x1 - 1, y0], [x1 - 1, y1 - 1], [x0, y1 - 1], [x0, y0]];
                strokePath(ring, { x0: 0, y0: 0, x1: WIDTH, y1: HEIGHT }, (x, y) => rgb.set(colour, (y * WIDTH + x) * 3));
            }
        }
        const z = args.zoom;
        const big = new Uint8Array(WIDTH * z * HEIGHT * z * 3);
        for (let y = 0; y < HEIGHT * z; y++) {
            for (let x = 0; x < WIDTH * z; x++) {
                const from = (Math.trunc(y / z) * WIDTH + Math.trunc(x / z)) * 3;
                big.set(rgb.subarray(from, from + 3), (y * WIDTH * z + x) * 3);
            }
        }
        writeFileSync(args.preview, encodePng(WIDTH * z, HEIGHT * z, big));
        console.log(`wrote ${args.preview}`);
    }
}

// Each station's own neighbourhood: the pixels around its pixel that the map is read at
// (lib/readmap.mjs) should show its fill. The interpolation gives most of them the station's zone
// already; where they do not read as it (the station's patch is split with a station of another
// zone beside it, or lies on a coast), the pixels of the station's window take its zone: first the
// 3 x 3 pixels, then the 5 x 5, then the whole window, first those of its own state, then all of
// them, and then one pixel at a time, the nearest first. A change is kept only where it improves the
// stations whose windows it touches: more of them read right (a first-order station counts
// FIRST_ORDER_WEIGHT times), or as many and the others nearer to it (their zone's lead over the
// best other, counted up to MARGIN_CAP). So stations that compete for the same pixels are settled by
// how many of them the picture can show, not by the order they come in. Outline, frame and legend
// pixels keep their colour.
const FIRST_ORDER_WEIGHT = 6;
const PASSES = 4;
const MARGIN_CAP = 0.3;

function resolveStations(placed, parts, stateAt, postalIndex, zone, setZone, map) {
    const { width, height } = map;
    const stations = [];
    placed.forEach((list, p) => {
        const c = parts[p].clip;
        for (const s of list) {
            const x = Math.floor(s.x);
            const y = Math.floor(s.y);
            if (x < c.x0 || x >= c.x1 || y < c.y0 || y >= c.y1) continue;
            stations.push({ x, y, zone: s.zone, state: postalIndex.get(s.state), weight: s.id.startsWith('USW') ? FIRST_ORDER_WEIGHT : 1, ok: false });
        }
    });
    const at = new Map();
    for (const s of stations) {
        const k = s.y * width + s.x;
        if (!at.has(k)) at.set(k, []);
        at.get(k).push(s);
    }
    const near = (x, y, r) => {
        const found = [];
        for (let py = Math.max(0, y - r); py <= Math.min(height - 1, y + r); py++) {
            for (let px = Math.max(0, x - r); px <= Math.min(width - 1, x + r); px++) found.push(...(at.get(py * width + px) ?? []));
        }
        return found;
    };
    // How a station reads: whether it shows its zone, and by how much its zone's score leads the best
    // of the others (negative when another zone wins).
    const reading = (s) => {
        const score = zoneScores(map, s.x, s.y);
        let other = 0;
        for (let z = 1; z <= 6; z++) if (z !== s.zone) other = Math.max(other, score[z]);
        const margin = score[s.zone] - other;
        return { ok: margin > 0 && score[s.zone] > 0, margin };
    };
    // What a change is worth: the stations it makes read right, and then how near to reading right
    // the others come.
    const worth = (list, readings) => list.reduce((sum, t, k) => sum + t.weight * ((readings[k].ok ? 1000 : 0) + Math.min(readings[k].margin, MARGIN_CAP)), 0);
    for (const s of stations) Object.assign(s, reading(s));
    const tryChange = (s, pixels, r) => {
        const changes = [];
        for (const i of pixels) if (zone[i] !== s.zone) changes.push([i, zone[i]]);
        if (!changes.length) return false;
        const touched = near(s.x, s.y, r + MAX_RADIUS + 1);
        const before = worth(touched, touched);
        for (const [i] of changes) setZone(i, s.zone);
        const now = touched.map(reading);
        if (worth(touched, now) > before + 1e-9) {
            touched.forEach((t, k) => Object.assign(t, now[k]));
            return true;
        }
        for (const [i, z] of changes) setZone(i, z);
        return false;
    };
    const order = [...stations].sort((a, b) => b.weight - a.weight);
    for (let pass = 0; pass < PASSES; pass++) {
        let changed = false;
        for (const s of order) {
            if (s.ok) continue;
            const full = readWindow(map, s.x, s.y).radius;
            const square = (r, ownState) => {
                const list = [];
                for (let py = Math.max(0, s.y - r); py <= Math.min(height - 1, s.y + r); py++) {
                    for (let px = Math.max(0, s.x - r); px <= Math.min(width - 1, s.x + r); px++) {
                        const i = py * width + px;
                        if (stateAt[i] >= 0 && (!ownState || stateAt[i] === s.state)) list.push(i);
                    }
                }
                return list;
            };
            let done = false;
            for (const ownState of [true, false]) {
                for (const r of new Set([1, 2, full])) {
                    if (tryChange(s, square(r, ownState), r)) { done = true; break; }
                }
                if (done) break;
            }
            if (done) { changed = true; continue; }
            // Pixel by pixel, the nearest first, each kept where it brings the stations around nearer.
            const one = square(full, false).sort((a, b) => ((a % width) - s.x) ** 2 + (Math.trunc(a / width) - s.y) ** 2 - ((b % width) - s.x) ** 2 - (Math.trunc(b / width) - s.y) ** 2);
            for (const i of one) {
                if (tryChange(s, [i], full)) changed = true;
                if (s.ok) break;
            }
        }
        if (!changed) break;
    }
}

// The legend: what the zones mean, each with a sample of its fill.
const LEGEND_ROWS = [
    [1, 'AFTER MAY 20'],
    [2, 'MAY 1 - 20'],
    [3, 'APRIL'],
    [4, 'MARCH'],
    [5, 'FEBRUARY'],
    [6, 'BEFORE FEB'],
];

function drawLegend(pixels, ink, frame, colourIndex) {
    const [[x0, y0], [x1, y1]] = LEGEND_BOX;
    const set = (index) => (x, y) => { pixels[y * WIDTH + x] = index; };
    strokePath([[x0, y0], [x1 - 1, y0], [x1 - 1, y1 - 1], [x0, y1 - 1], [x0, y0]], { x0: 0, y0: 0, x1: WIDTH, y1: HEIGHT }, set(frame));
    drawText('LAST SPRING FROST', x0 + 6, y0 + 5, set(ink));
    LEGEND_ROWS.forEach(([zone, text], i) => {
        const top = y0 + 18 + i * 14;
        const sx0 = x0 + 6;
        const sx1 = sx0 + 24;
        for (let y = top; y < top + 11; y++) {
            for (let x = sx0; x < sx1; x++) {
                const edge = y === top || y === top + 10 || x === sx0 || x === sx1 - 1;
                pixels[y * WIDTH + x] = edge ? ink : colourIndex(zoneFill(zone, x, y));
            }
        }
        drawText(`${zone} ${text}`, sx1 + 6, top + 2, set(ink));
    });
}

// Where the Planting Zones dialog lies on the picture, for previews: its window rectangle in
// picture pixels for dialog fonts of 6 x 13 (the expected metrics) and of 5 x 12 and 7 x 14 pixels.
const DIALOG_ESTIMATES = [[6, 13, [255, 0, 255]], [5, 12, [0, 160, 255]], [7, 14, [255, 128, 0]]].map(([cw, ch, colour]) => {
    const px = (v) => Math.trunc((v * cw) / 4);
    const py = (v) => Math.trunc((v * ch) / 8);
    const mdiTop = 39; // the frame's client starts at row 19 of the screen, below it a 20-row menu bar
    const left = px(11) - 4;
    const top = py(230) - 23;
    const right = px(11) + px(345) + 4;
    const bottom = py(230) + py(30) + 4;
    return { rect: [left, top - mdiTop, right, bottom - mdiTop], colour };
});

main();
