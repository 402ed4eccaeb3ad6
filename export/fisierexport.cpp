#include "export/fisierexport.h"
#include "core/eroare.h"
#include "core/numere.h"

bool codeazaAnsi(const QString& text, QByteArray& iesire, QString* lipsa) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 128) {
            iesire += (u == '\r' || u == '\n') ? ' ' : char(u);
            continue;
        }
        int cod = 63;
        switch (u) {
            case 0x0219:
                cod = 0xBA;
                break;  // ș as ş
            case 0x021B:
                cod = 0xFE;
                break;  // ț as ţ
            case 0x0218:
                cod = 0xAA;
                break;  // Ș as Ş
            case 0x021A:
                cod = 0xDE;
                break;  // Ț as Ţ
            case 0x2028:
            case 0x2029:
            case 0x0085:
                cod = ' ';
                break;  // line breaks of other kinds
            default:
                cod = c.isSurrogate() ? 63 : modGeneral::codAnsi(c);
        }
        if (cod == 63) {
            if (lipsa) {
                const bool pereche = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
                *lipsa = pereche ? text.mid(i, 2) : QString(c);
            }
            return false;
        }
        iesire += char(cod);
    }
    return true;
}

FisierExport::FisierExport(const QString& cale) : f_(cale) {
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Eroare(eroare::AccesFisier,
                     QStringLiteral("Nu se poate scrie fisierul ") + cale + QStringLiteral(": ") + f_.errorString());
    lungimeInitiala_ = f_.size();
    tampon_.reserve(1 << 16);
}

FisierExport::~FisierExport() {
    if (f_.isOpen()) {
        // an error is on its way: write what was buffered, quietly
        f_.write(tampon_);
        f_.close();
    }
}

void FisierExport::linie(const QString& text) {
    QString lipsa;
    if (!codeazaAnsi(text, tampon_, &lipsa)) {
        const uint punct = lipsa.size() == 2 ? QChar::surrogateToUcs4(lipsa[0], lipsa[1]) : lipsa[0].unicode();
        const QString cod =
            QStringLiteral("U+") + QString::number(punct, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        throw Eroare(eroare::FaraNumar, QStringLiteral("Exportul s-a oprit la ") + inregistrare_ +
                                            QStringLiteral(": caracterul \"") + lipsa + QStringLiteral("\" (") + cod +
                                            QStringLiteral(") nu exista in setul de caractere al fisierelor "
                                                           "WinMentor (windows-1250). Corectati textul si "
                                                           "exportati din nou."));
    }
    tampon_ += "\r\n";
    if (tampon_.size() >= (1 << 16)) goleste();
}

void FisierExport::goleste() {
    if (tampon_.isEmpty()) return;
    if (f_.write(tampon_) != tampon_.size())
        throw Eroare(eroare::AccesFisier, QStringLiteral("Nu se poate scrie fisierul ") + f_.fileName() +
                                              QStringLiteral(": ") + f_.errorString());
    scrise_ += tampon_.size();
    tampon_.clear();
}

void FisierExport::inchide() {
    if (!f_.isOpen()) return;
    goleste();
    f_.close();
}
