#!/usr/bin/env python3
"""Writes the invoice and receipt templates of rpt/ (python3 printing/sabloane/genereaza.py).
The section of every object the second-language pass rewrites follows the table SECTIUNI of sectiuni.json."""
import json
import os
import sys
from xml.sax.saxutils import quoteattr, escape

AICI = os.path.dirname(os.path.abspath(__file__))
# the folder written: rpt/ unless another is named
RPT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(AICI)), "rpt")
# The section of every rewritten object by layout ("-": the layout has none) and the lines the printouts
# hide by layout and section (the first two are the heading's borders): one table, which the program
# compiles in for its second-language pass.
with open(os.path.join(AICI, "sectiuni.json"), encoding="utf-8") as _f:
    _TABEL = json.load(_f)
LAYOUTURI = _TABEL["layouturi"]
SECTIUNI = _TABEL["sectiuni"]
LINII = _TABEL["linii"]
# the header fields printed as "Label: value" on a line of their own, shown when filled: one row each (its
# label's translations by language serve the second-language pass where the database has none)
CAMPURI_ANTET = _TABEL["campuriAntet"]
# the rate column: when asked, and always when the lines carry more than one rate
COLOANA_COTA = "{?TVAperProdus}=1 | {date_generale.MAICOTE}=1"
# the detail sections other than the lines, with their sources; shown only when the lines call for them
SURSE_DETALIU = {"Dc": "cote", "Dd": "explicatii"}
VIZ_DETALIU = {"Db": "{date_generale.MAICOTE}=1", "Dc": "{date_generale.MAICOTE}=1", "Dd": "{date_generale.AREEXPLICATII}=1"}
TIPURI = {"RH": "antetRaport", "PH": "antetPagina", "Da": "detaliu", "RF": "subsolRaport", "PF": "subsolPagina"}


def sec(grup, layout):
    return SECTIUNI[grup].split()[LAYOUTURI.index(layout)]


def cap(s):
    return s[:1].upper() + s[1:]


def L(k):
    return cap(k) + ": "


class Text:
    """Runs of one text object: literals and field elements."""

    def __init__(self, marime=8, bold=False):
        self.runs = []
        self.marime, self.bold = marime, bold

    def t(self, s, marime=None, bold=None):
        self.runs.append(("lit", s, marime or self.marime, self.bold if bold is None else bold, {}))
        return self

    def c(self, ref, marime=8, bold=False, **fmt):
        self.runs.append(("ref", ref, marime, bold, fmt))
        return self

    def xml(self):
        out = []
        for tip, v, m, b, fmt in self.runs:
            a = ' font="Tahoma" marime="%d" bold="%d"' % (m, 1 if b else 0)
            if tip == "lit":
                out.append("<lit%s>%s</lit>" % (a, escape(v).replace("\n", "&#10;")))
                continue
            inner = v[1:-1]
            if inner.startswith("?"):
                out.append('<param nume=%s%s%s/>' % (quoteattr(v), a, fmtxml(fmt)))
            elif inner.startswith("#"):
                out.append('<camp nume=%s%s/>' % (quoteattr(inner), a))
            elif inner.startswith("@"):
                out.append('<formula nume=%s%s/>' % (quoteattr(inner), a))
            else:
                sursa, _, camp = inner.partition(".")
                out.append('<camp sursa=%s nume=%s%s%s/>' % (quoteattr(sursa), quoteattr(camp.lower()), a, fmtxml(fmt)))
        return "".join(out)


def fmtxml(fmt):
    s = ""
    for k, v in fmt.items():
        s += " %s=%s" % (k, quoteattr(v))
    return s


def text(nume, x, y, w, h, t, aliniere=None, vizibil=None, spatiere=None):
    a = '<text nume="%s" x="%s" y="%s" latime="%s" inaltime="%s"' % (nume, x, y, w, h)
    if aliniere:
        a += ' aliniere="%s"' % aliniere
    if vizibil:
        a += " vizibil=%s" % quoteattr(vizibil)
    if spatiere:
        a += ' spatiere="%s"' % spatiere
    if isinstance(t, str):
        t = Text().t(t)
    return a + ">" + t.xml() + "</text>"


def linie(nume, x1, y1, x2, y2):
    return '<linie nume="%s" x1="%s" y1="%s" x2="%s" y2="%s" grosime="0.3"/>' % (nume, x1, y1, x2, y2)


DATA = {"format": "data", "formatData": "dd/MM/yyyy"}
DATAP = {"format": "data", "formatData": "dd.MM.yyyy"}
INTREG = {"format": "intreg"}


def firma(model):
    t = Text(8, True)
    nl = "\n"
    if model != 5:
        if model in (3, 4):
            t.t(L("furnizor"))
        t.c("{furnizor.DENUMIRE}", bold=True).t(nl + nl)
        t.t(L("cod de inregistrare fiscala")).c("{furnizor.CIF}").t(nl)
        t.t(L("numar de inregistrare la registrul comertului")).c("{furnizor.NRREGCOM}")
        t.c("{@strCapitalSocial}", bold=True).c("{@strRon}").t("  " + nl)
        t.t(L("Adresa")).c("{furnizor.SEDIU}")
        t.c("{@strPunctLucru}")
        t.t(nl + L("banca")).c("{furnizor.BANCA}")
        t.t(nl + L("cont IBAN")).c("{furnizor.CONT}")
        for f in ("strTelefon", "strFax", "strEmail", "strWeb"):
            t.c("{@%s}" % f)
        t.t(nl + nl + nl).c("{furnizor.ALTEDATE}")
    else:
        t.c("{furnizor.DENUMIRE}", bold=True).t(nl + nl)
        t.t(L("Adresa")).c("{furnizor.SEDIU}").t(nl)
        t.t(L("cod de inregistrare fiscala")).c("{furnizor.CIF}").t(nl)
        t.t(L("numar de inregistrare la registrul comertului")).c("{furnizor.NRREGCOM}")
        t.c("{@strCapitalSocial}", bold=True).c("{@strRon}").t("  " + nl)
        t.t(L("banca")).c("{furnizor.BANCA}").t(nl)
        t.t(L("cont IBAN")).c("{furnizor.CONT}")
    return t


