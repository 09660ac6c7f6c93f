// What the page tests share: reading the controls, replaying the worked
// example of the generator, and the message box.
import assert from "node:assert/strict";
import { moteur } from "./navigateur.mjs";

// The draws of the worked example of the generator, which give the list below.
export const tiragesExemple = [
    0.20, 0.21, 0.05, 0.40, 0.10,
    0.90, 0.60, 0.30, 0.75, 0.15, 0.55, 0.80, 0.95, 0.05, 0.45, 0.70,
    0.20, 0.50, 0.85,
    0.03, 0.97, 0.25, 0.52, 0.80, 0.04, 0.40, 0.16, 0.31, 0.62, 0.70,
];
export const listeExemple = ["9x²", "4", "12x", "25x²", "-1", "10x", "-30x", "-x²", "-20x", "4x²"];

// The next "Démarrer" draws these values through the module.
export async function Imposer(onglet, tirages = tiragesExemple) {
    await onglet.evaluate((valeurs) => {
        const adresse = exports.tampon(valeurs.length * 8);
        const vue = new DataView(exports.memory.buffer, adresse, valeurs.length * 8);
        valeurs.forEach((v, k) => vue.setFloat64(k * 8, v, true));
        exports.imposerTirages(valeurs.length);
    }, tirages);
}

// The worked example on show: replayed, then "Démarrer".
export async function DemarrerExemple(onglet) {
    await Imposer(onglet);
    await onglet.click("#demar");
}

// 9x², 12x and 4 of the worked example accepted: (3x+2)² or (2+3x)² awaited.
export async function AccepterExemple(onglet) {
    await DemarrerExemple(onglet);
    await onglet.click("#RB2");
    for (const terme of ["#n0", "#n2", "#n1"])
        await onglet.click(terme);
}

// A text inserted at once at the caret, as an input method or a paste inserts
// it: puppeteer's one insertion where its driver sends more than a character
// at a time, the editing command that inserts text elsewhere (Firefox).
export const Inserer = (onglet, texte) => moteur === "firefox"
    ? onglet.evaluate((texte) => document.execCommand("insertText", false, texte), texte)
    : onglet.keyboard.sendCharacter(texte);

export const Textes = (onglet) =>
    onglet.$$eval("#n0, #n1, #n2, #n3, #n4, #n5, #n6, #n7, #n8, #n9", (l) => l.map((e) => e.textContent));
export const Cases = (onglet) =>
    onglet.$$eval("#s1, #s2, #s3", (l) => l.map((e) => e.textContent));

// The names of the controls on show, in the order of the layout.
export const Visibles = (onglet) =>
    onglet.$$eval(".controle", (l) => l.filter((e) => e.checkVisibility()).map((e) => e.id));

export const Coches = (onglet) =>
    onglet.$$eval("#RB1-choix, #RB2-choix", (l) => l.map((e) => e.checked));

// The message box on show: its title and text.
export async function MessageOuvert(onglet) {
    await onglet.waitForSelector("dialog#message[open]");
    return onglet.$eval("dialog#message", (d) => ({
        titre: d.querySelector("#message-titre").textContent,
        texte: d.querySelector("#message-texte").textContent,
    }));
}

// Checks the text of the message on show and closes it by a click on "OK",
// or by the key given.
export async function Fermer(onglet, texte, touche) {
    assert.equal((await MessageOuvert(onglet)).texte, texte);
    if (touche)
        await onglet.keyboard.press(touche);
    else
        await onglet.click("#message-ok");
    // Closed, and the page has caught up with what the game did after the
    // message, unless that opened the next one.
    await onglet.waitForFunction(() => {
        const ouvert = document.querySelector("dialog#message").open;
        return ouvert || !document.documentElement.hasAttribute("data-en-attente");
    });
}

export const messages = {
    indiquez: "Indiquez combien de termes vous comptez sélectionner",
    degres: "Les degrés des termes ne sont pas compatibles.",
    signes: "Les signes ne sont pas compatibles.",
    bravo: "Bravo !",
    modifiez: "Modifiez votre réponse",
};
