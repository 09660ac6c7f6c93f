// What assistive technologies find on the page: the term labels as the
// options of one list box, named by their spoken names, keys and places, the
// slots named in words, the choices as a group named by the question, the messages as alert
// dialogs.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, Manque, OngletDuFichier, Ouvrir } from "./navigateur.mjs";
import { Cases, DemarrerExemple, Fermer, MessageOuvert, messages } from "./outils.mjs";

const onglet = OngletDuFichier({ preparer: DemarrerExemple });
// Every test reads the accessibility tree.
const arbre = { timeout: delai, skip: Manque("arbre") };

// The node of an element; a group's or a slot's node is kept even where the
// tree would pass over it for its children.
async function Noeud(selecteur, groupe = false) {
    const element = await onglet.$(selecteur);
    const { role, name, keyshortcuts } =
        await onglet.accessibility.snapshot({ root: element, interestingOnly: !groupe });
    return { role, name, keyshortcuts };
}

test("the term labels are options with their spoken names, keys and places", arbre, async () => {
    // 9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x²
    const attendus = [
        "9 x au carré", "4", "12 x", "25 x au carré", "moins 1",
        "10 x", "moins 30 x", "moins x au carré", "moins 20 x", "4 x au carré",
    ];
    for (let i = 1; i <= 10; ++i) {
        assert.deepEqual(await Noeud(`#n${i - 1}`), {
            role: "option", name: `${attendus[i - 1]}, touche ${i % 10}, ${i} sur 10`, keyshortcuts: String(i % 10),
        });
    }
});

test("each term label says its key once, in its name and not again in a description", arbre, async () => {
    const descriptions = [];
    for (let i = 0; i < 10; ++i) {
        const { description } = await onglet.accessibility.snapshot({ root: await onglet.$(`#n${i}`) });
        descriptions.push(description);
    }
    assert.deepEqual(descriptions, Array(10).fill(undefined));
});

test("an empty term label has no node in the tree, is no unnamed button, and still takes a click", arbre, async () => {
    // A tab of its own, before any list, closed whatever comes so that the
    // file's tab is in front again.
    const vierge = await Ouvrir(onglet.browser());
    try {
        const sansNom = [];
        (function Parcourir(noeud) {
            if (noeud.role === "button" && !noeud.name)
                sansNom.push(noeud.description ?? "");
            noeud.children?.forEach(Parcourir);
        })(await vierge.accessibility.snapshot({ interestingOnly: false }));
        assert.deepEqual(sansNom, []);
        // Nor any node at all: nothing nameless for a screen reader to stop on.
        const { termes } = await vierge.$eval("script#disposition", (s) => JSON.parse(s.textContent));
        for (const { nom } of termes) {
            const noeud = await vierge.accessibility.snapshot({ root: await vierge.$(`#${nom}`), interestingOnly: false });
            assert.equal(noeud, null, nom);
        }
        await vierge.click("#n4");
        await Fermer(vierge, messages.indiquez);
    } finally {
        await vierge.close();
    }
});

test("the choices are a radio group named by the question", arbre, async () => {
    assert.deepEqual(await Noeud("[role=radiogroup]", true),
        { role: "radiogroup", name: "Combien de termes comptez-vous prendre ?", keyshortcuts: undefined });
    assert.deepEqual(await Noeud("#RB1-choix"), { role: "radio", name: "2", keyshortcuts: undefined });
});

test("a message is a dialog named by its title, its OK focused", arbre, async () => {
    await onglet.click("#n0");
    assert.deepEqual(await Noeud("#message"),
        { role: "dialog", name: "factorisation", keyshortcuts: undefined });
    assert.equal(await onglet.evaluate(() => document.activeElement.id), "message-ok");
    await Fermer(onglet, messages.indiquez);
});

test("a filled slot is a term named in words", arbre, async () => {
    await DemarrerExemple(onglet);
    await onglet.click("#RB2");
    await onglet.click("#n7"); // -x²
    await onglet.click("#n6"); // -30x
    assert.deepEqual(await Cases(onglet), ["-x²", "-30x", ""]);
    assert.deepEqual(await Noeud("#s1", true), { role: "image", name: "moins x au carré", keyshortcuts: undefined });
    assert.deepEqual(await Noeud("#s2", true), { role: "image", name: "moins 30 x", keyshortcuts: undefined });
});

// Read from the attributes the page writes, so in every engine.
test("on a braille display, a box's OK shows the box's text, then \"OK\"", { timeout: delai }, async () => {
    await DemarrerExemple(onglet);
    const Braille = () => onglet.$eval("#message-ok", (ok) => ok.getAttribute("aria-braillelabel"));
    await onglet.click("#n0"); // nothing ticked
    await MessageOuvert(onglet);
    const indiquez = await Braille();
    await Fermer(onglet, messages.indiquez);
    await onglet.click("#RB1");
    await onglet.click("#n0"); // 9x²
    await onglet.click("#n1"); // 4: the signs are refused
    await MessageOuvert(onglet);
    const signes = await Braille();
    await Fermer(onglet, messages.signes);
    assert.deepEqual([indiquez, signes], [`${messages.indiquez} OK`, `${messages.signes} OK`]);
});

// The names of the terms change with the end of an event, which waits behind
// its box: while the box is open, assistive technologies still get the names
// from before the event.
test("the terms' names change once a box that an event opened is closed", { timeout: delai }, async () => {
    const Noms = () => onglet.$$eval("#n0, #n1, #n2, #n3, #n4, #n5, #n6, #n7, #n8, #n9",
        (l) => l.map((e) => e.getAttribute("aria-label")));
    await DemarrerExemple(onglet);
    await onglet.click("#RB1");
    await onglet.click("#n0"); // 9x²
    const avant = await Noms();
    assert.deepEqual(avant, [
        null, "4, touche 2, 1 sur 9", "12 x, touche 3, 2 sur 9", "25 x au carré, touche 4, 3 sur 9",
        "moins 1, touche 5, 4 sur 9", "10 x, touche 6, 5 sur 9", "moins 30 x, touche 7, 6 sur 9",
        "moins x au carré, touche 8, 7 sur 9", "moins 20 x, touche 9, 8 sur 9", "4 x au carré, touche 0, 9 sur 9",
    ]);
    await onglet.click("#n1"); // 4: the signs are refused
    await MessageOuvert(onglet);
    assert.deepEqual(await Noms(), avant);
    await Fermer(onglet, messages.signes);
    assert.deepEqual(await Noms(), [
        "9 x au carré, touche 1, 1 sur 10", "4, touche 2, 2 sur 10", "12 x, touche 3, 3 sur 10",
        "25 x au carré, touche 4, 4 sur 10", "moins 1, touche 5, 5 sur 10", "10 x, touche 6, 6 sur 10",
        "moins 30 x, touche 7, 7 sur 10", "moins x au carré, touche 8, 8 sur 10",
        "moins 20 x, touche 9, 9 sur 10", "4 x au carré, touche 0, 10 sur 10",
    ]);
});
