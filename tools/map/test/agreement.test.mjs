// How well the zone map agrees with the measurements it is drawn from: at each weather station's own
// pixel, the zone that data/usa.bmp shows there (read back from the picture's fills) against the
// zone of the station's median last-freeze date. Plain Node, no packages:
//   node --test tools/map/test/
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { conicEqualArea } from '../lib/conic.mjs';
import { readBmp8, zoneAt } from '../lib/readmap.mjs';
import { zoneFill } from '../lib/fills.mjs';
import { readStations } from '../lib/stations.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const mapDir = join(here, '..');
const map = readBmp8(readFileSync(join(mapDir, '..', '..', 'data', 'usa.bmp')));
const layout = JSON.parse(readFileSync(join(mapDir, 'data', 'layout.json'), 'utf8'));

const PART_OF_STATE = { AK: 'Alaska', HI: 'Hawaii' };

// Each station with the part of the map it is drawn in and its pixel; null where the part's edge
// cuts it off (the far end of the Aleutians).
function placeStations() {
    const parts = new Map(layout.map((p) => [p.name, { clip: p.clip, project: conicEqualArea(p.projection) }]));
    return readStations().map((s) => {
        const part = parts.get(PART_OF_STATE[s.state] ?? 'lower 48');
        const [fx, fy] = part.project([s.lon, s.lat]);
        const x = Math.floor(fx);
        const y = Math.floor(fy);
        const { x0, y0, x1, y1 } = part.clip;
        return { ...s, pixel: x >= x0 && x < x1 && y >= y0 && y < y1 ? { x, y } : null };
    });
}

test('the zone read back from a fill is the zone it was drawn with', () => {
    // A small picture of blocks of each zone's fill, anchored to the picture's grid like the map's.
    const blocks = [1, 2, 3, 4, 5, 6];
    const width = 16 * blocks.length;
    const picture = { width, height: 16, rgb: (x, y) => zoneFill(blocks[Math.trunc(x / 16)], x, y) };
    for (const [i, zone] of blocks.entries()) {
        for (let y = 3; y < 13; y++) for (let x = i * 16 + 3; x < i * 16 + 13; x++) assert.equal(zoneAt(picture, x, y), zone, `zone ${zone} at ${x}, ${y}`);
    }
    // On and beside a 1-pixel outline (a state border, a coast) across a fill, in any direction, the
    // fill reads as itself: an outline is not read as dots or checks.
    const lines = [(x, y) => x - 8, (x, y) => y - 8, (x, y) => x - y, (x, y) => x + y - 15];
    for (const zone of blocks) {
        for (const [k, line] of lines.entries()) {
            const outlined = { width: 16, height: 16, rgb: (x, y) => (line(x, y) === 0 ? [0, 0, 0] : zoneFill(zone, x, y)) };
            for (let y = 5; y < 11; y++) {
                for (let x = 5; x < 11; x++) if (Math.abs(line(x, y)) <= 1) assert.equal(zoneAt(outlined, x, y), zone, `zone ${zone} with outline ${k} at ${x}, ${y}`);
            }
        }
    }
    // A pixel in the sea near a coast reads the nearest land; one far out at sea reads nothing.
    const coast = { width: 32, height: 16, rgb: (x, y) => (x < 10 ? zoneFill(2, x, y) : x === 10 ? [0, 0, 0] : [222, 234, 242]) };
    for (const x of [11, 12, 14]) assert.equal(zoneAt(coast, x, 8), 2, `${x - 10} pixels out from the coast`);
    assert.equal(zoneAt(coast, 28, 8), 0);
});

// The goals: 95 % of the first-order stations and 90 % of all.
test('at its own pixel the map shows each station\'s measured zone', (t) => {
    const stations = placeStations();
    const groups = [
        { name: 'first-order stations (USW)', goal: 0.95, pick: (s) => s.id.startsWith('USW') },
        { name: 'all stations', goal: 0.9, pick: () => true },
        { name: 'stations of the lower 48', goal: null, pick: (s) => !PART_OF_STATE[s.state] },
        { name: 'stations of Alaska', goal: null, pick: (s) => s.state === 'AK' },
        { name: 'stations of Hawaii', goal: null, pick: (s) => s.state === 'HI' },
    ];
    const off = stations.filter((s) => !s.pixel);
    if (off.length) t.diagnostic(`${off.length} stations lie outside the picture and are not counted: ${off.map((s) => s.name).join(', ')}`);
    const shown = new Map(stations.filter((s) => s.pixel).map((s) => [s.id, zoneAt(map, s.pixel.x, s.pixel.y)]));
    const results = [];
    for (const g of groups) {
        const members = stations.filter((s) => s.pixel && g.pick(s));
        const agree = members.filter((s) => shown.get(s.id) === s.zone).length;
        const share = agree / members.length;
        t.diagnostic(`${g.name}: ${agree} of ${members.length} show their own zone, ${(100 * share).toFixed(1)} %`);
        results.push({ g, share });
    }
    for (const { g, share } of results) if (g.goal !== null) assert.ok(share >= g.goal, `${g.name}: ${(100 * share).toFixed(1)} % agree, goal ${100 * g.goal} %`);
});
