#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The controls the editors build the same way, and the marks of the online company lookup.
namespace controale {

// Paints a combo box's field with `culoare`; nullptr gives it back the application's colours.
void puneFundal(QComboBox* combo, const QColor* culoare);

// A one-line box named `nume`; lungime > 0 bounds its text.
QLineEdit* caseta(QWidget* parinte, const char* nume, int lungime = 0);
// As caseta, its text aligned to the right (series and numbers).
QLineEdit* casetaDreapta(QWidget* parinte, const char* nume, int lungime = 0);
// A multi-line box named `nume` of the given height in which Tab moves on; lungime > 0 bounds its
// text (cut at the end as it is typed or pasted).
QPlainTextEdit* casetaMultipla(QWidget* parinte, const char* nume, int inaltime, int lungime = 0);
// The least width at which a box shows `text` whole in its font (frame and margins by its style): for the
// boxes that show a value the user does not type, a date or a caption.
int latimePentruText(const QLineEdit* caseta, const QString& text);

// A button named `nume` that Enter does not press by default; aldin makes its caption bold.
QPushButton* buton(QWidget* parinte, const QString& text, const char* nume, bool aldin = false);

// The red bold line named `lblNecitita` a window shows, hidden until then, when a read of its own failed: no blank
// window that looks like a firm without documents.
QLabel* etichetaNecitita(QWidget* parinte, const QString& text = {});

// The found and not-found marks beside a fiscal code.
QPixmap imagineGasit();
QPixmap imagineNegasit();
// Which mark a label shows.
enum class Marcaj { Nimic, Gasit, Negasit };
void arataMarcaj(QLabel* eticheta, Marcaj m);

// The values of a window's input controls (boxes, lists, check and option buttons, spin and date
// boxes, what is ticked or selected in list widgets) in a fixed order: taken when an editor window shows, compared when
// it closes.
QStringList valoriControale(const QWidget* fereastra);
// An editor window closing without saving: when its controls differ from `laDeschidere` it asks
// "Renuntati la modificari?" with No as the default. True when it may close (always when nothing was
// taken: the window never showed).
bool poateRenunta(const QWidget* fereastra, const QStringList& laDeschidere);

}  // namespace controale
