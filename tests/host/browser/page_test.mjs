// The web page in Chromium (headless, driven by playwright-core), against the native
// program: the trace on the virtual clock line for line, the canvas at chosen ticks
// pixel for pixel, a tab that answers through a long show, keys, clicks and focus, the
// trace kept in real time only when asked, the layout at a phone's size and a screen's,
// the link's preview, and the form.
//
//   node tests/host/browser/page_test.mjs BUILD_WEB_DIR NATIVE_SUNDOTTE
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launchChromium, servePage } from "./chromium_page.mjs";
import { decodePng } from "../../../tools/png.mjs";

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
function nativeRun({ tail, clock, keys, pace }, shots = []) {
  const trace = join(work, "trace.txt");
  const args = ["--headless", `--clock=${clock}`, `--trace=${trace}`];
  if (keys) args.push(`--keys=${keys}`);
  if (pace) args.push(`--pace=${pace}`);
  for (const tick of shots) args.push(`--screenshot=${tick}:${join(work, `${tick}.png`)}`);
  execFileSync(native, [...args, "--", tail], { stdio: ["ignore", "ignore", "inherit"] });
  const pictures = Object.fromEntries(
    shots.map((tick) => [tick, decodePng(readFileSync(join(work, `${tick}.png`)))]));
  return { trace: readFileSync(trace, "utf8"), pictures };
}

