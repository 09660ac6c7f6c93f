// The page's two arrangements: the window's extent decides which one a
// viewport gets; on the narrow one the controls on show come in the order of
// the layout's bands, the bands in the window's reading order; and the control
// that has the focus again when a message closes is in view, wherever the page
// was scrolled meanwhile.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, NavigateurDuFichier, Ouvrir } from "./navigateur.mjs";
import { AccepterExemple, DemarrerExemple, Fermer, MessageOuvert, messages } from "./outils.mjs";

const navigateur = NavigateurDuFichier();

const Disposition = (onglet) =>
    onglet.$eval("script#disposition", (s) => JSON.parse(s.textContent));

// The controls on show, in the order the pupil reads them: row by row from the
// top, each row from the left; controls whose heights overlap share a row.
const OrdreAffiche = (onglet) => onglet.evaluate(() => {
    const places = [...document.querySelectorAll(".controle")].filter((e) => e.checkVisibility())
        .map((e) => ({ nom: e.id, r: e.getBoundingClientRect() }))
        .sort((a, b) => a.r.top - b.r.top);
    const rangees = [];
    for (const place of places) {
        const rangee = rangees.at(-1);
        if (rangee && place.r.top < rangee.bas) {
            rangee.membres.push(place);
            rangee.bas = Math.max(rangee.bas, place.r.bottom);
        } else {
            rangees.push({ bas: place.r.bottom, membres: [place] });
        }
    }
    return rangees.flatMap((r) => r.membres.sort((a, b) => a.r.left - b.r.left).map((p) => p.nom));
});

// The rectangle that a band's controls cover in the window, by the layout table.
function Rectangle(d, bande) {
    const r = [...d.controles, d.exposant].filter((c) => bande.membres.includes(c.nom));
    return {
        haut: Math.min(...r.map((c) => c.top)), bas: Math.max(...r.map((c) => c.top + c.height)),
        gauche: Math.min(...r.map((c) => c.left)), droite: Math.max(...r.map((c) => c.left + c.width)),
    };
}

test("on a phone, the controls on show come band by band, in the window's reading order", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur, { largeur: 390, hauteur: 844 });
    const d = await Disposition(onglet);

    // Each band below the one before it in the window, or on its rows and right of it.
    for (let k = 1; k < d.bandes.length; ++k) {
        const [avant, apres] = [d.bandes[k - 1], d.bandes[k]].map((b) => Rectangle(d, b));
        const dessous = apres.haut >= avant.bas;
        const aDroite = apres.haut < avant.bas && apres.bas > avant.haut && apres.gauche >= avant.droite;
        assert.ok(dessous || aDroite, `"${d.bandes[k].nom}" lies before "${d.bandes[k - 1].nom}" in the window`);
    }

    // One step after the other, until every band has been on show.
    const etats = [
        ["at start", async () => {}],
        ["the question on show", DemarrerExemple],
        ["the answer and the explanation on show", async () => {
            await onglet.click("#RB2");
            for (const terme of ["#n0", "#n2", "#n1"])
                await onglet.click(terme);
            await onglet.click("#aide");
        }],
    ];
    const vues = new Set();
    for (const [etat, Passer] of etats) {
        await Passer(onglet);
        const ordre = await OrdreAffiche(onglet);
        const attendu = d.bandes.flatMap((b) => b.membres).filter((nom) => ordre.includes(nom));
        assert.deepEqual(ordre, attendu, etat);
        d.bandes.filter((b) => b.membres.some((nom) => ordre.includes(nom))).forEach((b) => vues.add(b.nom));
        // The key of "²" right after the box it types into.
        if (ordre.includes("reponse"))
            assert.equal(ordre[ordre.indexOf("reponse") + 1], d.exposant.nom, etat);
    }
    assert.deepEqual(d.bandes.map((b) => b.nom).filter((nom) => !vues.has(nom)), [], "never on show");
    await onglet.close();
});

// Which arrangement the page is in: on the wide one every control on show lies
// at its place and size in the layout table.
const Arrangement = (onglet) => onglet.evaluate(() => {
    const { controles } = JSON.parse(document.getElementById("disposition").textContent);
    const origine = document.getElementById("client").getBoundingClientRect();
    const aSaPlace = controles.every((c) => {
        const e = document.getElementById(c.nom);
        const r = e.getBoundingClientRect();
        return !e.checkVisibility() || [r.left - origine.left, r.top - origine.top, r.width, r.height]
            .every((v, k) => Math.abs(v - [c.left, c.top, c.width, c.height][k]) < 0.5);
    });
    return aSaPlace ? "wide" : "narrow";
});

test("the narrow arrangement wherever the viewport does not hold the window's extent", { timeout: delai }, async () => {
    // The extent is 769 × 561: one pixel less either way is narrow.
    const tailles = [
        [769, 561, "wide"], [1024, 768, "wide"],
        [768, 561, "narrow"], [769, 560, "narrow"], [844, 390, "narrow"], [390, 844, "narrow"],
    ];
    const onglet = await Ouvrir(navigateur);
    const { etendue } = await Disposition(onglet);
    assert.deepEqual([etendue.width, etendue.height], [769, 561]);
    const lus = {}, attendus = {};
    for (const [largeur, hauteur, attendu] of tailles) {
        await onglet.setViewport({ width: largeur, height: hauteur });
        lus[`${largeur} × ${hauteur}`] = await Arrangement(onglet);
        attendus[`${largeur} × ${hauteur}`] = attendu;
    }
    assert.deepEqual(lus, attendus);
    await onglet.close();
});

// Whether an element lies wholly within what the pupil sees of the page.
const EnVue = (onglet, selecteur) => onglet.$eval(selecteur, (element) => {
    const r = element.getBoundingClientRect();
    const v = visualViewport;
    return r.width > 0 && r.height > 0 &&
        r.left >= v.offsetLeft - 0.5 && r.right <= v.offsetLeft + v.width + 0.5 &&
        r.top >= v.offsetTop - 0.5 && r.bottom <= v.offsetTop + v.height + 0.5;
});

test("the control focused again when a message closes is in view, the page scrolled away meanwhile", { timeout: delai }, async () => {
    // 1280 × 720 at 400 %: the page scrolls.
    const onglet = await Ouvrir(navigateur, { largeur: 320, hauteur: 180 });
    const cas = [
        // A term's key with no choice ticked, from "Démarrer".
        { focus: "demar", texte: messages.indiquez, ouvrir: () => onglet.keyboard.press("5") },
        // A wrong answer, from "Valider".
        {
            focus: "valid", texte: messages.modifiez, ouvrir: async () => {
                await AccepterExemple(onglet);
                await onglet.keyboard.type("(3x+2)");
                await onglet.$eval("#valid", (b) => b.focus());
                await onglet.keyboard.press("Enter");
            },
        },
    ];
    for (const { focus, texte, ouvrir } of cas) {
        await onglet.$eval(`#${focus}`, (e) => e.focus());
        await ouvrir();
        await MessageOuvert(onglet);
        // The page scrolled to its far end from the control.
        await onglet.$eval(`#${focus}`, (e) => {
            const haut = e.getBoundingClientRect().top + scrollY < document.documentElement.scrollHeight / 2;
            scrollTo(0, haut ? document.documentElement.scrollHeight : 0);
        });
        assert.ok(!await EnVue(onglet, `#${focus}`), `${focus} still in view`);
        await Fermer(onglet, texte, "Enter");
        assert.equal(await onglet.evaluate(() => document.activeElement.id), focus);
        assert.ok(await EnVue(onglet, `#${focus}`), `${focus} out of view`);
    }
    await onglet.close();
});
