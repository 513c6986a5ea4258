// The times-table series in the web page, answered by reading the problems off the
// screen: shared by the browser tests that need a graded series.
import assert from "node:assert/strict";

const PROBLEM = /^\s*(\d+) \* +(\d+)  =  \.\.\./;

// Screen column and row of problem 1..24: three columns of eight.
function position(problem) {
  return [4 + 25 * Math.floor((problem - 1) / 8), 8 + 2 * ((problem - 1) % 8)];
}

export async function until(what, check, timeout = 5000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`never: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// From the main menu to the start prompt of a graded level-one multiplication series.
export async function toTimesTableStart(web) {
  await web.type("1");
  await web.waitFor("E I N M A L E I N S");
  await web.type("2");
  await web.waitFor("Schwierigkeitsstufe");
  await web.type("11");
  await web.waitFor("Benotung (J/N):");
  await web.press("Enter");
  await web.waitFor("24  A u f g a b e n");
}

// From "die  Z e i t  läuft !": the 24 problems, those numbered in wrong answered one
// too high, each mark awaited; afterProblem(number) runs once its mark shows.
export async function answerTimesTable(web, wrong, afterProblem = async () => {}) {
  for (let problem = 1; problem <= 24; ++problem) {
    const [x, y] = position(problem);
    const match = await until(`problem ${problem}`, async () =>
      PROBLEM.exec((await web.row(y)).slice(x - 1, x + 14)),
    );
    const [first, second] = [Number(match[1]), Number(match[2])];
    assert.ok(first >= 2 && first <= 10 && second >= 2 && second <= 10, match[0]);
    const product = first * second;
    await web.type(String(wrong.has(problem) ? product + 1 : product));
    await web.press("Enter");
    const mark = wrong.has(problem) ? `f(${product})` : "OK";
    await until(`mark ${mark} of problem ${problem}`, async () =>
      (await web.row(y)).slice(x - 1, x + 24).includes(mark),
    );
    await afterProblem(problem);
  }
}
