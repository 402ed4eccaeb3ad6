/*
 * Feeds the document grid from pages handed over by a caller, while telling the views about no
 * more rows than they need. Pages enter through adauga, which stores them at once; aratate_ counts
 * the rows the views know of and grows through arata or the reset made for the first page. A view
 * at its end calls fetchMore, which shows another step of stored rows or leaves a request for a
 * later page to answer.
 */
#include "doclist/modelListaDocumente.h"
#include <QColor>
#include <QFont>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <utility>

using namespace modListaDocumente;

namespace {
const char* const antete[] = {"Serie",     "Numar",    "Data",           "Beneficiar", "Total Valoare",
                              "Total TVA", "Discount", "Total de Plata", "Moneda"};
// Red sits in the lowest byte: 0x80 gives RGB (128, 0, 0) and 0x800000 gives (0, 0, 128).
QColor culoare(quint32 bbggrr) {
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
Qt::Alignment aliniere(int col) {
    switch (col) {
        case ColBeneficiar:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case ColTotalValoare:
        case ColTotalTva:
        case ColTotalPlata:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignCenter;
    }
}
}  // namespace

int ModelListaDocumente::rowCount(const QModelIndex& p) const {
    if (p.isValid()) return 0;
    return randuri_.isEmpty() ? 1 : aratate_;
}

bool ModelListaDocumente::canFetchMore(const QModelIndex& p) const {
    // Stays true with every stored row shown while pages are still due, so that a view at its end
    // can leave its request in fetchMore.
    return !p.isValid() && (aratate_ < randuri_.size() || incomplet_);
}

void ModelListaDocumente::fetchMore(const QModelIndex& p) {
    if (p.isValid()) return;
    if (aratate_ < randuri_.size())
        arata(aratate_ + pasAratare);
    else
        cereMaiMult_ = incomplet_;  // shown when the next page comes
}

void ModelListaDocumente::seteazaIncomplet(bool incomplet) {
    incomplet_ = incomplet;
    if (!incomplet_) cereMaiMult_ = false;
}

void ModelListaDocumente::aratePanaLa(int rand) {
    if (rand >= aratate_) arata(rand + 1);
}

void ModelListaDocumente::arata(int pana) {
    // Clamped to the rows held: with 1000 shown and 1500 stored, a request for 2000 inserts rows
    // 1000 to 1499.
    pana = int(std::min<qsizetype>(pana, randuri_.size()));
    // Rows once shown are not taken back here, and an insert of no rows must not be announced to
    // the views.
    if (pana <= aratate_) return;
    beginInsertRows({}, aratate_, pana - 1);
    aratate_ = pana;
    endInsertRows();
}

int ModelListaDocumente::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : NrColoane; }

ModelListaDocumente::Marcaj ModelListaDocumente::marcaj(const RandDocument& r) {
    Marcaj m;
    m.taiat = r.anulat == 1;
    m.subliniat = r.beneficiar.isEmpty();
    if (r.tip == 3)
        m.culoare = culoare(0x80);
    else if (r.tip == 4)
        m.culoare = culoare(0x800000);
    else if (r.tip == 5)
        m.culoare = culoare(0x8000);
    return m;
}

QVariant ModelListaDocumente::data(const QModelIndex& i, int rol) const {
    if (!i.isValid()) return {};
    const int rand = i.row();
    switch (rol) {
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(aliniere(i.column()));
        case Qt::BackgroundRole:
            // Answered before the range check below, so the blank row of an empty list gets its
            // background too.
            return rand % 2 == 1 ? culoare(0xD6D6D6) : culoare(0xFFFFFF);
        default:
            break;
    }
    // With an empty list aratate_ is 0, so the placeholder row 0 ends here and never indexes
    // randuri_.
    if (rand < 0 || rand >= aratate_) return rol == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    const RandDocument& r = randuri_[rand];
    switch (rol) {
        case Qt::DisplayRole:
            return r.text(i.column());
        case Qt::FontRole: {
            const Marcaj m = marcaj(r);
            if (!m.taiat && !m.subliniat) return {};
            QFont f;
            f.setStrikeOut(m.taiat);
            f.setUnderline(m.subliniat);
            return f;
        }
        case Qt::ForegroundRole: {
            const Marcaj m = marcaj(r);
            return m.culoare.isValid() ? QVariant(m.culoare) : QVariant();
        }
        default:
            return {};
    }
}

QVariant ModelListaDocumente::headerData(int s, Qt::Orientation o, int rol) const {
    if (o != Qt::Horizontal) return {};
    if (rol == Qt::DisplayRole)
        return s >= 0 && s < int(std::size(antete)) ? QString::fromLatin1(antete[s]) : QString();
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(aliniere(s));
    return {};
}

const RanduriDocumente::Rand& RanduriDocumente::operator[](qsizetype i) const {
    // Finds the last page starting at or before i: with starts 0, 500 and 1200, row 700 falls in
    // page 1 at position 200. The index must lie below size().
    const auto p = std::upper_bound(inceputuri_.cbegin(), inceputuri_.cend(), i) - inceputuri_.cbegin() - 1;
    return pagini_[size_t(p)].at(i - inceputuri_[size_t(p)]);
}

void RanduriDocumente::adauga(const Pagina& r) {
    // An empty page would repeat a start in inceputuri_, and the iterator would read position 0 of
    // a page without rows.
    if (r.isEmpty()) return;
    inceputuri_.push_back(n_);
    pagini_.push_back(r);
    n_ += r.size();
}

void RanduriDocumente::goleste() {
    // Measured before n_ is reset; a shorter list is freed on the calling thread when vechi goes
    // out of scope.
    const bool lunga = n_ >= 5000;
    auto vechi = std::make_shared<std::vector<Pagina>>(std::move(pagini_));
    pagini_ = {};
    inceputuri_ = {};
    n_ = 0;
    if (!lunga) return;
    QThreadPool::globalInstance()->start([v = std::move(vechi)]() mutable {
        // a page at a time, the last first: the memory goes back to the system in small steps, each holding the
        // process's memory map (which a page fault of the UI thread waits for) only briefly, where freeing the
        // pages in their order hands back whole heaps of the reader at once
        while (!v->empty()) {
            v->pop_back();
            QThread::yieldCurrentThread();
        }
    });
}

void ModelListaDocumente::goleste() {
    beginResetModel();
    randuri_.goleste();
    aratate_ = 0;
    cereMaiMult_ = false;
    endResetModel();
}

void ModelListaDocumente::adauga(const QList<RandDocument>& randuri) {
    if (randuri.isEmpty()) return;
    // The views already count one placeholder row here, so an insert would leave them a row too
    // many; a reset makes them count afresh.
    if (randuri_.isEmpty()) {
        // the empty row becomes the first row of the list
        beginResetModel();
        randuri_.adauga(randuri);
        aratate_ = int(std::min<qsizetype>(pasAratare, randuri_.size()));
        endResetModel();
        return;
    }
    randuri_.adauga(randuri);
    // the views see the first step whole, then more only as they ask
    if (aratate_ < pasAratare)
        arata(pasAratare);
    else if (std::exchange(cereMaiMult_, false))
        arata(aratate_ + pasAratare);
}

int ModelListaDocumente::randDocument(int idFactura) const {
    int i = 0;
    // Walks the stored rows in order, hidden ones included, so the result may lie past what the
    // views see; aratePanaLa must then come before selecting it.
    for (const RandDocument& r : randuri_) {
        if (r.id == idFactura) return i;
        ++i;
    }
    return -1;
}
