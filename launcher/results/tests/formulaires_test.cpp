// The two results forms driven as the teacher and the pupil drive them.
#include "results/impression.h"
#include "results/ouverture.h"
#include "results/resultats.h"
#include "results/resultvt2.h"
#include "results/decoders/pradune.h"
#include "results_fixture.h"

#include "pages.h"
#include "paramname.h"

#include <memory>

namespace vantelo::resultats::test {
namespace {

// Result texts use CR LF, whereas captions and message boxes break their lines with a bare line
// feed. Expected strings below have to keep the two apart.
const QString FL = QStringLiteral("\r\n");

// The lines "1" to "n", each ended by a line end.
QString texteDeLignes(int n) {
  QString t;
  for (int i = 1; i <= n; ++i)
    t += QString::number(i) + FL;
  return t;
}

// The first line is the number of programs; a name line and a number line follow for each.
// Changing the list means changing the count with it.
const QByteArray kDépartFic =
    " 5 \r\npradune\r\n 1 \r\nvarnique\r\n 1 \r\ngagnez\r\n 1 \r\nrevision\r\n 1 \r\npresent\r\n 1 \r\n";

// Drives one viewer at a time. A test first writes its files and sets module(), then calls ouvre,
// then acts on the controls through f(). Derived fixtures call this SetUp before adding pupils.
class Formulaire : public RésultatsTest {
protected:
  void SetUp() override {
    RésultatsTest::SetUp();
    écrit("depart.fic", kDépartFic);
  }

  // The mode and the pupil flag go into module() before the form is built and shown, because the
  // opening view depends on them. A second call replaces the viewer, so references to the earlier
  // form or its controls are no longer valid. Other settings in module() are left alone.
  Resultats& ouvre(int mode, bool parÉlève = false) {
    module().ModeRésultats = mode;
    module().RésultatsParElv = parÉlève ? 1 : 0;
    f_ = std::make_unique<Resultats>();
    f_->Show();
    return *f_;
  }
  // Valid only after ouvre; before that f_ is null.
  Resultats& f() { return *f_; }

  // Returns a copy, so a loop over it stays valid while the clicks it makes refill or clear the
  // list.
  static QStringList éléments(const platform::ListBox& liste) {
    QStringList l;
    for (int i = 0; i < liste.ListCount(); ++i)
      l << liste.List(i);
    return l;
  }
  // Opens the class folder in the folder list, as a double click does.
  void ouvreClasse(const QString& nom) { f().dirRésult.setPath(classe(nom)); }
  // Selecting by index sets off the same handling as a click. The first match is taken if a text
  // occurs twice. A failed ASSERT leaves this helper only, and the calling test goes on.
  void choisis(platform::ListBox& liste, const QString& texte) {
    const QStringList l = éléments(liste);
    ASSERT_TRUE(l.contains(texte)) << texte.toStdString();
    liste.setListIndex(int(l.indexOf(texte)));
  }

  std::unique_ptr<Resultats> f_;
};

// ---- opening ------------------------------------------------------------------

struct Ouverture {
  // One opening of the viewer: the view, the number of classes, and the explanation expected on
  // screen.
  int mode;
  int classes;
  const char* explication;
  friend void PrintTo(const Ouverture& o, std::ostream* os) { *os << "mode " << o.mode << ", " << o.classes << " classes"; }
};
// Formulaire is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Ouvertures : public Formulaire, public testing::WithParamInterface<Ouverture> {};
// The class count must be set before opening, since the wording is chosen then. The day view is
// the odd one out: it shows its own frame and no button for the names. The floppy view has that
// button but no folder list.
TEST_P(Ouvertures, ExplainTheFirstStepOfEachTeachersView) {
  module().NbClasses = GetParam().classes;
  ouvre(GetParam().mode);
  EXPECT_EQ(f().lblExplic.Caption(), QString::fromUtf8(GetParam().explication));
  EXPECT_EQ(f().Caption(), "Résultats des élèves");
  EXPECT_EQ(f().lblCmdVoirNomElv.Visible(), GetParam().mode != DuJour);
  EXPECT_EQ(f().dirRésult.Visible(), GetParam().mode == ParElève || GetParam().mode == ParExercice);
  EXPECT_EQ(f().fraRésultatsJour.Visible(), GetParam().mode == DuJour);
}
// The class count changes the text of two views. With one class, both ask for a double click on <
// Classe unique >; with two, the view by exercise asks for a single click instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, Ouvertures,
    testing::Values(
        Ouverture{ParElève, 2,
                  "RESULTATS PAR ELEVE.\nOuvrez le répertoire/classe recherché en double cliquant dessus.\n"
                  "Ensuite, cliquez sur < Voir les noms >"},
        Ouverture{ParElève, 1,
                  "RESULTATS PAR ELEVE.\nOuvrez le répertoire < Classe unique > en double cliquant dessus.\n"
                  "Ensuite, cliquez sur < Voir les noms >"},
        Ouverture{ParExercice, 2,
                  "RESULTATS PAR EXERCICE.\nCliquez 1 fois sur le nom de la classe dont vous voulez les "
                  "résultats.\nEnsuite, cliquez sur < Voir les noms >"},
        Ouverture{ParExercice, 1,
                  "RESULTATS PAR EXERCICE.\nOuvrez le répertoire < Classe unique > en double cliquant dessus.\n"
                  "Ensuite, cliquez sur < Voir les noms >"},
        Ouverture{Disquette, 2,
                  "RESULTATS D'UNE DISQUETTE.\nPlacez la disquette de l'élève dans le lecteur.\n"
                  "Ensuite, cliquez sur < Voir les noms >"},
        Ouverture{DuJour, 2,
                  "RESULTATS DU JOUR\nVous aurez ici, les résultats du jour avec 3 niveaux d'information.\n"
                  "Ces résultats sont vidés dès qu'on sort des logiciels Vantelo."}),
    testing_support::ParamName());

TEST_F(Formulaire, TheDayViewOffersThreeLevelsOneUnderTheOther) {
  ouvre(DuJour);
  EXPECT_EQ(f().fraRésultatsJour.Left(), 0);
  const char* légendes[] = {"Noms des élèves", "Noms des élèves + Noms des exercices",
                            "Noms des élèves + Noms des exercices + Résultats"};
  // The buttons are stacked at a fixed step of 375 from 360, so their tops are 360, 735 and 1110.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f().optChoixRés(i).Caption(), QString::fromUtf8(légendes[i]));
    EXPECT_TRUE(f().optChoixRés(i).Visible());
    EXPECT_DOUBLE_EQ(f().optChoixRés(i).Top(), 360 + i * 375);
  }
}

