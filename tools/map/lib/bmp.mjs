// Writes an 8-bit-per-pixel Windows bitmap file: BITMAPFILEHEADER (14 bytes), BITMAPINFOHEADER
// (40 bytes, BI_RGB), a 256-entry colour table (blue, green, red, 0) and the rows bottom-up, each
// padded to a multiple of 4 bytes.

export function encodeBmp8(width, height, indices, palette) {
    if (palette.length > 256) throw new Error('a palette of at most 256 colours');
    const stride = (width + 3) & ~3;
    const tableSize = 256 * 4;
    const bitsOffset = 14 + 40 + tableSize;
    const imageSize = stride * height;
    const fileSize = bitsOffset + imageSize;
    const buf = Buffer.alloc(fileSize);
    buf.write('BM', 0, 'latin1');
    buf.writeUInt32LE(fileSize, 2);
    buf.writeUInt32LE(0, 6);
    buf.writeUInt32LE(bitsOffset, 10);
    buf.writeUInt32LE(40, 14);
    buf.writeInt32LE(width, 18);
    buf.writeInt32LE(height, 22);
    buf.writeUInt16LE(1, 26);
    buf.writeUInt16LE(8, 28);
    buf.writeUInt32LE(0, 30);          // BI_RGB
    buf.writeUInt32LE(imageSize, 34);
    buf.writeInt32LE(3780, 38);        // 96 dots per inch
    buf.writeInt32LE(3780, 42);
    buf.writeUInt32LE(256, 46);        // colours used: the whole table
    buf.writeUInt32LE(0, 50);
    for (let i = 0; i < 256; i++) {
        const [r, g, b] = palette[i] ?? [0, 0, 0];
        const o = 54 + i * 4;
        buf[o] = b;
        buf[o + 1] = g;
        buf[o + 2] = r;
        buf[o + 3] = 0;
    }
    for (let y = 0; y < height; y++) {
        const row = bitsOffset + (height - 1 - y) * stride;
        for (let x = 0; x < width; x++) buf[row + x] = indices[y * width + x];
    }
    return buf;
}