def cumparator(model, persoana):
    t = Text(8, True)
    nl = "\n"
    if model in (3, 4):
        t.t(L("cumparator"))
    t.c("{Cumparator.DENUMIRE}", bold=True).t(nl + nl)
    if persoana:
        t.t(L("CNP")).c("{Cumparator.CIF}").t(nl)
    else:
        t.t(L("cod de inregistrare fiscala")).c("{Cumparator.CIF}").t(nl)
        t.t(L("numar de inregistrare la registrul comertului")).c("{Cumparator.NRREGCOM}").t(nl)
    t.t(L("Adresa")).c("{Cumparator.SEDIU}").t(nl)
    t.t("Judet,tara: ").c("{Cumparator.JUDET}").t("  ").c("{Cumparator.TARA}")
    if not persoana:
        t.c("{@strPunctLucruClient}")
    t.t(nl + L("banca")).c("{Cumparator.BANCA}")
    t.t(nl + L("cont IBAN")).c("{Cumparator.CONT}").t(" ")
    t.t(nl + nl).c("{cumparator.ALTEDATE}")
    return t


def copie(layout, nume):
    """One invoice layout: "M1".."NM5"."""
    tva = not layout.startswith("N")
    model = int(layout[-1])
    m34 = model in (3, 4)
    valori = "{?ValoareAviz} | {date_generale.TIP}<>5"
    faraValori = "!{?ValoareAviz} & {date_generale.TIP}=5"
    sectiuni = {}  # name -> list of (rows height, objects)

    def pune(s, inaltime, obiecte, repeta=False):
        sectiuni.setdefault(s, []).append((inaltime, obiecte, repeta))

    # logo, print time, background picture
    sus = ['<imagine nume="Sigla" x="0" y="0" latime="40" inaltime="8" sursa="furnizor" camp="antet" vizibil="{?tiparireLogo}=True"/>',
           text("txtOra", 130, 0, 60, 4, Text(7).t("Ora tiparirii: ").c("{ora.ORA}", 7), "dreapta", "{?tiparireOra}=True")]
    if model == 4:
        sus.insert(0, '<imagine nume="Fundal" x="0" y="0" latime="190" inaltime="270" sursa="furnizor" camp="fundal"/>')
    pune("RHa", 8, sus)
    # the title and the parties
    ob = []
    if not m34:
        t = Text(12, True).t("Factura serie ").c("{date_generale.SERIE}", 12, True).t(" nr. ").c("{date_generale.NRFACT}", 12, True, **INTREG)
        t.t(" din ").c("{date_generale.DATA}", 12, True, **DATA).t(" ")
        ob.append(text("txtTitlu", 0, 0, 190, 7, t, "centru", "{date_generale.TIP}<>3 & {date_generale.TIP}<>5 & {date_generale.ANULAT}<>1"))
        for cuv, cond in (("Proforma", "{date_generale.TIP}=3"), ("Aviz de insotire a marfii", "{date_generale.TIP}=5")):
            t = Text(12, True).t(cuv + " serie ").c("{date_generale.SERIE}", 12, True).t(" nr. ").c("{date_generale.NRFACT}", 12, True, **INTREG)
            t.t(" din ").c("{date_generale.DATA}", 12, True, **DATA)
            ob.append(text("txtTitlu" + cuv.split()[0], 0, 0, 190, 7, t, "centru", cond))
        s5 = ": " if model == 5 else ""
        ob.append(text("txtTitluFurnizor", 0, 9, 92, 5, Text(10, True).t("Furnizor" + s5)))
        ob.append(text("txtTitluCumparator", 98, 9, 92, 5, Text(10, True).t("Cumparator" + s5)))
        y = 15
    else:
        ob.append(text("txtTitlu", 0, 0, 100, 7, Text(12, True).t("Factura "), None, "{date_generale.TIP}<>3 & {date_generale.TIP}<>5 & {date_generale.ANULAT}<>1"))
        ob.append(text("txtTitluProforma", 0, 0, 100, 7, Text(12, True).t("Proforma "), None, "{date_generale.TIP}=3"))
        ob.append(text("txtTitluAviz", 0, 0, 100, 7, Text(12, True).t("Aviz de insotire a marfii "), None, "{date_generale.TIP}=5"))
        t = Text(9, True).t("Serie: ").c("{date_generale.SERIE}", 9, True).t("\n").t("Nr.: ").c("{date_generale.NRFACT}", 9, True, **INTREG)
        t.t("\n").t("Din: ").c("{date_generale.DATA}", 9, True, **DATA)
        ob.append(text("txtTitlu2", 120, 0, 70, 13, t))
        y = 15
    ob.append(text("txtAnulat", 0, 0, 60, 7, Text(12, True).t("ANULAT"), None, "{date_generale.ANULAT}=1"))
    sp = "1.2" if model == 5 else "1.1"
    ob.append(text("txtDateFurnizor", 0, y, 92, 44, firma(model), None, None, sp))
    ob.append(text("txtDateCumparator", 98, y, 92, 44, cumparator(model, False), None, "{Cumparator.PF}<>1", sp))
    ob.append(text("txtDateCumparator2", 98, y, 92, 44, cumparator(model, True), None, "{Cumparator.PF}=1", sp))
    pune("RHb", y + 44, ob)

    pune(sec("provenienta", layout), 5, [text("txtProvenienta", 0, 0, 120, 5,
         Text(8, True).t("Factura de provenienta: ").c("{date_generale.NRPROVENIENTA}").t(" /").c("{date_generale.DATAPROVENIENTA}", **DATAP),
         None, "{date_generale.NRPROVENIENTA}")])
    pune(sec("curs", layout), 5, [text("txtCurs", 0, 0, 120, 5,
         Text(8, True).t("Curs de schimb: 1 ").c("{date_generale.MONEDA}", bold=True).t(" = ").c("{date_generale.CURS}", bold=True, format="zecimale", zecimale="4").t("  RON"),
         None, "{date_generale.MONEDA}<>RON")])
    if tva:
        # one rate only when the lines share it: their own, never the options' rate
        pune(sec("cota", layout), 5, [
            text("txtCotaTVA", 0, 0, 60, 5, Text(8).t("Cota TVA: inverse tax"), None, "{date_generale.TIP}=2"),
            text("txtCotaTVA2", 0, 0, 60, 5, Text(8).t("Cota TVA: ").c("{date_generale.COTATVA}", bold=True).t(" %"), None, "{date_generale.TIP}<>2 & {date_generale.MAICOTE}=0 & {date_generale.ARELINII}=1"),
            text("txtTaxareInversa", 60, 0, 60, 5, Text(8, True).t("Taxare inversa"), None, "{date_generale.TIP}=2"),
            text("txtTvaLaIncasare", 125, 0, 65, 5, Text(8, True).t("TVA la incasare"), None, "{furnizor.TVALAINCASARE}=1")])
        pune(sec("aviz", layout), 5, [text("txtNrAviz", 0, 0, 120, 5,
             Text(8, True).t("Aviz de insotire a marfii nr.: ").c("{date_generale.OBSERVATII}").t(" "), None, "{date_generale.OBSERVATII}<>")])

    # columns: name, x, width, alignment; under the value and VAT their totals hold -9999999999.99
    if tva:
        col = [("NrCrt", 0, 11), ("Produs", 11, 59), ("UM", 70, 12), ("Cantitate", 82, 18), ("PretUnitar", 100, 22),
               ("Valoare", 122, 25), ("TVA", 147, 27), ("CotaTVA3", 174, 16)]
    else:
        col = [("NrCrt", 0, 11), ("Produs", 11, 89), ("UM", 100, 15), ("Cantitate", 115, 25), ("PretUnitar", 140, 25), ("Valoare", 165, 25)]
    capete = {"NrCrt": Text(8, True).t("Nr.crt."), "Produs": Text(8, True).t("Nume produs/serviciu/lucrare"),
              "Cantitate": Text(8, True).t("Cantitate"), "UM": Text(8, True).t("U.M."),
              "PretUnitar": Text(8, True).t("Pret unitar\n(").c("{date_generale.MONEDA}", bold=True).t(")"),
              "Valoare": Text(8, True).t("Valoare\n(").c("{date_generale.MONEDA}", bold=True).t(")"),
              "TVA": Text(8, True).t("TVA\n(").c("{date_generale.MONEDA}", bold=True).t(")"),
              "CotaTVA3": Text(8, True).t("TVA\n(%)")}
    ob = []
    for n, x, w in col:
        viz = COLOANA_COTA if n == "CotaTVA3" else None
        ob.append(text("txt" + n, x + 0.5, 0.5, w - 1, 8, capete[n], "centru", viz, "1.1"))
    nume_linii = LINII.get(layout, {}).get(sec("cap", layout), ["LineCapSus", "LineCapJos"])
    geom = [(0, 0, 190, 0), (0, 9, 190, 9)] + [(x, 0, x, 9) for _, x, _ in col[1:]] + [(190, 0, 190, 9), (0, 0, 0, 9)]
    for i, n in enumerate(nume_linii):
        ob.append(linie(n, *geom[min(i, len(geom) - 1)]))
    pune(sec("cap", layout), 9, ob, True)
    if not tva:
        ob = []
        for n, x, w in col[:4]:
            ob.append(text("txt" + n + "2", x + 0.5, 0.5, w - 1, 8, capete[n], "centru", None, "1.1"))
        for i, n in enumerate(LINII.get(layout, {}).get(sec("cap2", layout), ["LineCap2Sus", "LineCap2Jos"])):
            ob.append(linie(n, *[(0, 0, 140, 0), (0, 9, 140, 9)][min(i, 1)]))
        pune(sec("cap2", layout), 9, ob, True)

    # the lines
    det = []
    campuri = {"NrCrt": ("nrcrt", INTREG), "Produs": ("produs", {}), "UM": ("produsum", {}), "Cantitate": ("cantitate", {"format": "zecimale", "zecimale": "2"}),
               "PretUnitar": ("pret", {"format": "zecimale", "zecimale": "{?nrZecimale}"}), "Valoare": ("valoare", {"format": "zecimale", "zecimale": "2"}),
               "TVA": ("tva", {"format": "zecimale", "zecimale": "2"}), "CotaTVA3": ("cotatva", INTREG)}
    for n, x, w in col:
        camp, fmt = campuri[n]
        al = "stanga" if n in ("Produs", "UM") else "dreapta"
        viz = COLOANA_COTA if n == "CotaTVA3" else (valori if not tva and n in ("PretUnitar", "Valoare") else None)
        t = '<text nume="txtLinie%s" x="%s" y="0.5" latime="%s" inaltime="4.5" aliniere="%s"%s><camp nume="%s" font="Tahoma" marime="8"%s/></text>' % (
            n, x + 0.5, w - 1, al, (" vizibil=%s" % quoteattr(viz)) if viz else "", camp, fmtxml(fmt))
        det.append(t)
    # another currency with prices also in lei: under each amount its value in lei at the invoice's
    # rate; from 4.4 mm the row's texts do not push it down and it stands under their letters
    lei = "{?preturiRon} & {date_generale.MONEDA}<>RON"
    conditii = [lei] if tva else [lei + " & {?ValoareAviz}", lei + " & !{?ValoareAviz} & {date_generale.TIP}<>5"]
    campuriLei = {"PretUnitar": ("pretlei", "{?nrZecimale}"), "Valoare": ("valoarelei", "2"), "TVA": ("tvalei", "2")}
    for n, x, w in col:
        if n not in campuriLei:
            continue
        camp, z = campuriLei[n]
        for i, cond in enumerate(conditii):
            det.append('<text nume="txtLinie%sLei%s" x="%s" y="4.4" latime="%s" inaltime="0" aliniere="dreapta" vizibil=%s><camp nume="%s" font="Tahoma" marime="7" format="zecimale" zecimale="%s"/><lit font="Tahoma" marime="7"> lei</lit></text>' % (
                n, "" if i == 0 else "2", x + 0.5, w - 1, quoteattr(cond), camp, z))
    pune("Da", 5, det)
    if tva:
        pune("Db", 6, [text("txtDefalcare", 0, 1, 101, 4.5, Text(8, True).t("Defalcare pe cote TVA: "), "dreapta"),
                       text("txtDefalcareBaza", 102, 1, 45, 4.5, Text(8, True).t("Baza"), "dreapta"),
                       text("txtDefalcareTva", 147, 1, 27, 4.5, Text(8, True).t("TVA"), "dreapta")])
        pune("Dc", 5, [text("txtCota", 48, 0.5, 70, 4.5, Text(8).t("Cota ").c("{cote.COTATVA}", format="zecimale", zecimale="2").t(" %"), "dreapta"),
                       text("txtCotaBaza", 122, 0.5, 25, 4.5, Text(8).c("{cote.BAZA}", format="zecimale", zecimale="2"), "dreapta"),
                       text("txtCotaValoareTva", 147, 0.5, 27, 4.5, Text(8).c("{cote.TVA}", format="zecimale", zecimale="2"), "dreapta")])
        pune("Dd", 5, [text("txtExplicatieTva", 0, 0.5, 190, 4.5, Text(8).t("Scutit de TVA: ").c("{explicatii.DENUMIRE}"))])

    # totals: each right under its column, wide enough for -9999999999.99 (the value's reaching left under the
    # price, where the labels end)
    xv, wv = (120, 27) if tva else (163, 27)
    xe, we = (48, 70) if tva else (60, 70)

    def suma(nume, camp, x, w=wv, viz=None):
        return '<text nume="%s" x="%s" y="0" latime="%s" inaltime="5" aliniere="dreapta"%s><camp sursa="date_generale" nume="%s" format="zecimale" zecimale="2"/></text>' % (
            nume, x, w, (" vizibil=%s" % quoteattr(viz)) if viz else "", camp)
    vv = None if tva else valori
    ob = [linie("LineTotal", 0, 0, 190, 0), text("txtTotal", xe, 0, we, 5, Text(8, True).t("Total: "), "dreapta", vv), suma("txtTotalValoare", "totallinii", xv, viz=vv)]
    if tva:
        ob.append(suma("txtTotalTva", "totaltvalinii", 147, 27))
    pune(sec("total", layout), 5, ob)
    dv = "{date_generale.DISCOUNTDOCUMENT}"
    ob = [text("txtDiscount", xe, 0, we, 5, Text(8, True).t("Discount: ").c("{date_generale.DISCOUNTPROCENT}", bold=True).t(" %"), "dreapta", dv),
          suma("txtDiscountValoare", "discountvaloare", xv, viz=dv)]
    if tva:
        ob.append(suma("txtDiscountTva", "discounttva", 147, 27, dv))
    pune(sec("discount", layout), 5, ob)
    pune(sec("totalPlata", layout), 5, [text("txtTotalPlata", xe, 0, we, 5, Text(8, True).t("Total de plata: "), "dreapta", vv),
                                        suma("txtTotalPlataValoare", "totalplata", xv if tva else 140, 54 if tva else 50, vv)])
    pune(sec("totalPlata", layout), 5, [text("txtSumaInLitere", 0, 0, 190, 5, Text(8).t("(").c("{?strSumaInLitere}").t(")"), "dreapta", "{?strSumaInLitere}")])
    # another currency: the amounts in lei at the invoice's rate
    lei = Text(8).t("Curs ").c("{date_generale.CURS}", format="zecimale", zecimale="4").t(" lei/").c("{date_generale.MONEDA}").t(": valoare ")
    lei.c("{date_generale.VALOARELEI}", bold=True, format="zecimale", zecimale="2").t(" lei")
    if tva:
        lei.t(", TVA ").c("{date_generale.TVALEI}", bold=True, format="zecimale", zecimale="2").t(" lei")
    lei.t(", total de plata ").c("{date_generale.TOTALLEI}", bold=True, format="zecimale", zecimale="2").t(" lei")
    pune(sec("totalPlata", layout), 5, [text("txtValoriLei", 0, 0, 190, 5, lei, "dreapta", "{date_generale.MONEDA}<>RON" + ("" if tva else " & {date_generale.TIP}<>5"))])
    pune(sec("scadenta", layout), 5, [text("txtScadenta", 0, 0, 90, 5, Text(8).t("Scadenta: ").c("{date_generale.SCADENTA}", bold=True, **DATAP), None, "{date_generale.SCADENTA}<>")])
    pune(sec("modPlata", layout), 5, [text("txtModPlata", 0, 0, 95, 5, Text(8).t("Mod de plata: ").c("{date_generale.MODPLATA}", bold=True)),
                                      text("txtPreferential", 96, 0, 94, 5, Text(8).c("{?textPreferential}"), None, "{?textPreferential}")])
    for c in CAMPURI_ANTET:
        camp = "{date_generale.%s}" % c["coloana"].upper()
        pune(sec(c["sectiune"], layout), 5, [text(c["obiect"], 0, 0, 95, 5, Text(8).t(L(c["eticheta"])).c(camp, bold=True), None, camp + "<>")])
    ob = [linie("LineSemnaturi", 0, 0, 190, 0)]
    if model != 5:
        ob += [text("txtIntocmit", 0, 1, 60, 3.8, Text(8).t("Intocmit de: ").c("{date_generale.INTOCMITNUME}")),
               text("txtCNP", 0, 4.8, 60, 3.8, Text(8).t("CNP: ").c("{date_generale.INTOCMITCNP}")),
               text("txtSemnatura", 0, 8.6, 60, 3.8, Text(8).t("Semnatura: ")),
               text("txtSemnaturaStampila", 134, 1, 56, 3.8, Text(8).t("Semnatura, stampila: "))]
    else:
        ob += [text("txtIntocmit", 0, 1, 60, 3.8, Text(8).t("Intocmit de: ")),
               text("txtIntocmitNume", 0, 4.8, 60, 3.8, Text(8).t("Intocmit de: ").c("{date_generale.INTOCMITNUME}")),
               text("txtCNP", 0, 8.6, 60, 3.8, Text(8).t("CNP: ").c("{date_generale.INTOCMITCNP}"))]
    ob += [text("txtDateExpeditie", 62, 1, 70, 3.8, Text(8, model != 5).t("Date expeditie: ")),
           text("txtDelegat", 62, 4.8, 70, 3.8, Text(8).t("Delegat: ").c("{date_generale.NUME}")),
           text("txtBI", 62, 8.6, 70, 3.8, Text(8).t("Serie si numar carte de identitate ").c("{date_generale.BISERIA}").t(" ").c("{date_generale.BINUMAR}")),
           text("txtTransport", 62, 12.4, 70, 3.8, Text(8).t("Mijloc de transport: ").c("{date_generale.MIJLOCTRANSPORT}")),
           text("txtDataExpeditie", 62, 16.2, 70, 3.8, Text(8).t("Data expeditiei: ").c("{date_generale.EXPEDIEREDATA}", **DATAP)),
           text("txtSemnaturaPrimire", 134, 10, 56, 3.8, Text(8).t("Semnatura de primire: "))]
    pune(sec("semnaturi", layout), 20, ob)
    if model in (4, 5):
        pune("PFz", 5, [text("txtPagina", 130, 0, 60, 4, Text(7).t("Pagina ").c("{#pagina}", 7).t(" din ").c("{#pagini}", 7), "dreapta")])

    def cheie(s):
        ordine = ["RH", "PH", "D", "RF", "PF"]
        return (ordine.index(s[:1] if s[0] == "D" else s[:2]), s)
    corp = []
    for s in sorted(sectiuni, key=cheie):
        y, obiecte, repeta = 0, [], None
        for h, obs, rep in sectiuni[s]:
            if rep and repeta is None and s[:2] == "RH":
                repeta = y
            for o in obs:
                o = o.replace(' y="0"', ' y="%s"' % y, 1) if y else o
                if y and o.startswith("<text") and ' y="%s"' % y not in o:
                    o = shift(o, y)
                elif y and o.startswith("<linie"):
                    o = shift(o, y)
                obiecte.append(o)
            y += h
        tip = TIPURI["Da" if s[0] == "D" else s[:2]]
        viz = ""
        # a band whose every object has a plain condition is left out when none of them shows
        import re as _re
        conditii = [_re.search(r' vizibil="([^"]*)"', o) for o in obiecte]
        if s[:2] in ("RH", "RF") and s != "RHa" and all(conditii) and not any(_re.search("[&|]", c.group(1).replace("&lt;", "<").replace("&gt;", ">")) for c in conditii):
            viz = " vizibil=%s" % quoteattr(" | ".join(sorted(set(c.group(1).replace("&lt;", "<").replace("&gt;", ">") for c in conditii))))
        if not tva and s == sec("cap", layout):
            viz = " vizibil=%s" % quoteattr(valori)
        if not tva and s == sec("cap2", layout):
            viz = " vizibil=%s" % quoteattr(faraValori)
        extra = ' sursa="linii"' if s == "Da" else (' sursa="%s"' % SURSE_DETALIU[s] if s in SURSE_DETALIU else "")
        if repeta is not None:
            extra += ' repeta="%s"' % repeta
        if s in VIZ_DETALIU:
            viz = " vizibil=%s" % quoteattr(VIZ_DETALIU[s])
        corp.append('  <sectiune nume="%s" tip="%s" inaltime="%s"%s%s>\n    %s\n  </sectiune>' % (s, tip, y, extra, viz, "\n    ".join(obiecte)))
    return corp


