// The rules of the keys and of the focus at work on the page: which term a key
// picks, by its place on any keyboard, and the order Tab follows.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, NavigateurDuFichier, Ouvrir } from "./navigateur.mjs";
import { AccepterExemple, Cases, DemarrerExemple } from "./outils.mjs";

const navigateur = NavigateurDuFichier();

const focus = (onglet) => onglet.evaluate(() => document.activeElement.id);
const messageOuvert = (onglet) => onglet.$eval("dialog#message", (d) => d.open);

// A key pressed with no Shift: the character it types and its place on the
// keyboard, as a French keyboard gives them.
async function Touche(onglet, caractere, place, codeWindows) {
    const cdp = await onglet.createCDPSession();
    const touche = {
        key: caractere, code: place, windowsVirtualKeyCode: codeWindows,
        location: place.startsWith("Numpad") ? 3 : 0,
    };
    await cdp.send("Input.dispatchKeyEvent",
        { type: "keyDown", ...touche, text: caractere, unmodifiedText: caractere });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...touche });
    await cdp.detach();
}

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

test("the keys of the terms by their place on an AZERTY keyboard, not in a text box", { timeout: delai }, async () => {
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
        await Touche(onglet, caractere, place, codeWindows);
        assert.deepEqual(await Cases(onglet), [terme, "", ""], place);
    }

    // 9x², 12x and 4 accepted: the answer box has the focus and "&" is typed into it.
    await DemarrerExemple(onglet);
    await onglet.click("#RB2");
    for (const touche of ["1", "3", "2"])
        await onglet.keyboard.press(touche);
    assert.equal(await focus(onglet), "reponse");
    await Touche(onglet, "&", "Digit1", 49);
    assert.equal(await onglet.$eval("#reponse", (r) => r.value), "&");
    assert.deepEqual(await Cases(onglet), ["9x²", "12x", "4"]);
    assert.equal(await messageOuvert(onglet), false);
    await onglet.close();
});

// From "Démarrer", Tab round the controls on show and back to it. The focus
// leaves the page once on the way, for the browser's own controls.
async function Tour(onglet) {
    await onglet.focus("#demar");
    const tour = ["demar"];
    do {
        await onglet.keyboard.press("Tab");
        const id = await onglet.evaluate(() =>
            document.activeElement === document.body ? null : document.activeElement.id);
        if (id !== null)
            tour.push(id);
    } while (tour.at(-1) !== "demar" && tour.length < 12);
    return tour;
}

test("Tab goes round the controls on show in the layout's order", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    assert.deepEqual(await Tour(onglet), ["demar", "aide", "quit", "demar"]);

    // The terms one stop after "3", entered on the first term.
    await DemarrerExemple(onglet);
    assert.deepEqual(await Tour(onglet), ["demar", "aide", "quit", "RB1-choix", "RB2-choix", "n0", "demar"]);

    // The answer group on show; the key of "²" is passed over.
    await AccepterExemple(onglet);
    assert.deepEqual(await Tour(onglet), ["demar", "aide", "reponse", "valid", "quit", "demar"]);
    await onglet.close();
});
