/*
 * Builds and runs the options dialog: a tree of topics, a stack with one page of controls per
 * topic, and the save and cancel buttons. The controls are created once by the constructor; at
 * each showing made by the program, Form_Activate reads a modOptiuni::Valori and puts it into
 * them, and showEvent then keeps a snapshot of their values. Saving goes the other way, with
 * valori() gathering the controls into a new Valori for modOptiuni::salveaza, while cancelling
 * compares the controls with the snapshot. The "regula" methods keep dependent controls in step,
 * called both by signals and directly during the filling. While the filling runs umplere_ is true,
 * which lets handlers tell it from a user's choice.
 */
#include "options/frmOptiuni.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "core/clepsidra.h"
#include "core/fisierserver.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "options/frmSalvari.h"
#include "options/modImprimanta.h"
#include "options/modSalvari.h"
#include "options/socluriOptiuni.h"
#include "partners/modJudete.h"
#include "ui/controale.h"
#include "ui/interfatamain.h"
#include "ui/tastatura.h"

namespace {

// The tree's nodes in their order: page index and node text (the frame's caption may differ).
struct Nod {
    // Page number, used as the index into fraOptiuni and stored in the tree item. It is
    // independent of the entry's place in the tree.
    int index;
    const char* text;
    // Title of the page's group box, set once by the constructor.
    const char* titlu;
};
// The indices cover 0 to 16 once each. The constructor uses them unchecked to reach fraOptiuni, so
// a new entry needs a matching page, and a page left out here would have neither a title nor a
// node.
constexpr Nod noduri[] = {
    {4, "Avize", "Mod de lucru cu avize"},
    {5, "Clienti", "Mod de lucru cu clienti"},
    {14, "E-mail", "Optiuni eMail"},
    {12, "Export documente", "Export documente"},
    {3, "Facturi si chitante", "Facturi si chitante"},
    {1, "Imprimanta", "Imprimanta"},
    {2, "Informatii suplimentare la tiparire factura", "Informatii suplimentare la tiparire factura"},
    {6, "Nomenclator produse", "Nomenclator produse"},
    {10, "Optiuni tiparire", "Optiuni tiparire"},
    {8, "Preturi cu/fara TVA", "Mod de lucru cu preturi"},
    {13, "Penalizari facturi", "Penalizari facturi"},
    {15, "Retea", "Retea"},
    {9, "Salvari de siguranta automate", "Salvari de siguranta automate"},
    {0, "Setari generale", "Setari generale"},
    {11, "Setari casa de marcat", "Optiuni casa de marcat"},
    {16, "Stocuri", "Optiuni stocuri"},
    {7, "TVA/discount per factura/produs", "TVA/discount per factura/produs"},
};

// Shared by the warning labels on pages 7 and 8, which regulaPlatitorTVA shows only when the
// working firm is not a VAT payer.
const QString textOptiuneBlocata =
    QStringLiteral("Optiune blocata deoarece firma selectata ca si furnizor activ nu este platitoare de TVA");

// Creates a widget of type T under the given parent and names it. The parent owns it, so callers
// keep plain pointers and delete nothing.
template <typename T>
T* nou(QWidget* parinte, const char* nume, const QString& text = {}) {
    T* w = new T(parinte);
    w->setObjectName(QString::fromLatin1(nume));
    // Checked at compile time: for types without setText, such as QComboBox or QTreeWidget, the
    // branch vanishes and a text passed by the caller is ignored.
    if constexpr (requires { w->setText(text); })
        if (!text.isEmpty()) w->setText(text);
    return w;
}

// Makes the explanatory label used under the options. Word wrap lets a long sentence break over
// several lines instead of demanding its full width from the fixed-size window.
QLabel* nota(QWidget* parinte, const QString& text, bool rosu = false) {
    auto* l = new QLabel(text, parinte);
    l->setWordWrap(true);
    l->setStyleSheet(rosu ? QStringLiteral("color: red;") : QStringLiteral("color: gray;"));
    return l;
}

// A folder as the picker gives it, without its trailing separator unless it is a root.
QString faraSeparatorFinal(QString f) {
    // Strips repeatedly: "D:\Salvari\" becomes "D:\Salvari", while "D:\" and "D:/" stop at the
    // root test and "/" stops at the size test. Cutting a drive root to "D:" would change its
    // meaning to the current folder of that drive.
    while (f.size() > 1 && (f.endsWith('/') || f.endsWith('\\')) && !f.endsWith(QLatin1String(":\\")) &&
           !f.endsWith(QLatin1String(":/")))
        f.chop(1);
    return f;
}

}  // namespace

// Creates the widgets with a neutral state only; stored values arrive later, in Form_Activate. The
// page frames must exist before construiestePagini, which puts a layout on each of them, and the
// size is fixed last, when the layouts can report what they need.
frmOptiuni::frmOptiuni(QWidget* parinte) : QDialog(parinte) {
    setObjectName(QStringLiteral("frmOptiuni"));
    setWindowTitle(QStringLiteral("Optiuni"));
    // The explicit flags leave a title and a close button, and the fixed-size hint keeps Windows
    // from offering a resizable border.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);

    TreeView1 = nou<QTreeWidget>(this, "TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    {
        // as wide as its longest node in the window's font, the item's padding and the frame added
        int latime = 0;
        // Uses the tree's own font metrics, so the window font must already be set when this runs.
        for (const Nod& n : noduri)
            latime = std::max(latime, TreeView1->fontMetrics().horizontalAdvance(QString::fromLatin1(n.text)));
        // With a one-pixel frame, a longest text of 230 pixels gives 230 + 12 + 2 = 244, while one
        // of 150 gives 164 and is raised to the minimum of 190.
        TreeView1->setFixedWidth(std::max(190, latime + 12 + 2 * TreeView1->frameWidth()));
    }
    pagini = nou<QStackedWidget>(this, "pagini");
    // Pages are added in index order, so a page's position in the stack equals its number.
    for (int i = 0; i < 17; ++i) {
        fraOptiuni[i] = new QGroupBox(pagini);
        fraOptiuni[i]->setObjectName(QStringLiteral("fraOptiuni%1").arg(i));
        // The selector also reaches the group boxes nested inside the page, so their titles are
        // bold too.
        fraOptiuni[i]->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
        pagini->addWidget(fraOptiuni[i]);
    }
    for (const Nod& n : noduri) fraOptiuni[n.index]->setTitle(QString::fromLatin1(n.titlu));
    construiestePagini();

    cmdSalveaza = nou<QPushButton>(this, "cmdSalveaza", QStringLiteral("&Salveaza"));
    cmdAnuleaza = nou<QPushButton>(this, "cmdAnuleaza", QStringLiteral("&Anuleaza modificari"));
    for (QPushButton* b : {cmdSalveaza, cmdAnuleaza}) {
        QFont fb = b->font();
        fb.setBold(true);
        b->setFont(fb);
        // Push buttons in a QDialog are auto-default unless told otherwise. Without this, Enter
        // pressed in a text field could be taken as a press on save or cancel.
        b->setAutoDefault(false);
    }
    auto* sus = new QHBoxLayout;
    sus->addWidget(TreeView1);
    sus->addWidget(pagini, 1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(cmdSalveaza);
    jos->addWidget(cmdAnuleaza);
    auto* tot = new QVBoxLayout(this);
    tot->addLayout(sus, 1);
    tot->addLayout(jos);
    // the window's size in twips (15 to a pixel), grown where the fonts need more room
    setFixedSize(sizeHint().expandedTo(QSize(8385 / 15, 5385 / 15)));

    // The click only carries the page number to arataPagina. That method sets the tree's current
    // item in turn, which does not emit itemClicked, so the two do not call each other in a loop.
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it) { arataPagina(it->data(0, Qt::UserRole).toInt()); });
    connect(cmdSalveaza, &QPushButton::clicked, this, &frmOptiuni::cmdSalveaza_Click);
    connect(cmdAnuleaza, &QPushButton::clicked, this, &frmOptiuni::cmdAnuleaza_Click);
    modGeneral::aplicaObiceiuriTastatura(this);
}