def shift(o, dy):
    import re
    def f(m):
        return '%s="%s"' % (m.group(1), round(float(m.group(2)) + dy, 2))
    o = o.replace(' y="0"', ' y="0"')
    return re.sub(r'\b(y|y1|y2)="([0-9.]+)"', f, o, count=0 if o.startswith("<linie") else 1)


# An amount of two decimals in lei at the invoice's rate (x), rounded to the ban (through six decimals when
# `sase`, as a line's value always went): the template loader writes it out from the program's one definition
# (expresiiSql::inLei, inLeiPrinSase), as every statement's template calls it.
def in_lei(suma, sase=False):
    return "{%s(%s, x.curs)}" % ("inLeiPrinSase" if sase else "inLei", suma)


# the document's value, VAT and total in lei, each rounded to the ban and the total their sum
SUME_LEI = "%s as valoarelei, %s as tvalei, %s + %s as totallei" % (
    in_lei("x.totalvaloare + x.discountvaloare"), in_lei("x.totaltva + x.discounttva"),
    in_lei("x.totalvaloare + x.discountvaloare"), in_lei("x.totaltva + x.discounttva"))


PARAM_COPIE = """  <parametru nume="{?idfactura}" tip="numar"/>
  <parametru nume="{?idfurnizor}" tip="numar"/>
  <parametru nume="{?idclient}" tip="numar" implicit="0"/>
  <parametru nume="{?serie_factura}" tip="text" implicit=""/>
  <parametru nume="{?proforma}" tip="text" fragment="filtruDocumente" implicit="(tip&lt;5)"/>
  <parametru nume="{?preturiRon}" tip="danu" implicit="False"/>
  <parametru nume="{?nrZecimale}" tip="intreg" implicit="2"/>
  %s
  <parametru nume="{?textPreferential}" tip="text" implicit=""/>
  <parametru nume="{?tiparireLogo}" tip="text" implicit=""/>
  <parametru nume="{?tiparireOra}" tip="text" implicit=""/>
  <parametru nume="{?tiparireCodProdus}" tip="text" fragment="expresieProdus" implicit="produsdenumire"/>
  <parametru nume="{?strSumaInLitere}" tip="text" implicit=""/>
  <sursa nume="furnizor" sql="select denumire, cif, nrregcom, sediu, punctlucru, banca, cont, telefon, fax, email, paginaweb, altedate, capitalsocial, tvalaincasare, antet, fundal from furnizori where id = :idfurnizor"/>
  <sursa nume="Cumparator" sql="select denumire, cif, nrregcom, sediu, judet, tara, punctlucru, banca, cont, altedate, pf from clienti where id = :idclient"/>
  <sursa nume="date_generale" sql="select x.serie, x.numar as nrfact, x.data, x.tip, x.anulat, coalesce(s.cotamaxima, x.cotatva) as cotatva, iif(s.nrlinii &gt; 0, 1, 0) as arelinii, x.observatii, coalesce(m.nume, 'RON') as moneda, x.curs, x.discountprocent, x.scadenta, x.intocmitnume, x.intocmitcnp, d.nume, d.biseria, d.binumar, d.mijloctransport, x.expedieredata, x.modplata, """ + "".join("x.%s, " % c["coloana"] for c in CAMPURI_ANTET) + """x.nrprovenienta, x.dataprovenienta, x.totalvaloare, x.totaltva, x.discountvaloare, x.discounttva, x.totalvaloare + x.totaltva + x.discountvaloare + x.discounttva as totalplata, iif(x.discountprocent &lt;&gt; 0, x.discountvaloare, 0) as discountdocument, x.totalvaloare + iif(x.discountprocent = 0, x.discountvaloare, 0) as totallinii, x.totaltva + iif(x.discountprocent = 0, x.discounttva, 0) as totaltvalinii, iif(s.nrcote &gt; 1, 1, 0) as maicote, iif(exists(select 1 from facturiproduse p join explicatiitva e on e.id = p.idexplicatietva where p.idfactura = x.id and p.cotatva = 0), 1, 0) as areexplicatii, """ + SUME_LEI + """ from facturi x left join (select max(cotatva) as cotamaxima, count(*) as nrlinii, count(distinct cotatva) as nrcote from facturiproduse where idfactura = :idfactura) s on 1 = 1 left join delegati d on d.id = x.iddelegat left join monezi m on m.idmoneda = x.idmoneda where x.id = :idfactura and x.idfurnizor = :idfurnizor and &amp;proforma"/>
  <sursa nume="linii" sql="select p.nrcrt, &amp;tiparireCodProdus as produs, p.produsum, p.cantitate, p.pret, %s as valoare, p.tva, p.cotatva, %s as pretlei, %s as valoarelei, %s as tvalei from facturi x join facturiproduse p on p.idfactura = x.id where x.id = :idfactura order by p.nrcrt, p.id"/>
  <sursa nume="cote" sql="select cotatva, sum(%s) as baza, sum(tva) as tva from facturiproduse where idfactura = :idfactura group by cotatva order by cotatva desc"/>
  <sursa nume="explicatii" sql="select distinct e.denumire from facturiproduse p join explicatiitva e on e.id = p.idexplicatietva where p.idfactura = :idfactura and p.cotatva = 0 order by e.denumire"/>
  <sursa nume="ora" sql="select substring(cast(current_time as varchar(20)) from 1 for 5) as ora from rdb$database"/>
  <formula nume="@strCapitalSocial" tip="eticheta" eticheta="&#10;Capital social: " sursa="furnizor" camp="capitalsocial"/>
  <formula nume="@strRon" tip="linie" eticheta="" sufix=" RON" sursa="furnizor" camp="capitalsocial"/>
  <formula nume="@strPunctLucru" tip="linie" eticheta="&#10;Punct de lucru: " sursa="furnizor" camp="punctlucru"/>
  <formula nume="@strTelefon" tip="linie" eticheta="&#10;Telefon: " sursa="furnizor" camp="telefon"/>
  <formula nume="@strFax" tip="linie" eticheta="&#10;Fax: " sursa="furnizor" camp="fax"/>
  <formula nume="@strEmail" tip="linie" eticheta="&#10;E-mail: " sursa="furnizor" camp="email"/>
  <formula nume="@strWeb" tip="linie" eticheta="&#10;Site web: " sursa="furnizor" camp="paginaweb"/>
  <formula nume="@strPunctLucruClient" tip="linie" eticheta="&#10;Punct de lucru: " sursa="Cumparator" camp="punctlucru"/>"""


