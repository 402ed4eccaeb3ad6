#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A TCP relay on 127.0.0.1 between the program and a Firebird server whose wire is not encrypted
// (ServerPrivat(true)), which can break the link at the commit of the next write journalled with a key (the commit,
// op_commit, that follows the statement inserting into scriericonfirmate on that attachment): after the server
// answered it (the commit is stored, its answer lost) or before forwarding it (nothing stored), or hold it: the
// program's side is closed while the server's stays open, so the transaction lives on the server with its commit on
// the way, until `elibereaza` lets it through or `renunta` (or the relay's end) drops it. It can also refuse new
// attachments, as a server that does not answer yet. `Legatura` breaks the link earlier, as the write sends its
// journal row: the server's transaction lives on with the rows it changed and no key written, until `renunta`.
// `Urmatoarea` breaks it so at the next request of any attachment through it, whatever that is; `pierdeLa` at the
// next request that sends a given text (a statement's).
class ReleuCommit {
public:
    enum class Pierdere { Nimic, Raspunsul, Commitul, Tinut, Legatura, Urmatoarea, LaText };

    explicit ReleuCommit(int portServer);
    ~ReleuCommit();
    ReleuCommit(const ReleuCommit&) = delete;
    ReleuCommit& operator=(const ReleuCommit&) = delete;

    int port() const { return m_port; }  // 0: it could not listen
    // The next commit of any attachment through it is lost so; facut() once it happened.
    void pierde(Pierdere p) {
        m_facut = false;
        m_pierdere = p;
    }
    bool facut() const { return m_facut; }
    // The link breaks, as Urmatoarea, at the next request of any attachment whose bytes hold `text`.
    void pierdeLa(const std::string& text) {
        {
            const std::lock_guard<std::mutex> l(m_mTinut);
            m_text = text;
        }
        pierde(Pierdere::LaText);
    }
    // Tinut: the held commit goes to the server on its still open attachment; true once the server answered it.
    bool elibereaza();
    // Tinut: the held commit never goes; the server's side is closed, so the server rolls the transaction back.
    void renunta();
    // New attachments are closed at once while true.
    void refuza(bool da) {
        m_refuza = da;
        m_refuzaDupa = false;
    }
    // From the lost commit on, new attachments are closed (the server does not answer yet), until `refuza(false)`:
    // the attachments the write needed before it (an edit lock's) still open.
    void refuzaDupaPierdere() { m_refuzaDupa = true; }

private:
    struct Pereche {
        int client = -1, server = -1;
        bool jurnalizata = false;  // the journal's insert went through it since its last commit
    };
    void ruleaza();
    bool dinClient(Pereche& p);
    static void inchide(Pereche& p);

    int m_portServer;
    int m_asculta = -1;
    int m_port = 0;
    int m_trezire[2] = {-1, -1};  // the destructor's wake-up of the poll
    std::atomic<Pierdere> m_pierdere{Pierdere::Nimic};
    std::atomic<bool> m_facut{false};
    std::atomic<bool> m_refuza{false};
    std::atomic<bool> m_refuzaDupa{false};
    std::vector<Pereche> m_perechi;
    std::mutex m_mTinut;
    int m_serverTinut = -1;  // the server's side of the attachment whose commit is held
    std::string m_commitTinut;
    std::string m_text;  // LaText's
    std::thread m_fir;
};
