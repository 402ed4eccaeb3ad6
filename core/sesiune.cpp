#include "core/sesiune.h"
#include "core/mesaje.h"

void Sesiune::seteazaFirma(const Firma& f) {
    firma_ = f;
    emit firmaSchimbata();
}

void Sesiune::golesteFirma() {
    if (!firma_) return;
    firma_.reset();
    emit firmaSchimbata();
}

int Sesiune::faraFirmaActiva() const {
    if (areFirma()) return 0;
    mesaje::arata(QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!"),
                  mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    return 1;
}

void Sesiune::seteazaUtilizator(const globale::DateUtilizator& u) {
    utilizator_ = u;
    emit utilizatorSchimbat();
}

void Sesiune::seteazaDrepturi(bool modificare, bool stergere) {
    permiteModificare_ = modificare;
    permiteStergere_ = stergere;
    emit drepturiSchimbate();
}

void Sesiune::seteazaModLucru(ModLucru m) {
    if (m == mod_) return;
    mod_ = m;
    emit modLucruSchimbat();
}

namespace {
Sesiune*& instalata() {
    static Sesiune* s = nullptr;
    return s;
}
}  // namespace

Sesiune& sesiune() {
    if (instalata()) return *instalata();
    static Sesiune implicita;
    return implicita;
}

void instaleazaSesiune(Sesiune* s) { instalata() = s; }