# a line's value as the editor makes it: quantity times price, rounded to the ban (half away from zero)
VALOARE_LINIE = "cast(cast(cast(cantitate as double precision) * pret as numeric(18,6)) as numeric(18,2))"


# the same, of the lines joined to their invoice (p)
VALOARE_LINIE_P = "cast(cast(cast(p.cantitate as double precision) * p.pret as numeric(18,6)) as numeric(18,2))"


# a column of six decimals (the line's price, its VAT) in lei at the invoice's rate, kept to six decimals
# (expresiiSql::inLeiSase)
IN_LEI_6 = "{inLeiSase(%s, x.curs)}"


def sablonCopie(layout, nume, radacina):
    tva = not layout.startswith("N")
    p = '<parametru nume="{?TVAperProdus}" tip="intreg" implicit="0"/>' if tva else '<parametru nume="{?ValoareAviz}" tip="danu" implicit="False"/>'
    cap = '<?xml version="1.0" encoding="UTF-8"?>\n' if radacina else ""
    pag = '  <pagina hartie="A4" orientare="portret" sus="567" jos="567" stanga="567" dreapta="567"/>\n' if radacina else ""
    # the lines' value, price in lei, value in lei, VAT in lei; the rates' bases
    linii = (VALOARE_LINIE_P, IN_LEI_6 % "p.pret", in_lei(VALOARE_LINIE_P, True), "cast(%s as numeric(18,2))" % (IN_LEI_6 % "p.tva"))
    return cap + '<raport nume="%s">\n%s%s\n%s\n</raport>' % (nume, pag, PARAM_COPIE % ((p,) + linii + (VALOARE_LINIE,)), "\n".join(copie(layout, nume)))


