#include "editor/frmAlteInfo.h"
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/mesaje.h"
#include "core/numere.h"

namespace {
const QString numeFisier = QStringLiteral("alteInformatiiFactura.txt");

QByteArray laAnsi(const QString& text) {
    QByteArray b;
    b.reserve(text.size());
    for (QChar c : text) b.append(char(modGeneral::codAnsi(c)));
    return b;
}
QString dinAnsi(const QByteArray& b) {
    QString s;
    s.reserve(b.size());
    for (char c : b) s.append(modGeneral::caracterAnsi(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

frmAlteInfo::frmAlteInfo(const QString& text, QWidget* parinte) : QDialog(parinte) {
    setObjectName(QStringLiteral("frmAlteInfo"));
    setWindowTitle(QStringLiteral("Alte informatii factura"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    txtAlteInfo = new QPlainTextEdit(this);
    txtAlteInfo->setObjectName(QStringLiteral("txtAlteInfo"));
    txtAlteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAlteInfo->installEventFilter(this);
    lblCaractereDisponibile = new QLabel(this);
    lblCaractereDisponibile->setObjectName(QStringLiteral("lblCaractereDisponibile"));
    cmdIncarca = new QPushButton(QStringLiteral("Incarca"), this);
    cmdIncarca->setObjectName(QStringLiteral("cmdIncarca"));
    cmdSalveaza = new QPushButton(QStringLiteral("Salveaza"), this);
    cmdSalveaza->setObjectName(QStringLiteral("cmdSalveaza"));
    v->addWidget(txtAlteInfo);
    auto* h = new QHBoxLayout;
    h->addWidget(lblCaractereDisponibile, 1);
    h->addWidget(cmdIncarca);
    h->addWidget(cmdSalveaza);
    v->addLayout(h);
    resize(520, 320);
    setFixedSize(size());
    txtAlteInfo->setPlainText(text);
    AfisareCaractereDisponibile();
    connect(txtAlteInfo, &QPlainTextEdit::textChanged, this, [this] { AfisareCaractereDisponibile(); });
    connect(cmdIncarca, &QPushButton::clicked, this, [this] {
        incarcaDinFisier();
        AfisareCaractereDisponibile();
    });
    connect(cmdSalveaza, &QPushButton::clicked, this, [this] {
        if (salveazaInFisier()) accept();
    });
}

QString frmAlteInfo::text() const {
    return txtAlteInfo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void frmAlteInfo::AfisareCaractereDisponibile() {
    lblCaractereDisponibile->setText(QStringLiteral("Caractere disponibile: ") +
                                     QString::number(maxCaractere - text().size()) + QStringLiteral("/2400."));
}

bool frmAlteInfo::eventFilter(QObject* o, QEvent* e) {
    if (o == txtAlteInfo && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            accept();
            return true;
        }
        // no typed character beyond the limit; a longer text loaded or stored is shown whole
        const bool caracter = !k->text().isEmpty() && k->text().at(0).isPrint();
        const bool linieNoua = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if ((caracter || linieNoua) && !txtAlteInfo->textCursor().hasSelection()) {
            const int adaugate = linieNoua ? 2 : int(k->text().size());
            if (text().size() + adaugate > maxCaractere) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

QString frmAlteInfo::caleFisier() { return folderprogram::cale() + QLatin1Char('/') + numeFisier; }

bool frmAlteInfo::incarcaDinFisier() {
    if (!QFileInfo::exists(caleFisier()) && !QFileInfo(caleFisier()).isSymLink()) return true;
    // an ordinary file only (a FIFO or a device would never end), and no more than the box holds:
    // one byte a character, the line break after the last line and the spaces trimmed at both ends
    // aside, a longer file is cut at the box's limit
    bool intreg = false;
    const auto continut = citesteFisierObisnuit(caleFisier(), maxCaractere + 2, false, nullptr, &intreg);
    if (!continut) {
        mesaje::arata(QStringLiteral("Fisierul ") + numeFisier + QStringLiteral(" nu poate fi citit!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return false;
    }
    QString s = dinAnsi(*continut);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // read line by line: the break after the last line ends it, it adds no empty line
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    // spaces at both ends go, line breaks stay
    int a = 0, b = int(s.size());
    while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
    s = s.mid(a, b - a);
    if (!intreg) {
        // the box counts a line break as two characters
        while (!s.isEmpty() && s.size() + s.count(QLatin1Char('\n')) > maxCaractere) s.chop(1);
        mesaje::arata(QStringLiteral("Fisierul ") + numeFisier + QStringLiteral(" are mai mult de ") +
                          QString::number(maxCaractere) + QStringLiteral(" caractere: s-au incarcat primele ") +
                          QString::number(s.size() + s.count(QLatin1Char('\n'))) + QStringLiteral("."),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    }
    txtAlteInfo->setPlainText(s);
    return true;
}

bool frmAlteInfo::salveazaInFisier() {
    // the old file stays whole until the new one is written; a link at the name is replaced, never written through
    const QString cale = caleFisier();
    if (!scrieFisierIntreg(cale, laAnsi(text() + QStringLiteral("\r\n")),
                           permisiuniDePastrat(cale, permisiuniImplicite))) {
        mesaje::arata(QStringLiteral("Fisierul ") + numeFisier + QStringLiteral(" nu poate fi scris!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return false;
    }
    return true;
}
