#include "shell/frmPornire.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/fisierblocat.h"
#include "core/folderprogram.h"
#include "core/iesire.h"
#include "core/instalare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "shell/frmLogin.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/frmUtilizatori.h"
#include "shell/modConectare.h"
#include "shell/modMain.h"
#include "shell/modUpdateBd.h"
#include "shell/modUtilizatori.h"
#include "shell/semnale.h"
#include "ui/comenzi.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

namespace {

// Shown while a long step of the start runs (the schema upgrade, a first start's database), with the step's progress
// under its message, so that it is not taken for a hung program.
class frmMesaj : public QDialog {
public:
    frmMesaj(const QString& titlu, const QString& mesaj)
        : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool) {
        setObjectName(QStringLiteral("frmMesaj"));
        setWindowTitle(titlu);
        auto* l = new QLabel(mesaj, this);
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        m_progres = new QLabel(this);
        m_progres->setObjectName(QStringLiteral("progres"));
        m_progres->setAlignment(Qt::AlignCenter);
        auto* v = new QVBoxLayout(this);
        v->addWidget(l);
        v->addWidget(m_progres);
        setFixedSize(496, 120);
    }
    // the upgrade lets the events be handled itself: while a statement runs they must not be, but for a repaint
    void arataProgres(const QString& text) { m_progres->setText(text); }
    // The step it shows goes on whatever the window is asked: a close request (Alt+F4, the window manager's close)
    // or Esc leaves it shown; it goes when its owner ends it.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }

private:
    QLabel* m_progres = nullptr;
};

std::unique_ptr<frmMesaj>& fereastraActualizare() {
    static std::unique_ptr<frmMesaj> f;
    return f;
}

void inchideLaSemnal() {
    QWidget* w = socluri::principalaVizibila() ? socluri::principala().fereastra() : nullptr;
    if (!w) iesire::terminaProgram(0);  // no main window to close: the program ends at once
    // First every event loop is told to end: a box shown on the way out (a window's close that failed) returns at
    // once, unanswered, and none is waited for.
    QCoreApplication::exit(0);
    // the dialogs open over each other, top first, each closed as cancelled (its own close runs, the connection
    // still open); each exec() returns as the stack unwinds
    for (int i = 0; i < 100; ++i) {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) break;
        if (auto* d = qobject_cast<QDialog*>(m))
            d->done(QDialog::Rejected);
        else
            m->hide();
    }
    // The main window (and the connection with it) closes last, once every window above it has unwound and gone
    // with whatever its destruction does: the main loop's end, as the main window's own close ends the program.
    QObject::connect(
        qApp, &QCoreApplication::aboutToQuit, w,
        [w] {
            try {
                w->close();
            } catch (const std::exception& e) {
                // nothing may leave the program's end: logged, the program ends all the same
                modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                              modErrorHandling::textJurnal(e), QStringLiteral("inchideLaSemnal"), {});
            }
        },
        Qt::SingleShotConnection);
}

// While the start runs, its steps stand on the stack under whatever message is open: answering that message
// would let them go on over a closed connection. The start ends here instead, as a close does: the main window
// (hidden or not) closes, the connection with it, and the program ends.
void terminaPornireaLaSemnal() {
    if (QWidget* w = socluri::principala().fereastra()) w->close();
    modMain::inchideLaIesire();
    iesire::terminaProgram(0);
}

}  // namespace

