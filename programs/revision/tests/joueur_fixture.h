#pragma once
// The players' fixture: a pupil signed in, an exercise line played by a
// player loaded as the sequencer loads it, and the sheet's items read back.
#include "etat.h"
#include "fautes.h"
#include "revision_fixture.h"

#include <array>
#include <memory>

namespace revision::test {

inline const QString L = QString::fromUtf8("£");
inline const QString kSéparation = u'2' + QString(100, u'-') + L;

class JoueurTest : public RevisionTest {
protected:
  JoueurTest() : RevisionTest(0.05f) {}
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    ASSERT_TRUE(ChargeFautes());
  }
  void TearDown() override {
    joueur_.reset();
    RevisionTest::TearDown();
  }

  template <class T>
  T& joue(const char* ligne, int type) {
    Etat& e = état();
    e.LigneExercice = QString::fromUtf8(ligne);
    e.TypeEnCours = int16_t(type - 1);
    e.FicheTravail.clear();
    auto joueur = std::make_unique<T>();
    T& j = *joueur;
    joueur_ = std::move(joueur);
    j.Load();
    return j;
  }

  // Each line is refused at load with the invalid-data message.
  template <class T>
  void refuseLesLignes(std::initializer_list<const char*> lignes, int type) {
    for (const char* l : lignes) {
      SCOPED_TRACE(l);
      boxes().clearShown();
      joue<T>(l, type);
      ASSERT_FALSE(boxes().shown().empty());
      EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                                       "Impossible de te le présenter."));
    }
  }

  // The items of the sheet, each without its "£".
  static QStringList pièces() {
    QStringList p = état().FicheTravail.split(L);
    p.removeLast();
    return p;
  }
  static std::array<int, 3> compte() {
    const Etat& e = état();
    return {e.NbRépEx, e.BonnesRépEx, e.FautesExo};
  }

  std::unique_ptr<platform::Form> joueur_;
};

} // namespace revision::test
