#include <QDir>
#include <QRegularExpression>
#include <cmath>
#include "core/numere.h"
#include "core/tabelsetari.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/inregistraretiparire.h"
#include "printing/modRapoarte.h"
#include "printing/tests/ajutor.h"

// A firm that fills every field, a client with a long name and invoices of every shape, printed
// through every layout: nothing may be cut, lost or printed twice.
namespace {

struct Linie {
    QString nume;
    double cantitate, pret, valoare, tva, cota;
    int explicatie = 0;
};

struct FacturaTest {
    int id = 0, numar = 0, produse = 0;
    QString serie = QStringLiteral("FP");
    QList<Linie> linii;
    double totalValoare = 0, totalTva = 0, discountValoare = 0, discountTva = 0, discountProcent = 0;
    double totalPlata() const { return totalValoare + totalTva + discountValoare + discountTva; }
    bool eur = false;
};

double r2(double v) { return modGeneral::rotunjeste(v, 2); }

// 70 characters: a token at the start and one at the end, so a lost second line shows
QString numeProdus(int i) {
    QString n =
        QStringLiteral("L%1X Produs cu denumire lunga de test pentru paginare integrala").arg(i, 3, 10, QChar(u'0'));
    while (n.size() < 66) n += u'.';
    return n + QStringLiteral("Z%1").arg(i, 3, 10, QChar(u'0'));
}

const QString numeClient =
    QStringLiteral("Compania Nationala de Distributie a Materialelor si Echipamentelor Tehnice Client Cu Nume Lung SA");
const QString numeFirma =
    QStringLiteral("Societatea Comerciala de Productie si Distributie Materiale Tiparite Integral SRL");

}  // namespace

class Paginare : public BazaTest {
protected:
    QList<FacturaTest> facturi;
    int ron = 0, eur = 0;