namespace modMain {

void inregistreazaFerestreShell() {
    comenzi::inregistreazaFereastra(comenzi::OptiuniUtilizatori, [](QWidget* parinte) {
        frmUtilizatori f(parinte);
        f.exec();
    });
    modUpdateBd::seteazaFereastraAsteptare([](bool arata) {
        std::unique_ptr<frmMesaj>& f = fereastraActualizare();
        if (arata) {
            f = std::make_unique<frmMesaj>(QStringLiteral("Actualizare versiune"),
                                           QStringLiteral("Actualizare versiune program. Va rugam asteptati..."));
            f->show();
            QCoreApplication::processEvents();
        } else {
            f.reset();
        }
    });
    modUpdateBd::seteazaProgres([](const QString& text) {
        if (fereastraActualizare()) fereastraActualizare()->arataProgres(text);
    });
}

namespace {
std::function<void(const QString&)>& ascultatorCreare() {
    static std::function<void(const QString&)> f;
    return f;
}
}  // namespace

void laPasulCrearii(std::function<void(const QString& pas)> f) { ascultatorCreare() = std::move(f); }

void initializeazaInstalarea(bool terminaLaSemnal) {
    if (!instalare::primaPornire()) return;
    // From here to the end of the installation a signal ends the program with 0, nothing shown. Ours goes in before
    // the engine's first attach, which keeps it in its chain; at the first statement it replaces the engine's, whose
    // shutdown under the creation would fail it. A signal is read between the steps, and an error that follows one
    // is its consequence, never shown.
    if (terminaLaSemnal) semnale::instaleaza([] {});
    const auto oprit = [terminaLaSemnal] { return terminaLaSemnal && semnale::primit(); };
    std::unique_ptr<frmMesaj> fereastra;
    const auto termina = [&] {
        fereastra.reset();
        // a creation the engine's shutdown stopped inside the engine may leave its file: it goes too
        const QString inCurs = QDir(folderprogram::cale()).filePath(instalare::numeBazaInCurs);
        if (QFileInfo::exists(inCurs) && fisierblocat::asteaptaLiber(inCurs, QDeadlineTimer(10000)))
            QFile::remove(inCurs);
        iesire::terminaProgram(0);
    };
    const auto anunta = [](const QString& moment) {
        if (ascultatorCreare()) ascultatorCreare()(moment);
    };
    anunta(QStringLiteral("Prima pornire"));
    if (oprit()) termina();
    bool inlocuit = false;
    const auto progres = [&](const QString& pas) {
        if (terminaLaSemnal && !inlocuit) {
            semnale::instaleaza([] {});
            inlocuit = true;
        }
        if (!fereastra) {
            fereastra = std::make_unique<frmMesaj>(QStringLiteral("Prima pornire"),
                                                   QStringLiteral("Se creeaza baza de date. Va rugam asteptati..."));
            fereastra->show();
        }
        const QString linie = QStringLiteral("Crearea bazei de date: ") + pas;
        fereastra->arataProgres(linie);
        QCoreApplication::processEvents();  // between two statements: the line shows, a close request is answered
        anunta(linie);
        if (oprit()) throw instalare::Oprita{};
    };
    // a "date.fdb" kept aside is told once, where it went, after the installation or with its failure; one kept
    // aside by a start that ended before it told it is told now
    const auto deoparte = [] {
        QStringList texte;
        for (const QString& cale : instalare::deoparteDeSpus()) texte << instalare::mesajPusaDeoparte(cale);
        return texte.join(QStringLiteral("\r\n"));
    };
    try {
        instalare::pregatesteBaza(progres);
        if (oprit()) termina();
        anunta(QStringLiteral("Setari"));
        if (oprit()) termina();
        instalare::scrieSetarileInitiale();
    } catch (const instalare::Oprita&) {
        termina();
    } catch (const Eroare& e) {
        if (oprit()) termina();
        if (terminaLaSemnal) semnale::instaleaza(&terminaPornireaLaSemnal);
        // a failure, not a signal's consequence: the engine's own text is kept for whoever looks into it
        if (const auto* r = dynamic_cast<const instalare::RefuzCreare*>(&e))
            modErrorHandling::scrieEroare(QString::number(r->numar), r->textMotor, QStringLiteral("creeazaBazaLocala"),
                                          QDir(folderprogram::cale()).filePath(instalare::numeBazaInCurs));
        const QString spus = deoparte();
        if (spus.isEmpty()) throw;
        throw Eroare(e.numar, e.descriere + QStringLiteral("\r\n") + spus);
    } catch (...) {
        if (oprit()) termina();
        if (terminaLaSemnal) semnale::instaleaza(&terminaPornireaLaSemnal);
        throw;
    }
    fereastra.reset();
    if (oprit()) termina();
    // until the start's own handler, a signal ends the program at once
    if (terminaLaSemnal) semnale::instaleaza(&terminaPornireaLaSemnal);
    if (const QString spus = deoparte(); !spus.isEmpty()) {
        const bool creata = QFileInfo::exists(QDir(folderprogram::cale()).filePath(QStringLiteral("date.fdb")));
        mesaje::arata(spus + (creata ? QStringLiteral("\r\nProgramul a creat in locul lui o baza de date noua, goala.")
                                     : QString()),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    }
    // told, or nothing left to tell of (a start ended before the file went aside)
    instalare::deoparteSpuse();
}

void arataLogin(QWidget* fereastraPrincipala) {
    modUtilizatori::migreazaParole();
    if (fereastraPrincipala) fereastraPrincipala->hide();
    frmLogin f(fereastraPrincipala);
    f.exec();  // returns only once a user logged in; leaving it otherwise ends the program
    if (fereastraPrincipala) fereastraPrincipala->show();
}

void autentificare(QWidget* fereastraPrincipala) {
    if (modUtilizatori::esteNecesaraAutentificarea())
        arataLogin(fereastraPrincipala);
    else
        modUtilizatori::autentificaAdministrator();
}

bool asteaptaIncarcarea(frmMain* w) {
    // the support notice lets the load finish on a timer; the window stays responsive meanwhile
    QPointer<frmMain> fereastra(w);
    bool terminat = false;
    QEventLoop bucla;
    QObject::connect(w, &frmMain::incarcareTerminata, &bucla, [&] {
        terminat = true;
        bucla.quit();
    });
    QObject::connect(w, &QObject::destroyed, &bucla, &QEventLoop::quit);
    // a closed window that is kept (no delete on close) ends the wait too
    QTimer ceas;
    QObject::connect(&ceas, &QTimer::timeout, &bucla, [&] {
        if (!fereastra || fereastra->inchisa()) bucla.quit();
    });
    ceas.start(100);
    bucla.exec();
    return terminat && fereastra;
}

frmMain* Main(bool terminaLaSemnal) {
    modBazaDate::conexiuneDeschisa = false;
    // the engine attaches on a worker while the splash and the main window are built
    modConectare::incepeConectarea();
    sesiune().seteazaConectatInternet(esteConectatInternet());
    auto* splash = new frmSplash;
    splash->cmdIesire->hide();
    splash->show();
    modGeneral::traseazaOperatii = false;
    splash->seteazaInterfata();
    splash->refreshStatusIncarcare(QStringLiteral("Initializare interfata..."));
    QCoreApplication::processEvents();

    // From here on a failure no step handles ends the program with its description.
    frmMain* w = nullptr;
    try {
        {
            // the window loads once the database is open; until then the start's messages keep their title
            const QString titlu = mesaje::titlu();
            w = new frmMain;
            w->setAttribute(Qt::WA_DeleteOnClose);
            mesaje::seteazaTitlu(titlu);
        }
        modConectare::conecteazaLaPornire();
        if (terminaLaSemnal) semnale::instaleaza(&terminaPornireaLaSemnal);
        if (pasi().verificaVersiuneBd) pasi().verificaVersiuneBd();
        socluri::parteneri().incarcaJudete();

        w->seteazaSplash(splash);
        bool terminat = false;
        QObject::connect(w, &frmMain::incarcareTerminata, [&terminat] { terminat = true; });
        w->Form_Load();
        if (!terminat && !asteaptaIncarcarea(w)) {
            // the operator closed the main window before the load finished: the program ends
            splash->close();
            delete splash;
            iesire::terminaProgram(0);
        }
        modGeneral::aliniazaEcranMic(w, frmMain::dimensiuneEcran());
        w->seteazaSplash(nullptr);
        splash->close();
        splash->deleteLater();
        if (pasi().esteNecesaraAutentificarea && pasi().esteNecesaraAutentificarea()) {
            w->hide();
            if (pasi().arataLogin)
                pasi().arataLogin(w);
            else
                arataLogin(w);
            w->setWindowOpacity(1.0);
            w->show();
        } else if (pasi().autentificaAdministrator) {
            pasi().autentificaAdministrator();
        }
        // the start is over: from here a signal closes the running program through its event loop
        if (terminaLaSemnal) semnale::instaleaza(&inchideLaSemnal);
    } catch (const std::exception& e) {
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("Main()"), QString());
        mesaje::arata(modErrorHandling::descriereEroare(e), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
    return w;
}

}  // namespace modMain
