// A PNG as RGB pixels: the 8-bit PNG files of the program's screenshots (indexed) and
// of the canvas (RGBA), which is all the page's tests read.
import { inflateSync } from "node:zlib";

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