// The page on the virtual clock, its canvas kept (as PNG) at the end of the ticks given,
// and what it says beneath the picture (the English of the tale, the line of the pace)
// at each tick where that changed.
async function pageRun({ tail, clock, keys, pace, sub }, shots = []) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.addInitScript((wanted) => {
    window.sundotte = {
      shots: {},
      said: [],
      ontick(tick) {
        if (wanted.includes(tick)) this.shots[tick] = document.getElementById("canvas").toDataURL();
        const english = [...document.querySelectorAll("#subtitles [lang=en]")].map((line) =>
          line.textContent);
        const pacing = document.getElementById("pacing").textContent;
        const last = this.said.at(-1);
        if (!last || last.english.join() !== english.join() || last.pacing !== pacing) {
          this.said.push({ tick, english, pacing });
        }
      },
    };
  }, shots);
  let query = `tail=${tail}&clock=${clock}&virtual=1`;
  if (keys) query += `&keys=${keys}`;
  if (pace) query += `&pace=${pace}`;
  if (sub) query += `&sub=${sub}`;
  await page.goto(`${origin}/index.html?${query}`);
  await page.waitForFunction(() => window.sundotte.ended !== null, null, { timeout: 60000 });
  const run = await page.evaluate(() => ({
    trace: sundotte.trace, shots: sundotte.shots, said: sundotte.said,
    subtitlesHeight: document.getElementById("subtitles").getBoundingClientRect().height,
    live: document.getElementById("subtitles").getAttribute("aria-live"),
  }));
  await page.close();
  assert.deepEqual(errors, [], "errors on the page");
  const pictures = Object.fromEntries(Object.entries(run.shots).map(([tick, url]) =>
    [tick, decodePng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"))]));
  return { ...run, pictures };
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

test("pace=period gives the native --pace=period trace, a line beneath saying so while it draws", async () => {
  const show = { tail: "/X/S1/D1", clock: "12:00:00", pace: "period" };
  const run = await pageRun(show);
  expectSameTrace(run.trace, nativeRun(show).trace, "/X/S1/D1 at the period pace");
  // The animation begins where the frames come one a tick, each followed by its poll.
  const frames = /(?:^|\n)(\d+) pages (\d) \2\n\1 poll -\n(\d+) pages (\d) \4\n\3 poll -\n/g;
  const cycling = Number([...run.trace.matchAll(frames)].find((m) => m[3] - m[1] === 1)[1]);
  assert.match(run.said[0].pacing, /draws as a PC of 1995 did/);
  const done = run.said.findIndex((said) => said.pacing === "");
  assert.ok(done > 0, "the line goes once the drawing is done");
  assert.ok(run.said[done].tick <= cycling && run.said[done - 1].tick < cycling,
    `the line went at tick ${run.said[done].tick}, the animation began by ${cycling}`);
});

// The English column of the README's table of the tale, which the code's table is.
function englishOfTheTale() {
  const readme = readFileSync(new URL("../../../README.md", import.meta.url), "utf8");
  const table = readme.slice(readme.indexOf("| French | English |"));
  return table.slice(0, table.indexOf("\n\n")).split("\n").slice(2).map((row) =>
    row.split(" | ")[1].replace(/ \|$/, ""));
}

test("with sub=en the English of each text shows from the tick the show prints it", async () => {
  const show = { tail: "/S1/T5/D1", clock: "12:00:00" };
  const run = await pageRun({ ...show, sub: "en" });
  const shown = run.said.filter((said) => said.english.length > 0);
  assert.deepEqual(shown.flatMap((said) => said.english), englishOfTheTale());
  // Texts printed together show together: the credits, and the two lines of page 3.
  assert.deepEqual(shown.map((said) => said.english.length),
    [3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1]);
  // The credits are printed as the graphics mode begins; each later line of pages 1 and 2
  // comes one line fade after the one before: 26 ticks at /T5.
  const native = nativeRun(show).trace.split("\n");
  const graphics = Number(native.find((line) => / mode graphics$/.test(line)).split(" ")[0]);
  assert.equal(shown[0].tick, graphics, "the credits' tick");
  for (const k of [1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12]) {
    assert.equal(shown[k + 1].tick - shown[k].tick, 26, `text ${k + 1} after text ${k}`);
  }
  // A page cleared takes its texts away: nothing is said over the scene.
  assert.deepEqual(run.said.at(-1).english, []);
  assert.ok(run.subtitlesHeight > 40, "the subtitles show beneath the picture");
  // Without sub=en they are there for screen readers alone.
  const quiet = await pageRun(show);
  assert.deepEqual(quiet.said.filter((said) => said.english.length > 0), shown);
  assert.equal(quiet.live, "polite");
  assert.ok(quiet.subtitlesHeight <= 1, "the picture as the PC showed it, nothing beneath");
  assert.ok(quiet.said.every((said) => said.pacing === ""), "no line of the pace at the instant pace");
});

test("in real time Tab leaves the show running and a key press ends it with the wipe, on time", async () => {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?tail=/X/D30&clock=12:00:00&trace=1`);
  // The animation runs: frames shown one a tick, each followed by its poll.
  const frames = /pages (\d) \1\n\d+ poll -\n\d+ pages (\d) \2\n\d+ poll -\n/g;
  await page.waitForFunction((source) => new RegExp(source).test(sundotte.trace), frames.source,
    { timeout: 60000, polling: 50 });
  await page.keyboard.press("Tab");
  assert.notEqual(await page.evaluate(() => document.activeElement.id), "canvas", "Tab left the canvas");
  const tabbedAt = await page.evaluate(() => sundotte.trace.length);
  await page.waitForFunction(([source, from]) =>
    new RegExp(source).test(sundotte.trace.substring(from)), [frames.source, tabbedAt],
    { timeout: 10000, polling: 50 });
  await page.keyboard.press("Shift+Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "canvas", "Shift+Tab came back");
  await page.keyboard.press("a");
  await page.waitForFunction(() => sundotte.ended !== null, null, { timeout: 10000 });
  const run = await page.evaluate(() => ({
    trace: sundotte.trace, ended: sundotte.ended, ms: sundotte.endedMs - sundotte.firstPictureMs,
    width: document.getElementById("canvas").width,
  }));
  await page.close();
  assert.equal(run.ended, 0);
  const lines = run.trace.trimEnd().split("\n");
  const key = lines.findIndex((line) => / poll (?!-)/.test(line));
  assert.match(lines[key], / poll 97$/, "the first key the show took is the 'a' (97)");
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

test("in real time a click on the picture ends a pause", async () => {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html?tail=/S1/T5/D1&clock=12:00:00&trace=1`);
  // The credits' first pause, of two seconds (36 ticks).
  await page.waitForFunction(() => /pause 2\n$/.test(sundotte.trace), null,
    { timeout: 20000, polling: 20 });
  await page.click("#canvas");
  await page.waitForFunction(() => !/pause 2\n$/.test(sundotte.trace), null, { timeout: 10000 });
  const lines = (await page.evaluate(() => sundotte.trace)).trimEnd().split("\n");
  await page.close();
  const pause = lines.findIndex((line) => / pause 2$/.test(line));
  const ticks = Number(lines[pause + 1].split(" ")[0]) - Number(lines[pause].split(" ")[0]);
  assert.ok(ticks < 36, `the pause ended after ${ticks} ticks of its 36`);
});

test("the program's code plays from a server that does not call it WebAssembly, and a page without it says so", async () => {
  for (const [served, plays] of [[{ contentType: "application/octet-stream" }, true], [{ status: 404 }, false]]) {
    const page = await browser.newPage();
    await page.route("**/sundotte.wasm", async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, ...served, body: served.status ? "" : await response.body() });
    });
    await page.goto(`${origin}/index.html?tail=/X/S1/D1&clock=12:00:00&virtual=1`);
    if (plays) {
      await page.waitForFunction(() => sundotte.ended !== null);
      assert.equal(await page.evaluate(() => sundotte.ended), 0);
    } else {
      await page.waitForFunction(() => document.getElementById("notes").textContent !== "");
      assert.match(await page.locator("#notes").textContent(),
        /^Le programme n'a pas pu être chargé \/ The program could not be loaded: .*404/);
      assert.ok(await page.locator("#notes").isVisible(), "the note is shown, with no picture");
    }
    await page.close();
  }
});

