// The page held to the web's rules of accessibility, as axe-core checks them
// in any engine it is injected into: the rules of WCAG 2.2 at levels A and AA
// and the best practices, at each step of a round, on a desktop and on a
// phone. Where an engine gives no accessibility tree to read (the skips of
// accessibilite.test.mjs and lecteur.test.mjs), these rules are what checks
// the names and roles that a screen reader finds there.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { delai, NavigateurDuFichier, Ouvrir } from "./navigateur.mjs";
import { DemarrerExemple, Fermer, MessageOuvert, messages } from "./outils.mjs";

const navigateur = NavigateurDuFichier();

const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const options = {
    runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
    rules: {
        // A term is named as it is said ("moins x au carré, touche 8, 8 sur 10"), the reading both faces speak: its text "-x²" is said "tiret x exposant 2" by Orca at its default punctuation.
        "label-content-name-mismatch": { enabled: false },
    },
};

// The rules broken by the page as it stands, each with the elements that break
// it. axe-core comes in as an inline script, which the page's own policy
// allows, so that it runs alike through every engine's driver.
async function Violations(onglet) {
    await onglet.evaluate((source) => {
        if (window.axe)
            return;
        const script = document.createElement("script");
        script.textContent = source;
        document.head.append(script);
        script.remove();
    }, axe);
    return onglet.evaluate(async (options) => (await window.axe.run(document, options)).violations
        .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`), options);
}

for (const [appareil, largeur, hauteur] of [["a desktop", 1280, 800], ["a phone", 390, 844]]) {
    test(`no rule broken at any step of a round, on ${appareil}`, { timeout: delai }, async () => {
        const onglet = await Ouvrir(navigateur, { largeur, hauteur });
        const lues = {};
        const Lire = async (etape) => {
            lues[etape] = await Violations(onglet);
        };
        await Lire("at load");
        await DemarrerExemple(onglet);
        await Lire("after \"Démarrer\"");
        await onglet.click("#n0");
        await MessageOuvert(onglet);
        await Lire("a message open");
        await Fermer(onglet, messages.indiquez);
        // 9x², 12x and 4 accepted.
        await onglet.click("#RB2");
        for (const terme of ["#n0", "#n2", "#n1"])
            await onglet.click(terme);
        await Lire("the answer group on show");
        await onglet.click("#aide");
        await Lire("after \"Explication\"");
        assert.deepEqual(lues, Object.fromEntries(Object.keys(lues).map((etape) => [etape, []])));
        await onglet.close();
    });
}
