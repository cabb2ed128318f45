// Every case of the six keyboard and picture kinds played from the board, in
// the board's order, each found with its own answer: the board hands each
// to its form with its riddle number, and the results screen gives its ten
// points. After the last of them, the final case is the current one.
#include "keysandpictures_fixture.h"

#include "cases.h"
#include "presente.h"
#include "progres.h"
#include "keysandpictures/clavfou.h"
#include "keysandpictures/clavlett.h"
#include "keysandpictures/clavmots.h"
#include "keysandpictures/dominos.h"
#include "keysandpictures/partogen.h"
#include "keysandpictures/puzzle.h"

#include "platform/textcodec.h"

using namespace pradune;
using namespace pradune::test;

namespace {

void valide(platform::TextBox& box) { QTest::keyClick(box.widget(), Qt::Key_Return); }

class PlateauClavier : public ClavierTest {
protected:
  void SetUp() override {
    ClavierTest::SetUp();
    for (const char* planche : {"images1", "images2", "images3", "images4"})
      posePlanche(QString::fromLatin1(planche));
    auto& table = module().formulaires;
    table = {};
    table[Formulaire::ClavLett] = fabrique<ClavLett>;
    table[Formulaire::ClavMots] = fabrique<ClavMots>;
    table[Formulaire::ClavFou] = fabrique<ClavFou>;
    table[Formulaire::PartOGén] = fabrique<PartOGén>;
    table[Formulaire::Puzzle] = fabrique<Puzzle>;
    table[Formulaire::Dominos] = fabrique<Dominos>;
    joue<ClavLett>("ClavLett", &clavLett);
    joue<ClavMots>("ClavMots", &clavMots);
    joue<ClavFou>("ClavFou", &clavFou);
    joue<PartOGén>("PartOGén", &partOGén);
    joue<Puzzle>("Puzzle", &puzzle);
    joue<Dominos>("Dominos", &dominos);
  }

  // What the pupil does when the form of that name opens.
  template <class F>
  void joue(const char* nom, void (*trouve)(F&)) {
    modals().on(QString::fromUtf8(nom), [trouve](platform::Form& f) { trouve(comme<F>(f)); });
  }

  // Each character typed with the first physical key that gives it.
  static void clavLett(ClavLett& f) {
    for (QChar c : épreuvesClavLett()[numéro()].fiche.RépAttendue)
      for (int code = 0; code < 256; ++code)
        if (const auto touche = ToucheDuCode(code); touche && kLégendeTouches.at(*touche) == c) {
          f.txtRép_KeyDown(code, 0);
          break;
        }
    valide(f.txtRép);
    f.picSuite_Click();
  }
  static void clavMots(ClavMots& f) {
    for (QChar c : épreuvesClavMots()[numéro()].fiche.RépAttendue)
      f.lblTouche_Click(int(kLégendeTouches.indexOf(c)));
    valide(f.txtRép);
    f.picSuite_Click();
  }
  // The letters shown first are found by trying the keys; the word with
  // the keys that type it.
  static void clavFou(ClavFou& f) {
    const ÉpreuveClavFou& e = épreuvesClavFou()[numéro()];
    for (qsizetype m = 0; m + 1 < e.Modèles.size(); ++m) {
      for (int code = 59; code <= 105; ++code)
        if (platform::Chr(f.TableTouches[code]).toUpper() == e.Modèles[m]) {
          f.txtRép_KeyUp(code, 0);
          break;
        }
      valide(f.txtRép);
    }
    for (int code : kToucheDesMots[numéro()])
      f.txtRép_KeyUp(code, 0);
    valide(f.txtRép);
    f.picSuite_Click();
  }
  static void partOGén(PartOGén& f) {
    for (const ÉtapePartOGén& étape : épreuvesPartOGén()[numéro()].étapes) {
      répond(f.txtRép, étape.fiche.RépAttendue.toLower());
      f.picSuite_Click();
    }
  }
  static void puzzle(Puzzle& f) {
    const ÉpreuvePuzzle& e = épreuvesPuzzle()[numéro()];
    if (e.SansModèle)
      for (int k = 0; k < e.Côté * e.Côté; ++k)
        f.picChoix_Click(k);
    else
      f.picChoix_Click(f.CaseManquante);
    f.picSuite_Click();
  }
  static void dominos(Dominos& f) {
    for (int cellule : épreuvesDominos()[numéro()].CasesAttendues)
      f.picChoix_Click(cellule);
    f.picSuite_Click();
  }
};

TEST_F(PlateauClavier, EveryCaseOfTheSixKindsIsFoundFromTheBoardUpToTheFinalCase) {
  démarreAvec(progrès::parDéfaut());
  const int joués = joueLesCasesÉcrites();
  EXPECT_EQ(joués, 10 + 16 + 14 + 8 + 30 + 24);
  Présente plateau;
  plateau.Load();
  EXPECT_TRUE(plateau.lblCases[kNbCases - 1].Enabled());
  EXPECT_EQ(plateau.lblCases[kNbCases - 1].Caption(), QStringLiteral("Fi"));
}

} // namespace
