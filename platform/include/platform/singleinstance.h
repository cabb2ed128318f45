#pragma once
// One running copy of a program: a second start activates the first, sends it
// a key, and ends.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);
  ~SingleInstance() override;
  // True when no other copy runs; this copy then listens for the others.
  bool isFirst() const { return first_; }
  // Asks the running copy to come to the front and receive a key; true when
  // a copy answered.
  bool activateRunning(int keyCode);
  // The local socket's path, in the user's private runtime folder, named
  // after the program, the user and the suite folder (hashed), so that two
  // suites or two users never meet.
  static QString serverName(const QString& name);
signals:
  void activated(int keyCode);
private:
  QString name_;
  bool first_ = false;
  std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
