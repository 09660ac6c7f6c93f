// The one file opened from disk, with no network: it plays, its fonts load,
// it asks for nothing outside itself and stores nothing. Served by a web
// server, it titles its boxes and keeps to itself as well.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { after, before, test } from "node:test";
import { cheminPage, delai, Manque, NavigateurDuFichier, Ouvrir } from "./navigateur.mjs";
import { Fermer, messages, MessageOuvert, Textes } from "./outils.mjs";

const navigateur = NavigateurDuFichier();
let cle;
before(() => {
    cle = mkdtempSync(join(tmpdir(), "clé USB "));
});
after(() => rmSync(cle, { recursive: true, force: true }));

// A web server on this machine that gives the file at "/", a folder's address,
// and keeps the address of every request, a WebSocket's as well.
let serveur;
const recues = [];
before(async () => {
    const fichier = readFileSync(cheminPage);
    serveur = createServer((demande, reponse) => {
        recues.push(demande.url);
        if (demande.url === "/") {
            reponse.setHeader("Content-Type", "text/html; charset=utf-8");
            reponse.end(fichier);
        } else {
            reponse.statusCode = 404;
            reponse.end();
        }
    });
    serveur.on("upgrade", (demande, connexion) => {
        recues.push(demande.url);
        connexion.destroy();
    });
    await new Promise((fait) => serveur.listen(0, "127.0.0.1", fait));
}, { timeout: delai });
after(() => serveur?.close());
const hote = () => `127.0.0.1:${serveur.address().port}`;

test("a copy on a stick, with the network cut, plays and keeps to itself", { timeout: delai, skip: Manque("reseau") }, async (t) => {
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
        // Firefox gives a family in quotes.
        return [...document.fonts].map((f) => `${f.family.replaceAll('"', "")} ${f.style} ${f.status}`).sort();
    });
    assert.deepEqual(polices, ["Comic Neue normal loaded", "Factorisation Serif italic loaded"]);

    // No request but for the file itself and the data it holds; the load of
    // the file seen among them, so that the listener is known to hear.
    assert.deepEqual(demandes.filter((url) => !url.startsWith("data:") && url !== adresse), []);
    await t.test("the file's own load seen", { skip: Manque("fichiers") }, () => {
        assert.deepEqual(demandes.filter((url) => url === adresse), [adresse]);
    });
    const stocke = await onglet.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]);
    assert.deepEqual(stocke, [0, 0, ""]);
});

test("served at a folder's address, its boxes are titled by the name it is built with", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur, { adresse: `http://${hote()}/` });
    await onglet.click("#n0");
    assert.equal((await MessageOuvert(onglet)).titre, "factorisation");
    await Fermer(onglet, messages.indiquez);
    await onglet.close();
});

test("served, it asks its server for nothing but itself", { timeout: delai }, async () => {
    recues.length = 0;
    const onglet = await Ouvrir(navigateur, { adresse: `http://${hote()}/` });
    // A request, an image and a WebSocket, each waited for until it has failed.
    const [demande] = await onglet.evaluate((hote) => {
        const Fin = (cible, ...types) =>
            new Promise((fait) => types.forEach((type) => cible.addEventListener(type, () => fait(type))));
        const image = document.createElement("img");
        const imageFinie = Fin(image, "load", "error");
        image.src = `http://${hote}/image`;
        let socket = Promise.resolve("refusée");
        try {
            socket = Fin(new WebSocket(`ws://${hote}/`), "open", "error", "close");
        } catch {}
        const reponse = fetch(`http://${hote}/fuite`).then(() => "reçue", () => "rejetée");
        return Promise.all([reponse, imageFinie, socket]);
    }, hote());
    assert.equal(demande, "rejetée");
    assert.deepEqual(recues, ["/"]);
    await onglet.close();
});