test("the words around the picture come once it is painted; the help is the program's /?", async () => {
  const page = await browser.newPage();
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route("**/sundotte.wasm", async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(`${origin}/index.html?tail=/X/S1/D1&clock=12:00:00`);
  const shown = () => page.evaluate(() =>
    ["side", "help"].map((id) => !document.getElementById(id).hidden));
  assert.deepEqual(await shown(), [false, false], "before the program's code is there");
  release();
  await page.waitForFunction(() => sundotte.firstPictureMs !== null);
  await page.waitForFunction(() => !document.getElementById("side").hidden);
  assert.deepEqual(await shown(), [true, true], "after the first picture");
  assert.equal(await page.locator("#help").textContent(),
    execFileSync(native, ["--headless", "--", "/?"], { encoding: "utf8" }));
  await page.close();
});

// An ended show on the virtual clock: its page at rest, every control there.
async function endedPage(query = "tail=/X/S1/D1&clock=12:00:00", options = {}) {
  const page = await browser.newPage(options);
  await page.goto(`${origin}/index.html?${query}&virtual=1`);
  await page.waitForFunction(() => sundotte.ended !== null);
  return page;
}

test("keys of the page and of the browser are theirs; every other key is the show's", async () => {
  const page = await endedPage();
  const cases = [
    // key code, modifiers, the usage the show gets (none: the browser's)
    ["Tab", {}, null], ["Tab", { shiftKey: true }, null], ["F5", {}, null], ["F11", {}, null],
    ["F12", {}, null], ["KeyR", { ctrlKey: true }, null], ["KeyL", { metaKey: true }, null],
    ["ArrowLeft", { altKey: true }, null], ["ArrowRight", { altKey: true }, null],
    ["KeyA", {}, 4], ["Space", {}, 44], ["Enter", {}, 40], ["Escape", {}, 41], ["F1", {}, 58],
    ["ArrowLeft", {}, 80], ["ShiftLeft", { shiftKey: true }, 225], ["KeyX", { altKey: true }, 27],
  ];
  for (const [code, mods, usage] of cases) {
    const seen = await page.evaluate(([code, mods]) => {
      sundotte.keys.length = 0;
      const event = new KeyboardEvent("keydown", { code, cancelable: true, ...mods });
      const kept = document.getElementById("canvas").dispatchEvent(event);
      return { kept, keys: [...sundotte.keys] };
    }, [code, mods]);
    const what = `${Object.keys(mods).join("+")} ${code}`;
    if (usage === null) {
      assert.deepEqual(seen, { kept: true, keys: [] }, `${what}: the browser's`);
    } else {
      assert.equal(seen.kept, false, `${what}: the browser does nothing with it`);
      assert.equal(seen.keys.length, 1, `${what}: the show has it`);
      assert.equal(seen.keys[0] & 0xffff, usage, `${what}: its usage`);
    }
  }
  await page.close();
});

test("at the end the focus is on Play again, and Enter plays the show again", async () => {
  const page = await endedPage();
  assert.equal(await page.evaluate(() => document.activeElement.id), "again");
  const first = await page.evaluate(() => sundotte.trace);
  await Promise.all([page.waitForEvent("load"), page.keyboard.press("Enter")]);
  await page.waitForFunction(() => sundotte.ended !== null);
  assert.equal(await page.evaluate(() => sundotte.trace), first, "the same show again");
  await page.close();
});

test("the page fits phones, laptops and screens, its buttons never over the picture", async () => {
  for (const query of ["tail=/X/S1/D1&clock=12:00:00", "tail=/X/S1/D1&clock=12:00:00&sub=en&pace=4"]) {
    await fitsEverySize(await endedPage(query), query);
  }
});

async function fitsEverySize(page, query) {
  for (const [width, height] of [[320, 640], [390, 844], [844, 390], [1366, 768], [1920, 1080]]) {
    await page.setViewportSize({ width, height });
    const layout = await page.evaluate(() => {
      const box = (element) => element.getBoundingClientRect().toJSON();
      return {
        scrollWidth: document.documentElement.scrollWidth,
        canvas: box(document.getElementById("canvas")),
        buttons: [...document.querySelectorAll("#bar > *")].map(box),
        fields: [...document.querySelectorAll("#options label")].map((label) =>
          [box(label), box(document.getElementById(label.htmlFor))]),
      };
    });
    const size = `${query} at ${width} x ${height}`;
    assert.ok(layout.scrollWidth <= width, `${size}: ${layout.scrollWidth} px wide`);
    const { canvas } = layout;
    assert.ok(Math.abs(canvas.width * 3 - canvas.height * 4) < 4, `${size}: the picture is at 4:3`);
    assert.ok(canvas.width >= Math.min(width, (height * 4) / 3) * 0.6, `${size}: the picture is large`);
    for (const button of layout.buttons) {
      const apart = button.right <= canvas.left || button.left >= canvas.right ||
        button.bottom <= canvas.top || button.top >= canvas.bottom;
      assert.ok(apart, `${size}: a button at (${button.left}, ${button.top}) is over the picture`);
    }
    for (const [label, field] of layout.fields) {
      assert.ok(field.right <= width, `${size}: a field goes past the right edge`);
      if (width <= 390) assert.ok(label.bottom <= field.top, `${size}: each label above its field`);
    }
  }
  await page.close();
}

test("a shared link shows a title, a description, a preview and an icon", async () => {
  const page = await endedPage();
  const head = await page.evaluate(() => Object.fromEntries(
    [...document.head.querySelectorAll("meta[name], meta[property], link[rel]")].map((tag) =>
      [tag.getAttribute("name") || tag.getAttribute("property") || tag.rel,
        tag.content || tag.getAttribute("href")])));
  await page.close();
  for (const name of ["description", "og:title", "og:description", "og:image", "twitter:card",
    "twitter:title", "twitter:description", "twitter:image"]) {
    assert.ok(head[name]?.length > 0, `${name} is given`);
  }
  for (const [name, width, height] of [[head["og:image"], 640, 480], [head.icon, 32, 32],
    [head["apple-touch-icon"], 256, 256]]) {
    const response = await fetch(new URL(name, `${origin}/index.html`));
    assert.equal(response.status, 200, `${name} is there`);
    const picture = decodePng(Buffer.from(await response.arrayBuffer()));
    assert.deepEqual([picture.width, picture.height], [width, height], `${name}: its size`);
  }
});

test("the form shows the address's options and builds the address of its own; the link is copied", async () => {
  const page = await endedPage("tail=/x/s3/t4/d12/r1/v2/b3&clock=12:00:00&pace=0.5&sub=en",
    { permissions: ["clipboard-read", "clipboard-write"] });
  assert.deepEqual(await page.evaluate(() =>
    ["scene", "speed", "skip", "duration", "pace", "sub", "red", "green", "blue"].map((name) => {
      const field = document.getElementById(name);
      return field.type === "checkbox" ? field.checked : field.value;
    })), ["3", "4", true, "12", "0.5", true, "1", "2", "3"]);
  await page.click("#copy");
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
  await page.selectOption("#scene", "2");
  await page.selectOption("#speed", "1");
  await page.fill("#duration", "60");
  await page.fill("#red", "8");
  await page.fill("#green", "2");
  await page.fill("#blue", "5");
  await page.selectOption("#pace", "period");
  await Promise.all([page.waitForURL(/tail=/), page.click("#options button[type=submit]")]);
  assert.equal(new URL(page.url()).search,
    "?tail=/X/S2/T1/D60/R8/V2/B5&clock=12:00:00&pace=period&sub=en");
  // The subtitles' button turns them off as the show goes on, and the address says so.
  await page.click("#english");
  assert.equal(new URL(page.url()).searchParams.get("sub"), null);
  assert.equal(await page.evaluate(() => document.getElementById("sub").checked), false);
  await page.close();
});
