// What a screen reader receives from the page, as Chromium's accessibility
// tree gives it: nothing that is off show, the title as its heading, the terms
// as one named list box whose options say their term, key and place, the live
// region's one announcement after each event (held back while a message is
// open), a message's title and text once each, the focus on a named control
// after a box or "Fermer", and the answer read with its signs.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, Manque, OngletDuFichier } from "./navigateur.mjs";
import { DemarrerExemple, Fermer, MessageOuvert, messages } from "./outils.mjs";

const onglet = OngletDuFichier();

// The tree as a screen reader walks it: each node's role and name, with its
// description and its role's description where it has them; tout: every node,
// an empty group's too.
async function Arbre(tout = false) {
    const noeuds = [];
    (function Parcourir(n) {
        noeuds.push(n);
        n.children?.forEach(Parcourir);
    })(await onglet.accessibility.snapshot({ interestingOnly: !tout }));
    return noeuds;
}
const Noms = async (role) => (await Arbre()).filter((n) => n.role === role).map((n) => n.name);
const Annonce = () => onglet.$eval("#annonce", (a) => a.textContent);
const Focus = async () => {
    const n = (await Arbre()).find((noeud) => noeud.focused);
    return n && { role: n.role, name: n.name };
};

// The worked example: 9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x².
const nomsExemple = [
    "9 x au carré", "4", "12 x", "25 x au carré", "moins 1",
    "10 x", "moins 30 x", "moins x au carré", "moins 20 x", "4 x au carré",
];
// The options as they are named with the ten terms on show, then with 9x²
// taken.
const dix = [
    "9 x au carré, touche 1, 1 sur 10", "4, touche 2, 2 sur 10", "12 x, touche 3, 3 sur 10",
    "25 x au carré, touche 4, 4 sur 10", "moins 1, touche 5, 5 sur 10", "10 x, touche 6, 6 sur 10",
    "moins 30 x, touche 7, 7 sur 10", "moins x au carré, touche 8, 8 sur 10",
    "moins 20 x, touche 9, 9 sur 10", "4 x au carré, touche 0, 10 sur 10",
];
const neuf = [
    "4, touche 2, 1 sur 9", "12 x, touche 3, 2 sur 9", "25 x au carré, touche 4, 3 sur 9",
    "moins 1, touche 5, 4 sur 9", "10 x, touche 6, 5 sur 9", "moins 30 x, touche 7, 6 sur 9",
    "moins x au carré, touche 8, 7 sur 9", "moins 20 x, touche 9, 8 sur 9", "4 x au carré, touche 0, 9 sur 9",
];

