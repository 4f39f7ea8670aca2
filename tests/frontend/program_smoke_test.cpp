// Starts the real program on the offscreen platform and lets it save a
// picture of its windows.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#ifdef SELKIRN_EXE
TEST(ProgramSmokeTest, StartsShowsItsWindowsAndEnds) {
  QTemporaryDir home;  // drive C: of the run, so the data folders it makes go nowhere else
  ASSERT_TRUE(home.isValid());
  const QString shot = QStringLiteral(SELKIRN_SHOT_DIR "/program_smoke.png");
  QFile::remove(shot);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SELKIRN_SMOKE_SCREENSHOT", shot);
  env.insert("SELKIRN_DRIVE_C", home.path());
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(SELKIRN_EXE), {});
  ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const QImage image(shot);
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 100);
  EXPECT_GT(image.height(), 100);
}
#endif
