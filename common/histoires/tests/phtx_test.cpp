// The form of the story-text games played through its handlers: the choice
// screen and the pupil's marks, the reconstruction's drops, credits, buttons
// and aids, the crossing's waves, shots and time, on the fake clock.
#include "fichiers.h"
#include "formaudit.h"
#include "histoires/phtx.h"
#include "histoires/regles.h"

#include "items/histoires.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "suitetest.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

namespace histoires {
namespace {

using test::écrit;

// Gives the tests a small folder: five texts in two levels, a lexicon of two words and an empty
// result file for LEA. Texts are numbered through the levels: 1 "Le chat", 2 "Le loup", 3 "La
// pie", 4 "Le point", 5 "Les mots".
class JeuxTextes : public testing_support::SuiteFolderTest {
protected:
  JeuxTextes() : SuiteFolderTest(0.25f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    // The two added records come after the header of level 2, so they belong to that level.
    écrit("datatx.krt", test::deuxNiveaux() +
                            test::texte("Le point", "Le chat dort.", "le chat dormir.", {"chat", "dort"}) +
                            test::texte("Les mots", "Il a un ami, il lit le livre.", "il avoir un ami, il lire le livre.",
                                        {"ami", "lit", "livre"}));
    // Other headwords are missing on purpose: the aid for an unknown word is tested with "le".
    écrit("lexique.krt", {"$chat", "chat : petit animal qui miaule.", "$dormir", "dormir : se reposer."});
    // The file exists but is empty. That is not the same case as a missing file, which stops the
    // pupil from playing.
    écrit("LEA.res", {});
  }

  std::unique_ptr<PhTx> ouvre(int16_t jeu) {
    auto f = std::make_unique<PhTx>(jeu, Élève{"LEA", ".", "LEA.res", "."});
    f->Show();
    return f;
  }

  // Chooses the text of that title in the level.
  static void choisit(PhTx& f, const QString& niveau, const QString& titre) {
    // The level is selected first because that fills the list of texts searched below.
    for (int i = 0; i < f.lstNivTx.ListCount(); ++i)
      if (f.lstNivTx.List(i) == niveau)
        f.lstNivTx.setListIndex(i);
    for (int i = 0; i < f.lstChoixTx.ListCount(); ++i)
      if (f.lstChoixTx.List(i).mid(12) == titre)
        f.lstChoixTx.setListIndex(i);
  }

