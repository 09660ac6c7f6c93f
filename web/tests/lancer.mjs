// Runs one test file as ctest does: its report on standard output, and the
// status 77, which ctest shows as skipped, when a test of the file was
// skipped and none failed; every skipped test is named with its reason.
//   node web/tests/lancer.mjs web/tests/partie.test.mjs
import { run } from "node:test";
import { tap } from "node:test/reporters";

const sautes = [];
let echecs = 0;
const essais = run({ files: [process.argv[2]] });
essais.on("test:fail", () => ++echecs);
essais.on("test:pass", ({ name, skip }) => {
    if (skip !== undefined && skip !== false)
        sautes.push(`${name}: ${skip === true ? "skipped" : skip}`);
});
// The report in TAP, which every Node.js that runs the tests writes alike.
essais.compose(tap).pipe(process.stdout);
essais.on("end", () => {
    const moteur = process.env.NAVIGATEUR ?? "chromium";
    for (const saute of sautes)
        console.log(`skipped in ${moteur}: ${saute}`);
    process.exitCode = echecs > 0 ? 1 : sautes.length > 0 ? 77 : 0;
});
