#include "testsupport/ferestre.h"
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTableWidget>

namespace ferestre {

SoferModal::SoferModal(std::function<void(QWidget*)> actiune, int limitaMs)
    : actiune_(std::move(actiune)), ramas_(limitaMs) {
    cronometru_.setInterval(10);
    connect(&cronometru_, &QTimer::timeout, this, [this] {
        ramas_ -= 10;
        QWidget* w = QApplication::activeModalWidget();
        // as a user meets it: shown and active, its focus in place (the platform activates a window a moment
        // after showing it, and some controls act differently with the focus)
        if (w && w->isVisible() && w->isActiveWindow()) {
            cronometru_.stop();
            aRulat_ = true;
            titlu_ = w->windowTitle();
            actiune_(w);
        } else if (ramas_ <= 0) {
            cronometru_.stop();
        }
    });
    cronometru_.start();
}

QString celula(const QTableWidget* t, int r, int c) {
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

QStringList rand(const QTableWidget* t, int r) {
    QStringList l;
    for (int c = 0; c < t->columnCount(); ++c) l << celula(t, r, c);
    return l;
}

QList<QStringList> celule(const QTableWidget* t) {
    QList<QStringList> l;
    for (int r = 0; r < t->rowCount(); ++r) l << rand(t, r);
    return l;
}

QList<QStringList> celule(const QAbstractItemModel* m) {
    QList<QStringList> l;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList rnd;
        for (int c = 0; c < m->columnCount(); ++c) rnd << m->index(r, c).data(Qt::DisplayRole).toString();
        l << rnd;
    }
    return l;
}

QStringList antete(const QTableWidget* t) {
    QStringList l;
    for (int c = 0; c < t->columnCount(); ++c) {
        const QTableWidgetItem* i = t->horizontalHeaderItem(c);
        l << (i ? i->text() : QString());
    }
    return l;
}

namespace {
int latimeText(const QFontMetrics& fm, QString t) {
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    t.remove(accelerator);
    int m = 0;
    for (const QString& linie : t.split(QLatin1Char('\n'))) m = std::max(m, fm.horizontalAdvance(linie));
    return m;
}
QString nume(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}
}  // namespace

QStringList legendeTaiate(const QWidget* fereastra) {
    QStringList taiate;
    auto verifica = [&](const QWidget* w, const QString& text, int loc, const QFont& font) {
        const int necesar = latimeText(QFontMetrics(font), text);
        if (necesar > loc) taiate << QStringLiteral("%1: %2 (%3 > %4)").arg(nume(w), text).arg(necesar).arg(loc);
    };
    for (const QWidget* w : fereastra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fereastra) || w->width() <= 0) continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            QStyle::SubElement e = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox*>(b)) e = QStyle::SE_CheckBoxContents;
            if (qobject_cast<const QRadioButton*>(b)) e = QStyle::SE_RadioButtonContents;
            if (!qobject_cast<const QPushButton*>(b) && e == QStyle::SE_PushButtonContents) continue;
            verifica(b, b->text(), b->style()->subElementRect(e, &o, b).width(), b->font());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text())) continue;
            const int loc = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
            verifica(l, l->text(), loc, l->font());
        } else if (const auto* t = qobject_cast<const QTableView*>(w); t && t->model()) {
            const QHeaderView* h = t->horizontalHeader();
            if (!h->isVisibleTo(fereastra)) continue;
            QFont aldin = h->font();
            aldin.setBold(true);
            const int margine = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                if (h->isSectionHidden(c) || h->sectionSize(c) <= 0) continue;
                const QString text = t->model()->headerData(c, Qt::Horizontal).toString();
                if (!text.isEmpty()) verifica(t, text, h->sectionSize(c) - margine, aldin);
            }
        }
    }
    return taiate;
}

}  // namespace ferestre