// Builds the pages in blocks numbered like their indices, connecting signals on the way. The
// starting states come only after the last page, because setChecked already fires connected rules:
// checking optActivareSalvari, for example, runs regulaSalvari, which touches five other controls
// of its page.
void frmOptiuni::construiestePagini() {
    // Puts a form layout on page i and returns it. It must be called once per page, since a widget
    // accepts a single layout.
    auto forma = [this](int i) {
        auto* l = new QFormLayout(fraOptiuni[i]);
        l->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        return l;
    };
    // Makes the listed radio buttons exclude one another whatever their parents are. The group
    // object belongs to p; the buttons stay owned by their own parent widgets.
    auto grup = [](QWidget* p, std::initializer_list<QRadioButton*> b) {
        auto* g = new QButtonGroup(p);
        for (QRadioButton* r : b) g->addButton(r);
    };
    // 0
    {
        QWidget* p = fraOptiuni[0];
        auto* l = forma(0);
        cmbZecimale = nou<QComboBox>(p, "cmbZecimale");
        auto* rand = new QHBoxLayout;
        rand->addWidget(cmbZecimale);
        rand->addWidget(new QLabel(QStringLiteral("zecimale"), p));
        rand->addStretch();
        // The row takes the combo box together with its unit label, the stretch keeping both at
        // the left.
        l->addRow(QStringLiteral("Precizie calcul:"), rand);
        l->addRow(nota(p, QStringLiteral("Preturile unitare se vor calcula cu maxim aceasta precizie.")));
        chkActualizareAutomataCurs =
            nou<QCheckBox>(p, "chkActualizareAutomataCurs", QStringLiteral("Actualizare automata curs valutar"));
        l->addRow(chkActualizareAutomataCurs);
        l->addRow(nota(p, QStringLiteral("La deschiderea programului se actualizeaza cursul valutar cu valorile "
                                         "preluate de pe siteul oficial al BNR.")));
    }
    // 1
    {
        QWidget* p = fraOptiuni[1];
        auto* l = forma(1);
        l->addRow(new QLabel(QStringLiteral("Imprimanta selectata:"), p));
        lblImprimanta = nou<QLabel>(p, "lblImprimanta");
        lblImprimanta->setAlignment(Qt::AlignCenter);
        l->addRow(lblImprimanta);
        cmdSchimbaImprimanta = nou<QPushButton>(p, "cmdSchimbaImprimanta", QStringLiteral("Schimba imprimanta "));
        l->addRow(cmdSchimbaImprimanta);
        auto* margini = new QGroupBox(QStringLiteral("Margini listare (mm)"), p);
        auto* lm = new QFormLayout(margini);
        txtSus = nou<QLineEdit>(margini, "txtSus");
        txtStanga = nou<QLineEdit>(margini, "txtStanga");
        txtDreapta = nou<QLineEdit>(margini, "txtDreapta");
        txtJos = nou<QLineEdit>(margini, "txtJos");
        lm->addRow(QStringLiteral("Sus"), txtSus);
        lm->addRow(QStringLiteral("Stanga"), txtStanga);
        lm->addRow(QStringLiteral("Dreapta"), txtDreapta);
        lm->addRow(QStringLiteral("Jos"), txtJos);
        // editingFinished comes on Enter or when the field loses focus, so the text is not
        // rewritten while it is being typed. Text set by arata does not emit it and is shown just
        // as it was read. The pointer is captured by value because the loop variable is gone when
        // the signal arrives.
        for (QLineEdit* t : {txtSus, txtStanga, txtDreapta, txtJos}) {
            t->setAlignment(Qt::AlignCenter);
            connect(t, &QLineEdit::editingFinished, this,
                    [t] { t->setText(modOptiuni::normalizeazaMargine(t->text())); });
        }
        l->addRow(margini);
        connect(cmdSchimbaImprimanta, &QPushButton::clicked, this, &frmOptiuni::cmdSchimbaImprimanta_Click);
    }
    // 2
    {
        QWidget* p = fraOptiuni[2];
        auto* l = forma(2);
        chkExplicatiiProdus =
            nou<QCheckBox>(p, "chkExplicatiiProdus", QStringLiteral("Explicatii suplimentare curs valutar"));
        l->addRow(chkExplicatiiProdus);
        l->addRow(nota(p, QStringLiteral("Se afiseaza dupa fiecare denumire a produsului, cursul valutar pentru "
                                         "produsul respectiv, daca moneda produsul din nomenclator difera de cea "
                                         "curenta a facturii")));
        chkPreturiRON = nou<QCheckBox>(p, "chkPreturiRON", QStringLiteral("Afisare preturi si in RON"));
        l->addRow(chkPreturiRON);
        l->addRow(nota(p, QStringLiteral("La facturile in valuta se afiseaza atat preturile in moneda aleasa cat si "
                                         "in RON, in paranteza")));
        chkTextPreferential = nou<QCheckBox>(p, "chkTextPreferential", QStringLiteral("Afisare text preferential"));
        l->addRow(chkTextPreferential);
        txtPreferential = nou<QLineEdit>(p, "txtPreferential");
        // The limit holds for text set from code as well as for typing: QLineEdit cuts anything
        // past 30 characters.
        txtPreferential->setMaxLength(30);
        l->addRow(txtPreferential);
        // Either of these two boxes shuts out the preferential text, so both lead to the same
        // rule, which looks at them together.
        connect(chkExplicatiiProdus, &QCheckBox::toggled, this, &frmOptiuni::regulaTextPreferential);
        connect(chkPreturiRON, &QCheckBox::toggled, this, &frmOptiuni::regulaTextPreferential);
    }
    // 3
    {
        QWidget* p = fraOptiuni[3];
        auto* l = forma(3);
        txtScadentaImplicita = nou<QLineEdit>(p, "txtScadentaImplicita");
        txtScadentaImplicita->setAlignment(Qt::AlignCenter);
        auto* rand = new QHBoxLayout;
        rand->addWidget(txtScadentaImplicita);
        rand->addWidget(new QLabel(QStringLiteral("zile"), p));
        l->addRow(QStringLiteral("Scadenta implicita:"), rand);
        // Same treatment as the margins: the number of days is normalized once the user has
        // finished with the field, not at each key.
        connect(txtScadentaImplicita, &QLineEdit::editingFinished, this,
                [this] { txtScadentaImplicita->setText(modOptiuni::normalizeazaZile(txtScadentaImplicita->text())); });
        // The two pairs of choices on this page sit in separate group boxes. Radio buttons exclude
        // each other within one parent, so a shared parent would let picking a numbering mode
        // clear the choice about the amount in words.
        auto* suma = new QGroupBox(QStringLiteral("Suma in litere"), p);
        auto* ls = new QVBoxLayout(suma);
        optCuSpatii = nou<QRadioButton>(suma, "optCuSpatii", QStringLiteral("cu spatii ('o mie...')"));
        optFaraSpatii = nou<QRadioButton>(suma, "optFaraSpatii", QStringLiteral("fara spatii ('omie...')"));
        ls->addWidget(optCuSpatii);
        ls->addWidget(optFaraSpatii);
        l->addRow(suma);
        auto* numerotare = new QGroupBox(QStringLiteral("Numerotare documente la inceput de an"), p);
        auto* ln = new QVBoxLayout(numerotare);
        optContinuareNumerotare =
            nou<QRadioButton>(numerotare, "optContinuareNumerotare", QStringLiteral("va continua"));
        optResetareNumerotare =
            nou<QRadioButton>(numerotare, "optResetareNumerotare", QStringLiteral("va reincepe de la 1"));
        ln->addWidget(optContinuareNumerotare);
        ln->addWidget(optResetareNumerotare);
        l->addRow(numerotare);
        chkTiparireDupaInregistrare = nou<QCheckBox>(
            p, "chkTiparireDupaInregistrare", QStringLiteral("Deschidere document pt tiparire dupa inregistrare"));
        l->addRow(chkTiparireDupaInregistrare);
    }
    // 4
    {
        QWidget* p = fraOptiuni[4];
        auto* l = forma(4);
        // These two are direct children of the page, and Qt's automatic exclusion among siblings
        // is enough to keep one of them checked. The same holds for the pairs on pages 5, 6, 8 and
        // 9.
        optValoareAviz = nou<QRadioButton>(p, "optValoareAviz", QStringLiteral("Avize cu valoare"));
        optFaraValoareAviz = nou<QRadioButton>(p, "optFaraValoareAviz", QStringLiteral("Avize fara valoare"));
        l->addRow(optValoareAviz);
        l->addRow(
            nota(p, QStringLiteral("Produsele de pe aviz se introduc cu preturi unitare. Avizul va fi valoric.")));
        l->addRow(optFaraValoareAviz);
        l->addRow(nota(p, QStringLiteral("Produsele de pe aviz nu au decat cantitate, nu si preturi. Avizul va fi "
                                         "doar cantitativ, nu si valoric.")));
    }
    // 5
    {
        QWidget* p = fraOptiuni[5];
        auto* l = forma(5);
        optClientiSeparati =
            nou<QRadioButton>(p, "optClientiSeparati", QStringLiteral("Clienti separati (pt fiecare furnizor)"));
        optClientiGlobali =
            nou<QRadioButton>(p, "optClientiGlobali", QStringLiteral("Clienti globali (pentru toti furnziorii)"));
        l->addRow(optClientiSeparati);
        l->addRow(nota(p, QStringLiteral("Fiecare furnizor are propria lista de clienti. Un client este accesibil "
                                         "doar pentru furnizorul pentru care a fost adaugat.")));
        l->addRow(optClientiGlobali);
        l->addRow(nota(p, QStringLiteral("Exista o singura lista comuna de clienti. Indiferent de furnizorul de "
                                         "lucru, veti avea acces la toti clientii introdusi.")));
        cmbJudet = nou<QComboBox>(p, "cmbJudet");
        l->addRow(QStringLiteral("Judet implicit client:"), cmbJudet);
    }
    // 6
    {
        QWidget* p = fraOptiuni[6];
        auto* l = forma(6);
        optNomenclatorActiv =
            nou<QRadioButton>(p, "optNomenclatorActiv", QStringLiteral("ACTIV (produsele se preiau din nomenclator)"));
        optNomenclatorInactiv = nou<QRadioButton>(p, "optNomenclatorInactiv",
                                                  QStringLiteral("INACTIV (produsele se introduc la fiecare factura)"));
        l->addRow(optNomenclatorActiv);
        l->addRow(nota(p, QStringLiteral("Produsele sunt memorate, iar la intocmirea facturilor ele se aleg dintre "
                                         "cele existente. Daca pe o factura apare un produs nou, programul va "
                                         "recomanda adaugarea lui in nomenclator.")));
        l->addRow(optNomenclatorInactiv);
        // Remembers that the user picked the inactive mode during this showing, which
        // cmdSalveaza_Click answers with a message. The toggle caused by the filling is ignored
        // through umplere_. Going back to active does not clear the flag, which is why the save
        // checks the button as well.
        connect(optNomenclatorInactiv, &QRadioButton::toggled, this, [this](bool ales) {
            if (ales && !umplere_) nomenclatorInactivAles_ = true;
        });
        l->addRow(nota(p, QStringLiteral("Daca produsele nu au caracter repetitiv si nu doriti sa aveti o baza de "
                                         "date de produse, folositi aceasta optiune. Astfel pe fiecare factura veti "
                                         "avea de completat denumirea produsului.")));
    }
    // 7
    {
        QWidget* p = fraOptiuni[7];
        auto* l = forma(7);
        // VAT and discount have a frame each, so that regulaPlatitorTVA can shut the VAT choice
        // and leave the discount choice usable.
        frmModTVA = new QGroupBox(QStringLiteral("Mod TVA"), p);
        frmModTVA->setObjectName(QStringLiteral("frmModTVA"));
        auto* lt = new QVBoxLayout(frmModTVA);
        lblOptiuneBlocata2 = nou<QLabel>(frmModTVA, "lblOptiuneBlocata2", textOptiuneBlocata);
        lblOptiuneBlocata2->setStyleSheet(QStringLiteral("color: red;"));
        lblOptiuneBlocata2->setWordWrap(true);
        optTVAperFactura = nou<QRadioButton>(frmModTVA, "optTVAperFactura", QStringLiteral("TVA per factura"));
        optTVAperProdus = nou<QRadioButton>(frmModTVA, "optTVAperProdus", QStringLiteral("TVA per produs"));
        lt->addWidget(lblOptiuneBlocata2);
        lt->addWidget(optTVAperFactura);
        lt->addWidget(nota(frmModTVA, QStringLiteral("Produsele au o cota TVA unica stabilita de utilizator pentru "
                                                     "fiecare factura")));
        lt->addWidget(optTVAperProdus);
        lt->addWidget(nota(frmModTVA, QStringLiteral("Fiecare produs are cota sa proprie de TVA")));
        l->addRow(frmModTVA);
        frmModDiscount = new QGroupBox(QStringLiteral("Mod discount"), p);
        frmModDiscount->setObjectName(QStringLiteral("frmModDiscount"));
        auto* ld = new QVBoxLayout(frmModDiscount);
        optDiscountPerFactura =
            nou<QRadioButton>(frmModDiscount, "optDiscountPerFactura", QStringLiteral("Discount per factura"));
        optDiscountPerProdus =
            nou<QRadioButton>(frmModDiscount, "optDiscountPerProdus", QStringLiteral("Discount per produs"));
        ld->addWidget(optDiscountPerFactura);
        ld->addWidget(optDiscountPerProdus);
        l->addRow(frmModDiscount);
    }
    // 8
    {
        QWidget* p = fraOptiuni[8];
        auto* l = forma(8);
        lblOptiuneBlocata = nou<QLabel>(p, "lblOptiuneBlocata", textOptiuneBlocata);
        lblOptiuneBlocata->setStyleSheet(QStringLiteral("color: red;"));
        lblOptiuneBlocata->setWordWrap(true);
        l->addRow(lblOptiuneBlocata);
        optFaraTva = nou<QRadioButton>(p, "optFaraTva", QStringLiteral("Introducere FARA TVA"));
        optCuTva = nou<QRadioButton>(p, "optCuTva", QStringLiteral("Introducere CU TVA"));
        l->addRow(optFaraTva);
        l->addRow(nota(p, QStringLiteral("Preturile se introduc fara TVA. Programul calculeaza TVA-ul si valoarea.")));
        l->addRow(optCuTva);
        l->addRow(nota(p, QStringLiteral("Preturile se introduc CU TVA. Programul calculeaza pretul fara TVA si "
                                         "valoarea. ")));
        l->addRow(nota(p,
                       QStringLiteral("ATENTIE: Pentru evitarea oricaror erori, in acest caz, va recomandam "
                                      "schimbarea preciziei de calcul la 6 zecimale !"),
                       true));
        chkForteazaRotunjirePret =
            nou<QCheckBox>(p, "chkForteazaRotunjirePret", QStringLiteral("Forteaza rotunjire pret (1.99=>2.00)"));
        l->addRow(chkForteazaRotunjirePret);
        l->addRow(nota(p, QStringLiteral("Daca lucrati frecvent cu preturi rotunjite, activand aceasta optiune "
                                         "programul va recomanda rotunjirea automata a preturilor cu eroare mica")));
        // Listening to one button of the pair is enough: the two exclude each other, so any change
        // of choice toggles this one too.
        connect(optCuTva, &QRadioButton::toggled, this, &frmOptiuni::regulaPret);
    }
    // 9
    {
        QWidget* p = fraOptiuni[9];
        auto* l = forma(9);
        optActivareSalvari =
            nou<QRadioButton>(p, "optActivareSalvari", QStringLiteral("ACTIVARE Salvarea automata baza de date"));
        l->addRow(optActivareSalvari);
        lblFrecventa = nou<QLabel>(p, "lblFrecventa", QStringLiteral("Frecventa salvari:"));
        cmbFrecventaSalvare = nou<QComboBox>(p, "cmbFrecventaSalvare");
        l->addRow(lblFrecventa, cmbFrecventaSalvare);
        lblDestinatie = nou<QLabel>(p, "lblDestinatie", QStringLiteral("Destinatie salvari:"));
        cmdDestinatieSalvari = nou<QPushButton>(p, "cmdDestinatieSalvari", QStringLiteral("Schimba destinatie"));
        l->addRow(lblDestinatie, cmdDestinatieSalvari);
        lblDestinatieSalvari = nou<QLabel>(p, "lblDestinatieSalvari");
        lblDestinatieSalvari->setStyleSheet(QStringLiteral("color: gray;"));
        l->addRow(lblDestinatieSalvari);
        optDezactivareSalvari =
            nou<QRadioButton>(p, "optDezactivareSalvari", QStringLiteral("DEZACTIVARE salvare automata"));
        l->addRow(optDezactivareSalvari);
        l->addRow(nota(p, QStringLiteral("Baza de date nu este salvata automat. Baza de date se poate salva la cerere "
                                         "actionand butonul de mai jos")));
        // Kept out of regulaSalvari, so a copy on demand is available whether automatic saving is
        // on or off.
        cmdSalveazaAcum = nou<QPushButton>(p, "cmdSalveazaAcum", QStringLiteral("Salveaza acum baza de date"));
        l->addRow(cmdSalveazaAcum);
        connect(optActivareSalvari, &QRadioButton::toggled, this, &frmOptiuni::regulaSalvari);
        connect(cmdDestinatieSalvari, &QPushButton::clicked, this, &frmOptiuni::cmdDestinatieSalvari_Click);
        connect(cmdSalveazaAcum, &QPushButton::clicked, this, &frmOptiuni::cmdSalveazaAcum_Click);
    }
    // 10
    {
        QWidget* p = fraOptiuni[10];
        auto* l = forma(10);
        auto* model = new QGroupBox(QStringLiteral("Model facturi"), p);
        auto* lm = new QVBoxLayout(model);
        // These three buttons stand for the values 0, 1 and 2 of modelFactura; arata and valori
        // must use the same order.
        optFactura = nou<QRadioButton>(model, "optFactura", QStringLiteral("O singura factura pe pagina"));
        optFacturaChitanta =
            nou<QRadioButton>(model, "optFacturaChitanta", QStringLiteral("Factura si chitanta pe aceeasi pagina"));
        optFacturaFactura =
            nou<QRadioButton>(model, "optFacturaFactura", QStringLiteral("Doua facturi pe aceeasi pagina"));
        for (QRadioButton* r : {optFactura, optFacturaChitanta, optFacturaFactura}) lm->addWidget(r);
        l->addRow(model);
        cmbLimba = nou<QComboBox>(p, "cmbLimba");
        l->addRow(QStringLiteral("Limba documente:"), cmbLimba);
        cmbModel = nou<QComboBox>(p, "cmbModel");
        l->addRow(QStringLiteral("Model documente:"), cmbModel);
        chkTiparireLogo = nou<QCheckBox>(p, "chkTiparireLogo", QStringLiteral("Tiparire logo Tarvelo"));
        chkTiparireOra = nou<QCheckBox>(p, "chkTiparireOra", QStringLiteral("Afisare data si ora listarii pe factura"));
        chkTiparireCodProdus =
            nou<QCheckBox>(p, "chkTiparireCodProdus", QStringLiteral("Tiparire cod produs pe factura"));
        for (QCheckBox* c : {chkTiparireLogo, chkTiparireOra, chkTiparireCodProdus}) l->addRow(c);
        auto* chitante = new QGroupBox(QStringLiteral("Tiparire chitante"), p);
        auto* lc = new QVBoxLayout(chitante);
        chkChitantaChitanta =
            nou<QCheckBox>(chitante, "chkChitantaChitanta", QStringLiteral("Doua chitante pe aceeasi pagina"));
        lc->addWidget(chkChitantaChitanta);
        l->addRow(chitante);
    }
    // 11
    {
        QWidget* p = fraOptiuni[11];
        auto* l = forma(11);
        cmbTipCasaMarcat = nou<QComboBox>(p, "cmbTipCasaMarcat");
        l->addRow(QStringLiteral("Tip casa marcat:"), cmbTipCasaMarcat);
        txtCaleBon = nou<QLineEdit>(p, "txtCaleBon");
        cmdBrowse = nou<QPushButton>(p, "cmdBrowse", QStringLiteral("..."));
        auto* rand = new QHBoxLayout;
        rand->addWidget(txtCaleBon, 1);
        rand->addWidget(cmdBrowse);
        l->addRow(QStringLiteral("Cale fisier bon:"), rand);
        txtMesaj = nou<QLineEdit>(p, "txtMesaj");
        l->addRow(QStringLiteral("Mesaj suplimentar:"), txtMesaj);
        chkSeparatorZecimale = nou<QCheckBox>(p, "chkSeparatorZecimale", QStringLiteral("Separator zecimale"));
        l->addRow(chkSeparatorZecimale);
        lblProgramCasa = nou<QLabel>(p, "lblProgramCasa", QStringLiteral("Program casa marcat:"));
        cmbProgramCasa = nou<QComboBox>(p, "cmbProgramCasa");
        l->addRow(lblProgramCasa, cmbProgramCasa);
        lblVersiuneProgram = nou<QLabel>(p, "lblVersiuneProgram", QStringLiteral("Versiune program:"));
        cmbVersiuneProgram = nou<QComboBox>(p, "cmbVersiuneProgram");
        l->addRow(lblVersiuneProgram, cmbVersiuneProgram);
        // A chain of dependent lists: the register type decides the programs, and the program
        // decides the versions. Each link refills the next list from scratch.
        connect(cmbTipCasaMarcat, &QComboBox::currentIndexChanged, this, &frmOptiuni::incarcaProgrameCasa);
        connect(cmbProgramCasa, &QComboBox::currentIndexChanged, this, &frmOptiuni::incarcaVersiuniProgram);
        connect(cmdBrowse, &QPushButton::clicked, this, &frmOptiuni::cmdBrowse_Click);
        // QComboBox has no signal for losing focus, so the dialog watches the box's events itself
        // and reacts in eventFilter.
        cmbTipCasaMarcat->installEventFilter(this);
    }
    // 12
    {
        QWidget* p = fraOptiuni[12];
        auto* l = forma(12);
        chkExportWinMentor = nou<QCheckBox>(p, "chkExportWinMentor", QStringLiteral("Export WinMentor"));
        l->addRow(chkExportWinMentor);
        l->addRow(nota(p, QStringLiteral("Datele pot fi exportate in programul WinMentor, creandu-se fisierele "
                                         "ARTICOLE.txt, FACTURI IESIRE.txt si PARTNER.txt, in folder-ul "
                                         "Tarvelo/WinMentor. Aceste fisiere pot fi preluate direct de catre "
                                         "WinMentor.")));
        chkMajuscule = nou<QCheckBox>(p, "chkMajuscule", QStringLiteral("Majuscule"));
        l->addRow(chkMajuscule);
        l->addRow(nota(p, QStringLiteral("Toate textele exportate in WinMentor vor fi majuscule.")));
        // One field per row of campuriExport, in the table's order. txtDateExport therefore runs
        // parallel to the table, and arata, valori and casetaExport match a field to its setting
        // by position alone; inserting a field by hand would shift the values after it.
        for (const tabelsetari::CampExport& c : tabelsetari::campuriExport) {
            auto* e = new QLineEdit(p);
            e->setObjectName(QStringLiteral("txt") + c.setare->numeSetare());
            auto* eticheta = new QLabel(QString::fromUtf8(c.eticheta) + QLatin1Char(':'), p);
            eticheta->setBuddy(e);
            l->addRow(eticheta, e);
            txtDateExport << e;
        }
    }
    // 13
    {
        QWidget* p = fraOptiuni[13];
        auto* l = forma(13);
        chkPenalizari = nou<QCheckBox>(p, "chkPenalizari", QStringLiteral("Activare penalizari facturi"));
        l->addRow(chkPenalizari);
        txtPenalizari = nou<QLineEdit>(p, "txtPenalizari");
        auto* rand = new QHBoxLayout;
        rand->addWidget(txtPenalizari);
        rand->addWidget(new QLabel(QStringLiteral("zile"), p));
        l->addRow(QStringLiteral("Interval emitere facturi de penalizare:"), rand);
        l->addRow(nota(p, QStringLiteral("Intervalul la care se verifica facturile neachitate restante si se emit "
                                         "facturi de penalizare")));
        // The box's state goes straight into setEnabled. toggled fires only on a change, so the
        // starting state and the filled state are also set explicitly.
        connect(chkPenalizari, &QCheckBox::toggled, txtPenalizari, &QLineEdit::setEnabled);
    }
    // 14
    {
        QWidget* p = fraOptiuni[14];
        auto* l = forma(14);
        l->setLabelAlignment(Qt::AlignRight);
        txtServer = nou<QLineEdit>(p, "txtServer");
        l->addRow(QStringLiteral("Server:"), txtServer);
        txtPortMail = nou<QLineEdit>(p, "txtPortMail");
        chkSSL = nou<QCheckBox>(p, "chkSSL", QStringLiteral("SSL:"));
        // Right-to-left direction places the caption before the box, in line with the captions of
        // the other rows.
        chkSSL->setLayoutDirection(Qt::RightToLeft);
        auto* rand = new QHBoxLayout;
        rand->addWidget(txtPortMail);
        rand->addWidget(chkSSL);
        l->addRow(QStringLiteral("Port:"), rand);
        txtUsername = nou<QLineEdit>(p, "txtUsername");
        l->addRow(QStringLiteral("Username:"), txtUsername);
        txtParola = nou<QLineEdit>(p, "txtParola");
        txtParola->setEchoMode(QLineEdit::Password);
        l->addRow(QStringLiteral("Parola:"), txtParola);
        chkCopie = nou<QCheckBox>(p, "chkCopie", QStringLiteral("Trimite copie mail la"));
        l->addRow(chkCopie);
        lblDestinatieCopie = nou<QLabel>(p, "lblDestinatieCopie", QStringLiteral("Destinatie:"));
        txtDestinatieCopie = nou<QLineEdit>(p, "txtDestinatieCopie");
        l->addRow(lblDestinatieCopie, txtDestinatieCopie);
        chkServerAutentificare = nou<QCheckBox>(p, "chkServerAutentificare", QStringLiteral("Server cu autentificare"));
        l->addRow(chkServerAutentificare);
        l->addRow(nota(p, QStringLiteral("Debifati aceasta optiune doar daca intampinati probleme la trimiterea "
                                         "e-mail-urilor")));
        // the port follows a click on the box only, never the filling
        connect(chkSSL, &QCheckBox::clicked, this,
                [this](bool bifat) { txtPortMail->setText(bifat ? QStringLiteral("465") : QStringLiteral("25")); });
        // Uses toggled, unlike the port rule above, so that a change made by the filling also
        // reaches the two controls.
        connect(chkCopie, &QCheckBox::toggled, this, [this](bool bifat) {
            lblDestinatieCopie->setEnabled(bifat);
            txtDestinatieCopie->setEnabled(bifat);
        });
    }
    // 15
    {
        QWidget* p = fraOptiuni[15];
        auto* l = forma(15);
        // Created with its text but hidden below; Form_Activate decides at each showing whether it
        // applies to the current run.
        lblLocalDoarAcum = nota(p, modOptiuni::mesajLocalDoarAcum, true);
        lblLocalDoarAcum->setObjectName(QStringLiteral("lblLocalDoarAcum"));
        l->addRow(lblLocalDoarAcum);
        cmbModLucru = nou<QComboBox>(p, "cmbModLucru");
        l->addRow(QStringLiteral("Mod de lucru:"), cmbModLucru);
        FrameRetea = new QGroupBox(QStringLiteral("Informatii server"), p);
        FrameRetea->setObjectName(QStringLiteral("FrameRetea"));
        auto* lr = new QFormLayout(FrameRetea);
        lblIP = nou<QLabel>(FrameRetea, "lblIP", QStringLiteral("Adresa IP:"));
        txtIP = nou<QLineEdit>(FrameRetea, "txtIP");
        lblPort = nou<QLabel>(FrameRetea, "lblPort", QStringLiteral("Port:"));
        txtPort = nou<QLineEdit>(FrameRetea, "txtPort");
        lblCale = nou<QLabel>(FrameRetea, "lblCale", QStringLiteral("Cale baza date:"));
        txtCale = nou<QLineEdit>(FrameRetea, "txtCale");
        lr->addRow(lblIP, txtIP);
        lr->addRow(lblPort, txtPort);
        lr->addRow(lblCale, txtCale);
        cmdSetariServer =
            nou<QPushButton>(FrameRetea, "cmdSetariServer", QStringLiteral("Incarca fisier setari server..."));
        lr->addRow(cmdSetariServer);
        l->addRow(FrameRetea);
        // Changing the mode enables or shuts the server fields and, for the network mode, reloads
        // them from the stored settings.
        connect(cmbModLucru, &QComboBox::currentIndexChanged, this, &frmOptiuni::regulaModLucru);
        connect(cmdSetariServer, &QPushButton::clicked, this, &frmOptiuni::cmdSetariServer_Click);
    }
    // 16
    {
        QWidget* p = fraOptiuni[16];
        auto* l = forma(16);
        chkDescarcareExplicitaStoc =
            nou<QCheckBox>(p, "chkDescarcareExplicitaStoc", QStringLiteral("Descarcare stoc explicita"));
        l->addRow(chkDescarcareExplicitaStoc);
        l->addRow(nota(p, QStringLiteral("Utiilizatorul poate alege explicit ce produse se scad din stoc. Daca nu "
                                         "este setata aceasta optiune, programul descarca stocul prin metoda FIFO")));
    }
    // The groups hang on the page, though their buttons live in the nested boxes. Each pair gets
    // its own group, so pairs on one page stay independent.
    grup(fraOptiuni[3], {optCuSpatii, optFaraSpatii});
    grup(fraOptiuni[3], {optContinuareNumerotare, optResetareNumerotare});
    grup(fraOptiuni[7], {optTVAperFactura, optTVAperProdus});
    grup(fraOptiuni[7], {optDiscountPerFactura, optDiscountPerProdus});

    // The state of a freshly loaded dialog, before the filling.
    for (QRadioButton* r : {optCuSpatii, optContinuareNumerotare, optValoareAviz, optClientiGlobali,
                            optNomenclatorActiv, optDiscountPerFactura, optFaraTva, optActivareSalvari, optFactura})
        r->setChecked(true);
    chkTiparireDupaInregistrare->setChecked(true);
    chkServerAutentificare->setChecked(true);
    txtPenalizari->setText(QStringLiteral("9999"));
    // The controlling boxes start unticked and emit nothing, so the fields that depend on them
    // have to be disabled by hand here.
    txtPenalizari->setEnabled(false);
    txtDestinatieCopie->setEnabled(false);
    lblDestinatieCopie->setEnabled(false);
    lblOptiuneBlocata->hide();
    lblOptiuneBlocata2->hide();
    lblLocalDoarAcum->hide();
    // The casts give the braced list a single element type, without which the loop would not
    // compile for a mix of labels and combo boxes. These four stay hidden until
    // incarcaProgrameCasa meets a type that esteDatecs accepts.
    for (QWidget* w : {static_cast<QWidget*>(lblProgramCasa), static_cast<QWidget*>(cmbProgramCasa),
                       static_cast<QWidget*>(lblVersiuneProgram), static_cast<QWidget*>(cmbVersiuneProgram)})
        w->hide();
}

