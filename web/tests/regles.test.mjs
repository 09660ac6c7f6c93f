// The rules of the keys and of the focus at work on the page: which term a key
// picks, by its place on any keyboard, and the order Tab follows.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, Manque, NavigateurDuFichier, Ouvrir, ToucheAzerty } from "./navigateur.mjs";
import { AccepterExemple, Cases, DemarrerExemple, Fermer, Imposer, messages } from "./outils.mjs";

const navigateur = NavigateurDuFichier();

const focus = (onglet) => onglet.evaluate(() => document.activeElement.id);
const messageOuvert = (onglet) => onglet.$eval("dialog#message", (d) => d.open);

test("a term's key picks it once, a second press picks nothing, none with Ctrl, Alt or Meta", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    await DemarrerExemple(onglet);
    await onglet.click("#RB2");
    for (const modificateur of ["Control", "Alt", "Meta"]) {
        await onglet.keyboard.down(modificateur);
        await onglet.keyboard.press("1");
        await onglet.keyboard.up(modificateur);
        assert.deepEqual(await Cases(onglet), ["", "", ""], modificateur);
    }
    await onglet.keyboard.press("1");
    await onglet.keyboard.press("1");
    assert.deepEqual(await Cases(onglet), ["9x²", "", ""]);
    assert.equal(await messageOuvert(onglet), false);
    await onglet.close();
});

test("the keys of the terms by their place on an AZERTY keyboard, not in a text box",
    { timeout: delai, skip: Manque("places") }, async () => {
    const onglet = await Ouvrir(navigateur);
    const cas = [
        ["&", "Digit1", 49, "9x²"],
        ["é", "Digit2", 50, "4"],
        ["à", "Digit0", 48, "4x²"],
        ["3", "Numpad3", 99, "12x"],
    ];
    for (const [caractere, place, codeWindows, terme] of cas) {
        await DemarrerExemple(onglet);
        await onglet.click("#RB2");
        await ToucheAzerty(onglet, caractere, place, codeWindows);
        assert.deepEqual(await Cases(onglet), [terme, "", ""], place);
    }

    // 9x², 12x and 4 accepted: the answer box has the focus and "&" is typed into it.
    await DemarrerExemple(onglet);
    await onglet.click("#RB2");
    for (const touche of ["1", "3", "2"])
        await onglet.keyboard.press(touche);
    assert.equal(await focus(onglet), "reponse");
    await ToucheAzerty(onglet, "&", "Digit1", 49);
    assert.equal(await onglet.$eval("#reponse", (r) => r.value), "&");
    assert.deepEqual(await Cases(onglet), ["9x²", "12x", "4"]);
    assert.equal(await messageOuvert(onglet), false);
    await onglet.close();
});

// From "Démarrer", in a tab of its own brought to a state by `preparer`, Tab
// through the controls on show until the focus leaves the page for the
// browser's own controls, or comes back to "Démarrer" where the engine keeps
// it within the page. A group of radio buttons is one stop, "choix": WebKit
// stops on the group once, as Safari does, where the other engines stop on
// each of its buttons.
async function Tour(preparer) {
    const onglet = await Ouvrir(navigateur);
    await preparer?.(onglet);
    await onglet.focus("#demar");
    const tour = ["demar"];
    for (let k = 0; k < 12; ++k) {
        await onglet.keyboard.press("Tab");
        const id = await onglet.evaluate(() => {
            const e = document.activeElement;
            if (!document.hasFocus() || e === document.body)
                return null;
            return e.type === "radio" ? "choix" : e.id;
        });
        if (id === null || id === "demar")
            break;
        if (id !== tour.at(-1))
            tour.push(id);
    }
    await onglet.close();
    return tour;
}

test("Tab goes round the controls on show in the layout's order", { timeout: delai }, async () => {
    assert.deepEqual(await Tour(), ["demar", "aide", "quit"]);
    // The terms one stop after "3", entered on the first term.
    assert.deepEqual(await Tour(DemarrerExemple), ["demar", "aide", "quit", "choix", "n0"]);
    // The answer group on show; the key of "²" is passed over.
    assert.deepEqual(await Tour(AccepterExemple), ["demar", "aide", "reponse", "valid", "quit"]);
    // The explanation on show: its box after "Explication", "Fermer" last.
    assert.deepEqual(await Tour((onglet) => onglet.click("#aide")), ["demar", "aide", "Memo", "quit", "ferm"]);
});

test("Space picks the focused term; the focus goes to the next, and back to the term a refusal puts back",
    { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    await DemarrerExemple(onglet);
    await onglet.click("#RB1");
    await onglet.focus("#n0");
    await onglet.keyboard.press(" "); // 9x²
    assert.deepEqual(await Cases(onglet), ["9x²", "", ""]);
    assert.equal(await focus(onglet), "n1");
    await onglet.keyboard.press(" "); // 4: 9x² + 4 is refused
    assert.equal(await messageOuvert(onglet), true);
    await Fermer(onglet, messages.signes, "Enter");
    assert.equal(await focus(onglet), "n1");
    await onglet.close();
});

test("a focus moved out of an open box, as a screen reader's browse mode moves it, comes back to OK",
    { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    await DemarrerExemple(onglet);
    await onglet.click("#n0");
    assert.equal(await messageOuvert(onglet), true);
    await onglet.evaluate(() => document.getElementById("demar").focus());
    assert.equal(await focus(onglet), "message-ok");
    await Fermer(onglet, messages.indiquez, "Escape");
    await onglet.close();
});

// Safari and Firefox on macOS give a clicked button no focus: "Démarrer" is
// clicked while the answer box keeps it, the box goes off show with its group,
// and the focus falls back on the choice "2" (none is ticked on a new list),
// on its radio, which takes the focus where its label does not.
test("\"Démarrer\" clicked without the focus, the answer box having it: the focus on the radio of \"2\"",
    { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    await AccepterExemple(onglet);
    assert.equal(await focus(onglet), "reponse");
    await Imposer(onglet);
    await onglet.evaluate(() => document.getElementById("demar").click());
    assert.deepEqual(await onglet.evaluate(() => {
        const actif = document.activeElement;
        return [actif.tagName, actif.type, document.getElementById("RB1").contains(actif)];
    }), ["INPUT", "radio", true]);
    await onglet.close();
});
