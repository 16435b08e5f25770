// The web page in Chromium (headless): the time from navigation to the first picture,
// the scene's drawing (the title, the ghost and all eight frames, on the virtual clock),
// and the main thread's CPU while a pause waits. Run by bench/page_bench.sh.
//
//   node bench/web/page_bench.mjs BUILD_WEB_DIR [RUNS]
import { resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { launchChromium, servePage } from "../../tests/host/browser/chromium_page.mjs";

const webDir = resolve(process.argv[2]);
const runs = Number(process.argv[3] || 5);
const { server, origin } = await servePage(webDir);
const browser = await launchChromium();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Navigation to the first picture in the canvas, in real time.
const first = [];
for (let k = 0; k < runs; ++k) {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?tail=/X/D1&clock=12:00:00`);
  await page.waitForFunction(() => sundotte.firstPictureMs !== null);
  first.push(await page.evaluate(() => sundotte.firstPictureMs));
  await page.close();
}
console.log(`navigation to the first picture: median ${median(first).toFixed(1)} ms, ` +
  `fastest ${Math.min(...first).toFixed(1)} ms, ${runs} loads`);

// On the virtual clock the title's pause ends at tick 220, and the whole scene is drawn
// before the first frame's tick ends at 220.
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
