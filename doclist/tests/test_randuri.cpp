#include <gtest/gtest.h>
#include <QList>
#include "doclist/modelListaDocumente.h"

using modListaDocumente::RandDocument;

namespace {
QList<RandDocument> pagina(int primul, int cate) {
    QList<RandDocument> r;
    for (int i = 0; i < cate; ++i) {
        RandDocument d;
        d.id = primul + i;
        r << d;
    }
    return r;
}
}  // namespace

// The rows stay in the pages they came in, of any size: a row is found by its place across the pages' edges, in
// the order the pages came, an empty page adds nothing, and a long list let go of leaves the rows empty at once.
TEST(RanduriDocumente, PaginileDeOriceMarimeDauRandurileInOrdine) {
    RanduriDocumente r;
    EXPECT_TRUE(r.isEmpty());
    EXPECT_TRUE(r.begin() == r.end());
    int urmatorul = 0;
    for (int cate : {1, 200, 0, 2000, 1, 0, 3799}) {
        r.adauga(pagina(urmatorul, cate));
        urmatorul += cate;
    }
    ASSERT_EQ(r.size(), 6001);
    for (qsizetype i : {0, 1, 2, 200, 201, 202, 2200, 2201, 2202, 6000}) EXPECT_EQ(r[i].id, i) << i;
    int i = 0;
    for (const RandDocument& d : r) ASSERT_EQ(d.id, i++);
    EXPECT_EQ(i, 6001);

    r.goleste();
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r.size(), 0);
    EXPECT_TRUE(r.begin() == r.end());
    r.adauga(pagina(7, 3));
    EXPECT_EQ(r[2].id, 9);
}
