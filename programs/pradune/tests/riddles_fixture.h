#pragma once
// A riddle form test: Pradune's test folder and state, the pupil Julie, and
// a riddle form opened by number with the tries the previous screen left.
// Keys go through the answer box's window as a keyboard sends them.
#include "pradune_fixture.h"

#include "cases.h"
#include "presente.h"

#include "platform/controls.h"

#include <QTest>

#include <memory>

namespace pradune::test {

// The riddle form that the board opened, as its own class.
template <class F>
F& comme(platform::Form& f) { return static_cast<F&>(f); }
// The riddle's index in its form's table.
inline int numéro() { return module().NoÉnigme - 1; }

class ÉpreuveTest : public PraduneTest {
protected:
  void SetUp() override {
    PraduneTest::SetUp();
    module().départ.record.pupilName = QStringLiteral("Julie");
  }
  void TearDown() override {
    forme_.reset();
    PraduneTest::TearDown();
  }

  // Plays, in order from the board, every case whose form the table holds,
  // each through the results screen (the modal script solves it): each must
  // move the board on by one and earn its 10 points. The count of cases played.
  int joueLesCasesÉcrites() {
    int joués = 0;
    for (int index = 0; index < kNbCases; ++index) {
      if (!module().formulaires.count(casePlateau(index).formulaire))
        continue;
      SCOPED_TRACE(index + 1);
      module().NoJeu = int16_t(index);
      const int16_t points = module().Points;
      {
        Présente plateau;
        plateau.Load();
        plateau.lblCases_Click(index);
      }
      enchaîne();
      EXPECT_EQ(module().NoJeu, index + 1);
      EXPECT_EQ(module().Points, points + 10);
      if (module().NoJeu != index + 1)
        return joués;
      ++joués;
    }
    return joués;
  }

  // The board's hand-over: the riddle number, the tries, a new form shown.
  template <class F>
  F& ouvre(int numéro, int essais = 10) {
    module().NoÉnigme = int16_t(numéro);
    module().EssaisRestants = int16_t(essais);
    forme_ = std::make_unique<F>();
    forme_->Show();
    return static_cast<F&>(*forme_);
  }

  // Each character as a key of its own (Qt's key codes of Latin-1 letters
  // are their capitals' codes), accented letters too.
  static void tape(platform::TextBox& box, const QString& texte) {
    for (QChar c : texte) {
      const auto touche = Qt::Key(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Press, box.widget(), touche, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, box.widget(), touche, QString(c), Qt::NoModifier);
    }
  }
  // Types the answer into an emptied box and presses Enter.
  static void répond(platform::TextBox& box, const QString& texte) {
    box.setText({});
    tape(box, texte);
    QTest::keyClick(box.widget(), Qt::Key_Return);
  }
  static void clique(platform::Control& c) {
    QTest::mouseClick(c.widget(), Qt::LeftButton, {}, c.widget()->rect().center());
  }

  // The form was left with this outcome and the results screen comes next.
  void vérifieFin(int16_t trouvé) const {
    EXPECT_EQ(module().Trouvé, trouvé);
    EXPECT_FALSE(forme_->isLoaded());
    EXPECT_TRUE(common::écranNommé()) << "the results screen is not named";
  }

  static QString message(const QString& texte) { return QStringLiteral("\n") + texte; }

  std::unique_ptr<platform::Form> forme_;
};

// The riddle forms' answers to the pupil, written out: the tests compare
// with these, not with the forms' own constants.
namespace attendu {
inline const QString kPasLaRéponse = QStringLiteral("Ce n'est pas la réponse que j'attends.");
inline const QString kEncouragement =
    QStringLiteral("Et non ! Mais ne te décourage pas. \nTu vas finir par trouver.");
inline const QString kToujoursPas =
    QStringLiteral("Hélas, non, ce n'est toujours pas ce que j'attends.");
inline const QString kContenance = QStringLiteral(
    "J'ai repéré la bonne réponse dans ce que tu as écrit.\nN'écris que la bonne réponse.");
inline const QString kSourisFâchée =
    QStringLiteral("La souris est fâchée. Elle ne veut pas faire ce travail.");
} // namespace attendu

} // namespace pradune::test
