// A real-time page left open: the show runs until a key (/X), with its trace kept
// (trace=1), on Chromium's virtual time, which runs the page's clock as fast as the show
// can draw. Every so many hours of page time it prints the JavaScript heap after a
// garbage collection, the trace's lines and the ticks passed: the heap must stay flat.
// Run by bench/page_memory.sh.
//
//   node bench/web/page_memory.mjs BUILD_WEB_DIR [HOURS] [SAMPLES]
import { resolve } from "node:path";
import { launchChromium, servePage } from "../../tests/host/browser/chromium_page.mjs";

const webDir = resolve(process.argv[2]);
const hours = Number(process.argv[3] || 24);
const samples = Number(process.argv[4] || 8);
const { server, origin } = await servePage(webDir);
const browser = await launchChromium();
const page = await browser.newPage();
const cdp = await page.context().newCDPSession(page);
await cdp.send("HeapProfiler.enable");

const heap = async () => {
  await cdp.send("HeapProfiler.collectGarbage");
  return (await cdp.send("Runtime.getHeapUsage")).usedSize;
};
// Lets `ms` of page time pass on the virtual clock, as fast as the page takes it.
const pass = async (ms) => {
  const expired = new Promise((done) => cdp.once("Emulation.virtualTimeBudgetExpired", done));
  await cdp.send("Emulation.setVirtualTimePolicy", { policy: "advance", budget: ms });
  await expired;
};

await cdp.send("Emulation.setVirtualTimePolicy", { policy: "pause" });
await page.goto(`${origin}/index.html?tail=/X&clock=12:00:00&trace=1`, { waitUntil: "commit" });
const started = Date.now();
const step = (hours * 3600 * 1000) / samples;
for (let k = 1; k <= samples; ++k) {
  await pass(step);
  const { lines, tick, ended } = await page.evaluate(() => {
    const trace = sundotte.trace;
    const last = trace.trimEnd().split("\n").at(-1) || "";
    return { lines: trace.split("\n").length - 1, tick: Number(last.split(" ")[0]),
      ended: sundotte.ended };
  });
  const used = await heap();
  console.log(`${((k * step) / 3600000).toFixed(2).padStart(6)} h of page time: ` +
    `heap ${(used / 1048576).toFixed(2)} MB, trace ${lines} lines, tick ${tick}, ` +
    `${ended === null ? "running" : `ended ${ended}`}, ${((Date.now() - started) / 1000).toFixed(0)} s`);
}
await browser.close();
server.close();