def chitanta(nume, radacina, container=False):
    """A receipt: the one-receipt page, a copy of the two-receipt page or the receipt of an invoice page."""
    viz = ' vizibil="{?idchitanta}"' if container else ""
    n = 10
    nl = "\n"
    fur = Text(8).c("{select_2.DENUMIRE}", bold=True).t(nl).t(L("cod de inregistrare fiscala")).c("{select_2.CIF}").t(nl)
    fur.t(L("numar de inregistrare la registrul comertului")).c("{select_2.NrRegCom}").c("{@strCapitalSocial}").t(nl)
    fur.t("Adresa:  ").c("{select_2.Sediu}").c("{@strPunctLucru}")
    fur2 = Text(8).t("Banca:  ").c("{select_2.Banca}").t(nl).t("Cont IBAN:  ").c("{select_2.Cont}")
    for f in ("strTelefon", "strFax", "strEmail", "strWeb"):
        fur2.c("{@%s}" % f)
    sp = "1.8" if not radacina or nume == "rpt_Chitanta" else "1.1"
    sp = "1.8" if nume == "rpt_Chitanta" else "1.1"
    titlu = Text(12, True).t("Chitanta  serie ").c("{select_1.SERIE}", 12, True).t("  nr. ").c("{select_1.NUMAR}", 12, True, **INTREG)
    titlu.t("  din ").c("{select_1.DATA}", 12, True, **DATA).t(" ")
    rh = ['<imagine nume="Sigla" x="150" y="0" latime="40" inaltime="10" sursa="select_2" camp="antet" vizibil="{?tiparireLogo}=True"/>',
          text("txtFurnizor", 0, 0, 95, 24, fur, None, None, sp), text("txtFurnizor2", 96, 0, 54, 24, fur2, None, None, sp),
          text("txtTitlu", 0, 26, 190, 7, titlu, "centru", None, "1.1")]
    hrh = 34
    s = []
    s.append('  <sectiune nume="RHb" tip="antetRaport" inaltime="%s"%s>\n    %s\n  </sectiune>' % (hrh, viz, "\n    ".join(rh)))
    rows = [("Da", [text("txtDela", 0, 0, 95, 5, Text(n, True).t("Am primit de la:  ").c("{select_1.DELA}", n)),
                    text("txtCIFClient", 96, 0, 94, 14, Text(n, True).t(L("cod de inregistrare fiscala")).c("{select_3.CIF}", n).t(nl).t(L("numar de inregistrare la registrul comertului")).c("{select_3.NRREGCOM}", n), None, None, "1.1")], 15),
            ("Db", [text("txtAdresa", 0, 0, 190, 5, Text(n, True).t("Adresa:  ").c("{select_1.Adresa}", n))], 6),
            ("Dc", [text("txtSuma", 0, 0, 190, 5, Text(n, True).t("Suma (").c("{@MonedaLei}", n, True).t("):  ").c("{select_1.SUMA}", n, format="zecimale", zecimale="2"))], 6),
            ("Dd", [text("txtAdica", 0, 0, 190, 5, Text(n, True).t("Adica:  ").c("{?strSumaInLitere}", n))], 6),
            ("De", [text("txtReprezentand", 0, 0, 190, 5, Text(n, True).t("Reprezentand:  ").c("{select_1.Reprezentand}", n))], 6)]
    for nm, ob, h in rows:
        s.append('  <sectiune nume="%s" tip="detaliu" inaltime="%s"%s>\n    %s\n  </sectiune>' % (nm, h, viz, "\n    ".join(ob)))
    s.append('  <sectiune nume="RF" tip="subsolRaport" inaltime="12"%s>\n    %s\n  </sectiune>' % (viz, "\n    ".join([
        text("txtCasier", 120, 2, 70, 5, Text(n).t("Casier, ")), '<cadru nume="Chenar" x="0" y="11" latime="190" inaltime="0" grosime="0.2"/>'])))
    cap = '<?xml version="1.0" encoding="UTF-8"?>\n' if radacina else ""
    pag = '  <pagina hartie="A4" orientare="portret" sus="567" jos="567" stanga="567" dreapta="567"/>\n' if radacina else ""
    extra = '  <parametru nume="{?numar}" tip="numar" implicit="0"/>\n' if container else ""
    return cap + '<raport nume="%s">\n%s  <parametru nume="{?idfurnizor}" tip="numar"/>\n  <parametru nume="{?idchitanta}" tip="numar"/>\n%s  <parametru nume="{?strSumaInLitere}" tip="text" implicit=""/>\n  <parametru nume="{?tiparireLogo}" tip="text" implicit=""/>\n%s\n%s\n</raport>' % (
        nume, pag, extra, SURSE_CHITANTA, "\n".join(s))


