#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <iterator>
#include <vector>
#include "doclist/modListaDocumente.h"

// The rows of a list that may reach a million, kept in the pages the reader made them in: taking a page
// copies no row on the caller's thread, a growing list never moves the rows it holds, and one read in full
// is let go of on a worker (freeing its texts is what costs), its memory never touched by the UI thread.
class RanduriDocumente {
public:
    using Rand = modListaDocumente::RandDocument;
    using Pagina = QList<Rand>;
    qsizetype size() const { return n_; }
    bool isEmpty() const { return n_ == 0; }
    const Rand& operator[](qsizetype i) const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Rand;
        using difference_type = std::ptrdiff_t;
        using pointer = const Rand*;
        using reference = const Rand&;
        const_iterator() = default;
        reference operator*() const { return (*pagini_)[size_t(p_)].at(i_); }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            if (++i_ == (*pagini_)[size_t(p_)].size()) {
                ++p_;
                i_ = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const const_iterator& o) const { return p_ == o.p_ && i_ == o.i_; }

    private:
        friend class RanduriDocumente;
        const_iterator(const std::vector<Pagina>* pagini, qsizetype p) : pagini_(pagini), p_(p) {}
        const std::vector<Pagina>* pagini_ = nullptr;
        qsizetype p_ = 0, i_ = 0;
    };
    const_iterator begin() const { return {&pagini_, 0}; }
    const_iterator end() const { return {&pagini_, qsizetype(pagini_.size())}; }

    // The page itself is kept (shared, not copied); an empty one adds nothing.
    void adauga(const Pagina& r);
    void goleste();

private:
    std::vector<Pagina> pagini_;         // none empty
    std::vector<qsizetype> inceputuri_;  // the first row of each page
    qsizetype n_ = 0;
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
