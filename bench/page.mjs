// The web page's size, and its time from navigation to the first list on show
// after a click on "Démarrer", against a floor: a page that loads only the same
// fonts and shows one line of text in each. In Chromium, Firefox ESR and
// WebKitGTK, each browser against its own floor. A round measures the floor
// and the page back to back, each in a fresh browser context, the one or the
// other first in turn; the figure is the median of the rounds' ratios, so that
// a machine that slows down or speeds up between rounds moves both sides of a
// ratio alike. Firefox and WebKitGTK give their times to the millisecond. Not
// a test.
//   node bench/page.mjs build-web/factorisation.html [ROUNDS [chromium,firefox,webkit]]
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { Lancer } from "../web/tests/navigateur.mjs";

const chemin = resolve(process.argv[2] ?? "build-web/factorisation.html");
const tours = Number(process.argv[3] ?? 100);
const navigateurs = (process.argv[4] ?? "chromium,firefox,webkit").split(",");
const echauffement = 3; // rounds that warm the browser up, not counted
const page = readFileSync(chemin, "utf8");
const wasm = Buffer.from(page.match(/const moduleBase64 = "([^"]*)"/)[1], "base64");
const polices = page.match(/@font-face[^\n]*/g);
const ecran = { width: 1024, height: 768 };

// The floor: the same fonts, one line of text in each, nothing else.
const dossier = mkdtempSync(join(tmpdir(), "bench-page-"));
const plancher = join(dossier, "plancher.html");
writeFileSync(plancher, `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>plancher</title>
<style>${polices.join("\n")}</style></head><body>
<p style='font: 13px "Comic Neue"'>Combien de termes comptez-vous prendre ?</p>
<p style='font: italic 21px "Factorisation Serif"'>9x² 4 12x 25x² -1 10x -30x -x² -20x 4x²</p>
<script>window.fin = new Promise((fin) =>
    document.fonts.ready.then(() => requestAnimationFrame(() => fin(performance.now()))));</script>
</body></html>`);

// Milliseconds from navigation until the page has painted with its fonts.
// The driver asks nothing of the page before the time is taken but what it
// has to, so that its work in the page counts neither side.
async function Plancher(onglet) {
    await onglet.goto(pathToFileURL(plancher).href);
    return onglet.evaluate(() => window.fin);
}

// A pupil clicks on what is on show: each click waits until the page has drawn
// the frame before it and has been still a moment, so that no click's time
// holds the drawing of what came before it. The moment falls anywhere within a
// frame, as a pupil's click does: a wait of whole frames would put every click
// at the same point of the frame and the time to the next frame with it. The
// wait counts on neither side.
const ApresDessin = () => new Promise((fin) =>
    requestAnimationFrame(() => setTimeout(fin, 50 + Math.random() * 1000 / 60)));