// The pupil's view is the view by exercise with the pupil flag set. The list is filled on opening,
// without choosing a class, and reaches down to the print frame. The wording says tu where the
// teacher's says vous.
TEST_F(Formulaire, APupilSeesTheProgramListAndMayNotPrintUnlessAllowed) {
  ouvre(ParExercice, true);
  EXPECT_EQ(éléments(f().lstListEx), QStringList({"pradune", "hobrak", "gagnez", "revision", "present"}));
  EXPECT_TRUE(f().lstListEx.Visible());
  EXPECT_DOUBLE_EQ(f().lstListEx.Height(), f().fraImprime.Top());
  EXPECT_FALSE(f().dirRésult.Visible());
  EXPECT_FALSE(f().lblCmdVoirNomElv.Visible());
  EXPECT_EQ(f().lblExplic.Caption(), "\nClique sur le nom de l'exercice dont tu veux voir les résultats.");
  EXPECT_FALSE(f().lblCmdImpLancer.Enabled());
  EXPECT_TRUE(f().lblImpImpossible.Visible());
  EXPECT_EQ(f().lblImpImpossible.Caption(), "Pour imprimer, demande au maître");

  // The permission is given before a fresh viewer is opened, and both signs have to change
  // together: the button is enabled and the refusal text hidden.
  module().Options.ImpElv = 1;
  ouvre(ParExercice, true);
  EXPECT_TRUE(f().lblCmdImpLancer.Enabled());
  EXPECT_FALSE(f().lblImpImpossible.Visible());
}

// SetUp has written the list, so it is removed before the viewer opens. The failure is a message,
// not an exception, and the form stays usable with an empty list.
TEST_F(Formulaire, AMissingProgramListIsSaidAndLeavesTheListEmpty) {
  QFile::remove(chemin("depart.fic"));
  ouvre(ParExercice, true);
  EXPECT_EQ(titres(), QStringList{"LISTE DES EXERCICES"});
  EXPECT_EQ(f().lstListEx.ListCount(), 0);
}

// Closing unloads the form while the C++ object lives on, which is why isLoaded can still be
// asked. The flag must go back to 0, or the next opening would still count as a pupil's.
TEST_F(Formulaire, TheReturnPictureClosesTheViewerAndEndsThePupilsView) {
  ouvre(ParExercice, true);
  f().picRetour_Click();
  EXPECT_FALSE(f().isLoaded());
  EXPECT_EQ(module().RésultatsParElv, 0);
}

TEST_F(Formulaire, TheLaunchersPageEntryOpensAFreshViewerModally) {
  platform::ModalScript script;
  InscritPagesRésultats();
  module().ModeRésultats = ParExercice;
  // The qualified name is needed because the fixture's own ouvre hides the launcher's function.
  vantelo::ouvre(pages().Resultats);
  // The page table is shared, so it is emptied again to keep this registration out of other tests.
  pages() = {};
  EXPECT_EQ(script.shownModal, QStringList{"Resultats"});
}

