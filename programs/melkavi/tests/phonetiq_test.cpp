// The phonetic spelling: a word's signs cut from the course's sheet and laid
// side by side under the instruction, the help of a sign, the answer that
// must match the block exactly, and nothing recorded whatever the mistakes.
#include "exercises/phonetiq.h"
#include "signesphon.h"

#include "melkavi_fixture.h"
#include "paramname.h"

#include "platform/surface.h"

#include <gtest/gtest.h>

namespace melkavi::test {
namespace {

// Drives the form by calling its event handlers directly on a small module written for each test.
// The usual path is litBloc, Show, a click on picSuite for the first word, then a click on the
// pen, an answer and the Enter key; the button of the box that opens leads to the next word or to
// the end. The mistakes set in the shared state beforehand are witnesses that must come out
// unchanged. Boxes are checked in twips, at 15 to the pixel.
class Phonétique : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    copieLivré("image01.mlk");
    copieLivré("imaaidph.mlk");
    écris("data01.mlk", {"$Modul1", "$jeu1", "3", "chat", "Bq", "été", "0cwc9", "lune", "Dh&G",
                         "PHONETIC", "$jeu2", "1", "eau", "n", "$Modul2"});
    Etat& e = état();
    e.FichierModule = "data01.mlk";
    e.EnTêteModule = "$Modul1";
    e.NoEtape = 1;
    e.FautesElève = "table/";
    e.NbFautesElève = 1;
  }

  // The welcome instruction comes first and the first word appears only after picSuite. A failed
  // ASSERT here leaves this helper, not the test that called it.
  void ouvre(Phonétiq& f) {
    ASSERT_TRUE(f.litBloc());
    f.Show();
    f.picSuite_Click();
  }
  // The pen comes first because the answer field is hidden while the helps can be read. Key 13 is
  // Enter, which submits the answer.
  static void tape(Phonétiq& f, const QString& texte) {
    f.imaBoutonStylo_Click();
    f.txtRép.setText(texte);
    int entrée = 13;
    f.txtRép_KeyPress(entrée);
  }
};

// Loads the expected picture through the platform's own loader, turning the table's pixels into
// twips: a cell 28 pixels wide is asked for as 420.
QImage celluleDe(const QString& planche, const QRect& pixels) {
  return platform::LoadPicturePart(planche, pixels.x() * 15.0, pixels.y() * 15.0, pixels.width() * 15.0,
                                   pixels.height() * 15.0);
}

struct CasSignes {
  const char* nom;
  const char* codes;
  std::vector<double> largeurs;   // twips, box by box
  double gauche;                  // of the first box
};
// Makes a failing case print its name instead of the bytes of the structure.
void PrintTo(const CasSignes& c, std::ostream* os) { *os << c.nom; }

class LesSignes : public Phonétique, public testing::WithParamInterface<CasSignes> {};

TEST_P(LesSignes, UneBoîteParCodeCôteÀCôteEtCentrées) {
  const CasSignes& c = GetParam();
  // Replaces the fixture's module by a single word with the codes of the case.
  écris("data01.mlk", {"$Modul1", "$jeu1", "1", "mot", c.codes, "$Modul2"});
  Phonétiq f;
  ouvre(f);
  ASSERT_EQ(f.nombreDeSignes(), int(c.largeurs.size()));
  // Each box must start where the one before it ends. For "0Bq9" the widths add up to 1410, so the
  // lefts are 3202.5, 3517.5, 3892.5 and 4312.5.
  double gauche = c.gauche;
  for (int i = 0; i < f.nombreDeSignes(); ++i) {
    const platform::PictureBox& boîte = f.picPhon(i);
    EXPECT_TRUE(boîte.Visible()) << i;
    EXPECT_DOUBLE_EQ(boîte.Left(), gauche) << i;
    EXPECT_DOUBLE_EQ(boîte.Width(), c.largeurs[i]) << i;
    gauche += c.largeurs[i];
    // A code missing from the table gives null: its box keeps a width and stays visible, but holds
    // no picture.
    const SignePhonétique* s = signePhonétique(QString::fromUtf8(c.codes)[i]);
    if (s)
      EXPECT_EQ(boîte.Picture(), celluleDe("image01.mlk", s->signe)) << i;
    else
      EXPECT_TRUE(boîte.Picture().isNull()) << i;
  }
  EXPECT_FALSE(f.picPhon.exists(f.nombreDeSignes()));
}

