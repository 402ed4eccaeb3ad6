#pragma once
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAbstractItemModel;
class QDialog;
class QTableWidget;

// Window helpers for tests: answering a modal window a click opens, reading grids as text.
namespace ferestre {

// Watches for the next modal window (QApplication::activeModalWidget) and runs `actiune` on it once
// it shows and is active, e.g. to fill it and close it; set it up before the click that opens the window.
// Gives up after limitaMs; aRulat() tells whether it met the window.
class SoferModal : public QObject {
public:
    explicit SoferModal(std::function<void(QWidget*)> actiune, int limitaMs = 5000);
    bool aRulat() const { return aRulat_; }
    QString titlu() const { return titlu_; }  // the window's title, when met

private:
    std::function<void(QWidget*)> actiune_;
    QTimer cronometru_;
    int ramas_;
    bool aRulat_ = false;
    QString titlu_;
};

// Runs the modal window `f` as the operator meets it: opened with exec(), `pasi` done on it once it shows and is
// active, then closed as Esc closes it (reject; a window that stays, a question answered No, is closed as cancelled),
// and what its caller's exec() does after that done. False when it never showed within limitaMs (it is closed then).
bool ruleaza(QDialog& f, const std::function<void()>& pasi = {}, int limitaMs = 60000);

// The offscreen platform's screen made this size for the object's life, then as it was (a box measures the screen it
// shows on). Skips nothing: with another platform the screen stays as it is, and `aplicat()` says so.
class EcranTest {
public:
    explicit EcranTest(QSize marime);
    ~EcranTest();
    EcranTest(const EcranTest&) = delete;
    EcranTest& operator=(const EcranTest&) = delete;
    bool aplicat() const { return aplicat_; }

private:
    QByteArray inainte_;  // the configuration as JSON
    bool aplicat_ = false;
};

// The text of a cell ("" for an empty or missing one) and whole rows, of a QTableWidget or any model.
QString celula(const QTableWidget* t, int rand, int coloana);
QStringList rand(const QTableWidget* t, int rand);
QList<QStringList> celule(const QTableWidget* t);
QList<QStringList> celule(const QAbstractItemModel* m);
QStringList antete(const QTableWidget* t);

// Every caption of the window's shown buttons, check and option buttons, one-line labels and table
// headers (bold, as a selected row shows them) that is wider than the room its control gives it, as
// "object name: text (text width > room)".
QStringList legendeTaiate(const QWidget* fereastra);

}  // namespace ferestre
