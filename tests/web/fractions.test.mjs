// The fractions program in the web page: started from ZORBIX's item 8 as a module of
// its own, the calculator once, and back to ZORBIX's main menu as it was.
import assert from "node:assert/strict";
import { test } from "node:test";

import { MAIN_MENU, markedItem, WebSuite } from "./web_page.mjs";

const FRACTIONS_MENU = "B  R  U  C  H  R  E  C  H  N  E  N";
const GO_ON = "<1>= weiterrechnen    <2>= neue Aufgabe";

async function enter(web, ...numbers) {
  for (const number of numbers) {
    await web.type(String(number));
    await web.press("Enter");
  }
}

test("the calculator of the fractions program, and back to ZORBIX", async (t) => {
  const web = await WebSuite.open(t);
  await web.toMainMenu();
  for (let item = 1; item < 8; ++item) await web.press("ArrowDown");
  await web.settle();
  const before = await web.cells();

  await web.press("Enter");
  await web.waitFor(FRACTIONS_MENU);
  await web.waitFor("P E R I O D E N L Ä N G E");
  await web.type("2");
  await web.waitFor("Bitte Zähler eingeben !");
  await enter(web, 1, 2);
  await web.waitFor("Bitte Operator eingeben !");
  await web.type("*");
  await web.waitFor("Bitte Zähler eingeben !");
  await enter(web, 2, 3);
  await web.waitFor(GO_ON);
  const rows = await web.rows();
  // 1/2 * 2/3 = 2/6, reduced 1/3.
  assert.equal(rows[11].slice(51, 53), "2 ", rows.join("\n"));
  assert.equal(rows[13].slice(51, 53), "6 ");
  assert.equal(rows[15].slice(51, 61), " gekürzt: ");
  assert.equal(rows[17].slice(51, 54), "1/3");
  await web.screenshot("fraction-calculator");

  await web.press("Escape");
  await web.waitFor("P E R I O D E N L Ä N G E");
  assert.equal(markedItem(await web.rows(), { column: 19, firstRow: 6, count: 8 }), 2);
  await web.press("Escape");
  await web.waitFor(FRACTIONS_MENU, { gone: true });
  await web.waitFor(MAIN_MENU);
  await web.settle();
  assert.deepEqual(await web.cells(), before, "the main menu complete again, cell for cell");
  assert.equal(markedItem(await web.rows()), 8);
  assert.deepEqual(web.errors, []);
});
