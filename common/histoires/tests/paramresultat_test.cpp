// The teacher's form of the story-text games: the two settings views and the
// halves of ChoixProf.krt they write, the results by pupil and the records.
#include "fichiers.h"
#include "histoires/paramresultat.h"

#include "items/histoires.h"
#include "paramname.h"
#include "suitetest.h"

#include <QDir>
#include <gtest/gtest.h>

namespace histoires {
namespace {

using test::écrit;

// The class file is one line of two halves parted by "#", the reconstruction's first and the
// crossing's second. In both, the first field tells whether the teacher's own settings apply. Here
// it is 1 for the reconstruction and 0 for the crossing, and the tests below lean on that
// difference.
class Maître : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    QDir().mkpath("CM1");
    écrit("CM1/ChoixProf.krt", {"1/50/4/2/3/1/0/1/0/0#0/0/0/0/0/0/0/0/0/0/"});
  }
  std::unique_ptr<ParamRésult> ouvre(int16_t vue) {
    auto f = std::make_unique<ParamRésult>(vue, "CM1", ".");
    f->Show();
    return f;
  }
  // Gives an empty string when the file has no line, so that a comparison fails instead of reading
  // past the list.
  QString ligne() const { return test::litLignes("CM1/ChoixProf.krt").value(0); }
};

// The fields of the first half follow the order of the controls: 1 own settings, 50 credits, 4
// reading time, 2 error value, 3 delay between words, 1 whole text first, 0 and 1 for the two
// word-length boxes.
TEST_F(Maître, LaVueDeLaReconstructionMontreLesRéglagesDeLaClasse) {
  auto f = ouvre(kVueRéglagesTx);
  EXPECT_TRUE(f->fraParamTX.Visible());
  EXPECT_EQ(f->chkParamPersoTx.Value(), 1);
  EXPECT_TRUE(f->fraNCrédits.Enabled());
  EXPECT_EQ(f->cmbNCrédits.ListCount(), 9);
  EXPECT_EQ(f->cmbNCrédits.Text(), " 50");
  EXPECT_EQ(f->cmbTLecture.Text(), " 4");
  EXPECT_EQ(f->chkTxEntier.Value(), 1);
  EXPECT_EQ(f->chkPasMot.Value(), 0);
  EXPECT_EQ(f->chkPasMot2.Value(), 1);
  // Unticking the personal settings empties the boxes and disables them, without a click on the OK
  // picture.
  f->chkParamPersoTx.setValue(0);
  EXPECT_EQ(f->cmbNCrédits.Text(), "");
  EXPECT_FALSE(f->fraNCrédits.Enabled());
  EXPECT_FALSE(f->chkPasMot2.Enabled());
}

TEST_F(Maître, EnregistrerLaReconstructionGardeLaTraversée) {
  // The crossing's half gets values of its own here, so that a save that wrote over it would show.
  écrit("CM1/ChoixProf.krt", {"0/0/0/0/0/0/0/0/0/0#1/7/60/1/0/0/0/0/0/0/"});
  auto f = ouvre(kVueRéglagesTx);
  f->chkParamPersoTx.setValue(1);
  f->cmbNCrédits.setText("40");
  f->cmbEntre2M.setText("-2");   // below the limits: saved as typed
  f->chkPasMot.setValue(1);
  // The answer is queued before the click, because the handler asks its question and saves before
  // Click returns.
  boxes().answer(platform::vbYes);
  f->imaOkParamTx.Click();
  EXPECT_EQ(texts().value(0), QString::fromUtf8(
                                  "1- Nombre de crédits : 40\n2- temps de lecture (en s) : temps prévu pour le texte\n"
                                  "3- valeur d'une erreur (en crédits) : valeur prévue pour le texte\n"
                                  "4- durée entre 2 mots (en dixièmes de s) : -2\n"
                                  "5- voir le texte avant la reconstruction : non\n"
                                  "5- empêcher la fourniture des mots de 2 et 3 lettres : oui\n"
                                  "5- empêcher la fourniture des mots de 4 et 5 lettres : non\n\n"
                                  "Voulez-vous enregistrer ce choix?"));
  EXPECT_EQ(titles().value(0), "ENREGISTRER?");
  EXPECT_EQ(texts().value(1), QString::fromUtf8("Paramètres enregistrés"));
  // Boxes left blank are saved as 0, which stands for the text's own value: 1 own settings, 40
  // credits, 0 and 0 for the blanks, -2 between words, 0 whole text, then 1 and 0 for the
  // word-length boxes. What follows "#" is kept character for character.
  EXPECT_EQ(ligne(), "1/40/0/0/-2/0/1/0/#1/7/60/1/0/0/0/0/0/0/");
  EXPECT_FALSE(f->fraParamTX.Visible());
}

// One value typed in one box of one view. The box is given by its control name, so that a row of
// the table can reach the boxes of both views.
struct CasLimite {
  const char* nom;
  int16_t vue;
  const char* boîte;
  const char* valeur;
  const char* alerte;   // empty: accepted
  friend void PrintTo(const CasLimite& c, std::ostream* os) { *os << c.nom; }
};
class Limites : public Maître, public ::testing::WithParamInterface<CasLimite> {};

