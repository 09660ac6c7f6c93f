// Hands the page's module, through the browser's remote protocol, the draws
// that the program's clock-seeded source makes at 10:00:00 UTC (seed
// 36 000 000), so that the page's next list is the program's, that of manche.sh.
//   node tirages.mjs chromium PROFILE_DIR     (Chromium's --user-data-dir)
//   node tirages.mjs firefox ws://HOST:PORT   (Firefox's WebDriver BiDi address)
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
// The page tests' way of imposing the draws.
import { Imposer } from "../../web/tests/outils.mjs";

// The page's own test driver, from web/node_modules.
const puppeteer = createRequire(new URL("../../web/package.json", import.meta.url))("puppeteer-core");

const tirages = [
    0.55270576706245733, 0.60364088670815319, 0.37950087690653944, 0.37945365788353569,
    0.68671592225681899, 0.25175003468556412, 0.25658608800701821, 0.069630198790386344,
    0.23270715238584849, 0.84501646128382646, 0.60623781791244191, 0.049407353374153251,
    0.42579938776899884, 0.85906044330938058, 0.71663774529315394, 0.17763333443549878,
    0.36433168236052893, 0.8610708539843267, 0.32797193526122703, 0.085858321028947859,
    0.47721750179346234, 0.58600638047479225, 0.40637715995616297, 0.65598585900525552,
    0.72229358355847773, 0.89038470464488895, 0.77387082467949242, 0.8056816689206624,
    0.13173076934371131, 0.89796174087943526, 0.98098170729038503, 0.52311850600703269,
    0.90298338286361901, 0.038338418113416317, 0.35816829251030191, 0.12201967530281743,
    0.68350417351263582, 0.55295612768944524, 0.096521895971745542, 0.57811274411748048,
];

const [quel, ou] = process.argv.slice(2);
const navigateur = quel === "firefox"
    ? await puppeteer.connect({ browserWSEndpoint: `${ou}/session`, protocol: "webDriverBiDi", defaultViewport: null })
    // Chromium writes the port it listens on into its profile.
    : await puppeteer.connect({
        browserURL: `http://127.0.0.1:${readFileSync(join(ou, "DevToolsActivePort"), "utf8").split("\n")[0]}`,
        defaultViewport: null,
    });
let onglet;
for (let essai = 0; !onglet && essai < 100; ++essai) {
    [onglet] = (await navigateur.pages()).filter((p) => p.url().startsWith("file:"));
    if (!onglet)
        await new Promise((r) => setTimeout(r, 100));
}
await onglet.waitForSelector("html[data-pret]");
await Imposer(onglet, tirages);
await navigateur.disconnect();