// Fills the dialog whenever the program shows it. A spontaneous event comes from the window
// system, for instance on restoring a minimized window, and filling again then would throw away
// what the user has typed.
void frmOptiuni::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Form_Activate();
    // Taken after the filling and its rules, so that changes the rules made themselves do not
    // count as edits when the user cancels.
    valoriLaDeschidere_ = controale::valoriControale(this);
}

// Shows a page and marks its node, so it serves both a click and a call from code. A number
// outside the range is ignored and the current page stays.
void frmOptiuni::arataPagina(int index) {
    if (index < 0 || index >= int(fraOptiuni.size())) return;
    pagini->setCurrentWidget(fraOptiuni[index]);
    // The rows are not in page order, so the node is found by the number stored in it, not by its
    // position.
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = TreeView1->topLevelItem(i);
        if (it->data(0, Qt::UserRole).toInt() == index) TreeView1->setCurrentItem(it);
    }
}

// Reloads the lists and controls from the stored settings. The lists must be filled before a
// stored value is looked up in them, and umplere_ has to be up before the first change, since many
// of the calls below fire the rules at once.
void frmOptiuni::Form_Activate() {
    umplere_ = true;
    try {
        // Everything is read in one go before any control changes, so rules that run during the
        // filling do not alter the values still to be shown.
        const modOptiuni::Valori v = modOptiuni::citeste();
        // 2. the language, model and cash-register lists; the stored type runs the type rule
        cmbLimba->clear();
        cmbLimba->addItems(modOptiuni::limbi);
        cmbModel->clear();
        cmbModel->addItems(modOptiuni::modele);
        cmbTipCasaMarcat->clear();
        // The entry for no cash register takes index 0 and the models follow from 1. valori()
        // relies on this and stores an empty type for index 0.
        cmbTipCasaMarcat->addItem(modOptiuni::faraCasaMarcat);
        cmbTipCasaMarcat->addItems(tabelsetari::modeleCasaMarcat);
        // Adding items to an empty combo box selects index 0 by itself, and setting 0 again would
        // emit nothing. Passing through -1 makes the next call a real change, so
        // incarcaProgrameCasa runs with the list complete, whichever type is stored.
        cmbTipCasaMarcat->setCurrentIndex(-1);
        // A stored type that is not in the list gives -1 from findText, which max turns into 0,
        // the entry for no register.
        cmbTipCasaMarcat->setCurrentIndex(std::max(0, cmbTipCasaMarcat->findText(v.casaMarcat)));
        // 3. the work modes, counties, precisions and backup frequencies
        cmbModLucru->clear();
        cmbModLucru->addItems(modOptiuni::moduriLucru);
        // An empty first entry is taken to mean that the counties have not been loaded yet. The
        // list lives outside the dialog, so later showings reuse it.
        if (modClienti::judete[0].isEmpty()) modClienti::incarcaJudete();
        cmbJudet->clear();
        for (const QString& j : modClienti::judete) cmbJudet->addItem(j);
        // A county that does not match exactly, case included, leaves the box without a selection,
        // and valori() then returns an empty county.
        cmbJudet->setCurrentIndex(cmbJudet->findText(v.judet, Qt::MatchExactly | Qt::MatchCaseSensitive));
        cmbZecimale->clear();
        cmbZecimale->addItems(modOptiuni::zecimale);
        // The precision is looked up as text, so 2 selects the entry "2". A value missing from the
        // list leaves no selection, which valori() reads back as 2.
        cmbZecimale->setCurrentIndex(cmbZecimale->findText(QString::number(v.zecimale)));
        cmbFrecventaSalvare->clear();
        cmbFrecventaSalvare->addItems(modOptiuni::frecvente);
        cmbFrecventaSalvare->setCurrentIndex(v.frecventa);
        lblDestinatieSalvari->setText(v.destinatieSalvari);
        // 4. the tree, on the page "Avize"
        TreeView1->clear();
        for (const Nod& n : noduri) {
            auto* it = new QTreeWidgetItem(TreeView1, {QString::fromLatin1(n.text)});
            // The page number travels with the item; the click handler and arataPagina both read
            // it from this role.
            it->setData(0, Qt::UserRole, n.index);
            it->setData(0, Qt::UserRole + 1, QString::number(n.index) + QLatin1Char('a'));
        }
        // Must come after the loop, because arataPagina searches the tree for the node to mark.
        arataPagina(4);
        // 5. the work mode runs the work-mode rule; the stored mode shows, and a run on the local database in
        // place of the stored server says so above it
        lblLocalDoarAcum->setVisible(sesiune().localDoarInAceastaRulare());
        // The same step through -1 as for the register type: with the first mode stored, the index
        // would already be 0 and regulaModLucru would not run at this point.
        cmbModLucru->setCurrentIndex(-1);
        cmbModLucru->setCurrentIndex(std::max(0, cmbModLucru->findText(v.modLucru)));
        // 6. to 8. every other control, the VAT-payer rule before the price entry, the preferential text last
        textPreferentialStocat_ = v.textPreferential;
        // The stored preferential tick has to be in its field before this call, because arata ends
        // with regulaTextPreferential, which reads it during the filling.
        arata(v);
        // Set afresh at each showing. It starts true if nomenclatorStocat() holds and the inactive
        // mode was read, so saving shows the message again without a new click; otherwise it waits
        // for the user to pick that mode.
        nomenclatorInactivAles_ = modOptiuni::nomenclatorStocat() && !v.nomenclatorActiv;
        // 9. the precision stays while the editor holds a document's lines
        cmbZecimale->setEnabled(!socluri::principala().stareEditor().documentCuLinii);
    } catch (const std::exception& e) {
        // A failed filling is reported and not passed on, so the dialog still opens. Controls
        // reached before the failure hold the new values, the others what they had before.
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare optiuni: "), e, QStringLiteral("Form_Activate"),
                                     QStringLiteral("incarcare optiuni"));
    }
    // Placed after the catch so that it also runs when the filling failed. Left at true, it would
    // make the dialog treat the user's clicks as part of the filling.
    umplere_ = false;
}

