// The one file opened from disk, with no network: it plays, its fonts load,
// it asks for nothing outside itself and stores nothing.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";
import { cheminPage, delai, NavigateurDuFichier } from "./navigateur.mjs";
import { Fermer, messages, MessageOuvert, Textes } from "./outils.mjs";

const navigateur = NavigateurDuFichier();
let cle;
before(() => {
    cle = mkdtempSync(join(tmpdir(), "clé USB "));
});
after(() => rmSync(cle, { recursive: true, force: true }));

test("a copy on a stick, with the network cut, plays and keeps to itself", { timeout: delai }, async () => {
    // Another file name gives the message boxes another title, by the same
    // rule as the program file's name.
    const copie = join(cle, "QUADRAMO.Exercice.html");
    copyFileSync(cheminPage, copie);
    const adresse = pathToFileURL(copie).href;

    const onglet = await navigateur.newPage();
    await onglet.setOfflineMode(true);
    const demandes = [];
    onglet.on("request", (demande) => demandes.push(demande.url()));
    await onglet.goto(adresse);
    await onglet.waitForSelector("html[data-pret]");

    await onglet.click("#demar");
    assert.ok((await Textes(onglet)).every((t) => t !== ""));
    await onglet.click("#n0");
    assert.equal((await MessageOuvert(onglet)).titre, "Quadramo");
    await Fermer(onglet, messages.indiquez);

    const polices = await onglet.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].map((f) => `${f.family} ${f.style} ${f.status}`).sort();
    });
    assert.deepEqual(polices, ["Comic Neue normal loaded", "Factorisation Serif italic loaded"]);

    assert.deepEqual(demandes.filter((url) => !url.startsWith("data:")), [adresse]);
    const stocke = await onglet.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]);
    assert.deepEqual(stocke, [0, 0, ""]);
});