SURSE_CHITANTA = """  <sursa nume="select_1" sql="select serie, numar, data, dela, adresa, suma, reprezentand, coalesce(m.nume, '') as moneda from chitante c left join monezi m on m.idmoneda = c.idmoneda where c.id = :idchitanta"/>
  <sursa nume="select_2" sql="select f.denumire, f.cif, f.nrregcom, f.sediu, f.punctlucru, f.banca, f.cont, f.telefon, f.fax, f.email, f.paginaweb, f.capitalsocial, f.antet from furnizori f where f.id = :idfurnizor"/>
  <sursa nume="select_3" sql="select k.cif, k.nrregcom from chitante c join clienti k on k.id = c.idclient where c.id = :idchitanta"/>
  <formula nume="@strCapitalSocial" tip="linie" eticheta="&#10;Capital social: " sufix=" RON" sursa="select_2" camp="capitalsocial"/>
  <formula nume="@strPunctLucru" tip="linie" eticheta="&#10;Punct de lucru:  " sursa="select_2" camp="punctlucru"/>
  <formula nume="@strTelefon" tip="linie" eticheta="&#10;Telefon:  " sursa="select_2" camp="telefon"/>
  <formula nume="@strFax" tip="linie" eticheta="&#10;Fax:  " sursa="select_2" camp="fax"/>
  <formula nume="@strEmail" tip="linie" eticheta="&#10;E-mail:  " sursa="select_2" camp="email"/>
  <formula nume="@strWeb" tip="linie" eticheta="&#10;Site web:  " sursa="select_2" camp="paginaweb"/>
  <formula nume="@MonedaLei" tip="moneda" sursa="select_1" camp="moneda"/>"""