// Hovering marks a label, and moving over a neighbour or the background clears the mark. Two
// labels are marked in a row without leaving the first, so one move elsewhere must clear both. The
// names button changes colour, from yellow back to grey, instead of its border.
TEST_F(Formulaire, LabelButtonsShowWhereTheMouseIs) {
  ouvre(ParElève);
  Resultats& r = f();
  r.lblCmdIsolerUnEx.MouseMove(0, 0, 0, 0);
  r.lblCmdProfilClasse.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(r.lblCmdIsolerUnEx.BorderStyle(), 1);
  r.lblExplic.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(r.lblCmdIsolerUnEx.BorderStyle(), 0);
  EXPECT_EQ(r.lblCmdProfilClasse.BorderStyle(), 0);
  r.lblCmdVoirNomElv.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(r.lblCmdVoirNomElv.BackColor(), QColor(255, 255, 0));
  r.dirRésult.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(r.lblCmdVoirNomElv.BackColor(), QColor(192, 192, 192));
  r.picRetour.MouseMove(0, 0, 0, 0);
  r.lblCmdImpLancer.MouseMove(0, 0, 0, 0);
  r.fraImprime.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(r.picRetour.BorderStyle(), 0);
  EXPECT_EQ(r.lblCmdImpLancer.BorderStyle(), 0);
  r.lblVersVueEnsemble.MouseMove(0, 0, 0, 0);
  r.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(r.lblVersVueEnsemble.BorderStyle(), 0);
}

// A drive prefix wins over the class folder, even though that is still set. It is joined without a
// backslash: a: and LEA give a:LEA.res.
TEST_F(Formulaire, ThePupilsFileIsOnTheFloppyInFloppyMode) {
  module().NomElv = "LEA";
  module().DossierClasse = classe("CM1");
  EXPECT_EQ(FichierDeLÉlèveConnecté(), classe("CM1") + "\\LEA.res");
  module().PréfixeLecteur = "a:";
  EXPECT_EQ(FichierDeLÉlèveConnecté(), "a:LEA.res");
}

// ---- navigation -------------------------------------------------------------------

TEST_F(Formulaire, AFolderClickGivesTheByPupilWordingAndAKeyGoesBackToTheRoot) {
  classe("CM1");
  classe("CM2");
  ouvre(ParExercice);
  // Old text and a visible list are planted so that the click has something to clear.
  f().txtRésult.setText("ancien");
  f().lstListEx.setVisible(true);
  f().dirRésult.setListIndex(1);
  EXPECT_EQ(f().lblExplic.Caption(),
            "RESULTATS PAR ELEVE.\nOuvrez le répertoire/classe recherché en double cliquant dessus.\n"
            "Ensuite, cliquez sur < Voir les noms >");
  EXPECT_TRUE(f().txtRésult.Text().isEmpty());
  EXPECT_FALSE(f().lstListEx.Visible());

  // The folder list has to be inside a class first; otherwise the return to the root would prove
  // nothing.
  ouvreClasse("CM2");
  int touche = 'x';
  f().dirRésult_KeyPress(touche);
  EXPECT_EQ(f().dirRésult.Path(), module().RacineRésultats);
  EXPECT_TRUE(f().lblExplic.Caption().isEmpty());
}

// Names are created out of order and sorted without regard to case: by character code, basile
// would come after Zoé. The .rec file beside Anna's results must not list her twice.
TEST_F(Formulaire, SeeingTheNamesListsThePupilsOfTheOpenedClassInOrder) {
  élève("CM1", "Zoé");
  élève("CM1", "basile");
  élève("CM1", "Anna");
  écrit(classe("CM1") + "\\Anna.rec", "Anna\r\n");
  ouvre(ParElève);
  ouvreClasse("CM1");
  f().lblCmdVoirNomElv_Click();
  EXPECT_EQ(éléments(f().lstListElv2), QStringList({"Anna", "basile", "Zoé"}));
  EXPECT_TRUE(f().lstListElv2.Visible());
  EXPECT_DOUBLE_EQ(f().lstListElv2.Top(), f().dirRésult.Top() + f().dirRésult.Height());
  EXPECT_EQ(f().lblExplic.Caption(), "Maintenant, cliquez sur le nom de l'élève recherché.");

  // A class without pupils empties the list of the class seen before and hides it, with no
  // leftover names to click.
  ouvreClasse("CE1");
  f().lblCmdVoirNomElv_Click();
  EXPECT_EQ(f().lstListElv2.ListCount(), 0);
  EXPECT_FALSE(f().lstListElv2.Visible());
}

TEST_F(Formulaire, TheTeachersProgramListAddsTheNewerGroupAfterTheProgramsOfTheList) {
  classe("CM1");
  ouvre(ParExercice);
  f().dirRésult.setListIndex(0);   // one click on the class is enough
  f().lblCmdVoirNomElv_Click();
  // The teacher gets the five programs of the file followed by thirteen newer ones, while the
  // pupil's list stops at the five.
  EXPECT_EQ(éléments(f().lstListEx),
            QStringList({"pradune", "hobrak", "gagnez", "revision", "present", "Duzaze", "Kamblet", "Glimoray",
                         "Radozed", "Brisvane", "Zirovane", "Zovurazer", "Nivatrel", "Ostrevi", "Astrulo",
                         "Hulmeri", "Celdoran", "Vosquil"}));
  EXPECT_EQ(f().lblExplic.Caption(), "\nCliquez sur le nom de l'exercice dont vous voulez voir les résultats.");
  // The click only highlights the class; the button takes the highlighted folder, so the file list
  // points to CM1 though it was never opened.
  EXPECT_EQ(f().fileVoirNomElv.Path(), classe("CM1"));
}

