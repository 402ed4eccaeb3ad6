#include "core/copiebd.h"
#include <firebird/Interface.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <functional>
#include "core/bazadate.h"
#include "core/eroare.h"

using namespace Firebird;

namespace {

QString textStatus(IMaster* master, IStatus* st) {
    char buf[2048];
    master->getUtilInterface()->formatStatus(buf, sizeof buf, st);
    return QString::fromUtf8(buf).trimmed();
}

// The service manager that serves the same database as the connection: in-process for a local
// file, the server's own for a host.
QString numeServiciu(const copiebd::Sursa& b) {
    if (b.gazda.isEmpty()) return QStringLiteral("service_mgr");
    QString s = b.gazda;
    if (b.port > 0) s += QLatin1Char('/') + QString::number(b.port);
    return s + QStringLiteral(":service_mgr");
}

class Serviciu {
public:
    Serviciu(IMaster* m, CheckStatusWrapper* st, const QString& nume, const QString& utilizator, const QString& parola)
        : master_(m), st_(st) {
        IUtil* util = m->getUtilInterface();
        IXpbBuilder* spb = util->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        verifica();
        spb->insertString(st, isc_spb_user_name, utilizator.toUtf8().constData());
        if (!parola.isEmpty()) spb->insertString(st, isc_spb_password, parola.toUtf8().constData());
        prov_ = m->getDispatcher();
        svc_ = prov_->attachServiceManager(st, nume.toUtf8().constData(), spb->getBufferLength(st), spb->getBuffer(st));
        spb->dispose();
        if (st->getState() & IStatus::STATE_ERRORS) {
            svc_ = nullptr;
            prov_->release();
            prov_ = nullptr;
            verifica();
        }
    }
    Serviciu(const Serviciu&) = delete;
    Serviciu& operator=(const Serviciu&) = delete;
    ~Serviciu() {
        if (svc_) {
            CheckStatusWrapper st(master_->getStatus());
            svc_->detach(&st);
            st.dispose();
        }
        if (prov_) prov_->release();
    }
    void porneste(IXpbBuilder* start) {
        svc_->start(st_, start->getBufferLength(st_), start->getBuffer(st_));
        verifica();
    }
    // Reads the service's output to its end; every data block goes to `f` when given. The service is
    // asked at least once a second, and `continua` between answers: false stops the copy.
    void citesteIesirea(QFile* f, const std::function<bool()>& continua) {
        // a backup to a file says nothing until it ends: ask line by line with a timeout; a stream's
        // blocks come one after another
        const unsigned char articol = f ? isc_info_svc_to_eof : isc_info_svc_line;
        const unsigned char trimite[] = {isc_info_svc_timeout, 1, 0, 0, 0};
        const unsigned lungTrimite = f ? 0 : sizeof trimite;
        const unsigned char cerere[] = {articol};
        std::vector<unsigned char> buf(64000);
        for (;;) {
            if (continua && !continua()) throw copiebd::Oprita();
            svc_->query(st_, lungTrimite, f ? nullptr : trimite, sizeof cerere, cerere, static_cast<unsigned>(buf.size()),
                        buf.data());
            verifica();
            const unsigned char* p = buf.data();
            const unsigned char* sf = buf.data() + buf.size();
            bool maiEste = false;
            bool terminat = false;
            while (p < sf && *p != isc_info_end) {
                const unsigned char tag = *p++;
                if (tag == articol) {
                    if (p + 2 > sf)
                        throw Eroare(eroare::FaraNumar,
                                     QStringLiteral("Raspuns incomplet de la serviciul bazei de date"));
                    const int lung = p[0] | (p[1] << 8);
                    p += 2;
                    if (p + lung > sf)
                        throw Eroare(eroare::FaraNumar,
                                     QStringLiteral("Raspuns incomplet de la serviciul bazei de date"));
                    if (lung > 0) {
                        maiEste = true;
                        if (f && f->write(reinterpret_cast<const char*>(p), lung) != lung)
                            throw Eroare(eroare::FaraNumar,
                                         QStringLiteral("Nu pot scrie copia temporara: ") + f->errorString());
                    } else {
                        terminat = true;
                    }
                    p += lung;
                } else if (tag == isc_info_truncated || tag == isc_info_svc_timeout || tag == isc_info_data_not_ready) {
                    maiEste = true;
                } else {
                    throw Eroare(eroare::FaraNumar, QStringLiteral("Raspuns neasteptat de la serviciul bazei de date"));
                }
            }
            if (terminat && !maiEste) return;
        }
    }

private:
    void verifica() {
        if (st_->getState() & IStatus::STATE_ERRORS) throw Eroare(st_->getErrors()[1], textStatus(master_, st_));
    }
    IMaster* master_;
    CheckStatusWrapper* st_;
    IProvider* prov_ = nullptr;
    IService* svc_ = nullptr;
};

void verificaDeschidere(IMaster* master, const QString& cale) {
    CheckStatusWrapper st(master->getStatus());
    IUtil* util = master->getUtilInterface();
    IXpbBuilder* dpb = util->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
    IProvider* prov = master->getDispatcher();
    IAttachment* att =
        prov->attachDatabase(&st, QFile::encodeName(cale).constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    QString eroare;
    long numar = 0;
    if (st.getState() & IStatus::STATE_ERRORS) {
        numar = st.getErrors()[1];
        eroare = textStatus(master, &st);
    } else {
        att->detach(&st);
    }
    prov->release();
    st.dispose();
    if (!eroare.isEmpty()) throw Eroare(numar, QStringLiteral("Copia nu se deschide: ") + eroare);
}

}  // namespace

namespace copiebd {

Sursa sursaConexiunii() {
    QSqlDatabase db = bd::conexiune();
    if (!db.isOpen()) throw Eroare(eroare::FaraNumar, QStringLiteral("Conexiunea la baza de date nu este deschisa"));
    return {db.databaseName(), db.hostName(), db.port(),
            db.userName().isEmpty() ? QStringLiteral("SYSDBA") : db.userName(), db.password()};
}

void copiaza(const QString& tinta, const Sursa& sursa, const Progres& progres) {
    if (QFileInfo::exists(tinta)) throw Eroare(eroare::FaraNumar, QStringLiteral("Fisierul exista deja: ") + tinta);
    // the backup file sits beside the target: the same disk, which was chosen to hold copies
    QTemporaryDir lucru(QDir(QFileInfo(tinta).absolutePath()).filePath(QStringLiteral(".copie-XXXXXX")));
    if (!lucru.isValid())
        throw Eroare(eroare::FaraNumar, QStringLiteral("Nu pot crea un folder temporar langa ") + tinta);
    const QString fbk = lucru.filePath(QStringLiteral("copie.fbk"));
    auto urmareste = [&](Etapa e, const QString& fisier, const QFile* flux) -> std::function<bool()> {
        if (!progres) return {};
        return [&progres, e, fisier, flux] { return progres(e, flux ? flux->pos() : QFileInfo(fisier).size()); };
    };

    IMaster* master = fb_get_master_interface();
    CheckStatusWrapper st(master->getStatus());
    try {
        IUtil* util = master->getUtilInterface();
        {
            // the embedded engine writes its backup to the file itself, far quicker than through the
            // service's output; a server's file would be on the server, so its backup is streamed here
            const bool local = sursa.gazda.isEmpty();
            QFile f(fbk);
            if (!local && !f.open(QIODevice::WriteOnly))
                throw Eroare(eroare::FaraNumar,
                             QStringLiteral("Nu pot scrie ") + fbk + QStringLiteral(": ") + f.errorString());
            Serviciu s(master, &st, numeServiciu(sursa), sursa.utilizator, sursa.parola);
            IXpbBuilder* start = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
            start->insertTag(&st, isc_action_svc_backup);
            start->insertString(&st, isc_spb_dbname, sursa.baza.toUtf8().constData());
            start->insertString(&st, isc_spb_bkp_file, local ? QFile::encodeName(fbk).constData() : "stdout");
            s.porneste(start);
            start->dispose();
            s.citesteIesirea(local ? nullptr : &f, urmareste(Etapa::Copie, fbk, local ? nullptr : &f));
            if (!local) {
                if (!f.flush()) throw Eroare(eroare::FaraNumar, QStringLiteral("Nu pot scrie ") + fbk);
                f.close();
            }
            if (QFileInfo(fbk).size() == 0)
                throw Eroare(eroare::FaraNumar, QStringLiteral("Copia de siguranta a iesit goala"));
        }
        {
            // restored here by the in-process engine, into a file that opens
            Serviciu s(master, &st, QStringLiteral("service_mgr"), QStringLiteral("SYSDBA"), QString());
            IXpbBuilder* start = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
            start->insertTag(&st, isc_action_svc_restore);
            start->insertString(&st, isc_spb_bkp_file, QFile::encodeName(fbk).constData());
            start->insertString(&st, isc_spb_dbname, QFile::encodeName(tinta).constData());
            start->insertInt(&st, isc_spb_options, isc_spb_res_create);
            s.porneste(start);
            start->dispose();
            s.citesteIesirea(nullptr, urmareste(Etapa::Restaurare, tinta, nullptr));
        }
        if (!QFileInfo::exists(tinta))
            throw Eroare(eroare::FaraNumar, QStringLiteral("Restaurarea nu a produs fisierul ") + tinta);
        verificaDeschidere(master, tinta);
    } catch (...) {
        st.dispose();
        QFile::remove(tinta);
        throw;
    }
    st.dispose();
}

}  // namespace copiebd
