/*
 * Provides a scrollable list dialog and the layout helpers it is built on. The constructor puts a
 * fixed-size content widget in a scroll area and floats a refresh button above it. Showing the
 * window first grows the content to its layout's needs, then fits the window to the screen; later
 * resizes repeat only the fit, with a flag in the window stopping re-entry. Activation changes
 * show or hide the button and then call the virtual steps a derived window overrides. The free
 * functions measure in twips or pixels, so conversions run at 15 twips to a pixel.
 */
#include "ui/fereastralista.h"
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>
#include <cmath>
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/setari.h"

namespace {
constexpr int twipsPePixel = 15;
constexpr int latimeMaximaEcranMic = 1024;   // 15360 twips
constexpr int inaltimeMaximaEcranMic = 768;  // 11520 twips
constexpr int laturaButon = 20;
constexpr int margineButon = 4;

QScreen* ecranul(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}
}  // namespace

namespace modGeneral {

// Rounds to the nearest pixel: 100 twips is 6.67 and gives 7.
int twipsInPixeli(double twips) { return qRound(twips / twipsPePixel); }

// Pure arithmetic on sizes, with no window touched. For a 900 x 500 frame on an 800 x 600 screen
// with 570 available, it returns width 799, height 570 and both move flags set; the caller tests
// the corner move first, so that one wins.
PotrivireEcran calculeazaPotrivire(const QSize& cadru, const QSize& ecran, const QSize& disponibil) {
    PotrivireEcran p;
    const bool ecranMic = ecran.width() < latimeMaximaEcranMic && ecran.height() < inaltimeMaximaEcranMic;
    if (cadru.width() > ecran.width() && ecran.width() < latimeMaximaEcranMic) {
        p.latime = ecran.width() - 1;  // 10 twips
        p.mutaStangaSus = ecranMic;
    }
    if (ecran.height() < inaltimeMaximaEcranMic) {
        p.inaltime = disponibil.height();
        p.mutaSus = ecranMic;
    }
    return p;
}

void potrivesteFormaEcran(QWidget* forma, bool& gata) {
    if (!gata) return;
    // Resizing or un-maximising below can re-enter through resizeEvent, so the guard stays down
    // until the work is done. Each path past this point must reach the line that raises it again,
    // or the window would stop fitting itself.
    gata = false;
    if (!forma->isMinimized()) {
        if (forma->isMaximized()) forma->showNormal();
        QScreen* s = ecranul(forma);
        const QRect disp = s->availableGeometry();
        const QSize cadru = forma->frameGeometry().size();
        // The fit is worked out on outer sizes but resize() takes the inner one, so the frame's
        // share is subtracted from each new dimension.
        const QSize margini = cadru - forma->size();
        const PotrivireEcran p = calculeazaPotrivire(cadru, s->geometry().size(), disp.size());
        QSize nou = forma->size();
        if (p.latime >= 0) nou.setWidth(p.latime - margini.width());
        if (p.inaltime >= 0) nou.setHeight(p.inaltime - margini.height());
        if (nou != forma->size()) {
            forma->resize(nou);
            // a resize made inside the window's own resize handling brings no second event
            if (QLayout* l = forma->layout()) {
                l->invalidate();
                l->activate();
            }
        }
        if (p.mutaStangaSus)
            forma->move(disp.topLeft());
        else if (p.mutaSus)
            forma->move(forma->x(), disp.top());
    }
    gata = true;
}

void creeazaDerulareForma(QScrollArea* bare, QWidget* pctBackground) {
    bare->setFrameShape(QFrame::NoFrame);
    // The content must keep its own size; if the area resized it to the viewport, there would be
    // nothing to scroll.
    bare->setWidgetResizable(false);
    bare->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bare->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bare->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area takes ownership of the content widget here.
    bare->setWidget(pctBackground);
    bare->verticalScrollBar()->setSingleStep(8);
    bare->horizontalScrollBar()->setSingleStep(1);
}

int getInaltimeBaraTaskuri() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 0;
    return (s->geometry().height() - s->availableGeometry().height()) * twipsPePixel;
}