// Puts the values into the controls that Form_Activate has not already set. Rules are also called
// outright, since setChecked emits toggled only when the state changes: on a second showing with
// the same values no signal would come.
void frmOptiuni::arata(const modOptiuni::Valori& v) {
    chkActualizareAutomataCurs->setChecked(v.actualizareCurs);
    // The current printer is asked for only when the service lists at least one. With none, or no
    // current one, the label is left empty.
    const bool areImprimante = !modImprimanta::serviciu().imprimante().isEmpty();
    const auto imprimanta = areImprimante ? modImprimanta::imprimantaCurenta() : std::nullopt;
    lblImprimanta->setText(imprimanta ? imprimanta->nume : QString());
    txtSus->setText(v.sus);
    txtDreapta->setText(v.dreapta);
    txtJos->setText(v.jos);
    txtStanga->setText(v.stanga);
    txtPreferential->setText(v.textPreferentialValoare);
    txtScadentaImplicita->setText(v.zileScadenta);
    (v.sumaCuSpatii ? optCuSpatii : optFaraSpatii)->setChecked(true);
    (v.resetareNumerotare ? optResetareNumerotare : optContinuareNumerotare)->setChecked(true);
    chkTiparireDupaInregistrare->setChecked(v.tiparireDupaInregistrare);
    (v.valoareAviz ? optValoareAviz : optFaraValoareAviz)->setChecked(true);
    (v.clientiGlobali ? optClientiGlobali : optClientiSeparati)->setChecked(true);
    (v.nomenclatorActiv ? optNomenclatorActiv : optNomenclatorInactiv)->setChecked(true);
    (v.tvaPerProdus ? optTVAperProdus : optTVAperFactura)->setChecked(true);
    (v.discountPerProdus ? optDiscountPerProdus : optDiscountPerFactura)->setChecked(true);
    // Runs after the stored VAT choice, so it can override it: with per-product VAT stored and a
    // firm that pays no VAT, the line before checks optTVAperProdus and this call moves the choice
    // to optTVAperFactura. It also sets platitorTva_, which regulaPret needs below.
    regulaPlatitorTVA();
    (v.preturiFaraTva ? optFaraTva : optCuTva)->setChecked(true);
    chkForteazaRotunjirePret->setChecked(v.forteazaRotunjire);
    // Needed even though optCuTva is connected to the same rule: if the stored choice equals the
    // one already shown, no signal is sent.
    regulaPret();
    (v.salvariSiguranta ? optActivareSalvari : optDezactivareSalvari)->setChecked(true);
    regulaSalvari();
    (v.modelFactura == 0 ? optFactura : v.modelFactura == 1 ? optFacturaChitanta : optFacturaFactura)->setChecked(true);
    cmbLimba->setCurrentIndex(v.limba);
    cmbModel->setCurrentIndex(v.model);
    chkTiparireLogo->setChecked(v.logo);
    chkTiparireOra->setChecked(v.ora);
    chkTiparireCodProdus->setChecked(v.codProdus);
    chkChitantaChitanta->setChecked(v.chitantaChitanta);
    txtCaleBon->setText(v.caleBon);
    txtMesaj->setText(v.mesajBon);
    chkSeparatorZecimale->setChecked(v.separatorZecimale);
    chkExportWinMentor->setChecked(v.exportWinMentor);
    chkMajuscule->setChecked(v.majuscule);
    // value(i) yields an empty string when the stored list is shorter than the table, where plain
    // indexing would read past its end.
    for (qsizetype i = 0; i < txtDateExport.size(); ++i) txtDateExport[i]->setText(v.dateExport.value(i));
    chkPenalizari->setChecked(v.penalizari);
    txtPenalizari->setEnabled(v.penalizari);
    txtPenalizari->setText(v.intervalPenalizari);
    chkDescarcareExplicitaStoc->setChecked(v.descarcareExplicita);
    txtServer->setText(v.mailServer);
    txtUsername->setText(v.mailUsername);
    txtParola->setText(v.mailParola);
    txtPortMail->setText(v.mailPort);
    txtDestinatieCopie->setText(v.mailDestinatieCopie);
    chkSSL->setChecked(v.mailSSL);
    chkCopie->setChecked(v.copieMail);
    // Set directly because an unchanged tick emits no toggled, and the pair must match the box in
    // either case.
    lblDestinatieCopie->setEnabled(v.copieMail);
    txtDestinatieCopie->setEnabled(v.copieMail);
    chkServerAutentificare->setChecked(v.serverAutentificare);
    chkExplicatiiProdus->setChecked(v.explicatiiProdus);
    chkPreturiRON->setChecked(v.preturiRON);
    // Last, when both boxes have their final state. Earlier runs, fired by the boxes one at a
    // time, may have seen only one of them up to date.
    regulaTextPreferential();
}

