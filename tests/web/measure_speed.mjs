// Speed of the web page (make web-speed): page load to the greeting's first
// frame, key to screen, and each program's .wasm and .js size. Prints a table.
import { readdirSync, statSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { WEB_DIR, WebSuite } from "./web_page.mjs";

const LOADS = 10;
const KEYS = 30;

// Before the page's own scripts: notes when the terminal's rows first show the
// whole greeting, and when the rows change after each key.
function instrument() {
  window.zorbixTiming = { greetingAt: null, keyAt: [], changedAt: [] };
  const text = (node) => node.textContent.replace(/\u00a0/g, " ");
  new MutationObserver(() => {
    const rows = document.querySelector(".xterm-rows");
    if (!rows) return;
    const timing = window.zorbixTiming;
    const now = performance.now();
    if (timing.greetingAt === null) {
      const shown = text(rows);
      if (shown.includes("B  E  G  R  Ü  S  S  U  N  G") && shown.includes("W e i t e r  mit"))
        timing.greetingAt = now;
    }
    if (timing.keyAt.length > timing.changedAt.length) timing.changedAt.push(now);
  }).observe(document, { subtree: true, childList: true, characterData: true });
  window.addEventListener("keydown", () => window.zorbixTiming.keyAt.push(performance.now()), true);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const t = { name: "speed", after: (close) => (t.close = close) };

async function main() {
  const loads = [];
  const suite = await WebSuite.open(t, { beforeLoad: (page) => page.addInitScript(instrument) });
  for (let i = 0; i < LOADS; ++i) {
    const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await page.addInitScript(instrument);
    await page.goto(suite.address);
    await page.waitForFunction(() => window.zorbixTiming.greetingAt !== null, null, { timeout: 10000 });
    loads.push(await page.evaluate(() => window.zorbixTiming.greetingAt));
    await context.close();
  }

  await suite.toMainMenu();
  await suite.page.evaluate(() => {
    window.zorbixTiming.keyAt = [];
    window.zorbixTiming.changedAt = [];
  });
  for (let i = 0; i < KEYS; ++i) {
    await suite.press(i % 2 ? "ArrowUp" : "ArrowDown");
    await suite.page.waitForFunction((n) => window.zorbixTiming.changedAt.length >= n, i + 1);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const { keyAt, changedAt } = await suite.page.evaluate(() => window.zorbixTiming);
  const keys = keyAt.map((at, i) => changedAt[i] - at);
  const frame = await suite.page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame((a) => requestAnimationFrame((b) => resolve(b - a)))),
  );
  await t.close();

  console.log(`page load to the greeting's first frame (${LOADS} loads, fresh cache each):`);
  console.log(`  median ${median(loads).toFixed(0)} ms, min ${Math.min(...loads).toFixed(0)} ms, max ${Math.max(...loads).toFixed(0)} ms`);
  console.log(`key to screen (${KEYS} keys in the main menu), animation frame ${frame.toFixed(1)} ms:`);
  console.log(`  median ${median(keys).toFixed(1)} ms, max ${Math.max(...keys).toFixed(1)} ms`);
  console.log("program sizes (bytes, gzip in brackets):");
  const programs = readdirSync(WEB_DIR).filter((f) => f.endsWith(".wasm")).map((f) => f.slice(0, -5));
  for (const name of programs.sort()) {
    const size = (suffix) => {
      const file = path.join(WEB_DIR, name + suffix);
      return [statSync(file).size, gzipSync(readFileSync(file)).length];
    };
    const [wasm, wasmGz] = size(".wasm");
    const [js, jsGz] = size(".js");
    console.log(`  ${name}: .wasm ${wasm} (${wasmGz}) + .js ${js} (${jsGz}) = ${wasm + js} (${wasmGz + jsGz})`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