    void SetUp() override {
        BazaTest::SetUp();
        inregistreazaTiparire();
        bd::executa(
            "insert into furnizori (id, denumire, cif, nrregcom, sediu, punctlucru, banca, cont, telefon, fax, email, "
            "paginaweb, altedate, capitalsocial, platitortva, tvalaincasare) values (1, ?, 'RO12345678', "
            "'J12/1234/2020', 'Str. Lunga a Tipografilor nr. 123, bl. A4, sc. 2, ap. 45, Cluj-Napoca', "
            "'Str. Depozitelor nr. 7, hala 3, Floresti, judetul Cluj', 'Banca Comerciala de Test SA', "
            "'RO49AAAA1B31007593840000', '0264 123 456', '0264 654 321', 'facturare@firma-tiparita-integral.ro', "
            "'www.firma-tiparita-integral.ro', 'Capital integral varsat. Operator date personale nr. 12345', "
            "250000, 1, 1)",
            {numeFirma});
        bd::executa(
            "insert into clienti (id, denumire, cif, nrregcom, sediu, judet, tara, punctlucru, banca, cont, "
            "altedate, persoanacontact, idfurnizor) values (1, ?, 'RO87654321', 'J40/999/2001', "
            "'Bulevardul Independentei Nationale nr. 1000, et. 12, ap. 120, sector 6, Bucuresti', 'Bucuresti', "
            "'Romania', 'Str. Secundara nr. 2', 'Banca Clientului SA', 'RO02BBBB0000000000000001', "
            "'Contact: achizitii@client.ro', 'Ion Popescu', 1)",
            {numeClient});
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        eur = bd::scalar("select coalesce(max(idmoneda), 0) + 1 from monezi").toInt();
        bd::executa("insert into monezi (idmoneda, nume, curs) values (?, 'EUR', 4.9765)", {eur});
        bd::executa("insert into explicatiitva (id, denumire) values (91, ?)",
                    {QStringLiteral("Scutit cu drept de deducere conform art. 294 alin. (1) lit. a) Cod fiscal")});
        bd::executa("insert into explicatiitva (id, denumire) values (92, 'Operatiune neimpozabila in Romania')");

        facturi << construieste(1, 1, [](FacturaTest&) {});
        facturi << construieste(2, 28, [](FacturaTest& f) {  // a discount after every fifth product
            QList<Linie> l;
            double discount = 0, discountTva = 0;
            for (int i = 0; i < f.linii.size(); ++i) {
                l << f.linii[i];
                if (i % 5 == 4) {
                    const double v = -r2(f.linii[i].valoare / 10), t = r2(v * 0.19);
                    l << Linie{QStringLiteral("Discount 10%"), 1, v, v, t, 19};
                    discount -= v;
                    discountTva -= t;
                }
            }
            f.linii = l;
            f.discountValoare = -discount;
            f.discountTva = -discountTva;
        });
        facturi << construieste(3, 45, [](FacturaTest& f) {  // a discount on the whole invoice
            f.discountProcent = 5;
        });
        facturi << construieste(4, 120, [](FacturaTest&) {});
        facturi << construieste(5, 3, [](FacturaTest& f) { f.eur = true; });
        facturi << construieste(6, 4, [](FacturaTest& f) {  // several rates and exempt lines
            const double cote[] = {19, 9, 0, 0};
            for (int i = 0; i < f.linii.size(); ++i) {
                f.linii[i].cota = cote[i];
                f.linii[i].tva = r2(f.linii[i].valoare * cote[i] / 100);
                f.linii[i].explicatie = cote[i] == 0 ? 91 : 0;
            }
        });
        facturi << construieste(7, 2, [](FacturaTest& f) {  // a reversal
            for (auto& l : f.linii) {
                l.cantitate = -l.cantitate;
                l.valoare = r2(l.cantitate * l.pret);
                l.tva = r2(l.valoare * 0.19);
            }
        });
        for (auto& f : facturi) scrie(f);
        bd::executa(
            "update facturi set nrprovenienta = 2, dataprovenienta = '2024-03-04', idprovenienta = 2 "
            "where id = 7");
        // a receipt for every invoice, of another amount than the invoice's
        for (const auto& f : facturi) {
            bd::executa(
                "insert into chitante (id, idclient, serie, numar, data, dela, adresa, suma, reprezentand, "
                "idfurnizor, idmoneda) values (?, 1, 'CH', ?, '2024-03-05', ?, ?, 100, ?, 1, ?)",
                {f.id, 100 + f.id, numeClient,
                 QStringLiteral("Bulevardul Independentei Nationale nr. 1000, et. 12, ap. 120, sector 6, Bucuresti"),
                 QStringLiteral("Contravaloare partiala factura FP %1 din 05.03.2024, plata in numerar").arg(f.numar),
                 ron});
            bd::executa("insert into chitantefacturi (idfactura, idchitanta) values (?, ?)", {f.id, f.id});
        }
        tabelsetari::SumaInLitereCuSpatii.scrieText("True");
        tabelsetari::PreturiRON.scrieText("True");  // an invoice in euro has its lei under every line
        frmVizualizareRaport::folderExportPdf = cale("lot");
        QDir().mkpath(cale("lot"));
    }
    void TearDown() override {
        frmVizualizareRaport::descarca();
        frmVizualizareRaport::folderExportPdf.clear();
        BazaTest::TearDown();
    }

    template <class F>
    FacturaTest construieste(int id, int n, F f) {
        FacturaTest x;
        x.id = id;
        x.numar = 1000 + id;
        x.produse = n;
        for (int i = 1; i <= n; ++i) {
            // 3 x 53.305 = 159.915: a half ban, printed 159.92 as the editor keeps it
            const double cantitate = i == 1 ? 3 : 1 + i % 4, pret = i == 1 ? 53.305 : 10.5 + i * 1.25;
            const double v = r2(cantitate * pret);
            x.linii << Linie{numeProdus(i), cantitate, pret, v, r2(v * 0.19), 19};
        }
        f(x);
        double sv = 0, st = 0;
        for (const auto& l : x.linii) {
            sv += l.valoare;
            st += l.tva;
        }
        x.totalValoare = r2(sv - x.discountValoare);
        x.totalTva = r2(st - x.discountTva);
        if (x.discountProcent > 0) {
            x.discountValoare = -r2(x.discountProcent * sv / 100);
            x.discountTva = -r2(x.discountProcent * st / 100);
        }
        return x;
    }

