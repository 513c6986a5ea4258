// A graded times-table series in the web page: the blinking start prompt, the
// problems read off the screen and answered, their marks and the evaluation.
import assert from "node:assert/strict";
import { test } from "node:test";

import { answerTimesTable, toTimesTableStart, until } from "./times_table_series.mjs";
import { markedItem, WebSuite } from "./web_page.mjs";

const START_PROMPT = "Achtung,  fertig,   l o s";

test("graded level one series with marks and evaluation", async (t) => {
  const web = await WebSuite.open(t);
  await web.toMainMenu();
  await toTimesTableStart(web);

  // The start prompt blinks: its letters are shown and hidden in turn.
  const row25 = await web.row(25);
  const column = row25.indexOf("A");
  assert.ok(row25.includes(START_PROMPT), row25);
  const phases = new Set();
  await until("both blink phases", async () => {
    const cell = (await web.cells())[24][column];
    assert.equal(cell.glyph, "A");
    assert.ok(cell.blink, "the prompt's cells carry the blink attribute");
    phases.add(cell.fg === cell.bg ? "hidden" : "shown");
    return phases.size === 2;
  }, 3000);
  await web.screenshot("start-prompt");

  await web.press("Space");
  await web.waitFor("die  Z e i t  läuft !");
  await answerTimesTable(web, new Set([3, 10, 17, 24]), async (problem) => {
    if (problem === 3) await web.screenshot("marks");
  });

  await web.waitFor("B e w e r t u n g");
  const screen = await web.text();
  assert.ok(screen.includes("20 von 24 Punkten wurden in  0:"), screen);
  assert.ok(screen.includes("abzüglich einer Zeitstrafe von  0 Punkt(en)!"), screen);
  assert.ok(screen.includes("Das entspricht der Note:  gut"), screen);
  await web.screenshot("evaluation");
  await web.waitFor("N e u e  Berechnung mit . . . <LEER>", { timeout: 20000 });
  await web.press("Escape");
  await web.waitFor("E I N M A L E I N S");
  assert.equal(markedItem(await web.rows(), { column: 20, firstRow: 7, count: 7 }), 2);
  assert.deepEqual(web.errors, []);
});
