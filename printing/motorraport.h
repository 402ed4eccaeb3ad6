#pragma once
#include <QDate>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include "core/fisierobisnuit.h"
#include "printing/sablonraport.h"

class QPagedPaintDevice;
class QPainter;

// The report engine: a template opened as a report, its parameters filled, laid out page by page
// onto any paged device (the preview, a printer, a PDF file). Widget-free; printing on a QPrinter is
// done by the windows library (frmVizualizareRaport).
namespace tiparire {

// A field element of a text object, taken by its 1-based index in text order.
class ElementText {
public:
    ElementText(Run* r) : r_(r) {}
    QString nume() const { return r_->text; }
    void seteazaFont(const QFont& f) { r_->font = f; }
    // day, month, year formats as in "dd", "MM", "yyyy"; separators between them
    void seteazaFormatData(const QString& zi, const QString& sep1, const QString& luna, const QString& sep2,
                           const QString& an);
    void seteazaFormatIntreg() { r_->format = Run::Intreg; }
    void seteazaFormatZecimale(int zecimale) {
        r_->format = Run::Zecimale;
        r_->zecimale = QString::number(zecimale);
    }

private:
    Run* r_;
};

// A text object of a report, found by section and name.
class ObiectText {
public:
    ObiectText(Obiect* o) : o_(o) {}
    void seteazaFont(const QFont& f);
    void seteazaText(const QString& text);  // one literal run, the field elements dropped
    QString text() const;                   // literal text with "{camp}", "{?param}", "{@formula}"
    void seteazaSpatiere(double multiplu) { o_->spatiere = multiplu; }
    void seteazaVizibil(const QString& conditie) { o_->vizibil = conditie; }  // "" always shown
    // "{sursa.camp}", "{?param}" or "{@formula}" inserted at a character position of text()
    void adaugaElement(const QString& referinta, int pozitie);
    int numarElemente() const;
    ElementText element(int index);  // 1-based; throws when out of range

private:
    Obiect* o_;
};

// What a laid-out report could not show whole: a text whose content needs more room than a page
// leaves it (Taiat), rows not drawn (RandNedesenat), two texts of one band whose letters touch or
// overlap (Suprapus).
struct Neplasat {
    enum Motiv { Taiat, RandNedesenat, Suprapus } motiv = Taiat;
    QString raport, sectiune, obiect, text;
    int pagina = 0;
    double necesar = 0, primit = 0;  // mm
    QString descriere() const;
};

// A text as the layout placed it: its box on its page and its value as broken into lines, each line with
// the width its letters take. For the checks of a template's columns.
struct TextPlasat {
    int pagina = 0;
    QString raport, obiect;
    QRectF caseta;  // mm on the page's printable area
    Qt::Alignment aliniere;
    QStringList linii;
    QList<double> latimi;  // mm
    double scara = 1;      // the share of its template's size it was laid out at
};

// The width in mm the layout gives `text` on one line in `font`: what a box must hold for it not to break.
double latimeText(const QString& text, const QFont& font);
// A text holding a number field (format "intreg" or "zecimale") that its box would break inside a word is laid out
// smaller, at the largest size that keeps every word whole, down to this share of its template's size.
constexpr double scaraMinimaNumar = 2.0 / 3;

struct Asezare;  // a report laid out on pages

class Raport {
public:
    // Operation 1: opens a template file (read once into memory; the file is not kept open).
    static Raport deschide(const QString& fisier);
    explicit Raport(std::shared_ptr<Sablon> s) : s_(std::move(s)) {}

    const Sablon& sablon() const { return *s_; }
    QString nume() const { return s_->nume; }

    // Operation 2: the connection text. The data always come through the program's connection.
    void seteazaConexiune(const QString& conexiune) {
        asezare_.reset();
        s_->conexiune = conexiune;
    }

    // Operation 3: parameter fields by position.
    int numarParametri() const { return int(s_->parametri.size()); }
    QString numeParametru(int i) const;
    void stergeValoare(int i);  // current value and range cleared
    void adaugaValoare(int i,
                       const QVariant& valoare);    // converted to the field's kind; throws when it does not convert
    void adaugaFragment(int i, const Fragment& f);  // a fragment field with its bound values
    // By exact name (letter case included); false when the template has no such field.
    bool seteazaParametru(const QString& nume, const QVariant& valoare);
    QVariant valoareParametru(const QString& nume) const;  // current, else the template's

    // Operation 4: a subreport by name; throws when the template has none.
    Raport subraport(const QString& nume);
    QStringList subrapoarte() const;

    // Operation 5: hides (or shows) a report object found by section and name; throws when absent.
    void seteazaSuprimat(const QString& sectiune, const QString& obiect, bool suprimat);
    // Operation 9: a text object by section and name; a formula's text by name.
    ObiectText obiectText(const QString& sectiune, const QString& obiect);
    void seteazaFormula(const QString& nume, const QString& text);

    // Operation 6: page setup.
    Orientare orientare() const { return s_->pagina.orientare; }
    void seteazaOrientare(Orientare o) {
        asezare_.reset();
        s_->pagina.orientare = o;
    }
    void seteazaMargini(int susTwips, int josTwips, int stangaTwips, int dreaptaTwips);
    void seteazaImprimanta(const QString& nume) { s_->imprimanta = nume; }
    QString imprimanta() const { return s_->imprimanta; }
    // The name of what it shows ("Factura seria A nr. 12"): the PDF's title and the print job's name.
    void seteazaTitlu(const QString& titlu) { s_->titlu = titlu; }
    QString titlu() const { return s_->titlu.isEmpty() ? s_->nume : s_->titlu; }
    void seteazaHartie(const QString& hartie);  // "A4", "A5", "A3", "Letter", "DL", "C5"
    QPageLayout asezarePagina() const;

    // Lays the report out onto a paged device whose page layout it sets; returns the number of pages.
    // Texts grow to what they need and push down what stands below them; a band that does not fit
    // goes to the next page, where the page headers (and the repeated headers of a subreport that
    // continues there) are drawn again. What could not be placed goes to neplasate.
    int deseneaza(QPagedPaintDevice& dispozitiv, QList<Neplasat>* neplasate = nullptr) const;
    // The layout alone, on the report's own page: what it could not place (empty when all is shown).
    QList<Neplasat> neplasate() const;
    // The texts of the layout on the report's own page, in page order.
    QList<TextPlasat> textePlasate() const;
    // Operation 8: export to a PDF file, without asking; throws on failure. A file the operator saves waits for the
    // disk (PeDisc::Da); one handed on at once or made again at will (a mail's attachment, a batch's PDF) need not.
    void exportaPdf(const QString& fisier, QList<Neplasat>* neplasate = nullptr, PeDisc peDisc = PeDisc::Da) const;

    // From now on the report keeps the pages it lays out: the preview, then its PDF and its print draw
    // them again, neither reading nor laying out anew, while the page height stays the same. A change
    // made through the report drops them.
    void pastreazaAsezarea() { pastreaza_ = true; }
    // A field of a source's first row as the kept layout read it (a statement's totals); invalid when no layout is
    // kept or it did not read that source.
    QVariant campCitit(const QString& sursa, const QString& camp) const;
    // Layouts made in this process (a drawing of kept pages makes none).
    static int asezari();

private:
    std::shared_ptr<const Asezare> asezareaPentru(double inaltimePagina) const;

    std::shared_ptr<Sablon> s_;
    bool pastreaza_ = false;
    mutable std::shared_ptr<const Asezare> asezare_;
};

}  // namespace tiparire