test("a round by keys, as a screen reader receives it", { timeout: delai, skip: Manque("arbre") }, async (t) => {
    await t.test("at load: nothing off show in the tree, the title its one heading; how to play by keys in the live region", async () => {
        const arbre = await Arbre(true);
        assert.deepEqual(arbre.filter((n) => n.role === "heading").map((n) => [n.name, n.level]),
            [[await onglet.title(), 1]]);
        const noms = arbre.map((n) => n.name).join("\n");
        for (const cache of ["Combien de termes comptez-vous prendre ?", "2", "3", "Valider", "Fermer", "OK", "factorisation"])
            assert.ok(!arbre.some((n) => n.name === cache), `${cache} in the tree:\n${noms}`);
        assert.ok(!arbre.some((n) => ["listbox", "option", "radiogroup", "radio", "dialog"].includes(n.role)));
        await onglet.waitForFunction(() => document.getElementById("annonce").textContent !== "");
        assert.match(await Annonce(), /^Au clavier\W.*Tab/);
        assert.deepEqual(await onglet.$eval("#annonce", (a) => [a.getAttribute("aria-live"), a.getAttribute("aria-atomic")]),
            ["polite", "true"]);
    });

    await t.test("\"Démarrer\": the list box of the ten terms, named, and the list announced once", async () => {
        await DemarrerExemple(onglet);
        const { nomListeTermes } = await onglet.$eval("script#disposition", (s) => JSON.parse(s.textContent));
        assert.deepEqual(await Noms("listbox"), [nomListeTermes]);
        assert.deepEqual(await Noms("option"), dix);
        const annonce = await Annonce();
        assert.match(annonce, /^Nouvelle liste\./);
        // Each term once, in reading order, with its key.
        let reste = annonce;
        for (const [k, nom] of nomsExemple.entries()) {
            const place = reste.search(new RegExp(`Touche ${(k + 1) % 10}\\W+${nom}\\.`));
            assert.ok(place >= 0, `${nom} in ${annonce}`);
            reste = reste.slice(place + 1);
        }
        // The focus stays on "Démarrer", and Tab from "3" enters the list on its first term.
        assert.deepEqual(await Focus(), { role: "button", name: "Démarrer" });
        await onglet.focus("#RB2-choix");
        await onglet.keyboard.press("Tab");
        assert.deepEqual(await Focus(), { role: "option", name: dix[0] });
        await onglet.keyboard.press("End");
        assert.deepEqual(await Focus(), { role: "option", name: dix[9] });
        await onglet.keyboard.press("Home");
    });

    await t.test("Space on a term picks it: the pick said, the next term focused with its new place", async () => {
        await onglet.click("#RB2"); // "3"
        await onglet.focus("#n0");
        await onglet.keyboard.press(" ");
        assert.equal(await Annonce(), "9 x au carré pris, 1 sur 3");
        assert.deepEqual(await Noms("option"), neuf);
        assert.deepEqual(await Focus(), { role: "option", name: neuf[0] });
        // The slot says its term in words.
        const caseRemplie = (await Arbre()).find((n) => n.role === "image" && n.name === "9 x au carré");
        assert.equal(caseRemplie?.roledescription, "terme");
    });

    await t.test("a refusal: said by its box alone, then the terms back once it is closed", async () => {
        await onglet.keyboard.press("5"); // -1
        await onglet.keyboard.press("7"); // -30x: the signs are refused
        assert.equal((await MessageOuvert(onglet)).texte, messages.signes);
        // The box named by its title and described by its text, each once in
        // the tree, no form around its button; nothing announced behind it.
        const arbre = await Arbre();
        const boite = arbre.find((n) => n.role === "dialog");
        assert.deepEqual([boite.name, boite.description, boite.modal], ["factorisation", messages.signes, true]);
        assert.deepEqual(arbre.filter((n) => [messages.signes, "factorisation"].includes(n.name)), [boite]);
        assert.ok(!arbre.some((n) => n.role === "form"));
        assert.equal(await Annonce(), "");
        await Fermer(onglet, messages.signes, "Enter");
        assert.match(await Annonce(), /^Termes remis dans la liste\..*9 x au carré.*moins 1.*moins 30 x/);
        assert.deepEqual(await Noms("option"), dix);
        // The focus on the term that had it, back on show.
        assert.deepEqual(await Focus(), { role: "option", name: dix[1] });
    });

    await t.test("an acceptance: the group in words; the answer read with its signs", async () => {
        // 9x² and 12x by the arrows and Space, the focus on the term after each; 4 by its key.
        await onglet.keyboard.press("Home");
        await onglet.keyboard.press(" ");
        await onglet.keyboard.press("ArrowRight");
        await onglet.keyboard.press(" ");
        assert.deepEqual(await Focus(), { role: "option", name: "25 x au carré, touche 4, 2 sur 8" });
        await onglet.keyboard.press("2");
        assert.match(await Annonce(), /9 x au carré, 12 x et 4/);
        assert.deepEqual(await Noms("listbox"), []);
        assert.deepEqual(await Noms("option"), []);
        await onglet.keyboard.type("(11x-9)²");
        await onglet.waitForFunction(() => document.getElementById("reponse").hasAttribute("aria-description"));
        const boite = (await Arbre()).find((n) => n.focused);
        assert.equal(boite.description, "parenthèse, 11 x moins 9, parenthèse, au carré");
    });

    await t.test("\"Explication\" read out; after a box and after \"Fermer\", the focus on a named control", async () => {
        await onglet.click("#valid");
        await Fermer(onglet, messages.modifiez, "Enter");
        assert.deepEqual(await Focus(), { role: "button", name: "Valider" });
        await onglet.click("#aide");
        assert.match(await Annonce(), /^Cliquez sur Démarrer pour commencer\.\n.*\nBonne chance !\n$/s);
        // The explanation's box named by the button that shows it.
        await onglet.focus("#Memo");
        assert.deepEqual(await Focus(), { role: "textbox", name: "Explication" });
        await onglet.focus("#ferm");
        await onglet.keyboard.press(" ");
        assert.deepEqual(await Focus(), { role: "button", name: "Explication" });
    });
});
