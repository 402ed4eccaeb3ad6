/*
 * Looks up a company by its fiscal code: the code is cut to digits, put into a request address,
 * fetched by a GET that keeps events running, decoded to text and parsed into a DateClient.
 * preiaDateFirma drives these steps in that order; it shows a message for a missing server
 * address, a failed request or a malformed reply, and hands back an empty record whenever no
 * usable data came. The functions share two process-wide values, the flag of a waiting lookup and
 * the time limit. The flag matters because the wait runs pending events, through which a second
 * lookup can be started.
 */
#include "partners/modFirmaOnline.h"
#include <QStringDecoder>
#include <QUrlQuery>
#include "core/clepsidra.h"
#include "core/http.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"

namespace modFirmaOnline {

namespace {
bool& cerereInCurs() {
    static bool c = false;
    return c;
}
int& limitaMs() {
    static int ms = timpLimitaImplicitMs;
    return ms;
}

// The columns the record's texts go into (clienti and furnizori alike): a longer value is no company data.
constexpr int lungimeDenumire = 200;
constexpr int lungimeSediu = 250;
constexpr int lungimeJudet = 50;
constexpr int lungimeNrRegCom = 30;
constexpr int lungimeTelefon = 50;
}  // namespace

QUrl adresaCerere(const QString& baza, const QString& cifre, int c) {
    QString b = baza.trimmed();
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    QUrl url(b + QStringLiteral("/firma.php"), QUrl::StrictMode);
    // An empty setting leaves just "/firma.php", which has no host and is refused here. A base
    // with its own "?" or "#" would swallow the appended path into its query or fragment, so it is
    // refused too.
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")) || url.hasQuery() || url.hasFragment())
        return {};
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("cod"), cifre);
    q.addQueryItem(QStringLiteral("c"), QString::number(c));
    url.setQuery(q);
    return url;
}

QString cifreCod(const QString& cod) {
    QString cifre;
    // The comparison takes ASCII digits alone, so separators inside the code drop out: "12 34-5"
    // becomes "12345".
    for (QChar ch : modGeneral::extrageDinPrimaCifra(cod))
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) cifre += ch;
    return cifre;
}

bool inCurs() { return cerereInCurs(); }
void seteazaTimpLimita(int ms) { limitaMs() = ms > 0 ? ms : timpLimitaImplicitMs; }
int timpLimita() { return limitaMs(); }

Descarcare descarca(const QUrl& url, QByteArray& corp, QString* motiv) {
    corp.clear();
    http::Optiuni o;
    o.timpLimitaMs = timpLimita();
    o.marimeMaxima = marimeMaximaRaspuns;
    o.cuEvenimente = true;
    const http::Raspuns r = http::get(url.toString(QUrl::FullyEncoded), o);
    // The first reason found is kept: a transport error, then an HTTP status, then the size. corp
    // was emptied at the start and stays empty on failure.
    QString eroare = r.eroare;
    if (eroare.isEmpty() && !r.ok()) eroare = QStringLiteral("raspuns HTTP ") + QString::number(r.stare);
    if (eroare.isEmpty() && r.corp.size() > marimeMaximaRaspuns) eroare = http::eroareMarime;
    if (!eroare.isEmpty()) {
        if (motiv) *motiv = eroare;
        return Descarcare::Eroare;
    }
    corp = r.corp;
    if (motiv) motiv->clear();
    return Descarcare::Primit;
}

QString decodeaza(const QByteArray& corp) {
    // Stateless makes a multi-byte sequence cut off at the end count as an error; otherwise the
    // decoder would wait for more bytes and report nothing.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(corp);
    if (!utf8.hasError()) return text;
    QString ansi;
    ansi.reserve(corp.size());
    for (char b : corp) ansi += modGeneral::caracterAnsi(static_cast<unsigned char>(b));
    return ansi;
}

Parsare parseaza(const QString& corp, const QString& cifre, DateClient& rezultat) {
    rezultat = DateClient{};
    static const QString sfarsit = QStringLiteral("<br>");
    QStringList piese;
    qsizetype pozitie = 0;
    // Two neighbouring "<br>" give no piece, and text after the last "<br>" is ignored:
    // "1:AB<br><br>2:CD<br>x" yields "AB" and "CD".
    while (true) {
        const qsizetype gasit = corp.indexOf(sfarsit, pozitie);
        if (gasit < 0) break;
        if (gasit > pozitie) {
            const QString piesa = corp.mid(pozitie, gasit - pozitie);
            if (piesa.size() < 2) return Parsare::Eronat;
            if (piese.size() == pieseMaxime) return Parsare::Eronat;
            piese.append(piesa.mid(2));
        }
        pozitie = gasit + sfarsit.size();
    }
    if (piese.size() != 6) return Parsare::Inutilizabil;
    if (piese[0].size() > lungimeDenumire || piese[1].size() > lungimeSediu || piese[2].size() > lungimeJudet ||
        piese[3].size() > lungimeNrRegCom || piese[4].size() > lungimeTelefon)
        return Parsare::Eronat;

    DateClient d;
    QString denumire = modGeneral::schimbaMajuscule(piese[0], QStringLiteral("title"));
    d.denumire = modGeneral::curataText(denumire);
    QString sediu = piese[1];
    d.sediu = modGeneral::schimbaMajuscule(modGeneral::curataText(sediu), QStringLiteral("title"));
    QString judet = modGeneral::schimbaMajuscule(piese[2], QStringLiteral("title"));
    // "Municipiul" with no town after it names no county
    if (judet.trimmed() == QLatin1String("Municipiul")) return Parsare::Eronat;
    d.judet = modClienti::eliminaMunicipiul(judet);
    d.nrregcom = piese[3];
    d.telefon = piese[4];
    // The comparison with "DA" is exact: digits 123 become "RO123" for a VAT payer and stay "123"
    // for any other text.
    d.cif = piese[5] == QLatin1String("DA") ? QStringLiteral("RO") + cifre : cifre;
    // The record is handed over only here, so every earlier return leaves rezultat empty.
    rezultat = d;
    return Parsare::Bun;
}

}  // namespace modFirmaOnline

namespace modClienti {

DateClient preiaDateFirma(QString& cod, int c) {
    using namespace modFirmaOnline;
    // The caller's text is replaced by its digits even when no request follows.
    cod = cifreCod(cod);
    DateClient gol;
    // No code, no connection found at start-up, or a lookup still waiting: nothing is sent or said.
    if (cod.isEmpty() || !sesiune().conectatInternet() || inCurs()) return gol;
    const QUrl url = adresaCerere(tabelsetari::AdresaFirmaOnline.text(), cod, c);
    if (url.isEmpty()) {
        mesaje::arata(
            QStringLiteral("Preluarea datelor firmei de pe Internet nu este disponibila: adresa serverului nu "
                           "este configurata."),
            mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return gol;
    }
    QByteArray corp;
    Descarcare d;
    {
        const Clepsidra clepsidra;
        // Set before the wait and cleared after it, since preiaDateFirma can be entered again from
        // an event that runs inside descarca.
        cerereInCurs() = true;
        d = descarca(url, corp);
        cerereInCurs() = false;
    }
    DateClient rezultat;
    // Inutilizabil passes this test on purpose of the enum's rule: the empty record is returned
    // without a message.
    if (d != Descarcare::Primit || parseaza(decodeaza(corp), cod, rezultat) == Parsare::Eronat) {
        mesaje::arata(QStringLiteral("Eroare de conectare la server!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return gol;
    }
    return rezultat;
}

}  // namespace modClienti