// ---- one pupil ---------------------------------------------------------------------

class UnÉlève : public Formulaire {
protected:
  // LEA has one section the suite can decode and one with an unknown key; VIDE has none. The files
  // must exist before the names are listed, and the viewer is left at that list, with nobody
  // chosen.
  void SetUp() override {
    Formulaire::SetUp();
    lea_ = élève("CM1", "LEA", {{"PRADUNE", itemPradune(4, 30, {2})}, {"INCONNU", "k"}});
    élève("CM1", "VIDE");
    ouvre(ParElève);
    ouvreClasse("CM1");
    f().lblCmdVoirNomElv_Click();
  }
  // Path of LEA's results file, kept so that a test can remove it after the listing.
  QString lea_;
};

// The list of started exercises names INCONNU too, but the text ends with the rule of 65
// underscores that closes PRADUNE's block. An undecoded section therefore adds no block, and
// raises no message.
TEST_F(UnÉlève, ClickingANameShowsThePupilsWholeText) {
  choisis(f().lstListElv2, "LEA");
  EXPECT_TRUE(f().txtRésult.Visible());
  EXPECT_EQ(f().txtRésult.Text(), f().travail().TexteElève);
  EXPECT_TRUE(f().txtRésult.Text().startsWith(f().travail().EnTêteElève +
                                              "  LISTE DES EXERCICES COMMENCES :" + FL + "           > PRADUNE" +
                                              FL + "           > INCONNU" + FL));
  EXPECT_TRUE(f().txtRésult.Text().endsWith(QString(65, u'_')));
  EXPECT_TRUE(f().lblCmdIsolerUnEx.Visible());
  EXPECT_TRUE(f().lblVersVueEnsemble.Visible());
  EXPECT_EQ(f().lblExplic.Caption(), "\nVous pouvez imprimer la totalité de ces résultats.\n"
                                     "Vous pouvez aussi n'en sélectionner qu'une partie.\n"
                                     "La vue d'ensemble vous donne un rapide résumé du travail d'un élève.");
  // The text box takes the room between the folder list and the marker lblBorneX, so it follows
  // both when either moves.
  EXPECT_DOUBLE_EQ(f().txtRésult.Left(), f().dirRésult.Width());
  EXPECT_DOUBLE_EQ(f().txtRésult.Width(), f().lblBorneX.Left() - f().dirRésult.Width());
  EXPECT_TRUE(boxes().shown().empty());
}

// The text of the pupil seen before must not stay on screen under another name. The names remain
// visible so that the teacher can choose again.
TEST_F(UnÉlève, APupilWhoDidNothingYet) {
  f().txtRésult.setText("ancien");
  choisis(f().lstListElv2, "VIDE");
  EXPECT_EQ(titres(), QStringList{"PAS DE TRAVAIL"});
  EXPECT_EQ(boxes().last().text, "VIDE n'a encore rien fait.");
  EXPECT_TRUE(f().txtRésult.Text().isEmpty());
  EXPECT_TRUE(f().lstListElv2.Visible());
}

// The names were listed in SetUp, so the file goes missing between listing and click. This is told
// apart from a file that exists but holds no work, which has its own message.
TEST_F(UnÉlève, AFileGoneSinceTheListingSaysThePupilHasNotWorked) {
  QFile::remove(platform::nativePath(lea_));
  choisis(f().lstListElv2, "LEA");
  EXPECT_EQ(titres(), QStringList{"FICHIER INTROUVABLE"});
  EXPECT_EQ(boxes().last().text, "Cet élève n'a pas encore travaillé.\n"
                                 "S'il n'a fait que des révisions, voyez ses résultats dans <ZARURORA>.");
  EXPECT_EQ(boxes().last().style, platform::vbExclamation);
}

TEST_F(UnÉlève, IsolatingOneExerciseAndSeeingEverythingAgain) {
  choisis(f().lstListElv2, "LEA");
  // Kept to check that isolating an exercise does not lose or alter the complete text.
  const QString complet = f().txtRésult.Text();
  f().lblCmdIsolerUnEx_Click();
  EXPECT_TRUE(f().FraIsolerUnEx.Visible());
  EXPECT_DOUBLE_EQ(f().FraIsolerUnEx.Left() + f().FraIsolerUnEx.Width(), f().lblBorneX.Left());
  EXPECT_EQ(éléments(f().lstIsolerUnEx), QStringList({"PRADUNE", "INCONNU"}));
  EXPECT_FALSE(f().lblCmdRevoirTout.Visible());

  choisis(f().lstIsolerUnEx, "PRADUNE");
  EXPECT_TRUE(f().lblCmdRevoirTout.Visible());
  // The expected block is decoded into a separate record, so the viewer's own titles and summaries
  // are not touched. The isolated view keeps the pupil's header but leaves out the list of started
  // exercises.
  TravailRésultats seul;
  EXPECT_EQ(f().txtRésult.Text(), f().travail().EnTêteElève + FL +
                                      BilanPradune().Bilan({"LEA", "PRADUNE", itemPradune(4, 30, {2})}, seul));
  f().lblCmdRevoirTout_Click();
  EXPECT_EQ(f().txtRésult.Text(), complet);
  f().FraIsolerUnEx_Click();
  EXPECT_FALSE(f().FraIsolerUnEx.Visible());
}