  // The item of the key in LEA.res.
  static QString item(const QString& clé) {
    // An item is the line after its key. A missing key, or a key on the last line, gives an empty
    // string.
    const QStringList l = test::litLignes("LEA.res");
    const qsizetype k = l.indexOf(clé);
    return k >= 0 && k + 1 < l.size() ? l[k + 1] : QString();
  }
  QString boxText() const { return boxes_->shown().empty() ? QString() : boxes_->last().text; }
  // Replaces the whole result file, so it must be called before the form is opened.
  static void posePHTX(const QString& item) {
    écrit("LEA.res", {"RESULT£", "PHTX", item});
  }
};

// ---- the choice screen ------------------------------------------------------------

TEST_F(JeuxTextes, UnÉlèveSansSectionVoitToutPasFait) {
  // Opening the form is enough to write the missing section, with 200 marks "*" for texts not
  // done.
  auto f = ouvre(kJeuReconstruction);
  EXPECT_EQ(test::litLignes("LEA.res"), (QStringList{"RESULT£", "PHTX", QString(200, u'*')}));
  EXPECT_EQ(f->lblChoixTx.Caption(), QString::fromUtf8("Choisis d'abord ton niveau de travail.\n"
                                                       "Ensuite, tu auras à choisir le texte que tu voudras faire."));
  // Four levels are offered although the data file holds two; the last one simply lists nothing.
  ASSERT_EQ(f->lstNivTx.ListCount(), 4);
  EXPECT_EQ(f->lstNivTx.List(3), "Niveau 4");
  f->lstNivTx.setListIndex(0);
  ASSERT_EQ(f->lstChoixTx.ListCount(), 2);
  EXPECT_EQ(f->lstChoixTx.List(0), "Pas fait  : Le chat");
  EXPECT_FLOAT_EQ(f->param.Entre2Mots, 5);
  f->lstNivTx.setListIndex(3);
  EXPECT_EQ(f->lstChoixTx.ListCount(), 0);
}

TEST_F(JeuxTextes, LesMarquesDuNiveauDeuxSuiventCellesDuNiveauUn) {
  // The marks of the first three texts are "*", "+" and "4". Level 1 uses the first two, so "La
  // pie", the first text of level 2, takes the "4": a text under way with 4 words found.
  posePHTX("*+4" + QString(197, u'*') + "§0");
  auto f = ouvre(kJeuReconstruction);
  f->lstNivTx.setListIndex(1);
  EXPECT_FLOAT_EQ(f->param.Entre2Mots, 4);
  ASSERT_EQ(f->lstChoixTx.ListCount(), 3);
  EXPECT_EQ(f->lstChoixTx.List(0), "En cours  : La pie");
  EXPECT_EQ(f->lstChoixTx.List(1), "Pas fait  : Le point");
  f->lstChoixTx.setListIndex(0);
  // The text number is the place in the level added to the texts before it: 2 + 1 = 3.
  EXPECT_EQ(f->NumTexte, 3);
  EXPECT_TRUE(f->fraBox.Visible());
  EXPECT_EQ(f->fraBox.Caption(), "Continuer?");
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\n\nTu as déjà trouvé les 4 premiers mots. Veux-tu continuer?"));
  EXPECT_EQ(f->TypeBoîte, 2);
  EXPECT_EQ(f->NbDéjàTrouvés, 4);
}

// What the playing program imposes, given at the form's opening.
std::unique_ptr<PhTx> ouvreAvec(const ÉtapesJeu& étapes) {
  auto f = std::make_unique<PhTx>(kJeuTraversée, Élève{"LEA", ".", "LEA.res", "."}, étapes);
  f->Show();
  return f;
}

TEST_F(JeuxTextes, UnNiveauImposéListeSesTextesEtFermeLesAutres) {
  ÉtapesJeu étapes = étapesParDéfaut();
  // Here the first value, 1, goes with a level given by its caption; the next test uses 2 with a
  // text given by its number and its title.
  étapes.imposé = {1, QStringLiteral("Niveau 2"), 0, {}};
  auto f = ouvreAvec(étapes);
  EXPECT_EQ(f->NiveauChoisi, "Niveau 2");
  EXPECT_FALSE(f->lstNivTx.Enabled());
  ASSERT_EQ(f->lstChoixTx.ListCount(), 3);
  EXPECT_EQ(f->lstChoixTx.List(1), "Pas fait  : Le point");
}

TEST_F(JeuxTextes, UnTexteImposéSeChargeSansQuestionEtSonTitreEstVérifié) {
  posePHTX("*+4" + QString(197, u'*') + "§0");
  ÉtapesJeu étapes = étapesParDéfaut();
  étapes.imposé = {2, {}, 4, QStringLiteral("Le point")};
  auto f = ouvreAvec(étapes);
  EXPECT_EQ(f->NumTexte, 4);
  // The two texts of level 1 come before it, which makes number 4 the second text of level 2.
  EXPECT_EQ(f->TextesAvant, 2);
  EXPECT_TRUE(f->texteChargé);
  EXPECT_FALSE(f->fraBox.Visible());
  EXPECT_TRUE(boxes_->shown().empty());

  // The number exists but its title is another one. The form must then load nothing and hand the
  // choice back to the pupil.
  étapes.imposé = {2, {}, 3, QStringLiteral("Le point")};   // text 3 is "La pie"
  auto g = ouvreAvec(étapes);
  EXPECT_FALSE(g->texteChargé);
  EXPECT_EQ(boxText(), QString::fromUtf8("Le texte imposé par ton enseignant(e) n'a pas été trouvé. Choisis ton texte."));
}

TEST_F(JeuxTextes, LeTexteEntierDemandéSeLitAuChoix) {
  ÉtapesJeu étapes = étapesParDéfaut();
  étapes.texteEntierAuChoix = true;
  // The callback changes the settings the form has read. Together with texteEntierAuChoix,
  // TexteAvantTrav makes the choice screen show the text itself where it would show its
  // presentation.
  étapes.réglages = [](const QString&, Paramètres& p) {
    p.TexteAvantTrav = 1;
    return QString();
  };
  auto f = ouvreAvec(étapes);
  f->lstNivTx.setListIndex(0);
  f->lstChoixTx.setListIndex(0);
  EXPECT_EQ(f->lblChoixTx.Caption(), "\nLe chat dort sur le lit.");
  EXPECT_EQ(f->fraChoixTx.Caption(), "Voici le texte entier. Lis-le bien avant de le reconstruire.");
  EXPECT_TRUE(f->ImaPolice.Visible());
}

TEST_F(JeuxTextes, LaQuestionDeContinuerPeutVenirDuProgramme) {
  écrit("LEA.res", {"RESULT£", "PHTRAV", "*+4" + QString(197, u'*') + "§0"});
  ÉtapesJeu étapes = étapesParDéfaut();
  // The program's wording replaces the usual question entirely, count of words found included.
  étapes.questionContinuer = [](const PhTx& f) { return f.élève.nom + QStringLiteral(". Veux-tu continuer?"); };
  auto f = ouvreAvec(étapes);
  f->lstNivTx.setListIndex(1);
  f->lstChoixTx.setListIndex(0);
  EXPECT_EQ(f->lblBox.Caption(), "LEA. Veux-tu continuer?");
}

TEST_F(JeuxTextes, RecommencerUnTexteFiniRéécritSaMarque) {
  // Text 1 is finished and text 2 has its first word found, so a rewrite of the first mark that
  // touched its neighbour would show.
  posePHTX("+1" + QString(198, u'*'));
  auto f = ouvre(kJeuReconstruction);
  boxes_->answer(platform::vbNo);
  choisit(*f, "Niveau 1", "Le chat");
  EXPECT_EQ(boxText(), QString::fromUtf8("Tu as déjà fait ce texte.\n\nVeux-tu le recommencer?"));
  EXPECT_FALSE(f->texteChargé);
  EXPECT_EQ(item("PHTX").left(1), "+");
  // The selection is cleared so that the same line can be chosen afresh.
  f->lstChoixTx.setListIndex(-1);
  boxes_->answer(platform::vbYes);
  choisit(*f, "Niveau 1", "Le chat");
  // Starting again turns "+" into "." at once, before a word has been placed; the mark of the next
  // text stays "1".
  EXPECT_EQ(item("PHTX").left(2), ".1");
  EXPECT_TRUE(f->texteChargé);
  EXPECT_EQ(f->lblChoixTx.Caption(), QString::fromUtf8("\nPrésentation de Le chat"));
  EXPECT_TRUE(f->imaSuitePrésentation.Visible());
  EXPECT_FALSE(f->lstNivTx.Visible());
  f->lstChoixTx.setListIndex(-1);
  choisit(*f, "Niveau 1", "Le loup");
  // A count of 1 has its own singular wording.
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\n\nTu as déjà trouvé le premier mot. Veux-tu continuer?"));
}

TEST_F(JeuxTextes, SansFichierDeRésultatsLÉlèvePeutSeulementPartir) {
  platform::removeFile("LEA.res");
  auto f = ouvre(kJeuTraversée);
  EXPECT_EQ(boxText(), QString::fromUtf8("Le fichier de résultats de l'élève est absent."));
  EXPECT_FALSE(f->lstNivTx.Visible());
  // The lists are hidden, since a game could not be recorded, but the way out stays.
  EXPECT_FALSE(f->lstChoixTx.Visible());
  EXPECT_TRUE(f->imaRetChoixTx.Visible());
}

TEST_F(JeuxTextes, UnFichierDeRésultatsIllisibleLeDitEtLaissePartir) {
  platform::removeFile("LEA.res");
  // A folder of that name passes a test of existence and still cannot be read as a file, which
  // sets this message apart from the one for a missing file.
  QDir().mkdir("LEA.res");   // there, but no file that can be read
  auto f = ouvre(kJeuReconstruction);
  EXPECT_EQ(boxText(), QString::fromUtf8("Le fichier de résultats de l'élève ne peut pas être lu.\n\n"
                                         "Tu ne peux pas jouer maintenant : reviens plus tard."));
  EXPECT_FALSE(f->lstNivTx.Visible());
  f->imaRetChoixTx.Click();
  EXPECT_FALSE(f->isLoaded());
}

TEST_F(JeuxTextes, SansLeFichierDesTextes) {
  auto f = ouvre(kJeuReconstruction);
  // The file is removed after the opening because it is read when a level is chosen, not before.
  platform::removeFile("datatx.krt");
  f->lstNivTx.setListIndex(0);
  EXPECT_EQ(boxText(), QString::fromUtf8("Le fichier de données est introuvable."));
  EXPECT_EQ(f->lstChoixTx.ListCount(), 0);
}

TEST_F(JeuxTextes, LesRéglagesDuMaîtreRemplacentCeuxDuTexte) {
  // The first field, 1, puts the teacher's values in force: 50 credits, and 9 between words. The 0
  // for the error value leaves the text's own 3. The 1 in the seventh field takes away the buttons
  // for words of 2 and 3 letters, not the one for 4.
  écrit("ChoixProf.krt", {"1/50/0/0/9/0/1/0/0/0#0/0/0/0/0/0/0/0/0/0/"});
  auto f = ouvre(kJeuReconstruction);
  choisit(*f, "Niveau 2", "La pie");
  EXPECT_EQ(f->param.CréditsTx, 50);
  EXPECT_FLOAT_EQ(f->param.Entre2Mots, 9);
  EXPECT_EQ(f->param.ValErreur, 3);
  EXPECT_FALSE(f->ima2Let.Visible());
  EXPECT_FALSE(f->ima3Let.Visible());
  EXPECT_TRUE(f->ima4Let.Visible());
}

// ---- the reconstruction -----------------------------------------------------------

class Reconstruction : public JeuxTextes {
protected:
  // Goes from the choice screen to the board. Click returns once the words are laid out and the
  // buttons are live, so a test can play at once.
  std::unique_ptr<PhTx> joue(const QString& niveau, const QString& titre) {
    auto f = ouvre(kJeuReconstruction);
    choisit(*f, niveau, titre);
    f->imaSuitePrésentation.Click();
    return f;
  }
  // Takes a word and lets it go on a box as the mouse would. Word label i carries token i of the
  // text however the labels are scattered, so equal indexes make a right drop.
  static void dépose(PhTx& f, int mot, int caseVisée) {
    f.lblRép(mot).Drag(platform::vbBeginDrag);
    ASSERT_TRUE(platform::Control::dropDragged(&f.lblAff(caseVisée), 10, 10));
  }
  // Counts the boxes whose word is shown, from 1: index 0 is not a word.
  static int montrées(PhTx& f) {
    int n = 0;
    for (int j = 1; j <= f.mots.NbMotsTexte; ++j)
      n += f.caseMontrée(j);
    return n;
  }
};

TEST_F(Reconstruction, LePlateauEstPrêt) {
  auto f = joue("Niveau 1", "Le chat");
  EXPECT_FALSE(f->fraChoixTx.Visible());
  EXPECT_TRUE(f->fraJeuTx.Visible());
  ASSERT_EQ(f->mots.NbMotsTexte, 7);
  // The lexicon's words keep the numbering of the text: token 3 is "dort" there and "dormir" here.
  EXPECT_EQ(f->MotsLexique.value(3), "dormir");
  EXPECT_EQ(f->lblAff(6).Caption(), "lit ");
  EXPECT_EQ(f->lblRép(6).Caption(), " lit  ");
  EXPECT_EQ(montrées(*f), 0);
  EXPECT_TRUE(f->imaRetTx.Enabled());
  EXPECT_FALSE(f->ImaGo.Visible());
  // The column shows one cell per credit. Cell i stands for credit i + 1, so 10 credits light
  // cells 0 to 9 and the last one reads 10.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(f->lblCrédits(i).Visible(), true) << i;
  EXPECT_FALSE(f->lblCrédits(10).Visible());
  EXPECT_EQ(f->lblCrédits(9).Caption(), " 10");
  EXPECT_TRUE(f->fraBoutons.Caption().startsWith(QString::fromUtf8("LEA  -  Texte à reconstruire : Le chat")));
  EXPECT_TRUE(f->fraBoutons.Caption().endsWith(QString::fromUtf8("Nombre de mots trouvés :  0 /  7    Niveau 1")));
}

TEST_F(Reconstruction, DépôtsJustesEtFauxJusquÀLaFin) {
  auto f = joue("Niveau 1", "Le chat");
  dépose(*f, 2, 2);
  EXPECT_TRUE(f->caseMontrée(2));
  EXPECT_FALSE(f->lblRép(2).Visible());
  // A right drop earns 1 credit and a wrong one costs 3: 10 + 1 = 11, then 11 - 3 = 8. The six
  // words left bring it to 14, which is also the score recorded at the end.
  EXPECT_EQ(f->param.CréditsTx, 11);
  dépose(*f, 3, 4);
  EXPECT_FALSE(f->caseMontrée(4));
  EXPECT_TRUE(f->lblRép(3).Visible());
  EXPECT_FALSE(f->imaNon.Visible());   // shown for a second, then hidden
  EXPECT_EQ(f->param.CréditsTx, 8);
  for (int i : {1, 3, 4, 5, 6, 7})
    dépose(*f, i, i);
  // The end codes depend on the game. In the reconstruction 1 is a stop by the pupil, 2 credits
  // used up and 3 the text rebuilt; in the crossing 2 is the words all found and 3 the time run
  // out.
  EXPECT_EQ(f->FinRaison, 3);
  EXPECT_TRUE(f->fraRésults.Visible());
  EXPECT_FALSE(f->fraJeuTx.Visible());
  EXPECT_EQ(items::histoires::marque(item("PHTX"), 1), QChar(u'+'));
  EXPECT_EQ(LitRecords(".", "LEA").PointsTx, 14);
}

TEST_F(Reconstruction, UnMotDeuxFoisNeSePoseQueDansUneCaseVide) {
  auto f = joue("Niveau 1", "Le loup");   // Le loup court , le loup mange .
  dépose(*f, 2, 2);
  EXPECT_EQ(f->param.CréditsTx, 11);
  // Such a drop is neither right nor wrong: the credits, the count and the word label must stay as
  // they were, or the pupil would be paid twice for one box.
  dépose(*f, 6, 2);   // the other "loup" on the box that shows it already
  EXPECT_EQ(f->param.CréditsTx, 11);
  EXPECT_TRUE(f->lblRép(6).Visible());
  EXPECT_EQ(f->NbMotsTrouvés, 1);
  // Boxes are matched by their text, case included, so either "loup" suits either box that is
  // still empty.
  dépose(*f, 6, 6);
  EXPECT_TRUE(f->caseMontrée(6));
  EXPECT_EQ(f->param.CréditsTx, 12);
  dépose(*f, 1, 5);   // "Le" and "le" differ
  EXPECT_FALSE(f->caseMontrée(5));
  EXPECT_EQ(f->param.CréditsTx, 9);
}

TEST_F(Reconstruction, LesCréditsPassentSousZéro) {
  auto f = joue("Niveau 1", "Le chat");
  // Zero credits do not end the game; going below zero does. 3 - 3 = 0 plays on, the right drop
  // gives 1, and the next error gives 1 - 3 = -2.
  f->param.CréditsTx = 3;
  dépose(*f, 1, 2);
  EXPECT_EQ(f->param.CréditsTx, 0);
  EXPECT_TRUE(f->fraJeuTx.Visible());
  EXPECT_FALSE(f->lblCrédits(0).Visible());
  dépose(*f, 1, 1);   // right: the first word is kept
  dépose(*f, 2, 3);
  EXPECT_EQ(f->FinRaison, 2);
  EXPECT_TRUE(f->fraRésults.Visible());
  // The mark keeps the number of words found, here the first one, so that the game can be taken up
  // again later.
  EXPECT_EQ(items::histoires::marque(item("PHTX"), 1), QChar(u'1'));
}

TEST_F(Reconstruction, AuPlusQuatreVingtDixNeufCrédits) {
  auto f = joue("Niveau 1", "Le chat");
  // The limit is applied when a drop is counted: 120 becomes 99, not 121. Cell 98 is then the last
  // one lit.
  f->param.CréditsTx = 120;
  dépose(*f, 1, 1);
  EXPECT_EQ(f->param.CréditsTx, 99);
  EXPECT_TRUE(f->lblCrédits(98).Visible());
  EXPECT_EQ(f->lblCrédits(98).Caption(), " 99");
}

TEST_F(Reconstruction, LesBoutonsDonnentLeursMotsÀLeurPrix) {
  auto f = joue("Niveau 2", "Les mots");   // Il a un ami , il lit le livre .
  // Tokens 1, 3, 6 and 8 (Il, un, il, le) have two letters, so the button fills exactly these
  // boxes for 2 credits.
  EXPECT_EQ(f->mots.NbMots2, 4);
  EXPECT_EQ(f->param.CréditsTx, 10);
  f->ima2Let.Click();
  EXPECT_EQ(f->param.CréditsTx, 8);
  EXPECT_TRUE(f->caseMontrée(1) && f->caseMontrée(3) && f->caseMontrée(6) && f->caseMontrée(8));
  EXPECT_FALSE(f->ima2Let.Enabled());
  // The button is spent once used: a second click neither shows a word nor costs a credit.
  f->ima2Let.Click();
  EXPECT_EQ(f->param.CréditsTx, 8);
  // The button for five letters costs 5, from 8 to 3. The credits are then set back to 10 to leave
  // room for the next purchases.
  f->ima5Let.Click();   // "livre"
  EXPECT_EQ(f->param.CréditsTx, 3);
  EXPECT_TRUE(f->caseMontrée(9));
  f->param.CréditsTx = 10;
  // Punctuation costs 3 and fills boxes 5 and 10, the comma and the full stop.
  f->imaPonct.Click();
  EXPECT_EQ(f->param.CréditsTx, 7);
  EXPECT_TRUE(f->caseMontrée(5) && f->caseMontrée(10));
  // Boxes 2, 4 and 7 are still empty at this point. For 3 credits this button fills 2 and 4 and
  // leaves 7, which makes 9 words shown out of 10.
  f->imaCinq.Click();
  EXPECT_EQ(f->param.CréditsTx, 4);
  EXPECT_TRUE(f->caseMontrée(2) && f->caseMontrée(4));
  EXPECT_FALSE(f->caseMontrée(7));
  EXPECT_EQ(f->NbMotsTrouvés, 9);
}

TEST_F(Reconstruction, LesAidesDUneCaseVide) {
  auto f = joue("Niveau 2", "Le point");   // Le chat dort .
  ASSERT_EQ(f->mots.NbMotsTexte, 4) << f->texte.TexteJeu.toStdString() << f->NumTexte;
  // A right click on an empty box opens the list of aids for that box; the choices below then
  // apply to box 2, "chat".
  f->lblAff.MouseUp(2, platform::vbRightButton, 0, 5, 5);
  EXPECT_TRUE(f->lstAides.Visible());
  EXPECT_LE(f->lstAides.Left() + f->lstAides.Width(), f->fraJeuTx.Width());
  f->lstAides.setListIndex(kDéfinition);
  EXPECT_EQ(f->FraAide.Caption(), QString::fromUtf8("Définition"));
  EXPECT_EQ(f->lblAide.Caption(), "chat : petit animal qui miaule.");
  // The definition is free. The two other aids tried here cost 2 credits each, from 10 to 8 and
  // then to 6.
  EXPECT_EQ(f->param.CréditsTx, 10);
  f->lstAides.setListIndex(kPremièreDernière);
  EXPECT_EQ(f->lblAide.Caption(), "c--t");
  EXPECT_EQ(f->param.CréditsTx, 8);
  f->lstAides.setListIndex(kTroisSuivants);
  // Near the end of the text the aid gives what is left, here two tokens instead of three.
  EXPECT_EQ(f->lblAide.Caption(), "dort . ");
  EXPECT_EQ(f->param.CréditsTx, 6);
  f->lblAff.MouseUp(1, platform::vbRightButton, 0, 5, 5);
  f->lstAides.setListIndex(kDéfinition);
  EXPECT_EQ(f->lblAide.Caption(), QString::fromUtf8("Ce mot n'est pas dans le lexique."));
  // The list is hidden by hand so that the next check proves that a box already shown does not
  // open it.
  f->lstAides.setVisible(false);
  f->montreCase(2);
  f->lblAff.MouseUp(2, platform::vbRightButton, 0, 5, 5);
  EXPECT_FALSE(f->lstAides.Visible());
  f->lblAff.MouseUp(3, platform::vbRightButton, 0, 5, 5);
  // An aid that costs more than the credits left ends the game, 1 - 2 = -1, and its answer must
  // not appear. The aid frame is hidden beforehand to make that visible.
  f->param.CréditsTx = 1;
  f->FraAide.setVisible(false);
  f->lstAides.setListIndex(kTroisSuivants);
  EXPECT_EQ(f->FinRaison, 2);
  EXPECT_FALSE(f->FraAide.Visible());
}

TEST_F(Reconstruction, ChercherEtRemettreDeLOrdre) {
  auto f = joue("Niveau 2", "Les mots");
  f->imaChercheMot.Click();
  EXPECT_TRUE(f->fraChercheMot.Visible());
  f->cherche("l");
  // The row where found words are lined up, just below the last line of boxes.
  const double r = std::round(f->lblAff(0).Height() + f->lblAff(10).Top());
  EXPECT_EQ(f->lblRép(7).Top(), r);     // lit
  EXPECT_EQ(f->lblRép(8).Top(), r);     // le
  // The search goes by the first letter: "il" holds an l but does not start with one, so it stays
  // where it was.
  EXPECT_NE(f->lblRép(6).Top(), r);     // il
  f->cherche("a");
  // A new search pushes the words of the one before two label heights down, which leaves the first
  // row to its own finds.
  EXPECT_EQ(f->lblRép(7).Top(), r + 2 * f->lblRép(7).Height());
  EXPECT_EQ(f->lblRép(2).Top(), r);
  const double taille = f->lblAff(1).FontSize();
  for (int i = 0; i < 3; ++i)
    f->miseEnPage(platform::vbRightButton);
  // A right click enlarges the text by 2 points, so three give 6. The size is rounded first, hence
  // the rounding of the starting value.
  EXPECT_DOUBLE_EQ(f->lblAff(1).FontSize(), std::round(taille) + 6);
  // Twenty left clicks are more than enough to reach the smallest size, 8, where the text stops
  // shrinking.
  for (int i = 0; i < 20; ++i)
    f->miseEnPage(platform::vbLeftButton);
  EXPECT_DOUBLE_EQ(f->lblAff(5).FontSize(), 8);
  for (int i = 2; i <= 10; ++i)
    EXPECT_LE(f->lblAff(i).Left() + f->lblAff(i).Width(), f->fraJeuTx.Width()) << i;
}

TEST_F(Reconstruction, ArrêterEtLAide) {
  auto f = joue("Niveau 1", "Le chat");
  f->imaInfoTx.Click();
  // The index picks a page of the instructions; 10 closes them.
  f->lblChoixInfo.Click(5);
  EXPECT_EQ(f->lblModeEmploi.Caption(),
            QString::fromUtf8("\nLES CREDITS\n\nSelon sa difficulté, un texte te donne un certain nombre de crédits "
                              "au début du jeu.\n\nLes aides, les affichages et les erreurs te coûteront des crédits."
                              "\n\nPar contre, les réponses justes t'en donneront.\n\nSi tu épuises tes crédits, le "
                              "jeu s'arrêtera.\n\nTes crédits s'affichent dans la colonne à gauche de l'écran."));
  f->lblChoixInfo.Click(10);
  EXPECT_FALSE(f->fraModeEmploi.Visible());
  // One word is placed so that the mark left by the stop, "1", can be told from that of a text not
  // begun.
  dépose(*f, 1, 1);
  f->imaRetTx.Click();
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\n\nEs-tu sûr(e) de vouloir arrêter ?"));
  // The board is frozen, its frame not disabled: a disabled frame greys the
  // empty boxes and shows the words they hide.
  EXPECT_TRUE(f->plateauGelé);
  EXPECT_TRUE(f->lblAff(2).widget()->isEnabled());
  EXPECT_FALSE(f->imaRetTx.Enabled());
  // No must give back all that the question froze: the board and the stop button.
  f->lblCmdBoxNon.Click();
  EXPECT_FALSE(f->plateauGelé);
  EXPECT_TRUE(f->imaRetTx.Enabled());
  f->imaRetTx.Click();
  f->lblCmdBoxOui.Click();
  EXPECT_EQ(f->FinRaison, 1);
  EXPECT_EQ(items::histoires::marque(item("PHTX"), 1), QChar(u'1'));
  // The form closes from the results screen, not at the Yes.
  f->imaSortieRésults.Click();
  EXPECT_FALSE(f->isLoaded());
}

TEST_F(Reconstruction, LesBullesDesBoutons) {
  auto f = joue("Niveau 1", "Le chat");
  // The handlers are called directly, so the pointer need not be over the control, nor the control
  // be visible.
  f->ima3Let.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f->ima3Let.BorderStyle(), 1);
  EXPECT_TRUE(f->lblInfo.Visible());
  EXPECT_EQ(f->lblInfo.Caption(), " Afficher les mots de 3 lettres ");
  EXPECT_EQ(f->lblInfo.Left(), f->ima3Let.Left());
  f->imaMiseEnPage.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f->lblInfo.Caption(), QString::fromUtf8(" Mettre de l'ordre dans l'affichage (clic gauche/droit) "));
  // Moving over the frame that holds the buttons is what takes the border and the bubble away; the
  // buttons themselves are not told that the pointer has left.
  f->fraBoutons.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f->ima3Let.BorderStyle(), 0);
  EXPECT_FALSE(f->lblInfo.Visible());
  // The start and stop pictures use a second bubble, lblInfo2, which the frame of the board
  // clears, not that of the buttons.
  f->ImaGo.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f->lblInfo2.Caption(), QString::fromUtf8(" Commencer le jeu sans attendre le démarrage automatique "));
  f->imaRetTx.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f->imaRetTx.BorderStyle(), 1);
  f->fraJeuTx.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f->imaRetTx.BorderStyle(), 0);
  EXPECT_FALSE(f->lblInfo2.Visible());
}

