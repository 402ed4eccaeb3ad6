#!/usr/bin/env python3
"""Makes sql/siruta.sql, the seed of the locality register, from the national register's CSV
(";"-separated, UTF-8, one header line: SIRUTA;DENLOC;CODP;JUD;SIRSUP;TIP;NIV;...).

Names are stored upper case without diacritics, so an address typed with or without them finds its
locality (the search folds the address the same way). Every locality (level 3) goes in, and every
administrative unit (level 2) under its own name without "MUNICIPIUL"/"ORAS"; the county is the level-1
row of the same county code, written as the county list writes it ("Bistrita-Nasaud", "Bucuresti").

    python3 scripts/siruta.py <siruta.csv> sql/siruta.sql sql/update.dat

The same rows go into the upgrade step of sql/update.dat (the operation titled
"The national register of localities"), which fills the register of a database made earlier.
"""
import csv
import sys

FOLD = str.maketrans("ĂÂÎȘŞȚŢăâîșşțţ", "AAISSTTaaisstt")
PREFIXE = ("MUNICIPIUL ", "ORAȘ ", "ORAŞ ")
RANDURI_PE_INSTRUCTIUNE = 250  # a statement joins at most 256 tables


def fold(text):
    return text.translate(FOLD).upper().strip()


def nume_judet(den):
    den = den.strip()
    for p in ("JUDEȚUL ", "JUDEŢUL ", "MUNICIPIUL "):
        if den.startswith(p):
            den = den[len(p):]
    den = fold(den)
    return "-".join(" ".join(w.capitalize() for w in parte.split(" ")) for parte in den.split("-"))


def citeste(cale):
    with open(cale, encoding="utf-8", newline="") as f:
        randuri = list(csv.DictReader(f, delimiter=";"))
    judete = {r["JUD"]: nume_judet(r["DENLOC"]) for r in randuri if r["NIV"] == "1"}
    vazute = set()
    rezultat = []
    for r in randuri:
        if r["NIV"] not in ("2", "3"):
            continue
        den = r["DENLOC"].strip()
        if r["NIV"] == "2":
            for p in PREFIXE:
                if den.startswith(p):
                    den = den[len(p):]
        cheie = (fold(den), judete[r["JUD"]])
        if cheie in vazute:
            continue
        vazute.add(cheie)
        rezultat.append(cheie)
    return rezultat


def sql_text(t):
    return "'" + t.replace("'", "''") + "'"


def instructiuni(randuri, separator):
    for i in range(0, len(randuri), RANDURI_PE_INSTRUCTIUNE):
        bucata = randuri[i:i + RANDURI_PE_INSTRUCTIUNE]
        # literals joined by a union come back as fixed-length text padded to the longest: trimmed
        yield "INSERT INTO siruta (localitate, judet) SELECT TRIM(l), TRIM(j) FROM (" + separator.join(
            "SELECT %s l, %s j FROM rdb$database" % (sql_text(l), sql_text(j)) for l, j in bucata) + ")"


TITLU_PAS = "The national register of localities"


def pas_update(titlu, randuri):
    return [
        titlu.split(TITLU_PAS)[0] + TITLU_PAS + ", for a database made with the county seats only. Due while it holds few rows.",
        "select 1 from rdb$database where (select count(*) from siruta) < 1000",
        "# statements",
        "delete from siruta",
    ] + ["$$" + s for s in instructiuni(randuri, " UNION ALL ")] + ["# extra statements", ""]


def rescrie_update(cale, randuri):
    with open(cale, encoding="utf-8") as f:
        linii = f.read().split("\n")
    inceput = next(i for i, l in enumerate(linii) if l.startswith("#") and TITLU_PAS in l)
    sfarsit = next(i for i in range(inceput + 1, len(linii)) if linii[i].startswith("# ") and
                   not linii[i].startswith(("# statements", "# extra statements")))
    linii[inceput:sfarsit] = pas_update(linii[inceput], randuri)
    with open(cale, "w", encoding="utf-8") as f:
        f.write("\n".join(linii))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    randuri = citeste(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("-- The national register of localities, made by scripts/siruta.py; do not edit by hand.\n")
        for s in instructiuni(randuri, "\nUNION ALL "):
            out.write(s + ";\n")
    rescrie_update(sys.argv[3], randuri)


if __name__ == "__main__":
    main()