TEST_P(Limites, UneValeurTropGrandeNEnregistreRien) {
  const CasLimite& c = GetParam();
  auto f = ouvre(c.vue);
  // The crossing's flag is 0 in the fixture's file, so its settings must be switched on first; the
  // reconstruction's are on already.
  if (c.vue == kVueRéglagesTrav)
    f->chkParamPersoTrav.setValue(1);
  // The cast relies on the table naming combo boxes only.
  for (platform::Control* ctl : f->Controls())
    if (ctl->Name() == QString::fromUtf8(c.boîte))
      static_cast<platform::ComboBox*>(ctl)->setText(QString::fromUtf8(c.valeur));
  const QString avant = ligne();
  boxes().answer(platform::vbYes);
  (c.vue == kVueRéglagesTrav ? f->imaOkParamTrav : f->imaOkParamTx).Click();
  if (*c.alerte) {
    // The list holds the warning alone: the limits are checked before the question, and the queued
    // Yes must not lead to a save.
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8(c.alerte)});
    EXPECT_EQ(ligne(), avant);
  } else {
    // Box 0 is the question and box 1 the confirmation.
    EXPECT_EQ(texts().value(1), QString::fromUtf8("Paramètres enregistrés"));
    EXPECT_NE(ligne(), avant);
  }
}

// The limits themselves are allowed, as the pair 100 and 101 shows for the duration. The delay
// between words is typed in tenths of a second, so 11 is 1.1 seconds and passes the limit of 1
// second.
INSTANTIATE_TEST_SUITE_P(
    Vues, Limites,
    ::testing::Values(
        CasLimite{"Vitesse11", kVueRéglagesTrav, "cmbRalentisseur", "11", "La vitesse la plus rapide est 10."},
        CasLimite{"Durée101", kVueRéglagesTrav, "cmbDurée", "101", "La durée d'un jeu ne doit pas dépasser 100 secondes."},
        CasLimite{"Durée100", kVueRéglagesTrav, "cmbDurée", "100", ""},
        CasLimite{"Crédits101", kVueRéglagesTx, "cmbNCrédits", "101", "Le nombre de crédits ne doit pas dépasser 100."},
        CasLimite{"Lecture11", kVueRéglagesTx, "cmbTLecture", "11", "Le temps de lecture ne doit pas dépasser 10 secondes."},
        CasLimite{"Erreur11", kVueRéglagesTx, "cmbValMFaux", "11",
                  "La valeur d'une erreur ne doit pas dépasser 10 crédits."},
        CasLimite{"Entre2Mots11", kVueRéglagesTx, "cmbEntre2M", "11",
                  "La durée entre 2 mots ne doit pas dépasser 1 seconde."}),
    testing_support::ParamName());

// Three saves in a row on the crossing's half: ticked with blank boxes, unticked, then refused at
// the question. The reconstruction's half must come through them unchanged.
TEST_F(Maître, LaTraverséeSansRéglagesPersonnelsEtAvecDesCasesVides) {
  auto f = ouvre(kVueRéglagesTrav);
  EXPECT_EQ(f->chkParamPersoTrav.Value(), 0);
  EXPECT_FALSE(f->fraDurée.Enabled());
  f->chkParamPersoTrav.setValue(1);
  boxes().answer(platform::vbYes);
  f->imaOkParamTrav.Click();
  EXPECT_EQ(texts().value(0), QString::fromUtf8("1- Vitesse de zovurazer : celle du texte\n"
                                                "2- durée du jeu (en s) : durée prévue pour le texte\n"
                                                "3- effacement d'emblée des mots à trouver : non\n"
                                                "4- voir le texte avant la zovurazer : non\n\n"
                                                "Voulez-vous enregistrer ce choix?"));
  EXPECT_EQ(ligne(), "1/50/4/2/3/1/0/1/0/0#1/0/0/0/0/0/0/0/0/0/");
  // Forgets the boxes shown so far, so that index 0 is again the first question of the second
  // form.
  boxes().clearShown();
  auto g = ouvre(kVueRéglagesTrav);
  g->chkParamPersoTrav.setValue(0);
  boxes().answer(platform::vbYes);
  g->imaOkParamTrav.Click();
  EXPECT_EQ(texts().value(0), QString::fromUtf8("Les paramètres seront ceux prévus dans chaque texte.\n\n"
                                                "Voulez-vous enregistrer ce choix?"));
  EXPECT_EQ(ligne(), "1/50/4/2/3/1/0/1/0/0#0/0/0/0/0/0/0/0/0/0/");
  // With No, neither the ticked box nor the 40 seconds may reach the file.
  boxes().answer(platform::vbNo);
  g->chkParamPersoTrav.setValue(1);
  g->cmbDurée.setText("40");
  g->imaOkParamTrav.Click();
  EXPECT_EQ(ligne(), "1/50/4/2/3/1/0/1/0/0#0/0/0/0/0/0/0/0/0/0/");
}