// ---- the crossing ----------------------------------------------------------------

// Steps run from inside the game's waits, each once its condition holds.
class Script {
public:
  void quand(std::function<bool()> c, std::function<void()> a) { étapes_.push_back({std::move(c), std::move(a)}); }
  Script() {
    QObject::connect(&t_, &QTimer::timeout, [this] {
      if (!étapes_.empty() && étapes_.front().first()) {
        // The step is taken off the queue before it runs. An action may wait in the event loop,
        // the timer then ticks again, and a step still at the front would be run a second time.
        auto a = std::move(étapes_.front().second);
        étapes_.pop_front();
        a();
      }
    });
    // An interval of 0 ticks whenever the event loop is idle, so the first condition is tested
    // again during the game's waits.
    t_.start(0);
  }
  // To be checked after the game: a step whose condition never came true would otherwise pass
  // unnoticed, with its expectations.
  bool fini() const { return étapes_.empty(); }

private:
  // Declared before the timer, hence destroyed after it: no tick can find the queue gone.
  std::deque<std::pair<std::function<bool()>, std::function<void()>>> étapes_;
  QTimer t_;
};

class Traversée : public JeuxTextes {
protected:
  // Stops at the crossing with the words still visible. The first click on imaSuiteTrav wipes out
  // the words to find; the second runs the waves and returns when the game is over.
  std::unique_ptr<PhTx> présente(const QString& niveau, const QString& titre) {
    auto f = ouvre(kJeuTraversée);
    choisit(*f, niveau, titre);
    f->imaSuitePrésentation.Click();
    return f;
  }
  // Goes straight to the form's key handler, without focus or window events.
  static void touche(PhTx& f, int code) { f.Form_KeyDown(code, 0); }
  // Moves the arrow to the target row and shoots.
  static void vise(PhTx& f) {
    // These loops end because the target lies in the rows the arrow can reach, 0 to TailleVague -
    // 1. The target must not be changed between the last move and the shot.
    while (f.LigneFlèche < f.LigneCible)
      touche(f, platform::vbKeyDown);
    while (f.LigneFlèche > f.LigneCible)
      touche(f, platform::vbKeyUp);
    touche(f, platform::vbKeySpace);
  }
};

