#pragma once
#include <QUrl>
#include <QWidget>

class QCheckBox;
class QWebEngineView;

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

    void Form_Load();
    void refaMarimeaWB();
    void chkNotificare_Click();
    QUrl pagina() const { return m_pagina; }

    QWidget* Picture1;
    QCheckBox* chkNotificare;
    QWebEngineView* wb;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QUrl m_pagina;
    bool m_incarcat = false;
};