// Rows are centred in 7815 twips. Twenty boxes of 645 make 12900, which centring would start at
// -2542.5, so the expected left is 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, LesSignes,
    testing::Values(CasSignes{"un_signe", "p", {180}, (7815 - 180) / 2.0},
                    // "[ʃa]": the brackets, then "ch" and "a"
                    CasSignes{"chat_entre_crochets", "0Bq9", {315, 375, 420, 300}, (7815 - 1410) / 2.0},
                    // "a" and "A" are two codes: [ɑ̃] and [f]
                    CasSignes{"majuscule_et_minuscule", "aA", {420, 255}, (7815 - 675) / 2.0},
                    // a code outside the table is an empty box
                    CasSignes{"code_inconnu", "D&", {225, 420}, (7815 - 645) / 2.0},
                    // a row wider than the instruction starts at its left edge
                    CasSignes{"trop_large", "tttttttttttttttttttt", std::vector<double>(20, 645), 0}),
    testing_support::ParamName());

// Blocks the form cannot finish are refused before it shows.
TEST_F(Phonétique, LesBlocsImpossiblesSontRefusés) {
  // In order: no word at all, an empty word, empty codes, one sign above the limit of 60, and a
  // count of two with a single pair behind it.
  const QStringList blocs[] = {{"0"}, {"1", "", "Bq"}, {"1", "chat", ""},
                               {"1", "chat", QString(61, u'p')}, {"2", "chat", "Bq"}};
  for (const QStringList& bloc : blocs) {
    écris("data01.mlk", QStringList{"$Modul1", "$jeu1"} + bloc + QStringList{"$Modul2"});
    Phonétiq f;
    EXPECT_FALSE(f.litBloc()) << bloc.join(u'|').toStdString();
  }
  // Exactly 60 signs is still accepted, which fixes the limit on both sides.
  écris("data01.mlk", {"$Modul1", "$jeu1", "1", "chat", QString(60, u'p'), "$Modul2"});
  Phonétiq f;
  EXPECT_TRUE(f.litBloc());
}

TEST_F(Phonétique, LAideDUnSigneContreLeBordDroit) {
  Phonétiq f;
  ouvre(f);
  EXPECT_FALSE(f.fraAidePhon.Visible());
  f.picPhon_Click(0);   // "ch"
  const QRect aide = *signePhonétique(u'B')->aide;
  ASSERT_TRUE(f.fraAidePhon.Visible());
  EXPECT_EQ(f.picAidePhon.Picture(), celluleDe("imaaidph.mlk", aide));
  EXPECT_DOUBLE_EQ(f.picAidePhon.Width(), aide.width() * 15.0);
  // The frame leaves 480 twips around the picture in each direction, and its left follows from its
  // width so that its right edge falls on 9600.
  EXPECT_DOUBLE_EQ(f.fraAidePhon.Width(), aide.width() * 15.0 + 480);
  EXPECT_DOUBLE_EQ(f.fraAidePhon.Height(), 240 + aide.height() * 15.0 + 240);
  EXPECT_DOUBLE_EQ(f.fraAidePhon.Left(), 9600 - f.fraAidePhon.Width());

  // While writing, the signs give no help; back to the helps they do.
  f.imaBoutonStylo_Click();
  EXPECT_FALSE(f.fraAidePhon.Visible());
  EXPECT_EQ(f.fraRép.Caption(), "Ecris le mot et presse ENTREE.");
  // The click on the second sign must do nothing here; the same click is repeated after
  // picRevoirAides, where it does open the help of "q".
  f.picPhon_Click(1);
  EXPECT_FALSE(f.fraAidePhon.Visible());
  f.picRevoirAides_Click();
  EXPECT_TRUE(f.imaBoutonStylo.Visible());
  EXPECT_FALSE(f.txtRép.Visible());
  f.picPhon_Click(1);
  EXPECT_EQ(f.picAidePhon.Picture(), celluleDe("imaaidph.mlk", *signePhonétique(u'q')->aide));
}

