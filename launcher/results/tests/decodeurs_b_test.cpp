// The decoders of the newer programs, in the teacher's viewer and in the
// pupil's form, and those of the phonetic-decoding, crossword and revision
// programs. Data files are written in each test's own suite folder.
#include "results/decoders/celdoran_vosquil.h"
#include "results/decoders/duzaze.h"
#include "results/decoders/glimoray.h"
#include "results/decoders/kamblet.h"
#include "results/decoders/ostrevi_astrulo_hulmeri.h"
#include "results/decoders/radozed.h"
#include "results/decoders/registre.h"
#include "results/decoders/ustreni_pelintar_zarurora.h"
#include "results/decoders/vt2.h"
#include "results/decoders/zirovane.h"
#include "results/decoders/zovurazer_nivatrel_brisvane.h"
#include "results/resultvt2.h"
#include "results/visionneur.h"
#include "results_fixture.h"
#include "items/histoires.h"
#include "paramname.h"

#include <memory>

namespace vantelo::resultats::test {
namespace {

using platform::FileError;
using platform::FileErrorKind;

// Every expected text is built with CR LF, and the tests also split decoded text on it, so a
// decoder that wrote a bare LF would fail both kinds of check.
const QString FL = QStringLiteral("\r\n");
const QString T = QStringLiteral("\t");
// 65 underscores close the teacher's blocks. The 65 hyphens below close the Pelintar block and
// precede the Ustreni block in the pupil's text.
const QString kSouligné(65, u'_');
const QString kTirets(65, u'-');
// The word-class table pads its cells with this character and not with blanks, so expected cells
// must go through cellule().
const QChar kInsécable(0x00A0);

// The separator goes between entries only. A trailing "" is therefore what gives a text its final
// CR LF, and each leading "" is one blank line: {"a", ""} yields "a" followed by CR LF.
QString lignes(const QStringList& l) { return l.join(FL); }
// Most items hold one letter per exercise, and A stands for one not begun. A(16) is thus sixteen
// untouched exercises, used to bring an item to its full length.
QString A(int n) { return QString(n, u'A'); }
QString fois(int n, QChar c) { return QString(n, c); }

// The lines of the pupil's form, in order.
enum LigneVT2 : int {
  // Values start at 0 and serve both as the line number given to RegistreVT2 and as the list index
  // set on the form. A new line must take the same place here and in kLégendes.
  Duzaze,
  Kamblet,
  Glimoray,
  NatureDesMots,
  Brisvane,
  Zirovane,
  Zovurazer,
  Nivatrel,
  Ostrevi,
  Astrulo,
  Hulmeri,
  Celdoran,
  Vosquil,
  Lustracor,
};

// One caption per LigneVT2 value, in the same order; the form is built from this list. A caption
// added or moved here alone would shift every later line away from its decoder.
const QStringList kLégendes{"Duzaze",           "Kamblet",      "Glimoray", "Nature des mots", "Brisvane",
                            "Zirovane lettres", "La zovurazer", "Nivatrel", "Ostrevi",         "Astrulo",
                            "Hulmeri",          "Celdoran",     "Vosquil",  "Lustracor"};

// What a pupil who has not worked reads, with the program's line.
QString sansTravail(const QString& programme, const QString& ligne = "     Tu n'as pas encore travaillé") {
  // There is no CR LF after the last line. The second parameter exists because Celdoran and
  // Vosquil write the sentence with a trailing blank.
  return lignes({"", "", "LEA,", "", ligne, "", programme});
}

// Fixture shared by both sides. décode() runs a teacher's decoder on t and returns its block,
// while pupille() runs the registered decoder of a line on the form and returns the text shown.
// Derived fixtures add the data files their programs read.
class DécodeursB : public RésultatsTest {
protected:
  // The base set-up comes first because the module settings and paths below rest on it. The
  // launcher folder has to exist on disk before HistoiresPupille writes the story texts into it.
  void SetUp() override {
    RésultatsTest::SetUp();
    module().NomElv = "LEA";
    module().DossierClasse = classe("CM1");
    module().DossierLanceur = chemin("lanceur");
    QDir(dir_.path()).mkpath("lanceur");
  }
  // The form is destroyed before the base fixture is taken down, so it never outlives the module
  // settings and message boxes it works with.
  void TearDown() override {
    f_.reset();
    RésultatsTest::TearDown();
  }

  // A data file of a program, in the install folder unless a folder is
  // given, as the programs write it.
  void fichier(const QString& nom, const QStringList& contenu, const QString& dossier = {}) {
    // The local variable hides the inherited chemin() function, hence the explicit this-> in the
    // call.
    const QString chemin = dossier.isEmpty() ? this->chemin(nom) : QDir(dossier).filePath(nom);
    // The last line is ended as well, so a reader that counts ended lines sees all of them. The
    // text is converted to Windows-1252, which has the accents and the £ used as a mark.
    écrit(chemin, platform::toCp1252(contenu.join(FL) + FL));
  }

  // LEA's results file, its sections as given (a key may come twice).
  void résultats(const Sections& sections) {
    // A section takes three lines: the mark RESULT£, the key, then the item. The sections are
    // written in the order given and repeated keys are kept, which lets tests tell a decoder that
    // reads the first one from a decoder that reads the last.
    QString texte;
    for (const auto& [clé, item] : sections)
      texte += "RESULT£" + FL + clé + FL + item + FL;
    écrit(classe("CM1") + "\\LEA.res", platform::toCp1252(texte));
  }

  // The key passed is always CLE, so a title such as "USTRENI     " found in t can only come from
  // the decoder itself. Successive calls in one test add to the same t, and index 1 stays the
  // first section counted.
  QString décode(const Décodeur& d, const QString& item) {
    return d.Bilan({QStringLiteral("LEA"), QStringLiteral("CLE"), item}, t);
  }

  // Made and shown on first use, then kept until TearDown. Text, font size and item therefore
  // carry over from one pupille() call to the next in a test, which several tests rely on to see
  // what a decoder leaves alone.
  RésultVT2& vt2() {
    if (!f_) {
      f_ = std::make_unique<RésultVT2>(kLégendes);
      f_->Show();
    }
    return *f_;
  }
  // The pupil's text of a line for an item, decoded by the suite's decoder.
  QString pupille(int ligne, const QString& item) {
    // The item is put straight into the form, without a click on the list. If the decoder fails,
    // the string returned is whatever the text box then holds, possibly the text of an earlier
    // call.
    RésultVT2& f = vt2();
    f.DonnéesVT2 = item;
    const DécodeurVT2* d = RegistreVT2::suite().décodeur(ligne);
    // EXPECT and not ASSERT, since the fatal macros can only be used in a function returning void.
    // The test on d then avoids a call through null.
    EXPECT_NE(d, nullptr);
    if (d)
      d->Bilan(f);
    return f.txtRésVT2.Text();
  }
  double taille() { return vt2().txtRésVT2.FontSize(); }
  // Height of a text box stretched from its own top down to the bottom of its frame. Decoders with
  // long lists are expected to leave the box at this height.
  double hauteurAgrandie() { return vt2().fraRésVT2.Height() - vt2().txtRésVT2.Top(); }
  void attendsBoîte(const QString& texte, int style, const QString& titre = {}) {
    // Exactly one box may have been shown since the last clearShown(), so a test that expects a
    // second message must clear the first. A failure here leaves only this helper, and the calling
    // test goes on.
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().last().text, texte);
    EXPECT_EQ(boxes().last().style, style);
    EXPECT_EQ(boxes().last().title, titre);
  }
  void attendsErreur(const QString& programme) {
    attendsBoîte("Résultats de " + programme + " impossibles à utiliser.", platform::vbCritical, "ERREUR");
  }