void aranjeazaControale(double disponibil, const QString& orientare, int start, int peGrup, int spatiu,
                        const QList<QWidget*>& controale) {
    const bool orizontal = orientare == QLatin1String("O");
    // Positions are read back from whole pixels, so each group starts from the rounded place of
    // the one before, not from the exact twips.
    auto pozitie = [&](const QWidget* w) { return double((orizontal ? w->x() : w->y()) * twipsPePixel); };
    auto marime = [&](const QWidget* w) { return double((orizontal ? w->width() : w->height()) * twipsPePixel); };
    auto aseaza = [&](QWidget* w, double twips) {
        const int px = qRound(twips / twipsPePixel);
        if (orizontal)
            w->move(px, w->y());
        else
            w->move(w->x(), px);
    };
    // peGrup is a divisor below, so zero or less is treated as groups of one.
    if (peGrup < 1) peGrup = 1;
    const int ultim = int(controale.size()) - 1;
    for (int i = 0; i < start && i <= ultim; ++i) controale[i]->hide();
    if (ultim < start) return;

    float suma = 0;
    for (int i = start; i <= ultim; ++i) suma += float(marime(controale[i]));
    // Controls of one group share a position along the axis, so the summed sizes are divided by
    // the group size before comparing; the gaps are not counted.
    if (suma / peGrup > disponibil) mesaje::arata(QStringLiteral("Eroare!"));

    double curent = spatiu != 0 ? spatiu : (disponibil - suma - (ultim - 1) * 50.0) / 2;
    double prev = 0;
    for (int i = start; i <= ultim; ++i) {
        QWidget* c = controale[i];
        if (i > start) QWidget::setTabOrder(controale[i - 1], c);
        // Group boundaries count from index 0 of the list, not from start. With peGrup 2, spatiu
        // 150 and visible controls 300 twips high, the first pair sits at 150 (pixel 10) and the
        // next at 300 + 150 + 50 = 500 (pixel 33).
        if (i >= peGrup && i % peGrup == 0) {
            const QWidget* anterior = controale[i - 1];
            // For a hidden control prev keeps the last visible position, so the next group moves
            // up into the gap.
            if (!anterior->isHidden()) prev = pozitie(anterior);
            curent = marime(anterior) + prev + 50;
        }
        aseaza(c, curent);
    }
}

// Only the searched text is trimmed, so an item stored with blanks around it does not match. The
// loop runs on after a match, which is why the last of several equal items ends up selected.
void selecteazaTextCombo(QString& text, QComboBox* combo) {
    text = text.trimmed();
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) combo->setCurrentIndex(i);
}

}  // namespace modGeneral

FereastraLista::FereastraLista(const QSize& marimeDesign, QWidget* parent) : QDialog(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    m_cScroll = new QScrollArea(this);
    m_cScroll->setObjectName(QStringLiteral("m_cScroll"));
    pctBackground = new QWidget;
    pctBackground->setObjectName(QStringLiteral("pctBackground"));
    pctBackground->setFixedSize(marimeDesign);
    modGeneral::creeazaDerulareForma(m_cScroll, pctBackground);
    // The viewport also changes size when a scroll bar appears or goes, without the window being
    // resized; the filter catches this to move the button.
    m_cScroll->viewport()->installEventFilter(this);
    l->addWidget(m_cScroll);

    // A child of the dialog, not of the scrolled content, so it stays in place while the content
    // scrolls.
    picBtn = new QWidget(this);
    picBtn->setObjectName(QStringLiteral("picBtn"));
    picBtn->setFixedSize(laturaButon, laturaButon);
    cmdRefresh = new QToolButton(picBtn);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdRefresh->setGeometry(0, 0, laturaButon, laturaButon);
    cmdRefresh->setIcon(QIcon(imagineRefresh()));
    cmdRefresh->setIconSize(QSize(17, 17));
    // A click leaves the keyboard focus on the control that had it.
    cmdRefresh->setFocusPolicy(Qt::NoFocus);
    connect(cmdRefresh, &QToolButton::clicked, this, [this] { cmdRefresh_Click(); });
    picBtn->hide();

    resize(marimeDesign);
}

FereastraLista::~FereastraLista() = default;

// the run's mode, not the stored one: a run on the local database chosen at start-up in place of the stored
// server has nothing another workstation changes
bool FereastraLista::modRetea() { return sesiune().esteRetea(); }

