/*
 * Bridges the program's printer settings and start-up hooks to Qt. A printer's state travels both
 * ways as modImprimanta::Proprietati: proprietati reads it from a QPrinter and aplica writes it to
 * one, with small integer codes in place of Qt's enums. The print dialog uses both, so it opens on
 * the current settings and hands back the changed ones. The scheduled safety copy is only started
 * here; its day is recorded later, from the callback.
 */
#include "options/socluriOptiuni.h"
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include "core/ceas.h"
#include "options/frmSalvari.h"
#include "options/modSalvari.h"
#include "ui/interfatamain.h"

namespace {

// A mode without a code of its own, such as DuplexAuto, gives 0, which aplica takes as "leave the
// printer's mode alone".
int codDuplex(QPrinter::DuplexMode d) {
    switch (d) {
        case QPrinter::DuplexNone:
            return 1;
        case QPrinter::DuplexLongSide:
            return 2;
        case QPrinter::DuplexShortSide:
            return 3;
        default:
            return 0;
    }
}

QPrinter::DuplexMode dinCodDuplex(int c) {
    return c == 2 ? QPrinter::DuplexLongSide : c == 3 ? QPrinter::DuplexShortSide : QPrinter::DuplexNone;
}

modImprimanta::Proprietati proprietati(const QPrinter& p) {
    modImprimanta::Proprietati r;
    r.copii = p.copyCount();
    r.orientare = p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    r.culoare = p.colorMode() == QPrinter::Color ? 2 : 1;
    r.duplex = codDuplex(p.duplex());
    r.tava = 0;
    r.hartie = p.pageLayout().pageSize().windowsId();
    r.calitate = p.resolution();
    return r;
}

void aplica(QPrinter& p, const modImprimanta::Proprietati& r) {
    // Zero for copies, colour, duplex or paper leaves the printer as it is. Orientation has no
    // such value: whatever is not 2 means portrait.
    if (r.copii > 0) p.setCopyCount(r.copii);
    p.setPageOrientation(r.orientare == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (r.culoare) p.setColorMode(r.culoare == 2 ? QPrinter::Color : QPrinter::GrayScale);
    if (r.duplex) p.setDuplex(dinCodDuplex(r.duplex));
    if (r.hartie > 0) p.setPageSize(QPageSize(QPageSize::id(r.hartie)));
}

}  // namespace

QStringList ServiciuImprimanteQt::imprimante() { return QPrinterInfo::availablePrinterNames(); }

QString ServiciuImprimanteQt::imprimantaImplicita() { return QPrinterInfo::defaultPrinterName(); }

std::optional<modImprimanta::Imprimanta> ServiciuImprimanteQt::descrie(const QString& nume) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(nume);
    if (info.isNull()) return std::nullopt;
    QPrinter p(info, QPrinter::HighResolution);
    if (!p.isValid()) return std::nullopt;
    modImprimanta::Imprimanta i;
    i.nume = info.printerName();
    i.driver = info.makeAndModel();
    i.port = info.location();
    i.p = proprietati(p);
    // The printer's own default paper and duplex replace those read from the freshly made
    // QPrinter.
    i.p.hartie = info.defaultPageSize().windowsId();
    i.p.duplex = codDuplex(info.defaultDuplexMode());
    return i;
}

std::optional<modImprimanta::Imprimanta> ServiciuImprimanteQt::dialog(const modImprimanta::Imprimanta& curenta) {
    QPrinter p(QPrinter::HighResolution);
    if (!curenta.nume.isEmpty()) p.setPrinterName(curenta.nume);
    aplica(p, curenta.p);
    QPrintDialog d(&p, parinte);
    d.setWindowTitle(QStringLiteral("Alegeti imprimanta"));
    d.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    modImprimanta::Imprimanta r = curenta;
    r.nume = p.printerName();
    r.p = proprietati(p);
    // proprietati reports the tray as 0, so without this line accepting the dialog would lose the
    // stored one.
    r.p.tava = curenta.p.tava;
    return r;
}

void SocluSalvari::verificaSalvareAutomata() {
    // the scheduled copy runs beside the program; the day is written only after it succeeded
    const QDate azi = ceas::azi();
    if (!modGeneral::salvareScadenta(azi)) return;
    // The callback holds its own copy of azi: a copy that ends after midnight still counts for the
    // day it was due.
    frmSalvari::porneste(
        {}, false, socluri::principala().fereastra(),
        [azi](bool reusita) {
            if (reusita) modGeneral::inregistreazaSalvareProgramata(azi);
        },
        true);
}

void TiparireCuImprimanta::incarcaModeleMail() {
    if (baza) baza->incarcaModeleMail();
}

void TiparireCuImprimanta::incarcaImprimanta() { modGeneral::incarcaImprimanta(); }
