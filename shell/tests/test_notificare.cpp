#include <QCheckBox>
#include <QSignalSpy>
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "shell/frmNotificare.h"
#include "testsupport/mediutest.h"
#include "testsupport/serverhttp.h"

namespace {

// Before the test program makes its application object.
const bool motorWebPregatit = (frmNotificare::pregatesteMotorWeb(), true);

class Notificare : public MediuTest {};

TEST_F(Notificare, DeschidePaginaSiScrieBifa) {
    ASSERT_TRUE(motorWebPregatit);
    ServerHttpTest server;
    server.seteaza(200, "<html><head><title>Abonamente suport</title></head><body>Notificare</body></html>",
                   {"Content-Type: text/html; charset=utf-8"});
    setari::scrie("PaginaSuport", server.adresa() + "/notificare");
    frmNotificare f;
    EXPECT_EQ(f.windowTitle(), "Notificare");
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.chkNotificare->text(), QString::fromUtf8("Am citit. Nu mai arãta."));
    EXPECT_FALSE(f.chkNotificare->isChecked());
    // the view comes from its module beside the test program, as beside the program
    ASSERT_TRUE(f.wb->inherits("QWebEngineView")) << "the web view module was not loaded";
    QSignalSpy incarcata(f.wb, SIGNAL(loadFinished(bool)));
    f.show();
    ASSERT_TRUE(incarcata.count() > 0 || incarcata.wait(60000)) << "the page never finished loading";
    EXPECT_TRUE(incarcata.first().at(0).toBool());
    EXPECT_EQ(f.wb->property("title").toString(), "Abonamente suport");
    EXPECT_TRUE(server.cereri().contains("/notificare"));

    // the view follows the window: 300 twips narrower, 600 twips lower; the strip 750 twips narrower
    f.resize(900, 700);
    f.refaMarimeaWB();
    EXPECT_EQ(f.wb->width(), f.width() - 20);
    EXPECT_EQ(f.wb->height(), f.height() - 40);
    EXPECT_EQ(f.Picture1->width(), f.width() - 50);
    EXPECT_EQ(f.chkNotificare->width(), f.width() - 50);

    // the box writes the setting both ways
    f.chkNotificare->click();
    EXPECT_EQ(setari::citeste("AmCititNotificareaAbonamet"), "True");
    f.chkNotificare->click();
    EXPECT_EQ(setari::citeste("AmCititNotificareaAbonamet"), "False");
}

TEST_F(Notificare, DoarPaginiWeb) {
    // a file or another scheme in the setting is never opened in the view
    setari::scrie("AmCititNotificareaAbonamet", "True");
    frmNotificare f(nullptr, QUrl("file:///etc/passwd"));
    EXPECT_TRUE(f.chkNotificare->isChecked());
    f.Form_Load();
    EXPECT_TRUE(f.wb->property("url").toUrl().isEmpty());
}

}  // namespace