    void scrie(const FacturaTest& f) {
        double cota = 19;
        for (const auto& l : f.linii)
            if (l.cota != 19) cota = 0;
        bd::executa(
            "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, totaltva, "
            "discountprocent, discountvaloare, discounttva, cotatva, idmoneda, curs, precizie, modplata, contract, "
            "intocmitnume, intocmitcnp, observatii) values (?, 1, 1, 1, ?, ?, '2024-03-05', '2024-04-05', ?, ?, ?, ?, "
            "?, ?, ?, ?, 4, 'Ordin de plata', 'Contract cadru nr. 12/2023', 'Maria Ionescu-Popescu', "
            "'2850101123456', '')",
            {f.id, f.serie, f.numar, f.totalValoare, f.totalTva, f.discountProcent, f.discountValoare, f.discountTva,
             cota, f.eur ? eur : ron, f.eur ? 4.9765 : 1.0});
        int nr = 0;
        for (const auto& l : f.linii) {
            ++nr;
            bd::executa(
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, tva, cotatva, idexplicatietva) values (?, ?, ?, ?, 'C1', 'buc', ?, ?, ?, ?, ?)",
                {f.id * 1000 + nr, f.id, nr, l.nume, l.cantitate, l.pret, l.tva, l.cota,
                 l.explicatie ? QVariant(l.explicatie) : QVariant(QMetaType(QMetaType::Int))});
        }
    }

    // prints through the batch PDF; the PDF's text (pages split by form feeds) and its page count
    struct Tiparit {
        QString text;
        int pagini = 0;
        QList<tiparire::Neplasat> neplasate;
    };
    // prints through the batch PDF and moves the file to `pdf`; gives what was left unplaced
    static rapoarte::CerereDocument document(bool tva, int id) {
        rapoarte::CerereDocument d;
        d.mod = rapoarte::Mod::PdfLot;
        d.idFactura = id;
        d.idFurnizor = 1;
        d.cuTva = tva;
        return d;
    }
    // the runner called on the window itself, which stays loaded with what it could not place
    QList<tiparire::Neplasat> tiparesteIn(const rapoarte::Cerere& c, const QString& pdf) {
        QDir d(cale("lot"));
        for (const auto& f : d.entryList({QStringLiteral("*.pdf")})) d.remove(f);
        auto& fereastra = frmVizualizareRaport::instanta();
        if (const auto* document = std::get_if<rapoarte::CerereDocument>(&c))
            fereastra.tiparesteFactura(*document);
        else
            fereastra.tiparesteChitanta(std::get<rapoarte::CerereChitanta>(c));
        const auto scrise = d.entryList({QStringLiteral("*.pdf")});
        if (scrise.size() != 1) {
            ADD_FAILURE() << "PDF-uri: " << scrise.join(u',').toStdString();
            return {};
        }
        // TARVELO_PAGINI: a folder that keeps the printouts, to look at them
        const QString pastreaza = qEnvironmentVariable("TARVELO_PAGINI");
        if (!pastreaza.isEmpty()) {
            static int n = 0;
            QFile::copy(d.filePath(scrise.first()),
                        QStringLiteral("%1/%2-%3").arg(pastreaza).arg(++n).arg(scrise.first()));
        }
        QFile::remove(pdf);
        EXPECT_TRUE(QFile::rename(d.filePath(scrise.first()), pdf)) << pdf.toStdString();
        return frmVizualizareRaport::instanta().neplasate;
    }
    static Tiparit tiparit(QString text, const QList<tiparire::Neplasat>& neplasate) {
        Tiparit t;
        t.text = text.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl"));
        // pdftotext ends every page with a form feed, a blank one too
        t.pagini = int(t.text.count(u'\f'));
        t.neplasate = neplasate;
        return t;
    }
    // prints now; `verifica` gets the printout once the test reads its batch (lot.verifica())
    void tipareste(const rapoarte::Cerere& c, std::function<void(const Tiparit&)> verifica) {
        const QString pdf = cale(QStringLiteral("tiparit%1.pdf").arg(++tiparite));
        const auto neplasate = tiparesteIn(c, pdf);
        lot.adauga(pdf, [neplasate, verifica](const QString& text) { verifica(tiparit(text, neplasate)); });
    }
    LotPdf lot;
    int tiparite = 0;
};

namespace {
QString descriere(const QList<tiparire::Neplasat>& l) {
    QStringList s;
    for (const auto& n : l) s << n.descriere();
    return s.join(u'\n');
}
}  // namespace

