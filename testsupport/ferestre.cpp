#include "testsupport/ferestre.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QTableWidget>

namespace ferestre {

SoferModal::SoferModal(std::function<void(QWidget*)> actiune, int limitaMs)
    : actiune_(std::move(actiune)), ramas_(limitaMs) {
    cronometru_.setInterval(10);
    connect(&cronometru_, &QTimer::timeout, this, [this] {
        ramas_ -= 10;
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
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

}  // namespace ferestre
