// Leaving ZORBIX in the web page: the farewell question, J, the final screen that
// stays, and "Neu starten", which starts a fresh ZORBIX.
import assert from "node:assert/strict";
import { test } from "node:test";

import { GREETING, MAIN_MENU, markedItem, WebSuite } from "./web_page.mjs";

test("farewell with J, final screen and Neu starten", async (t) => {
  const web = await WebSuite.open(t);
  const restart = web.page.locator("#restart");
  await web.toMainMenu();
  assert.ok(!(await restart.isVisible()), "no restart link while ZORBIX runs");
  const cursorShown = () =>
    web.page.evaluate(() => document.querySelector(".xterm-rows .xterm-cursor") !== null);
  assert.ok(await cursorShown(), "the cursor while ZORBIX runs");

  // N stays, anything else is ignored, J leaves.
  await web.press("Escape");
  await web.waitFor("V E R L A S S E N ?");
  await web.type("x");
  await web.settle();
  assert.ok((await web.text()).includes("V E R L A S S E N ?"));
  await web.type("n");
  await web.toMainMenu();
  await web.press("Escape");
  await web.waitFor("V E R L A S S E N ?");
  await web.type("j");

  await restart.waitFor({ state: "visible" });
  assert.equal(await restart.textContent(), "Neu starten");
  const screen = await web.settle();
  assert.ok(screen.includes("B i s   d e m n ä c h s t"), screen);
  assert.ok(screen.includes("m i t    Z  O  R  B  I  X   .  .  ."), screen);
  assert.ok(!(await cursorShown()), "no cursor on the last screen");
  await web.screenshot("final-screen");
  // The final screen stays; keys typed now change nothing.
  await web.type("abc");
  assert.equal(await web.settle(), screen);

  await restart.click();
  await web.waitFor(GREETING);
  assert.ok(!(await restart.isVisible()));
  // The fresh ZORBIX has the keyboard at once.
  await web.press("Space");
  await web.waitFor(MAIN_MENU);
  assert.equal(markedItem(await web.rows()), 1);
  await web.screenshot("restarted");
  assert.deepEqual(web.errors, []);
});
