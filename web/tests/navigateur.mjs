// The system's Chromium (or Firefox ESR, for the benchmark), headless, with a
// profile of its own that is removed on closing; nothing is downloaded. A test
// file has Chromium launched and closed by its hooks, with a tab on the page
// or not.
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

export async function Lancer(quel = "chromium", autres = {}) {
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

// Chromium for the tests of the file that calls this: launched before them,
// closed after them.
export function NavigateurDuFichier() {
    let navigateur;
    before(async () => {
        navigateur = await Lancer();
    }, { timeout: delai });
    after(() => navigateur?.close());
    return Relais(() => navigateur);
}

// One tab on the page for the tests of the file that calls this, in a Chromium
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
