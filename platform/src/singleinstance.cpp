#include "platform/singleinstance.h"

#include "platform/process.h"
#include "platform/runtimefolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <QtDebug>

#include <unistd.h>

namespace platform {
namespace {

// A copy that answers at all answers at once; these only bound the wait
// for a copy that hangs.
constexpr int kConnectMs = 1000;
constexpr int kReplyMs = 3000;
const QByteArray kReply = "ok\n";

bool answers(const QString& serverName) {
  QLocalSocket probe;
  probe.connectToServer(serverName);
  return probe.waitForConnected(kConnectMs);
}

// Brings the window the user works in to the front.
void raiseActiveWindow() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  QWidget* window = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!window && w->isVisible())
      window = w;
  if (!window)
    return;
  if (window->isMinimized())
    window->showNormal();
  window->raise();
  window->activateWindow();
}

// A client sends one line, the key code; it is answered once the key has
// been handled.
void serveClient(QLocalSocket* client, SingleInstance& instance) {
  if (!client->canReadLine())
    return;
  bool ok = false;
  const int key = client->readLine().trimmed().toInt(&ok);
  if (!ok) {
    client->disconnectFromServer();
    return;
  }
  raiseActiveWindow();
  emit instance.activated(key);
  client->write(kReply);
  client->flush();
}

void acceptClients(QLocalServer& server, SingleInstance& instance) {
  while (QLocalSocket* client = server.nextPendingConnection()) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QObject::connect(client, &QLocalSocket::readyRead, &instance,
                     [client, &instance] { serveClient(client, instance); });
    serveClient(client, instance);   // the line may be there already
  }
}

} // namespace

QString SingleInstance::serverName(const QString& name) {
  const QDir suite(suiteFolder());
  const QString path = suite.exists() ? suite.canonicalPath() : suite.absolutePath();
  const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("%1/%2-%3-%4").arg(runtimeFolder(), name).arg(::getuid())
      .arg(QString::fromLatin1(hash.toHex().left(16)));
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(serverName(name)), server_(std::make_unique<QLocalServer>()) {
  // The socket lives in the user's private folder: no one else may send
  // keys to this copy, nor take its name first.
  bool listening = makePrivateFolder(runtimeFolder()) && server_->listen(name_);
  if (!listening && server_->serverError() == QAbstractSocket::AddressInUseError) {
    if (answers(name_))
      return;
    // Left behind by a copy that crashed: nobody listens on it any more.
    QLocalServer::removeServer(name_);
    listening = server_->listen(name_);
  }
  // A copy that cannot listen still runs: refusing to start would be worse
  // than a later second copy starting too.
  first_ = true;
  if (!listening)
    qWarning() << "Single instance: cannot listen on" << name_ << server_->errorString();
  connect(server_.get(), &QLocalServer::newConnection, this,
          [this] { acceptClients(*server_, *this); });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::activateRunning(int keyCode) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kConnectMs))
    return false;
  socket.write(QByteArray::number(keyCode) + '\n');
  if (!socket.waitForBytesWritten(kConnectMs))
    return false;
  // Waits in an event loop rather than blocking, so that the running copy
  // may as well be this very process.
  QEventLoop loop;
  QTimer::singleShot(kReplyMs, &loop, &QEventLoop::quit);
  connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
    if (socket.canReadLine())
      loop.quit();
  });
  connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
  if (!socket.canReadLine())
    loop.exec();
  return socket.canReadLine() && socket.readLine() == kReply;
}

} // namespace platform