// The overview has a heading, a rule of 80 dashes and a line for each decoded exercise. INCONNU
// leaves no summary, so LEA's page has three lines. In colour the heading is blue and the exercise
// red.
TEST_F(UnÉlève, TheOverviewPrintedInColourAndInBlack) {
  choisis(f().lstListElv2, "LEA");
  f().lblVersVueEnsemble_Click();
  EXPECT_TRUE(f().FraVueEnsemble.Visible());
  EXPECT_EQ(f().impCouleurs.Caption(), "  Imprimer en couleurs  ");
  EXPECT_DOUBLE_EQ(f().ImpNoir.Left() + f().ImpNoir.Width() + 500, f().impCouleurs.Left());

  f().impCouleurs_Click();
  const QString bilan = f().travail().BilansEx[1];
  ASSERT_EQ(impressions_.pages.size(), 1u);
  EXPECT_EQ(impressions_.texts(0), QStringList({"   Vue d'ensemble du travail de LEA       " + kDate,
                                                QString(80, u'-'), "   " + f().travail().TitresEx[1] + "   >" + bilan}));
  EXPECT_EQ(impressions_.pages[0][0].color, QColor(0, 0, 255));
  EXPECT_EQ(impressions_.pages[0][2].color, QColor(255, 0, 0));
  EXPECT_EQ(impressions_.pages[0][0].font.pointSize(), 16);
  // The second print goes to a page of its own, hence index 1, and each of the two jobs has to be
  // ended.
  f().ImpNoir_Click();
  for (const auto& ligne : impressions_.pages[1])
    EXPECT_EQ(ligne.color, QColor(Qt::black));
  EXPECT_EQ(impressions_.ended, 2);
  f().imaRetour_Click();
  EXPECT_FALSE(f().FraVueEnsemble.Visible());
}

TEST_F(UnÉlève, PrintingTheWholeTextOrExactlyTheSelection) {
  choisis(f().lstListElv2, "LEA");
  // Searching for the word with its colon skips the list of started exercises, where it stands
  // alone. The nine characters are the seven letters, the blank and the colon.
  f().txtRésult.setSelStart(int(f().txtRésult.Text().indexOf("PRADUNE :")));
  f().txtRésult.setSelLength(9);
  f().txtRésult_MouseUp();
  EXPECT_TRUE(f().optImpSél.Enabled());
  EXPECT_TRUE(f().optImpSél.Value());

  // The answer is queued before the call that asks for it. Refusing prints nothing and must keep
  // the selection, since the next call prints exactly that.
  boxes().answer(platform::vbCancel);   // not ready: the selection waits
  f().ImprimeRésultats();
  EXPECT_TRUE(impressions_.pages.empty());
  f().ImprimeRésultats();
  EXPECT_EQ(impressions_.texts(0), QStringList({"", "PRADUNE :"}));
  // The selection is used once; then the whole text again.
  f().ImprimeRésultats();
  // A printed page starts with an empty line, which mid(1) drops before the comparison with the
  // text.
  EXPECT_EQ(impressions_.texts(1).mid(1), LignesImprimées(f().txtRésult.Text()));

  f().txtRésult.setSelLength(0);
  f().txtRésult_MouseUp();   // a click selecting nothing changes nothing
  EXPECT_EQ(f().ImpressionSélection, 0);
  f().txtRésult.setSelStart(0);
  f().txtRésult.setSelLength(5);
  f().txtRésult_MouseUp();
  // Choosing the whole text cancels the selection just made. Five selected characters could not
  // fill more than ten lines, so the count shows that everything was printed.
  f().optImpTout.setValue(true);
  EXPECT_FALSE(f().optImpSél.Enabled());
  f().ImprimeRésultats();
  EXPECT_GT(impressions_.texts(2).size(), 10);
}

// The answers are used in the order they are queued: OK to start, then No after the single failure
// arranged here. Giving up unloads the form, so code after a print call cannot count on the viewer
// still being open.
TEST_F(UnÉlève, GivingUpAfterAPrinterErrorLeavesTheViewer) {
  choisis(f().lstListElv2, "LEA");
  impressions_.failures = 1;
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbNo);
  f().ImprimeRésultats();
  EXPECT_FALSE(f().isLoaded());
  EXPECT_TRUE(impressions_.pages.empty());
}

// ---- one program ------------------------------------------------------------------------

class UnProgramme : public Formulaire {
protected:
  // ANNA has worked, but in another program; BASILE has done PRADUNE. The pair covers both
  // outcomes when a program is chosen for the class.
  void SetUp() override {
    Formulaire::SetUp();
    élève("CM1", "ANNA", {{"KERTA", "x"}});
    élève("CM1", "BASILE", {{"PRADUNE", itemPradune(3, 12)}});
    ouvre(ParExercice);
    ouvreClasse("CM1");
    f().lblCmdVoirNomElv_Click();
  }
};

