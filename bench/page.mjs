// The web page's size, and its time from navigation to the first list on show
// after a click on "Démarrer", against a floor measured in the same run: a page
// that loads only the same fonts and shows one line of text. Medians of rounds
// taken in turn, each in a fresh browser context. Not a test.
//   node bench/page.mjs build-web/factorisation.html [ROUNDS]
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { Lancer } from "../web/tests/navigateur.mjs";

const chemin = resolve(process.argv[2] ?? "build-web/factorisation.html");
const tours = Number(process.argv[3] ?? 15);
const page = readFileSync(chemin, "utf8");
const wasm = Buffer.from(page.match(/const moduleBase64 = "([^"]*)"/)[1], "base64");
const polices = page.match(/@font-face[^\n]*/g);

// The floor: the same fonts, one line of text in each, nothing else.
const dossier = mkdtempSync(join(tmpdir(), "bench-page-"));
const plancher = join(dossier, "plancher.html");
writeFileSync(plancher, `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>plancher</title>
<style>${polices.join("\n")}</style></head><body>
<p style='font: 13px "Comic Neue"'>Combien de termes comptez-vous prendre ?</p>
<p style='font: italic 21px "Factorisation Serif"'>9x² 4 12x 25x² -1 10x -30x -x² -20x 4x²</p>
<script>document.fonts.ready.then(() => requestAnimationFrame(() => { window.fin = performance.now(); }));</script>
</body></html>`);

// Milliseconds from navigation until the page has painted with its fonts.
async function Plancher(contexte) {
    const onglet = await contexte.newPage();
    await onglet.goto(pathToFileURL(plancher).href);
    await onglet.waitForFunction(() => window.fin !== undefined);
    return onglet.evaluate(() => window.fin);
}

// Milliseconds from navigation until the first list is painted with its fonts,
// counting the page's own time only: until it is ready, then from the click on
// "Démarrer" to the list painted, without the time the driver takes to click.
async function Exercice(contexte) {
    const onglet = await contexte.newPage();
    await onglet.evaluateOnNewDocument(() => {
        const mesure = (window.mesure = {});
        new MutationObserver((_, observateur) => {
            if (!document.documentElement?.hasAttribute("data-pret"))
                return;
            observateur.disconnect();
            mesure.pret = performance.now();
            new MutationObserver((_, liste) => {
                liste.disconnect();
                document.fonts.ready.then(() => requestAnimationFrame(() => {
                    mesure.fin = performance.now();
                }));
            }).observe(document.getElementById("n9"), { childList: true, subtree: true });
        }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-pret"] });
        addEventListener("click", (evenement) => { mesure.clic = evenement.timeStamp; }, true);
    });
    await onglet.goto(pathToFileURL(chemin).href);
    await onglet.waitForSelector("html[data-pret]");
    await onglet.click("#demar");
    await onglet.waitForFunction(() => window.mesure.fin !== undefined);
    return onglet.evaluate(() => mesure.pret + (mesure.fin - mesure.clic));
}

const mediane = (valeurs) => [...valeurs].sort((a, b) => a - b)[Math.floor(valeurs.length / 2)];
const navigateur = await Lancer();
try {
    const mesures = { plancher: [], exercice: [] };
    for (let tour = 0; tour <= tours; ++tour) {
        for (const [nom, mesurer] of [["plancher", Plancher], ["exercice", Exercice]]) {
            const contexte = await navigateur.createBrowserContext();
            const ms = await mesurer(contexte);
            await contexte.close();
            if (tour > 0) // the first round warms the browser up
                mesures[nom].push(ms);
        }
    }
    const ko = (octets) => `${(octets / 1024).toFixed(1)} KB`;
    const plancherMs = mediane(mesures.plancher);
    const exerciceMs = mediane(mesures.exercice);
    console.log(`page: ${ko(statSync(chemin).size)} in all, module ${ko(wasm.length)} ` +
        `(${ko(Buffer.byteLength(polices.join("")))} of inlined fonts)`);
    console.log(`navigation to the first list on show: ${exerciceMs.toFixed(1)} ms; floor ` +
        `${plancherMs.toFixed(1)} ms; ${(exerciceMs / plancherMs).toFixed(2)}x the floor ` +
        `(medians of ${tours} rounds)`);
} finally {
    await navigateur.close();
    rmSync(dossier, { recursive: true, force: true });
}
