// The last-frost model: the average date of the last spring frost of a county, estimated from the
// reference towns, and the planting zone that date falls in.
import { geoBounds, geoCentroid, geoContains } from 'd3-geo';
import { TOWNS_TEXT } from '../frost_towns.mjs';

const MONTH_START = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334];
const EARTH_KM = 6371;

// "MM-DD" to the day of the year (1 = January 1) of a common year; "none" (no usable average) to 0.
export function dayOfYear(text) {
    if (text === 'none') return 0;
    const m = /^(\d\d)-(\d\d)$/.exec(text);
    if (!m) throw new Error(`bad date ${text}`);
    return MONTH_START[Number(m[1]) - 1] + Number(m[2]);
}

export function parseTowns(text = TOWNS_TEXT) {
    const towns = [];
    let state = null;
    for (const raw of text.split('\n')) {
        const line = raw.trim();
        if (!line) continue;
        if (line.startsWith('#')) { state = line.slice(1).trim(); continue; }
        const parts = line.split(/\s+/);
        if (parts.length < 4) throw new Error(`bad town line: ${line}`);
        const date = parts.pop();
        const lon = Number(parts.pop());
        const lat = Number(parts.pop());
        if (!(lat > 18 && lat < 72 && lon < -60 && lon > -180)) throw new Error(`bad position: ${line}`);
        let name = parts.join(' ');
        const principal = name.startsWith('*');
        if (principal) name = name.slice(1);
        towns.push({ name, state, lat, lon, doy: dayOfYear(date), principal });
    }
    return towns;
}

// The zones by the average date of the last spring frost:
//   6 before Feb 1 (or no usable average), 5 Feb 1 - Feb 28, 4 Mar 1 - Mar 31,
//   3 Apr 1 - Apr 30, 2 May 1 - May 20, 1 after May 20.
export const ZONE_LIMITS = [
    { zone: 6, before: dayOfYear('02-01') },
    { zone: 5, before: dayOfYear('03-01') },
    { zone: 4, before: dayOfYear('04-01') },
    { zone: 3, before: dayOfYear('05-01') },
    { zone: 2, before: dayOfYear('05-21') },
];

export function zoneOfDay(doy) {
    for (const { zone, before } of ZONE_LIMITS) if (doy < before) return zone;
    return 1;
}

const NEAREST = 8;          // towns that take part in a county's estimate
const DISTANCE_SOFTEN = 8;  // km added to each distance, so no single town takes all the weight
const INSIDE_WEIGHT = 4;    // a town inside the county counts this many times
const PRINCIPAL_SHARE = 2 / 3; // the part of a county's estimate that its principal towns decide

const RADIANS = Math.PI / 180;

// Great-circle distance in kilometres between two [lon, lat] points (haversine).
function distanceKm([lon1, lat1], [lon2, lat2]) {
    const dLat = (lat2 - lat1) * RADIANS;
    const dLon = (lon2 - lon1) * RADIANS;
    const h = Math.sin(dLat / 2) ** 2 + Math.cos(lat1 * RADIANS) * Math.cos(lat2 * RADIANS) * Math.sin(dLon / 2) ** 2;
    return 2 * EARTH_KM * Math.asin(Math.min(1, Math.sqrt(h)));
}

// The k towns nearest to a point, nearest first, as { ti, d } with d in kilometres.
function nearestTowns(point, towns, k) {
    const best = [];
    towns.forEach((t, ti) => {
        const d = distanceKm(point, [t.lon, t.lat]);
        if (best.length === k && d >= best[k - 1].d) return;
        let i = best.length === k ? k - 1 : best.length;
        while (i > 0 && best[i - 1].d > d) { best[i] = best[i - 1]; i--; }
        best[i] = { ti, d };
    });
    return best;
}

