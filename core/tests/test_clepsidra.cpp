#include <gtest/gtest.h>
#include <QProcess>

// A program whose application is a plain QCoreApplication has no pointer to change: the guard and the
// older pair do nothing there instead of ending the program.
TEST(Clepsidra, ProgramFaraFerestre) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    // the heap filled with a pattern: a read past the application's object never lands on a valid pointer
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    p.setProcessEnvironment(mediu);
    p.start(QStringLiteral(TARVELO_CLEPSIDRA_CONSOLA), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
