#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

// The entries of a search box, which may reach a million: every entry is held, but the views (and the box's
// count) see them a page at a time, the next page as they scroll to the end of what they see (fetchMore). A
// search's answer then costs the UI thread no per-entry work. The box's own edits (addItem, removeItem, clear) and
// its lookups (findData, findText) work on every entry: a lookup that finds one not yet seen shows the pages up
// to it.
class ModelCaseta : public QAbstractListModel {
public:
    struct Intrare {
        QString text;
        QVariant date;  // the entry's item data (Qt::UserRole)
    };

    explicit ModelCaseta(QObject* parinte = nullptr) : QAbstractListModel(parinte) {}

    // The entries of a new answer, in order (a reset); the views see the first page.
    void seteaza(QList<Intrare> intrari);
    // Every entry, those the views do not see yet included.
    const QList<Intrare>& intrari() const { return intrari_; }

    int rowCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& valoare, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    bool insertRows(int rand, int numar, const QModelIndex& p = {}) override;
    // Removing every entry the views see empties the list (a box's clear): the rest was never shown.
    bool removeRows(int rand, int numar, const QModelIndex& p = {}) override;
    bool canFetchMore(const QModelIndex& p) const override;
    void fetchMore(const QModelIndex& p) override;
    QModelIndexList match(const QModelIndex& start, int rol, const QVariant& valoare, int cate = 1,
                          Qt::MatchFlags fel = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    static constexpr int pas = 1000;  // entries the views get at once

private:
    void arata(int pana);  // the views see the first `pana` entries

    QList<Intrare> intrari_;
    int aratate_ = 0;
    // Its own change being announced: a box's completer asks for more on every change it hears of, which would
    // show page after page at once.
    bool anunta_ = false;
};
