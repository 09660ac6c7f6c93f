// The page's controls at the places and sizes and in the colours of the layout
// table, every one of them within reach on a small screen; and the line that
// describes the page in a search engine's results.
import assert from "node:assert/strict";
import { test } from "node:test";
import { delai, NavigateurDuFichier, Ouvrir } from "./navigateur.mjs";

const navigateur = NavigateurDuFichier();

// Every control on show, each with its rectangle within the client area and
// the rectangle the layout table gives it.
async function Rectangles(onglet) {
    return onglet.evaluate(() => {
        for (const controle of document.querySelectorAll(".controle"))
            controle.hidden = false;
        const origine = document.getElementById("client").getBoundingClientRect();
        const { controles } = JSON.parse(document.getElementById("disposition").textContent);
        return controles.map((c) => {
            const r = document.getElementById(c.nom).getBoundingClientRect();
            return {
                nom: c.nom,
                page: [r.left - origine.left, r.top - origine.top, r.width, r.height],
                table: [c.left, c.top, c.width, c.height],
            };
        });
    });
}

test("every control has the place and size of the layout table", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    const rectangles = await Rectangles(onglet);
    assert.equal(rectangles.length, 25);
    for (const { nom, page, table } of rectangles)
        assert.deepEqual(page, table, nom);
});

// A 1366 × 768 screen at 200 %: each control can be scrolled until its
// top-left corner, then its bottom-right corner, is in view.
test("every control can be scrolled into view on a small screen", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur, { largeur: 683, hauteur: 384 });
    await onglet.setViewport({ width: 683, height: 384, deviceScaleFactor: 2 });
    await Rectangles(onglet);
    const horsDeVue = await onglet.evaluate(() => {
        const manques = [];
        for (const controle of document.querySelectorAll(".controle")) {
            controle.scrollIntoView({ block: "start", inline: "start" });
            let r = controle.getBoundingClientRect();
            if (r.left < 0 || r.top < 0)
                manques.push(`${controle.id} début`);
            controle.scrollIntoView({ block: "end", inline: "end" });
            r = controle.getBoundingClientRect();
            if (r.right > innerWidth || r.bottom > innerHeight)
                manques.push(`${controle.id} fin`);
        }
        return manques;
    });
    assert.deepEqual(horsDeVue, []);
});

// Each control's background, by both arrangements, beside the one its colour in
// the layout table names: the window's (the page's own), the edit boxes' or the
// button faces' of the palette; or, for one the platform draws, the browser's
// own, which the same element with no class or style of the page has.
test("every control has the colour of the layout table", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    for (const [largeur, hauteur] of [[1024, 768], [390, 844]]) {
        await onglet.setViewport({ width: largeur, height: hauteur });
        const fonds = await onglet.evaluate(() => {
            const Fond = (element) => getComputedStyle(element).backgroundColor;
            const Essai = (element) => {
                document.body.append(element);
                const fond = Fond(element);
                element.remove();
                return fond;
            };
            const Palette = (variable) =>
                Essai(Object.assign(document.createElement("div"), { style: `background: var(${variable})` }));
            const palette = {
                DeLaFenetre: Fond(document.documentElement),
                Fond: Palette("--fond"),
                FaceBouton: Palette("--face-bouton"),
            };
            const { controles, exposant } = JSON.parse(document.getElementById("disposition").textContent);
            return [...controles, exposant].map((c) => {
                const element = document.getElementById(c.nom);
                let attendu = palette[c.couleur];
                if (c.couleur === "Systeme") {
                    const nu = element.cloneNode(false);
                    ["id", "class", "style"].forEach((a) => nu.removeAttribute(a));
                    attendu = Essai(nu);
                }
                return { nom: c.nom, couleur: c.couleur, page: Fond(element), attendu };
            });
        });
        assert.equal(fonds.length, 26);
        for (const { nom, couleur, page, attendu } of fonds)
            assert.equal(page, attendu, `${nom} (${couleur}) at ${largeur} × ${hauteur}`);
    }
    await onglet.close();
});

test("the page has a description for search engines", { timeout: delai }, async () => {
    const onglet = await Ouvrir(navigateur);
    const descriptions = await onglet.$$eval("head meta[name=description]", (l) => l.map((m) => m.content.trim()));
    assert.equal(descriptions.length, 1);
    assert.notEqual(descriptions[0], "");
    await onglet.close();
});
