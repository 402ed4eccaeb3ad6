#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <deque>
#include "doclist/modListaDocumente.h"

// The rows of a list that may reach a million: a growing list never moves the rows it holds, and one
// read in full is let go of on a worker (freeing its texts is what costs).
class RanduriDocumente {
public:
    using Rand = modListaDocumente::RandDocument;
    qsizetype size() const { return qsizetype(r_.size()); }
    bool isEmpty() const { return r_.empty(); }
    const Rand& operator[](qsizetype i) const { return r_[size_t(i)]; }
    auto begin() const { return r_.cbegin(); }
    auto end() const { return r_.cend(); }
    void adauga(const QList<Rand>& r) { r_.insert(r_.end(), r.cbegin(), r.cend()); }
    void goleste();

private:
    std::deque<Rand> r_;
};

// The rows of the document list as the list grid shows them: its headers and alignments, the marks of
// cancelled, blank, proforma, converted and delivery-note rows, and the grey stripe of every second row.
// An empty list shows one empty row. It holds every row read, but the views see them a step at a time, as
// they scroll to the end of what they see (fetchMore): the pages of a long list then cost the UI thread no
// inserts, layouts nor repaints while they come.
class ModelListaDocumente : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelListaDocumente(QObject* parinte = nullptr) : QAbstractTableModel(parinte) {}

    int rowCount(const QModelIndex& p = {}) const override;
    bool canFetchMore(const QModelIndex& p) const override;
    void fetchMore(const QModelIndex& p) override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int sectiune, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    void goleste();
    void adauga(const QList<modListaDocumente::RandDocument>& randuri);
    // Whether rows are still to come: a view at the end of the rows it sees gets the next ones as they come.
    void seteazaIncomplet(bool incomplet);
    // Lets the views see the rows up to `rand` (a row chosen past what they see).
    void aratePanaLa(int rand);
    // Every row read, those the views do not see yet included.
    const RanduriDocumente& randuri() const { return randuri_; }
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

    static constexpr int pasAratare = 1000;  // rows a view gets at once

private:
    void arata(int pana);  // the views see the first `pana` rows

    RanduriDocumente randuri_;
    int aratate_ = 0;           // rows the views see
    bool incomplet_ = false;    // pages still to come
    bool cereMaiMult_ = false;  // a view asked for more than had come
};
