// The web page in Chromium (headless, driven by playwright-core), against the native
// program: the trace on the virtual clock line for line, the canvas at chosen ticks
// pixel for pixel, a tab that answers through a long show, a key press in real time, the
// trace kept only when asked in real time, and the address that the form builds.
//
//   node tests/host/browser/page_test.mjs BUILD_WEB_DIR NATIVE_SUNDOTTE
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launchChromium, servePage } from "./chromium_page.mjs";
import { decodePng } from "./png.mjs";

const [webDir, native] = process.argv.slice(2).map((path) => resolve(path));
const tickMs = (65536 / 1193182) * 1000;
const work = mkdtempSync(join(tmpdir(), "sundotte-page-"));
let server;
let browser;
let origin;

before(async () => {
  ({ server, origin } = await servePage(webDir));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(work, { recursive: true, force: true });
});

// The native program's headless run: its trace and the screenshots asked for.
function nativeRun({ tail, clock, keys }, shots = []) {
  const trace = join(work, "trace.txt");
  const args = ["--headless", `--clock=${clock}`, `--trace=${trace}`];
  if (keys) args.push(`--keys=${keys}`);
  for (const tick of shots) args.push(`--screenshot=${tick}:${join(work, `${tick}.png`)}`);
  execFileSync(native, [...args, "--", tail], { stdio: ["ignore", "ignore", "inherit"] });
  const pictures = Object.fromEntries(
    shots.map((tick) => [tick, decodePng(readFileSync(join(work, `${tick}.png`)))]));
  return { trace: readFileSync(trace, "utf8"), pictures };
}

