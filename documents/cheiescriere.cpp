#include "documents/cheiescriere.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "documents/documentcompus.h"

namespace scriere {

namespace {

// A pending write the journal answered for in this run, until the operator was told.
struct Lamurita {
    Nelamurita scriere;
    std::optional<modInregistrare::ScriereConfirmata> scrisa;
    bool spusa = false;
};

struct Stare {
    bool citita = false;
    QString fisier;  // the program folder's file it was read from
    QList<Nelamurita> nelamurite;
    QList<Lamurita> lamurite;    // answered for, not yet told
    QSet<QString> cheiLamurite;  // every key answered for in this run: never lent again
    QList<std::pair<QPointer<QObject>, std::function<void()>>> ascultatori;
};
Stare& stare() {
    static Stare s;
    return s;
}

constexpr qint64 marimeMaxima = 1 << 20;  // far more than a desk's pending writes ever are

// One line a write: key, content (hex), database and operation (percent-encoded), separated by tabs. A line that
// does not read so is left out: a damaged file loses that line, never the rest.
QList<Nelamurita> citesteFisier() {
    QList<Nelamurita> r;
    QString motiv;
    const std::optional<QByteArray> continut = citesteFisierObisnuit(nelamurite::fisier(), marimeMaxima, true, &motiv);
    if (!continut) {
        if (QFile::exists(nelamurite::fisier()))
            modErrorHandling::scrieEroare(QStringLiteral("0"), motiv, QStringLiteral("scrieri nelamurite"),
                                          nelamurite::fisier());
        return r;
    }
    static const QRegularExpression cheieValida(QStringLiteral("^[0-9A-Za-z-]{1,36}$"));
    static const QRegularExpression hexValid(QStringLiteral("^([0-9a-f]{2}){0,64}$"));
    for (const QByteArray& linie : continut->split('\n')) {
        const QList<QByteArray> p = linie.split('\t');
        if (p.size() != 4) continue;
        const QString cheie = QString::fromLatin1(p[0]);
        if (!cheieValida.match(cheie).hasMatch() || !hexValid.match(QString::fromLatin1(p[1])).hasMatch()) continue;
        Nelamurita n{cheie, QByteArray::fromHex(p[1]), QString::fromUtf8(QByteArray::fromPercentEncoding(p[2])),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(p[3]))};
        if (n.baza.isEmpty() || n.baza.size() > 4096 || n.operatia.size() > 200) continue;
        bool dubla = false;
        for (const Nelamurita& x : r) dubla = dubla || x.cheie == n.cheie;
        if (!dubla) r.append(n);
    }
    return r;
}

QList<Nelamurita>& nelamuriteIncarcate() {
    Stare& s = stare();
    if (!s.citita || s.fisier != nelamurite::fisier()) {
        // another program folder (a test's) is another desk
        if (s.fisier != nelamurite::fisier()) {
            s.lamurite.clear();
            s.cheiLamurite.clear();
        }
        s.fisier = nelamurite::fisier();
        s.nelamurite = citesteFisier();
        s.citita = true;
    }
    return s.nelamurite;
}

// Written whole under another name and put in place, readable only by the owner; no pending write, no file.
void scrieFisier() {
    const QList<Nelamurita>& n = nelamuriteIncarcate();
    if (n.isEmpty()) {
        QFile::remove(nelamurite::fisier());
        return;
    }
    QByteArray b;
    for (const Nelamurita& x : n)
        b += x.cheie.toLatin1() + '\t' + x.continut.toHex() + '\t' + x.baza.toUtf8().toPercentEncoding() + '\t' +
             x.operatia.toUtf8().toPercentEncoding() + '\n';
    QSaveFile f(nelamurite::fisier());
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !f.commit())
        modErrorHandling::scrieEroare(QStringLiteral("0"), f.errorString(), QStringLiteral("scrieri nelamurite"),
                                      nelamurite::fisier());
}

// Another process of this folder may have changed the file meanwhile: it is read again before a change.
void schimba(const std::function<void(QList<Nelamurita>&)>& f) {
    Stare& s = stare();
    nelamuriteIncarcate();
    s.nelamurite = citesteFisier();
    s.nelamurite.removeIf([&](const Nelamurita& n) { return s.cheiLamurite.contains(n.cheie); });
    s.citita = true;
    f(s.nelamurite);
    scrieFisier();
}

bool esteNelamurita(const QString& cheie) {
    if (cheie.isEmpty()) return false;
    for (const Nelamurita& n : nelamuriteIncarcate())
        if (n.cheie == cheie) return true;
    return false;
}

}  // namespace

void nelamurite::adauga(const Nelamurita& n) {
    if (n.cheie.isEmpty()) return;
    nelamuriteIncarcate();
    stare().cheiLamurite.remove(n.cheie);
    schimba([&](QList<Nelamurita>& l) {
        for (const Nelamurita& x : l)
            if (x.cheie == n.cheie) return;
        l.append(n);
    });
    instaleaza();
}

