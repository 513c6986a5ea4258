// The sum game in the web page: started from the basic-arithmetic menu as its own
// module, its rules as in the terminal, sums proposed with the numbers read off the
// screen, and Esc back to the menu as it was.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";

import { screenDifferences, TmuxReference } from "./tmux_reference.mjs";
import { markedItem, WebSuite } from "./web_page.mjs";

const NATIVE_DIR = process.env.ZORBIX_OUT_DIR ?? "";
const BASIC_ARITHMETIC = "G  R  U  N  D  R  E  C  H  N  E  N";
const RULES = "< S p i e l r e g e l n >";
const ASK_SUM = " Bitte  Z a h l  von  ";
const NEW_MOVE = "N e u e r   V e r s u c h";

// How many choices of distinct numbers add up to total.
function representationCount(numbers, total) {
  let count = 0;
  for (let mask = 1; mask < 1 << numbers.length; ++mask) {
    let sum = 0;
    numbers.forEach((number, i) => {
      if (mask & (1 << i)) sum += number;
    });
    if (sum === total) ++count;
  }
  return count;
}

// The screen as it is seen: a blank shows no foreground.
const visible = (cells) =>
  cells.map((row) => row.map((cell) => (cell.glyph === " " ? { ...cell, fg: null } : cell)));

const basicMarker = (rows) => markedItem(rows, { column: 20, firstRow: 7, count: 7 });

test("sum game from the basic-arithmetic menu and back", async (t) => {
  const web = await WebSuite.open(t);
  const terminal = new TmuxReference(path.join(NATIVE_DIR, "zorbix"), NATIVE_DIR);
  t.after(() => terminal.close());

  await web.toMainMenu();
  await web.type("1");
  await web.waitFor(BASIC_ARITHMETIC);
  for (let i = 0; i < 5; ++i) await web.press("ArrowDown");
  await web.settle();
  assert.equal(basicMarker(await web.rows()), 6);
  const menu = await web.cells();

  await web.press("Enter");
  await web.waitFor(RULES);
  await terminal.waitFor("W e i t e r  mit . . . <TASTE>");
  for (const key of ["Space", "1", "6"]) terminal.send(key);
  await terminal.waitFor(RULES);
  const differences = screenDifferences(await web.cells(), terminal.cells());
  assert.deepEqual(differences.slice(0, 10), [], "the rules as in the terminal");
  await web.screenshot("rules");

  await web.press("Space");
  await web.waitFor("< R i s i k o >");
  await web.type("6");
  await web.press("Enter");
  await web.waitFor("Punktverlust für jede gefundene Summe : 20");
  await web.press("Space");
  await web.waitFor(ASK_SUM);

  const numbers = (await web.row(5)).replace(/║/g, " ").trim().split(/\s+/).map(Number);
  assert.equal(numbers.length, 6);
  const a = Math.floor(numbers.reduce((sum, x) => sum + x, 0) / 6);
  assert.ok((await web.row(25)).includes(`${ASK_SUM} ${2 * a + 1} bis  ${4 * a - 1}  eingeben !`));
  const allowed = Array.from({ length: 2 * a - 1 }, (_, i) => 2 * a + 1 + i);
  const impossible = allowed.find((s) => representationCount(numbers, s) === 0);
  // The possible sum with the fewest representations, so that points are left.
  const possible = allowed
    .filter((s) => representationCount(numbers, s) > 0)
    .sort((x, y) => representationCount(numbers, x) - representationCount(numbers, y))[0];
  assert.ok(impossible !== undefined && possible !== undefined, `sums to propose with ${numbers}`);
  const points = async () => Number(/Spielpunkte:\s+(-?\d+)/.exec(await web.row(8))[1]);

  await web.type(String(impossible));
  await web.press("Enter");
  await web.waitFor("T r e f f e r , dieser Summenwert ist unmöglich!");
  assert.equal(await points(), 110);
  assert.ok((await web.row(11)).includes("╔═════════╗  ╔═════════╗"));
  await web.screenshot("impossible-sum");

  await web.press("Space");
  await web.waitFor(ASK_SUM);
  await web.type(String(possible));
  await web.press("Enter");
  await web.waitFor("L e i d e r   P e c h");
  assert.equal(await points(), 110 - 20 * representationCount(numbers, possible));
  assert.ok((await web.row(11)).includes(`${possible} = `));
  assert.ok((await web.row(25)).includes(NEW_MOVE));

  await web.press("Escape");
  await web.waitFor(RULES, { gone: true });
  await web.waitFor(BASIC_ARITHMETIC);
  // The blanks behind the arrows the marker passed keep its colour until the menu is
  // drawn afresh: only what shows is compared.
  const after = visible(await web.cells());
  assert.deepEqual(after, visible(menu), "the menu complete again, cell for cell");
  assert.deepEqual(web.errors, []);
});