TEST_F(Traversée, EffacerPuisTrouverTousLesMots) {
  auto f = présente("Niveau 1", "Le chat");
  EXPECT_TRUE(f->fraTrav.Visible());
  EXPECT_EQ(f->NbMotsTexteTrav, 7);
  // The bar is drawn on a scale of 100 seconds: the text's 30 seconds fill 30 hundredths of the
  // frame.
  EXPECT_DOUBLE_EQ(f->lblCréditsTrav.Height(), f->fraCréditsTrav.Height() * 30 / 100);
  EXPECT_FLOAT_EQ(f->PasNormal, 0.06f);
  f->imaSuiteTrav.Click();
  EXPECT_EQ(f->lblMessage.Caption(), QString::fromUtf8("Tu devras retrouver les mots qui viennent de s'effacer."));
  // The places are token numbers counted from 1: chat is 2, dort 3 and lit 6 in "Le chat dort sur
  // le lit."
  EXPECT_EQ(f->PlaceMots, (std::vector<int>{2, 3, 6}));
  EXPECT_EQ(f->lblMotTrav(2).ForeColor(), QColor(64, 0, 64));
  // The steps must be queued before the second click, which does not return until the game ends.
  // The script is declared after the form its steps refer to, so it is destroyed first.
  Script s;
  int vagues = 0;
  for (int n = 0; n < 3; ++n)
    s.quand([&f, n] { return f->vagueEnCours && f->RangMot == n && f->ArrêtVague == 0; },
            [&f, &vagues] {
              ++vagues;
              // A wave has at least 3 rows for the first and third words and at least 2 for the
              // second.
              EXPECT_GE(f->TailleVague, f->RangMot % 2 ? 2 : 3);
              // The word to find is picked out in green while its wave runs.
              EXPECT_EQ(f->lblMotTrav(f->PlaceMots[std::size_t(f->RangMot)]).BackColor(), QColor(0, 255, 0));
              vise(*f);
            });
  f->imaSuiteTrav.Click();   // runs the waves until the last word
  EXPECT_TRUE(s.fini());
  EXPECT_EQ(vagues, 3);
  // Box 3 announces the success and has a single button; the mark and the score are checked once
  // it has been clicked.
  EXPECT_EQ(f->TypeBoîte, 3);
  EXPECT_EQ(f->fraBox.Caption(), QString::fromUtf8("Terminé"));
  EXPECT_EQ(f->lblBox.Caption(), QString::fromUtf8("\nTu as trouvé tous les mots.\n\nBravo!"));
  EXPECT_EQ(f->lblCmdBoxOui.Caption(), "O K");
  EXPECT_FALSE(f->lblCmdBoxNon.Visible());
  EXPECT_FALSE(f->Timer1.Enabled());
  f->lblCmdBoxOui.Click();
  EXPECT_EQ(f->FinRaison, 2);
  EXPECT_EQ(items::histoires::marque(item("PHTRAV"), 1), QChar(u'+'));
  EXPECT_EQ(LitRecords(".", "LEA").PointsTrav, 30);
}