TEST_F(Phonétique, UnCrochetNaPasDAideEtLaissePlaceÀLaPrécédente) {
  Phonétiq f;
  ouvre(f);
  tape(f, "chat");
  f.lblCmdBoxOui_Click();   // "été" in "[ete]": brackets at 0 and 4
  f.picPhon_Click(0);
  EXPECT_FALSE(f.fraAidePhon.Visible());
  f.picPhon_Click(1);
  // The picture is kept before the closing bracket is clicked, to show that a bracket neither
  // closes nor replaces the help already open.
  const QImage aide = f.picAidePhon.Picture();
  f.picPhon_Click(4);
  EXPECT_TRUE(f.fraAidePhon.Visible());
  EXPECT_EQ(f.picAidePhon.Picture(), aide);
}

// The answer counts only as the block spells it: case and accents count,
// blanks around it do not; nothing is ever recorded.
TEST_F(Phonétique, LeMotExactSeulEtRienNEstNoté) {
  Phonétiq f;
  ouvre(f);
  tape(f, "chat");
  f.lblCmdBoxOui_Click();
  struct Cas {
    const char* tapé;
    const char* boîte;   // "" when nothing opens
  } cas[] = {{"", ""}, {"   ", ""}, {"Été", "Erreur"}, {"ete", "Erreur"}, {"  été ", "C'est juste"}};
  for (const Cas& c : cas) {
    f.txtRép.setText(QString::fromUtf8(c.tapé));
    // After a blank answer the field is still shown, so the pen is clicked only when the field is
    // hidden.
    if (!f.txtRép.Visible())
      f.imaBoutonStylo_Click();
    int entrée = 13;
    f.txtRép_KeyPress(entrée);
    SCOPED_TRACE(c.tapé);
    if (*c.boîte == 0) {
      EXPECT_FALSE(f.fraBox.Visible());
      continue;
    }
    ASSERT_TRUE(f.fraBox.Visible());
    EXPECT_EQ(f.fraBox.Caption(), QString::fromUtf8(c.boîte));
    // State 3 is the box of a wrong answer. It is closed before the next case, and the typed text
    // must survive both the closing and a trip to the helps and back.
    if (f.EtatBox == 3) {
      EXPECT_EQ(f.lblBox.Caption(), "\n\nTu peux trouver le mot en cliquant sur < Infos et Options >");
      EXPECT_EQ(f.lblCmdBoxOui.Caption(), "Fermer");
      EXPECT_FALSE(f.lblCmdBoxNon.Visible());
      f.lblCmdBoxOui_Click();
      EXPECT_EQ(f.txtRép.Text(), QString::fromUtf8(c.tapé));   // kept to be corrected
      f.picRevoirAides_Click();
      f.imaBoutonStylo_Click();
      EXPECT_EQ(f.txtRép.Text(), QString::fromUtf8(c.tapé));
    } else {
      EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est le bon mot.");
      EXPECT_EQ(f.lblCmdBoxOui.Caption(), "Suite");
    }
  }
  EXPECT_EQ(f.lstMots.ListCount(), 2);
  EXPECT_EQ(f.lstMots.List(1), QString::fromUtf8("  été"));
  // The score still shows one word while the box of the right answer is open; closing that box
  // counts the second word and empties the field.
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  3");
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.lblScore.Caption(), " 2 /  3");
  EXPECT_EQ(f.txtRép.Text(), "");
  // These are the values the fixture put in before the form was opened.
  EXPECT_EQ(état().FautesElève, "table/");
  EXPECT_EQ(état().NbFautesElève, 1);
  EXPECT_EQ(état().FautesClasse, "");
}