// The results text leaves out a pupil without the section, but the profile names her as not having
// visited the program. Her name is padded to fifteen characters, four letters and eleven blanks,
// to keep the column aligned.
TEST_F(UnProgramme, TheClassResultsAndItsProfile) {
  choisis(f().lstListEx, "pradune");
  EXPECT_TRUE(f().txtRésult.Text().contains(FL + "    RESULTATS DE BASILE ===== " + kDate + FL + FL +
                                            " PRADUNE :"));
  EXPECT_FALSE(f().txtRésult.Text().contains("ANNA"));
  EXPECT_TRUE(f().lblCmdProfilClasse.Visible());
  f().lblCmdProfilClasse_Click();
  EXPECT_TRUE(f().fraProfil.Visible());
  EXPECT_EQ(f().txtProfil.Text(), f().travail().BilansElève);
  EXPECT_TRUE(f().txtProfil.Text().contains("ANNA" + QString(11, u' ') + "      : n'a pas visité le logiciel" + FL));

  // The profile prints its own text, and drops a pending selection.
  f().txtRésult.setSelStart(0);
  f().txtRésult.setSelLength(4);
  f().txtRésult_MouseUp();
  // Printing the profile resets both flags. If the selection stayed pending, the next print of the
  // results would give four characters instead of the whole text.
  f().imaImpProfil_Click();
  EXPECT_EQ(impressions_.texts(0).mid(1), LignesImprimées(f().txtProfil.Text()));
  EXPECT_EQ(f().ImpressionProfil, 0);
  EXPECT_EQ(f().ImpressionSélection, 0);
  f().imaRetProfil_Click();
  EXPECT_FALSE(f().fraProfil.Visible());
}

// One program of the list and the message box it leads to. The title may be empty.
struct Message {
  const char* entrée;
  const char* titre;
  const char* texte;
  int style;
  friend void PrintTo(const Message& m, std::ostream* os) { *os << m.entrée; }
};
class Messages : public UnProgramme, public testing::WithParamInterface<Message> {};
TEST_P(Messages, ProgramsWithoutResultsHereAndProgramsNobodyDid) {
  f().txtRésult.setText("ancien");
  choisis(f().lstListEx, QString::fromUtf8(GetParam().entrée));
  // Exactly one box is wanted: a program with a fixed explanation must not also report that nobody
  // did it.
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, QString::fromUtf8(GetParam().titre));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(GetParam().texte));
  EXPECT_EQ(boxes().last().style, GetParam().style);
}
// The first three programs get a fixed explanation. Kamblet is different: its message depends on
// the pupils, as neither ANNA nor BASILE has a section for it.
INSTANTIATE_TEST_SUITE_P(
    Entrées, Messages,
    testing::Values(
        Message{"revision", "ATTENTION",
                "Les résultats détaillés des DORIRUZIS sont trop volumineux pour être affichés ici.\n"
                "Vous les trouverez dans le logiciel < ZARURORA >.",
                platform::vbExclamation},
        Message{"gagnez", "ATTENTION", "Cet exercice ne se fait pas sur ordinateur.\nIl n'y a donc pas de résultats.",
                platform::vbExclamation},
        Message{"Radozed", "",
                "Les résultats de <Radozed> sont trop volumineux pour être affichés ici.\n\n"
                "Consultez-les depuis le logiciel <Radozed>.",
                platform::vbInformation},
        Message{"Kamblet", "", "Cet exercice n'a été fait par aucun élève.", platform::vbInformation}),
    testing_support::ParamName());

TEST_F(Formulaire, ThePupilsOwnResultsOfOneProgram) {
  module().NomElv = "LEA";
  module().DossierClasse = classe("CM1");
  ouvre(ParExercice, true);
  // There is no results file yet, which gives a different message from a file without the chosen
  // program, as hobrak shows further down.
  choisis(f().lstListEx, "pradune");
  EXPECT_EQ(titres(), QStringList{"PAS DE RESULTATS"});
  EXPECT_EQ(boxes().last().text, "Aucun résultat n'est encore enregistré.");

  élève("CM1", "LEA", {{"PRADUNE", itemPradune(3, 12)}});
  // The selection is cleared first so that choosing the same line again counts as a change and the
  // new file is read.
  f().lstListEx.setListIndex(-1);
  choisis(f().lstListEx, "pradune");
  EXPECT_TRUE(f().txtRésult.Text().contains(FL + "    RESULTATS DE LEA ===== " + kDate + FL + FL + " PRADUNE :"));
  EXPECT_FALSE(f().lblCmdProfilClasse.Visible());
  choisis(f().lstListEx, "hobrak");
  EXPECT_EQ(boxes().last().text, "Tu n'as pas encore commencé cet exercice.");
  EXPECT_TRUE(f().txtRésult.Text().isEmpty());
}

