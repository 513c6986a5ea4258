// The web page's greeting and main menu, cell for cell as the same program shows
// them in a terminal; the page itself: title, focus, size, colours.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";

import { screenDifferences, TmuxReference } from "./tmux_reference.mjs";
import { GREETING, MAIN_MENU, markedItem, WebSuite } from "./web_page.mjs";

const NATIVE_DIR = process.env.ZORBIX_OUT_DIR ?? "";

async function assertSameScreen(web, terminal, what) {
  const differences = screenDifferences(await web.cells(), terminal.cells());
  assert.deepEqual(differences.slice(0, 10), [], `${what}:\n${await web.text()}`);
}

test("greeting and main menu as in the terminal", async (t) => {
  const web = await WebSuite.open(t);
  const terminal = new TmuxReference(path.join(NATIVE_DIR, "zorbix"), NATIVE_DIR);
  t.after(() => terminal.close());

  await Promise.all([web.waitFor(GREETING), terminal.waitFor(GREETING)]);
  await assertSameScreen(web, terminal, "greeting");
  await web.screenshot("greeting");

  await web.press("Space");
  terminal.send("Space");
  await Promise.all([web.waitFor(MAIN_MENU), terminal.waitFor(MAIN_MENU)]);
  await assertSameScreen(web, terminal, "main menu");
  assert.equal(markedItem(await web.rows()), 1);

  // The marker goes round as in the terminal.
  for (const [key, tmuxKey, item] of [["ArrowUp", "Up", 9], ["ArrowDown", "Down", 1], ["ArrowUp", "Up", 9]]) {
    await web.press(key);
    terminal.send(tmuxKey);
    await web.settle();
    await terminal.waitFor(MAIN_MENU);
    assert.equal(markedItem(await web.rows()), item, key);
    await assertSameScreen(web, terminal, `main menu after ${key}`);
  }
  await web.screenshot("main-menu");
  assert.deepEqual(web.errors, []);
});

test("the page: title, focus at once, the screen filling the window, CGA colours", async (t) => {
  const web = await WebSuite.open(t);
  await web.waitFor(GREETING);
  assert.equal(await web.page.title(), "ZORBIX");
  // Keys reach the program without a click.
  assert.ok(
    await web.page.evaluate(() => window.zorbix.term.textarea === document.activeElement),
    "the terminal has the focus",
  );

  // 1280x800: the whole screen fits, centred, and one side is nearly filled.
  const box = await web.page.locator(".xterm-screen").boundingBox();
  assert.ok(box.width <= 1280 && box.height <= 800, JSON.stringify(box));
  assert.ok(box.width >= 1280 * 0.95 || box.height >= (800 - 28) * 0.95, JSON.stringify(box));
  assert.ok(Math.abs(box.x - (1280 - box.x - box.width)) <= 2, `centred: ${JSON.stringify(box)}`);

  // A smaller window takes a smaller font, and the screen still fits.
  await web.page.setViewportSize({ width: 800, height: 600 });
  await web.page.waitForFunction(() => {
    const { width, height } = document.querySelector(".xterm-screen").getBoundingClientRect();
    return width <= 800 && height <= 600 - 28 && (width >= 800 * 0.9 || height >= (600 - 28) * 0.9);
  });

  // The renderer's colour n (terminal order) shows the CGA colour of its screen
  // colour: blue and red trade places, and colour 6 is brown.
  const cga = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
               "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"];
  const terminalColourOf = (c) => ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2) | (c & 8);
  const shown = await web.page.evaluate(() => {
    const colours = [];
    for (let n = 0; n < 16; ++n) {
      const span = document.createElement("span");
      span.className = `xterm-fg-${n}`;
      document.querySelector(".xterm-rows").append(span);
      colours.push(getComputedStyle(span).color);
      span.remove();
    }
    return colours;
  });
  const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(", ")})`;
  for (let colour = 0; colour < 16; ++colour)
    assert.equal(shown[terminalColourOf(colour)], rgb(cga[colour]), `screen colour ${colour}`);
  assert.deepEqual(web.errors, []);
});

test("information text from the lesson file beside the program", async (t) => {
  const web = await WebSuite.open(t);
  await web.waitFor(GREETING);
  await web.press("F2");
  await web.waitFor("Text-Seite:");
  const first = await web.text();
  assert.ok((await web.row(25)).includes("Bedienung:  [↑] [↓] [Pg↑] [Pg↓] [Pos1] [Ende]"), first);
  assert.ok((await web.row(2)).includes("<ESC> = MENUE"), first);
  assert.ok(!first.includes("Z u g r i f f"), first);
  await web.screenshot("information-text");
  // Page keys arrive as the keys they are.
  await web.press("PageDown");
  await web.settle();
  assert.notEqual(await web.text(), first, "Pg Down shows the next page");
  await web.press("Home");
  await web.settle();
  assert.equal(await web.text(), first, "Pos1 goes back to the first page");
  await web.press("Escape");
  await web.waitFor(MAIN_MENU);
  assert.equal(markedItem(await web.rows()), 1);
  assert.deepEqual(web.errors, []);
});
