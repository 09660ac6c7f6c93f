"""The transcript of a listening session: for each gesture, what Orca sent to
speech and what became of it, spoken whole, cut while spoken, or cancelled
before it began, and the lines it wrote for a braille display. It merges the
gestures (etapes.tsv), Orca's own record of its speech and of its braille (the
SPEECH OUTPUT and BRAILLE LINE lines of orca-debug.out) and what reached the
voice (parole.log).

    python3 transcrire.py ETAPES.tsv            the transcript, as text
    python3 transcrire.py ETAPES.tsv --duree    and how long from "Démarrer" to "Bravo !"

ETAPES.tsv lists the gestures of one round; the two other logs lie beside it.
"""
import re
import sys
import unicodedata
from pathlib import Path


def secondes(heure):
    h, m, s = heure.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


class Horloge:
    """Times of day read in order, carried past midnight."""

    def __init__(self):
        self.jours, self.derniere = 0, None

    def __call__(self, heure):
        t = secondes(heure) + self.jours * 86400
        if self.derniere is not None and t < self.derniere - 3600:
            self.jours += 1
            t += 86400
        self.derniere = t
        return t


def lettres(texte):
    """Letters and digits only, in lower case: how a text is compared with what
    the voice received, which the symbol tables have rewritten."""
    return "".join(c for c in unicodedata.normalize("NFKC", texte).lower() if c.isalnum())


def dans_l_ordre(petit, grand):
    reste = iter(grand)
    return all(c in reste for c in petit)


