// The views built on the dispatch: one program over a class with its
// profile, the pupil's own program, the day's results and the overview.
#include "results/decoders/pradune.h"
#include "results/dujour.h"
#include "results/ensemble.h"
#include "results/parexercice.h"
#include "results_fixture.h"

namespace vantelo::resultats::test {
namespace {

// Has to equal the default FinLigne of TravailRésultats, since the expected texts are compared
// character for character.
const QString FL = QStringLiteral("\r\n");

// The expected block comes from the decoder itself, run on a fresh state, so these tests check how
// the views frame and order blocks, not the wording inside them.
QString blocPradune(const QString& élève, const QString& item) {
  TravailRésultats t;
  return BilanPradune().Bilan({élève, "PRADUNE", item}, t);
}

// Index 1 is the first entry of a fresh state, as index 0 holds nothing. The pupil's name is left
// empty, so the expected profiles match only if the summary does not depend on it.
QString bilanPradune(const QString& item) {
  TravailRésultats t;
  BilanPradune().Bilan({"", "PRADUNE", item}, t);
  return t.BilansEx[1];
}

QString enTête(const QString& clé) {
  const QString égal(65, u'=');
  return FL + égal + FL + kDate + "   ====== " + clé + " ====== " + clé + " ======" + FL + égal + FL;
}

class ParExercice : public RésultatsTest {
protected:
  // Sorted because the expected texts list the pupils in alphabetical order, whatever order the
  // folder listing gives.
  IssueClasse classeEntière(const QString& clé) {
    const QString dossier = classe("CM1");
    QStringList fichiers = platform::listFiles(dossier, "*.res");
    fichiers.sort();
    return RésultatsDeClasse(v, dossier, fichiers, clé, kDate);
  }
  // One viewer serves all the calls of a test, so an exact comparison after a second call also
  // proves that the first call's text was dropped.
  Visionneur v{registrePraduneSeul()};
};

// ANNA has a file without the key and CHLOE an empty one: neither gets a block, but both get a
// profile line.
TEST_F(ParExercice, OnlyThePupilsWhoHaveTheKeyAreShownAndEveryPupilIsProfiled) {
  const QString item = itemPradune(6, 40, {2});
  élève("CM1", "ANNA", {{"KERTA", "x"}});
  élève("CM1", "BASILE", {{"KERTA", "x"}, {"PRADUNE", item}});
  élève("CM1", "CHLOE");
  const QStringList fichiers{"ANNA.res", "BASILE.res", "CHLOE.res"};
  ASSERT_EQ(RésultatsDeClasse(v, classe("CM1"), fichiers, "PRADUNE", kDate), IssueClasse::Texte);
  EXPECT_EQ(v.travail.TexteElève, enTête("PRADUNE") + FL + "    RESULTATS DE BASILE ===== " + kDate +
                                      blocPradune("BASILE", item));
  // A profile line is the name filled out to 15 characters, then the six spaces, colon and summary
  // in the form that publieBilan appends.
  EXPECT_EQ(v.travail.BilansElève,
            enTête("PRADUNE") + "ANNA           " + "      : n'a pas visité le logiciel" + FL +
                "BASILE         " + "      : " + bilanPradune(item) + FL + "CHLOE          " +
                "      : n'a pas visité le logiciel" + FL);
}

TEST_F(ParExercice, NobodyHasTheKey) {
  élève("CM1", "ANNA", {{"KERTA", "x"}});
  EXPECT_EQ(classeEntière("PRADUNE"), IssueClasse::Personne);
  EXPECT_TRUE(v.travail.TexteElève.isEmpty());
}

TEST_F(ParExercice, TheFirstLineHoldingTheKeyIsTakenWhereverItStands) {
  // The key inside another program's item, before a comma: the item
  // after the comma is taken as the section's item.
  const QString dedans = itemPradune(7, 70), section = itemPradune(2, 1);
  // Raw cp1252 bytes, where \xa3 is the pound sign closing the marker. Split at the comma, the
  // file reads: marker, KERTA, PRADUNE, dedans, marker, PRADUNE, section. The first PRADUNE is
  // thus followed by dedans.
  écrit(classe("CM1") + "\\ANNA.res", "RESULT\xa3\r\nKERTA\r\nPRADUNE," + platform::toCp1252(dedans) +
                                         "\r\nRESULT\xa3\r\nPRADUNE\r\n" + platform::toCp1252(section) + "\r\n");
  classeEntière("PRADUNE");
  EXPECT_EQ(v.travail.TexteElève, enTête("PRADUNE") + FL + "    RESULTATS DE ANNA ===== " + kDate +
                                      blocPradune("ANNA", dedans));
}

TEST_F(ParExercice, AKeyWrittenTwiceIsDecodedOnceAndAnUndecodedKeyStillClosesItsProfileLine) {
  const QString fichier = élève("CM1", "ANNA", {{"PRADUNE", itemPradune(2, 1)}});
  QFile f(platform::nativePath(fichier));
  ASSERT_TRUE(f.open(QIODevice::Append));
  // This adds a second PRADUNE section, then a key whose byte \xc9 is É in cp1252. The search for
  // TIRLAME below must find that spelling as well as BASILE's mixed-case one.
  f.write("RESULT\xa3\r\nPRADUNE\r\n" + itemPradune(9, 9).toLatin1() + "\r\nRESULT\xa3\r\nTIRL\xc9ME\r\nt\r\n");
  // QFile buffers its writes, so the file is closed before the viewer opens it by itself;
  // otherwise the added sections might not be there to read.
  f.close();
  élève("CM1", "BASILE", {{"Tirlame", "t"}});
  classeEntière("PRADUNE");
  EXPECT_EQ(v.travail.TexteElève.count("RESULTATS DE"), 1);
  // Only ANNA's first section counts: her second one is passed over and BASILE has no PRADUNE.
  EXPECT_EQ(v.travail.NbEx, 1);
  // TIRLAME has no decoder here: the pupils are found, and each profile
  // line still ends.
  ASSERT_EQ(classeEntière("TIRLAME"), IssueClasse::Texte);
  EXPECT_EQ(v.travail.TexteElève, enTête("TIRLAME") + FL + "    RESULTATS DE ANNA ===== " + kDate + FL +
                                      "    RESULTATS DE BASILE ===== " + kDate);
  // Without a decoder publieBilan is not called, so there is no colon or summary and the view has
  // to end the line itself.
  EXPECT_EQ(v.travail.BilansElève, enTête("TIRLAME") + "ANNA           " + FL + "BASILE         " + FL);
}

// PARTI.res is in the list but was never created: it must cause neither an error nor a profile
// line.
TEST_F(ParExercice, AFileGoneSinceTheListingIsLeftOut) {
  élève("CM1", "ANNA", {{"PRADUNE", itemPradune(2, 1)}});
  RésultatsDeClasse(v, classe("CM1"), {"PARTI.res", "ANNA.res"}, "PRADUNE", kDate);
  EXPECT_EQ(v.travail.BilansElève, enTête("PRADUNE") + "ANNA           " + "      : " +
                                       bilanPradune(itemPradune(2, 1)) + FL);
}

// Covers the three outcomes: a decoded block, a key present without a decoder, and a key missing
// from the file, which gives an empty optional.
TEST_F(ParExercice, ThePupilsOwnProgram) {
  const QString item = itemPradune(3, 10);
  const QString fichier = élève("CM1", "LEA", {{"KERTA", "k"}, {"PRADUNE", item}});
  const auto texte = RésultatsDeLÉlève(v, fichier, "LEA", "PRADUNE", kDate, "avant");
  ASSERT_TRUE(texte);
  EXPECT_EQ(*texte, enTête("PRADUNE") + FL + "    RESULTATS DE LEA ===== " + kDate + blocPradune("LEA", item));
  // A key without a decoder keeps what the text box showed after the title.
  EXPECT_EQ(*RésultatsDeLÉlève(v, fichier, "LEA", "KERTA", kDate, "avant"),
            enTête("KERTA") + FL + "    RESULTATS DE LEA ===== " + kDate + "avant");
  EXPECT_FALSE(RésultatsDeLÉlève(v, fichier, "LEA", "ZELPAN", kDate, "avant"));
}

// ---- the day's results ----------------------------------------------------------

class DuJour : public RésultatsTest {
protected:
  // The first line is the day, then each line gives class, pupil and programs, separated by
  // backslashes. TOM has no program, ZOE has no results file, and LEA's file holds PRADUNE but not
  // KERTA, so each case of the detailed view occurs once.
  void SetUp() override {
    RésultatsTest::SetUp();
    écrit("travjour.txt", "18/03/2024\r\nCM1\\LEA\\pradune\\kerta\\\r\nCE2\\TOM\\\r\nCM1\\ZOE\\pradune\\\r\n");
    élève("CM1", "LEA", {{"PRADUNE", itemPradune(4, 20)}});
  }
  QString jour(NiveauDuJour n) { return RésultatsDuJour(v, n, module().RacineRésultats, kDate); }
  // The second rule is as long as the subtitle without its two leading spaces: a subtitle of 38
  // characters gets 36 signs, themselves indented by two.
  static QString tête(const QString& sous) {
    return "  RESULTATS DU JOUR - " + kDate + FL + "  " + QString(32, u'=') + FL + sous + FL + "  " +
           QString(sous.size() - 2, u'=') + FL + FL;
  }
  Visionneur v{registrePraduneSeul()};
};

TEST_F(DuJour, NamesOnly) {
  EXPECT_EQ(jour(NiveauDuJour::Noms), tête("  Liste des élèves qui ont travaillé :") + "  LEA : CM1" + FL +
                                          "  TOM : CE2" + FL + "  ZOE : CM1" + FL);
}

// Programs appear as the day's file spells them, in lower case. A blank line closes each pupil,
// even TOM, who has no program.
TEST_F(DuJour, NamesAndPrograms) {
  EXPECT_EQ(jour(NiveauDuJour::NomsEtExercices),
            tête("  Liste des élèves qui ont travaillé et exercices qu'ils ont faits :") + " LEA : CM1" + FL +
                "     - pradune" + FL + "     - kerta" + FL + FL + " TOM : CE2" + FL + FL + " ZOE : CM1" + FL +
                "     - pradune" + FL + FL);
}

// The name frame is repeated for each program, so LEA has two. TOM has none, as there is no
// program to frame. Keys are shown in capitals here, unlike in the list of programs.
TEST_F(DuJour, DetailedResultsFrameEveryProgramOfEveryPupil) {
  const QString lea = "*********" + FL + "LEA : CM1" + FL + "*********" + FL;
  const QString zoe = "*********" + FL + "ZOE : CM1" + FL + "*********" + FL;
  EXPECT_EQ(jour(NiveauDuJour::Résultats),
            tête("  Résultats détaillés des exercices faits aujourd'hui :") + lea +
                blocPradune("LEA", itemPradune(4, 20)) + FL + lea + "KERTA   aucun résultat enregistré" + FL +
                FL + zoe + "PRADUNE   aucun résultat enregistré" + FL + FL);
  // The blocks go into the returned text only; the pupil text of the viewer stays empty.
  EXPECT_TRUE(v.travail.TexteElève.isEmpty());
}

TEST_F(DuJour, OnlyItsDateLineAndLinesNamingNoPupilFile) {
  écrit("travjour.txt", "18/03/2024\r\n");
  EXPECT_EQ(jour(NiveauDuJour::Résultats), tête("  Résultats détaillés des exercices faits aujourd'hui :"));
  // The first line has ".." as both class and pupil, and the second names a pupil for whom no file
  // is made. Both must end in the message for missing results, not in an error.
  écrit("travjour.txt", "18/03/2024\r\n..\\..\\x\\pradune\\\r\nCM1\\Duzaze\\Duzaze\\\r\n");
  const QString texte = jour(NiveauDuJour::Résultats);
  EXPECT_TRUE(texte.contains("PRADUNE   aucun résultat enregistré"));
  EXPECT_TRUE(texte.contains("DUZAZE   aucun résultat enregistré"));
}

// ---- the overview -------------------------------------------------------------

TravailRésultats travailDe(std::initializer_list<std::pair<const char*, const char*>> entrées) {
  // Entries are made in the order decoders follow: publieBilan writes at index NbEx, so
  // nouvelExercice has to come first.
  TravailRésultats t;
  for (const auto& [titre, bilan] : entrées) {
    t.nouvelExercice(QString::fromUtf8(titre));
    t.publieBilan(QString::fromUtf8(bilan));
  }
  return t;
}

TEST(VueEnsemble, AWordAlreadyOnScreenIsNotShownAgainButPaperShowsEverySection) {
  const TravailRésultats t = travailDe({{"PRADUNE     ", "a"},
                                        {"PHTRAVERSEE ", "b"},
                                        {"OSTREVI     ", "c"},
                                        {"PRADUNE     ", "d"},
                                        {"IVROSAZOZODU", "e"},
                                        {"FALBETO212", "f"}});
  std::vector<std::pair<QString, QString>> écran, papier;
  for (const LigneEnsemble& l : LignesÀLÉcran(t))
    écran.emplace_back(l.titre, l.bilan);
  for (const LigneEnsemble& l : LignesSurPapier(t))
    papier.emplace_back(l.titre, l.bilan);
  using P = std::pair<QString, QString>;
  // Five lines for six sections: the second PRADUNE, with summary "d", is dropped because its word
  // is already shown.
  EXPECT_EQ(écran, (std::vector<P>{{"PRADUNE     ", "a"}, {"PHTRAVERSEE ", "b"}, {"OSTREVI     ", "c"},
                                   {"DUZAZE", "e"}, {"Zirovane", "f"}}));
  // Paper keeps all six, and its words are not always those of the screen: PHTRAVERSEE becomes
  // DIVOVAVEV and OSTREVI becomes Ostrevi only here.
  EXPECT_EQ(papier, (std::vector<P>{{"PRADUNE     ", "a"}, {"DIVOVAVEV", "b"}, {"Ostrevi", "c"},
                                    {"PRADUNE     ", "d"}, {"DUZAZE", "e"}, {"Zirovane", "f"}}));
  // The lists of a fresh state still hold their empty index 0, which must not turn into a line.
  EXPECT_TRUE(LignesÀLÉcran(TravailRésultats{}).empty());
  EXPECT_EQ(TitreVueEnsemble("LEA", kDate), "   Vue d'ensemble du travail de LEA       " + kDate);
}

// Drawn on a surface that records its lines: the printer with its recorder.
using VueÀLÉcran = RésultatsTest;
TEST_F(VueÀLÉcran, DrawsOneLinePerTitleWordThenItsClosingNote) {
  TravailRésultats t = travailDe({{"PRADUNE     ", "a"}, {"PRADUNE     ", "b"}, {"IVROSAZOZODU", "c"}});
  // Set directly, because nouvelÉlève would also clear the entries just made.
  t.NomElèveVu = "LEA";
  DessineVueEnsemble(platform::printer(), t, kDate);
  platform::printer().EndDoc();
  // Each title is filled out to 15 characters: the 12 of the padded PRADUNE take 3 spaces, the 6
  // of DUZAZE take 9. Summary "b" is absent because its title repeats the first.
  EXPECT_EQ(impressions_.texts(0), QStringList({TitreVueEnsemble("LEA", kDate), QString(80, u'-'),
                                                "   PRADUNE     " + QString(3, u' ') + "   > a",
                                                "   DUZAZE" + QString(9, u' ') + "   > c", "",
                                                "   Résultats classés par ordre chronologique"}));
  // Index 2 is the first exercise line, after the title and the dashed rule.
  EXPECT_EQ(impressions_.pages[0][2].color, QColor(255, 0, 0));
  EXPECT_EQ(impressions_.pages[0][2].font.pointSize(), 16);
}

} // namespace
} // namespace vantelo::resultats::test