// The conjugation program is listed under its executable's word and writes
// its section under a key of its own.
TEST_F(Formulaire, ThePupilsViewOfTheConjugationProgramFindsItsSection) {
  module().NomElv = "LEA";
  module().DossierClasse = classe("CM1");
  // The list says present but the section is under VAZIRUV, so the word has to be turned into its
  // key before the search. Comparing capitals alone would find nothing.
  élève("CM1", "LEA", {{"VAZIRUV", QString(81, u'A')}});
  // The escape writes é as a single Latin-1 byte, and it stops there because the s after it is not
  // a hexadecimal digit.
  écrit("systeme.pre", "x\r\nx\r\nPr\xe9sent\r\n 1 \r\nTest\r\nG2\r\n 0 \r\nG3\r\n 0 \r\nG4\r\n 0 \r\nG5\r\n 0 \r\n");
  ouvre(ParExercice, true);
  choisis(f().lstListEx, "present");
  EXPECT_TRUE(f().txtRésult.Text().contains(kDate + "   ====== VAZIRUV ====== VAZIRUV ======"));
  EXPECT_TRUE(f().txtRésult.Text().contains("    RESULTATS DE LEA ===== " + kDate));
  EXPECT_TRUE(titres().isEmpty());
}

// ---- the day and the floppy ---------------------------------------------------------------

TEST_F(Formulaire, TheDayLevelsFromTheDayList) {
  // After the date, a line holds the class, the pupil and the programs done, with a backslash
  // after each part.
  écrit("travjour.txt", "18/03/2024\r\nCM1\\LEA\\pradune\\\r\n");
  élève("CM1", "LEA", {{"PRADUNE", itemPradune(3, 12)}});
  ouvre(DuJour);
  f().optChoixRés(2).setValue(true);
  EXPECT_TRUE(f().txtRésult.Visible());
  EXPECT_TRUE(f().txtRésult.Text().contains("LEA : CM1" + FL + "*********" + FL + FL + FL + " PRADUNE :"));
  // The day list is read again at each choice of level, so removing it shows at the next click.
  // Another level is chosen to make sure there is a change.
  QFile::remove(chemin("travjour.txt"));
  f().optChoixRés(0).setValue(true);
  EXPECT_EQ(titres(), QStringList{"RESULTATS DU JOUR"});
}

TEST_F(Formulaire, AFloppysPupilsAndTheCodeOfOneWhoDidNothing) {
  ouvre(Disquette);
  f().lblCmdVoirNomElv_Click();
  EXPECT_EQ(titres(), QStringList{"DISQUETTE ABSENTE OU NON FORMATEE."});

  QDir(dir_.path()).mkpath("disquette");
  // The drive letter has to be tied to a folder before the a: files are written, as those names
  // are resolved through it.
  platform::setFloppyFolder(chemin("disquette"));
  module().RéglagesSuite.LecteurRésultats = "a:";
  // A pupil takes three lines here, the second being the code shown in the message. This file also
  // ends in .res but must not appear as a pupil: the list holds TOM alone.
  écrit("a:elvactif.res", "TOM\r\nX7K\r\n0\r\n");
  écrit("a:TOM.res", "");
  f().lblCmdVoirNomElv_Click();
  EXPECT_EQ(éléments(f().lstListElv2), QStringList{"TOM"});
  choisis(f().lstListElv2, "TOM");
  EXPECT_EQ(boxes().last().title, "PAS DE TRAVAIL");
  EXPECT_EQ(boxes().last().text, "TOM n'a encore rien fait. Son code est X7K");
}

// ---- nothing written ---------------------------------------------------------------------

TEST_F(Formulaire, ViewingAndPrintingAWholeClassWritesNothingUnderTheResultsRoot) {
  // The sections mix several keys, and VIDE has none, so the loops below also pass through the
  // message boxes.
  for (const char* nom : {"ANNA", "BASILE", "CHLOE"})
    élève("CM1", nom, {{"PRADUNE", itemPradune(3, 12, {1})}, {"KERTA", "k"}, {"Tirlame", "t"}});
  élève("CM1", "VIDE");
  écrit(classe("CM1") + "\\ANNA.rec", "ANNA\r\n1234\r\nCM1\r\n");
  écrit("travjour.txt", "18/03/2024\r\nCM1\\ANNA\\pradune\\kerta\\\r\n");
  // The picture is taken once the test's own files are written and before a viewer opens, so a
  // difference can only come from viewing or printing.
  const auto avant = photo(chemin("résultats"));

  ouvre(ParElève);
  ouvreClasse("CM1");
  f().lblCmdVoirNomElv_Click();
  for (const QString& nom : éléments(f().lstListElv2)) {
    choisis(f().lstListElv2, nom);
    f().lblCmdIsolerUnEx_Click();
    for (const QString& mot : éléments(f().lstIsolerUnEx))
      choisis(f().lstIsolerUnEx, mot);
    f().lblVersVueEnsemble_Click();
    f().impCouleurs_Click();
    f().ImprimeRésultats();
  }
  ouvre(ParExercice);
  ouvreClasse("CM1");
  f().lblCmdVoirNomElv_Click();
  for (const QString& programme : éléments(f().lstListEx))
    choisis(f().lstListEx, programme);
  f().lblCmdProfilClasse_Click();
  f().imaImpProfil_Click();
  ouvre(DuJour);
  for (int niveau = 0; niveau < 3; ++niveau)
    f().optChoixRés(niveau).setValue(true);

  // Guards against a test that passes because nothing ran. With one job per print, four pupils
  // printed twice and one profile make nine.
  EXPECT_GT(impressions_.ended, 8);
  EXPECT_EQ(photo(chemin("résultats")), avant);
}

