#pragma once
#include <QDate>
#include <QStringList>
#include <QVariant>
#include "printing/sablonraport.h"

// A report parameter as the tests read it: its kind and its exact text ("i:3", "s: and incasat=0",
// "d:100", "D:2024-01-31", "f:where judet=?|s:Cluj" for a fragment with its bound values).
inline QString descrie(const QVariant& v) {
    if (v.typeId() == qMetaTypeId<tiparire::Fragment>()) {
        const auto f = v.value<tiparire::Fragment>();
        QStringList valori;
        for (const auto& x : f.valori) valori << descrie(x);
        return QStringLiteral("f:") + f.sql + u'|' + valori.join(u',');
    }
    switch (v.typeId()) {
        case QMetaType::Int:
            return QStringLiteral("i:") + v.toString();
        case QMetaType::Double:
            return QStringLiteral("d:") + v.toString();
        case QMetaType::QString:
            return QStringLiteral("s:") + v.toString();
        case QMetaType::QDate:
            return QStringLiteral("D:") + v.toDate().toString(Qt::ISODate);
        default:
            return QString::fromLatin1(v.typeName()) + u':' + v.toString();
    }
}
