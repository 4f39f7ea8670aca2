// The modeller: the Qt front end, the program's start-up, the event loop.
//
// SELKIRN_SMOKE_SCREENSHOT=<file.png> makes a smoke run: about a second after
// start-up every visible window is saved to that file and the program ends.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "program/startup.h"
#include "platform/frontend.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/screenshot.h"

int main(int argc, char** argv) {
  namespace platform = selkirn::platform;
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the main form's close ends the program, not the last window
  app.setFont(platform::qt::ToQFont(platform::FontSpec{}));
  // The desktop's own dialogs (the colour chooser) speak the program's
  // language; without the translations installed they stay in English.
  QTranslator desktopTexts;
  if (desktopTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&desktopTexts);
  const QSize screen = app.primaryScreen()->size();
  platform::SetScreenSize(screen.width(), screen.height());
  const QRect work = app.primaryScreen()->availableGeometry();
  platform::SetWorkArea(work.x(), work.y(), work.width(), work.height());

  platform::qt::QtFrontEnd frontEnd;
  platform::InstallFrontEnd(&frontEnd);

  bool smokeDone = false;
  const QString smokeShot = qEnvironmentVariable("SELKIRN_SMOKE_SCREENSHOT");
  if (!smokeShot.isEmpty()) {
    QTimer::singleShot(1000, &app, [&] {
      frontEnd.Sync();
      smokeDone = platform::qt::SaveScreenshot(smokeShot);
      QCoreApplication::exit(smokeDone ? 0 : 1);
    });
  }

  selkirn::StartProgram();
  int status = 0;
  if (!platform::ProgramEnded() && !smokeDone) status = app.exec();
  platform::InstallFrontEnd(nullptr);
  return smokeDone || smokeShot.isEmpty() ? status : 1;
}