TEST_F(Traversée, UnTirRatéPuisUneVagueQuiPasse) {
  auto f = présente("Niveau 1", "Le chat");
  f->imaSuiteTrav.Click();
  Script s;
  s.quand([&f] { return f->vagueEnCours; },
          [&f] {
            // The shot must miss, so the arrow is first moved off the target row. A wave has two
            // rows or more, which leaves a row to go to.
            while (f->LigneFlèche == f->LigneCible)
              touche(*f, platform::vbKeyDown);
            touche(*f, platform::vbKeySpace);
            EXPECT_EQ(f->lblMessage.Caption(), QString::fromUtf8("Raté! Prépare-toi à recommencer."));
            // After a miss the rest of the wave is hurried past. The next step does nothing but
            // wait for the normal pace to return.
            EXPECT_FLOAT_EQ(f->Pas, 0.01f);
          });
  // The hurried wave comes back at the normal pace; then one passes untouched.
  s.quand([&f] { return f->Tir == 0 && f->Pas > 0.02f; }, [] {});
  s.quand([&f] { return f->lblMessage.Visible() && f->lblMessage.Caption().startsWith("Tu n'as"); },
          [&f] {
            EXPECT_EQ(f->lblMessage.Caption(), QString::fromUtf8("Tu n'as pas lancé la flèche."));
            // A wave that passes without a shot puts the arrow back on the first row.
            EXPECT_EQ(f->LigneFlèche, 0);
            // Ten presses are more than the wave has rows: the arrow stops on the last one and
            // does not come round to the first.
            for (int i = 0; i < 10; ++i)
              touche(*f, platform::vbKeyDown);
            EXPECT_EQ(f->LigneFlèche, f->TailleVague - 1);
            touche(*f, platform::vbKeyUp);
            vise(*f);
          });
  s.quand([&f] { return f->vagueEnCours && f->RangMot == 1 && f->ArrêtVague == 0; },
          [&f] { f->quitteRésultats(); });
  f->imaSuiteTrav.Click();
  EXPECT_TRUE(s.fini());
  EXPECT_FALSE(f->isLoaded());
}

