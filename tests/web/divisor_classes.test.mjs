// The divisor-class assistant in the web page: from the divisor menu into pelko4, one
// interval with its table, and back to ZORBIX's divisor menu.
import assert from "node:assert/strict";
import { test } from "node:test";

import { markedItem, WebSuite } from "./web_page.mjs";

const ASSISTANT_ITEM = "T E I L E R - A S S I S T E N T";

test("pelko4: one interval and back to the divisor menu", async (t) => {
  const web = await WebSuite.open(t);
  await web.toMainMenu();
  await web.type("5");
  await web.waitFor(ASSISTANT_ITEM);
  await web.type("8");
  await web.waitFor("K  L  A  S  S  O  M  A  T");
  await web.waitFor("<─┘ Weiter");
  await web.press("Enter");
  await web.waitFor("E  i  n  g  a  b  e");
  await web.type("2");
  await web.press("Enter");
  await web.type("100");
  await web.press("Enter");
  await web.waitFor("<─┘OK");
  await web.press("Enter");

  await web.waitFor("10  TeilerKlassen nach Klassen sortiert");
  const rows = await web.rows();
  assert.ok(rows[1].includes("Intervall [ 2...100 ]"), rows[1]);
  assert.equal(rows[6].slice(2, 21), "    2│   25│25.25% ");
  assert.ok(rows[22].includes(" Höchste: T#12 = {    60    72    84    90    96} "), rows[22]);
  await web.screenshot("class-table");

  await web.press("Escape");
  await web.waitFor("<─┘ Nochmal");
  await web.press("Escape");
  await web.waitFor("verschwindet jetzt.");
  await web.press("Escape");
  await web.waitFor(ASSISTANT_ITEM);
  await web.waitFor("E U K L I D - A L G O R I T H M U S");
  assert.equal(markedItem(await web.rows(), { column: 18, firstRow: 6, count: 8 }), 8);
  assert.deepEqual(web.errors, []);
});