namespace {
// The journal answered for the key: it is pending no more, and never lent again.
void scoate(const QString& cheie) {
    if (cheie.isEmpty()) return;
    nelamuriteIncarcate();
    stare().cheiLamurite.insert(cheie);
    if (!esteNelamurita(cheie)) return;
    schimba([&](QList<Nelamurita>& l) { l.removeIf([&](const Nelamurita& x) { return x.cheie == cheie; }); });
}

Lamurita* lamurita(const QString& cheie) {
    for (Lamurita& l : stare().lamurite)
        if (l.scriere.cheie == cheie && !l.spusa) return &l;
    return nullptr;
}

QString ceSAFacut(const Lamurita& l) {
    QString o = l.scriere.operatia;
    if (!o.isEmpty()) o[0] = o[0].toUpper();
    if (!l.scrisa) return o + QStringLiteral(" nu s-a facut: o puteti repeta.");
    const modInregistrare::ScriereConfirmata& s = *l.scrisa;
    QString ce;
    if (!s.numar.isEmpty())
        ce = QStringLiteral(" (") + (s.serie.isEmpty() ? QString() : QStringLiteral("seria ") + s.serie + u' ') +
             QStringLiteral("numarul ") + s.numar + u')';
    return o + QStringLiteral(" s-a facut") + ce + QStringLiteral(". Nu se face a doua oara.");
}

// The action that attached has ended: what its own steps did not tell is told in one box, then the windows read.
void spuneLamuritele() {
    Stare& s = stare();
    QStringList randuri;
    for (Lamurita& l : s.lamurite) {
        if (l.spusa) continue;
        l.spusa = true;
        randuri << QStringLiteral("- ") + ceSAFacut(l);
    }
    s.lamurite.removeIf([](const Lamurita& l) { return l.spusa; });
    if (!randuri.isEmpty())
        mesaje::arata(QStringLiteral("Serverul a raspuns pentru ce nu se stia dupa pierderea legaturii:\r\n") +
                          randuri.join(QStringLiteral("\r\n")),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    s.ascultatori.removeIf([](const auto& a) { return !a.first; });
    const auto ascultatori = s.ascultatori;
    for (const auto& [fereastra, f] : ascultatori)
        if (fereastra) f();
}

}  // namespace

QString nelamurite::fisier() { return QDir(folderprogram::cale()).filePath(QStringLiteral("scrieri nelamurite.dat")); }

QList<Nelamurita> nelamurite::toate() { return nelamuriteIncarcate(); }

void nelamurite::reincarca() {
    Stare& s = stare();
    s.citita = false;
    s.fisier.clear();
    s.lamurite.clear();
    s.cheiLamurite.clear();
}

QString identitateBaza() {
    if (!QSqlDatabase::contains(bd::numeConexiune)) return {};
    const QSqlDatabase db = QSqlDatabase::database(bd::numeConexiune, false);
    return db.hostName() + u'/' + QString::number(db.port()) + u':' + db.databaseName();
}

void lamureste(QSqlDatabase db) {
    const QString baza = identitateBaza();
    const QList<Nelamurita> deIntrebat = nelamuriteIncarcate();
    bool raspuns = false;
    for (const Nelamurita& n : deIntrebat) {
        if (n.baza != baza) continue;
        Lamurita l{n, std::nullopt, false};
        try {
            l.scrisa = modInregistrare::scriereConfirmata(n.cheie, db);
        } catch (const std::exception& e) {
            // not answered: it stays pending for the next attach, the action goes on to its own failure
            modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                          modErrorHandling::descriereEroare(e), QStringLiteral("lamureste"), n.cheie);
            break;
        }
        scoate(n.cheie);
        stare().lamurite.append(l);
        raspuns = true;
    }
    if (raspuns) mesaje::laSfarsitulActiunii(spuneLamuritele);
}

void instaleaza() {
    static bool instalat = false;
    if (instalat) return;
    instalat = true;
    bd::laAtasare(lamureste);
}

void laLamurire(QObject* fereastra, std::function<void()> f) {
    stare().ascultatori.append({QPointer<QObject>(fereastra), std::move(f)});
}

namespace {
// The key of a write of `continut` whose outcome the desk does not know yet, or was answered stored and not told.
QString cheieNelamurita(const QByteArray& continut) {
    if (continut.isEmpty()) return {};
    const QString baza = identitateBaza();
    for (const Nelamurita& n : nelamuriteIncarcate())
        if (n.continut == continut && n.baza == baza) return n.cheie;
    for (const Lamurita& l : stare().lamurite)
        if (!l.spusa && l.scrisa && l.scriere.continut == continut && l.scriere.baza == baza) return l.scriere.cheie;
    return {};
}
}  // namespace

