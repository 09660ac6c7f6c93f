// The page on phones and at a large zoom: one column of bands that never
// scrolls sideways, targets as large as a finger, a whole exercise played with
// taps, the key of "²", and nothing lost when the screen turns or the zoom
// changes.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { adressePage, delai, Lancer, Manque } from "./navigateur.mjs";
import { Cases, Fermer, Imposer, MessageOuvert, messages, Textes } from "./outils.mjs";

const portrait = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const paysage = { ...portrait, width: 844, height: 390 };
const petit = { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// A 1280 × 720 screen at 100 % and at 400 %.
const large = { width: 1280, height: 720, deviceScaleFactor: 1 };
const zoome = { width: 320, height: 180, deviceScaleFactor: 4 };

let navigateur;
before(async () => {
    navigateur = await Lancer();
}, { timeout: delai });
after(() => navigateur?.close(), { timeout: delai });

async function OuvrirSur(ecran) {
    const onglet = await navigateur.newPage();
    await onglet.setViewport(ecran);
    await onglet.goto(adressePage);
    await onglet.waitForSelector("html[data-pret]");
    return onglet;
}

// A tap on a touch screen, a click elsewhere.
async function Appuyer(onglet, selecteur) {
    const element = await onglet.$(selecteur);
    await (onglet.viewport().hasTouch ? element.tap() : element.click());
}

// The worked example, "3" ticked, and so many of 9x², 12x, 4 picked.
async function Choisir(onglet, combien = 3) {
    await Imposer(onglet);
    await Appuyer(onglet, "#demar");
    await Appuyer(onglet, "#RB2");
    for (const terme of ["#n0", "#n2", "#n1"].slice(0, combien))
        await Appuyer(onglet, terme);
}

// Whether an element (the one with the focus by default) lies wholly within
// what the pupil sees of the page.
const EnVue = (onglet, selecteur) => onglet.evaluate((selecteur) => {
    const element = selecteur ? document.querySelector(selecteur) : document.activeElement;
    const r = element.getBoundingClientRect();
    const v = visualViewport;
    return r.width > 0 && r.height > 0 &&
        r.left >= v.offsetLeft - 0.5 && r.right <= v.offsetLeft + v.width + 0.5 &&
        r.top >= v.offsetTop - 0.5 && r.bottom <= v.offsetTop + v.height + 0.5;
}, selecteur);

const Focus = (onglet) => onglet.evaluate(() => document.activeElement.id);

// What breaks the narrow arrangement: a page wider than the screen, a control
// on show beyond its edge, a finger target under 44 × 44, type too small to
// read.
function Defauts(onglet) {
    return onglet.evaluate((largeur) => {
        const defauts = [];
        const page = document.documentElement.scrollWidth;
        if (page > largeur)
            defauts.push(`page ${page} px wide`);
        const termes = disposition.termes.map((t) => t.nom);
        const surPlace = [...document.querySelectorAll(".controle, #message, #message-ok")]
            .filter((e) => e.checkVisibility());
        for (const e of surPlace) {
            const r = e.getBoundingClientRect();
            if (r.left + scrollX < -0.5 || r.right + scrollX > largeur + 0.5)
                defauts.push(`${e.id} from ${r.left + scrollX} to ${r.right + scrollX}`);
            const cible = e instanceof HTMLButtonElement || e.classList.contains("RadioButton") ||
                termes.includes(e.id);
            if (cible && (r.width < 44 || r.height < 44))
                defauts.push(`${e.id} ${r.width} × ${r.height}`);
        }
        const taille = (id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
        if (termes.some((t) => taille(t) !== 21))
            defauts.push("terms not in 21 px");
        if (taille("reponse") < 16)
            defauts.push(`answer in ${taille("reponse")} px`);
        return defauts;
    }, onglet.viewport().width);
}

test("nothing scrolls sideways and every target takes a finger", { timeout: delai }, async (t) => {
    const ecrans = {
        "a 390 × 844 phone": portrait,
        "a 320 × 568 phone": petit,
        "1280 × 720 at 400 %": zoome,
    };
    for (const [nom, ecran] of Object.entries(ecrans)) {
        await t.test(nom, { timeout: delai }, async () => {
            const onglet = await OuvrirSur(ecran);
            // At start, with a message open.
            await Appuyer(onglet, "#n4");
            await MessageOuvert(onglet);
            assert.deepEqual(await Defauts(onglet), [], "at start, a message open");
            await Fermer(onglet, messages.indiquez);
            await Choisir(onglet, 0);
            assert.deepEqual(await Defauts(onglet), [], "the question on show");
            for (const terme of ["#n0", "#n2", "#n1"])
                await Appuyer(onglet, terme);
            await Appuyer(onglet, "#aide");
            assert.deepEqual(await Defauts(onglet), [], "the answer and the explanation on show");
            await onglet.close();
        });
    }
});

// A message opened by a tap, checked where it shows, then closed by a tap on OK.
async function FermerDuDoigt(onglet, texte) {
    assert.equal((await MessageOuvert(onglet)).texte, texte);
    assert.ok(await EnVue(onglet, "#message"), `"${texte}" out of view`);
    await Appuyer(onglet, "#message-ok");
    await onglet.waitForFunction(() => {
        const ouvert = document.querySelector("dialog#message").open;
        return ouvert || !document.documentElement.hasAttribute("data-en-attente");
    });
}

test("an exercise played with taps alone on a phone", { timeout: delai, skip: Manque("tactile") }, async () => {
    const onglet = await OuvrirSur(portrait);
    await Imposer(onglet);
    await Appuyer(onglet, "#demar");

    // A refusal: "2" with 12x and 10x.
    await Appuyer(onglet, "#RB1");
    await Appuyer(onglet, "#n2");
    await Appuyer(onglet, "#n5");
    await FermerDuDoigt(onglet, messages.degres);
    assert.deepEqual(await Cases(onglet), ["", "", ""]);

    // An acceptance: the answer box takes the focus, in view.
    await Appuyer(onglet, "#RB2");
    for (const terme of ["#n0", "#n2", "#n1"])
        await Appuyer(onglet, terme);
    assert.deepEqual(await Cases(onglet), ["9x²", "12x", "4"]);
    assert.equal(await Focus(onglet), "reponse");
    assert.ok(await EnVue(onglet, "#reponse"));

    // A wrong answer: the square forgotten.
    await onglet.keyboard.type("(3x+2)");
    await Appuyer(onglet, "#valid");
    await FermerDuDoigt(onglet, messages.modifiez);
    assert.equal(await Focus(onglet), "valid");
    assert.ok(await EnVue(onglet));

    // The square from its key, after the caret.
    await Appuyer(onglet, "#reponse");
    await Appuyer(onglet, "#exposant");
    assert.equal(await onglet.$eval("#reponse", (r) => r.value), "(3x+2)²");
    await Appuyer(onglet, "#valid");
    await FermerDuDoigt(onglet, messages.bravo);
    assert.equal(await Focus(onglet), "valid");
    assert.ok(await EnVue(onglet));
    await onglet.close();
});

test("the key of \"²\" types at the caret, keeps the focus and the bound", { timeout: delai }, async () => {
    const onglet = await OuvrirSur(portrait);
    await Choisir(onglet);
    const borne = await onglet.$eval("#reponse", (r) => r.maxLength);
    const plein = "x".repeat(borne);
    const cas = [
        { avant: "(3x+2)", debut: 6, fin: 6, apres: "(3x+2)²" },
        { avant: "(x+2)", debut: 2, fin: 2, apres: "(x²+2)" },
        { avant: "(3x+2)^2", debut: 6, fin: 8, apres: "(3x+2)²" },   // a selection replaced
        { avant: plein, debut: borne - 1, fin: borne, apres: `${plein.slice(1)}²` }, // full, one replaced
        { avant: plein.slice(1), debut: borne - 1, fin: borne - 1, apres: `${plein.slice(1)}²`, taps: 2 },
    ];
    for (const { avant, debut, fin, apres, taps = 1 } of cas) {
        await onglet.$eval("#reponse", (r, avant, debut, fin) => {
            r.value = avant;
            r.focus();
            r.setSelectionRange(debut, fin);
            window.sorties = 0;
            r.onblur = () => ++window.sorties;
        }, avant, debut, fin);
        for (let k = 0; k < taps; ++k)
            await Appuyer(onglet, "#exposant");
        const lu = await onglet.$eval("#reponse", (r) => ({
            valeur: r.value,
            curseur: [r.selectionStart, r.selectionEnd],
            focus: document.activeElement === r,
            sorties: window.sorties,
        }));
        const ou = `in "${avant.slice(0, 10)}" at ${debut}, ${fin}`;
        assert.ok(lu.valeur === apres, `${ou}: "…${lu.valeur.slice(-10)}", ${lu.valeur.length} characters`);
        assert.deepEqual(lu.curseur, [debut + 1, debut + 1], ou);
        assert.ok(lu.focus && lu.sorties === 0, `focus lost ${ou}`);
    }
    await onglet.close();
});

// What the pupil has done so far, as the page shows it.
async function Etat(onglet) {
    return {
        termes: await Textes(onglet),
        cases: await Cases(onglet),
        ...await onglet.evaluate(() => ({
            visibles: disposition.termes.map((t) => t.nom)
                .filter((nom) => document.getElementById(nom).checkVisibility()),
            coches: [...document.querySelectorAll("#RB1-choix, #RB2-choix")].map((c) => c.checked),
            reponse: document.getElementById("reponse").value,
            message: document.getElementById("message").open &&
                document.getElementById("message-texte").textContent,
        })),
    };
}

test("turning the phone or changing the zoom loses nothing", { timeout: delai }, async (t) => {
    const changements = {
        "the phone turned and turned back": [portrait, paysage, portrait],
        "the zoom from 400 % to 100 % and back": [zoome, large, zoome],
    };
    for (const [nom, [premier, ...suivants]] of Object.entries(changements)) {
        await t.test(nom, { timeout: delai }, async () => {
            const onglet = await OuvrirSur(premier);
            const Passer = async (quand) => {
                const avant = await Etat(onglet);
                for (const ecran of suivants) {
                    await onglet.setViewport(ecran);
                    assert.deepEqual(await Etat(onglet), avant, `${quand} at ${ecran.width} × ${ecran.height}`);
                    if (avant.message)
                        assert.ok(await EnVue(onglet, "#message"), `message out of view at ${ecran.width}`);
                }
            };
            // In the middle of a selection: 9x² picked.
            await Choisir(onglet, 1);
            await Passer("in a selection");
            // A wrong answer typed, its message open.
            await Appuyer(onglet, "#n2");
            await Appuyer(onglet, "#n1");
            await onglet.keyboard.type("(2x+3)²");
            await Appuyer(onglet, "#valid");
            await MessageOuvert(onglet);
            await Passer("a message open");
            await Fermer(onglet, messages.modifiez);
            assert.equal(await onglet.$eval("#reponse", (r) => r.value), "(2x+3)²");
            await onglet.close();
        });
    }
});

test("\"Quitter\" in a tab the browser keeps open leaves one line in the window's font", { timeout: delai }, async (t) => {
    // A tab the page did not open, with a page before it in its history (an
    // entry of its own, where the engine counts no blank page before the
    // page): the browser does not let the page close it.
    const onglet = await OuvrirSur(petit);
    await onglet.evaluate(() => history.pushState(null, ""));
    await Appuyer(onglet, "#quit");
    assert.ok(!onglet.isClosed());
    const { texteFin, corps, largeur } = await onglet.evaluate(() => ({
        texteFin: disposition.texteFin,
        corps: [...document.body.children].map((e) => [e.localName, e.textContent]),
        largeur: document.documentElement.scrollWidth,
    }));
    assert.equal(texteFin, "L’exercice est terminé : vous pouvez fermer cet onglet.");
    assert.deepEqual(corps, [["p", texteFin]]);
    assert.ok(largeur <= onglet.viewport().width);
    await t.test("its glyphs drawn from Comic Neue", { skip: Manque("polices") }, async () => {
        const cdp = await onglet.createCDPSession();
        await cdp.send("DOM.enable");
        await cdp.send("CSS.enable");
        const { root } = await cdp.send("DOM.getDocument");
        const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector: "body > p" });
        const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
        assert.deepEqual(fonts.map((f) => f.familyName), ["Comic Neue"]);
    });
    await onglet.close();
});
