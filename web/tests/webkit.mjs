// WebKitGTK, driven through its WebDriver (WebDriver classic) by
// selenium-webdriver, behind the part of puppeteer's browser and tab that the
// page's tests use, so that a test reads alike in every engine. The browser
// runs on a virtual X server of its own: nothing shows on the desktop, and the
// server's keyboard layout is the test's to choose.
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { Builder, By, Capabilities, Key, Origin } from "selenium-webdriver";

const executer = promisify(execFile);
const navigateurWebKit = process.env.MINIBROWSER ??
    "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// puppeteer's names of the keys that are no characters.
const touches = {
    Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Backspace: Key.BACK_SPACE,
    Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META, Space: " ",
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
    Home: Key.HOME, End: Key.END,
    ...Object.fromEntries([..."0123456789"].map((c) => [`Numpad${c}`, Key[`NUMPAD${c}`]])),
};
const Touche = (nom) => touches[nom] ?? nom;

// The page's function called with its arguments; what it returns, once
// settled, comes back as JSON.
const Script = (fonction) => `return (${fonction}).apply(null, arguments);`;

async function PortLibre() {
    const serveur = createServer().listen(0, "127.0.0.1");
    await once(serveur, "listening");
    const { port } = serveur.address();
    serveur.close();
    await once(serveur, "close");
    return port;
}