QString Cheie::pentru(const QByteArray& continut) {
    // the same write whose outcome is not known yet, from whatever window or road: it is found by its key
    if (const QString k = cheieNelamurita(continut); !k.isEmpty()) {
        m_cheie = k;
        m_continut = continut;
        return m_cheie;
    }
    if (m_cheie.isEmpty() || continut != m_continut || stare().cheiLamurite.contains(m_cheie)) {
        m_cheie = compus::cheieNoua();
        m_continut = continut;
    }
    return m_cheie;
}

void Cheie::scrisa() {
    m_cheie.clear();
    m_continut.clear();
}

bool Cheie::necunoscuta() const {
    if (m_cheie.isEmpty()) return false;
    if (const Lamurita* l = lamurita(m_cheie)) return bool(l->scrisa);
    return esteNelamurita(m_cheie);
}

Cheie& Chei::pentru(const QByteArray& continut) {
    // the stored ones go: a later write of the same content is a new one
    for (auto it = m_chei.begin(); it != m_chei.end();)
        it = it->second.valoare().isEmpty() && it->first != continut ? m_chei.erase(it) : std::next(it);
    Cheie& c = m_chei[continut];
    c.pentru(continut);
    return c;
}

QByteArray amprenta(const compus::DocumentCompus& d) {
    const int tip = compus::codStocat(d);
    // not whether it was sent by a command or by the operator's click: a reversal the list sent and the same one
    // validated in the editor it leaves open are one write
    QVariantList v{tip,       int(d.tip), int(d.mod), d.incarcat.id,     d.taxareInversa, d.numeClient,
                   d.delegat, d.biSeria,  d.biNumar,  d.mijlocTransport, d.numarBon};
    for (const modInregistrare::Coloana& c : modInregistrare::coloaneFactura(d, tip, d.firmaPlatitoare, 0, {}, 0))
        v << QString::fromLatin1(c.nume) << c.valoare;
    for (int i = 0; i < d.linii.size(); ++i) {
        const compus::Linie& l = d.linii.at(i);
        v << int(l.tip) << l.idProdus;
        for (const modInregistrare::Coloana& c : modInregistrare::coloaneLinie(d, l, 0, i + 1, d.firmaPlatitoare))
            v << c.valoare;
    }
    return amprenta(v);
}

QByteArray amprenta(const QVariantList& valori) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    for (const QVariant& v : valori) s << v;
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

bool legaturaPierdutaIn(const std::function<void()>& scrie) {
    try {
        scrie();
    } catch (const EroareConexiune&) {
        return true;  // the commit may have reached the server: the journal says, once out of this catch
    }
    return false;
}

DupaPierdere dupaPierdere(Cheie& cheie, const QString& operatia, const QString& inainte, const QString& dupa) {
    DupaPierdere r;
    const modInregistrare::Verificare v = modInregistrare::verificaDupaPierdere(cheie.valoare());
    // this box (or the caller's "stored before the break") tells the loss: no later step of the action tells it again
    mesaje::puneSemn(mesaje::Semn::LegaturaSpusa);
    switch (v.stare) {
        case modInregistrare::Verificare::Scrisa:
            r.stare = DupaPierdere::Scrisa;
            r.scriere = v.scriere;
            scoate(cheie.valoare());
            cheie.scrisa();
            return r;
        case modInregistrare::Verificare::Nescrisa:
            r.stare = DupaPierdere::Nescrisa;
            // a repeat that was pending is answered for; a first attempt keeps its key, nothing is stored under it
            if (esteNelamurita(cheie.valoare())) scoate(cheie.valoare());
            break;
        case modInregistrare::Verificare::Necunoscuta:
            r.stare = DupaPierdere::Necunoscuta;
            nelamurite::adauga({cheie.valoare(), cheie.continut(), identitateBaza(), operatia});
            break;
    }
    mesaje::arata(inainte + modInregistrare::mesajNescrisa(v, operatia) + dupa, mesaje::Butoane::Ok,
                  mesaje::Icon::Critic);
    return r;
}

std::optional<modInregistrare::ScriereConfirmata> scrisaInainte(Cheie& cheie, QSqlDatabase db) {
    const QString valoare = cheie.valoare();
    std::optional<modInregistrare::ScriereConfirmata> s;
    if (!lamurita(valoare)) {
        if (!esteNelamurita(valoare)) return std::nullopt;
        s = modInregistrare::scriereConfirmata(valoare, db);
        scoate(valoare);
    }
    // answered for at this action's attach (also while asking here): told by the repeat's caller, not again in the
    // attach's box
    if (Lamurita* l = lamurita(valoare)) {
        l->spusa = true;
        s = l->scrisa;
    }
    if (s) cheie.scrisa();
    return s;
}

}  // namespace scriere
