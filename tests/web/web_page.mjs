// The web page of ZORBIX in a real browser for the end-to-end tests: Python's
// server serves the page's folder on 127.0.0.1, playwright-core drives the
// installed Chromium headless, and the screen is read from xterm.js's buffer.
import { spawn } from "node:child_process";
import { accessSync, constants, cpSync, existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const WEB_DIR = process.env.ZORBIX_WEB_DIR ?? "";
export const FIXTURE_DIR = process.env.ZORBIX_WEB_FIXTURE_DIR ?? "";
const ARTIFACTS = process.env.ZORBIX_WEB_ARTIFACTS ?? path.join(tmpdir(), "zorbix-web-artifacts");
const SERVE = path.join(here, "..", "..", "scripts", "serve-web.py");
export const COLUMNS = 80;
export const ROWS = 25;
export const MARKER = "═════►";
export const GREETING = "W e i t e r  mit . . . <TASTE>";
export const MAIN_MENU = "H  A  U  P  T  M  E  N  U  E";

// The Chromium of the system: ZORBIX_CHROMIUM, else the first one on PATH.
function chromiumPath() {
  if (process.env.ZORBIX_CHROMIUM) return process.env.ZORBIX_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error("no chromium found on PATH: set ZORBIX_CHROMIUM");
}

// A copy of the page's folder, with the fixture module as the modules named, and
// without the modules named in missing.
export function pageFolder({ modules = [], missing = [] } = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), "zorbix-web-"));
  cpSync(WEB_DIR, dir, { recursive: true });
  for (const module of modules) {
    cpSync(path.join(FIXTURE_DIR, "pelko2.js"), path.join(dir, `${module}.js`));
    cpSync(path.join(FIXTURE_DIR, "pelko2.wasm"), path.join(dir, `${module}.wasm`));
  }
  for (const module of missing)
    for (const suffix of [".js", ".wasm"]) rmSync(path.join(dir, module + suffix), { force: true });
  return dir;
}

// Python's server on a free port of 127.0.0.1; resolves to its address.
function serve(folder) {
  const server = spawn("python3", [SERVE, folder, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let output = "";
    server.stdout.on("data", (chunk) => {
      output += chunk;
      const match = output.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (match) resolve({ server, address: match[0] });
    });
    server.on("exit", (code) => reject(new Error(`server ended with ${code}`)));
  });
}

export class WebSuite {
  // Serves the folder, starts the browser and opens the page.
  static async open(t, { folder = WEB_DIR, beforeLoad } = {}) {
    if (!existsSync(path.join(folder, "index.html")))
      throw new Error(`no web page in ${JSON.stringify(folder)}: make web`);
    const suite = new WebSuite();
    suite.name = t.name.replace(/[^A-Za-z0-9]+/g, "_");
    t.after(() => suite.close());
    ({ server: suite.server, address: suite.address } = await serve(folder));
    const root = process.getuid?.() === 0;
    suite.browser = await chromium.launch({
      executablePath: chromiumPath(),
      headless: true,
      args: [
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        ...(root ? ["--no-sandbox"] : []),
      ],
    });
    suite.page = await suite.browser.newPage({ viewport: { width: 1280, height: 800 } });
    suite.errors = [];
    suite.page.on("pageerror", (error) => suite.errors.push(error.message));
    if (beforeLoad) await beforeLoad(suite.page);
    await suite.page.goto(suite.address);
    return suite;
  }

  async close() {
    await this.browser?.close();
    this.server?.kill();
  }

  // The 25 rows of the screen as text, each 80 characters.
  rows() {
    return this.page.evaluate(
      ([columns, rows]) => {
        if (!window.zorbix) return [];
        const buffer = window.zorbix.term.buffer.active;
        const lines = [];
        for (let y = 0; y < rows; ++y) {
          const line = buffer.getLine(buffer.baseY + y);
          lines.push(line ? line.translateToString(false, 0, columns).padEnd(columns) : "");
        }
        return lines;
      },
      [COLUMNS, ROWS],
    );
  }

  async row(number) {
    return (await this.rows())[number - 1];
  }

  async text() {
    return (await this.rows()).join("\n");
  }

  // Every cell: its glyph, foreground 0..15 and background 0..15 in the terminal's
  // colour order (-1: the default) and whether it blinks.
  cells() {
    return this.page.evaluate(
      ([columns, rows]) => {
        const buffer = window.zorbix.term.buffer.active;
        const cell = buffer.getNullCell();
        const all = [];
        for (let y = 0; y < rows; ++y) {
          const line = buffer.getLine(buffer.baseY + y);
          const row = [];
          for (let x = 0; x < columns; ++x) {
            line.getCell(x, cell);
            row.push({
              glyph: cell.getChars() || " ",
              fg: cell.isFgDefault() ? -1 : cell.getFgColor(),
              bg: cell.isBgDefault() ? -1 : cell.getBgColor(),
              blink: cell.isBlink() !== 0,
            });
          }
          all.push(row);
        }
        return all;
      },
      [COLUMNS, ROWS],
    );
  }

  // Polls until the text is on the screen (or, with gone, has left it).
  async waitFor(text, { timeout = 10000, gone = false } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const screen = await this.text();
      if (screen.includes(text) !== gone) return this.settle();
      if (Date.now() > deadline)
        throw new Error(`${gone ? "still showing" : "never showed"} ${JSON.stringify(text)}:\n${screen}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // Waits until the screen has not changed for a short while; returns its text.
  async settle(quiet = 150, timeout = 5000) {
    const deadline = Date.now() + timeout;
    let last = null;
    let since = Date.now();
    while (Date.now() < deadline) {
      const now = await this.text();
      if (now !== last) {
        last = now;
        since = Date.now();
      } else if (Date.now() - since >= quiet) {
        return now;
      }
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return last;
  }

  // Once the greeting shows: Space, and the main menu.
  async toMainMenu() {
    await this.waitFor(GREETING);
    await this.press("Space");
    await this.waitFor(MAIN_MENU);
  }

  // Playwright key names ("Space", "Enter", "Escape", "ArrowUp", "F2").
  press(key) {
    return this.page.keyboard.press(key);
  }

  type(text) {
    return this.page.keyboard.type(text);
  }

  // A screenshot of the page as a test artefact; returns its path.
  async screenshot(what) {
    mkdirSync(ARTIFACTS, { recursive: true });
    const file = path.join(ARTIFACTS, `${this.name}-${what}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }
}

// The number of the menu item that carries the marker: the main menu's arrow
// column and first item row by default.
export function markedItem(rows, { column = 22, firstRow = 5, count = 9 } = {}) {
  for (let item = 1; item <= count; ++item) {
    const row = rows[firstRow + 2 * (item - 1) - 1];
    if (row.slice(column - 1, column - 1 + MARKER.length) === MARKER) return item;
  }
  return null;
}

export function removeFolder(dir) {
  rmSync(dir, { recursive: true, force: true });
}