// Every invoice layout with and without VAT, one or two copies, with and without the receipt on the
// page, in the three languages: nothing left unplaced, every line once per copy, the total to pay
// and the amount in words once per copy, no blank page and no more pages than the lines need.
TEST_F(Paginare, FiecareModelTiparesteTotCeAreFactura) {
    struct Caz {
        int model, copii, limba;
        bool tva, chitanta;
    };
    QList<Caz> cazuri;
    for (int model = 1; model <= 5; ++model)
        for (bool tva : {true, false})
            for (int copii : {1, 2})
                for (bool chitanta : {false, true})
                    for (int limba : {0, 1, 2}) {
                        if (model >= 4 && (copii == 2 || chitanta)) continue;
                        cazuri << Caz{model, copii, limba, tva, chitanta};
                    }
    const QStringList total = {QStringLiteral("Total de plata"), QStringLiteral("Total to pay"),
                               QString::fromUtf8("Total à payer")};
    // every case printed first, then all read by one pdftotext run
    QList<QList<tiparire::Neplasat>> neplasate;
    QStringList fisiere;
    QDir().mkpath(cale("cazuri"));
    for (qsizetype k = 0; k < cazuri.size(); ++k) {
        const Caz& c = cazuri[k];
        // the invoices take turns; the long ones also on the default model with one and two copies
        const FacturaTest& f = facturi[k % facturi.size()];
        tabelsetari::TiparireModelFactura.scrieText(QString::number(c.model));
        tabelsetari::TiparireFacturaFactura.scrieText(c.copii == 2 ? "True" : "False");
        tabelsetari::TiparireFacturaChitanta.scrieText(c.chitanta ? "True" : "False");
        tabelsetari::LimbaDocument.scrieText(QString::number(c.limba));
        fisiere << cale(QStringLiteral("cazuri/%1.pdf").arg(k));
        neplasate << tiparesteIn(document(c.tva, f.id), fisiere.last());
    }
    const QStringList texte = textePdf(fisiere);
    ASSERT_EQ(texte.size(), cazuri.size());
    for (qsizetype k = 0; k < cazuri.size(); ++k) {
        const Caz& c = cazuri[k];
        const FacturaTest& f = facturi[k % facturi.size()];
        const std::string caz = "model " + std::to_string(c.model) + (c.tva ? " TVA" : " fara TVA") + " copii " +
                                std::to_string(c.copii) + (c.chitanta ? " cu chitanta" : "") + " limba " +
                                std::to_string(c.limba) + " factura " + std::to_string(f.id);
        const Tiparit t = tiparit(texte[k], neplasate[k]);
        EXPECT_TRUE(t.neplasate.isEmpty()) << caz << "\n" << descriere(t.neplasate).toStdString();
        for (int i = 1; i <= f.produse; ++i) {
            const QString inceput = QStringLiteral("L%1X").arg(i, 3, 10, QChar(u'0'));
            const QString sfarsit = QStringLiteral("Z%1").arg(i, 3, 10, QChar(u'0'));
            EXPECT_EQ(t.text.count(inceput), c.copii) << caz << " " << inceput.toStdString();
            EXPECT_EQ(t.text.count(sfarsit), c.copii) << caz << " " << sfarsit.toStdString();
        }
        EXPECT_EQ(t.text.count(total[c.limba]), c.copii) << caz << "\n" << t.text.toStdString();
        const QString litere =
            modRapoarte::getSumaInLitere(modGeneral::formateazaNumar(f.totalPlata(), 2), true, f.eur ? "EUR" : "RON");
        EXPECT_EQ(QString(t.text).simplified().count(litere), c.copii) << caz << " " << litere.toStdString();
        const QStringList pagini = t.text.split(u'\f', Qt::SkipEmptyParts);
        EXPECT_EQ(pagini.size(), t.pagini) << caz << ": o pagina goala";
        // about 9 mm a line (two lines of a long name), a header and the totals: no more pages
        const int linii = int(f.linii.size());
        const int necesare = c.copii * int(std::ceil((linii * 9.5 + 150) / 277.0)) + (c.chitanta ? 1 : 0);
        EXPECT_LE(t.pagini, necesare) << caz;
        if (f.linii.size() == 1 && c.copii == 1 && !c.chitanta) {
            EXPECT_EQ(t.pagini, 1) << caz;
        }
    }
}

