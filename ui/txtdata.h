#pragma once
#include <QDate>
#include <QLineEdit>
#include <optional>

// The masked date box of every window: "##/##/####" with a blank as prompt, so an empty box reads
// "  /  /    " and only digits can be typed. Enter completes a half-typed date and moves on; entering
// the box selects its text.
class CasetaData : public QLineEdit {
    Q_OBJECT
public:
    explicit CasetaData(QWidget* parinte = nullptr);
    // The text in display form with its blanks ("05/03/    "); QLineEdit::text() drops them.
    QString textData() const { return displayText(); }
    void seteazaTextData(const QString& text);
    void seteazaData(const QDate& data);
    std::optional<QDate> data() const;  // nothing unless the text is a valid date
    void goleste();

    // Enter moves the focus to the next field after the completion (on by default).
    bool mutaLaEnter = true;

    // Never narrower than a whole date in its font: a layout never cuts the year.
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

namespace modGeneral {
// What the box does for a key: on Enter the date is completed (today for an empty box, two-digit day
// and month, the current year for a blank year) and, unless faraTab, the focus moves on as Tab does.
// True when the key was Enter.
bool completeazaData(CasetaData* caseta, int codTasta, bool faraTab = false);
// When the text is not a valid date: "Data invalida. Verificati ca data introdusa sa fie in formatul
// zz/ll/aaaa" and the focus goes back into the box. True when the date is valid.
bool valideazaData(CasetaData* caseta);
}  // namespace modGeneral
