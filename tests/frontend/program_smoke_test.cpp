// Starts the real program on the offscreen platform and lets it save a
// picture of its windows.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include "shot_places.h"

#ifdef SELKIRN_EXE
TEST(ProgramSmokeTest, StartsShowsItsWindowsAndEnds) {
  QTemporaryDir home;  // drive C: of the run, so the data folders it makes go nowhere else
  ASSERT_TRUE(home.isValid());
  const QString shot = selkirn::testing_support::ShotPath("program_smoke.png");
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
  // The main window: a client area of 12945 by 9045 twips under its menu bar,
  // widened to 12975 by the right edge of Text8.
  ASSERT_EQ(image.width(), 12975 / 15);
  const int menuBar = image.height() - 9045 / 15;
  ASSERT_GT(menuBar, 0);
  // Each of the four views, at its place in the layout, shows its XOR centre
  // cross (green on white shows magenta) about its centre.
  struct View {
    const char* name;
    int left, top, width, height;  // twips of the client area
  } const views[] = {{"Picture1", 1080, 600, 5160, 3855}, {"Picture4", 6240, 600, 5415, 3855},
                     {"Picture2", 1080, 4440, 5160, 3735}, {"Picture3", 6240, 4440, 5415, 3735}};
  for (const View& v : views) {
    const int cx = (v.left + v.width / 2) / 15, cy = menuBar + (v.top + v.height / 2) / 15;
    int crossPixels = 0;
    for (int y = cy - 14; y <= cy + 14; ++y)
      for (int x = cx - 14; x <= cx + 14; ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF) ++crossPixels;
    EXPECT_GE(crossPixels, 40) << v.name;
    EXPECT_EQ(image.pixel(cx + 30, cy + 30) & 0xFFFFFF, 0xFFFFFFu) << v.name;  // the view's white ground
  }
}
#endif
