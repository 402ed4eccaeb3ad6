#include "ui/asteptareserver.h"
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include "core/mesaje.h"

namespace mesaje {

namespace {

// How long the event loop runs between two tries of the write.
constexpr int msPauza = 150;

class CasetaAsteptare : public QDialog {
public:
    explicit CasetaAsteptare(QWidget* parinte)
        : QDialog(parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          m_acoperita(parinte),
          m_text(new QLabel(this)),
          m_taste(new QLabel(this)) {
        setObjectName(QStringLiteral("frmAsteptareServer"));
        setWindowTitle(titlu());
        setWindowModality(Qt::ApplicationModal);
        auto* v = new QVBoxLayout(this);
        v->addWidget(m_text);
        v->addWidget(m_taste);
        m_taste->hide();
    }
    void seteazaText(const QString& text) { m_text->setText(text); }
    QPointer<QWidget> acoperita() const { return m_acoperita; }
    AsteptareAratata aratata() const { return {m_text->text(), m_taste->isHidden() ? QString() : m_taste->text()}; }

protected:
    // the wait ends by itself: Esc does not close it
    void reject() override {}
    // a key that reached the box: taken, and counted where the operator sees it
    void keyPressEvent(QKeyEvent* e) override {
        ++m_numar;
        m_taste->setText(QStringLiteral("Taste neluate in seama: ") + QString::number(m_numar));
        m_taste->show();
        e->accept();
    }

private:
    QPointer<QWidget> m_acoperita;
    QLabel* m_text;
    QLabel* m_taste;
    int m_numar = 0;
};

QPointer<CasetaAsteptare>& caseta() {
    static QPointer<CasetaAsteptare> c;
    return c;
}

void ruleazaBucla(int ms) {
    QEventLoop bucla;
    QTimer::singleShot(ms, &bucla, &QEventLoop::quit);
    bucla.exec();
}

}  // namespace

void arataAsteptareaReala(const QString& text) {
    QPointer<CasetaAsteptare>& c = caseta();
    if (text.isEmpty()) {
        if (!c) return;
        // the keys typed during the last try reach the box, never the form under it
        ruleazaBucla(0);
        const QPointer<QWidget> acoperita = c->acoperita();
        delete c.data();
        if (acoperita && acoperita->isVisible() && !QApplication::activeWindow()) acoperita->activateWindow();
        return;
    }
    if (!c) {
        c = new CasetaAsteptare(QApplication::activeWindow());
        c->seteazaText(text);
        c->show();
        c->raise();
        c->activateWindow();
    } else {
        c->seteazaText(text);
    }
    ruleazaBucla(msPauza);
}

std::optional<AsteptareAratata> asteptareaAratata() {
    if (!caseta()) return std::nullopt;
    return caseta()->aratata();
}

}  // namespace mesaje