// The default model prints a 45-line invoice whole, and the 120-line one twice, each copy with its
// totals at its end; a line's value is the stored amount rounded to the ban.
TEST_F(Paginare, FacturiLungiPeModelulImplicit) {
    tabelsetari::TiparireModelFactura.scrieText("1");
    tabelsetari::TiparireFacturaChitanta.scrieText("True");
    for (int copii : {1, 2}) {
        tabelsetari::TiparireFacturaFactura.scrieText(copii == 2 ? "True" : "False");
        for (int id : {3, 4}) {
            const FacturaTest& f = facturi[id - 1];
            tipareste(document(true, id), [&f, id, copii](const Tiparit& t) {
                EXPECT_TRUE(t.neplasate.isEmpty()) << descriere(t.neplasate).toStdString();
                // in text order: every copy has its lines, then its totals, then its signatures
                QRegularExpression ordine(QStringLiteral("L001X.*L%1X.*Total de plata.*Semnatura de primire")
                                              .arg(f.produse, 3, 10, QChar(u'0')),
                                          QRegularExpression::DotMatchesEverythingOption);
                EXPECT_EQ(t.text.count(ordine), copii) << id;
                EXPECT_TRUE(t.text.contains("159.92")) << id;  // 3 x 53.305
                EXPECT_FALSE(t.text.contains("159.91")) << id;
                EXPECT_TRUE(t.text.contains(modGeneral::formateazaNumar(f.totalValoare, 2))) << id;
            });
        }
    }
    lot.verifica();
}

// What a Romanian invoice must show from the data the document holds: the lei amounts of an invoice
// in euro, the reason of an exempt line once, a summary per rate and no single rate in the header, and
// with per-product discounts a total that is the sum of the printed lines and no discount row.
TEST_F(Paginare, MentiunileFacturii) {
    tabelsetari::TiparireModelFactura.scrieText("1");
    const auto text = [&](int id, std::function<void(const QString&)> verifica) {
        tipareste(document(true, id), [verifica](const Tiparit& t) { verifica(t.text.simplified()); });
    };
    const FacturaTest& euro = facturi[4];
    const auto lei = [](double v) { return modGeneral::formateazaNumar(modGeneral::rotunjeste(v * 4.9765, 2), 2); };
    text(5, [&](const QString& e) {
        EXPECT_TRUE(e.contains("Curs 4.9765 lei/EUR: valoare " + lei(euro.totalValoare) + " lei, TVA " +
                               lei(euro.totalTva) + " lei, total de plata " +
                               modGeneral::formateazaNumar(modGeneral::rotunjeste(euro.totalValoare * 4.9765, 2) +
                                                               modGeneral::rotunjeste(euro.totalTva * 4.9765, 2),
                                                           2) +
                               " lei"))
            << e.toStdString();
    });
    text(1, [](const QString& t) { EXPECT_FALSE(t.contains("lei/")) << "a lei invoice states nothing more"; });

    const FacturaTest& cote = facturi[5];
    text(6, [&](const QString& c) {
        EXPECT_EQ(c.count("Scutit de TVA: Scutit cu drept de deducere conform art. 294"), 1) << c.toStdString();
        EXPECT_FALSE(c.contains("Cota TVA:")) << c.toStdString();
        EXPECT_TRUE(c.contains("Defalcare pe cote TVA")) << c.toStdString();
        for (double cota : {19.0, 9.0, 0.0}) {
            double baza = 0, tva = 0;
            for (const auto& l : cote.linii)
                if (l.cota == cota) baza += l.valoare, tva += l.tva;
            EXPECT_TRUE(c.contains(QStringLiteral("Cota %1 % %2 %3")
                                       .arg(modGeneral::formateazaNumar(cota, 2), modGeneral::formateazaNumar(baza, 2),
                                            modGeneral::formateazaNumar(tva, 2))))
                << cota << "\n"
                << c.toStdString();
        }
    });
    text(1, [](const QString& t) {
        EXPECT_FALSE(t.contains("Defalcare")) << "one rate: no summary";
        EXPECT_TRUE(t.contains("Cota TVA: 19 %"));
    });

    const FacturaTest& discount = facturi[1];
    text(2, [&](const QString& d) {
        double suma = 0, sumaTva = 0;
        for (const auto& l : discount.linii) suma += l.valoare, sumaTva += l.tva;
        EXPECT_FALSE(d.contains("Discount:")) << d.toStdString();
        EXPECT_EQ(d.count("Discount 10%"), 5);
        EXPECT_TRUE(d.contains("Total: " + modGeneral::formateazaNumar(suma, 2) + " " +
                               modGeneral::formateazaNumar(sumaTva, 2)))
            << d.toStdString();
        EXPECT_TRUE(d.contains("Total de plata: " + modGeneral::formateazaNumar(discount.totalPlata(), 2)));
    });
    // a discount on the whole invoice keeps its row
    text(3, [&](const QString& p) {
        EXPECT_TRUE(p.contains("Discount: 5 % " + modGeneral::formateazaNumar(facturi[2].discountValoare, 2)))
            << p.toStdString();
    });
    lot.verifica();
}