// The counterpart of arata: gathers the controls into a new Valori without storing or checking
// anything. A value added to one of the two methods needs its line in the other, or it will be
// lost or reset at the next save.
modOptiuni::Valori frmOptiuni::valori() const {
    modOptiuni::Valori v;
    // An unselected precision becomes 2, where converting the empty text would have given 0.
    v.zecimale = cmbZecimale->currentIndex() >= 0 ? cmbZecimale->currentText().toInt() : 2;
    v.actualizareCurs = chkActualizareAutomataCurs->isChecked();
    v.sus = txtSus->text();
    v.stanga = txtStanga->text();
    v.dreapta = txtDreapta->text();
    v.jos = txtJos->text();
    v.explicatiiProdus = chkExplicatiiProdus->isChecked();
    v.preturiRON = chkPreturiRON->isChecked();
    v.textPreferential = chkTextPreferential->isChecked();
    v.textPreferentialValoare = txtPreferential->text();
    v.zileScadenta = txtScadentaImplicita->text();
    v.sumaCuSpatii = optCuSpatii->isChecked();
    v.resetareNumerotare = optResetareNumerotare->isChecked();
    v.tiparireDupaInregistrare = chkTiparireDupaInregistrare->isChecked();
    v.valoareAviz = optValoareAviz->isChecked();
    v.clientiGlobali = optClientiGlobali->isChecked();
    v.judet = cmbJudet->currentIndex() >= 0 ? cmbJudet->currentText() : QString();
    v.nomenclatorActiv = optNomenclatorActiv->isChecked();
    v.tvaPerProdus = optTVAperProdus->isChecked();
    v.discountPerProdus = optDiscountPerProdus->isChecked();
    v.preturiFaraTva = optFaraTva->isChecked();
    v.forteazaRotunjire = chkForteazaRotunjirePret->isChecked();
    v.salvariSiguranta = optActivareSalvari->isChecked();
    v.frecventa = cmbFrecventaSalvare->currentIndex();
    v.destinatieSalvari = lblDestinatieSalvari->text();
    // Same coding as in arata: 0 for one invoice, 1 for invoice and receipt, 2 when neither of
    // those is checked.
    v.modelFactura = optFactura->isChecked() ? 0 : optFacturaChitanta->isChecked() ? 1 : 2;
    v.limba = cmbLimba->currentIndex();
    v.model = cmbModel->currentIndex();
    v.logo = chkTiparireLogo->isChecked();
    v.ora = chkTiparireOra->isChecked();
    v.codProdus = chkTiparireCodProdus->isChecked();
    v.chitantaChitanta = chkChitantaChitanta->isChecked();
    // Both no selection (-1) and the first entry (0) mean no cash register and give an empty type.
    v.casaMarcat = cmbTipCasaMarcat->currentIndex() > 0 ? cmbTipCasaMarcat->currentText() : QString();
    v.caleBon = txtCaleBon->text();
    v.mesajBon = txtMesaj->text();
    v.separatorZecimale = chkSeparatorZecimale->isChecked();
    v.programCasa = cmbProgramCasa->currentIndex() >= 0 ? cmbProgramCasa->currentText() : QString();
    // isHidden tells whether the box itself was hidden by incarcaVersiuniProgram. isVisible would
    // not do: it is also false while another page of the stack is in front, and the version would
    // be lost on saving from there.
    v.versiuneProgram = (!cmbVersiuneProgram->isHidden() && cmbVersiuneProgram->currentIndex() >= 0)
                            ? cmbVersiuneProgram->currentText()
                            : QString();
    v.exportWinMentor = chkExportWinMentor->isChecked();
    v.majuscule = chkMajuscule->isChecked();
    // Appended in the order of campuriExport, the order in which arata reads the list back.
    for (const QLineEdit* e : txtDateExport) v.dateExport << e->text();
    v.penalizari = chkPenalizari->isChecked();
    v.intervalPenalizari = txtPenalizari->text();
    v.mailServer = txtServer->text();
    v.mailPort = txtPortMail->text();
    v.mailUsername = txtUsername->text();
    v.mailParola = txtParola->text();
    v.mailDestinatieCopie = txtDestinatieCopie->text();
    v.mailSSL = chkSSL->isChecked();
    v.copieMail = chkCopie->isChecked();
    v.serverAutentificare = chkServerAutentificare->isChecked();
    // Index 1 gives the second mode; any other index, no selection included, falls back to the
    // first.
    v.modLucru = cmbModLucru->currentIndex() == 1 ? modOptiuni::moduriLucru[1] : modOptiuni::moduriLucru[0];
    v.ip = txtIP->text();
    v.port = txtPort->text();
    v.cale = txtCale->text();
    v.descarcareExplicita = chkDescarcareExplicitaStoc->isChecked();
    return v;
}

