// Generates the planting-zone map of the United States, data/usa.bmp: each county filled with the
// fill of its planting zone, state outlines drawn, Alaska and Hawaii as insets. See README.md.
//
//   node generate.mjs [--out FILE] [--preview FILE.png [--zoom N] [--dialog]] [--report]
//
// --preview also writes the picture as a PNG, --zoom times as large; --dialog outlines, on the
// preview only, where the Planting Zones dialog covers the map; --report prints each county's
// estimate.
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
import { estimateCounties, parseTowns, warmCoastCounties, zoneOfDay } from './lib/frost.mjs';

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

// Alaska's southeastern coast (the panhandle boroughs) is milder than the rest of the state.
const ALASKA_PANHANDLE = new Set(['02100', '02105', '02110', '02130', '02195', '02198', '02220', '02230', '02275', '02282']);

// Days by which the shore of the warm coasts is ahead of the inland towns (lib/frost.mjs).
const WARM_COAST_DAYS = -8;

function parseArgs(argv) {
    const args = { out: join(here, '..', '..', 'data', 'usa.bmp'), preview: null, zoom: 1, dialog: false, report: false };
    for (let i = 0; i < argv.length; i++) {
        const a = argv[i];
        if (a === '--out') args.out = argv[++i];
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

function boxClip([[x0, y0], [x1, y1]]) {
    return { x0, y0, x1, y1 };
}

function main() {
    const args = parseArgs(process.argv.slice(2));
    const us = JSON.parse(readFileSync(require.resolve('us-atlas/counties-10m.json'), 'utf8'));
    const allCounties = topojson.feature(us, us.objects.counties).features.filter((c) => !NOT_DRAWN.has(c.id.slice(0, 2)));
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
        { states: (id) => isLower48(id), projection: projLower48, clip: { x0: 0, y0: 0, x1: WIDTH, y1: HEIGHT }, frame: null },
        { states: (id) => id === STATE_ALASKA, projection: projAlaska, clip: boxClip(ALASKA_BOX), frame: ALASKA_BOX },
        { states: (id) => id === STATE_HAWAII, projection: projHawaii, clip: boxClip(HAWAII_BOX), frame: HAWAII_BOX },
    ];

    // Zones.
    const towns = parseTowns();
    const lowerCounties = allCounties.filter((c) => isLower48(c.id.slice(0, 2)));
    const warmCoast = warmCoastCounties(us, us.objects.counties);
    const estimates = estimateCounties(lowerCounties, towns, (c) => (warmCoast.has(c.id) ? WARM_COAST_DAYS : 0));
    const zoneOf = new Map();
    lowerCounties.forEach((c, i) => {
        zoneOf.set(c.id, zoneOfDay(estimates[i].doy));
    });
    for (const c of allCounties) {
        const st = c.id.slice(0, 2);
        if (st === STATE_ALASKA) zoneOf.set(c.id, ALASKA_PANHANDLE.has(c.id) ? 2 : 1);
        if (st === STATE_HAWAII) zoneOf.set(c.id, 6);
    }
    if (args.report) {
        lowerCounties.forEach((c, i) => {
            const e = estimates[i];
            console.log(`${c.id} ${c.properties.name.padEnd(24)} day ${e.doy.toFixed(0).padStart(3)}${e.shift ? ` (${e.shift})` : ''} zone ${zoneOf.get(c.id)}` +
                (e.towns.length ? `  (${e.towns.join(', ')})` : ''));
        });
    }

    // Rasterise: zones per pixel (0 = sea or outside), then the picture's colours.
    const zone = new Uint8Array(WIDTH * HEIGHT);
    for (const part of parts) {
        for (const c of allCounties) {
            if (!part.states(c.id.slice(0, 2))) continue;
            const z = zoneOf.get(c.id);
            fillRings(projectPaths(part.projection, c), part.clip, (x, y) => { zone[y * WIDTH + x] = z; });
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

    writeFileSync(args.out, encodeBmp8(WIDTH, HEIGHT, pixels, palette));
    console.log(`wrote ${args.out} (${WIDTH} x ${HEIGHT})`);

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