// The text stands above the river, in a size a child reads: the longest
// shipped text is made smaller, a short one keeps its size.
TEST_F(Traversée, LeTexteTientAuDessusDeLaRivière) {
  // Checks the words of the text against the river line, the right edge of the frame and the
  // smallest size of 8.
  const auto auDessus = [](PhTx& f) {
    for (int i = 1; i <= f.NbMotsTexteTrav; ++i) {
      const platform::Label& l = f.lblMotTrav(i);
      EXPECT_LE(l.Top() + l.Height(), f.lineH.Y1()) << i;
      EXPECT_LE(l.Left() + l.Width(), f.fraTrav.Width()) << i;
      EXPECT_GE(l.FontSize(), 8) << i;
    }
  };
  {
    // The inner block closes this form before the data file is replaced.
    auto f = présente("Niveau 1", "Le chat");
    auDessus(*f);
    // Label 0 is not a word of the text; it serves as the reference for the size before shrinking.
    EXPECT_DOUBLE_EQ(f->lblMotTrav(1).FontSize(), f->lblMotTrav(0).FontSize());
  }
  // QFile::copy refuses to write over an existing file, so the small one must go first.
  QFile::remove(path("datatx.krt"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/datatx.krt"), path("datatx.krt")));
  TexteNuméroté long_;
  int plus = 0;
  for (const TexteNuméroté& t : tousLesTextes("datatx.krt"))
    if (const int n = DécoupePh(t.texte.TexteJeu).NbMotsTexte; n > plus) {
      plus = n;
      long_ = t;
    }
  auto f = présente(légendeNiveau(long_.niveau), long_.titre);
  // Proves that the longest text was really loaded; otherwise the check below could pass on
  // another one.
  ASSERT_EQ(f->NbMotsTexteTrav, plus);
  auDessus(*f);
}

TEST_F(Traversée, LeTempsSÉpuise) {
  // A game of 30 seconds: the bar is empty at the 30th tick, the game ends
  // at the 31st.
  auto f = présente("Niveau 1", "Le chat");
  f->param.DuréeTrav = 30;
  f->imaSuiteTrav.Click();
  Script s;
  s.quand([&f] { return f->vagueEnCours; },
          [&f] {
            // The ticks are fired by hand, so the end of the game does not depend on the speed of
            // the machine. After 30 the bar is empty but no end is recorded yet; the 31st brings
            // it.
            for (int i = 0; i < 30; ++i)
              ASSERT_TRUE(f->Timer1.fire());
            EXPECT_EQ(f->lblCréditsTrav.Height(), 0);
            EXPECT_EQ(f->FinRaison, 0);
            ASSERT_TRUE(f->Timer1.fire());
          });
  f->imaSuiteTrav.Click();
  EXPECT_TRUE(s.fini());
  EXPECT_EQ(f->TypeBoîte, 4);
  EXPECT_EQ(f->fraBox.Caption(), QString::fromUtf8("Temps épuisé"));
  EXPECT_EQ(testing_support::auditForm(*f), testing_support::AuditFindings{});   // its five lines whole
  EXPECT_EQ(f->lblBox.Caption(),
            QString::fromUtf8("\nLe temps est épuisé.\n\nTu réussiras certainement la prochaine fois."));
  // The reason is already set while the box is open; the mark "-" is checked once OK has been
  // clicked.
  EXPECT_EQ(f->FinRaison, 3);
  f->lblCmdBoxOui.Click();
  EXPECT_EQ(items::histoires::marque(item("PHTRAV"), 1), QChar(u'-'));
  touche(*f, platform::vbKeySpace);   // nothing after the game
}

} // namespace
} // namespace histoires
