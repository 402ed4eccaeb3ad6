#include "documents/cheiescriere.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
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

QByteArray amprenta(const QVariantList& valori) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    for (const QVariant& v : valori) s << v;
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

DupaPierdere dupaPierdere(Cheie& cheie, const QString& operatia) {
    DupaPierdere r;
    const modInregistrare::Verificare v = modInregistrare::verificaDupaPierdere(cheie.valoare());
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
    mesaje::arata(modInregistrare::mesajNescrisa(v, operatia), mesaje::Butoane::Ok, mesaje::Icon::Critic);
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
