// Build-time maker of the web page's preview, the picture that a link to the page shows
// in a chat or a feed: a page that the program dumped (the lawn scene by day) at 4:3, as
// a VGA monitor showed it, each pixel repeated (nearest below).
//
//   node tools/page_preview.mjs PAGE0.PNG OUT.PNG
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { decodePng, encodePng } from "./png.mjs";

const [pagePath, outPath] = process.argv.slice(2);
const page = decodePng(readFileSync(pagePath));
const width = 640;
const height = 480;
const rgb = new Uint8Array(width * height * 3);
for (let y = 0; y < height; ++y) {
  const from = Math.floor((y * page.height) / height);
  for (let x = 0; x < width; ++x) {
    const at = (from * page.width + Math.floor((x * page.width) / width)) * 3;
    rgb.set(page.rgb.subarray(at, at + 3), (y * width + x) * 3);
  }
}
// Written whole under a temporary name, then renamed: a build stopped halfway leaves none.
writeFileSync(`${outPath}.tmp`, encodePng({ width, height, rgb }));
renameSync(`${outPath}.tmp`, outPath);
