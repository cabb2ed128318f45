#pragma once
// An Ivrosa test works in a suite folder of its own: the suite settings
// (teacher's code PROF), systeme.ivr, the pictures, a results root
// "résultats" with the class folder "CM1" holding LEA's results file; the
// private clipboard, a design-size screen, recorded boxes, starts and
// program ends, and the run state reset.
#include "etat.h"
#include "items/ivrosa.h"
#include "ivrosa1.h"

#include "suitetest.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ivrosa::test {

inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

class IvrosaTest : public testing_support::SuiteFolderTest {
protected:
  IvrosaTest() : SuiteFolderTest(0.25f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    état().reset();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    write("systeme.ivr", " 1 \r\n15 mai 2008\r\n 613 \r\n");
    write("résultats/CM1/LEA.res", kAutreSection);
    for (const char* fichier : {"iconesvt.bmp", "iconesfl.bmp", "grille.ivp", "BoutonNoir.ICO", "BoutonInfo.ICO",
                                "BoutonStop.ICO", "BoutonInterro.ICO", "verskw.bmp", "annulerchoix.bmp", "imaIvrosaZozodu.ivr",
                                "imaIvrosaZozoduLaCour.ivr", "multiplication.bmp", "retourkw.bmp", "suitekw.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + fichier, path(fichier));
  }

  void TearDown() override {
    common::oublieÉcranNommé();
    accueil_.reset();
    état().reset();
    SuiteFolderTest::TearDown();
  }

  QString classe() const { return platform::suitePath(path("résultats/CM1")); }
  QString record(const QString& nom = QStringLiteral("LEA")) const {
    return QStringLiteral("Vantelo/") + nom + QStringLiteral("/1234/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }

  // LEA of CM1 as the start form leaves her, her IVROSA item new, without
  // loading the start form (the forms under test save through it).
  void élèveLEA() {
    write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nIVROSA\r\n" + QByteArray(104, 'A') + "0\r\n");
    accueil_ = std::make_unique<Ivrosa1>();
    Etat& e = état();
    e.CheminClasse = classe();
    e.départ.record.pupilName = QStringLiteral("LEA");
    e.départ.resultsPath = classe() + "\\LEA.res";
    e.Progression() = items::ivrosa::nouveau();
  }

  Ivrosa1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Ivrosa1>();
    accueil_->Load();
    return *accueil_;
  }

  // Types the text in the box key by key through its key filter, then
  // presses Enter.
  static void tape(platform::TextBox& b, const QString& texte) {
    b.setText(QString());
    for (QChar ch : texte) {
      int k = ch.unicode();
      if (b.KeyPress)
        b.KeyPress(k);
      if (k)
        b.setText(b.Text() + QChar(k));
    }
    int entrée = 13;
    if (b.KeyPress)
      b.KeyPress(entrée);
  }

  std::unique_ptr<Ivrosa1> accueil_;
};

} // namespace ivrosa::test