  // What the teacher's decoders fill in. Titles and summaries are counted from 1: with nothing
  // recorded NbEx is 0 while TitresEx already has one entry.
  TravailRésultats t;
  // Null until vt2() is first called, so tests of the teacher's side alone never create a form.
  std::unique_ptr<RésultVT2> f_;
};

// ---- plugging in -----------------------------------------------------------------------------

TEST(InscriptionB, EveryKeyAndEveryLineOfTheNewerProgramsHasItsDecoder) {
  // Keys are given with their exact case, IvrosaZozodu being the mixed one. They are the keys
  // found in results files, so one missing from the registry would leave its sections without a
  // decoder.
  for (const char* clé :
       {"USTRENI", "PELINTAR", "ZARURORA", "IvrosaZozodu", "KAMBLET", "DRUMELOGLIMORAY", "FALBETO212", "PHTRAV",
        "PHTX", "FALBETOTTLIRE", "VAZURIZOSTREVI", "ASTRULO", "HULMERI", "CELDORAN", "VOSQUIL"})
    EXPECT_NE(RegistreDécodeurs::suite().décodeur(QString::fromLatin1(clé)), nullptr) << clé;
  // The loop relies on the enum being contiguous. Lustracor, the last line, is left out because it
  // has a caption but no decoder in the registry.
  for (int ligne = Duzaze; ligne <= Vosquil; ++ligne)
    EXPECT_NE(RegistreVT2::suite().décodeur(ligne), nullptr) << ligne;
  EXPECT_EQ(RegistreVT2::suite().décodeur(Lustracor), nullptr);
}

// ---- phonetic decoding, crosswords, revisions ----------------------------------------------

struct CasUstreni {
  const char* nom;
  // The first letter is B when a text is under way, the second gives its number (A is 1), and the
  // marks of the texts start at the fourth. "BCABAAAB" thus reads text 3 begun, texts 1 and 5
  // decoded.
  QString item;
  QString bloc;
  QString bilan;
  // GoogleTest finds this by argument-dependent lookup and prints the case's short name instead of
  // its content.
  friend void PrintTo(const CasUstreni& c, std::ostream* os) { *os << c.nom; }
};
class Ustreni : public DécodeursB, public testing::WithParamInterface<CasUstreni> {};
TEST_P(Ustreni, NamesTheTextUnderWayAndTheTextsDecoded) {
  EXPECT_EQ(décode(BilanUstreni(), GetParam().item), GetParam().bloc);
  // Titles are mostly padded with blanks to 12 characters, here 7 letters and 5 blanks. HULMERI,
  // CELDORAN and VOSQUIL come without padding, and FALBETOTTLIRE has 13 letters, so the expected
  // strings must keep their exact blanks.
  EXPECT_EQ(t.TitresEx[1], "USTRENI     ");
  EXPECT_EQ(t.BilansEx[1], GetParam().bilan);
  // The summary is also added to the pupil's running list, after six blanks and a colon and with
  // its own line end.
  EXPECT_EQ(t.BilansElève, "      : " + GetParam().bilan + FL);
}
// Each number brings its own leading blank, so the result is set directly after the colon:
// nombres(1, 3) is " 1 2 3".
QString nombres(int de, int à) {
  QString s;
  for (int k = de; k <= à; ++k)
    s += " " + QString::number(k);
  return s;
}
// "premierTexteEtTous" has 35 marks after the three leading letters and still counts 32, so marks
// past the last text are ignored. "court" has only 7, and the texts without a mark count as not
// decoded.
INSTANTIATE_TEST_SUITE_P(
    Items, Ustreni,
    testing::Values(CasUstreni{"enCours", "BCABAAAB" + A(40),
                               lignes({"", "", "  USTRENI    - Le texte No  3 est commencé.", "",
                                       T + "Textes entièrement décodés : 1 5", kSouligné}),
                               "Nombre de textes décodés : 2 sur 32"},
                    CasUstreni{"rien", A(40),
                               lignes({"", "", "  USTRENI  " + T + "Aucun texte en cours de décodage.",
                                       T + "Textes entièrement décodés : aucun", kSouligné}),
                               "Nombre de textes décodés : 0 sur 32"},
                    CasUstreni{"premierTexteEtTous", "BAA" + fois(32, u'B') + "BBB",
                               lignes({"", "", "  USTRENI    - Le texte No  1 est commencé.", "",
                                       T + "Textes entièrement décodés :" + nombres(1, 32), kSouligné}),
                               "Nombre de textes décodés : 32 sur 32"},
                    CasUstreni{"court", "AAABBBBBBB",
                               lignes({"", "", "  USTRENI  " + T + "Aucun texte en cours de décodage.",
                                       T + "Textes entièrement décodés :" + nombres(1, 7), kSouligné}),
                               "Nombre de textes décodés : 7 sur 32"}),
    testing_support::ParamName());

TEST_F(DécodeursB, UstreniPutsARuleOfHyphensBeforeItsBlockInThePupilsTextOnly) {
  Visionneur v;
  v.AnalyseSection("LEA", "USTRENI", A(40));
  // Two line ends and the rule come first; the blank lines that open the block itself separate it
  // from the rule.
  EXPECT_EQ(v.travail.TexteElève, FL + FL + kTirets + v.travail.BlocEx);
  EXPECT_FALSE(v.travail.BlocEx.contains(kTirets));
}

// "B" announces a text under way but stops before the letter giving its number. The decoder
// throws, whereas the viewer absorbs the failure and must not leave the rule of hyphens behind
// without a block under it.
TEST_F(DécodeursB, AnUstreniItemWithATextUnderWayButNoNumberCannotBeRead) {
  for (const char* item : {"", "B"}) {
    EXPECT_THROW(décode(BilanUstreni(), QString::fromLatin1(item)), ÉchecDécodage) << item;
    Visionneur v;
    v.AnalyseSection("LEA", "USTRENI", QString::fromLatin1(item));
    EXPECT_FALSE(v.travail.TexteElève.contains(kTirets)) << item;
  }
}

struct CasPelintar {
  // One letter per grid: B is filled, C put in order, D both, and another letter neither. "ABCD"
  // gives 2 filled (B, D) and 2 in order (C, D), but 3 grids done, as D is counted once.
  const char* item;
  int remplies;
  // The wording goes with the number: singular for 0 and 1, plural from 2.
  const char* grillesRemplies;
  int enOrdre;
  const char* grillesEnOrdre;
  const char* bilan;
  friend void PrintTo(const CasPelintar& c, std::ostream* os) { *os << '"' << c.item << '"'; }
};
class Pelintar : public DécodeursB, public testing::WithParamInterface<CasPelintar> {};
TEST_P(Pelintar, CountsTheGridsFilledAndPutInOrder) {
  const CasPelintar& c = GetParam();
  const QString item = QString::fromLatin1(c.item);
  const QString bloc = décode(BilanPelintar(), item);
  // The total is the length of the item and not a fixed number of grids, so the empty item reads
  // "sur 0".
  EXPECT_EQ(bloc, lignes({"", "", " Pelintar ", T, "",
                          T + " " + QString::number(c.remplies) + QString::fromUtf8(c.grillesRemplies), "",
                          T + " " + QString::number(c.enOrdre) + QString::fromUtf8(c.grillesEnOrdre) + " sur " +
                              QString::number(item.size()) + " grilles disponibles.",
                          "", kTirets}));
  EXPECT_EQ(t.BlocEx, bloc);
  EXPECT_EQ(t.TitresEx[1], "PELINTAR    ");
  // The summary has three wordings, for no grid, a single grid and several. It counts grids with
  // any work on them, so it can be lower than the sum of the two figures in the block.
  EXPECT_EQ(t.BilansEx[1], QString::fromUtf8(c.bilan));
}
INSTANTIATE_TEST_SUITE_P(
    Items, Pelintar,
    testing::Values(CasPelintar{"ABCD", 2, " grilles remplies,", 2, " grilles remises en ordre",
                                "3 grilles sur 4 ont été faites."},
                    CasPelintar{"", 0, " grille remplie,", 0, " grille remise en ordre",
                                "Aucune grille n'a été faite."},
                    CasPelintar{"ABA", 1, " grille remplie,", 0, " grille remise en ordre",
                                "Une seule grille sur 3 a été faite."},
                    CasPelintar{"DD", 2, " grilles remplies,", 2, " grilles remises en ordre",
                                "2 grilles sur 2 ont été faites."},
                    CasPelintar{"CxC", 0, " grille remplie,", 2, " grilles remises en ordre",
                                "2 grilles sur 3 ont été faites."}),
    testing_support::ParamName());

TEST_F(DécodeursB, TheRevisionBuilderSendsTheReaderToItsOwnProgramAndCountsNothing) {
  // A known value beforehand, so that anything added to the pupil's list would show.
  t.BilansElève = "avant";
  for (const char* item : {"", "AZERTY"}) {
    EXPECT_EQ(décode(BilanDoriruzi(), QString::fromLatin1(item)),
              lignes({"", "", "  ZARURORA    -  ", "",
                      "     Les résultats de <Vezuvevo> sont trop longs pour être affichés ici.", "",
                      "     Vous les trouverez dans le logiciel <Vezuvevo>, dans la zone", "",
                      "     qui vous est réservée.", kSouligné}));
  }
  // The block is returned without a slot being taken: NbEx stays 0 and TitresEx keeps only its
  // unused entry at index 0.
  EXPECT_EQ(t.NbEx, 0);
  EXPECT_EQ(t.TitresEx.size(), 1);
  EXPECT_EQ(t.BilansElève, "avant");
}

// ---- times tables ----------------------------------------------------------------------------

struct CasDuzaze {
  // D marks a stage reached. In "DDDA..." the first A is the fourth letter, so the stage is 3.
  // When no such stage is found, as in "DDDD" or the empty item, the block shows no number at all
  // and the summary says 0.
  QString item;
  QString ligne;
  const char* bilan;
  friend void PrintTo(const CasDuzaze& c, std::ostream* os) { *os << '"' << c.item.toStdString() << '"'; }
};
class DuzazeMaître : public DécodeursB, public testing::WithParamInterface<CasDuzaze> {};
TEST_P(DuzazeMaître, GivesTheStageBeforeTheFirstOneNotReached) {
  EXPECT_EQ(décode(BilanIvrosaZozodu(), GetParam().item),
            lignes({"", "", "  IVROSA  -  Duzaze de division", "",
                    T + "   Dernière étape atteinte : No " + GetParam().ligne, kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "IVROSAZOZODU");
  EXPECT_EQ(t.BilansEx[1], QString::fromLatin1(GetParam().bilan));
}
INSTANTIATE_TEST_SUITE_P(Items, DuzazeMaître,
                         testing::Values(CasDuzaze{"DDDA" + A(16), " 3 sur 20.",
                                                   "Etape atteinte : No 3 sur 20"},
                                         CasDuzaze{A(20), " 0 sur 20.", "Etape atteinte : No 0 sur 20"},
                                         CasDuzaze{"", "", "Etape atteinte : No 0 sur 20"},
                                         CasDuzaze{"DDDD", "", "Etape atteinte : No 0 sur 20"}),
                         testing_support::ParamName());

// The pupil's line of a stage: its 23-character name and its state.
QString étape(const char* nom, const char* état) {
  // The padding counts characters after the UTF-8 text is decoded, so an accent takes one column.
  // leftJustified() does not cut a name longer than 23.
  return QString::fromUtf8(nom).leftJustified(23) + QString::fromUtf8(état);
}

TEST_F(DécodeursB, ThePupilReadsTheStateOfEachStageByName) {
  // A size different from the form's own, so that the decoder's return to TailleTexteVT2 can be
  // seen.
  vt2().txtRésVT2.setFontSize(12);
  // D, C, B and A have fixed wordings, and letters after D give a round, so E is round 2. The item
  // has 20 letters but only 11 stages are named, and the rest are not shown.
  EXPECT_EQ(pupille(Duzaze, "DDCBE" + A(15)),
            lignes({"      Duzaze - Résultats de LEA", fois(50, u'='), "", "", étape("Présentation", "fait"),
                    étape("Les exclus", "fait"), étape("La cour du roi 24", "à refaire"),
                    étape("Les gardes du 5", "à continuer"), étape("Les cousins du 9", "Manche No 2/6"),
                    étape("Les carrés", "pas fait"), étape("Le roi et la reine", "pas fait"),
                    étape("Les courtisans", "pas fait"), étape("Jeux à la cour", "pas fait"),
                    étape("Divisions de pros", "pas fait"), étape("La fin", "pas fait"), ""}));
  EXPECT_EQ(taille(), vt2().TailleTexteVT2);
}

TEST_F(DécodeursB, TheNinthStageCountsGamesOfSixteen) {
  // The number is the letter's rank counted from D as 1: F is 3, J is 7, S is 16. It is out of 6
  // for the eighth stage and out of 16 for the ninth to the eleventh.
  const QStringList l = pupille(Duzaze, "AAAAAAAFFSJ").split(FL);
  // Four lines come before the stages, so stage k is at index k + 3.
  EXPECT_EQ(l[11], étape("Les courtisans", "Manche No 3/6"));
  EXPECT_EQ(l[12], étape("Jeux à la cour", "Jeu No 3/16"));
  EXPECT_EQ(l[13], étape("Divisions de pros", "Jeu No 16/16"));
  EXPECT_EQ(l[14], étape("La fin", "Jeu No 7/16"));
  EXPECT_EQ(pupille(Duzaze, "AAAAAAAAI").split(FL)[12], étape("Jeux à la cour", "Jeu No 6/16"));
}

TEST_F(DécodeursB, AStageWithoutLetterIsNotDoneAndAnUnknownLetterHasNoState) {
  // The lowercase e has no wording, so its line keeps the padded name with nothing after it.
  // Stages beyond the end of the item read like the letter A.
  const QStringList l = pupille(Duzaze, "eD").split(FL);
  EXPECT_EQ(l[4], étape("Présentation", ""));
  EXPECT_EQ(l[5], étape("Les exclus", "fait"));
  EXPECT_EQ(l[14], étape("La fin", "pas fait"));
}

// An item made only of A is treated like an empty one. The layout differs from sansTravail():
// there are no blank lines before the name, and there is one line end after the sentence.
TEST_F(DécodeursB, APupilWhoHasNotWorkedOnTheTimesTablesIsToldSo) {
  for (const QString& item : {A(20), QString()})
    EXPECT_EQ(pupille(Duzaze, item), lignes({"LEA,", "", "     Tu n'as pas encore travaillé", "",
                                             "     sur les tables de division/multiplication.", "", ""}));
}

// ---- mini problems ---------------------------------------------------------------------------

// The head of a module in the teacher's block.
QString titreDeModule(const char* titre) {
  // Both rules and the title start with a tab. The upper rule has 19 signs and the lower one 20,
  // so the two must not be replaced by one shared string.
  return T + fois(19, u'=') + FL + T + titre + FL + T + fois(20, u'-') + FL;
}

class KambletB : public DécodeursB {
protected:
  // Writes two modules of eight problems. "£$" opens a module and "$" a problem code, followed by
  // the lines of its wording. Letters 1 to 8 of an item then belong to K01 to K08, and letters 9
  // to 16 to M01 to M08.
  void SetUp() override {
    DécodeursB::SetUp();
    QStringList données{"Problèmes de Kamblet", "£$Les partages"};
    for (int i = 1; i <= 8; ++i)
      données << QStringLiteral("$K0%1").arg(i) << "Un énoncé"
              << "=42";
    données << "£$Les mesures";
    for (int i = 1; i <= 8; ++i)
      données << QStringLiteral("$M0%1").arg(i) << "Un autre énoncé";
    fichier(kDonnéesKamblet, données);
  }
  static QString tête() { return lignes({"", "", "  KAMBLET : version douce de SARVIN", "", ""}); }
};

struct CasKamblet {
  const char* nom;
  // Whatever stands before § is skipped, and without § the item is read from its start. Each o is
  // a problem done: in "oAAAAAAAo" the first letter is K01 and the ninth M01.
  QString item;
  // Only modules with a problem done appear, and a fifth code starts a new line. The total of 104
  // in the summary is fixed and does not follow the 16 problems of the data file.
  QString modules;
  const char* bilan;
  friend void PrintTo(const CasKamblet& c, std::ostream* os) { *os << c.nom; }
};
class KambletMaître : public KambletB, public testing::WithParamInterface<CasKamblet> {};
TEST_P(KambletMaître, ListsTheDoneProblemsOfEachModuleFourToALine) {
  EXPECT_EQ(décode(BilanKamblet(), GetParam().item), tête() + GetParam().modules + FL + kSouligné);
  EXPECT_EQ(t.TitresEx[1], "KAMBLET     ");
  EXPECT_EQ(t.BilansEx[1], QString::fromUtf8(GetParam().bilan));
}
INSTANTIATE_TEST_SUITE_P(Items, KambletMaître,
                         testing::Values(CasKamblet{"deuxDuPremier", "état 3§oAoAAAAA" + A(8),
                                                    titreDeModule("LES PARTAGES") + T + "K01-K03-" + FL,
                                                    "Nbre de problèmes faits : 2 sur 104"},
                                         CasKamblet{"sixDuSecond", "x§" + A(8) + "ooooooAA",
                                                    titreDeModule("LES MESURES") + T + "M01-M02-M03-M04-" + FL +
                                                        T + "M05-M06-" + FL,
                                                    "Nbre de problèmes faits : 6 sur 104"},
                                         CasKamblet{"neuf", "§NNN", "", "Nbre de problèmes faits : 0 sur 104"},
                                         CasKamblet{"sansSéparateur", "oAAAAAAAo",
                                                    titreDeModule("LES PARTAGES") + T + "K01-" + FL +
                                                        titreDeModule("LES MESURES") + T + "M01-" + FL,
                                                    "Nbre de problèmes faits : 2 sur 104"}),
                         testing_support::ParamName());

TEST_F(KambletB, ThePupilSeesEveryModuleWithTheCodesDone) {
  // Unlike the teacher's block, the pupil's text gives a heading to modules without any problem
  // done. Their line of codes is then empty, as the case with sixteen N shows between the two
  // headings.
  EXPECT_EQ(pupille(Kamblet, "état 3§oAoAAAAA" + A(8)),
            lignes({"Kamblet - Résultats de LEA", "", fois(19, u'='), "LES PARTAGES", fois(20, u'-'),
                    "K01 - K03 - ", fois(19, u'='), "LES MESURES", fois(20, u'-'), ""}));
  // This long list is shown 4 points below the form's own size and in a box stretched to its
  // frame.
  EXPECT_EQ(taille(), vt2().TailleTexteVT2 - 4);
  EXPECT_EQ(vt2().txtRésVT2.Height(), hauteurAgrandie());
  EXPECT_EQ(pupille(Kamblet, "§" + fois(16, u'N')),
            lignes({"Kamblet - Résultats de LEA", "", fois(19, u'='), "LES PARTAGES", fois(20, u'-'), "",
                    fois(19, u'='), "LES MESURES", fois(20, u'-'), ""}));
  EXPECT_EQ(pupille(Kamblet, ""), sansTravail("     sur < Kamblet >."));
}

TEST_F(DécodeursB, WithoutTheMiniProblemsDataFile) {
  // Caught by hand and not with EXPECT_THROW, because the kind of file error is checked too.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    décode(BilanKamblet(), "§o");
    ADD_FAILURE() << "décodé";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
  }
  vt2().txtRésVT2.setText("avant");
  // On the pupil's side the missing file becomes a message box and the earlier text stays. The
  // reduced font size is in place all the same.
  EXPECT_EQ(pupille(Kamblet, "§o"), "avant");
  attendsErreur("<Kamblet>");
  EXPECT_EQ(taille(), vt2().TailleTexteVT2 - 4);
}

// ---- ideogram operations ---------------------------------------------------------------------

QString niveau(int n, int faites) {
  return "        > Niveau  " + QString::number(n) + " : " + QString::number(faites) + " sur 25";
}

struct CasGlimoray {
  // The text before § is the count of the normal progression. After it come 25 letters per level,
  // each o being an operation done. The first case splits into 7 o and 18 A, 25 o, 25 A, then 2 o,
  // giving 7, 25, 0 and 2.
  QString item;
  // Copied into the text as it stands, without becoming a number: an empty count leaves two blanks
  // before "sur 100".
  const char* tête;
  std::array<int, 4> niveaux;
  friend void PrintTo(const CasGlimoray& c, std::ostream* os) { *os << c.item.toStdString(); }
};
class GlimorayB : public DécodeursB, public testing::WithParamInterface<CasGlimoray> {};
TEST_P(GlimorayB, GivesTheNormalProgressionAndEachLevel) {
  const CasGlimoray& c = GetParam();
  const QString progression = QStringLiteral("         Nombre d'opérations faites : ") + c.tête + " sur 100";
  EXPECT_EQ(décode(BilanDrumeloGlimoray(), c.item),
            lignes({"", "    GLIMORAY", "", "    Progression normale : ", progression, fois(60, u'='),
                    "     Opérations faites par niveau :", niveau(1, c.niveaux[0]), niveau(2, c.niveaux[1]),
                    niveau(3, c.niveaux[2]), niveau(4, c.niveaux[3]), "", kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "Glimoray    ");
  EXPECT_EQ(t.BilansEx[1], QStringLiteral("Progression normale : opérations faites : ") + c.tête + " sur 100.");

  const QString égales = fois(50, u'=');
  EXPECT_EQ(pupille(Glimoray, c.item),
            lignes({" Glimoray  -  Résultats de LEA", égales, "    Progression normale : ", progression, égales,
                    "     Opérations faites par niveau :", niveau(1, c.niveaux[0]), niveau(2, c.niveaux[1]),
                    niveau(3, c.niveaux[2]), niveau(4, c.niveaux[3]), égales, ""}));
  // The decoder leaves in the form only the letters after §, at most 100. Of the 104 letters in
  // the second case, the last four are dropped, which also keeps the fourth level at 25.
  EXPECT_EQ(vt2().DonnéesVT2, c.item.mid(c.item.indexOf(u'§') + 1, 100));
}
INSTANTIATE_TEST_SUITE_P(Items, GlimorayB,
                         testing::Values(CasGlimoray{"37§" + fois(7, u'o') + A(18) + fois(25, u'o') + A(25) +
                                                         "oo",
                                                     "37",
                                                     {7, 25, 0, 2}},
                                         CasGlimoray{"§" + fois(104, u'o'), "", {25, 25, 25, 25}},
                                         CasGlimoray{"5§" + fois(30, u'o'), "5", {25, 5, 0, 0}}),
                         testing_support::ParamName());

TEST_F(DécodeursB, AGlimorayItemWithoutSeparator) {
  // The teacher's decoder throws as soon as § is missing. The pupil's one first treats an empty
  // item, or one of A only, as no work and shows no box; "12oo" does get the error box, and the
  // text still reads the same.
  EXPECT_THROW(décode(BilanDrumeloGlimoray(), A(30)), ÉchecDécodage);
  vt2().txtRésVT2.setFontSize(12);
  EXPECT_EQ(pupille(Glimoray, A(30)), sansTravail("     sur < de Glimoray >."));
  EXPECT_EQ(pupille(Glimoray, ""), sansTravail("     sur < de Glimoray >."));
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(pupille(Glimoray, "12oo"), sansTravail("     sur < de Glimoray >."));
  attendsErreur("<Glimoray>");
  EXPECT_EQ(taille(), vt2().TailleTexteVT2);
}

// ---- word classes ----------------------------------------------------------------------------

const QString kSéparation = "--------------!-----------------------!-----------------------!";
const QString kEnTête = "      MOTS    !   RADOZED A TROUVER   !   REPONSES DE L'ELEVE !";
const QString kFermeture = "==============!=======================!=======================!";

// The text must not be longer than the cell. Longer words have to be cut first, as with
// "anticonstitutionnellement", which the table shows as its first 14 characters, "anticonstituti".
QString cellule(const QString& texte, int largeur) {
  return texte + QString(largeur - texte.size(), kInsécable);
}

// Each field is ended by £. After the date, text, level, number to find and moves played, the
// seventh field is the number of rows, then each row takes three fields: the word, the expected
// class and the pupil's answer.
const QString kEnregistrements[] = {
    "12/03/2024£Le chat£niveau 2£3£5£x£2£mangeait£verbe£verbe£anticonstitutionnellement£adverbe££",
    "13/03/2024£La pluie£niveau 1£4£4£x£0£",
    "14/03/2024£Le vent£niveau 3£2£3£x£deux£mot£nom£nom£après",
};
// A count of 0 gives "TOUT JUSTE", while the unreadable count "deux" gives neither rows nor that
// line. Constants of one source file are initialised in order of definition, so this one has to
// stay below FL and the table lines it uses.
const QString kTexteRadozed =
    "NATURE DES MOTS  - Résultats de LEA" + FL + fois(62, u'=') + FL +
    lignes({"Travail du 12/03/2024   texte : Le chat   niveau 2",
            "",
            "Nombre de radozed à trouver : 3   Nombre de coups joués : 5",
            kSéparation,
            kEnTête,
            kSéparation,
            cellule("mangeait", 14) + "!" + cellule("verbe", 23) + "!" + cellule("verbe", 23) + "!",
            "anticonstituti!" + cellule("adverbe", 23) + "!" + cellule("", 23) + "!",
            kFermeture,
            "",
            "Travail du 13/03/2024   texte : La pluie   niveau 1",
            "",
            "Nombre de radozed à trouver : 4   Nombre de coups joués : 4",
            kSéparation,
            kEnTête,
            kSéparation,
            "                    TOUT JUSTE ",
            kFermeture,
            "",
            "Travail du 14/03/2024   texte : Le vent   niveau 3",
            "",
            "Nombre de radozed à trouver : 2   Nombre de coups joués : 3",
            kSéparation,
            kEnTête,
            kSéparation,
            kFermeture,
            ""});

TEST_F(DécodeursB, EachWordClassRecordGivesItsLinesAndTable) {
  // The heading has no line end here because each record starts with one. Since a record also
  // finishes with one, two records in a row are separated by a blank line.
  QString texte = "NATURE DES MOTS  - Résultats de LEA" + FL + fois(62, u'=');
  for (const QString& e : kEnregistrements)
    AjouteTravailRadozed(vt2(), texte, e);
  EXPECT_EQ(texte, kTexteRadozed);
  // Checks the alignment of the whole table, cut words and empty answers included.
  for (const QString& ligne : texte.split(FL)) {
    if (ligne.contains(u'!')) {
      EXPECT_EQ(ligne.size(), 63) << ligne.toStdString();
    }
  }
  // The list box serves as a work area for the fields. The first record had 13, so a count of 10
  // shows that it is emptied between records. "après" is not among them, as no £ ends it.
  EXPECT_EQ(vt2().lstBidon.ListCount(), 10); // the last record's fields
  EXPECT_EQ(vt2().lstBidon.List(9), "nom");
}

TEST_F(DécodeursB, ARecordOfFewFieldsGivesTheLinesItsCountReaches) {
  QString un, deux;
  // With one field only the first line is written, its missing parts left blank. With two, the
  // text goes on to the table's heading, but without a row count there is neither a row nor a
  // closing line.
  AjouteTravailRadozed(vt2(), un, "12/03/2024£");
  EXPECT_EQ(un, FL + "Travail du 12/03/2024   texte :    " + FL + FL);
  AjouteTravailRadozed(vt2(), deux, "12/03/2024£Le chat£");
  EXPECT_EQ(deux, lignes({"", "Travail du 12/03/2024   texte : Le chat   ", "",
                          "Nombre de radozed à trouver :    Nombre de coups joués : ", kSéparation, kEnTête,
                          kSéparation, ""}));
  // A count beyond the record's fields adds only the rows it holds.
  QString trois;
  // The stated count is 99999 but only one group of three fields follows. The loop must stop at
  // the fields present and still write the closing line.
  AjouteTravailRadozed(vt2(), trois, "d£t£n£3£5£x£99999£mot£nom£nom£");
  EXPECT_EQ(trois.count(cellule("mot", 14)), 1);
  EXPECT_TRUE(trois.endsWith(cellule("nom", 23) + "!" + FL + kFermeture + FL));
}

TEST_F(DécodeursB, ThePupilsWordClassFileIsReadRecordByRecord) {
  fichier("LEA.fmr", QStringList(std::begin(kEnregistrements), std::end(kEnregistrements)),
          platform::nativePath(module().DossierClasse));
  // The item is empty because this line takes its data from the pupil's own file in the class
  // folder, not from the results item.
  pupille(NatureDesMots, "");
  // The text box gives no-break spaces back as blanks.
  EXPECT_EQ(vt2().txtRésVT2.Text().replace(kInsécable, u' '), QString(kTexteRadozed).replace(kInsécable, u' '));
  EXPECT_EQ(taille(), vt2().TailleTexteVT2 - 4);
  EXPECT_EQ(vt2().lstVT2.MousePointer(), platform::vbDefault);
  EXPECT_TRUE(boxes().shown().empty());
}

// The heading is written before the file is opened, so it stays on display beside the error
// message, and the mouse pointer must still be put back.
TEST_F(DécodeursB, WithoutWordClassFileThePupilKeepsTheHeading) {
  EXPECT_EQ(pupille(NatureDesMots, ""), "NATURE DES MOTS  - Résultats de LEA" + FL + fois(62, u'='));
  attendsErreur("< Radozed >");
  EXPECT_EQ(vt2().lstVT2.MousePointer(), platform::vbDefault);
}

// ---- vanishing words -------------------------------------------------------------------------

class ZirovaneB : public DécodeursB {
protected:
  void SetUp() override {
    DécodeursB::SetUp();
    // "$" and a number open a text, and the next line is its title. The third title is longer than
    // the ten-character column in which titles are aligned.
    fichier(kTextesZirovane, {"$1", "Le loup", "Il était une fois", "$2", "La mer", "Les vagues", "$3",
                              "Un titre bien trop long", "Texte"});
  }
  static QString tête(const QString& atteint) {
    return lignes({" Zirovane lettres  -  Résultats de LEA", fois(45, u'='), "",
                   "Progression normale : texte atteint : No " + atteint, fois(45, u'='), "", ""});
  }
};

TEST_F(ZirovaneB, TheTeacherReadsTheTextReached) {
  EXPECT_EQ(décode(BilanFalbeto212(), "37§CB" + A(98)),
            lignes({"", "", "  Zirovane lettres", "", "Progression normale : texte atteint : No 37 sur 100", "",
                    kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "FALBETO212  ");
  EXPECT_EQ(t.BilansEx[1], "Dernier texte fait : No 37 sur 100.");
  // The number reached is what stands before §, so an item without that mark gives nothing to show
  // and is refused.
  EXPECT_THROW(décode(BilanFalbeto212(), "37CB"), ÉchecDécodage);
}

struct CasZirovane {
  const char* nom;
  // After §, one letter per text: C succeeded, B to do again, and no line for others such as A or
  // D. In "ABDCAC" texts 4 and 6 succeeded but the data file has only three titles, so their names
  // are ten blanks.
  QString item;
  QString atteint;
  QStringList textes;
  friend void PrintTo(const CasZirovane& c, std::ostream* os) { *os << c.nom; }
};
class ZirovanePupille : public ZirovaneB, public testing::WithParamInterface<CasZirovane> {};
TEST_P(ZirovanePupille, ListsTheTextsToDoAgainAndSucceeded) {
  QString attendu = tête(GetParam().atteint);
  for (const QString& l : GetParam().textes)
    attendu += l + FL;
  EXPECT_EQ(pupille(Zirovane, GetParam().item), attendu);
  EXPECT_EQ(vt2().txtRésVT2.Height(), hauteurAgrandie());
}
// In "centUn" the B is the 101st letter and is not listed: texts stop at 100. "titreLong" shows
// that a long title is kept whole, with one blank before the state.
INSTANTIATE_TEST_SUITE_P(
    Items, ZirovanePupille,
    testing::Values(CasZirovane{"deux", "37§CB" + A(98), "37", {"Le loup   Réussi", "La mer    A refaire"}},
                    CasZirovane{"sansTitre",
                                "5§ABDCAC",
                                "5",
                                {"La mer    A refaire", "          Réussi", "          Réussi"}},
                    CasZirovane{"titreLong", "1§AAB", "1", {"Un titre bien trop long A refaire"}},
                    CasZirovane{"centUn", "1§" + A(100) + "B", "1", {}}),
    testing_support::ParamName());

TEST_F(ZirovaneB, APupilWhoHasNotWorkedOnZirovaneOrADamagedItem) {
  vt2().txtRésVT2.setFontSize(12);
  EXPECT_EQ(pupille(Zirovane, ""), sansTravail("     sur < Zirovane lettres >."));
  // The no-work message leaves the font size as it was, here the 12 set above.
  EXPECT_EQ(taille(), 12);
  EXPECT_EQ(pupille(Zirovane, "12BC"), sansTravail("     sur < Zirovane lettres >."));
  attendsErreur("<Zirovane lettres>");
}

TEST_F(DécodeursB, WithoutZirovanesTextsThePupilIsToldTheResultsCannotBeUsed) {
  vt2().txtRésVT2.setText("avant");
  // The text put in beforehand survives, so nothing is written to the box before the titles have
  // been read.
  EXPECT_EQ(pupille(Zirovane, "3§C"), "avant");
  attendsErreur("<Zirovane lettres>");
}

// ---- story texts and flashed words -----------------------------------------------------------

struct CasHistoires {
  const char* nom;
  // One mark per text, * meaning not done; both + and x count. The total is the number of marks,
  // so "*+x*" is 2 out of 4. With the second decoder only marks before § count, and without § it
  // finds none: 0 out of 0.
  QString item;
  const char* ligne;
  const char* bilan;
  // Chooses the decoder: true for BilanPhTrav, false for BilanPhTx. It also selects the heading
  // and the title, since the two blocks are otherwise alike.
  bool traversée;
  friend void PrintTo(const CasHistoires& c, std::ostream* os) { *os << c.nom; }
};
class HistoiresMaître : public DécodeursB, public testing::WithParamInterface<CasHistoires> {};
TEST_P(HistoiresMaître, CountTheTextsDone) {
  const CasHistoires& c = GetParam();
  const QString bloc = c.traversée ? décode(BilanPhTrav(), c.item) : décode(BilanPhTx(), c.item);
  EXPECT_EQ(bloc, lignes({"", "", c.traversée ? " La Zovurazer" : "Nivatrel", "",
                          T + "   Nombre de textes faits : " + c.ligne + ".", kSouligné}));
  EXPECT_EQ(t.TitresEx[1], c.traversée ? "PHTRAVERSEE " : "PHTEXTES    ");
  EXPECT_EQ(t.BilansEx[1], QString::fromLatin1(c.bilan));
}
INSTANTIATE_TEST_SUITE_P(Items, HistoiresMaître,
                         testing::Values(CasHistoires{"aucun", fois(200, u'*'), " 0 sur  200",
                                                      "Nbre de textes faits :  0 sur  200", true},
                                         CasHistoires{"marques", "*+x*", " 2 sur  4",
                                                      "Nbre de textes faits :  2 sur  4", true},
                                         CasHistoires{"reprise", "+++" + fois(197, u'*') + "§++", " 3 sur  200",
                                                      "Nbre de textes faits :  3 sur  200", false},
                                         CasHistoires{"sansSéparateur", "+++", " 0 sur  0",
                                                      "Nbre de textes faits :  0 sur  0", false}),
                         testing_support::ParamName());

// The items as the story-text games write them: the crossing's marks alone,
// the reconstruction's followed by the sentence-construction program's "§".
TEST_F(DécodeursB, TheItemsTheStoryGamesWriteAreCounted) {
  QString traversée = items::histoires::nouveau();
  // Items are made with the functions the games use, so a change of marks there would be noticed
  // here. A text to do again counts as done for the teacher just like a finished one, and so does
  // a mark of words kept.
  items::histoires::écritMarque(traversée, 1, items::histoires::kTerminé);
  items::histoires::écritMarque(traversée, 21, items::histoires::kARefaire);
  EXPECT_EQ(décode(BilanPhTrav(), traversée),
            lignes({"", "", " La Zovurazer", "", T + "   Nombre de textes faits :  2 sur  200.", kSouligné}));
  QString reconstruction = items::histoires::nouveau() + "§";
  items::histoires::écritMarque(reconstruction, 3, items::histoires::marqueMotsGardés(4));
  EXPECT_EQ(décode(BilanPhTx(), reconstruction),
            lignes({"", "", "Nivatrel", "", T + "   Nombre de textes faits :  1 sur  200.", kSouligné}));
}

class HistoiresPupille : public DécodeursB {
protected:
  void SetUp() override {
    DécodeursB::SetUp();
    QStringList l{"Les histoires"};
    // "$£#" opens a level and "£$" a text. With 130 texts and a new level at 1, 41, 81 and 121,
    // text 50 falls in level 2.
    for (int k = 1; k <= 130; ++k) {
      if (k % 40 == 1)
        l << "$£#";
      l << QStringLiteral("£$Texte %1").arg(k) << "$Il était une fois";
    }
    l << "$£#"; // a fifth level has no place
    // These texts are read from the launcher folder, not from the install folder where the other
    // data files go.
    fichier(kTextesHistoires, l, chemin("lanceur"));
  }
};

TEST_F(HistoiresPupille, ListTheTextsDoneUnderTheLevelsReached) {
  vt2().txtRésVT2.setFontSize(12);
  // The single + is the fiftieth mark. The item goes on for 200 marks, so all four levels get a
  // heading, even those with nothing under them.
  EXPECT_EQ(pupille(Zovurazer, fois(49, u'*') + "+" + fois(150, u'*')),
            lignes({"<Zovurazer>  -  Résultats de LEA", "", "Textes entièrement faits :", "", "NIVEAU  1", "",
                    "NIVEAU  2", "     Texte 50", "", "NIVEAU  3", "", "NIVEAU  4", ""}));
  EXPECT_EQ(taille(), 12);
  // Only four marks, so only the first level is named. The pupil's list keeps the + and leaves out
  // the x, which the teacher's count includes; an item of x alone therefore reads as no text
  // finished.
  EXPECT_EQ(pupille(Zovurazer, "*+x*"),
            lignes({"<Zovurazer>  -  Résultats de LEA", "", "Textes entièrement faits :", "", "NIVEAU  1",
                    "     Texte 2", ""}));
  EXPECT_EQ(pupille(Nivatrel, "+*§00"),
            lignes({"<Nivatrel>  -  Résultats de LEA", "", "Textes entièrement faits :", "", "NIVEAU  1",
                    "     Texte 1", ""}));
  EXPECT_EQ(pupille(Zovurazer, fois(60, u'x')),
            lignes({"<Zovurazer>  -  Résultats de LEA", "", "Aucun texte n'a été terminé."}));
  EXPECT_EQ(pupille(Zovurazer, ""), sansTravail("     sur < Zovurazer >."));
  EXPECT_EQ(pupille(Nivatrel, ""), sansTravail("     sur < Nivatrel >."));
}

TEST_F(DécodeursB, WithoutTheStoryTextsThePupilIsToldTheResultsCannotBeUsed) {
  EXPECT_EQ(pupille(Nivatrel, "+"), "");
  attendsErreur("<Nivatrel>");
}

class BrisvaneB : public DécodeursB {
protected:
  void SetUp() override {
    DécodeursB::SetUp();
    // Two files, one for each side. The teacher's titles come from this one, a count followed by
    // "code,title" lines; the pupil's come from the next, where "$" opens an exercise and "£" its
    // title. The titles differ so that a mix-up would show.
    fichier(kExercicesFalbeto,
            {"4", "ANI,Les animaux", "COU,Les couleurs", "FRU,Les fruits", "MET,Les métiers"});
    fichier(kDonnéesBrisvane, {"$1", "£Chats", "chat, chaton", "$2", "£Les loups", "loup", "$3", "£Vélos", "$4",
                               "£Arbres", "chêne"});
  }
};

TEST_F(BrisvaneB, TheTeacherListsTheExercisesUsed) {
  // Only the B is listed and counted here; C and h are left out of the teacher's block although
  // the pupil's text shows them as succeeded and partly done.
  EXPECT_EQ(
      décode(BilanFalbetoTtLire(), "ABCh" + A(96)),
      lignes({"", "", "  BRISVANE  " + T + "Exercices qui ont servi :", T + "> Les couleurs", "", kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "FALBETOTTLIRE");
  EXPECT_EQ(t.BilansEx[1], "Nbre de textes utilisés : 1");
}

TEST_F(BrisvaneB, ThePupilSeesEachExerciseStartedWithItsState) {
  // B is begun, C succeeded and a later character gives a percentage: h has code 104 and reads 36,
  // that is 104 less 68. Names are padded to 11 characters.
  EXPECT_EQ(pupille(Brisvane, "ABCh" + A(96)),
            lignes({" Brisvane - Résultats de LEA", fois(62, u'='), "Les loups  Commencé", "Vélos      Réussi",
                    "Arbres     Fait  36% ", ""}));
  EXPECT_EQ(taille(), vt2().TailleTexteVT2 - 2);
  EXPECT_EQ(vt2().txtRésVT2.Height(), hauteurAgrandie());
  EXPECT_EQ(pupille(Brisvane, A(100)), sansTravail("     sur < Brisvane >."));
  EXPECT_EQ(pupille(Brisvane, ""), sansTravail("     sur < Brisvane >."));
  EXPECT_TRUE(boxes().shown().empty());
  // The data file has four exercises and the item two letters. Letters missing at the end are an
  // error here, whereas the times tables read them as not done.
  EXPECT_EQ(pupille(Brisvane, "AB"), sansTravail("     sur < Brisvane >.")); // exercises 3 and 4 missing
  attendsErreur("<Brisvane>");
}

TEST_F(DécodeursB, AMissingOrShortExerciseListFailsTheBrisvaneSection) {
  // The order matters: the first turn runs before any list has been written, the second with a
  // list that announces three exercises and holds two. The first must fail as not found, the
  // second as read past the end.
  for (const QStringList& contenu : {QStringList(), QStringList{"3", "A,Un", "B,Deux"}}) {
    if (!contenu.isEmpty())
      fichier(kExercicesFalbeto, contenu);
    try {
      décode(BilanFalbetoTtLire(), "BBB");
      ADD_FAILURE() << "décodé";
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), contenu.isEmpty() ? FileErrorKind::NotFound : FileErrorKind::PastEnd);
    }
  }
  vt2().txtRésVT2.setText("avant");
  EXPECT_EQ(pupille(Brisvane, "BBB"), "avant");
  attendsErreur("<Brisvane>");
}

// ---- find the tense, investigation, doors ----------------------------------------------------

struct CasOstrevi {
  const char* nom;
  // After §, an o in place n means level n succeeded; without § the whole item is read. In the
  // first case the o letters are in places 1 and 13.
  QString item;
  QString liste; // the teacher's
  // All N gives the short message. The "autre" case has an x among them, so the pupil gets the
  // full heading with the no-level line under it, although no level succeeded.
  QString pupille;
  friend void PrintTo(const CasOstrevi& c, std::ostream* os) { *os << c.nom; }
};
class OstreviB : public DécodeursB, public testing::WithParamInterface<CasOstrevi> {};
const QString kAucunNiveau = "     Aucun niveau n'a été réussi";
QString têteOstrevi() { return " Ostrevi  -  Résultats de LEA" + FL + fois(50, u'=') + FL; }
TEST_P(OstreviB, ListsTheLevelsSucceeded) {
  const CasOstrevi& c = GetParam();
  EXPECT_EQ(décode(BilanVazurizOstrevi(), c.item),
            lignes({"", "     OSTREVI  -  Niveaux réussis :", "", c.liste, kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "OSTREVI     ");
  EXPECT_EQ(t.BilansEx[1], "Niveaux réussis : " + c.liste);
  EXPECT_EQ(pupille(Ostrevi, c.item), c.pupille);
}
INSTANTIATE_TEST_SUITE_P(
    Items, OstreviB,
    testing::Values(CasOstrevi{"deux", "0§oNNNNNNNNNNNo" + fois(7, u'N'), " 1/ 13/",
                               têteOstrevi() + "    Niveaux réussis : (sur 13)" + FL + FL + " 1/ 13/"},
                    CasOstrevi{"aucun", "0§" + fois(20, u'N'), kAucunNiveau,
                               lignes({"", "", "LEA,", "", "     Tu n'as encore réussi aucun niveau."})},
                    CasOstrevi{"autre", "0§NNxNN" + fois(15, u'N'), kAucunNiveau,
                               têteOstrevi() + "    Niveaux réussis : (sur 13)" + FL + FL + kAucunNiveau},
                    CasOstrevi{"sansSéparateur", "oNo", " 1/ 3/",
                               têteOstrevi() + "    Niveaux réussis : (sur 13)" + FL + FL + " 1/ 3/"}),
    testing_support::ParamName());

TEST_F(DécodeursB, AnOstreviSectionNotBegun) {
  // An empty item is not refused here: it takes a slot in t, with the usual title and a summary
  // that lists no level.
  EXPECT_EQ(décode(BilanVazurizOstrevi(), ""), "    Ostrevi n' a pas été commencé." + FL + kSouligné);
  EXPECT_EQ(t.TitresEx[1], "OSTREVI     ");
  EXPECT_EQ(t.BilansEx[1], "Niveaux réussis : ");
  EXPECT_EQ(pupille(Ostrevi, ""), sansTravail("     sur < Ostrevi >."));
  pupille(Ostrevi, "7§oo");
  EXPECT_EQ(vt2().DonnéesVT2, "oo"); // the form keeps the levels part
}

TEST_F(DécodeursB, AstruloGivesTheStepReached) {
  // Only the first character counts, its code less 64 being the step: E is 5 and ^, code 94, is
  // 30.
  EXPECT_EQ(décode(BilanAstrulo(), "E"),
            lignes({"", "", " ASTRULO            :", T + "L'étape No  5 a été atteinte.", "", kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "ASTRULO     ");
  EXPECT_EQ(t.BilansEx[1], "L'étape  5 a été atteinte.");
  EXPECT_EQ(décode(BilanAstrulo(), "^xyz").split(FL)[3], T + "L'étape No  30 a été atteinte.");
  EXPECT_EQ(pupille(Astrulo, "Exyz"), lignes({"ASTRULO  - Résultats de LEA", fois(50, u'='),
                                              "     Etape atteinte : No  5", fois(50, u'=')}));
  // With no first character there is no step to compute, so the empty item throws.
  EXPECT_THROW(décode(BilanAstrulo(), ""), ÉchecDécodage);
}

TEST_F(DécodeursB, WithoutAstruloSectionThePupilGetsTheErrorMessage) {
  vt2().txtRésVT2.setText("avant");
  // The hourglass is set beforehand to check that the failure path also puts the pointer back to
  // normal.
  vt2().lstVT2.setMousePointer(platform::vbHourglass);
  EXPECT_EQ(pupille(Astrulo, ""), "avant");
  attendsErreur("<Astrulo>");
  EXPECT_EQ(vt2().lstVT2.MousePointer(), platform::vbDefault);
}

class HulmeriB : public DécodeursB {
protected:
  void SetUp() override {
    DécodeursB::SetUp();
    // Thirty "title,rest" lines. The first title has exactly 35 characters, the width of the name
    // column, so it checks that a full name is neither cut nor followed by an extra blank.
    QStringList portes{kTitre35 + ",x"};
    for (int k = 2; k <= 30; ++k)
      portes << QStringLiteral("Porte %1,q%1").arg(k);
    fichier(kPortesHulmeri, portes);
  }
  // The door lines for the states of the item.
  static QString portes(const QStringList& états) {
    // Needs 30 states, as it indexes the list for every door; états() always returns that many.
    QString l;
    for (int k = 1; k <= 30; ++k)
      l += (k == 1 ? kTitre35 : QStringLiteral("Porte %1").arg(k).leftJustified(35)) + états[k - 1] + FL;
    return l;
  }
  static QStringList états(const QString& item) {
    QStringList é;
    for (int k = 0; k < 30; ++k) {
      // Places beyond the end of the item count as A. Any letter other than A and B is taken as
      // finished, so in "ABCz" both C and z are doors opened.
      const QChar c = k < item.size() ? item[k] : u'A';
      é << (c == u'A' ? " : Pas commencé" : c == u'B' ? " : Commencé" : " : Terminé");
    }
    return é;
  }
  static inline const QString kTitre35 = "La porte du grand jardin des fleurs";
};

class HulmeriMaître : public HulmeriB, public testing::WithParamInterface<std::pair<QString, int>> {};
TEST_P(HulmeriMaître, ShowsEachDoorAndCountsTheDoorsOpened) {
  const auto& [item, ouvertes] = GetParam();
  EXPECT_EQ(décode(BilanHulmeri(), item),
            lignes({"", "", "  HULMERI  ", QString(9, u' ') + fois(40, u'-')}) + FL + portes(états(item)) + FL +
                FL + "NOMBRE DE PORTES OUVERTES :  " + QString::number(ouvertes) + " sur 30" + FL + kSouligné);
  EXPECT_EQ(t.TitresEx[1], "HULMERI");
  EXPECT_EQ(t.BilansEx[1], "Nbre de portes ouvertes : " + QString::number(ouvertes) + " sur 30");
}
INSTANTIATE_TEST_SUITE_P(Items, HulmeriMaître,
                         testing::Values(std::pair{A(30), 0}, std::pair{"ABCz" + A(26), 2},
                                         std::pair{QString("BC"), 1}, // doors without a letter: not begun
                                         std::pair{QString(), 0}),
                         testing_support::ParamName());

TEST_F(DécodeursB, WithoutItsDoorListHulmeriKeepsItsSlotAndShowsNothing) {
  Visionneur v;
  v.travail.BilansElève = "avant";
  // Goes through the viewer to see what it keeps of a section without its door list: the slot and
  // title are taken, but the summary, the block and the pupil's list get nothing.
  v.AnalyseSection("LEA", "HULMERI", A(30));
  EXPECT_EQ(v.travail.NbEx, 1);
  EXPECT_EQ(v.travail.TitresEx[1], "HULMERI");
  EXPECT_EQ(v.travail.BilansEx[1], "");
  EXPECT_EQ(v.travail.BilansElève, "avant");
  EXPECT_EQ(v.travail.BlocEx, "");
}

TEST_F(HulmeriB, ThePupilReadsTheFirstHulmeriSectionOfTheFile) {
  // The two sections differ so that the one read can be told apart. The item handed to the form is
  // all A, yet the text shows two doors done: it comes from the first section of the file.
  résultats({{"HULMERI", "CC" + A(28)}, {"KERTA", "x"}, {"HULMERI", A(30)}});
  vt2().txtRésVT2.setFontSize(12);
  EXPECT_EQ(pupille(Hulmeri, A(30)), " Hulmeri  -  Résultats de LEA" + FL + fois(50, u'=') + FL +
                                         portes(états("CC")) + FL + FL +
                                         "NOMBRE DE PORTES FAITES ENTIEREMENT :  2 sur  30");
  EXPECT_EQ(taille(), vt2().TailleTexteVT2);
  // The form's item still decides whether there is any work: when it is empty the pupil gets the
  // no-work message, even though the file holds a section.
  EXPECT_EQ(pupille(Hulmeri, ""), sansTravail("     sur < Hulmeri>."));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(HulmeriB, APupilWithoutHulmeriSectionOrResultsFileHasNotBegun) {
  // The first turn has a file where HULMERI is only the item of another key, which must not be
  // taken for a section. The second points to a class without a results file. Both clear the text
  // and give the same notice.
  for (bool fichierRés : {true, false}) {
    boxes().clearShown();
    if (fichierRés)
      élève("CM1", "LEA", {{"KERTA", "HULMERI"}});
    else
      module().DossierClasse = classe("CM2");
    vt2().txtRésVT2.setText("avant");
    EXPECT_EQ(pupille(Hulmeri, "BB"), "");
    attendsBoîte("LEA n'a pas commencé <Hulmeri>.", platform::vbInformation);
  }
}

TEST_F(DécodeursB, WithoutTheDoorListThePupilIsToldTheResultsCannotBeGiven) {
  élève("CM1", "LEA", {{"HULMERI", "CC"}});
  // Here the text ends up empty, and the box is an exclamation without a title, not the usual
  // error message of attendsErreur().
  EXPECT_EQ(pupille(Hulmeri, "CC"), "");
  attendsBoîte("Impossible de donner ces résultats.", platform::vbExclamation);
}

// ---- sentence transformations and slice puzzle -----------------------------------------------

const QString kNom45 = "Transformer la phrase en phrase interrogative";
QString exercice(const QString& nom, const QString& état) { return nom.leftJustified(45) + état; }

class CeldoranB : public DécodeursB {
protected:
  void SetUp() override {
    DécodeursB::SetUp();
    // The list gives the number of modules and their names. Each module then has "$" and its name,
    // a number of exercises and their titles. The headings shown are these names in capitals.
    fichier(kDonnéesCeldoran,
            {"Celdoran", "$LISTEMODULES", "2", "verbes", "Les noms", "$verbes", "3", "Mettre au pluriel",
             kNom45, "Mettre au futur", "$Les noms", "2", "Trouver le nom", "Changer le genre"});
  }
  static QString tête() { return lignes({"", "", "  Celdoran          ", "", ""}); }
};

struct CasCeldoran {
  const char* nom;
  // Twenty letters per module, in the order of the list. @ is 100%, A is not begun, and a later
  // letter is its code less 66: C is 1% and d is 34%.
  QString item;
  QStringList modules; // the lines after the head
  int parfaits, achevés;
  friend void PrintTo(const CasCeldoran& c, std::ostream* os) { *os << c.nom; }
};
class CeldoranMaître : public CeldoranB, public testing::WithParamInterface<CasCeldoran> {};
TEST_P(CeldoranMaître, ListsTheExercisesDoneModuleByModule) {
  const CasCeldoran& c = GetParam();
  t.BilansElève = "avant" + FL;
  QString attendu = tête();
  for (const QString& l : c.modules)
    attendu += l + FL;
  EXPECT_EQ(décode(BilanCeldoran(), c.item), attendu + FL + kSouligné);
  EXPECT_EQ(t.TitresEx[1], "CELDORAN");
  // This summary carries its own line end, so the pupil's list receives it without another one.
  const QString bilan = "Ex. réussis à 100% : " + QString::number(c.parfaits) +
                        "      Ex. achevés (moins de 100%) : " + QString::number(c.achevés) + FL;
  EXPECT_EQ(t.BilansEx[1], bilan);
  EXPECT_EQ(t.BilansElève, "avant" + FL + "      : " + bilan);
}
// A heading appears for each block of 20 letters that has a module. In "rien" the single block
// names only the first. In "horsDeLaListe" the @ is in a third block, beyond the two modules, and
// is neither shown nor counted.
INSTANTIATE_TEST_SUITE_P(
    Items, CeldoranMaître,
    testing::Values(
        CasCeldoran{"deuxModules",
                    "@" + A(19) + "Ad" + A(18),
                    {"", "VERBES", exercice("Mettre au pluriel", " : fait à 100%"), "", "LES NOMS",
                     exercice("Changer le genre", " : fait à  34%")},
                    1,
                    1},
        CasCeldoran{"nom45",
                    "AC@" + A(17),
                    {"", "VERBES", kNom45 + " : fait à  1%", exercice("Mettre au futur", " : fait à 100%")},
                    1,
                    1},
        CasCeldoran{"rien", A(20), {"", "VERBES"}, 0, 0},
        CasCeldoran{"horsDeLaListe", A(20) + A(20) + "@" + A(19), {"", "VERBES", "", "LES NOMS"}, 0, 0}),
    testing_support::ParamName());

TEST_F(CeldoranB, ACeldoranItemCutInsideABlockCannotBeRead) {
  // 25 letters are one full block and 5 left over, and the second module cannot be read from
  // those.
  EXPECT_THROW(décode(BilanCeldoran(), A(25)), ÉchecDécodage);
}

TEST_F(CeldoranB, AModuleListOrAModuleCutShortEndsTheModuleLines) {
  fichier(kDonnéesCeldoran, {"Celdoran", "$verbes", "3", "Mettre au pluriel"});
  // No list of modules can be found in this file, so the block keeps only its head and closing
  // line; nothing is thrown.
  EXPECT_EQ(décode(BilanCeldoran(), "@" + A(19)), tête() + FL + kSouligné);
  fichier(kDonnéesCeldoran, {"$LISTEMODULES", "2", "verbes", "Les noms", "$verbes", "3", "Mettre au pluriel"});
  // The module announces three exercises but the file ends after one. Its heading stays and its
  // exercise, although done, is not listed. Reading stops there, so the incomplete second block of
  // this 21-letter item raises no error.
  EXPECT_EQ(décode(BilanCeldoran(), "@" + A(19) + "@"), tête() + FL + "VERBES" + FL + FL + kSouligné);
}

TEST_F(DécodeursB, WithoutItsDataFileCeldoranKeepsItsSlotAndShowsNothing) {
  t.BilansElève = "avant";
  EXPECT_EQ(décode(BilanCeldoran(), "@" + A(19)), "");
  EXPECT_EQ(t.TitresEx[1], "CELDORAN");
  EXPECT_EQ(t.BilansEx[1], "");
  EXPECT_EQ(t.BilansElève, "avant");
}

TEST_F(CeldoranB, ThePupilReadsTheFirstCeldoranSectionAndTheTotalDone) {
  // As with Hulmeri, the text comes from the first section of the file and not from the form's
  // item, which here is all A.
  résultats({{"CELDORAN", "@" + A(19) + "Ad" + A(18)}, {"CELDORAN", A(40)}});
  EXPECT_EQ(pupille(Celdoran, A(40)), lignes({"", "VERBES", exercice("Mettre au pluriel", " : fait à 100%"), "",
                                              "LES NOMS", exercice("Changer le genre", " : fait à  34%"), "",
                                              "", "   Nombre total d'exercices faites :  2 sur 150."}));
  EXPECT_EQ(taille(), vt2().TailleTexteVT2 - 4);
  // The expected sentence ends with a blank, unlike the default of sansTravail().
  EXPECT_EQ(pupille(Celdoran, ""), sansTravail("     sur < Celdoran >.", "     Tu n'as pas encore travaillé "));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(DécodeursB, ThePupilsCeldoranFailures) {
  // No results file.
  EXPECT_EQ(pupille(Celdoran, "@"), "");
  attendsBoîte("LEA n'a pas commencé <Celdoran>.", platform::vbInformation);
  // No data file.
  boxes().clearShown();
  élève("CM1", "LEA", {{"CELDORAN", "@" + A(19)}});
  EXPECT_EQ(pupille(Celdoran, "@"), "");
  attendsBoîte("Impossible de donner ces résultats.", platform::vbExclamation);
}

class VosquilB : public DécodeursB {
protected:
  void SetUp() override {
    DécodeursB::SetUp();
    // A heading, the number of texts, then "title,picture" lines, of which only the title is
    // shown.
    fichier(kTextesVosquil,
            {"Vosquil", "4", "Le chat,chat.bmp", "Le chien,chien.bmp", "La vache,vache.bmp", "Le coq,coq.bmp"});
  }
};

TEST_F(VosquilB, ListsTheTextsDone) {
  EXPECT_EQ(décode(BilanVosquil(), "ABBA"), lignes({"", "", "  VOSQUIL          ", "", "Le chien", "La vache",
                                                    "", "Nombre de Vosquil faits :  2 sur 4", kSouligné}));
  EXPECT_EQ(t.TitresEx[1], "VOSQUIL");
  EXPECT_EQ(t.BilansEx[1], "Textes faits : 2 sur 4");
  // Only B counts as done: the x is not listed, and the total comes from the number of texts.
  EXPECT_EQ(décode(BilanVosquil(), "AAAx"),
            lignes({"", "", "  VOSQUIL          ", "", "", "Nombre de Vosquil faits :  0 sur 4", kSouligné}));
  EXPECT_EQ(pupille(Vosquil, "ABBA"),
            lignes({"", "VOSQUIL  -  LEA     Textes faits au " + kDate, "", "Le chien", "La vache", "",
                    "Nombre de Vosquil faits :  2 sur 4"}));
  EXPECT_EQ(taille(), vt2().TailleTexteVT2 - 4);
  EXPECT_EQ(pupille(Vosquil, ""), sansTravail("     sur < Vosquil >.", "     Tu n'as pas encore travaillé "));
}

TEST_F(DécodeursB, WithoutTheSlicePuzzlesTextList) {
  // The teacher's decoder lets the file error through to its caller. The pupil's one catches it,
  // clears the text and shows a critical box without a title.
  EXPECT_THROW(décode(BilanVosquil(), "B"), FileError);
  vt2().txtRésVT2.setText("avant");
  EXPECT_EQ(pupille(Vosquil, "B"), "");
  attendsBoîte("Impossible de lire ces résultats.", platform::vbCritical);
}

// ---- the pupil's form reads the item of the line chosen --------------------------------------

TEST_F(KambletB, AClickOnALineDecodesItsKeysLastItem) {
  // KAMBLET comes twice. The list takes the last one, whose third letter is the o, hence K03; the
  // first would show no problem done.
  résultats({{"KAMBLET", "A"}, {"IvrosaZozodu", "DA"}, {"KAMBLET", "§AAo"}});
  RésultVT2& f = vt2();
  // Changing the index acts like a click: the form finds the item of the line's key and decodes
  // it, without pupille() setting DonnéesVT2.
  f.lstVT2.setListIndex(Kamblet);
  EXPECT_TRUE(f.txtRésVT2.Text().contains("LES PARTAGES" + FL + fois(20, u'-') + FL + "K03 - " + FL));
  // The line's key is IvrosaZozodu and not its caption, so this also checks the link between the
  // list's lines and the keys of the file.
  f.lstVT2.setListIndex(Duzaze);
  EXPECT_TRUE(f.txtRésVT2.Text().startsWith("      Duzaze - Résultats de LEA"));
}

} // namespace
} // namespace vantelo::resultats::test
