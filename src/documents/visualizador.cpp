#include "documents/visualizador.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QUrl>

namespace selecao {

bool AbrirComVisualizador(const std::string& arquivo) {
  const QString nome = QString::fromStdString(arquivo);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nome));
    // Without a GUI application (the CLI) the system's opener is started directly.
#if defined(_WIN32)
  return QProcess::startDetached("cmd", {"/c", "start", "", nome});
#elif defined(__APPLE__)
  return QProcess::startDetached("open", {nome});
#else
  return QProcess::startDetached("xdg-open", {nome});
#endif
}

}  // namespace selecao
