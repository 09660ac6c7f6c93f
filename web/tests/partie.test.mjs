// A whole exercise on the page, through real clicks and key presses.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, OngletDuFichier } from "./navigateur.mjs";
import {
    Cases, Coches, Fermer, Imposer, listeExemple, MessageOuvert, messages, Textes, Visibles,
} from "./outils.mjs";

const onglet = OngletDuFichier();

const termes = ["n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"];
const auDepart = ["demar", "quit", "aide", "Label3", "s1", "s2", "s3", ...termes];
const focus = () => onglet.evaluate(() => document.activeElement.id);
// A term's text as the generator writes it: a sign, a coefficient with no
// leading zero and never 1 before x, then x or x².
const termeBienForme = /^-?(?:[1-9]\d*|(?:[2-9]|[1-9]\d+)?x²?)$/;

test("an exercise played through", { timeout: delai }, async (t) => {
    await t.test("at start: the buttons, the caption, empty slots and empty term labels", async () => {
        // Once the page has had a moment to prepare the first gestures, of
        // which nothing shows (after a timer where the engine has no idle callbacks).
        await onglet.evaluate(() => new Promise((fin) => (window.requestIdleCallback ?? setTimeout)(fin)));
        assert.deepEqual((await Visibles(onglet)).sort(), [...auDepart].sort());
        assert.deepEqual(await Textes(onglet), Array(10).fill(""));
        assert.equal(await onglet.title(), "QUADRAMO");
        assert.equal(await focus(), "demar");
    });

    await t.test("an empty term label takes clicks before any list", async () => {
        await onglet.click("#n4");
        assert.deepEqual(await MessageOuvert(onglet), { titre: "factorisation", texte: messages.indiquez });
        await Fermer(onglet, messages.indiquez, "Enter");
        assert.deepEqual((await Visibles(onglet)).sort(), [...auDepart].sort());
    });

    await t.test("the explanation shown and hidden, its edits kept", async () => {
        await onglet.click("#aide");
        assert.ok((await Visibles(onglet)).includes("Memo"));
        assert.match(await onglet.$eval("#Memo", (m) => m.value), /^Cliquez sur Démarrer pour commencer\.\n/);
        await onglet.click("#Memo");
        await onglet.keyboard.type("ma note 1 0"); // digits stay text, no term is picked
        await onglet.click("#ferm");
        const visibles = await Visibles(onglet);
        assert.ok(!visibles.includes("Memo") && !visibles.includes("ferm"));
        await onglet.click("#aide");
        assert.match(await onglet.$eval("#Memo", (m) => m.value), /ma note 1 0/);
        await onglet.click("#ferm");
    });

    await t.test("a new list: ten different well-formed terms and the question", async () => {
        await onglet.click("#demar");
        const textes = await Textes(onglet);
        for (const texte of textes)
            assert.match(texte, termeBienForme);
        assert.equal(new Set(textes).size, 10);
        assert.deepEqual((await Visibles(onglet)).sort(), [...auDepart, "Label1", "RB1", "RB2"].sort());
        assert.deepEqual(await Coches(onglet), [false, false]);
    });

    await t.test("the worked example of the generator, through the module", async () => {
        await Imposer(onglet);
        await onglet.click("#demar");
        assert.deepEqual(await Textes(onglet), listeExemple);
    });

    await t.test("a term clicked with no choice ticked records nothing", async () => {
        await onglet.click("#n0");
        await Fermer(onglet, messages.indiquez, "Escape");
        assert.deepEqual(await Cases(onglet), ["", "", ""]);
    });

    await t.test("a refusal: its message blocks the page, the picks stand until it is closed", async () => {
        await onglet.click("#RB1");
        await onglet.click("#n2"); // 12x
        await onglet.click("#n5"); // 10x
        assert.equal((await MessageOuvert(onglet)).texte, messages.degres);
        const pendant = async () => ({
            cases: await Cases(onglet),
            visibles: await Visibles(onglet),
            texte: (await MessageOuvert(onglet)).texte,
        });
        const ouvert = await pendant();
        assert.deepEqual(ouvert.cases, ["12x", "10x", ""]);
        assert.ok(!ouvert.visibles.includes("n2") && !ouvert.visibles.includes("n5"));
        // Neither a click on another term, nor on "Démarrer", nor its key reaches the
        // page, and Tab keeps the focus on "OK".
        await onglet.mouse.click(168 + 20, 192 + 10); // n5's place, n3 is beside it
        await onglet.click("#n3").catch(() => {});
        await onglet.mouse.click(168 + 50, 56 + 10); // "Démarrer"
        await onglet.keyboard.press("4");
        await onglet.keyboard.press("Tab");
        await onglet.keyboard.press("Tab");
        assert.deepEqual(await pendant(), ouvert);
        assert.equal(await onglet.evaluate(() => document.activeElement.id), "message-ok");

        await Fermer(onglet, messages.degres);
        assert.deepEqual(await Cases(onglet), ["", "", ""]);
        assert.deepEqual(await Textes(onglet), listeExemple);
        assert.ok(termes.every((n) => ouvert.visibles.includes(n) || ["n2", "n5"].includes(n)));
        assert.deepEqual((await Visibles(onglet)).filter((n) => termes.includes(n)), termes);
        assert.deepEqual(await Coches(onglet), [true, false]);
    });

    await t.test("\"Démarrer\" in the middle of a selection abandons it", async () => {
        await onglet.click("#RB2");
        assert.deepEqual(await Coches(onglet), [false, true]);
        await onglet.click("#n0");
        assert.deepEqual(await Cases(onglet), ["9x²", "", ""]);
        await Imposer(onglet);
        await onglet.click("#demar");
        assert.deepEqual(await Cases(onglet), ["", "", ""]);
        assert.deepEqual(await Coches(onglet), [false, false]);
        assert.deepEqual((await Visibles(onglet)).filter((n) => termes.includes(n)), termes);
    });

    await t.test("an acceptance by the keys of the terms", async () => {
        await onglet.click("#RB2");
        for (const touche of ["1", "3", "2"]) // 9x², 12x, 4
            await onglet.keyboard.press(touche);
        assert.deepEqual(await Cases(onglet), ["9x²", "12x", "4"]);
        assert.deepEqual((await Visibles(onglet)).sort(),
            ["demar", "quit", "aide", "Label3", "s1", "s2", "s3", "Label2", "reponse", "exposant", "valid"].sort());
        assert.equal(await focus(), "reponse");
        assert.match(await onglet.$eval("#annonce", (a) => a.textContent), /9 x au carré, 12 x et 4/);
        assert.equal(await onglet.$eval("#message", (d) => d.open), false);
    });

    await t.test("a wrong answer, then the right one, twice", async () => {
        await onglet.keyboard.type("(3x+2)^2"); // the digits type, they pick nothing
        await onglet.click("#valid");
        await Fermer(onglet, messages.modifiez, "Enter");
        assert.equal(await onglet.$eval("#reponse", (r) => r.value), "(3x+2)^2");

        await onglet.click("#reponse", { count: 3 });
        await onglet.keyboard.type("(2+3x)²");
        await onglet.click("#valid");
        await Fermer(onglet, messages.bravo);
        await onglet.click("#valid");
        await Fermer(onglet, messages.bravo, "Escape");
        assert.equal(await onglet.$eval("#reponse", (r) => r.value), "(2+3x)²");
    });

    await t.test("\"Démarrer\" after an acceptance hides and empties the answer", async () => {
        await onglet.click("#demar");
        assert.equal(await onglet.$eval("#reponse", (r) => r.value), "");
        assert.deepEqual((await Visibles(onglet)).sort(), [...auDepart, "Label1", "RB1", "RB2"].sort());
    });

    await t.test("\"Quitter\" ends the exercise", async () => {
        // A page before it in the tab's history, as when the page is opened
        // from a link: no engine lets the page close the tab.
        await onglet.evaluate(() => history.pushState(null, ""));
        const erreurs = [];
        onglet.on("pageerror", (erreur) => erreurs.push(erreur));
        await onglet.click("#quit");
        assert.equal(await onglet.$$eval(".controle", (l) => l.length), 0);
        // Nothing answers any more, a key of a term no more than the rest.
        await onglet.keyboard.press("1");
        assert.deepEqual(erreurs, []);
    });
});
