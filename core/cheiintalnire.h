#pragma once
#include <QSqlDatabase>
#include <QString>
#include "core/bazadate.h"

// The meeting rows of `cheiclienti`: a writer that must see another desk's new row of one name (or fiscal code) takes
// the key's row first, in its own transaction, and looks after it. Two such writers meet on that row (a wait, then an
// update conflict or a key taken) and the later one, run again, sees the earlier one's row. Kept for good.
namespace cheiintalnire {

enum Camp : int { DenumireClient = 1, CodFiscalClient = 2, DenumireProdus = 3 };

inline void tine(Camp camp, const QString& cheie, QSqlDatabase db = bd::conexiune()) {
    // the column's width: two longer texts alike that far only meet, the look after it still tells them apart
    bd::executa(db,
                QStringLiteral("update or insert into cheiclienti (camp, cheie) values (?, ?) matching (camp, cheie)"),
                {int(camp), (cheie.isNull() ? QStringLiteral("") : cheie).left(200)});
}

}  // namespace cheiintalnire