// ---- Rules ----

void frmOptiuni::incarcaProgrameCasa() {
    const QString tip = cmbTipCasaMarcat->currentText();
    const bool datecs = modOptiuni::esteDatecs(tip);
    // Clearing, adding and selecting would each run incarcaVersiuniProgram on a half-filled list.
    // The signals are held back until the end of the method, and the rule is called once by hand
    // instead.
    const QSignalBlocker b(cmbProgramCasa);
    cmbProgramCasa->clear();
    if (datecs) {
        cmbProgramCasa->addItems(modOptiuni::programeCasa);
        // The program to select is worked out from both the type and the stored program. A name
        // that is not in the list leaves the box unselected.
        cmbProgramCasa->setCurrentIndex(
            cmbProgramCasa->findText(modOptiuni::programPentruTip(tip, tabelsetari::ProgramCasaMarcat.text())));
    }
    lblProgramCasa->setVisible(datecs);
    cmbProgramCasa->setVisible(datecs);
    // A direct call, so the blocked signals do not stop it. It must also run for types without
    // programs, to clear and hide versions left from the previous type.
    incarcaVersiuniProgram();
}

// Refills the version list for the selected program. Only the first entry of programeCasa has
// versions; for others the list is emptied and hidden, and valori() gives an empty version.
void frmOptiuni::incarcaVersiuniProgram() {
    cmbVersiuneProgram->clear();
    const QString program = cmbProgramCasa->currentIndex() >= 0 ? cmbProgramCasa->currentText() : QString();
    const bool datprint = program == modOptiuni::programeCasa[0];
    if (datprint) {
        cmbVersiuneProgram->addItems(modOptiuni::versiuniProgram);
        cmbVersiuneProgram->setCurrentIndex(cmbVersiuneProgram->findText(
            modOptiuni::versiunePentruProgram(program, tabelsetari::ProgramCasaMarcatVersiune.text())));
    }
    lblVersiuneProgram->setVisible(datprint);
    cmbVersiuneProgram->setVisible(datprint);
}

