#!/usr/bin/env python3
"""A cash register's PC program for the tests: watches the exchange folder, takes the receipt file,
checks its lines against the device's dialect and leaves the device's answer file.

casa_simulata.py DIALECT FOLDER [MODE]
  DIALECT  partner | datecs | eltrade | orgtech | activa
  MODE     ok (default): answers by what it found in the lines
           eroare: answers with an error whatever the lines
           tacut: takes the receipt and never answers
Ends after one receipt, after 60 seconds without one, or once the folder is gone with its test (a
program the hand-over started on its own would otherwise outlive the test). The receipt it took is kept
beside the folder as "primit-<DIALECT>.bon" for the test to read. With CASA_SIMULATA_ANUNTA set it
writes "gata" on its output once it watches the folder, so a test hands the receipt over to a device
that is there.
"""
import os
import re
import sys
import time

dialect, folder = sys.argv[1], sys.argv[2]
mod = sys.argv[3] if len(sys.argv) > 3 else "ok"

BON = "Tarvelo.inp" if dialect == "datecs" else "Tarvelo.bon"
NUM = r"-?\d+(?:\.\d+)?"

REGULI = {
    "partner": [
        ("S", rf"S;\d+;[^;]*;{NUM};{NUM};1;1;[01];;"),
        ("D", rf"D;6;{NUM};"),
        ("T", r"T;[0-3];;;"),
        ("P", r"C;[^;]*;"),
    ],
    "orgtech": [
        ("S", rf"S;\d+;[^;]*;{NUM};{NUM};1;1;[01];;"),
        ("D", rf"D;7;{NUM};"),
        ("T", rf"T;0;{NUM};;"),
        ("P", r"P;[^;]*;"),
    ],
    "datecs": [
        ("S", rf"S,1,______,_,__;[^;]*;{NUM};{NUM};1;1;[0-7];0;0;[^;]*;"),
        ("D", rf"C,1,______,_,__;{NUM};;;;"),
        ("T", rf"T,1,______,_,__;(?:\d;{NUM};;;;|-?\d;;;;)?"),
        ("P", r"P,1,______,_,__;[^;]*;;;;"),
    ],
    "eltrade": [
        ("S", r"%\d+\^[^^]*\^-?\d+\^-?\d+\^[0-3]\^"),
        ("D", r"#S-\d+"),
        ("T", r"#E[0-3]"),
        ("P", r":.*"),
    ],
    "activa": [
        ("S", r".{24}\*-?\d{8,}2-?\d{9,}[01]10"),
        ("T", r"T0000010000  CASH"),
        ("P", r"P.{0,22}"),
    ],
}


def greseli(octeti):
    """The first fault of the receipt file, or None."""
    if not octeti.endswith(b"\r\n"):
        return "fisierul nu se incheie cu CR LF"
    text = octeti.decode("cp1250", errors="strict")
    linii = text[:-2].split("\r\n")
    if any("\n" in l or "\r" in l for l in linii):
        return "sfarsit de linie razlet"
    if dialect == "activa":
        if linii[0] != "KARAT" or linii[-1] != "END KARAT":
            return "lipsesc KARAT / END KARAT"
        linii = linii[1:-1]
    tipuri = []
    for nr, linie in enumerate(linii, 1):
        for tip, regula in REGULI[dialect]:
            if re.fullmatch(regula, linie):
                tipuri.append(tip)
                break
        else:
            return "linia %d nu se intelege: %s" % (nr, linie)
    sir = "".join(tipuri)
    if not re.fullmatch(r"S+D?TP?", sir):
        return "ordinea liniilor: " + sir
    return None


def scrie(nume, continut):
    tinta = os.path.join(folder, nume)
    temporar = tinta + ".sim"
    with open(temporar, "wb") as f:
        f.write(continut)
    os.replace(temporar, tinta)


def raspunde(greseala):
    bun = greseala is None and mod == "ok"
    motiv = (greseala or "eroare ceruta").encode("cp1250", errors="replace")
    if dialect in ("partner", "orgtech"):
        nume = "Tarvelo.bon.log" if dialect == "partner" else "vsuerr.log"
        scrie(nume, b'0x0;"Bon tiparit"\r\n' if bun else b'0x2B;"' + motiv + b'"\r\n')
    elif dialect == "datecs":
        scrie("Tarvelo.out", b"S,1,P\r\nT,1,F,0\r\n" if bun else b"S,1,Err,31\r\n")
    elif dialect == "eltrade":
        scrie("Tarvelo.rep" if bun else "Tarvelo.err", b"OK\r\n" if bun else motiv + b"\r\n")
    elif dialect == "activa":
        if bun:
            scrie("Tarvelo.out", b"0\r\n")


def main():
    bon = os.path.join(folder, BON)
    limita = time.time() + 60
    if os.environ.get("CASA_SIMULATA_ANUNTA"):
        print("gata", flush=True)
    while time.time() < limita and os.path.isdir(folder):
        if os.path.exists(bon):
            time.sleep(0.01)
            with open(bon, "rb") as f:
                octeti = f.read()
            os.remove(bon)
            with open(os.path.join(os.path.dirname(os.path.normpath(folder)), "primit-%s.bon" % dialect), "wb") as f:
                f.write(octeti)
            try:
                greseala = greseli(octeti)
            except UnicodeDecodeError:
                greseala = "octeti in afara codului"
            if mod != "tacut":
                raspunde(greseala)
            return 0
        time.sleep(0.01)
    return 1


sys.exit(main())
