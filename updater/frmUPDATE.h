#pragma once
#include <QWidget>
#include "updater/modUpdate.h"

class QLabel;
class QProgressBar;

// TarveloUpdate's one window: hidden until a newer kit is downloaded, then a caption, a line of text and
// the download's progress. Form_Load runs the whole update; Form_Unload starts Tarvelo.
class frmUPDATE : public QWidget {
    Q_OBJECT
public:
    explicit frmUPDATE(modUpdate::Optiuni o = {}, QWidget* parinte = nullptr);
    void Form_Load();
    void Form_Unload();
    modUpdate::Actualizare& actualizare() { return run_; }

    QLabel* Label1;
    QProgressBar* ProgressBar;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FileTransferProgress(qint32 lCurrentBytes, qint32 lTotalBytes);
    modUpdate::Actualizare run_;
    bool inLucru_ = false;
};

// The real message boxes of TarveloUpdate, for the messages service.
void instaleazaDialoguriUpdate();