// What the page is timed by, run before its own scripts.
function Instrumenter() {
    const attente = () => {
        let fait;
        const promesse = new Promise((f) => { fait = f; });
        return { promesse, fait };
    };
    const pret = attente(), liste = attente(), boite = attente();
    let clic;
    window.mesure = { pret: pret.promesse, liste: liste.promesse, boite: boite.promesse };
    // Painted: the frame after the change, once the fonts are loaded.
    const peint = (fait) => document.fonts.ready.then(() => requestAnimationFrame(() => fait(performance.now())));
    new MutationObserver((_, observateur) => {
        if (!document.documentElement?.hasAttribute("data-pret"))
            return;
        observateur.disconnect();
        pret.fait(performance.now());
        new MutationObserver((_, observateur) => {
            observateur.disconnect();
            peint(liste.fait);
        }).observe(document.getElementById("n9"), { childList: true, subtree: true });
        new MutationObserver((_, observateur) => {
            observateur.disconnect();
            peint(boite.fait);
        }).observe(document.getElementById("message"), { attributes: true, attributeFilter: ["open"] });
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-pret"] });
    addEventListener("click", (evenement) => { clic = evenement.timeStamp; }, true);
    window.mesure.clic = () => clic;
}

// WebDriver classic runs no script of its client's before the page's own: in
// WebKitGTK, the same script is written at the head of a copy of the page.
const exerciceInstrumente = join(dossier, "factorisation.html");
writeFileSync(exerciceInstrumente, page.replace("<head>", `<head><script>(${Instrumenter})();</script>`));

// Milliseconds from navigation until the first list is painted with its fonts,
// counting the page's own time only: until it is ready, then from the click on
// "Démarrer" to the list painted, without the time the driver takes to click.
// Then a click on a term with no number of terms ticked, and the time until
// its message box is painted: the first "Démarrer" and the first box pay for
// whatever the page leaves until it needs it.
async function Exercice(onglet, quel) {
    if (quel !== "webkit")
        await onglet.evaluateOnNewDocument(Instrumenter);
    await onglet.goto(pathToFileURL(quel === "webkit" ? exerciceInstrumente : chemin).href);
    const pret = await onglet.evaluate(() => window.mesure.pret);
    await onglet.evaluate(ApresDessin);
    await onglet.click("#demar");
    const liste = await onglet.evaluate(() => window.mesure.liste.then((fin) => fin - window.mesure.clic()));
    await onglet.evaluate(ApresDessin);
    await onglet.click("#n0");
    const boite = await onglet.evaluate(() => window.mesure.boite.then((fin) => fin - window.mesure.clic()));
    return { pret, liste, boite, total: pret + liste };
}

// One measure in a fresh browser context, in a tab as large as a small
// screen. The driver follows neither the network nor the page's issues.
// WebKitGTK's driver has no browser contexts: a window of its own, closed after.
async function Mesurer(navigateur, mesurer, quel) {
    if (quel === "webkit") {
        const onglet = await navigateur.newPage();
        try {
            await onglet.setViewport(ecran);
            return await mesurer(onglet, quel);
        } finally {
            await onglet.close();
        }
    }
    const contexte = await navigateur.createBrowserContext();
    try {
        const onglet = await contexte.newPage();
        await onglet.setViewport(ecran);
        return await mesurer(onglet, quel);
    } finally {
        await contexte.close();
    }
}

// The value below which a fraction q of the values lie, between the two
// nearest when it falls between them.
function quantile(valeurs, q) {
    const tri = [...valeurs].sort((a, b) => a - b);
    const rang = q * (tri.length - 1);
    const bas = Math.floor(rang);
    return tri[bas] + (rang - bas) * ((tri[bas + 1] ?? tri[bas]) - tri[bas]);
}

// The rounds in one browser: each round's ratio, and each side's times.
async function Rounds(quel) {
    const navigateur = await Lancer(quel, { networkEnabled: false, issuesEnabled: false });
    // WebKitGTK's first window stays open all along, each measure in a new one.
    if (quel === "webkit")
        await navigateur.newPage();
    try {
        const mesures = { rapport: [], plancher: [], exercice: [], pret: [], liste: [], boite: [] };
        for (let tour = 0; tour < echauffement + tours; ++tour) {
            let plancherMs, exercice;
            if (tour % 2 === 0) {
                plancherMs = await Mesurer(navigateur, Plancher, quel);
                exercice = await Mesurer(navigateur, Exercice, quel);
            } else {
                exercice = await Mesurer(navigateur, Exercice, quel);
                plancherMs = await Mesurer(navigateur, Plancher, quel);
            }
            if (tour < echauffement)
                continue;
            mesures.rapport.push(exercice.total / plancherMs);
            mesures.plancher.push(plancherMs);
            mesures.exercice.push(exercice.total);
            for (const etape of ["pret", "liste", "boite"])
                mesures[etape].push(exercice[etape]);
        }
        return { version: await navigateur.version(), ...mesures };
    } finally {
        await navigateur.close();
    }
}

try {
    const ko = (octets) => `${(octets / 1024).toFixed(1)} KB`;
    console.log(`page: ${ko(statSync(chemin).size)} in all, module ${ko(wasm.length)} ` +
        `(${ko(Buffer.byteLength(polices.join("")))} of inlined fonts)`);
    for (const quel of navigateurs) {
        const m = await Rounds(quel);
        const ms = (valeurs) => `${quantile(valeurs, 0.5).toFixed(1)} ms`;
        const x = (q) => quantile(m.rapport, q).toFixed(2);
        console.log(`${m.version}: navigation to the first list on show ${x(0.5)}x the floor ` +
            `(median of ${tours} paired rounds; quartiles ${x(0.25)}-${x(0.75)}, range ${x(0)}-${x(1)})`);
        console.log(`  page ${ms(m.exercice)} (ready ${ms(m.pret)}, then the first list ${ms(m.liste)} ` +
            `after its click), floor ${ms(m.plancher)}; first message box ${ms(m.boite)} after its click ` +
            "(medians)");
    }
} finally {
    rmSync(dossier, { recursive: true, force: true });
}
