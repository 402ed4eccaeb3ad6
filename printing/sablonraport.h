#pragma once
#include <QDate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class QPagedPaintDevice;

// Report templates: rpt/<name>.dat, an XML file read here. Lengths in millimetres unless told.
//
// <raport nume="rpt_x">
//   <pagina hartie="A4|A5|A3|Letter|DL|C5" latime=".." inaltime=".." orientare="portret|peisaj"
//           sus=".." jos=".." stanga=".." dreapta=".."/>            margins in twips (1440 an inch)
//   <parametru nume="{?idfurnizor}" tip="numar|intreg|data|text|danu" implicit=".."
//              fragment="lista"/>  fragment: the value is SQL text taken only from that fixed list
//   <sursa nume="linii" sql="select ... where idfactura = :idfactura and &amp;optFacturi"/>
//        :name binds the value of {?name}; &amp;name splices the fragment parameter {?name}.
//        Only one SELECT; anything else is refused when the template loads. {inLei(suma, curs)},
//        {inLeiPrinSase(suma, curs)}, {inLeiSase(coloana, curs)}, {inLeiReal(valoare, curs)}: the program's SQL
//        of an amount in lei (core/coduri.h, expresiiSql); {documentNetiparibil(x.)}: its condition of a document
//        whose lei no paper holds (conditiiSql), over facturi's columns after the prefix; written out on loading.
//   <formula nume="@capital" tip="linie|moneda|text|eticheta" eticheta="Capital social: "
//            sursa="firma" camp="capital" sufix=" RON"/>   linie: label, value and suffix, empty
//            without a value (a number 0 is none); eticheta: the label alone, only when the field has
//            a value; moneda: the currency word of a code; text: the label alone
//   <sectiune nume="PHa" tip="antetRaport|antetPagina|detaliu|subsolPagina|subsolRaport"
//             inaltime=".." sursa="linii" vizibil="{?TVA}" repeta="10">   sursa: detail rows (detaliu only);
//             repeta: the part from that height down is repeated atop every page the report goes on to
//     <text nume="Text1" x y latime inaltime aliniere="stanga|centru|dreapta" spatiere="1" vizibil="">
//       <lit font="DejaVu Sans" marime="9" bold="1" italic="0">Factura</lit>
//       <camp sursa="f" nume="numar" format="intreg|zecimale|data" zecimale="2|{?nrZecimale}"
//             formatData="dd.MM.yyyy"/>     sursa omitted: the section's rows; nume="#pagina": page,
//             "#pagini": pages; zecimale: rounded as every amount of the program
//       <param nume="{?serie_factura}"/>  <formula nume="@capital"/>   (runs take lit's font attributes)
//     </text>
//     <linie nume="Line24" x1 y1 x2 y2 grosime=".."/>   <cadru nume x y latime inaltime grosime/>
//     <imagine nume x y latime inaltime sursa="firma" camp="logo"/>      a picture from a blob column
//     <subraport nume="rpt_chitantaM2.dat" x y latime inaltime> <raport>...</raport> </subraport>
//     <subraport nume="rpt_chitantaM2.dat" x y latime inaltime acelasi="1"/>   the same subreport again
//   </sectiune>
// </raport>
// vizibil: "{?p}" (true, non-zero, non-empty), "!{?p}", "{?p}=text" or "{?p}<>text"; a field of a
// source ("{sursa.camp}=2") in place of a parameter; several joined all by " & " or any by " | ".
// Readers are bounded: file size, nesting, number of elements and every length; a bad template is
// refused with its file and the reason (Eroare).
namespace tiparire {

enum class TipParametru { Numar, Intreg, Data, Text, DaNu };
enum class TipSectiune { AntetRaport, AntetPagina, Detaliu, SubsolPagina, SubsolRaport };
enum class Orientare { Portret, Peisaj };

// A SQL fragment with its own bound values (" and judet=?" with the county).
struct Fragment {
    QString sql;
    QVariantList valori;
};

struct Parametru {
    QString nume;  // with braces: "{?idfurnizor}"
    TipParametru tip = TipParametru::Text;
    QString lista;                // fixed list of SQL fragments; empty for an ordinary value
    QVariant implicit;            // the value the template holds
    QVariant valoare;             // current value; invalid when cleared
    QVariantList fragmentValori;  // the bound values of a fragment
    bool areValoare = false;
};

struct Run {
    enum Tip { Literal, Camp, Param, Formula } tip = Literal;
    QString text;   // Literal: the text; Camp: field name; Param: "{?x}"; Formula: "@x"
    QString sursa;  // Camp: data source; empty for the section's rows
    QFont font;
    enum Format { Implicit, Intreg, Zecimale, Data } format = Implicit;
    QString zecimale = QStringLiteral("2");  // a number or a parameter name
    QString formatData = QStringLiteral("dd.MM.yyyy");
};

struct Sablon;

struct Obiect {
    enum Tip { Text, Linie, Cadru, Imagine, Subraport } tip = Text;
    QString nume;
    double x = 0, y = 0, latime = 0, inaltime = 0;  // Linie: x,y to x+latime,y+inaltime
    double grosime = 0.3;
    bool suprimat = false;
    QString vizibil;
    // Text
    QList<Run> runs;
    Qt::Alignment aliniere = Qt::AlignLeft;
    double spatiere = 1.0;
    // Imagine
    QString sursa, camp;
    // Subraport; acelasi: one more place of the subreport of that name above it (filled once, drawn in each)
    std::shared_ptr<Sablon> sub;
    bool acelasi = false;
};

struct Sectiune {
    QString nume;
    TipSectiune tip = TipSectiune::Detaliu;
    double inaltime = 0;
    QString sursa;
    QString vizibil;
    double repeta = -1;  // from this height down, drawn again on every page the report continues on
    QList<Obiect> obiecte;
};

struct Sursa {
    QString nume, sql;
};

struct FormulaDef {
    QString nume;  // "@capital"
    enum Tip { Linie, Moneda, Text, Eticheta } tip = Text;
    QString eticheta, sursa, camp, sufix;
};

struct Pagina {
    double latime = 210, inaltime = 297;  // portrait size
    QString hartie = QStringLiteral("A4");
    Orientare orientare = Orientare::Portret;
    int sus = 567, jos = 567, stanga = 567, dreapta = 567;  // twips
};

struct Sablon {
    QString nume, fisier;
    Pagina pagina;
    QList<Parametru> parametri;
    QList<Sursa> surse;
    QList<FormulaDef> formule;
    QList<Sectiune> sectiuni;
    QString conexiune;   // given by the runner; the data come through the program's connection
    QString imprimanta;  // printer by name; empty: the system's default
    QString titlu;       // the document's name in a PDF's metadata and the print queue; empty: nume
};

// Reads a template; throws Eroare naming the file and the reason.
std::shared_ptr<Sablon> citesteSablon(const QString& fisier);
std::shared_ptr<Sablon> citesteSablonDinText(const QByteArray& xml, const QString& fisier);

// The fixed lists of SQL fragments that fragment parameters accept.
const QHash<QString, QStringList>& listeFragmente();
bool fragmentPermis(const QString& lista, const QString& sql);

}  // namespace tiparire

Q_DECLARE_METATYPE(tiparire::Fragment)