// The estimated average day of the last frost for each county feature: an inverse-distance
// weighted mean (power 2) of the nearest towns to the county's centroid, with the county's own
// towns weighted up. A county that holds principal towns (where most of its people live) takes
// PRINCIPAL_SHARE of its estimate from their mean and the rest from the weighted mean, so a large
// county whose centroid lies in its mountains or desert gets the date of its settled part. Then
// adjust(county) days are added.
export function estimateCounties(counties, towns, adjust = () => 0) {
    const boxes = counties.map((c) => geoBounds(c));
    const inside = counties.map(() => new Set());
    towns.forEach((t, ti) => {
        const p = [t.lon, t.lat];
        counties.forEach((c, ci) => {
            const [[w, s], [e, n]] = boxes[ci];
            const inBox = t.lat >= s && t.lat <= n && (w <= e ? t.lon >= w && t.lon <= e : t.lon >= w || t.lon <= e);
            if (inBox && geoContains(c, p)) inside[ci].add(ti);
        });
    });
    return counties.map((c, ci) => {
        const centre = geoCentroid(c);
        const near = nearestTowns(centre, towns, NEAREST);
        for (const ti of inside[ci]) if (!near.some((n) => n.ti === ti)) near.push({ ti, d: distanceKm(centre, [towns[ti].lon, towns[ti].lat]) });
        let sum = 0;
        let weight = 0;
        for (const { ti, d } of near) {
            const w = (inside[ci].has(ti) ? INSIDE_WEIGHT : 1) / (d + DISTANCE_SOFTEN) ** 2;
            sum += w * towns[ti].doy;
            weight += w;
        }
        let doy = sum / weight;
        const principals = [...inside[ci]].filter((ti) => towns[ti].principal);
        if (principals.length) {
            const mean = principals.reduce((acc, ti) => acc + towns[ti].doy, 0) / principals.length;
            doy = PRINCIPAL_SHARE * mean + (1 - PRINCIPAL_SHARE) * doy;
        }
        const shift = adjust(c);
        const names = [...inside[ci]].map((ti) => (towns[ti].principal ? '*' : '') + towns[ti].name);
        return { doy: Math.max(0, doy + shift), shift, centre, towns: names };
    });
}

// Counties on the warm coasts, the Gulf of Mexico and the Atlantic from Florida to southern South
// Carolina: those with a stretch of sea coast (an outer boundary that no other county shares) in
// those waters. Their shore is milder than the towns a few miles inland that carry most of the
// weight of their estimate.
const GULF = { west: -97.6, east: -80.0, south: 24.4, north: 30.8 };
const ATLANTIC = { west: -81.6, east: -75.0, south: 25.0, north: 33.5 };

export function warmCoastCounties(topology, countyObject) {
    const uses = new Map();
    for (const g of countyObject.geometries) {
        for (const arc of arcsOf(g)) {
            const k = arc < 0 ? ~arc : arc;
            uses.set(k, (uses.get(k) ?? 0) + 1);
        }
    }
    const scale = topology.transform?.scale ?? [1, 1];
    const translate = topology.transform?.translate ?? [0, 0];
    const points = (k) => {
        const out = [];
        let x = 0;
        let y = 0;
        for (const [dx, dy] of topology.arcs[k]) {
            if (topology.transform) { x += dx; y += dy; } else { x = dx; y = dy; }
            out.push([x * scale[0] + translate[0], y * scale[1] + translate[1]]);
        }
        return out;
    };
    const inBox = ([lon, lat], b) => lon >= b.west && lon <= b.east && lat >= b.south && lat <= b.north;
    // The lower Rio Grande is a border, not a coast.
    const onRioGrande = ([lon, lat]) => lon < -97.14 && lat < 26.1;
    const result = new Set();
    for (const g of countyObject.geometries) {
        for (const arc of arcsOf(g)) {
            const k = arc < 0 ? ~arc : arc;
            if (uses.get(k) !== 1) continue;
            const pts = points(k);
            const warm = pts.filter((p) => !onRioGrande(p) && (inBox(p, GULF) || inBox(p, ATLANTIC))).length;
            if (warm >= 2) { result.add(g.id); break; }
        }
    }
    return result;
}

function arcsOf(geometry) {
    if (geometry.type === 'Polygon') return geometry.arcs.flat();
    if (geometry.type === 'MultiPolygon') return geometry.arcs.flat(2);
    return [];
}
