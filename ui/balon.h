#pragma once
#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// The tip window: a plain rectangle or a balloon whose stem points at the control, a bold title line
// above the text lines.
class FereastraBalon : public QWidget {
    Q_OBJECT
public:
    FereastraBalon(QWidget* control, bool balon, bool centrat, const QString& titlu, const QStringList& linii,
                   const QColor& culoareText, const QColor& culoareFundal);
    bool esteBalon() const { return balon_; }
    bool esteCentrat() const { return centrat_; }
    QString titlu() const { return titlu_; }
    QStringList linii() const { return linii_; }
    QColor culoareText() const { return text_; }
    QColor culoareFundal() const { return fundal_; }
    QSize sizeHint() const override;
    // Centred under the control, or with its stem at the pointer.
    void arata(const QPoint& indicator);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QPainterPath contur() const;
    QWidget* control_;
    bool balon_, centrat_;
    QString titlu_;
    QStringList linii_;
    QColor text_, fundal_;
    int varfX_ = 16;  // where the stem touches, from the left edge
};

// One tip for one control: shown once the pointer has rested on the control (2000 ms), for 32767 ms
// at most, hidden when the pointer leaves or a button is pressed. Create makes the tip window for the
// current properties; a later Create replaces it, and the tip ends with the object.
class CTooltip : public QObject {
    Q_OBJECT
public:
    enum { TTStandard = 0, TTBalloon = 1 };
    static constexpr int intarziereAfisareMs = 2000;
    static constexpr int durataAfisareMs = 32767;

    explicit CTooltip(QObject* parent = nullptr);
    ~CTooltip() override;

    // True, also when there is no control (nothing is made then).
    bool Create();

    void setParentControl(QWidget* control) { control_ = control; }
    QWidget* parentControl() const { return control_; }
    void setStyle(int stil) { stil_ = stil; }
    int style() const { return stil_; }
    void setCentered(bool c) { centrat_ = c; }
    bool centered() const { return centrat_; }
    // An invalid colour stands for the system's tooltip colour.
    void setForeColor(const QColor& c) { culoareText_ = c; }
    QColor foreColor() const { return culoareText_.isValid() ? culoareText_ : systemToolTipForeColor(); }
    void setBackColor(const QColor& c) { culoareFundal_ = c; }
    QColor backColor() const { return culoareFundal_.isValid() ? culoareFundal_ : systemToolTipBackColor(); }
    void setTitle(const QString& t) { titlu_ = t; }
    QString title() const { return titlu_; }
    void setText(const QString& t) { text_ = t; }  // CR LF breaks lines
    QString text() const { return text_; }
    void setMultiLine(bool m) { multiLinie_ = m; }
    bool multiLine() const { return multiLinie_; }
    static QColor systemToolTipForeColor();
    static QColor systemToolTipBackColor();

    FereastraBalon* fereastra() const { return fereastra_; }  // nullptr before Create or without a control
    void arata();
    void ascunde();
    // In place of the standard delays (tests).
    void seteazaIntarzieri(int afisareMs, int durataMs);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void desprinde();

    QPointer<QWidget> control_;
    int stil_ = TTStandard;
    bool centrat_ = false;
    QColor culoareText_, culoareFundal_;
    QString titlu_, text_;
    bool multiLinie_ = true;
    QPointer<FereastraBalon> fereastra_;
    QList<QPointer<QWidget>> urmarite_;
    QTimer afisare_, ascundere_;
};
