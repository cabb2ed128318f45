// The two story-text games on the real event loop, opened as a playing
// program opens them (a modal PhTx over nothing else), with the shipped texts,
// lexicon and pictures: a reconstruction rebuilt word by word with the mouse,
// then a crossing played with the keyboard, each to its end and out through
// the results; the whole road twice, the second time on the same texts begun
// again. Every screen passes the form audit.
#define QTEST_QPA_MOUSE_HANDLING
#include "histoires/phtx.h"

#include "formaudit.h"
#include "items/histoires.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "roadpilot.h"
#include "suitetest.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace histoires {
namespace {

QWindow* fenêtre(const platform::Control& c) { return c.widget()->window()->windowHandle(); }
QPoint centre(const platform::Control& c) {
  return fenêtre(c)->mapFromGlobal(c.widget()->mapToGlobal(c.widget()->rect().center()));
}
void clic(const platform::Control& c, Qt::MouseButton bouton = Qt::LeftButton) {
  QTest::mouseMove(fenêtre(c), centre(c));
  QTest::mouseClick(fenêtre(c), bouton, {}, centre(c));
}
// A click on the first line of a list.
void clicPremièreLigne(const platform::Control& liste) {
  const QPoint p = fenêtre(liste)->mapFromGlobal(liste.widget()->mapToGlobal(QPoint(liste.widget()->width() / 2, 12)));
  QTest::mouseMove(fenêtre(liste), p);
  QTest::mouseClick(fenêtre(liste), Qt::LeftButton, {}, p);
}
void touche(platform::Form& f, Qt::Key k, const QString& texte = {}) {
  QTest::sendKeyEvent(QTest::Click, f.windowHandle(), k, texte, Qt::NoModifier);
}

class Parcours : public testing_support::SuiteFolderTest {
protected:
  Parcours() : SuiteFolderTest(0.05f) {}
  void SetUp() override {
    SuiteFolderTest::SetUp();
    for (const char* f : {"datatx.krt", "lexique.krt", "imagestx.bmp"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + f, path(f))) << f;
    // The words scatter the same way on every run, so that the muddle the
    // audit is told of is always there.
    // Each draw of the cycle is another 97th of the range, so that every
    // box and every word can be drawn.
    std::vector<float> tirages;
    for (int i = 0; i < 97; ++i)
      tirages.push_back(float((i * 37) % 97) / 97.0f);
    platform::Random::setSequence(tirages);
    write("LEA.res", "RESULT\xa3\r\nKERTA\r\nBAAAAAAAAAAAAAAA\r\n");
  }

  void TearDown() override {
    platform::Random::reset();
    SuiteFolderTest::TearDown();
  }

  // Shows the form modally while the pilot plays; a road that stops short
  // closes the form.
  static void roule(testing_support::Pilote& pilote, PhTx& f) {
    QTimer::singleShot(0, [&] {
      if (!pilote.roule()) {
        ADD_FAILURE() << "the road stopped short";
        f.ArrêtVague = 1;
        f.FinRaison = 5;
        f.Unload();
      }
    });
    f.ShowModal();
  }

  void audite(const platform::Form& f, const char* écran) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << écran;
  }

  // The level and the text chosen on the choice screen; a text done already
  // is begun again (the box answers Yes).
  void choisitTexte(PhTx& f, int texte) {
    audite(f, "choix");
    clicPremièreLigne(f.lstNivTx);   // the first level
    ASSERT_GT(f.lstChoixTx.ListCount(), texte);
    f.lstChoixTx.setTopIndex(0);
    boxes().answer(platform::vbYes);
    f.lstChoixTx.setListIndex(texte);
  }

  // The reconstruction: each word taken with a click and put down with a
  // click on its box.
  void reconstruit(PhTx& f) {
    for (int j = 1; j <= f.mots.NbMotsTexte; ++j) {
      if (f.caseMontrée(j))
        continue;
      int mot = 0;
      for (int i = 1; i <= f.mots.NbMotsTexte && !mot; ++i)
        if (f.lblRép(i).Visible() && f.lblRép(i).Caption().trimmed() == f.lblAff(j).Caption().trimmed())
          mot = i;
      ASSERT_NE(mot, 0) << j;
      // The pupil looks for the word among the others and takes it.
      f.lblRép(mot).ZOrder(0);
      clic(f.lblRép(mot));
      ASSERT_EQ(platform::Control::dragged(), &f.lblRép(mot));
      clic(f.lblAff(j));
      if (j == 1)
        EXPECT_EQ(testing_support::auditForm(
                      f, {{"lblRép", "the scattered words lie over one another: the pupil's muddle to sort"},
                          {"lblCrédits", "the credit column is a bar of a hundred cells, too thin for their numbers"}}),
                  testing_support::AuditFindings{});
    }
  }