def indent(s, n):
    return "\n".join((" " * n + l) if l else l for l in s.split("\n"))


def container(model):
    m = str(model)
    copii = {"M": "rpt_facturaM%s.dat" % m, "N": "rpt_facturaNM%s.dat" % m}
    def sub(nume, x, y, h, viz, corp=None):
        if corp is None:
            return '<subraport nume="%s" x="%s" y="%s" latime="190" inaltime="%s" vizibil="%s" acelasi="1"/>' % (nume, x, y, h, viz)
        return '<subraport nume="%s" x="%s" y="%s" latime="190" inaltime="%s" vizibil="%s">\n%s\n    </subraport>' % (nume, x, y, h, viz, indent(corp, 6))
    s1 = [sub(copii["M"], 0, 0, 277, "{?TVA}", sablonCopie("M" + m, "rpt_facturaM" + m, False)),
          sub(copii["N"], 0, 0, 277, "!{?TVA}", sablonCopie("NM" + m, "rpt_facturaNM" + m, False))]
    s2 = [sub(copii["M"], 0, 0, 190, "{?TVA}"), sub(copii["N"], 0, 0, 190, "!{?TVA}"),
          '<linie nume="LineTaiere" x1="0" y1="192" x2="190" y2="192" grosime="0.1"/>',
          sub("rpt_chitantaM2.dat", 0, 194, 83, "{?TiparireChitanta}", chitanta("rpt_chitantaM2", False, True))]
    s3 = [sub(copii["M"], 0, 0, 137, "{?TVA}"), sub(copii["N"], 0, 0, 137, "!{?TVA}"),
          '<linie nume="LineTaiere" x1="0" y1="138.5" x2="190" y2="138.5" grosime="0.1"/>',
          sub(copii["M"] + "_2", 0, 140, 137, "{?TVA}", sablonCopie("M" + m, "rpt_facturaM" + m, False)),
          sub(copii["N"] + "_2", 0, 140, 137, "!{?TVA}", sablonCopie("NM" + m, "rpt_facturaNM" + m, False))]
    corp = ['  <sectiune nume="RHa" tip="antetRaport" inaltime="277" vizibil="!{?Duplicat} &amp; !{?TiparireChitanta}">\n    %s\n  </sectiune>' % "\n    ".join(s1),
            '  <sectiune nume="RHb" tip="antetRaport" inaltime="277" vizibil="!{?Duplicat} &amp; {?TiparireChitanta}">\n    %s\n  </sectiune>' % "\n    ".join(s2),
            '  <sectiune nume="RHc" tip="antetRaport" inaltime="277" vizibil="{?Duplicat}">\n    %s\n  </sectiune>' % "\n    ".join(s3)]
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<raport nume="rpt_facturaChitantaM%s">\n'
            '  <pagina hartie="A4" orientare="portret" sus="567" jos="567" stanga="567" dreapta="567"/>\n'
            '  <parametru nume="{?TVA}" tip="danu" implicit="True"/>\n  <parametru nume="{?Duplicat}" tip="danu" implicit="False"/>\n'
            '  <parametru nume="{?IDFurnizor}" tip="numar" implicit="0"/>\n  <parametru nume="{?TiparireChitanta}" tip="danu" implicit="False"/>\n'
            '%s\n</raport>\n') % (m, "\n".join(corp))


