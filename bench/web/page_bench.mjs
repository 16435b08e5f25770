// The web page in Chromium (headless): the time from navigation to the first picture
// beside a page with one picture, as a viewer opens them and under DevTools; the scene's
// drawing (the title, the ghost and all eight frames, on the virtual clock) beside node's
// of the same code; and the main thread's CPU while a pause waits. Run by
// bench/page_bench.sh.
//
//   node bench/web/page_bench.mjs BUILD_WEB_DIR [RUNS]
import { execFileSync } from "node:child_process";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { setTimeout as sleep } from "node:timers/promises";
import { chromiumPath, launchChromium, servePage } from "../../tests/host/browser/chromium_page.mjs";
import { firstPictures } from "./first_picture.mjs";

const webDir = resolve(process.argv[2]);
const runs = Number(process.argv[3] || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Navigation to the first picture in the canvas, in real time, beside a page that puts
// one picture of the text screen's size into a canvas (one_picture.html), in turns: as a
// viewer opens the pages (bench/web/first_picture.mjs), then as the tests drive them,
// under DevTools.
const benchDir = dirname(fileURLToPath(import.meta.url));
const pageQuery = "tail=/X/D1&clock=12:00:00";
const describe = (how, first, yardstickFirst) =>
  console.log(`navigation to the first picture, ${how}: median ${median(first).toFixed(1)} ms, ` +
    `fastest ${Math.min(...first).toFixed(1)} ms, ${first.length} loads; a page with one ` +
    `picture: median ${median(yardstickFirst).toFixed(1)} ms, fastest ` +
    `${Math.min(...yardstickFirst).toFixed(1)} ms (${(median(first) / median(yardstickFirst)).toFixed(2)} times)`);
{
  const times = await firstPictures([
    { name: "one picture", dir: benchDir, path: "/one_picture.html", ready: "window.firstPictureMs" },
    { name: "page", dir: webDir, path: `/index.html?${pageQuery}`,
      ready: "window.sundotte && sundotte.firstPictureMs" },
  ], runs, chromiumPath());
  describe("as a viewer opens it", times.page, times["one picture"]);
}
// The tests' Chromium, for all that follows.
const { server, origin } = await servePage(webDir);
const browser = await launchChromium();
const yardstick = await servePage(benchDir);
const first = [];
const yardstickFirst = [];
for (let k = 0; k < runs; ++k) {
  const plain = await browser.newPage();
  await plain.goto(`${yardstick.origin}/one_picture.html`);
  await plain.waitForFunction(() => window.firstPictureMs !== undefined);
  yardstickFirst.push(await plain.evaluate(() => window.firstPictureMs));
  await plain.close();
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?${pageQuery}`);
  await page.waitForFunction(() => sundotte.firstPictureMs !== null);
  first.push(await page.evaluate(() => sundotte.firstPictureMs));
  await page.close();
}
yardstick.server.close();
describe("under DevTools", first, yardstickFirst);

// The same drawing under node, in the same run: its first drawing and its median
// (bench/web/scene_timing.cpp). The page draws the scene once, the first time its code runs.
const nodeTimes = () => Object.fromEntries(
  execFileSync(process.execPath, [join(webDir, "scene_timing.js"), "1"], { encoding: "utf8" })
    .trim().split("\n").map((line) => {
      const [kind, , medianMs, , , fastestMs, , , , , , firstMs] = line.replace(/,/g, "").split(/ +/);
      return [kind, { median: Number(medianMs), fastest: Number(fastestMs), first: Number(firstMs) }];
    }));
const nodeBefore = nodeTimes();

// On the virtual clock the title's pause ends at tick 220, and the whole scene is drawn
// before the first frame's tick ends at 220.
const pageTimes = {};
for (const [kind, scene] of [["day", 1], ["night", 2], ["dawn", 3]]) {
  const times = [];
  for (let k = 0; k < runs; ++k) {
    const page = await browser.newPage();
    await page.addInitScript(() => {
      window.sundotte = { marks: {}, ontick(tick) { this.marks[tick] = performance.now(); } };
    });
    await page.goto(`${origin}/index.html?tail=/X/S${scene}/D1&clock=12:00:00&virtual=1`);
    await page.waitForFunction(() => sundotte.ended !== null);
    times.push(await page.evaluate(() => sundotte.marks[220] - sundotte.marks[219]));
    await page.close();
  }
  console.log(`scene drawing, ${kind.padEnd(5)}: median ${median(times).toFixed(2)} ms, ` +
    `fastest ${Math.min(...times).toFixed(2)} ms, ${runs} drawings`);
  pageTimes[kind] = median(times);
}
const nodeAfter = nodeTimes();
// Node's first drawing of its process (the day's) is the one whose code runs for the first
// time, as each page's does.
const nodeFirst = [nodeBefore.day.first, nodeAfter.day.first];
console.log(`  under node ${process.version}, before and after: the first drawing ` +
  `${nodeFirst.map((t) => t.toFixed(2)).join(", ")} ms; the page's day ` +
  `${(pageTimes.day / ((nodeFirst[0] + nodeFirst[1]) / 2)).toFixed(2)} times it`);
for (const kind of Object.keys(pageTimes)) {
  const nodeMedian = (nodeBefore[kind].median + nodeAfter[kind].median) / 2;
  console.log(`  ${kind.padEnd(5)} under node, the median of many: ` +
    `${nodeBefore[kind].median.toFixed(2)}, ${nodeAfter[kind].median.toFixed(2)} ms; the page ` +
    `${(pageTimes[kind] / nodeMedian).toFixed(2)} times it`);
}

// The main thread's busy time (all its tasks) and the part of it in script, over a
// second and a half: in the credits' first pause of two seconds (at tick 54 of /X), in
// real time, and on a page whose show has ended, which is the browser's own share.
{
  const page = await browser.newPage();
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const metrics = async () => {
    const { metrics: list } = await cdp.send("Performance.getMetrics");
    return Object.fromEntries(list.map(({ name, value }) => [name, value]));
  };
  const busy = async (what) => {
    const before = await metrics();
    await sleep(1500);
    const after = await metrics();
    const wall = after.Timestamp - before.Timestamp;
    const share = (name) => (((after[name] - before[name]) / wall) * 100).toFixed(2);
    console.log(`main thread ${what}: ${share("TaskDuration")} % busy, ` +
      `${share("ScriptDuration")} % in script, over ${(wall * 1000).toFixed(0)} ms`);
  };
  await page.goto(`${origin}/index.html?tail=/X/D1&clock=12:00:00&trace=1`);
  await page.waitForFunction(() => / pause 2\n/.test(sundotte.trace), null, { polling: 100 });
  await busy("while a pause waits");
  await page.goto(`${origin}/index.html?tail=/X/S1/D1&clock=12:00:00&virtual=1`);
  await page.waitForFunction(() => sundotte.ended !== null);
  await busy("once the show has ended");
  await page.close();
}

await browser.close();
server.close();
