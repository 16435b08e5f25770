// The page's files served on 127.0.0.1 as any static server would, and Debian's
// Chromium started headless for playwright-core: what the page's tests, its benchmark
// and its screenshots share.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { chromium } from "playwright-core";

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

// The type a static server sends a file of the page under.
export function contentType(name) {
  return types[extname(name)] || "application/octet-stream";
}

// Serves `dir` on a free port; resolves to the server and its origin.
export function servePage(dir) {
  return new Promise((ready) => {
    const server = createServer((request, response) => {
      const name = new URL(request.url, "http://localhost").pathname.replace(/^\/$/, "/index.html");
      try {
        const body = readFileSync(join(dir, name.slice(1).replace(/\.\./g, "")));
        response.writeHead(200, { "Content-Type": contentType(name) });
        response.end(body);
      } catch {
        response.writeHead(404).end();
      }
    });
    server.listen(0, "127.0.0.1", () =>
      ready({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}

// Chromium is `chromium` on the PATH, or the program that SUNDOTTE_CHROMIUM names.
export function chromiumPath() {
  return process.env.SUNDOTTE_CHROMIUM ||
    execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// The closed network refuses Chromium's background connections: they are turned off.
export const chromiumFlags = ["--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

export function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath(), args: chromiumFlags });
}
