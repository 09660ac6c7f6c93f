// What assistive technologies find on the page: the term labels as buttons
// named by their spoken names, the choices as a group named by the question,
// the messages as alert dialogs.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, OngletDuFichier } from "./navigateur.mjs";
import { DemarrerExemple, Fermer, messages } from "./outils.mjs";

const onglet = OngletDuFichier({ preparer: DemarrerExemple });

// The node of an element; a group's node is kept even where the tree would
// pass over it for its children.
async function Noeud(selecteur, groupe = false) {
    const element = await onglet.$(selecteur);
    const { role, name, keyshortcuts } =
        await onglet.accessibility.snapshot({ root: element, interestingOnly: !groupe });
    return { role, name, keyshortcuts };
}

test("the term labels are buttons with their spoken names and keys", { timeout: delai }, async () => {
    // 9x², 4, 12x, 25x², -1, 10x, -30x, -x², -20x, 4x²
    const attendus = [
        "9 x au carré", "4", "12 x", "25 x au carré", "moins 1",
        "10 x", "moins 30 x", "moins x au carré", "moins 20 x", "4 x au carré",
    ];
    for (let i = 1; i <= 10; ++i) {
        assert.deepEqual(await Noeud(`#n${i - 1}`),
            { role: "button", name: attendus[i - 1], keyshortcuts: String(i % 10) });
    }
});

test("the choices are a radio group named by the question", { timeout: delai }, async () => {
    assert.deepEqual(await Noeud("[role=radiogroup]", true),
        { role: "radiogroup", name: "Combien de termes comptez-vous prendre ?", keyshortcuts: undefined });
    assert.deepEqual(await Noeud("#RB1-choix"), { role: "radio", name: "2", keyshortcuts: undefined });
});

test("a message is an alert dialog named by its title, its OK focused", { timeout: delai }, async () => {
    await onglet.click("#n0");
    assert.deepEqual(await Noeud("#message"),
        { role: "alertdialog", name: "factorisation", keyshortcuts: undefined });
    assert.equal(await onglet.evaluate(() => document.activeElement.id), "message-ok");
    await Fermer(onglet, messages.indiquez);
});
