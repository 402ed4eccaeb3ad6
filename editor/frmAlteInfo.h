#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Alte informatii factura": the document's extra text, with one standard text kept in
// "alteInformatiiFactura.txt" beside the program. Every way of closing keeps what the box holds.
class frmAlteInfo : public QDialog {
    Q_OBJECT
public:
    static constexpr int maxCaractere = 2400;
    explicit frmAlteInfo(const QString& text, QWidget* parinte = nullptr);

    QString text() const;
    void AfisareCaractereDisponibile();
    // Both leave the box and the file as they were when the file cannot be read or written; false then.
    bool incarcaDinFisier();
    bool salveazaInFisier();
    static QString caleFisier();

    QPlainTextEdit* txtAlteInfo;
    QLabel* lblCaractereDisponibile;
    QPushButton* cmdIncarca;
    QPushButton* cmdSalveaza;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