// "lune" has fewer signs than "[ete]": the extra boxes go, and the pointer
// moving from a gone box to a remaining one highlights it.
TEST_F(Phonétique, UnMotPlusCourtEtLeSurvolDesBoîtesRestantes) {
  Phonétiq f;
  ouvre(f);
  tape(f, "chat");
  f.lblCmdBoxOui_Click();
  // Box 4 is the last of the five of "0cwc9" and is under the pointer when the four signs of
  // "Dh&G" replace them. The moves that follow must not depend on that vanished box.
  f.picPhon_MouseMove(4);
  tape(f, QString::fromUtf8("été"));
  f.lblCmdBoxOui_Click();
  ASSERT_EQ(f.nombreDeSignes(), 4);
  EXPECT_FALSE(f.picPhon.exists(4));
  EXPECT_TRUE(f.picPhon(0).Enabled());
  f.Form_MouseMove(0, 0, 0, 0);
  f.picPhon_MouseMove(2);
  EXPECT_EQ(f.picPhon(2).BorderStyle(), 1);
  // The highlight is exclusive: entering box 1 takes the border off box 2.
  f.picPhon_MouseMove(1);
  EXPECT_EQ(f.picPhon(2).BorderStyle(), 0);
  EXPECT_EQ(f.picPhon(1).BorderStyle(), 1);
}

TEST_F(Phonétique, LaFinCentréeEtLÉtapeSuivante) {
  Phonétiq f;
  ouvre(f);
  // Closing the box of the third word does not leave the form: it hides the signs and the answer
  // frame and opens the final box, whose own button ends the exercise.
  for (const char* mot : {"chat", "été", "lune"}) {
    tape(f, QString::fromUtf8(mot));
    f.lblCmdBoxOui_Click();
  }
  EXPECT_EQ(f.lblScore.Caption(), " 3 /  3");
  EXPECT_FALSE(f.picPhon(0).Visible());
  EXPECT_FALSE(f.fraRép.Visible());
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.");
  // The box is centred on a form of 9600 by 7200 twips, which is 640 by 480 pixels.
  EXPECT_DOUBLE_EQ(f.fraBox.Left(), (9600 - f.fraBox.Width()) / 2);
  EXPECT_DOUBLE_EQ(f.fraBox.Top(), (7200 - f.fraBox.Height()) / 2);
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
}

TEST_F(Phonétique, IsoléSousSonÉtiquette) {
  Etat& e = état();
  e.ExIsolé = 1;
  e.LigneExIsolé = "PHONETIC";
  Phonétiq f;
  ouvre(f);
  // The step was 1 before opening; the form finds the block under the line "PHONETIC" and moves to
  // step 2, whose codes are "n".
  EXPECT_EQ(e.NoEtape, 2);
  EXPECT_EQ(f.MotPhon, "n");
  EXPECT_EQ(f.lblConsigne.Caption(),
            QString::fromUtf8("Voici un mot écrit avec l'alphabet phonétique.\n"
                              "Si tu ignores ce que veut dire un de ces signes, clique dessus.\n"
                              "Quand tu voudras écrire le mot, clique sur le stylo."));
  tape(f, "eau");
  // The first click closes the box of the right answer, the second the final box. The step stays
  // at 2, where the ordinary course would have moved on by one.
  f.lblCmdBoxOui_Click();
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(e.NoEtape, 2);
}

TEST_F(Phonétique, LaConsigneDAccueil) {
  Phonétiq f;
  // Show is called without the click on picSuite, so the form stays on its welcome, with the signs
  // and the answer frame still hidden.
  ASSERT_TRUE(f.litBloc());
  f.Show();
  EXPECT_EQ(f.lblConsigne.Caption(),
            QString::fromUtf8("\nJe vais t'écrire des mots en utilisant l'alphabet phonétique.\n"
                              "Tu devras les récrire en utilisant l'alphabet que tu connais.\n"
                              "Rassure-toi, je t'aiderai si tu as des difficultés à lire l'alphabet phonétique."));
  EXPECT_EQ(f.lblScore.Caption(), " 0 /  3");
  EXPECT_FALSE(f.fraRép.Visible());
  EXPECT_FALSE(f.picPhon(0).Visible());
}

} // namespace
} // namespace melkavi::test