// Prices also in lei: every line of an invoice in euro has its unit price, value and VAT in lei at the
// invoice's rate under the euro amounts, a lei invoice none; the lines the Romanian invoice adds are
// written in English and French.
TEST_F(Paginare, LeiPeLinieSiMentiuniTraduse) {
    tabelsetari::TiparireModelFactura.scrieText("1");
    const auto text = [&](int id, bool tva, std::function<void(const QString&)> verifica) {
        const auto v = [verifica](const Tiparit& t) { verifica(t.text.simplified()); };
        if (tva)
            tipareste(document(true, id), v);
        else
            tipareste(document(false, id), v);
    };
    const double curs = 4.9765;
    const auto n = [](double v, int z = 2) { return modGeneral::formateazaNumar(v, z); };
    const FacturaTest& euro = facturi[4];
    for (bool tva : {true, false}) {
        text(5, tva, [&, tva](const QString& e) {
            for (const auto& l : euro.linii) {
                EXPECT_TRUE(e.contains(n(l.pret * curs, 4) + " lei")) << l.pret << "\n" << e.toStdString();
                EXPECT_TRUE(e.contains(n(modGeneral::rotunjeste(l.valoare * curs, 2)) + " lei")) << l.valoare;
                EXPECT_EQ(e.contains(n(modGeneral::rotunjeste(l.tva * curs, 2)) + " lei"), tva) << l.tva;
            }
        });
    }
    text(1, true, [&](const QString& ron) {
        EXPECT_FALSE(ron.contains(n(facturi[0].linii[0].valoare * curs) + " lei")) << ron.toStdString();
    });
    tabelsetari::PreturiRON.scrieText("False");
    text(5, true, [&](const QString& e) {
        EXPECT_FALSE(e.contains(n(modGeneral::rotunjeste(euro.linii[0].valoare * curs, 2)) + " lei"));
    });

    const auto lei = [&](double v) { return n(modGeneral::rotunjeste(v * curs, 2)); };
    const QString totalLei =
        n(modGeneral::rotunjeste(euro.totalValoare * curs, 2) + modGeneral::rotunjeste(euro.totalTva * curs, 2));
    const struct {
        int limba;
        QString curs, defalcare, scutit, cota;
    } limbi[] = {
        {1,
         "Exchange rate 4.9765 lei/EUR: value " + lei(euro.totalValoare) + " lei, VAT " + lei(euro.totalTva) +
             " lei, total to pay " + totalLei + " lei",
         "VAT breakdown by rate:", "VAT exempt: Scutit cu drept de deducere", "VAT rate 9.00 %"},
        {2,
         "Taux de change 4.9765 lei/EUR: valeur " + lei(euro.totalValoare) + " lei, TVA " + lei(euro.totalTva) +
             QString::fromUtf8(" lei, total à payer ") + totalLei + " lei",
         "Ventilation par taux de TVA:", QString::fromUtf8("Exonéré de TVA: Scutit cu drept de deducere"),
         "Taux de TVA 9.00 %"},
    };
    for (const auto& l : limbi) {
        tabelsetari::LimbaDocument.scrieText(QString::number(l.limba));
        text(5, true, [&l](const QString& e) {
            EXPECT_TRUE(e.contains(l.curs)) << l.limba << "\n" << e.toStdString();
            EXPECT_FALSE(e.contains("Curs ")) << l.limba;
        });
        text(6, true, [&l](const QString& c) {
            for (const QString& s : {l.defalcare, l.scutit, l.cota})
                EXPECT_TRUE(c.contains(s)) << l.limba << " " << s.toStdString() << "\n" << c.toStdString();
            for (const char* ro : {"Defalcare", "Scutit de TVA", "Baza"}) EXPECT_FALSE(c.contains(ro)) << ro;
        });
    }
    tabelsetari::LimbaDocument.scrieText("0");
    lot.verifica();
}

