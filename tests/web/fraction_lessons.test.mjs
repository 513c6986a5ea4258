// The fractions program in the web page: continued fractions and an own problem of the
// fraction teacher, started from ZORBIX's item 8 as in the terminal.
import assert from "node:assert/strict";
import { test } from "node:test";

import { WebSuite } from "./web_page.mjs";

const FRACTIONS_MENU = "B  R  U  C  H  R  E  C  H  N  E  N";

async function fractionsMenu(t) {
  const web = await WebSuite.open(t);
  await web.toMainMenu();
  await web.type("8");
  await web.waitFor("P E R I O D E N L Ä N G E");
  return web;
}

async function typeWithEnter(web, ...numbers) {
  for (const number of numbers) {
    await web.type(number);
    await web.press("Enter");
  }
}

test("355/113 expanded with its convergents", async (t) => {
  const web = await fractionsMenu(t);
  await web.type("6");
  await web.waitFor("E  r  k  l  ä  r  u  n  g");
  await web.press(" ");
  await web.waitFor("als  Kettenbruch = <2>");
  await web.type("1");
  await web.waitFor("Z ä h l e r   und   N e n n e r");
  await typeWithEnter(web, "355", "113");
  await web.waitFor("    355");
  await web.waitFor("als  Kettenbruch = <2>");
  const rows = await web.rows();
  assert.equal(rows[6].slice(7, 29), "[     3,     7,    16]");
  assert.equal(rows[7].slice(7, 28), "      3     22    355");
  assert.equal(rows[9].slice(7, 28), "      1      7    113");
  await web.screenshot("continued-fraction-355-113");
  await web.press("Escape");
  await web.waitFor(FRACTIONS_MENU);
  assert.deepEqual(web.errors, []);
});

test("own problem in the fraction teacher", async (t) => {
  const web = await fractionsMenu(t);
  await web.type("3");
  await web.waitFor("P L U S - O p e r a t o r");
  await web.type("2");
  await web.waitFor(" T e a c h e r - A u s w a h l ");
  await web.type("2");
  await web.waitFor("[ W a h l - A u f g a b e n ]");
  await typeWithEnter(web, "2", "4", "1", "6");
  await web.waitFor(" W e i t e r   m i t  . . .  <TASTE>");
  const rows = await web.rows();
  // 2/4 + 1/6 = 1/2 + 1/6 = 3/6 + 1/6 = 4/6 = 2/3 from column 18.
  assert.equal(rows[17].slice(17, 62).trimEnd(), " 2     1     1     1     3     1     4     2");
  assert.equal(rows[18].slice(17, 62), "─── + ─── = ─── + ─── = ─── + ─── = ─── = ───");
  assert.equal(rows[19].slice(17, 62).trimEnd(), " 4     6     2     6     6     6     6     3");
  await web.screenshot("fraction-teacher-own-problem");
  await web.press("Escape");
  await web.waitFor(" T e a c h e r - A u s w a h l ");
  assert.deepEqual(web.errors, []);
});
