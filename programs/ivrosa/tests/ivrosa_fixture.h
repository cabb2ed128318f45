#pragma once
// An Ivrosa test: the newer programs' test folder with systeme.ivr and the
// pictures, and the run state reset.
#include "etat.h"
#include "items/ivrosa.h"
#include "ivrosa1.h"

#include "programtest.h"

#include "platform/controls.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ivrosa::test {

using testing_support::kAutreSection;

class IvrosaTest : public testing_support::ProgrammeTest<Ivrosa1> {
protected:
  IvrosaTest()
      : ProgrammeTest({"iconesvt.bmp", "iconesfl.bmp", "grille.ivp", "BoutonNoir.ICO", "BoutonInfo.ICO",
                       "BoutonStop.ICO", "BoutonInterro.ICO", "verskw.bmp", "annulerchoix.bmp", "imaIvrosaZozodu.ivr",
                       "imaIvrosaZozoduLaCour.ivr", "multiplication.bmp", "retourkw.bmp", "suitekw.bmp"}) {}
  void remetÀZéro() override { état().reset(); }

  void SetUp() override {
    ProgrammeTest::SetUp();
    write("systeme.ivr", " 1 \r\n15 mai 2008\r\n 613 \r\n");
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
};

} // namespace ivrosa::test
