// The browser the page's tests run in, headless or on a virtual X server of
// its own, with a profile of its own that is removed on closing; nothing is
// downloaded. NAVIGATEUR names it: chromium (by default), firefox (Firefox
// ESR) or webkit (WebKitGTK). A test file has it launched and closed by its
// hooks, with a tab on the page or not.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before } from "node:test";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const cheminPage = process.env.PAGE_FACTORISATION ??
    new URL("../../build-web/factorisation.html", import.meta.url).pathname;
// No test waits longer than this for the browser: a box nobody closes fails it.
export const delai = 120_000;

export const adressePage = pathToFileURL(cheminPage).href;

export const moteur = process.env.NAVIGATEUR ?? "chromium";

// What a test needs that the driver of an engine cannot do, with the reason
// the test gives when it is skipped there: `test(nom, { skip: Manque("arbre") }, ...)`.
const manques = {
    firefox: {
        arbre: "needs the accessibility tree, which puppeteer reads through Chromium's DevTools protocol",
        polices: "needs the fonts a node is drawn with, from Chromium's DevTools protocol",
        places: "WebDriver BiDi gives a key the place of its character on a US keyboard, not another place",
        fichiers: "WebDriver BiDi reports no request for a file: address",
    },
    webkit: {
        arbre: "needs the accessibility tree, which WebDriver classic does not give",
        polices: "needs the fonts a node is drawn with, from Chromium's DevTools protocol",
        tactile: "WebDriver classic emulates no touch screen",
        reseau: "WebDriver classic neither cuts the network nor sees the page's requests",
    },
};
export const Manque = (besoin) => manques[moteur]?.[besoin];

const Executable = (variable, commande) =>
    process.env[variable] ?? execFileSync("which", [commande], { encoding: "utf8" }).trim();

// Chromium through the DevTools protocol; Firefox ESR through WebDriver BiDi,
// puppeteer filling its profile with the preferences of an automated browser.
const options = {
    chromium: () => ({
        executablePath: Executable("CHROMIUM", "chromium"),
        args: [
            "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            // The omnibox's pop-ups, web pages of the browser's own that a new
            // window loads in processes of their own: no tab ever shows them.
            "--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup",
        ],
    }),
    firefox: () => ({
        browser: "firefox",
        executablePath: Executable("FIREFOX", "firefox-esr"),
    }),
};

// WebKitGTK through its WebDriver, behind the same calls (webkit.mjs).
export async function Lancer(quel = moteur, autres = {}) {
    if (quel === "webkit") {
        const { LancerWebKit } = await import("./webkit.mjs");
        return LancerWebKit();
    }
    const profil = mkdtempSync(join(tmpdir(), `${quel}-factorisation-`));
    const navigateur = await puppeteer.launch({
        ...options[quel](),
        headless: true,
        userDataDir: profil,
        ...autres,
    });
    const fermer = navigateur.close.bind(navigateur);
    navigateur.close = async () => {
        await fermer();
        rmSync(profil, { recursive: true, force: true });
    };
    return navigateur;
}

// A key pressed with no modifier on a French AZERTY keyboard: the character
// it types and its place. Chromium is given both through its DevTools
// protocol; WebKitGTK takes the place of the character on the X server's
// layout, AZERTY for the while. Firefox cannot (Manque("places")).
export async function ToucheAzerty(onglet, caractere, place, codeWindows) {
    if (moteur === "webkit") {
        await onglet.dispositionClavier("fr");
        try {
            await onglet.keyboard.press(place.startsWith("Numpad") ? place : caractere);
        } finally {
            await onglet.dispositionClavier("us");
        }
        return;
    }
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

// A new tab on the page, once its module is ready.
export async function Ouvrir(navigateur, { largeur = 1024, hauteur = 768, adresse = adressePage } = {}) {
    const onglet = await navigateur.newPage();
    await onglet.setViewport({ width: largeur, height: hauteur });
    await onglet.goto(adresse);
    await onglet.waitForSelector("html[data-pret]");
    return onglet;
}

// What a test file's hooks open, in its place from the start: once the file's
// `before` hook has run, its properties and methods are those of the object.
function Relais(objet) {
    return new Proxy({}, {
        get(_, propriete) {
            const o = objet();
            const valeur = Reflect.get(o, propriete, o);
            return typeof valeur === "function" ? valeur.bind(o) : valeur;
        },
    });
}

// The browser for the tests of the file that calls this: launched before them,
// closed after them.
export function NavigateurDuFichier() {
    let navigateur;
    before(async () => {
        navigateur = await Lancer();
    }, { timeout: delai });
    after(() => navigateur?.close());
    return Relais(() => navigateur);
}

// One tab on the page for the tests of the file that calls this, in a browser
// of its own: opened before them as `Ouvrir` does, then brought to the state
// they start from by `preparer`; closed after them.
export function OngletDuFichier({ preparer, ...options } = {}) {
    let navigateur, onglet;
    before(async () => {
        navigateur = await Lancer();
        onglet = await Ouvrir(navigateur, options);
        await preparer?.(onglet);
    }, { timeout: delai });
    after(() => navigateur?.close());
    return Relais(() => onglet);
}
