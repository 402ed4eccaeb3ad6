#pragma once
#include <QUrl>
#include <QWidget>

class QCheckBox;

// "Notificare": the maker's notice about the support subscriptions, an embedded web page under a
// strip with the box "Am citit. Nu mai arata.", which writes AmCititNotificareaAbonamet. Opens
// maximised.
class frmNotificare : public QWidget {
    Q_OBJECT
public:
    // `pagina` empty: the support page of the settings.
    explicit frmNotificare(QWidget* parent = nullptr, const QUrl& pagina = {});

    // Before the first web view of the process: Chromium refuses to start its sandbox as root, so a
    // program run as root (the set-up scripts) starts it without one.
    static void pregatesteMotorWeb();
    // The web view from its module beside the program; nullptr when the module is missing or refused.
    static QWidget* creeazaVizorWeb(QWidget* parinte, QString* eroare = nullptr);

    void Form_Load();
    void refaMarimeaWB();
    void chkNotificare_Click();
    QUrl pagina() const { return m_pagina; }

    QWidget* Picture1;
    QCheckBox* chkNotificare;
    QWidget* wb;  // the module's web view, or an empty area without it

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QUrl m_pagina;
    bool m_incarcat = false;
};