  void joueReconstruction(testing_support::Pilote& pilote, int texte, PhTx*& forme) {
    pilote.quandMontrée("PhTx", [&, texte](platform::Form& f) {
      forme = &static_cast<PhTx&>(f);
      choisitTexte(*forme, texte);
      ASSERT_TRUE(forme->imaSuitePrésentation.Visible());
      audite(f, "présentation");
      clic(forme->imaSuitePrésentation);   // the whole game runs from this click
    });
    pilote.quand([&] { return forme && forme->fraJeuTx.Visible() && forme->imaRetTx.Enabled() && !forme->jeuFini; },
                 [&] { reconstruit(*forme); });
    pilote.quand([&] { return forme && forme->fraRésults.Visible(); },
                 [&] {
                   EXPECT_EQ(forme->FinRaison, 3);
                   audite(*forme, "résultats");
                   clic(forme->imaSortieRésults);
                 });
  }

  void joueTraversée(testing_support::Pilote& pilote, int texte, PhTx*& forme) {
    pilote.quandMontrée("PhTx", [&, texte](platform::Form& f) {
      forme = &static_cast<PhTx&>(f);
      choisitTexte(*forme, texte);
      clic(forme->imaSuitePrésentation);
      audite(f, "traversée");
      EXPECT_EQ(forme->NumTexte, texte + 1);
      clic(forme->imaSuiteTrav);   // the words vanish
      EXPECT_EQ(forme->PhaseTrav, 1);
      clic(forme->imaSuiteTrav);   // the waves run from this click
    });
    for (int n = 0; n < 4; ++n)
      pilote.quand([&, n] { return forme && forme->vagueEnCours && forme->RangMot == n && forme->ArrêtVague == 0; },
                   [&, n] {
                     if (n == 0)
                       audite(*forme, "vague");
                     while (forme->LigneFlèche < forme->LigneCible)
                       touche(*forme, Qt::Key_Down);
                     while (forme->LigneFlèche > forme->LigneCible)
                       touche(*forme, Qt::Key_Up);
                     touche(*forme, Qt::Key_Space, QStringLiteral(" "));
                   });
    pilote.quand([&] { return forme && forme->fraBox.Visible() && forme->TypeBoîte == 3; },
                 [&] {
                   audite(*forme, "terminé");
                   clic(forme->lblCmdBoxOui);
                 });
    pilote.quand([&] { return forme && forme->fraRésults.Visible(); },
                 [&] {
                   EXPECT_EQ(forme->FinRaison, 2);
                   EXPECT_EQ(forme->lblRésults.Caption().left(37), QString::fromUtf8("Bravo ! Tu as retrouvé tous les mots."));
                   clic(forme->imaSortieRésults);
                 });
  }
};

TEST_F(Parcours, UneReconstructionEtUneTraverséeDeuxFois) {
  const Élève lea{"LEA", path("."), path("LEA.res"), path(".")};
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois);
    {
      PhTx* forme = nullptr;
      testing_support::Pilote pilote;
      joueReconstruction(pilote, 0, forme);
      PhTx f(kJeuReconstruction, lea);
      roule(pilote, f);
      EXPECT_FALSE(f.isLoaded());
    }
    {
      PhTx* forme = nullptr;
      testing_support::Pilote pilote;
      joueTraversée(pilote, 1, forme);
      PhTx f(kJeuTraversée, lea);
      roule(pilote, f);
    }
    const QString lignes = QString::fromLatin1(read("LEA.res"));
    const qsizetype tx = lignes.indexOf("PHTX\r\n") + 6;
    const qsizetype trav = lignes.indexOf("PHTRAV\r\n") + 8;
    EXPECT_EQ(lignes.mid(tx, 1), "+");
    EXPECT_EQ(lignes.mid(trav, 2), "*+");
  }
  EXPECT_TRUE(read("LEA.res").startsWith("RESULT\xa3\r\nKERTA\r\nBAAAAAAAAAAAAAAA\r\n"));
  const Records r = LitRecords(path("."), "LEA");
  EXPECT_GT(r.PointsTx, 0);
  EXPECT_GT(r.PointsTrav, 0);
  EXPECT_EQ(r.RecClasseTrav, r.PointsTrav);
}

} // namespace
} // namespace histoires
