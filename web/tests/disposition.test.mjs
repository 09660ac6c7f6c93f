// The page's controls at the places and sizes of the layout table, and every
// one of them within reach on a small screen.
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
