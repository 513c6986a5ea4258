// The probability program in the web page: ZORBIX starts the real pelko2 module from
// main-menu item 9; a Galton run, then the lotto on the page's one thread, which keeps
// the page responsive and the keys typed meanwhile; Esc leads back to ZORBIX.
import assert from "node:assert/strict";
import { test } from "node:test";

import { MAIN_MENU, markedItem, WebSuite } from "./web_page.mjs";

const PROBABILITY_MENU = "G L Ü C K S R A D - S I M U L A T I O N";

async function intoProbability(t) {
  const web = await WebSuite.open(t);
  await web.toMainMenu();
  await web.type("9");
  await web.waitFor(PROBABILITY_MENU);
  return web;
}

async function backToZorbix(web) {
  await web.press("Escape");
  await web.waitFor(PROBABILITY_MENU);
  await web.press("Escape");
  await web.waitFor(MAIN_MENU);
  assert.equal(markedItem(await web.rows()), 9);
  assert.deepEqual(web.errors, []);
}

function percentages(row) {
  return [...row.matchAll(/(\d+(?:\.\d)?)%/g)].map((match) => Number(match[1]));
}

test("Galton board in pelko2 and back", async (t) => {
  const web = await intoProbability(t);
  await web.type("4");
  await web.waitFor("Anzahl der Nagelreihen (2..16):");
  await web.type("3");
  await web.press("Enter");
  await web.waitFor("Anzahl der Kugeln (1..20000):");
  await web.type("20000");
  await web.press("Enter");
  await web.waitFor("N e u e   E i n g a b e");
  const rows = await web.rows();
  assert.ok(rows[4].includes("20000  K U G E L N   A U F   4"), rows[4]);
  assert.deepEqual(percentages(rows[22]), [12.5, 37.5, 37.5, 12.5]);
  const relative = percentages(rows[21]);
  assert.equal(relative.length, 4);
  assert.ok(Math.abs(relative.reduce((a, b) => a + b, 0) - 100) < 0.25, rows[21]);
  await web.screenshot("galton-board");
  await backToZorbix(web);
});

test("lotto on one thread keeps the page responsive and the keys typed", async (t) => {
  const web = await intoProbability(t);
  await web.type("5");
  await web.waitFor("C h a n c e n   b e i m   L o t t o");
  await web.press("Space");
  // The speed test runs for about a second: the page answers meanwhile, and the rows
  // typed now are there for the question that follows.
  let longest = 0;
  const start = Date.now();
  await web.type("200000");
  while (!(await web.text()).includes("Anzahl der Tippreihen:") && Date.now() - start < 20000) {
    const before = Date.now();
    await web.page.evaluate(() => 1);
    longest = Math.max(longest, Date.now() - before);
  }
  await web.waitFor("Anzahl der Tippreihen:  200000");
  assert.ok(longest < 500, `the page was blocked for ${longest} ms`);
  await web.press("Enter");
  await web.waitFor("Geldangaben (J/N):");
  await web.type("n");
  await web.press("Enter");
  await web.waitFor("N e u e   E i n g a b e");
  const screen = await web.text();
  assert.ok(screen.includes("Ausgewertete Versuche:  200000"), screen);
  assert.ok(!screen.includes("B i l a n z"), screen);
  await backToZorbix(web);
});
