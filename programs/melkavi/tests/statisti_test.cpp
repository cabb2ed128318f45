// The statistics form: the two orders and their sort keys, the printed
// layout and its pages, the reset confirmed twice; and the demonstration,
// which records nothing for the pupil signed in.
#include "melkavi_fixture.h"

#include "shell/statistiques.h"
#include "teacher/demodeta.h"
#include "teacher/statisti.h"

#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

namespace melkavi::test {
namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Runs the form with the printer diverted: what a test prints lands in imprimé_ as pages of text
// lines with their fonts, so page breaks can be checked line by line.
class StatistiquesEnseignant : public MelkaviTest {
public:
  void SetUp() override {
    MelkaviTest::SetUp();
    platform::Printer::recordPages(&imprimé_);
  }
  void TearDown() override {
    // The recorder is a member of the test, so the printer must let go of its address before the
    // test object is destroyed.
    platform::Printer::recordPages(nullptr);
    MelkaviTest::TearDown();
  }
  // Copies the entries in the order the list box shows them, so that one comparison checks both
  // the order and the wording.
  QStringList liste(const Statisti& f) const {
    QStringList l;
    for (int i = 0; i < f.lstStat.ListCount(); ++i)
      l << f.lstStat.List(i);
    return l;
  }
  platform::PrintRecorder imprimé_;
};

// The key is the count in base 25 with the digits A to Y: 25 is 1 x 25 + 0, hence BA, and 624 is
// 24 x 25 + 24, hence YY, the last two-letter key. The count in stat.mlk stops at the same 624.
// The fixed width lets a plain text sort put counts in numeric order.
TEST(CléDeTri, DeuxLettresParVingtCinq) {
  const std::pair<int16_t, const char*> cas[] = {{0, "AA"}, {3, "AD"}, {12, "AM"}, {25, "BA"}, {624, "YY"}};
  for (const auto& [compte, clé] : cas)
    EXPECT_EQ(cléTri(compte), clé) << compte;
}

TEST_F(StatistiquesEnseignant, LesDeuxOrdres) {
  // The file alternates a word and its count. Two words share the count 3 so that the order among
  // equals shows too.
  écris("stat.mlk", {"chat", " 3 ", "Abeille", " 3 ", "zèbre", " 12 "});
  litStatistiques(état());
  Statisti f;
  f.Load();
  // Printing stays disabled until one of the two orders has filled the list.
  EXPECT_FALSE(f.lblCmdImprime.Enabled());
  f.lblCmdAlpha_Click();
  EXPECT_EQ(liste(f), QStringList({"Abeille: 3", "chat: 3", "zèbre: 12"}));
  EXPECT_TRUE(f.lblCmdImprime.Enabled());
  f.lblCmdNErr_Click();
  // Highest count first: 12 gives AM, ahead of 3, which gives AD. Equal keys fall in reverse
  // alphabetical order, so chat comes before Abeille.
  EXPECT_EQ(liste(f), QStringList({"AM > zèbre: 12", "AD > chat: 3", "AD > Abeille: 3"}));
  EXPECT_EQ(f.lblExplic.Caption(), "\nLes 2 lettres majuscules situées à gauche des mots n'ont aucune signification. "
                                   "Elles servent seulement au classement des mots.");
}

TEST_F(StatistiquesEnseignant, LeTexteImprimé) {
  const QStringList cinq{"arbre: 1", "balle: 2", "chat: 3", "dent: 4", "un mot bien plus long que sa colonne: 5"};
  // Four entries to a line in columns of 25 characters: "arbre: 1" has 8 and gets 17 spaces. The
  // fifth entry starts a new line and, at 39 characters, is printed whole.
  EXPECT_EQ(texteStatistiques(cinq, false, "01/02/2027"),
            "MELKAVI\r\n\r\nSTATISTIQUES à la date du 01/02/2027\r\n\r\nMots ayant été mal orthographiés et nombres "
            "cumulés d'erreurs.\r\n\r\nClassement par ordre alphabétique\r\n\r\n"
            "arbre: 1                 balle: 2                 chat: 3                  dent: 4\r\n"
            "un mot bien plus long que sa colonne: 5");
  const QStringList parErreurs{"AB > arbre: 1", "un mot bien plus long que sa colonne: 5"};
  // With the error order the two letters and the > are dropped, but the space after them stays, so
  // the line begins with a space. An entry wider than its column is not cut; the next one follows
  // it after two spaces.
  EXPECT_TRUE(texteStatistiques({"AC > arbre: 2", "AA > un mot bien plus long que sa colonne: 0", "AA > x: 0"}, true, "d")
                  .endsWith("\r\n\r\n arbre: 2                  un mot bien plus long que sa colonne: 0  x: 0"));
}

// Printed on pages of 44 lines, each followed by an empty line, in Courier
// New 10 underlined; Cancel prints nothing.
TEST_F(StatistiquesEnseignant, LImpressionEtSesPages) {
  // Numbers padded to three digits make alphabetical order the same as numeric order, so the word
  // that opens a given printed line can be worked out.
  QStringList lignes;
  for (int i = 0; i < 200; ++i)
    lignes << QStringLiteral("mot%1").arg(i, 3, 10, QChar(u'0')) << " 1 ";
  écris("stat.mlk", lignes);
  litStatistiques(état());
  Statisti f;
  f.Load();
  f.lblCmdAlpha_Click();
  // The box's answer is queued before the click that opens it. Cancel must leave the recorder
  // without a page.
  boxes().answer(platform::vbCancel);
  f.lblCmdImprime_Click();
  EXPECT_TRUE(imprimé_.pages.empty());
  EXPECT_EQ(titles(), QStringList{"IMPRESSION"});
  boxes().answer(vbOK);
  f.lblCmdImprime_Click();
  ASSERT_EQ(imprimé_.ended, 1);
  // 8 head lines and 50 lines of entries, each followed by its empty line,
  // at most 44 a page, a line never parted from its empty line.
  ASSERT_GE(imprimé_.pages.size(), 2u);
  const auto& page = imprimé_.pages[0];
  ASSERT_GE(page.size(), 4u);
  EXPECT_EQ(page[0].text, "");
  EXPECT_EQ(page[1].text, "MELKAVI");
  EXPECT_EQ(page[1].font.family(), "Courier New");
  EXPECT_EQ(page[1].font.pointSizeF(), 10);
  EXPECT_TRUE(page[1].font.underline());
  int imprimées = 0;
  for (std::size_t p = 0; p < imprimé_.pages.size(); ++p) {
    const auto& pg = imprimé_.pages[p];
    // The first page opens with one empty line of its own, which has to be skipped before lines
    // are counted in pairs of text and empty line.
    const std::size_t début = p == 0 ? 1 : 0;
    EXPECT_EQ((pg.size() - début) % 2, 0u) << p;
    EXPECT_LE((pg.size() - début) / 2, 44u) << p;
    for (std::size_t i = début; i + 1 < pg.size(); i += 2) {
      EXPECT_EQ(pg[i + 1].text, "") << p << " " << i;
      EXPECT_TRUE(pg[i].font.underline());
      ++imprimées;
    }
  }
  // 200 words at four a line make 50 lines, plus the 8 of the head. An exact total shows that no
  // line is lost or repeated at a page break.
  EXPECT_EQ(imprimées, 58);
  EXPECT_EQ(imprimé_.pages.back()[imprimé_.pages.back().size() - 2].text.left(6), "mot196");
  EXPECT_EQ(f.lblCmdImprime.MousePointer(), platform::vbDefault);
}

TEST_F(StatistiquesEnseignant, LaRemiseÀZéroDemandéeDeuxFois) {
  écris("stat.mlk", {"chat", " 3 "});
  litStatistiques(état());
  {
    Statisti f;
    f.Load();
    // Yes then No: agreeing to the first box alone must leave the file as it was.
    boxes().answer(vbYes);
    boxes().answer(vbNo);
    f.lblCmdRaz_Click();
    EXPECT_EQ(titles(), QStringList({"REMISE A ZERO ?", "DERNIER MESSAGE AVANT SUPPRESSION"}));
    EXPECT_EQ(texte("stat.mlk"), "chat\r\n 3 \r\n");
    boxes().answer(vbYes);
    boxes().answer(vbYes);
    f.lblCmdRaz_Click();
    EXPECT_EQ(read("stat.mlk"), "");
    // A confirmed reset also unloads the form, so the check on empty statistics below needs a new
    // one.
    EXPECT_FALSE(f.isLoaded());
  }
  Statisti f;
  f.Load();
  // The four boxes of the two resets are still recorded; without this the lists compared below
  // would hold them too.
  boxes().clearShown();
  f.lblCmdNErr_Click();
  EXPECT_EQ(texts(), QStringList{"Aucune statistique n'est encore enregistrée."});
  EXPECT_EQ(titles(), QStringList{"INFORMATION"});
}

// ---- the demonstration -------------------------------------------------------

class Démonstration : public MelkaviTest {
public:
  void SetUp() override {
    MelkaviTest::SetUp();
    for (const char* nom : {"titres.mlk", "data01.mlk", "lexique1.mlk", "lexique2.mlk", "lexique3.mlk", "lexique4.mlk"})
      copieLivré(QString::fromLatin1(nom));
    // Known statistics on disk and in memory, against which a word recorded by mistake would show.
    écris("stat.mlk", {"chat", " 3 "});
    litStatistiques(état());
  }
};

TEST_F(Démonstration, LesFamillesAprèsLaPrésentationEtRienDEnregistré) {
  // A stand-in for the falling words, which notes a misspelt word.
  int16_t étapeVue = -1, moduleVu = -1;
  formesExercices()[8] = [&] {
    Etat& e = état();
    étapeVue = e.NoEtape;
    moduleVu = e.NoModule;
    e.noteFaute(e.MotsModule.value(0));
    ++e.NoEtape;
  };
  // The pupil's results are compared byte for byte after the exercise, which has noted a mistake
  // on purpose.
  const QByteArray avant = read("CM1/LEA.res");
  platform::ModalScript modales;
  DémoDéta f;
  f.Load();
  EXPECT_EQ(état().EtatDémo, 1);
  // The word games stay closed until the presentation of the words has been shown.
  EXPECT_FALSE(f.fraJeuMots.Enabled());
  EXPECT_FALSE(f.lblBoutonDroit.Visible());
  f.lblTxPrésent_Click();
  EXPECT_EQ(modales.shownModal, QStringList{"PrésenteMots"});
  EXPECT_TRUE(f.fraJeuMots.Enabled());
  EXPECT_TRUE(f.lblBoutonDroit.Visible());
  ASSERT_EQ(QString::fromUtf8(f.lignes(1).at(0).nom), " Chute des mots");
  EXPECT_EQ(f.lstExEcrire.List(0), " Chute des mots");
  // Plays row 0 of the list whose name was checked just above. The step seen is 8 and entry 8 of
  // ListeJeux is 8, so here step number and kind are the same.
  f.ouvre(1, 0);
  EXPECT_EQ(étapeVue, 8);
  EXPECT_EQ(moduleVu, 0);
  EXPECT_EQ(état().ListeJeux[8], 8);
  EXPECT_EQ(état().EtatDémo, 1);
  EXPECT_TRUE(état().FautesElève.isEmpty());
  EXPECT_EQ(read("CM1/LEA.res"), avant);
  EXPECT_EQ(texte("stat.mlk"), "chat\r\n 3 \r\n");

  // The row is searched by name because its position depends on which forms are registered; if it
  // is not offered, the description is not checked.
  int ecrire = -1;
  for (int i = 0; i < f.lignes(2).size(); ++i)
    if (QString::fromUtf8(f.lignes(2)[i].nom) == " Ecrire mots")
      ecrire = i;
  if (ecrire >= 0) {
    f.but(2, ecrire);
    EXPECT_EQ(titles().last(), " Ecrire mots - ECRIRE DES MOTS");
    EXPECT_EQ(texts().last(), "Il s'agit d'écrire le mot manquant dans une phrase.\nUne aide sous forme d'une "
                              "définition est accessible.\nEn cas d'échec, on peut demander autant de lettres que "
                              "l'on veut.");
  }
  // Leaving the form ends the demonstration state that loading it had set.
  f.picRetour_Click();
  EXPECT_EQ(état().EtatDémo, 0);
}

// Only the exercises whose form is in the course are offered.
TEST_F(Démonstration, SeulesLesFormesPrésentes) {
  // Set before Load, which fills the lists from this table. Empty functions are enough, as the
  // test opens no exercise.
  formesExercices() = {{5, [] {}}, {21, [] {}}};
  DémoDéta f;
  f.Load();
  EXPECT_EQ(f.lstExLett.ListCount(), 0);
  ASSERT_EQ(f.lstJeuxMots.ListCount(), 1);
  ASSERT_EQ(f.lstPh.ListCount(), 1);
  EXPECT_EQ(f.lstPh.List(0), " Mot commun");
  EXPECT_EQ(f.lblConsigne.Caption(),
            "Un module étudie entre 30 et 40 mots selon le niveau choisi.\nLa plupart des mots étudiés sont présentés "
            "dans un petit texte appelé TEXTE DE PRÉSENTATION.\nEnsuite viendront des exercices variés qui "
            "permettront à l'élève d'observer, de mémoriser la graphie ET le sens des mots, ce qui fait que Melkavi "
            "est aussi un logiciel d'acquisition du vocabulaire de base.");
  // Shows the description of row 0 in group 3, the list that holds " Mot commun", without playing
  // it.
  f.but(3, 0);
  EXPECT_EQ(titles().last(), " Mot commun - REPERER UN MOT");
}

} // namespace
} // namespace melkavi::test
