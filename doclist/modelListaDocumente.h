#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include "doclist/modListaDocumente.h"

// The rows of the document list as the list grid shows them: its headers and alignments, the marks of
// cancelled, blank, proforma, converted and delivery-note rows, and the grey stripe of every second row.
// An empty list shows one empty row.
class ModelListaDocumente : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelListaDocumente(QObject* parinte = nullptr) : QAbstractTableModel(parinte) {}

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectiune, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    void goleste();
    void adauga(const QList<modListaDocumente::RandDocument>& randuri);
    const QList<modListaDocumente::RandDocument>& randuri() const { return randuri_; }
    bool esteGol() const { return randuri_.isEmpty(); }
    // The row of a document, -1 when it is not (yet) in the list.
    int randDocument(int idFactura) const;

    // The marks a row gets, as the legend shows them.
    struct Marcaj {
        bool taiat = false;      // cancelled
        bool subliniat = false;  // no client
        QColor culoare;          // kind 3, 4, 5; invalid for the others
    };
    static Marcaj marcaj(const modListaDocumente::RandDocument& r);

private:
    QList<modListaDocumente::RandDocument> randuri_;
};