def scrie(nume, text):
    with open(os.path.join(RPT, nume), "w", encoding="utf-8") as f:
        f.write(text if text.endswith("\n") else text + "\n")


for m in (1, 2, 3):
    scrie("rpt_facturaChitantaM%d.dat" % m, container(m))
for m in (4, 5):
    scrie("rpt_facturaM%d.dat" % m, sablonCopie("M%d" % m, "rpt_facturaM%d" % m, True))
    scrie("rpt_facturaNM%d.dat" % m, sablonCopie("NM%d" % m, "rpt_facturaNM%d" % m, True))
scrie("rpt_chitanta.dat", chitanta("rpt_Chitanta", True))
cc = ('<?xml version="1.0" encoding="UTF-8"?>\n<raport nume="rpt_ChitantaChitanta">\n'
      '  <pagina hartie="A4" orientare="portret" sus="567" jos="567" stanga="567" dreapta="567"/>\n'
      '  <parametru nume="{?idfurnizor}" tip="numar" implicit="0"/>\n'
      '  <sectiune nume="RHa" tip="antetRaport" inaltime="277">\n'
      '    <subraport nume="rpt_chitanta.dat" x="0" y="0" latime="190" inaltime="135">\n%s\n    </subraport>\n'
      '    <linie nume="LineTaiere" x1="0" y1="138.5" x2="190" y2="138.5" grosime="0.1"/>\n'
      '    <subraport nume="rpt_chitanta.dat_2" x="0" y="142" latime="190" inaltime="135">\n%s\n    </subraport>\n'
      '  </sectiune>\n</raport>\n') % (indent(chitanta("rpt_chitanta", False), 6), indent(chitanta("rpt_chitanta", False), 6))
scrie("rpt_chitantaChitanta.dat", cc)
