#pragma once
// A test of the conjugation program works in a suite folder of its own: the
// suite settings, the data files as the build ships them (the catalogue,
// the sentences, the conjugations), and a class folder "CM1" holding the
// pupil LEA's results file with another program's section; a private
// clipboard, a design-size screen, a fixed clock, recorded boxes and
// starts, and the program's state reset.
#include "module.h"
#include "vazuriz1.h"

#include "formaudit.h"
#include "suitetest.h"

#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace present::test {

// A key typed as the keyboard gives it: its key code and its text.
inline void tapeTouche(QWidget* w, QChar c) {
  const int touche = c == u'\r' ? int(Qt::Key_Return) : c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier, QString(c)));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c)));
}

// What a road saw: the screens in turn, and the form audit's findings on
// each. regarde() takes in the active screen; true when it is a new one.
struct Témoin {
  QStringList vus, constats;
  bool regarde(const platform::Form& f) {
    for (const QString& ligne : testing_support::auditForm(f).lines)
      if (!constats.contains(f.Name() + QStringLiteral(": ") + ligne))
        constats << f.Name() + QStringLiteral(": ") + ligne;
    if (!vus.isEmpty() && vus.last() == f.Name())
      return false;
    vus << f.Name();
    return true;
  }
};

// Runs the program's start form modally, on the clipboard's record, while
// `agit` plays the active screen every 15 ms (two ticks of rest after each
// action); a road that has not ended after `maxTicks` fails and is closed.
inline void rouleLeProgramme(const std::function<bool(platform::Form*)>& agit, const std::function<QString()>& vus,
                             int maxTicks = 3000) {
  int ticks = 0, pause = 0;
  QTimer pilote;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    if (pause > 0) {
      --pause;
      return;
    }
    if (++ticks > maxTicks) {
      ADD_FAILURE() << "the road does not end; screens: " << vus().toStdString();
      if (platform::Form* f = platform::Form::ActiveForm())
        f->Unload();
    } else if (agit(platform::Form::ActiveForm())) {
      pause = 2;
    }
  });
  pilote.start(15);
  {
    Vazuriz1 accueil;
    accueil.ShowModal();
  }
  pilote.stop();
}

// Another program's section, which the program must copy byte for byte.
inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

class PresentTest : public testing_support::SuiteFolderTest {
protected:
  PresentTest() : SuiteFolderTest(0.5f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    module().reset();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    for (const char* nom : {"systeme.pre", "datatout.pre", "verbconj.pre", "ostrevi.pre"}) {
      const QString n = QString::fromUtf8(nom);
      ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + n, path(n))) << nom;
    }
    QDir(dir_.path()).mkpath("CM1");
    write("CM1/LEA.res", kAutreSection);
  }

  void TearDown() override {
    accueil_.reset();
    module().reset();
    SuiteFolderTest::TearDown();
  }

  void écrisUtf8(const QString& nom, const char* texte) { write(nom, platform::toCp1252(QString::fromUtf8(texte))); }

  QString classe() const { return platform::suitePath(path("CM1")); }
  QString recordDuLanceur() const {
    return QStringLiteral("Vantelo/LEA/K7/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }

  Vazuriz1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Vazuriz1>();
    accueil_->Load();
    return *accueil_;
  }

  std::unique_ptr<Vazuriz1> accueil_;
};

} // namespace present::test
