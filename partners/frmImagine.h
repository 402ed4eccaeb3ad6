#pragma once
#include <QByteArray>
#include <QDialog>

class QLabel;

// "Vizualizare imagine antet facturi": one of a firm's pictures at its natural size, decoded from the
// bytes in memory; the window keeps the picture's size, is centred on the screen, and a click on the
// picture closes it.
class frmImagine : public QDialog {
    Q_OBJECT
public:
    explicit frmImagine(const QByteArray& imagine, QWidget* parent = nullptr);

    bool areImagine() const { return m_areImagine; }
    void potrivesteFereastra();

    QLabel* Picture1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_areImagine = false;
};