QPixmap FereastraLista::imagineRefresh() {
    QPixmap p(17, 17);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor albastru(30, 90, 200);
    const QPointF centru(8.5, 8.5);
    const double raza = 5.5;
    // two arcs circling the same way, each ending in an arrowhead along its path
    for (double start : {20.0, 200.0}) {
        // Each arc spans 125 degrees, 20 to 145 and 200 to 325, leaving gaps of 55 degrees for the
        // arrowheads. drawArc counts in sixteenths of a degree, hence the factor 16.
        const double sfarsit = start + 125;
        g.setPen(QPen(albastru, 2.2, Qt::SolidLine, Qt::FlatCap));
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(centru.x() - raza, centru.y() - raza, 2 * raza, 2 * raza), int(start * 16), 125 * 16);
        const double u = qDegreesToRadians(sfarsit);
        // Angles run counter-clockwise while y grows downwards, so the sine is subtracted. The
        // tangent is the derivative of the radial direction and points the way the arc was
        // travelled.
        const QPointF punct(centru.x() + raza * std::cos(u), centru.y() - raza * std::sin(u));
        const QPointF radial(std::cos(u), -std::sin(u));
        const QPointF tangenta(-std::sin(u), -std::cos(u));
        QPainterPath varf;
        varf.moveTo(punct + radial * 3.2);
        varf.lineTo(punct - radial * 3.2);
        varf.lineTo(punct + tangenta * 3.8);
        varf.closeSubpath();
        g.setPen(Qt::NoPen);
        g.setBrush(albastru);
        g.drawPath(varf);
    }
    return p;
}

void FereastraLista::aseazaButonRefresh() {
    // The viewport's event filter is installed before the button exists, so a resize during
    // construction can arrive here early.
    if (!picBtn) return;
    // the top-right corner of the visible content, left of a vertical scroll bar
    const QRect zona(m_cScroll->viewport()->mapTo(this, QPoint(0, 0)), m_cScroll->viewport()->size());
    // QRect::right() is the last pixel inside, hence the + 1: a viewport 400 wide starting at 0
    // gives x = 400 - 20 - 4 = 376.
    picBtn->move(zona.right() + 1 - laturaButon - margineButon, zona.top() + 2);
    picBtn->raise();
}

void FereastraLista::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // This event comes both on gaining and on losing activation; isActiveWindow() tells them
    // apart. The network mode is read anew at each activation.
    if (e->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        aseazaButonRefresh();
        picBtn->setVisible(modRetea());
        Form_Activate();
    } else {
        picBtn->hide();
        Form_Deactivate();
    }
}

void FereastraLista::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    modGeneral::potrivesteFormaEcran(this, gataRedimensionare);
    aseazaButonRefresh();
}

void FereastraLista::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as on restoring a minimised
    // window, and need no new measuring. Growing comes before the fit so that the enlarged window
    // is still limited to a small screen.
    if (!e->spontaneous()) cuprindeContinutul();
    modGeneral::potrivesteFormaEcran(this, gataRedimensionare);
    aseazaButonRefresh();
}

void FereastraLista::cuprindeContinutul() {
    // The design size was set for the original fonts: where the captions need more, the content grows to
    // what its layout needs and the window with it, so that no caption is cut.
    QLayout* l = pctBackground->layout();
    // Without a layout there is no minimum to measure, and the design size stands.
    if (!l) return;
    const QSize acum = pctBackground->size();
    // Takes the larger value in each dimension, so content never shrinks: 400 x 300 with a need of
    // 430 x 280 becomes 430 x 300 and the window widens by 30. A later show with unchanged needs
    // finds equal sizes and stops.
    const QSize nou = acum.expandedTo(l->totalMinimumSize());
    if (nou == acum) return;
    pctBackground->setFixedSize(nou);
    resize(size() + (nou - acum));
}

bool FereastraLista::eventFilter(QObject* o, QEvent* e) {
    // The event is only observed; passing it on lets the scroll area handle its own resize.
    if (o == m_cScroll->viewport() && e->type() == QEvent::Resize) aseazaButonRefresh();
    return QDialog::eventFilter(o, e);
}