// Advises on price entry and precision when the user leaves the type box with a DATECS model
// selected, in any letter case. It changes no option by itself.
void frmOptiuni::cmbTipCasaMarcat_LostFocus() {
    if (!cmbTipCasaMarcat->currentText().contains(QLatin1String("DATECS"), Qt::CaseInsensitive)) return;
    mesaje::arata(
        QStringLiteral("Pentru a evita eventuale erori de calcul, va rugam sa alegeti optiunea INTRODUCERE "
                       "CU TVA\r\ndin ramura Preturi cu/fara TVA si setati precizia de calcul la 2 zecimale!"),
        mesaje::Butoane::Ok, mesaje::Icon::Atentie);
}

// Switches the server frame and each of its controls together. The controls are set one by one as
// well, because a widget disabled on its own stays disabled when its parent is enabled again.
void frmOptiuni::activeazaSetariServer(bool activ) {
    for (QWidget* w : {static_cast<QWidget*>(FrameRetea), static_cast<QWidget*>(lblIP), static_cast<QWidget*>(txtIP),
                       static_cast<QWidget*>(lblPort), static_cast<QWidget*>(txtPort), static_cast<QWidget*>(lblCale),
                       static_cast<QWidget*>(txtCale), static_cast<QWidget*>(cmdSetariServer)})
        w->setEnabled(activ);
}

// Runs on each change of the work mode. Index 1 is the network mode; any other index, the passing
// -1 of the filling included, shuts the server fields and leaves their text alone.
void frmOptiuni::regulaModLucru() {
    const bool retea = cmbModLucru->currentIndex() == 1;
    activeazaSetariServer(retea);
    if (!retea) return;
    QString ip, port, cale;
    // Choosing the network mode puts back the stored server, replacing whatever was typed before.
    // A user who switches away and returns starts again from the stored address, port and path.
    modOptiuni::serverStocat(ip, port, cale);
    txtIP->setText(ip);
    txtPort->setText(port);
    txtCale->setText(cale);
}

// Keeps the preferential text apart from the two extra printouts. With either box ticked, the
// preferential tick is cleared and its controls are disabled; with both clear they are enabled
// again. The stored tick comes back only during the filling: a user who ticks and unticks "Afisare
// preturi si in RON" finds the preferential box enabled but empty.
void frmOptiuni::regulaTextPreferential() {
    const bool oricare = chkExplicatiiProdus->isChecked() || chkPreturiRON->isChecked();
    if (oricare) chkTextPreferential->setChecked(false);
    chkTextPreferential->setEnabled(!oricare);
    txtPreferential->setEnabled(!oricare);
    if (!oricare && umplere_) chkTextPreferential->setChecked(textPreferentialStocat_);
}

// Shuts the frequency and destination controls while automatic saving is off. Their values stay in
// place, so valori() still returns them.
void frmOptiuni::regulaSalvari() {
    const bool activ = optActivareSalvari->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(lblFrecventa), static_cast<QWidget*>(cmbFrecventaSalvare),
                       static_cast<QWidget*>(lblDestinatie), static_cast<QWidget*>(cmdDestinatieSalvari),
                       static_cast<QWidget*>(lblDestinatieSalvari)})
        w->setEnabled(activ);
}

