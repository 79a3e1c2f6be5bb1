// Kelvarin: the front-end of the registry tools.
#include <QApplication>

#include "common/standardstreams.h"
#include "frontend/app/cquandorapp.h"

int main(int argc, char* argv[]) {
  // Runs before the application opens anything, so no later file takes a closed standard
  // descriptor's number.
  kelvarin::OpenClosedStandardStreams();
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvarin"));
  kelvarin::CQuandorApp app;
  // A failed start skips the event loop and exits with ExitInstance's code.
  if (!app.InitInstance()) return app.ExitInstance();
  QApplication::exec();
  return app.ExitInstance();
}