// The receipt alone, one or two a page, after each invoice model's title, in the three languages, and
// the envelope: a firm that fills every field, a payer with a two-line name and address, nothing cut.
TEST_F(Paginare, ChitanteSiPlicIntregi) {
    const QStringList primit = {QStringLiteral("Am primit de la"), QStringLiteral("Received from"),
                                QString::fromUtf8("Reçu de")};
    const QString litere = modRapoarte::getSumaInLitere(QStringLiteral("100.00"), true, "RON");
    for (bool doua : {false, true})
        for (const char* model : {"1", "3"})
            for (int limba : {0, 1, 2}) {
                tabelsetari::TiparireChitantaChitanta.scrieText(doua ? "True" : "False");
                tabelsetari::TiparireModelFactura.scrieText(model);
                tabelsetari::LimbaDocument.scrieText(QString::number(limba));
                const std::string caz = std::string(doua ? "doua chitante" : "o chitanta") + " model " + model +
                                        " limba " + std::to_string(limba);
                tipareste(rapoarte::CerereChitanta{rapoarte::Mod::PdfLot, 1, 1},
                          [&, caz, doua, limba](const Tiparit& t) {
                              EXPECT_TRUE(t.neplasate.isEmpty()) << caz << "\n" << descriere(t.neplasate).toStdString();
                              const QString s = QString(t.text).simplified();
                              const int copii = doua ? 2 : 1;
                              EXPECT_EQ(s.count(primit[limba]), copii) << caz << "\n" << t.text.toStdString();
                              EXPECT_EQ(s.count(litere), copii) << caz << "\n" << t.text.toStdString();
                              for (const char* parte : {"Compania Nationala", "Nume Lung SA", "sector 6, Bucuresti",
                                                        "plata in numerar", "Floresti", "250000"})
                                  EXPECT_EQ(s.count(QString::fromLatin1(parte)), copii) << caz << " " << parte;
                              // the e-mail and the web address, broken where they may be
                              EXPECT_EQ(s.count("integral.ro"), 2 * copii) << caz;
                              EXPECT_EQ(t.pagini, 1) << caz;
                          });
            }
    tabelsetari::LimbaDocument.scrieText("0");

    // the envelope: a two-line client name and address on a DL envelope
    frmVizualizareRaport::iesireImprimanta = cale("plic.pdf");
    frmVizualizareRaport::arata(rapoarte::CererePlic{rapoarte::Mod::Tiparire, 1});
    frmVizualizareRaport::iesireImprimanta.clear();
    const bool tiparit = raspunsuri->afisate.isEmpty();
    if (tiparit)
        lot.adauga(cale("plic.pdf"), [](QString plic) {
            plic = plic.simplified().replace(QChar(0xFB01), QLatin1String("fi"));
            for (const QString& parte :
                 {numeFirma, numeClient, QStringLiteral("In atentia: Ion Popescu"),
                  QStringLiteral("Str. Lunga a Tipografilor nr. 123, bl. A4, sc. 2, ap. 45, Cluj-"),
                  QStringLiteral("Napoca Tel.:"), QStringLiteral("Tel.: 0264 123 456"),
                  QStringLiteral("Judet: Bucuresti"), QStringLiteral("Romania")})
                EXPECT_TRUE(plic.contains(parte)) << parte.toStdString() << "\n" << plic.toStdString();
        });
    lot.verifica();  // the receipts' checks too, before a failed envelope stops the test
    ASSERT_TRUE(tiparit) << raspunsuri->ultimulText().toStdString();
    const auto neplasate = frmVizualizareRaport::instanta().neplasate;
    EXPECT_TRUE(neplasate.isEmpty()) << descriere(neplasate).toStdString();
    if (!qEnvironmentVariableIsEmpty("TARVELO_PAGINI"))
        QFile::copy(cale("plic.pdf"), qEnvironmentVariable("TARVELO_PAGINI") + QStringLiteral("/plic.pdf"));
    EXPECT_EQ(paginiPdf(cale("plic.pdf")), 1);
}
