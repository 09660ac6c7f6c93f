// Answers typed with characters Windows-1252 cannot hold, and a paste of a
// megabyte, are refused as any wrong answer, and the page goes on.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, OngletDuFichier } from "./navigateur.mjs";
import { AccepterExemple, Fermer, Inserer, MessageOuvert, messages } from "./outils.mjs";

// (3x+2)² or (2+3x)² awaited.
const onglet = OngletDuFichier({ preparer: AccepterExemple });

async function Repondre(texte) {
    await onglet.$eval("#reponse", (r) => {
        r.value = "";
        r.focus();
    });
    // Typed as an input method or a paste inserts it: one insertion of the whole text.
    await Inserer(onglet, texte);
    await onglet.click("#valid");
}

test("characters outside Windows-1252 never match an accepted answer", { timeout: delai }, async () => {
    const cas = [
        "(3x+2)²\u{1F600}",   // outside the Basic Multilingual Plane
        "(3x+2)\u2082",       // subscript two
        "(3x\uFF0B2)²",       // fullwidth plus sign
        "(3x+2)²\u200B",      // zero-width space
        "(3x+2)²\uFFFD",      // the replacement character
    ];
    for (const reponse of cas) {
        await Repondre(reponse);
        await Fermer(onglet, messages.modifiez);
        assert.equal(await onglet.$eval("#reponse", (r) => r.value), reponse);
    }
    await Repondre("(3x+2)²");
    await Fermer(onglet, messages.bravo);
});

test("a paste of a megabyte is cut to the bound, refused, and the page goes on", { timeout: delai }, async () => {
    const { longueurMaximale } = await onglet.evaluate(() => disposition);
    const colle = `(3x+2)²${"x²".repeat(512 * 1024)}`;
    await Repondre(colle);
    await Fermer(onglet, messages.modifiez);
    assert.equal(await onglet.$eval("#reponse", (r) => r.value), colle.slice(0, longueurMaximale));

    // The explanation keeps its beginning and at most the bound.
    await onglet.click("#aide");
    await onglet.$eval("#Memo", (m) => m.setSelectionRange(m.value.length, m.value.length));
    await onglet.focus("#Memo");
    await Inserer(onglet, "x".repeat(1024 * 1024));
    const memo = await onglet.$eval("#Memo", (m) => m.value);
    assert.ok(memo.startsWith("Cliquez sur Démarrer pour commencer.\n"));
    assert.equal(memo.length, longueurMaximale);
    await onglet.click("#ferm");

    await Repondre("(2+3x)²");
    await Fermer(onglet, messages.bravo);
});

test("a held Enter presses \"Valider\" once and closes its message once", { timeout: delai }, async () => {
    await onglet.$eval("#reponse", (r) => { r.value = "(2x+3)²"; });
    await onglet.focus("#valid");
    await onglet.keyboard.down("Enter");
    await MessageOuvert(onglet);
    await onglet.keyboard.down("Enter"); // repeats, on the box
    await onglet.keyboard.down("Enter");
    assert.equal((await MessageOuvert(onglet)).texte, messages.modifiez);
    await onglet.keyboard.up("Enter");

    await onglet.keyboard.down("Enter"); // closes the box
    // Closed, and the focus handed back to "Valider".
    await onglet.waitForSelector("html:not([data-en-attente]) dialog#message:not([open])");
    for (let k = 0; k < 3; ++k)
        await onglet.keyboard.down("Enter"); // repeats, on "Valider" again
    await onglet.keyboard.up("Enter");
    assert.equal(await onglet.$eval("dialog#message", (d) => d.open), false);
    assert.equal(await onglet.evaluate(() => document.activeElement.id), "valid");
});