def lire(chemin):
    dossier = Path(chemin).parent
    horloge = Horloge()
    etapes = []
    for ligne in Path(chemin).read_text(encoding="utf-8").splitlines():
        heure, ident, libelle = ligne.split("\t", 2)
        etapes.append({"id": ident, "libelle": libelle, "debut": horloge(heure), "paroles": [],
                       "braille": []})
    horloge = Horloge()
    envoyes, lignes_braille = [], []
    for ligne in open(dossier / "orca-debug.out", encoding="utf-8", errors="replace"):
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*\[?\{", ligne)
        if m:
            envoyes.append([horloge(m.group(1)), m.group(2), False])
            continue
        # The echo of a key, which Orca hands speech-dispatcher as a key.
        if envoyes and re.search(r"SPEECH DISPATCHER: Speaking '.*' as key", ligne):
            envoyes[-1][2] = True
            continue
        m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - BRAILLE LINE:  '(.*)'\s*$", ligne)
        if m:
            lignes_braille.append((horloge(m.group(1)), m.group(2)))
    horloge = Horloge()
    recus, finis = [], {}
    # speech-dispatcher 0.12 (Debian 13) hands the voice a key that Orca echoes
    # as a few bytes that mean nothing, not always UTF-8, a carriage return
    # among them: lines end at a line feed alone.
    texte = (dossier / "parole.log").read_text(encoding="utf-8", errors="replace")
    for ligne in texte.split("\n"):
        m = re.match(r"(\S+) DEBUT\[(\d+)\] \S+ «(.*)»$", ligne, re.S)
        if m:
            recus.append((horloge(m.group(1)), m.group(2), m.group(3)))
            continue
        m = re.match(r"(\S+) FIN\[(\d+)\]", ligne)
        if m:
            finis[m.group(2)] = horloge(m.group(1))
            continue
        m = re.match(r"(\S+) =====", ligne)
        if m:
            horloge(m.group(1))
    return etapes, envoyes, lignes_braille, recus, finis


def avancer(cle, p, morceau):
    """How far into cle the letters of morceau carry, from p, in order."""
    for c in morceau:
        if p < len(cle) and cle[p] == c:
            p += 1
    return p


def suite(cle, voix, debut):
    """The utterances from voix[debut] that speak cle: the voice may get a text
    in several pieces (it cuts at the end of each sentence), each piece
    carrying on where the one before stopped. The first piece must start as
    cle does (symbols spelt out in words may come before); the pieces after
    it must be mostly cle's letters. Returns (number of pieces, letters of cle
    they spoke)."""
    premier = lettres(voix[debut][2])
    if not dans_l_ordre(cle[:6], premier):
        return 0, 0
    p = avancer(cle, 0, premier)
    n = 1
    while p < len(cle) and debut + n < len(voix):
        morceau = lettres(voix[debut + n][2])
        q = avancer(cle, p, morceau)
        if q == p or 2 * (q - p) < len(morceau):
            break
        p, n = q, n + 1
    return n, p


def illisible(texte):
    """A key's name as speech-dispatcher 0.12 hands it to the voice: bytes that
    are not text."""
    return any(c == "\ufffd" or (unicodedata.category(c) == "Cc" and c != "\t") for c in texte)


def touche(cle, voix, debut):
    """The utterance from voix[debut] that echoes a key: its name, or the bytes
    that stand for it. Returns (number of pieces, letters of cle spoken)."""
    recu = voix[debut][2]
    return (1, len(cle)) if illisible(recu) or lettres(recu) == cle else (0, 0)


def transcrire(chemin):
    etapes, envoyes, lignes_braille, recus, finis = lire(chemin)
    pris = set()
    for k, etape in enumerate(etapes):
        fin = etapes[k + 1]["debut"] if k + 1 < len(etapes) else float("inf")
        etape["braille"] = [texte for t, texte in lignes_braille if etape["debut"] <= t < fin]
        voix = [r for r in recus if etape["debut"] <= r[0] < fin]
        j = 0
        for _, texte, est_touche in (e for e in envoyes if etape["debut"] <= e[0] < fin):
            cle = lettres(texte)
            parole = {"texte": texte, "etat": "annulé"}
            # The voice gets what Orca sent, in order, unless it was cancelled
            # first; its symbol tables may add words but keep every letter. A
            # key's echo is matched to a key alone, and a text never to a key.
            for i in range(j, min(j + 4, len(voix))):
                if voix[i][1] in pris or not cle:
                    continue
                if est_touche:
                    n, p = touche(cle, voix, i)
                elif illisible(voix[i][2]):
                    continue
                else:
                    n, p = suite(cle, voix, i)
                if n == 0:
                    continue
                morceaux = voix[i:i + n]
                j = i + n
                pris.update(m[1] for m in morceaux)
                entier = p == len(cle) and all(m[1] in finis for m in morceaux)
                parole["recu"] = " ".join(m[2].strip() for m in morceaux)
                parole["etat"] = "dit" if entier else "coupé"
                parole["debut"] = morceaux[0][0]
                if entier:
                    parole["fin"] = finis[morceaux[-1][1]]
                break
            etape["paroles"].append(parole)
    return etapes


def texte(etapes):
    lignes = []
    for etape in etapes:
        lignes += ["", f"**{etape['libelle']}**"]
        if not etape["paroles"]:
            lignes.append("- (rien)")
        for p in etape["paroles"]:
            ligne = f"- « {p['texte']} »"
            if "recu" in p and p["recu"].strip() != p["texte"].strip():
                ligne += f" → la voix reçoit « {p['recu']} »"
            if p["etat"] == "coupé":
                ligne += " — COUPÉ en cours"
            elif p["etat"] == "annulé":
                ligne += " — annulé avant d'être dit"
            lignes.append(ligne)
        for braille in etape["braille"]:
            lignes.append(f"  - braille « {braille} »")
    return "\n".join(lignes)


def duree(etapes, depuis, jusqua):
    """From the gesture `depuis` to the end of the first utterance that says
    `jusqua`, in seconds, with the speech heard in between; None if not heard."""
    debut = next((e["debut"] for e in etapes if e["id"] == depuis), None)
    if debut is None:
        return None
    paroles = [p for e in etapes if e["debut"] >= debut for p in e["paroles"] if "debut" in p]
    fin = next((p.get("fin", p["debut"]) for p in paroles if jusqua in p["texte"]), None)
    if fin is None:
        return None
    entendu = sum(p["fin"] - p["debut"] for p in paroles if "fin" in p and p["fin"] <= fin)
    return fin - debut, entendu


if __name__ == "__main__":
    resultat = transcrire(sys.argv[1])
    print(texte(resultat))
    if "--duree" in sys.argv[2:]:
        mesure = duree(resultat, "demarrer", "Bravo")
        if mesure is None:
            print("\nFrom \"Démarrer\" to \"Bravo !\": \"Bravo !\" never heard")
        else:
            print(f"\nFrom \"Démarrer\" to the end of \"Bravo !\": {mesure[0]:.1f} s, "
                  f"{mesure[1]:.1f} s of it speech")