// The page on the virtual clock, its canvas kept (as PNG) at the end of the ticks given.
async function pageRun({ tail, clock, keys }, shots = []) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.addInitScript((wanted) => {
    window.sundotte = {
      shots: {},
      ontick(tick) {
        if (wanted.includes(tick)) this.shots[tick] = document.getElementById("canvas").toDataURL();
      },
    };
  }, shots);
  let query = `tail=${tail}&clock=${clock}&virtual=1`;
  if (keys) query += `&keys=${keys}`;
  await page.goto(`${origin}/index.html?${query}`);
  await page.waitForFunction(() => window.sundotte.ended !== null, null, { timeout: 60000 });
  const run = await page.evaluate(() => ({ trace: sundotte.trace, shots: sundotte.shots }));
  await page.close();
  assert.deepEqual(errors, [], "errors on the page");
  const pictures = Object.fromEntries(Object.entries(run.shots).map(([tick, url]) =>
    [tick, decodePng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"))]));
  return { trace: run.trace, pictures };
}

function expectSameTrace(web, native, what) {
  const a = web.split("\n");
  const b = native.split("\n");
  const line = a.findIndex((text, k) => text !== b[k]);
  if (line >= 0 || a.length !== b.length) {
    const k = line >= 0 ? line : Math.min(a.length, b.length);
    assert.fail(`${what}: the traces differ at line ${k + 1}: page "${a[k]}", native "${b[k]}"`);
  }
}

function expectSamePicture(web, native, what) {
  assert.ok(web, `${what}: the page kept no picture`);
  assert.deepEqual([web.width, web.height], [native.width, native.height], `${what}: size`);
  const index = web.rgb.findIndex((value, k) => value !== native.rgb[k]);
  if (index >= 0) {
    const pixel = Math.floor(index / 3);
    const at = (rgb) => Array.from(rgb.subarray(pixel * 3, pixel * 3 + 3)).join(",");
    assert.fail(`${what}: pixel (${pixel % web.width}, ${Math.floor(pixel / web.width)}) is ` +
      `${at(web.rgb)} on the page, ${at(native.rgb)} natively`);
  }
}

test("on the virtual clock the page's trace is the native program's, line for line", async () => {
  for (const show of [
    { tail: "/X/S1/D1", clock: "12:00:00" },
    { tail: "/S2/T5/D1", clock: "22:00:00" },
    { tail: "/S3/T5", clock: "06:00:00", keys: "300" },  // a key in the story's line fade
    { tail: "/X/S2/D5", clock: "12:00:00", keys: "0,100" },  // one waiting, one in a pause
  ]) {
    const what = `${show.tail} at ${show.clock}` + (show.keys ? ` with keys ${show.keys}` : "");
    expectSameTrace((await pageRun(show)).trace, nativeRun(show).trace, what);
  }
});

test("on the virtual clock the canvas shows the native program's pictures, pixel for pixel", async () => {
  for (const [show, ticks] of [
    // The text screen, its fade, the credits, the story with the ghost, the title, night.
    [{ tail: "/S2/T5/D1", clock: "22:00:00" }, [0, 20, 60, 400, 700, 760]],
    [{ tail: "/X/S1/D1", clock: "12:00:00" }, [230, 231]],
    [{ tail: "/X/S3/D1", clock: "12:00:00" }, [230]],
  ]) {
    const web = await pageRun(show, ticks);
    const expected = nativeRun(show, ticks);
    for (const tick of ticks) {
      expectSamePicture(web.pictures[tick], expected.pictures[tick], `${show.tail} at tick ${tick}`);
    }
  }
});

test("in real time a key press ends the animation with the wipe, on time", async () => {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?tail=/X/D30&clock=12:00:00&trace=1`);
  // The animation runs: frames shown one a tick, each followed by its poll.
  await page.waitForFunction(
    () => /pages (\d) \1\n\d+ poll -\n\d+ pages (\d) \2\n\d+ poll -\n/.test(sundotte.trace),
    null, { timeout: 60000, polling: 50 });
  await page.keyboard.press("a");
  await page.waitForFunction(() => sundotte.ended !== null, null, { timeout: 10000 });
  const run = await page.evaluate(() => ({
    trace: sundotte.trace, ended: sundotte.ended, ms: sundotte.endedMs - sundotte.firstPictureMs,
    width: document.getElementById("canvas").width,
  }));
  await page.close();
  assert.equal(run.ended, 0);
  const lines = run.trace.trimEnd().split("\n");
  const key = lines.findIndex((line) => / poll 97$/.test(line));
  assert.ok(key >= 0, "the key 'a' (97) was taken at a poll");
  const keyTick = Number(lines[key].split(" ")[0]);
  const exitTick = Number(lines.at(-1).split(" ")[0]);
  assert.equal(lines.at(-1), `${exitTick} exit 0`);
  assert.ok(exitTick - keyTick >= 10, `the wipe takes its ticks (${keyTick} to ${exitTick})`);
  assert.equal(run.width, 720, "the final text screen stays");
  const ticks = run.ms / tickMs;
  assert.ok(Math.abs(ticks - exitTick) <= 2,
    `${run.ms.toFixed(0)} ms from the first picture to the end is ${ticks.toFixed(1)} ticks, ` +
    `the trace ${exitTick}`);
});

test("a show of days on the virtual clock leaves the tab answering, and closable", async () => {
  const page = await browser.newPage();
  // A key only at tick 4294967295: at full speed, days of work.
  await page.goto(`${origin}/index.html?virtual=1&keys=4294967295&clock=12:00:00&tail=/X`);
  await page.waitForFunction(() => /\n\d+ poll -\n/.test(sundotte.trace), null,
    { timeout: 60000, polling: 50 });
  // The show goes on running, and each look at the page is answered meanwhile.
  for (let look = 0; look < 5; ++look) {
    const started = Date.now();
    const answer = await Promise.race([
      page.evaluate(() => ({ ended: sundotte.ended })),
      new Promise((resolve) => setTimeout(() => resolve("no answer"), 5000)),
    ]);
    assert.notEqual(answer, "no answer", `look ${look}: the page answers within 5 s`);
    assert.equal(answer.ended, null, "the show still runs");
    assert.ok(Date.now() - started < 5000);
  }
  await page.close();
});

test("in real time the page keeps no trace unless asked", async () => {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?tail=/X/D30&clock=12:00:00`);
  // The scene in the canvas: hundreds of events have passed by then.
  await page.waitForFunction(() => document.getElementById("canvas").width === 320, null,
    { timeout: 30000, polling: 50 });
  assert.equal(await page.evaluate(() => sundotte.trace), "");
  await page.close();
});

test("the form builds the address of its options", async () => {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?tail=/X/S1/D1&clock=12:00:00&virtual=1`);
  await page.waitForFunction(() => sundotte.ended !== null);
  await page.selectOption("#scene", "2");
  await page.selectOption("#speed", "1");
  await page.check("#skip");
  await page.fill("#duration", "60");
  await page.fill("#red", "8");
  await page.fill("#green", "2");
  await page.fill("#blue", "5");
  await Promise.all([page.waitForURL(/tail=/), page.click("#options button[type=submit]")]);
  assert.equal(new URL(page.url()).search, "?tail=/X/S2/T1/D60/R8/V2/B5&clock=12:00:00");
  await page.close();
});
