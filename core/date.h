#pragma once
#include <QDate>
#include <QString>
#include <optional>

// Dates travel as text in four forms: display "dd/mm/yyyy", statement "yyyy-mm-dd",
// caption "dd.mm.yyyy" and sort "yyyymmdd". A malformed text never ends the program: the
// converters answer nothing and the caller shows raporteazaEroareData and refuses the action.
namespace modGeneral {

inline const QString mascaDataGoala = QStringLiteral("  /  /    ");

// "yyyy-mm-dd" from characters 7-10, 4-5 and 1-2; nothing unless the text has 10 characters.
std::optional<QString> convertesteDataSql(const QString& data);
// "dd.mm.yyyy"; nothing unless the text has 10 characters.
std::optional<QString> convertesteDataPuncte(const QString& data);
// Sort form to display form; blanks are dropped first, "0" gives ""; nothing unless 8 characters remain.
std::optional<QString> convertesteNumarInData(const QString& numar);
// Display form (day and month may have one digit) to sort form; "" gives "0"; nothing for a text of
// fewer than 8 or more than 10 characters or without three parts separated by "/".
std::optional<QString> convertesteDataInNumar(const QString& data);

// The box shown when a converter refused a text: "Eroare conversie data! Data introdusa este: " + text.
void raporteazaEroareData(const QString& data);

// A valid display-form date: 10 characters, "/" at 3 and 6, a real calendar day (29 February only
// in leap years), year 1900 to 2100. Parts are read as leading numbers, so blanks around digits pass.
bool esteDataValida(const QString& data);
// The day of a valid display-form date.
std::optional<QDate> dataDinText(const QString& data);
QString textDinData(const QDate& data);  // "dd/MM/yyyy"
QString dataSql(const QDate& data);      // "yyyy-MM-dd"

// The Enter completion of a masked date box, on its text: the empty mask becomes `azi`; otherwise
// day and month get two digits and a blank year becomes the year of `azi`. No validation.
QString completeazaText(const QString& text, const QDate& azi);

// 1 when the first date is later, 2 when earlier, 0 on the same day; nothing when a part is not a number.
std::optional<int> comparaDate(const QString& data1, const QString& data2);
// The date falls on or after the day built from the three numbers, overflow carried as a calendar
// would (31 April is 1 May, month 13 is January of the next year).
bool esteDupaData(int zi, int luna, int an, const QDate& data);

}  // namespace modGeneral
