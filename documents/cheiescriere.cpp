#include "documents/cheiescriere.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include "core/eroare.h"
#include "core/mesaje.h"
#include "documents/documentcompus.h"

namespace scriere {

QString Cheie::pentru(const QByteArray& continut) {
    if (m_cheie.isEmpty() || continut != m_continut) {
        m_cheie = compus::cheieNoua();
        m_continut = continut;
        m_necunoscuta = false;
    }
    return m_cheie;
}

void Cheie::scrisa() {
    m_cheie.clear();
    m_continut.clear();
    m_necunoscuta = false;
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
    QVariantList v{tip,       int(d.tip), int(d.mod), d.incarcat.id,     d.taxareInversa, d.numeClient,
                   d.delegat, d.biSeria,  d.biNumar,  d.mijlocTransport, d.numarBon,      d.automat};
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
            cheie.scrisa();
            return r;
        case modInregistrare::Verificare::Nescrisa:
            r.stare = DupaPierdere::Nescrisa;
            cheie.seteazaNecunoscuta(false);
            break;
        case modInregistrare::Verificare::Necunoscuta:
            r.stare = DupaPierdere::Necunoscuta;
            cheie.seteazaNecunoscuta(true);
            break;
    }
    mesaje::arata(inainte + modInregistrare::mesajNescrisa(v, operatia) + dupa, mesaje::Butoane::Ok,
                  mesaje::Icon::Critic);
    return r;
}

std::optional<modInregistrare::ScriereConfirmata> scrisaInainte(Cheie& cheie, QSqlDatabase db) {
    if (!cheie.necunoscuta()) return std::nullopt;
    std::optional<modInregistrare::ScriereConfirmata> s = modInregistrare::scriereConfirmata(cheie.valoare(), db);
    if (s)
        cheie.scrisa();
    else
        cheie.seteazaNecunoscuta(false);  // nothing stored under it: the repeat is a first attempt
    return s;
}

}  // namespace scriere
