/*
 * Shows a hover tip for a control, as a plain box or as a rounded balloon with a stem.
 * CTooltip::Create builds the hidden window and watches the events of the control and its inner
 * widgets. Entering the control starts a delay timer; when it ends, the tip is placed by the
 * cursor or centred under the control, and a second timer starts that hides it. Leaving, clicking
 * or turning the wheel stops both timers and hides the tip.
 */
#include "ui/balon.h"
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QToolTip>

namespace {
constexpr int margine = 6;
constexpr int inaltimeVarf = 10;
constexpr int raza = 7;

QStringList imparteLinii(const QString& text, bool multiLinie) {
    QString t = text;
    // The pair is replaced first, or it would count as two breaks: "a\r\nb" gives two lines, not
    // three.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (!multiLinie) return {t.replace(u'\n', u' ')};
    return t.split(u'\n');
}
}  // namespace

FereastraBalon::FereastraBalon(QWidget* control, bool balon, bool centrat, const QString& titlu,
                               const QStringList& linii, const QColor& culoareText, const QColor& culoareFundal)
    : QWidget(control, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      control_(control),
      balon_(balon),
      centrat_(centrat),
      titlu_(titlu),
      linii_(linii),
      text_(culoareText),
      fundal_(culoareFundal) {
    setObjectName(QStringLiteral("balon"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette p = palette();
    p.setColor(QPalette::Window, fundal_);
    p.setColor(QPalette::WindowText, text_);
    p.setColor(QPalette::ToolTipBase, fundal_);
    p.setColor(QPalette::ToolTipText, text_);
    setPalette(p);
    resize(sizeHint());
}

QSize FereastraBalon::sizeHint() const {
    QFont gros = font();
    gros.setBold(true);
    const QFontMetrics fm(font()), fmGros(gros);
    int latime = titlu_.isEmpty() ? 0 : fmGros.horizontalAdvance(titlu_);
    for (const QString& l : linii_) latime = std::max(latime, fm.horizontalAdvance(l));
    int inaltime = int(linii_.size()) * fm.lineSpacing();
    if (!titlu_.isEmpty()) inaltime += fmGros.lineSpacing() + 2;
    return {latime + 2 * margine + (balon_ ? 4 : 0), inaltime + 2 * margine + (balon_ ? inaltimeVarf : 0)};
}

QPainterPath FereastraBalon::contur() const {
    QPainterPath p;
    if (!balon_) {
        // The half pixel centres the one-pixel pen on whole pixels and keeps it inside the window.
        p.addRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        return p;
    }
    const QRectF corp = QRectF(rect()).adjusted(0.5, inaltimeVarf + 0.5, -0.5, -0.5);
    p.addRoundedRect(corp, raza, raza);
    QPainterPath varf;
    // Keeps the stem's base, 6 to each side, off the rounded corners: in a window 100 wide, 3
    // becomes 13 and 95 becomes 87. The inner max keeps the upper limit from falling below the
    // lower one in a narrow window, which std::clamp does not allow.
    const double x = std::clamp<double>(varfX_, raza + 6, std::max<double>(raza + 6, width() - raza - 6));
    // The base lies one pixel inside the body, so that the two shapes overlap and unite into one
    // outline.
    varf.moveTo(x - 6, corp.top() + 1);
    varf.lineTo(x, 0.5);
    varf.lineTo(x + 6, corp.top() + 1);
    varf.closeSubpath();
    return p.united(varf);
}

void FereastraBalon::resizeEvent(QResizeEvent*) {
    setMask(balon_ ? QRegion(contur().toFillPolygon().toPolygon()) : QRegion());
}

void FereastraBalon::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(text_, 1));
    g.setBrush(fundal_);
    g.drawPath(contur());
    int y = margine + (balon_ ? inaltimeVarf : 0);
    const int x = margine + (balon_ ? 2 : 0);
    if (!titlu_.isEmpty()) {
        QFont gros = font();
        gros.setBold(true);
        g.setFont(gros);
        const QFontMetrics fm(gros);
        g.drawText(x, y + fm.ascent(), titlu_);
        y += fm.lineSpacing() + 2;
        g.setFont(font());
    }
    const QFontMetrics fm(font());
    for (const QString& l : linii_) {
        g.drawText(x, y + fm.ascent(), l);
        y += fm.lineSpacing();
    }
}

void FereastraBalon::arata(const QPoint& indicator) {
    resize(sizeHint());
    QPoint poz;
    if (centrat_ && control_) {
        const QPoint jos = control_->mapToGlobal(QPoint(control_->width() / 2, control_->height()));
        poz = QPoint(jos.x() - width() / 2, jos.y());
    } else {
        poz = QPoint(indicator.x() - 16, indicator.y() + (balon_ ? 4 : 20));
    }
    // stay on the screen; the stem keeps pointing at the same place
    const int tintaX = poz.x() + (centrat_ ? width() / 2 : 16);
    if (QScreen* s = control_ ? control_->screen() : QGuiApplication::primaryScreen()) {
        const QRect e = s->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
        // tip 200 wide with the cursor at 1900 would start at 1884; it moves to 1720, and the
        // stem, still aimed at 1900, gets varfX_ 180.
        poz.setX(std::clamp(poz.x(), e.left(), std::max(e.left(), e.right() + 1 - width())));
    }
    varfX_ = tintaX - poz.x();
    move(poz);
    // Called directly because the mask depends on varfX_, which may change while the size stays
    // the same and Qt sends no resize event.
    resizeEvent(nullptr);
    show();
    update();
}

CTooltip::CTooltip(QObject* parent) : QObject(parent) {
    afisare_.setSingleShot(true);
    afisare_.setInterval(intarziereAfisareMs);
    ascundere_.setSingleShot(true);
    ascundere_.setInterval(durataAfisareMs);
    connect(&afisare_, &QTimer::timeout, this, &CTooltip::arata);
    connect(&ascundere_, &QTimer::timeout, this, &CTooltip::ascunde);
}

CTooltip::~CTooltip() { desprinde(); }

QColor CTooltip::systemToolTipForeColor() { return QToolTip::palette().color(QPalette::ToolTipText); }
QColor CTooltip::systemToolTipBackColor() { return QToolTip::palette().color(QPalette::ToolTipBase); }

void CTooltip::seteazaIntarzieri(int afisareMs, int durataMs) {
    afisare_.setInterval(afisareMs);
    ascundere_.setInterval(durataMs);
}

void CTooltip::desprinde() {
    afisare_.stop();
    ascundere_.stop();
    // The guarded pointers are null for widgets destroyed meanwhile, and those are skipped.
    for (const QPointer<QWidget>& w : urmarite_)
        if (w) w->removeEventFilter(this);
    urmarite_.clear();
    delete fereastra_.data();
}

bool CTooltip::Create() {
    // Drops the previous window and filters first, so it can be called again; without a control it
    // ends there and still succeeds.
    desprinde();
    if (!control_) return true;
    fereastra_ = new FereastraBalon(control_, stil_ == TTBalloon, centrat_, titlu_, imparteLinii(text_, multiLinie_),
                                    foreColor(), backColor());
    // the tip watches the control's own mouse, its inner parts included (a combo's text box)
    urmarite_.append(control_);
    // The tip's window is itself a child of the control by now, so it is left out of the watched
    // widgets.
    for (QWidget* w : control_->findChildren<QWidget*>())
        if (w != fereastra_) urmarite_.append(w);
    for (const QPointer<QWidget>& w : urmarite_) w->installEventFilter(this);
    return true;
}

void CTooltip::arata() {
    // The control may have been hidden or destroyed while the delay ran.
    if (!fereastra_ || !control_ || !control_->isVisible()) return;
    fereastra_->arata(QCursor::pos());
    ascundere_.start();
}

void CTooltip::ascunde() {
    afisare_.stop();
    ascundere_.stop();
    if (fereastra_) fereastra_->hide();
}

// Returns false for every event, so the watched widgets still get their input.
bool CTooltip::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::Enter:
            // Entering again while the tip is up does not restart the delay.
            if (o == control_ && !(fereastra_ && fereastra_->isVisible())) afisare_.start();
            break;
        case QEvent::Leave:
            if (o == control_) ascunde();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Hide:
            // An inner part that hides leaves the tip up; only the control's own hiding takes it
            // down, while a click or the wheel does so from any watched widget.
            if (o == control_ || e->type() != QEvent::Hide) ascunde();
            break;
        default:
            break;
    }
    return false;
}
