// The measured freeze normals of tools/map/data/: each station's position and its median date of the
// last spring freeze (32 °F), and the planting zone that date falls in. Plain Node, no packages, so
// that the checks in test/ can use it too.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const NORMALS_FILE = join(dirname(fileURLToPath(import.meta.url)), '..', 'data', 'noaa-normals-1981-2010-freeze.csv');

const MONTH_START = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334];

// The dates NOAA's two special values stand for when dates are averaged: "never" (no freeze in a
// typical year) as January 1, "year-round" (a freeze can come in any month) as July 1.
export const NEVER_DAY = 1;
export const YEAR_ROUND_DAY = 182;

// "MM/DD" to the day of the year (1 = January 1) of a common year.
export function dayOfYear(text) {
    if (text === 'never') return NEVER_DAY;
    if (text === 'year-round') return YEAR_ROUND_DAY;
    const m = /^(\d\d)\/(\d\d)$/.exec(text);
    if (!m) throw new Error(`bad date ${text}`);
    return MONTH_START[Number(m[1]) - 1] + Number(m[2]);
}

// The zones by the median date of the last spring freeze:
//   6 before Feb 1 ("never" too), 5 Feb 1 - Feb 28, 4 Mar 1 - Mar 31, 3 Apr 1 - Apr 30,
//   2 May 1 - May 20, 1 after May 20 ("year-round" too).
export const ZONE_LIMITS = [
    { zone: 6, before: dayOfYear('02/01') },
    { zone: 5, before: dayOfYear('03/01') },
    { zone: 4, before: dayOfYear('04/01') },
    { zone: 3, before: dayOfYear('05/01') },
    { zone: 2, before: dayOfYear('05/21') },
];

export function zoneOfDay(doy) {
    for (const { zone, before } of ZONE_LIMITS) if (doy < before) return zone;
    return 1;
}

// The stations with a published last-freeze date: { id, state, name, lat, lon, doy, zone }.
export function readStations(file = NORMALS_FILE) {
    const lines = readFileSync(file, 'utf8').split(/\r?\n/).filter((l) => l.length);
    const header = lines.shift().split(',');
    const col = (name) => {
        const i = header.indexOf(name);
        if (i < 0) throw new Error(`${file}: no column ${name}`);
        return i;
    };
    const [id, state, name, lat, lon, last] = ['station', 'state', 'name', 'latitude', 'longitude', 'last_32F_p50'].map(col);
    const stations = [];
    for (const line of lines) {
        const f = line.split(',');
        if (f.length !== header.length) throw new Error(`${file}: bad line ${line}`);
        if (!f[last]) continue; // NOAA published no date
        const doy = dayOfYear(f[last]);
        stations.push({ id: f[id], state: f[state], name: f[name], lat: Number(f[lat]), lon: Number(f[lon]), doy, zone: zoneOfDay(doy) });
    }
    return stations;
}