// An X server on the first free display, which it names on a pipe. (It says
// on its standard error each display it finds taken on the way.)
async function ServeurX() {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
        { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let lu = "";
    for await (const morceau of xvfb.stdio[3]) {
        lu += morceau;
        if (lu.includes("\n"))
            break;
    }
    if (!/^\d+\n/.test(lu))
        throw new Error("Xvfb named no display");
    return { xvfb, ecran: `:${lu.trim()}` };
}

class Element {
    constructor(onglet, element) {
        this.onglet = onglet;
        this.element = element;
    }

    click(options) {
        return this.onglet.cliquer(this.element, options);
    }

    // No touch screen (the tab never says it has one): a tap is a click.
    tap() {
        return this.click();
    }
}

class Onglet {
    constructor(navigateur, fenetre) {
        this.navigateur = navigateur;
        this.fenetre = fenetre;
        this.ferme = false;
        this.taille = null;
        const pilote = () => this.pilote();
        this.keyboard = {
            press: async (nom) => {
                const touche = Touche(nom);
                await (await pilote()).actions().keyDown(touche).keyUp(touche).perform();
                await this.relever();
            },
            down: async (nom) => (await pilote()).actions().keyDown(Touche(nom)).perform(),
            up: async (nom) => (await pilote()).actions().keyUp(Touche(nom)).perform(),
            type: async (texte) => {
                await (await pilote()).actions().sendKeys(texte).perform();
                await this.relever();
            },
            // One insertion of the whole text, as an input method or a paste makes it.
            sendCharacter: (texte) => this.evaluate((texte) =>
                document.execCommand("insertText", false, texte), texte),
        };
        this.mouse = {
            click: async (x, y) => {
                await (await pilote()).actions()
                    .move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })
                    .press().release().perform();
                await this.relever();
            },
        };
    }

    // The driver, on this tab's window, once the listeners of the page's
    // errors are in place.
    async pilote() {
        if (this.ferme)
            throw new Error("the tab is closed");
        if (this.ecoute) {
            const ecoute = this.ecoute;
            this.ecoute = null;
            await ecoute;
        }
        const { pilote } = this.navigateur;
        if (this.navigateur.courante !== this.fenetre) {
            await pilote.switchTo().window(this.fenetre);
            this.navigateur.courante = this.fenetre;
        }
        return pilote;
    }

    async bringToFront() {
        await this.pilote();
    }

    browser() {
        return this.navigateur;
    }

    isClosed() {
        return this.ferme;
    }

    viewport() {
        return this.taille;
    }

    // The window as large as it has to be for its page to have this size, or
    // an error where it cannot be. Neither the pixel density nor a touch
    // screen is emulated: the tab says it has no touch screen, and a test
    // that needs one is skipped (Manque("tactile")).
    async setViewport({ width, height }) {
        const pilote = await this.pilote();
        const fenetre = pilote.manage().window();
        let obtenu = [];
        for (let essai = 0; essai < 5; ++essai) {
            // A window just opened may not have its size yet: its frame then
            // counts as none, and the next try measures it again.
            const { x, y } = await this.evaluate(() => ({ x: outerWidth - innerWidth, y: outerHeight - innerHeight }));
            const cadre = (d) => (Number.isFinite(d) && d > 0 ? d : 0);
            try {
                await fenetre.setRect({ width: width + cadre(x), height: height + cadre(y) });
            } catch (erreur) {
                if (erreur.name !== "InvalidArgumentError")
                    throw erreur;
                await new Promise((fin) => setTimeout(fin, 100));
                continue;
            }
            obtenu = await this.evaluate(() => [innerWidth, innerHeight]);
            if (obtenu[0] === width && obtenu[1] === height) {
                this.taille = { width, height };
                return;
            }
        }
        throw new Error(`WebKitGTK's page is ${obtenu.join(" × ")}, not ${width} × ${height}`);
    }

    async goto(adresse) {
        await (await this.pilote()).get(adresse);
    }

    async title() {
        return (await this.pilote()).getTitle();
    }

    async evaluate(fonction, ...valeurs) {
        const pilote = await this.pilote();
        const arguments_ = valeurs.map((v) => v instanceof Element ? v.element : v);
        return pilote.executeScript(Script(fonction), ...arguments_);
    }

    $eval(selecteur, fonction, ...valeurs) {
        return this.evaluate(`(selecteur, ...valeurs) => {
            const element = document.querySelector(selecteur);
            if (!element)
                throw new Error("no element matches " + selecteur);
            return (${fonction})(element, ...valeurs);
        }`, selecteur, ...valeurs);
    }

    $$eval(selecteur, fonction, ...valeurs) {
        return this.evaluate(`(selecteur, ...valeurs) =>
            (${fonction})([...document.querySelectorAll(selecteur)], ...valeurs)`, selecteur, ...valeurs);
    }

    async $(selecteur) {
        const trouves = await (await this.pilote()).findElements(By.css(selecteur));
        return trouves.length ? new Element(this, trouves[0]) : null;
    }

    async waitForFunction(fonction, options = {}, ...valeurs) {
        const fin = Date.now() + (options.timeout ?? 30_000);
        for (;;) {
            const valeur = await this.evaluate(fonction, ...valeurs);
            if (valeur)
                return valeur;
            if (Date.now() > fin)
                throw new Error(`waited in vain for ${fonction}`);
            await new Promise((suite) => setTimeout(suite, 20));
        }
    }

    async waitForSelector(selecteur, options) {
        await this.waitForFunction((s) => document.querySelector(s) !== null, options, selecteur);
        return this.$(selecteur);
    }

    async focus(selecteur) {
        await this.$eval(selecteur, (e) => e.focus());
    }

    async click(selecteur, options) {
        const element = await this.$(selecteur);
        if (!element)
            throw new Error(`no element matches ${selecteur}`);
        await element.click(options);
    }

    // A click at the middle of an element, scrolled into view first, as
    // many times as asked.
    async cliquer(element, { count, clickCount } = {}) {
        const pilote = await this.pilote();
        await pilote.executeScript("arguments[0].scrollIntoView({ block: 'nearest', inline: 'nearest' });", element);
        let actions = pilote.actions().move({ origin: element });
        for (let k = 0; k < (count ?? clickCount ?? 1); ++k)
            actions = actions.press().release();
        await actions.perform();
        await this.relever();
    }

    // The page's uncaught errors, for the listeners of "pageerror".
    on(evenement, ecouteur) {
        if (evenement !== "pageerror")
            throw new Error(`WebKitGTK's tab has no event "${evenement}"`);
        this.ecouteurs = [...this.ecouteurs ?? [], ecouteur];
        this.ecoute = this.evaluate(() => {
            window.erreursPage ??= [];
            addEventListener("error", (e) => window.erreursPage.push(String(e.message)));
            addEventListener("unhandledrejection", (e) => window.erreursPage.push(String(e.reason)));
        });
        return this;
    }

    async relever() {
        if (!this.ecouteurs)
            return;
        const erreurs = await this.evaluate(() => window.erreursPage?.splice(0) ?? []);
        for (const erreur of erreurs)
            this.ecouteurs.forEach((ecouteur) => ecouteur(new Error(erreur)));
    }

    // The X server's keyboard layout under the keys that follow, "fr" for
    // AZERTY: a key takes its place from its character on that layout.
    dispositionClavier(disposition) {
        return executer("setxkbmap", ["-display", this.navigateur.ecran, disposition]);
    }

    // The last window stays open for the session, on an empty page.
    async close() {
        if (this.ferme)
            return;
        const pilote = await this.pilote();
        if ((await pilote.getAllWindowHandles()).length > 1) {
            await pilote.close();
            const [autre] = await pilote.getAllWindowHandles();
            await pilote.switchTo().window(autre);
            this.navigateur.courante = autre;
        } else {
            await pilote.get("about:blank");
            this.navigateur.libre = this.fenetre;
        }
        this.ferme = true;
    }
}

