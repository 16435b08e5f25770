// PNG files as RGB pixels and back: reads the 8-bit files of the program's screenshots
// (indexed) and of the canvas (RGBA), which is all the page's tests read; writes the
// page's own pictures, indexed, for the build.
import { deflateSync, inflateSync } from "node:zlib";

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filter of each row, in place; `bpp` bytes a pixel.
function unfilter(data, width, height, bpp) {
  const stride = width * bpp;
  const rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const start = y * (stride + 1);
    const filter = data[start];
    const row = data.subarray(start + 1, start + 1 + stride);
    for (let x = 0; x < stride; ++x) {
      const a = x >= bpp ? row[x - bpp] : 0;
      const b = previous[x];
      const c = x >= bpp ? previous[x - bpp] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      if (predictor === undefined) throw new Error(`PNG filter ${filter} unknown`);
      row[x] = (row[x] + predictor) & 0xff;
    }
    rows.push(row);
    previous = row;
  }
  return rows;
}

export function decodePng(file) {
  if (file.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG file");
  let width = 0, height = 0, depth = 0, colourType = 0, palette = null;
  const compressed = [];
  for (let pos = 8; pos < file.length;) {
    const size = file.readUInt32BE(pos);
    const type = file.toString("latin1", pos + 4, pos + 8);
    const data = file.subarray(pos + 8, pos + 8 + size);
    if (type === "IHDR") {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      depth = data[8];
      colourType = data[9];
    } else if (type === "PLTE") {
      palette = data;
    } else if (type === "IDAT") {
      compressed.push(data);
    }
    pos += 12 + size;
  }
  const bpp = { 3: 1, 2: 3, 6: 4 }[colourType];
  if (depth !== 8 || bpp === undefined) throw new Error(`PNG of depth ${depth}, colour type ${colourType}`);
  const rows = unfilter(inflateSync(Buffer.concat(compressed)), width, height, bpp);
  const rgb = new Uint8Array(width * height * 3);
  rows.forEach((row, y) => {
    for (let x = 0; x < width; ++x) {
      const out = (y * width + x) * 3;
      if (colourType === 3) {
        rgb.set(palette.subarray(row[x] * 3, row[x] * 3 + 3), out);
      } else {
        rgb.set(row.subarray(x * bpp, x * bpp + 3), out);
      }
    }
  });
  return { width, height, rgb };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "latin1");
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// An indexed PNG of RGB pixels with at most 256 colours.
export function encodePng({ width, height, rgb }) {
  const colours = new Map();
  const rows = Buffer.alloc((width + 1) * height);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 3;
      const key = (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
      if (!colours.has(key)) colours.set(key, colours.size);
      rows[y * (width + 1) + 1 + x] = colours.get(key);
    }
  }
  if (colours.size > 256) throw new Error(`${colours.size} colours: an indexed PNG holds 256`);
  const palette = Buffer.alloc(colours.size * 3);
  for (const [key, index] of colours) palette.writeUIntBE(key, index * 3, 3);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;  // bits a pixel
  header[9] = 3;  // indexed
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header), chunk("PLTE", palette),
    chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}
