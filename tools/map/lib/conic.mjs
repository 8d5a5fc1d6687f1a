// The conic equal-area projection the map is drawn in, as d3-geo's geoConicEqualArea computes it
// for a projection rotated about the pole only (rotate [lambda, 0]), without clipping or
// resampling: plain Node, so that the checks in test/ can place a station on the picture without
// the generator's packages. generate.mjs checks that it agrees with d3-geo.
const RADIANS = Math.PI / 180;

// { rotate: [lambda, 0], center: [lon, lat], parallels: [a, b], scale, translate: [x, y] }, as
// d3-geo reports them, to a function [lon, lat] -> [x, y] in picture pixels.
export function conicEqualArea({ rotate, center, parallels, scale, translate }) {
    if (rotate[1] || rotate[2]) throw new Error('only rotations about the pole are supported');
    const sy0 = Math.sin(parallels[0] * RADIANS);
    const n = (sy0 + Math.sin(parallels[1] * RADIANS)) / 2;
    const c = 1 + sy0 * (2 * n - sy0);
    const r0 = Math.sqrt(c) / n;
    const raw = (x, y) => {
        const r = Math.sqrt(c - 2 * n * Math.sin(y)) / n;
        return [r * Math.sin(x * n), r0 - r * Math.cos(x * n)];
    };
    const [cx, cy] = raw(center[0] * RADIANS, center[1] * RADIANS);
    const dx = translate[0] - scale * cx;
    const dy = translate[1] + scale * cy;
    const deltaLambda = rotate[0] * RADIANS;
    return ([lon, lat]) => {
        let lambda = lon * RADIANS + deltaLambda;
        if (Math.abs(lambda) > Math.PI) lambda -= Math.round(lambda / (2 * Math.PI)) * 2 * Math.PI;
        const [x, y] = raw(lambda, lat * RADIANS);
        return [dx + scale * x, dy - scale * y];
    };
}