// ---- the newer programs' form ----------------------------------------------------------------

const QStringList kLégendes{"Duzaze", "Kamblet", "\nGlimoray", "Nature des mots ", "Brisvane",
                            "Zirovane lettres", "La zovurazer", "Nivatrel", "Ostrevi", "Astrulo",
                            "Hulmeri", "Celdoran", "Vosquil", "Lustracor"};

// Records the item it was given.
class Témoin final : public DécodeurVT2 {
public:
  // Keeps a reference, so the list must outlive the decoder. It also lets the const Bilan add to
  // the list.
  explicit Témoin(QStringList& vus) : vus_(vus) {}
  void Bilan(RésultVT2& f) const override {
    vus_ << f.DonnéesVT2;
    f.txtRésVT2.setText("vu " + f.DonnéesVT2);
  }

private:
  QStringList& vus_;
};

// Opens the newer programs' form for LEA with recording decoders on three chosen lines. No results
// file is made here, so a test that needs one must write it before opening.
class NouveauxProgrammes : public RésultatsTest {
protected:
  void SetUp() override {
    RésultatsTest::SetUp();
    module().NomElv = "LEA";
    module().DossierClasse = classe("CM1");
    registre_.inscrit(0, std::make_unique<Témoin>(vus_));
    registre_.inscrit(3, std::make_unique<Témoin>(vus_));
    registre_.inscrit(12, std::make_unique<Témoin>(vus_));
  }
  RésultVT2& ouvre() {
    f_ = std::make_unique<RésultVT2>(kLégendes, registre_);
    f_->Show();
    return *f_;
  }
  // Declared before the registry and the form, so it is destroyed after the decoders that refer to
  // it.
  QStringList vus_;
  RegistreVT2 registre_;
  std::unique_ptr<RésultVT2> f_;
};

TEST_F(NouveauxProgrammes, TheListTakesTheButtonsCaptionsAndEachLineItsKeysLastItem) {
  const QString fichier = élève("CM1", "LEA", {{"IvrosaZozodu", "premier"}, {"KERTA", "k"}});
  QFile f(platform::nativePath(fichier));
  ASSERT_TRUE(f.open(QIODevice::Append));
  // Appends a second section with the same key, made of a marker line, the key and the item. The
  // later item must win, so premier is never handed to the decoder.
  f.write("RESULT\xa3\r\nIvrosaZozodu\r\ndernier\r\n");
  // Closing writes the buffered bytes out before the form reads the file.
  f.close();
  RésultVT2& r = ouvre();
  EXPECT_EQ(r.Caption(), "Résultats de Vantelo2");
  ASSERT_EQ(r.lstVT2.ListCount(), 14);
  // Button captions carry line feeds and blanks for their layout, and the list takes them trimmed.
  EXPECT_EQ(r.lstVT2.List(2), "Glimoray");
  EXPECT_EQ(r.lstVT2.List(3), "Nature des mots");
  EXPECT_EQ(r.FinLigneVT2, FL);
  EXPECT_EQ(r.TailleTexteVT2, 8);

  r.lstVT2.setListIndex(0);
  r.lstVT2.setListIndex(12);   // no section of its key: an empty item
  r.lstVT2.setListIndex(3);    // no key: the decoder reads its own file
  EXPECT_EQ(vus_, QStringList({"dernier", "", ""}));
  // A line without a decoder must leave the text alone and call nobody, so the planted word stays
  // and the record keeps its three entries.
  r.txtRésVT2.setText("garde");
  r.lstVT2.setListIndex(13);   // Lustracor
  r.lstVT2.setListIndex(1);    // no decoder yet
  EXPECT_EQ(r.txtRésVT2.Text(), "garde");
  EXPECT_EQ(vus_.size(), 3);
}

// The decoder must not be called at all here; an empty item is for a file that exists but lacks
// the key.
TEST_F(NouveauxProgrammes, AMissingResultsFileIsSaid) {
  RésultVT2& r = ouvre();
  r.lstVT2.setListIndex(0);
  EXPECT_EQ(titres(), QStringList{"PAS DE RESULTATS"});
  EXPECT_TRUE(vus_.isEmpty());
}

// The permission is looked at for a newly opened form, hence the two openings.
TEST_F(NouveauxProgrammes, PrintingIsForPupilsAllowedToAndTakesTheTextBox) {
  EXPECT_FALSE(ouvre().imaImprime.Enabled());
  module().Options.ImpElv = 1;
  RésultVT2& r = ouvre();
  EXPECT_TRUE(r.imaImprime.Enabled());
  r.txtRésVT2.setText(texteDeLignes(61));
  r.ImprimeVT2();
  ASSERT_EQ(impressions_.pages.size(), 2u);
  EXPECT_EQ(impressions_.texts(1), QStringList({"", "61"}));
  r.imaRetour_Click();
  EXPECT_FALSE(r.isLoaded());
}

} // namespace
} // namespace vantelo::resultats::test
