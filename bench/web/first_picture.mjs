// The time from navigation to a page's first picture as a viewer meets it: Debian's
// Chromium headless with no DevTools attached, and each load on a site of its own
// (nN.localhost, which Chromium answers on 127.0.0.1 itself), so in a new renderer process
// with nothing compiled or cached, as a page opened from a link. The pages load in turns,
// each from the one before (so each time includes the navigation's start: the page before
// leaving, a new process): the server adds to each page it sends a few lines that report
// the page's time back to it, and its answer names the next page.
//
// DevTools, as the tests drive Chromium, holds each of a page's requests back 10 to 13 ms
// before it leaves (1 to 3 ms without): a page that fetches its code pays that, a page that
// fetches nothing does not, and no viewer does.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { chromiumFlags, contentType } from "../../tests/host/browser/chromium_page.mjs";

// The processes still running that Chromium started with `profile`: each names it in its
// command line. One (its crash handler) outlives the browser by a few milliseconds.
function profileUsers(profile) {
  return readdirSync("/proc").filter((pid) => /^\d+$/.test(pid)).filter((pid) => {
    try {
      if (/\) Z /.test(readFileSync(`/proc/${pid}/stat`, "utf8"))) return false;
      return readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(profile);
    } catch {
      return false;  // it ended meanwhile
    }
  });
}

// Resolves once no process uses `profile`, or after five seconds.
async function profileLeft(profile) {
  for (let waited = 0; waited < 5000 && profileUsers(profile).length > 0; waited += 10) {
    await new Promise((wake) => setTimeout(wake, 10));
  }
}

const loadTimeoutMs = 30000;

// The lines that report the page's time once `ready` (an expression) holds it.
const reporter = (ready, load) => `<script>
(function report() {
  const ms = ${ready};
  if (ms === undefined || ms === null) { setTimeout(report, 5); return; }
  fetch("/first-picture?load=${load}&ms=" + ms, { method: "POST" })
    .then((response) => response.text()).then((next) => { if (next) location.href = next; });
})();
</script>`;

// `pages`: { name, dir, path (with its query), ready }. Returns each page's times, in ms,
// by name: `runs` loads of each, in turns.
export function firstPictures(pages, runs, chromiumPath) {
  const loads = Array.from({ length: runs * pages.length }, (_, n) => pages[n % pages.length]);
  const times = Object.fromEntries(pages.map(({ name }) => [name, []]));
  const profile = mkdtempSync(join(tmpdir(), "sundotte-first-picture-"));
  return new Promise((done, fail) => {
    let chromium;
    let port;
    let timer;
    let finished = false;
    const address = (n) => `http://n${n}.localhost:${port}/${n}${loads[n].path}`;
    // Chromium is stopped first, and its profile removed once nothing of it runs.
    let failure;
    const finish = (error) => {
      if (finished) return;
      finished = true;
      failure = error;
      clearTimeout(timer);
      server.close();
      chromium.kill();
    };
    const awaitLoad = (n) => {
      clearTimeout(timer);
      timer = setTimeout(() => finish(new Error(`${loads[n].name}: no first picture in ` +
        `${loadTimeoutMs / 1000} s (${address(n)})`)), loadTimeoutMs);
    };
    const server = createServer((request, response) => {
      const url = new URL(request.url, "http://localhost");
      if (url.pathname === "/first-picture") {
        const n = Number(url.searchParams.get("load"));
        times[loads[n].name].push(Number(url.searchParams.get("ms")));
        const next = n + 1 < loads.length ? address(n + 1) : "";
        response.end(next);
        if (next) awaitLoad(n + 1);
        else finish();
        return;
      }
      // /N/file: load N's page or one of its files.
      const [, load, file] = url.pathname.match(/^\/(\d+)\/(.*)$/) || [];
      const page = loads[Number(load)];
      try {
        if (!page || file.includes("..")) throw new Error("no such file");
        let body = readFileSync(join(page.dir, file));
        if (extname(file) === ".html") {
          body = String(body).replace("</body>", `${reporter(page.ready, load)}\n</body>`);
        }
        response.writeHead(200, { "Content-Type": contentType(file), "Cache-Control": "no-store" });
        response.end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    server.listen(0, "127.0.0.1", () => {
      port = server.address().port;
      chromium = spawn(chromiumPath, ["--headless", "--no-sandbox", ...chromiumFlags,
        `--user-data-dir=${profile}`, address(0)], { stdio: "ignore" });
      chromium.on("exit", async (code, signal) => {
        finish(new Error(`Chromium ended (${signal || code}) before the last load`));
        await profileLeft(profile);
        rmSync(profile, { recursive: true, force: true });
        if (failure) fail(failure);
        else done(times);
      });
      awaitLoad(0);
    });
  });
}
