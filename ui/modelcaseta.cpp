/*
 * A list model that holds all its entries but reports only the first aratate_ of them as rows, so
 * a view does not handle a long list at once. More rows appear in steps of `pas` through
 * fetchMore, or as far as a match found by match. aratate_ never exceeds the number of entries.
 * anunta_ is set while a change is being announced and keeps a view's fetchMore from starting
 * another one inside it.
 */
#include "ui/modelcaseta.h"
#include <QScopedValueRollback>
#include <QThreadPool>
#include <algorithm>

namespace {
// A long list is let go of on a worker: freeing its texts is what costs.
void elibereaza(QList<ModelCaseta::Intrare>& intrari) {
    if (intrari.size() < ModelCaseta::pas) {
        intrari.clear();
        return;
    }
    // The lambda owns the old entries; it is mutable because it clears them.
    QThreadPool::globalInstance()->start([vechi = std::move(intrari)]() mutable { vechi.clear(); });
    intrari = {};
}
}  // namespace

void ModelCaseta::seteaza(QList<Intrare> intrari) {
    // The rollback restores the earlier value on every way out.
    const QScopedValueRollback anunt(anunta_, true);
    beginResetModel();
    elibereaza(intrari_);
    intrari_ = std::move(intrari);
    aratate_ = int(std::min<qsizetype>(intrari_.size(), pas));
    endResetModel();
}

int ModelCaseta::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : aratate_; }

QVariant ModelCaseta::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() >= aratate_) return {};
    const Intrare& e = intrari_[i.row()];
    if (rol == Qt::DisplayRole || rol == Qt::EditRole) return e.text;
    if (rol == Qt::UserRole) return e.date;
    return {};
}

bool ModelCaseta::setData(const QModelIndex& i, const QVariant& valoare, int rol) {
    if (!i.isValid() || i.row() >= aratate_) return false;
    Intrare& e = intrari_[i.row()];
    if (rol == Qt::DisplayRole || rol == Qt::EditRole)
        e.text = valoare.toString();
    else if (rol == Qt::UserRole)
        e.date = valoare;
    else
        return false;
    emit dataChanged(i, i, {rol});
    return true;
}

Qt::ItemFlags ModelCaseta::flags(const QModelIndex& i) const {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool ModelCaseta::insertRows(int rand, int numar, const QModelIndex& p) {
    // Inserting at aratate_ is allowed: the new rows follow the last shown one and come before the
    // entries not shown yet.
    if (p.isValid() || rand < 0 || rand > aratate_ || numar < 1) return false;
    const QScopedValueRollback anunt(anunta_, true);
    beginInsertRows({}, rand, rand + numar - 1);
    intrari_.insert(rand, numar, Intrare{});
    aratate_ += numar;
    endInsertRows();
    return true;
}

bool ModelCaseta::removeRows(int rand, int numar, const QModelIndex& p) {
    if (p.isValid() || rand < 0 || numar < 1 || rand + numar > aratate_) return false;
    // Removing every shown row, as QComboBox::clear does, means emptying the list. Taking out only
    // those rows would let the hidden entries appear afterwards.
    if (rand == 0 && numar == aratate_ && numar < intrari_.size()) {
        seteaza({});
        return true;
    }
    const QScopedValueRollback anunt(anunta_, true);
    beginRemoveRows({}, rand, rand + numar - 1);
    intrari_.remove(rand, numar);
    aratate_ -= numar;
    endRemoveRows();
    return true;
}

bool ModelCaseta::canFetchMore(const QModelIndex& p) const { return !p.isValid() && aratate_ < intrari_.size(); }

void ModelCaseta::fetchMore(const QModelIndex& p) {
    // A view may ask for more while it handles an insertion or a reset; a nested beginInsertRows
    // there would upset the row counts.
    if (!p.isValid() && !anunta_) arata(aratate_ + pas);
}

void ModelCaseta::arata(int pana) {
    pana = int(std::min<qsizetype>(pana, intrari_.size()));
    if (pana <= aratate_) return;
    const QScopedValueRollback anunt(anunta_, true);
    // The range is inclusive: going from 100 shown rows to 251 announces rows 100 to 250. The
    // entries are already stored, so only the count changes.
    beginInsertRows({}, aratate_, pana - 1);
    aratate_ = pana;
    endInsertRows();
}

QModelIndexList ModelCaseta::match(const QModelIndex& start, int rol, const QVariant& valoare, int cate,
                                   Qt::MatchFlags fel) const {
    // The box's lookups (an exact value from the first entry, no wrap) see every entry; any other the views'.
    const Qt::MatchFlags tip = fel & Qt::MatchTypeMask;
    const bool text = rol == Qt::DisplayRole || rol == Qt::EditRole;
    // Searches from another row, with wrapping or of another kind go to the base class, which sees
    // just the shown rows.
    if (start.row() != 0 || start.parent().isValid() || (fel & Qt::MatchWrap) ||
        (tip != Qt::MatchExactly && !(tip == Qt::MatchFixedString && text)) || (!text && rol != Qt::UserRole))
        return QAbstractListModel::match(start, rol, valoare, cate, fel);
    const Qt::CaseSensitivity cs = (fel & Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString cautat = tip == Qt::MatchFixedString ? valoare.toString() : QString();
    QModelIndexList gasite;
    for (qsizetype r = 0; r < intrari_.size() && (cate < 0 || gasite.size() < cate); ++r) {
        const Intrare& e = intrari_[r];
        // The case flag matters for MatchFixedString only; an exact match compares whole values,
        // so texts must agree in case.
        const bool da = tip == Qt::MatchFixedString ? e.text.compare(cautat, cs) == 0
                                                    : (text ? QVariant(e.text) : e.date) == valoare;
        if (!da) continue;
        // match is const, yet index() gives an invalid index for a row beyond rowCount, so the
        // rows up to the match are shown first: a match at entry 250 needs 251 rows.
        if (r >= aratate_) const_cast<ModelCaseta*>(this)->arata(int(r) + 1);
        gasite.append(index(int(r)));
    }
    return gasite;
}
