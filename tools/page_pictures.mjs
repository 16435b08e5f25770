// Build-time maker of the web page's pictures from the program's own drawing, a page it
// dumped (the lawn scene by day): the preview that a link shows in a chat or a feed, at
// 4:3 as a VGA monitor showed it, and the page's icon and touch icon, the squares of the
// package's icons (tools/icon_gen.cpp), scaled up by a whole factor with nearest pixels.
//
//   node tools/page_pictures.mjs PAGE0.PNG OUT_DIR
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { decodePng, encodePng } from "./png.mjs";

const [pagePath, outDir] = process.argv.slice(2);
const page = decodePng(readFileSync(pagePath));

// The picture of `width` x `height` whose pixel (x, y) is the page's (left + x * side /
// width, top + y * rows / height), nearest below.
function resample(left, top, side, rows, width, height) {
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const from = top + Math.floor((y * rows) / height);
    for (let x = 0; x < width; ++x) {
      const at = (from * page.width + left + Math.floor((x * side) / width)) * 3;
      rgb.set(page.rgb.subarray(at, at + 3), (y * width + x) * 3);
    }
  }
  return { width, height, rgb };
}

// Written whole under a temporary name, then renamed: a build stopped halfway leaves none.
function write(name, picture) {
  const path = join(outDir, name);
  writeFileSync(`${path}.tmp`, encodePng(picture));
  renameSync(`${path}.tmp`, path);
}

write("preview.png", resample(0, 0, page.width, page.height, 640, 480));
write("icon-32.png", resample(96, 124, 32, 32, 32, 32));
write("touch-icon.png", resample(96, 104, 64, 64, 192, 192));
