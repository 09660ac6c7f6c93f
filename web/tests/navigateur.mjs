// The system's Chromium, headless, with a profile of its own that is removed
// on closing; nothing is downloaded.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

export const cheminPage = process.env.PAGE_FACTORISATION ??
    new URL("../../build-web/factorisation.html", import.meta.url).pathname;
// No test waits longer than this for the browser: a box nobody closes fails it.
export const delai = 120_000;

export const adressePage = pathToFileURL(cheminPage).href;

function Chromium() {
    return process.env.CHROMIUM ?? execFileSync("which", ["chromium"], { encoding: "utf8" }).trim();
}

export async function Lancer() {
    const profil = mkdtempSync(join(tmpdir(), "chromium-factorisation-"));
    const navigateur = await puppeteer.launch({
        executablePath: Chromium(),
        headless: true,
        userDataDir: profil,
        args: [
            "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
        ],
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