TEST_F(Maître, LesRésultatsDUnÉlève) {
  écrit("datatx.krt", test::deuxNiveaux());
  // Character n of an item is the mark of text n, counted through the levels. LEA's "-+" makes
  // text 2, "Le loup", the only one finished; ZOE's "+*+" gives texts 1 and 3, "Le chat" and "La
  // pie". TOM's file has no section for these games.
  écrit("CM1/LEA.res", {"RESULT£", "PHTRAV", "-+" + QString(198, u'*'), "RESULT£", "PHTX", QString(200, u'*')});
  écrit("CM1/TOM.res", {"RESULT£", "KERTA", "ABC"});
  écrit("CM1/ZOE.res", {"RESULT£", "PHTRAV", "+*+" + QString(197, u'*')});
  auto f = ouvre(kVueRésultatsTrav);
  EXPECT_EQ(f->fraRésult.Caption(), QString::fromUtf8("Résultats de <Zovurazer>"));
  ASSERT_EQ(f->fileElv.ListCount(), 3);
  // Selecting a pupil's file in the list is enough to show the results; no button is clicked.
  const auto choisis = [&f](const QString& nom) {
    for (int i = 0; i < f->fileElv.ListCount(); ++i)
      if (f->fileElv.List(i) == nom)
        f->fileElv.setListIndex(i);
  };
  const QString fl = "\r\n";
  choisis("LEA.res");
  EXPECT_EQ(f->txtRésult.Text(), "<Zovurazer>  -  Résultats de LEA" + fl + fl + "Textes entièrement faits :" + fl + fl +
                                     "NIVEAU  1" + fl + "     Le loup" + fl + fl + "NIVEAU  2" + fl);
  choisis("ZOE.res");
  EXPECT_EQ(f->txtRésult.Text(), "<Zovurazer>  -  Résultats de ZOE" + fl + fl + "Textes entièrement faits :" + fl + fl +
                                     "NIVEAU  1" + fl + "     Le chat" + fl + fl + "NIVEAU  2" + fl + "     La pie" + fl);
  choisis("TOM.res");
  EXPECT_EQ(texts().value(0), QString::fromUtf8("TOM n'a pas encore commencé <Zovurazer>"));
  // The same pupil in the other game: LEA's PHTX item has no "+", so the marks of the crossing
  // must not show here.
  auto g = ouvre(kVueRésultatsTx);
  for (int i = 0; i < g->fileElv.ListCount(); ++i)
    if (g->fileElv.List(i) == "LEA.res")
      g->fileElv.setListIndex(i);
  EXPECT_EQ(g->txtRésult.Text(), "<Reconstruction>  -  Résultats de LEA" + fl + fl + "Aucun texte n'a été terminé.");
}

TEST_F(Maître, LesRecordsEtLeurRemiseÀZéro) {
  QDir().mkpath("CE2");
  écrit("CM1/records.krt", {"RECORDS", " 124", " 86", "PDUPONT", " 124", " 12"});
  auto f = ouvre(kVueRecords);
  EXPECT_TRUE(f->cmdRazRec.Visible());
  EXPECT_FALSE(f->fileElv.Visible());
  // Selecting a class does not show its records; the tests call AffRecords for that. The folder is
  // matched by its ending, whatever path comes before it in the list.
  const auto surligne = [&f](const QString& dossier) {
    for (int i = 0; i < f->dirClasses.ListCount(); ++i)
      if (f->dirClasses.List(i).endsWith(dossier))
        f->dirClasses.setListIndex(i);
  };
  surligne("CE2");
  f->AffRecords();
  EXPECT_EQ(texts().value(0), QString::fromUtf8("Aucun fichier de records n'est présent dans cette classe."));
  surligne("CM1");
  f->AffRecords();
  // Points are padded to four digits: 124 shows as 0124 and 12 as 0012, the name filling twelve
  // columns before them.
  EXPECT_TRUE(f->txtRésult.Text().contains("PDUPONT     0124" + QString(15, u' ') + "0012"));
  boxes().answer(platform::vbYes);
  f->cmdRazRec.Click();
  // The boxes are numbered from the start of the test: 0 was the missing file of CE2, 1 is this
  // question and 2 the confirmation.
  EXPECT_EQ(titles().value(1), "CONFIRMATION DE REMISE A ZERO");
  EXPECT_TRUE(texts().value(1).startsWith(
      QString::fromUtf8("Etes-vous sûr(e) de vouloir remettre à zéro les records de la classe\n\n")));
  EXPECT_EQ(texts().value(2), QString::fromUtf8("Les records de cette classe ont été remis à zéro."));
  EXPECT_FALSE(exists("CM1/records.krt"));
  EXPECT_EQ(f->txtRésult.Text(), "");
  boxes().answer(platform::vbYes);
  f->cmdRazRec.Click();
  // The question comes before the file is looked for: box 3 asked again, and box 4 reports that
  // nothing is there.
  EXPECT_EQ(texts().value(4), QString::fromUtf8("Aucun fichier de records n'existe dans ce répertoire."));
}

} // namespace
} // namespace histoires
