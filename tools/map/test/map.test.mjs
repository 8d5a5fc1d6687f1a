// Checks of the zone map: its fills are the swatches' fills, data/usa.bmp is a picture the zone-map
// window shows whole, and it (with the layout the other checks place stations by) is what the
// generator makes now.
//   node --test tools/map/test/
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { zoneFill } from '../lib/fills.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const mapDir = join(here, '..');
const repo = join(mapDir, '..', '..');
const committedMap = join(repo, 'data', 'usa.bmp');
const SIZE = 48;

function hasCompiler() {
    return spawnSync('c++', ['--version']).status === 0;
}

test('the fills are those of tools/artwork/zone_fills.h', { skip: !hasCompiler() && 'no C++ compiler' }, () => {
    const dir = mkdtempSync(join(tmpdir(), 'zone-fills-'));
    const source = join(dir, 'print.cpp');
    writeFileSync(source, `#include "zone_fills.h"
#include <cstdio>
int main() {
    for (int zone = 0; zone <= 7; ++zone)
        for (int y = 0; y < ${SIZE}; ++y)
            for (int x = 0; x < ${SIZE}; ++x) {
                auto c = zone_fills::zone_fill(zone, x, y);
                std::printf("%d %d %d %d %d %d\\n", zone, x, y, c.r, c.g, c.b);
            }
}
`);
    const exe = join(dir, 'print');
    execFileSync('c++', ['-std=c++20', '-I', join(repo, 'tools', 'artwork'), source, '-o', exe]);
    const lines = execFileSync(exe, { maxBuffer: 1 << 26 }).toString().trim().split('\n');
    assert.equal(lines.length, 8 * SIZE * SIZE);
    for (const line of lines) {
        const [zone, x, y, r, g, b] = line.split(' ').map(Number);
        assert.deepEqual(zoneFill(zone, x, y), [r, g, b], `zone ${zone} at ${x}, ${y}`);
    }
});

test('data/usa.bmp is an 8-bit BMP that fits the zone-map window', () => {
    const d = readFileSync(committedMap);
    assert.equal(d.toString('latin1', 0, 2), 'BM');
    assert.equal(d.readUInt32LE(2), d.length, 'total size field');
    const width = d.readInt32LE(18);
    const height = d.readInt32LE(22);
    assert.equal(d.readUInt32LE(14), 40, 'info header size');
    assert.equal(d.readUInt16LE(26), 1, 'planes');
    assert.equal(d.readUInt16LE(28), 8, 'bits per pixel');
    assert.equal(d.readUInt32LE(30), 0, 'BI_RGB');
    const colours = d.readUInt32LE(46) || 256;
    assert.equal(colours, 256);
    // The pixel bits follow the colour table directly.
    const stride = (width + 3) & ~3;
    assert.equal(d.readUInt32LE(10), 14 + 40 + 4 * colours);
    assert.equal(d.length, 14 + 40 + 4 * colours + stride * height);
    // The zone-map window's client area is 640 by 441 pixels.
    assert.ok(width > 0 && width <= 640 && height > 0 && height <= 441, `${width} x ${height}`);
});

test('data/usa.bmp is what the generator makes', { skip: !existsSync(join(mapDir, 'node_modules')) && 'run tools/map/generate.sh first' }, () => {
    const dir = mkdtempSync(join(tmpdir(), 'usa-'));
    const out = join(dir, 'usa.bmp');
    const layout = join(dir, 'layout.json');
    execFileSync(process.execPath, [join(mapDir, 'generate.mjs'), '--out', out, '--layout', layout], { stdio: 'ignore' });
    assert.ok(readFileSync(out).equals(readFileSync(committedMap)), 'data/usa.bmp is stale: run bash tools/map/generate.sh');
    assert.ok(readFileSync(layout).equals(readFileSync(join(mapDir, 'data', 'layout.json'))), 'tools/map/data/layout.json is stale: run bash tools/map/generate.sh');
});