class Navigateur {
    constructor({ xvfb, ecran, service, pilote, profil }) {
        Object.assign(this, { xvfb, ecran, service, pilote, profil });
        this.libre = null;
        this.courante = null;
    }

    // A new window: the session's first, or the one left by a closed tab,
    // before any other.
    async newPage() {
        let fenetre = this.libre;
        this.libre = null;
        if (!fenetre) {
            await this.pilote.switchTo().newWindow("window");
            fenetre = await this.pilote.getWindowHandle();
        }
        this.courante = null;
        const onglet = new Onglet(this, fenetre);
        await onglet.setViewport({ width: 1024, height: 768 });
        return onglet;
    }

    async version() {
        const capacites = await this.pilote.getCapabilities();
        return `WebKitGTK ${capacites.get("browserVersion")}`;
    }

    async close() {
        try {
            await this.pilote.quit();
        } finally {
            this.service.kill();
            this.xvfb.kill();
            rmSync(this.profil, { recursive: true, force: true });
        }
    }
}

// The browser's settings, cache and data in a folder of its own. Its GTK
// style shrinks MiniBrowser's toolbar to nothing, which would keep the window
// from being narrower than 447 pixels: the page can then be as narrow as a
// phone. The page's controls are drawn by WebKit, not by GTK.
function Profil() {
    const profil = mkdtempSync(join(tmpdir(), "webkit-factorisation-"));
    mkdirSync(join(profil, "config", "gtk-3.0"), { recursive: true });
    writeFileSync(join(profil, "config", "gtk-3.0", "gtk.css"),
        "* { font-size: 1px; padding: 0; margin: 0; min-width: 0; min-height: 0; border-width: 0; }\n");
    return {
        profil,
        env: {
            XDG_CONFIG_HOME: join(profil, "config"),
            XDG_CACHE_HOME: join(profil, "cache"),
            XDG_DATA_HOME: join(profil, "data"),
            MESA_SHADER_CACHE_DISABLE: "true",
        },
    };
}

export async function LancerWebKit() {
    const { xvfb, ecran } = await ServeurX();
    const port = await PortLibre();
    const { profil, env } = Profil();
    const service = spawn(process.env.WEBKITWEBDRIVER ?? "WebKitWebDriver", [`--port=${port}`],
        { env: { ...process.env, ...env, DISPLAY: ecran }, stdio: ["ignore", "ignore", "inherit"] });
    // Nothing left behind by a test file that ends without closing the browser.
    process.once("exit", () => {
        service.kill();
        xvfb.kill();
    });
    await executer("setxkbmap", ["-display", ecran, "us"]);
    const capacites = new Capabilities({
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: navigateurWebKit, args: ["--automation"] },
    });
    // The driver takes a moment to listen.
    for (let essai = 0; ; ++essai) {
        try {
            const pilote = await new Builder().usingServer(`http://127.0.0.1:${port}`)
                .withCapabilities(capacites).build();
            const navigateur = new Navigateur({ xvfb, ecran, service, pilote, profil });
            navigateur.libre = await pilote.getWindowHandle();
            return navigateur;
        } catch (erreur) {
            if (essai === 50) {
                service.kill();
                xvfb.kill();
                rmSync(profil, { recursive: true, force: true });
                throw erreur;
            }
            await new Promise((suite) => setTimeout(suite, 100));
        }
    }
}