// Forced rounding can be chosen only by a VAT payer who enters prices with VAT. Just the enabled
// state changes; an existing tick is kept.
void frmOptiuni::regulaPret() { chkForteazaRotunjirePret->setEnabled(platitorTva_ && optCuTva->isChecked()); }

// Applies the working firm's VAT status to pages 7 and 8. There are three cases: no firm shuts
// both pages, a VAT payer gets them open, and a firm that pays no VAT is held to VAT per invoice
// with the warnings shown.
void frmOptiuni::regulaPlatitorTVA() {
    const auto& firma = sesiune().firma();
    // Having no firm counts as paying VAT, so that the branch below neither changes the choice nor
    // writes a setting for a status that is not known.
    platitorTva_ = !firma || firma->platitorTva;
    // without a working firm its VAT status is unknown: the VAT and price pages stay as stored, shut, so that
    // a new workstation can still reach the rest (the network page first of all)
    fraOptiuni[7]->setEnabled(firma.has_value());
    fraOptiuni[8]->setEnabled(firma.has_value());
    if (!platitorTva_) {
        optTVAperFactura->setChecked(true);
        // written at once: the editor lays out per-invoice VAT for this firm even if the dialog is cancelled
        tabelsetari::TVAPerProdus.scrieDaNu(false);
    }
    // Switched one by one instead of by page, because the discount on page 7 and the texts on page
    // 8 stay enabled for a firm that pays no VAT.
    for (QWidget* w :
         {static_cast<QWidget*>(frmModTVA), static_cast<QWidget*>(optTVAperFactura),
          static_cast<QWidget*>(optTVAperProdus), static_cast<QWidget*>(optFaraTva), static_cast<QWidget*>(optCuTva)})
        w->setEnabled(platitorTva_);
    lblOptiuneBlocata->setVisible(!platitorTva_);
    lblOptiuneBlocata2->setVisible(!platitorTva_);
    // platitorTva_ may just have changed, and the rounding box depends on it.
    regulaPret();
}

// Watches the register type box for a loss of focus. The event is passed on to QDialog in every
// case, so the box still handles it as usual.
bool frmOptiuni::eventFilter(QObject* o, QEvent* e) {
    if (o == cmbTipCasaMarcat && e->type() == QEvent::FocusOut) {
        // The cast is sound because a FocusOut event is delivered as a QFocusEvent. Leaving by Tab
        // or by a click on another control gives other reasons than the two tested below, and
        // brings the advice.
        const auto motiv = static_cast<QFocusEvent*>(e)->reason();
        // the list dropping down or another window taking over is no leaving of the box
        if (motiv != Qt::PopupFocusReason && motiv != Qt::ActiveWindowFocusReason) cmbTipCasaMarcat_LostFocus();
    }
    return QDialog::eventFilter(o, e);
}

// ---- Buttons ----

void frmOptiuni::cmdSalveaza_Click() {
    // Both tests are needed: the flag alone stays set after the user has gone back to the active
    // mode.
    if (optNomenclatorInactiv->isChecked() && nomenclatorInactivAles_)
        mesaje::arata(modOptiuni::mesajNomenclator, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    modOptiuni::Rezultat r;
    {
        // Lives only within this inner block, so it is gone before any message below waits for the
        // user; r is declared outside to outlast it.
        const Clepsidra clepsidra;
        const bool areImprimante = !modImprimanta::serviciu().imprimante().isEmpty();
        // The printer goes in beside the values because it is not part of Valori. An empty
        // optional stands for no printer available.
        r = modOptiuni::salveaza(valori(), areImprimante ? modImprimanta::imprimantaCurenta() : std::nullopt);
    }
    if (!r.salvat) return;  // already shown; the dialog stays open as it was
    // Shown before accept(), while the dialog is still open, and only if the save reports a
    // changed network setting.
    if (r.reteaSchimbata) mesaje::arata(modOptiuni::mesajRestart, mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    accept();
}

// Goes through the overridden reject(), the path that Escape and the window's close button also
// take in QDialog, so they share one check.
void frmOptiuni::cmdAnuleaza_Click() { reject(); }

void frmOptiuni::reject() {
    // Compares the controls with the snapshot from showEvent. On refusal the method returns before
    // anything is undone and the dialog stays open.
    if (!controale::poateRenunta(this, valoriLaDeschidere_)) return;
    QDialog::reject();
    // a printer chosen with "Schimba imprimanta " during this showing is undone
    if (imprimantaSchimbata_ && !modImprimanta::serviciu().imprimante().isEmpty()) modGeneral::incarcaImprimanta();
    // Cleared even if no printer was reloaded, so that the next cancel starts without a pending
    // change.
    imprimantaSchimbata_ = false;
}

// Lets the user pick another printer. The choice takes effect at once, not on save, so a flag is
// kept for reject() to restore the earlier one.
void frmOptiuni::cmdSchimbaImprimanta_Click() {
    // Only the Qt print service has a parent to set, so that its window opens over this dialog.
    // With another implementation the cast gives null and the step is skipped.
    if (auto* qt = dynamic_cast<ServiciuImprimanteQt*>(&modImprimanta::serviciu())) qt->parinte = this;
    const auto nume = modImprimanta::schimbaImprimanta();
    // No name means that nothing was changed: the label stays and the cancel has nothing to undo.
    if (!nume) return;
    imprimantaSchimbata_ = true;
    lblImprimanta->setText(*nume);
}

void frmOptiuni::cmdSalveazaAcum_Click() {
    // the copy runs beside the program, its window owned by the main window so that it outlives this one
    const QString ales = modGeneral::alegeDestinatie();
    // An empty destination means that none was chosen, and no copy is started.
    if (!ales.isEmpty()) frmSalvari::porneste(ales, true, parentWidget());
}

// Picks the receipt folder, starting from the path now in the field. The result goes only into the
// field and is stored with the other options on saving.
void frmOptiuni::cmdBrowse_Click() {
    mesaje::CerereFisier c;
    c.tip = mesaje::CerereFisier::Folder;
    c.titlu = QStringLiteral("Alegeti calea de salvare a bonului");
    c.folderInitial = txtCaleBon->text();
    const QString ales = mesaje::alegeFisier(c);
    // On Windows a picked "C:/bonuri/" is first turned into "C:\bonuri\" and then shortened to
    // "C:\bonuri". An empty answer keeps the old path.
    if (!ales.isEmpty()) txtCaleBon->setText(faraSeparatorFinal(QDir::toNativeSeparators(ales)));
}

// Picks the backup folder. The label is where the choice is held until saving, since valori()
// reads the destination from its text; altering how the label displays the path would alter what
// is stored.
void frmOptiuni::cmdDestinatieSalvari_Click() {
    mesaje::CerereFisier c;
    c.tip = mesaje::CerereFisier::Folder;
    c.titlu = QStringLiteral("Alegeti destinatia salvarilor de siguranta");
    c.folderInitial = lblDestinatieSalvari->text();
    const QString ales = mesaje::alegeFisier(c);
    if (!ales.isEmpty()) lblDestinatieSalvari->setText(faraSeparatorFinal(QDir::toNativeSeparators(ales)));
}

// Fills the three server fields from an INI file. They count as ordinary edits: nothing is stored
// until the user saves, and changing the work mode back to network replaces them with the stored
// server.
void frmOptiuni::cmdSetariServer_Click() {
    mesaje::CerereFisier c;
    c.tip = mesaje::CerereFisier::Deschide;
    c.titlu = QStringLiteral("Alegeti un fisier INI...");
    c.folderInitial = folderprogram::cale();
    c.filtru = QStringLiteral("Fisiere de initializare (*.INI *.ini)");
    const QString ales = mesaje::alegeFisier(c);
    if (ales.isEmpty()) return;
    QString motiv;
    // The path is passed twice, as picked and with native separators. If no result comes back,
    // motiv holds the text to show and the fields keep their contents.
    const auto s = modBazaDate::citesteFisierServer(ales, QDir::toNativeSeparators(ales), &motiv);
    if (!s) {
        mesaje::arata(motiv, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    txtIP->setText(s->adresa);
    txtPort->setText(s->port);
    txtCale->setText(s->cale);
}

// Finds the field that edits a given export setting, or nullptr if the setting is not in the
// table. Settings are compared by address, so the caller must pass the very object listed in
// campuriExport; a copy with the same name would not match.
QLineEdit* frmOptiuni::casetaExport(const tabelsetari::Setare& s) const {
    for (qsizetype i = 0; i < txtDateExport.size(); ++i)
        if (tabelsetari::campuriExport[i].setare == &s) return txtDateExport[i];
    return nullptr;
}
