// Screenshots of the page as it plays the night scene in real time: on a phone upright
// (390 x 844) and on its side (844 x 390), on a laptop (1366 x 768) and full screen
// (1920 x 1080), into OUT_DIR/page_*.png; and the tale with its English beneath, on a
// phone on its side (page_subtitles.png). Run by tools/page_screenshots.
//
//   node tools/page_screenshots.mjs BUILD_WEB_DIR OUT_DIR [QUERY]
import { join, resolve } from "node:path";
import { launchChromium, servePage } from "../tests/host/browser/chromium_page.mjs";

const [webDir, outDir] = process.argv.slice(2, 4).map((path) => resolve(path));
const query = process.argv[4] || "tail=/X/S2&clock=22:00:00";
const { server, origin } = await servePage(webDir);
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
// The trace is kept in real time when asked, and the wait below reads it.
await page.goto(`${origin}/index.html?${query}&trace=1`);
// The animation runs: frames shown one a tick, each followed by its poll.
await page.waitForFunction(
  () => /pages (\d) \1\n\d+ poll -\n\d+ pages (\d) \2\n\d+ poll -\n/.test(sundotte.trace),
  null, { timeout: 120000, polling: 50 });
for (const [name, width, height] of [["phone", 390, 844], ["phone_landscape", 844, 390],
  ["laptop", 1366, 768]]) {
  await page.setViewportSize({ width, height });
  await page.screenshot({ path: join(outDir, `page_${name}.png`) });
  console.log(`page_${name}.png: ${width} x ${height}`);
}
await page.setViewportSize({ width: 1920, height: 1080 });
await page.click("#fullscreen");
await page.waitForFunction(() => document.fullscreenElement !== null);
await page.screenshot({ path: join(outDir, "page_fullscreen.png") });
console.log("page_fullscreen.png: 1920 x 1080, full screen");
await page.close();

const tale = await browser.newPage({ viewport: { width: 844, height: 390 } });
await tale.goto(`${origin}/index.html?tail=/S2/T5&clock=22:00:00&sub=en`);
await tale.waitForFunction(() => /between 16 and 18/.test(document.getElementById("subtitles").textContent),
  null, { timeout: 120000, polling: 50 });
await tale.waitForTimeout(1200);  // the line up in white
await tale.screenshot({ path: join(outDir, "page_subtitles.png") });
console.log("page_subtitles.png: 844 x 390, sub=en");
await browser.close();
server.close();
