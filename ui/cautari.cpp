/*
 * Reads and adds lookup rows through bd: the blank-named delegate, the edit and delete rights, the
 * VAT rates and the VAT explanations. Results go into the globale flags or into combo boxes whose
 * items carry the row's id as data. selecteazaDupaId searches by that id, so a list must be filled
 * before a row can be selected in it.
 */
#include "ui/cautari.h"
#include <QComboBox>
#include "core/bazadate.h"
#include "core/globale.h"

namespace modGeneral {

int getIdDelegatGol() {
    const QVariant v = bd::scalar(QStringLiteral("select id from delegati where nume=''"));
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

void creeazaDelegatGlobal() {
    // whenever the blank row is missing, not only on an empty table: documents without a delegate need it
    if (getIdDelegatGol() != -1) return;
    bd::executa(QStringLiteral("insert into delegati(idclient,nume,binumar,biseria,mijloctransport,delegati.\"GLOBAL\") "
                               "values(null,'','','','',1)"));
}

void incarcaRestrictii() {
    // Both rights are granted first, so a reload that finds no active row lifts earlier
    // restrictions.
    globale::permiteModificare = true;
    globale::permiteStergere = true;
    bd::Interogare q(QStringLiteral("select modificare,stergere from restrictii where activ=1"));
    if (!q.next()) return;
    if (q.intreg(QStringLiteral("modificare")) == 1) globale::permiteModificare = false;
    if (q.intreg(QStringLiteral("stergere")) == 1) globale::permiteStergere = false;
}

void incarcaComboCoteTVA(QComboBox* combo) {
    bd::Interogare q(QStringLiteral("select * from cotetva order by cota asc"));
    combo->clear();
    while (q.next()) {
        const double c = q.numar(QStringLiteral("cota"));
        // A whole rate shows no decimals, others show two: 19.0 gives "19", 5.5 gives "5.50".
        combo->addItem(QString::number(c, 'f', c == static_cast<long long>(c) ? 0 : 2), q.valoare(QStringLiteral("id")).toInt());
    }
}

bool existaCotaTVA(int cota) {
    bd::Interogare q(QStringLiteral("select * from cotetva where cota=?"), {cota});
    return q.next();
}

// An id not in the list leaves the selection as it was; among duplicates the last one wins.
void selecteazaDupaId(QComboBox* combo, int id) {
    if (!combo) return;
    int gasit = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == id) gasit = i;
    if (gasit >= 0) combo->setCurrentIndex(gasit);
}

void initializeazaGeneratorExplicatii() {
    // A step of 0 reads the generator without advancing it. Once set to 6, the next id handed out
    // is 7.
    if (bd::scalar(QStringLiteral("SELECT GEN_ID( GEN_EXPLICATIITVA_ID, 0 ) FROM RDB$DATABASE")).toLongLong() == 0)
        bd::executa(QStringLiteral("set generator gen_explicatiitva_id to 6"));
}

void adaugaExplicatieTVA(QString& text, bool pentruCatalog, QComboBox* listaEditor, QComboBox* listaCatalog) {
    const QString cauta = QStringLiteral("select id from explicatiitva where denumire=?");
    if (bd::scalar(cauta, {text}).isValid()) return;
    initializeazaGeneratorExplicatii();
    bd::executa(QStringLiteral("insert into explicatiitva(id,denumire) values (gen_id(gen_explicatiitva_id,1),?)"), {text});
    // The id is read back by the text, since the insert returns none here.
    const int id = bd::scalar(cauta, {text}).toInt();
    if (listaEditor) listaEditor->addItem(text, id);
    if (pentruCatalog) {
        if (listaCatalog) listaCatalog->addItem(text, id);
        selecteazaDupaId(listaCatalog, id);
    } else {
        selecteazaDupaId(listaEditor, id);
    }
}

}  // namespace modGeneral
