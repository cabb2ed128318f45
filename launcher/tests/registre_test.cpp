// The suite's registry of programs against the launcher's tables as they
// stood before they were derived from it, entry by entry: the grid and the
// shipped "depart.fic", the newer programs, the imposed-work captions, the
// contest list, the results keys and the viewer's lists, direct access.
#include "admin/travailimpose.h"
#include "depart3.h"
#include "lancement.h"
#include "results/cles.h"
#include "results/decoders/registre.h"
#include "suite_fixture.h"

#include "common/concours.h"
#include "common/programmes.h"
#include "platform/appearance.h"

#include <set>

namespace vantelo::test {
namespace {

using platform::u;

// ---- the grid ---------------------------------------------------------------

// Picture i of the work-choice page: the imposed-work caption of letter
// i + 1, the executable started, the grid place, the picture's cell in the
// sheet and the subject under it. Each line names one program.
struct Icône {
  const char* légende;
  // Not always the caption in lower case: Dozozor starts present, Vezuvevo starts revision and
  // Vudedoravuv starts zelpan.
  const char* exécutable;
  int rangée;
  // A half value marks a picture that straddles two columns.
  double colonne;
  int x, y;
  const char* matière;
};
// The position in this table is the picture's number, so a line inserted in the middle shifts all
// that follow. The order is not that of the places: picture 21, zelpan, sits in row 2, column 3.
// The values are written out by hand and not taken from the registry, otherwise the comparison
// would prove nothing.
const Icône kGrille[] = {
    {"Fimbrel", "fimbrel", 0, 0, 105, 44, "Orthographe"},
    {"Bivola", "bivola", 0, 1, 193, 45, "Vocabulaire"},
    {"Falbeto", "falbeto", 0, 2, 291, 48, "Orthographe"},
    {"Kerta", "kerta", 0, 3, 384, 50, "Lecture"},
    {"Dozozor", "present", 0, 4, 472, 51, "conjugaison"},
    {"Yolgar", "yolgar", 0, 5, 556, 48, "Reconstitution de textes"},
    {"Dezude", "dezude", 1, 0, 110, 140, "Décodage"},
    {"Ziridi", "ziridi", 1, 1, 202, 140, "Jeu de lecture"},
    {"Gresk", "gresk", 1, 2, 297, 141, "Jeu de lecture"},
    {"Vimtaro", "vimtaro", 1, 3, 386, 141, "Reconstitution de textes"},
    {"Ivrosa", "ivrosa", 2, 0, 106, 92, "Calcul mental"},
    {"Daribolt", "daribolt", 2, 1, 198, 93, "Numération et conversions"},
    {"Sarvin", "sarvin", 2, 2, 290, 92, "Problèmes"},
    {"Deduvud", "deduvud", 3, 0, 105, 0, "Jeu de calcul mental"},
    {"Ternab", "ternab", 3, 1, 193, 0, "Jeu de calcul mental"},
    {"Drumelo", "drumelo", 3, 2, 289, 0, "Reconstitution d'opérations"},
    {"Rastelin", "rastelin", 3, 3, 386, 0, "Jeu de calcul mental"},
    {"Hobrak", "hobrak", 2, 4.5, 110, 189, "6 jeux (récréation)"},
    {"Vezuvevo", "revision", 2, 5.5, 207, 191, "Création de révisions"},
    {"Ustreni", "ustreni", 3, 4.5, 317, 191, "Décodage pour les cracks"},
    {"Pradune", "pradune", 3, 5.5, 417, 192, "Jeu de logique"},
    {"Vudedoravuv", "zelpan", 2, 3, 383, 89, "Les proportions"},
    {"Dudoreva", "dudoreva", 1, 4.5, 511, 190, "Mots en croix"},
    {"Melkavi", "melkavi", 0, 6, 478, 141, "Orthographe d'usage"},
    {"Solbane", "solbane", 1, 5.5, 477, 0, "Dix jeux pour 2 joueurs"},
    {"Lomadri", "lomadri", 0, 7, 472, 91, "Reconstitution de textes"},
    {"Pelintar", "pelintar", 2, 6.5, 208, 239, "Mots croisés"},
    {"Wabeline", "wabeline", 3, 6.5, 110, 237, "Visite de 12 pays"},
    {"Tirlame", "tirlame", 1, 6.5, 299, 239, "Tirlame"},
};

TEST(Registre, GivesEachGridPictureItsPlaceCellSubjectCaptionAndExecutable) {
  // The loop runs to kNbPlaces and indexes kGrille, so the sizes must agree before it starts.
  ASSERT_EQ(std::size(kGrille), std::size_t(kNbPlaces));
  // P is the step from one column to the next, 1315: a picture's width plus a gap of 100.
  constexpr double W = 1215, H = 615, P = W + 100;
  for (int i = 0; i < kNbPlaces; ++i) {
    const Icône& attendu = kGrille[i];
    SCOPED_TRACE(attendu.légende);
    const common::Programme& p = common::programmesDeLaGrille()[std::size_t(i)];
    // Both sides go through u() because EXPECT_EQ on two char pointers would compare addresses,
    // not text.
    EXPECT_EQ(u(p.exécutable), u(attendu.exécutable));
    EXPECT_EQ(u(admin::kNomsLogiciels[std::size_t(i)]), u(attendu.légende));
    EXPECT_EQ(celluleIcône(i), QPoint(attendu.x, attendu.y));
    EXPECT_EQ(matièreIcône(i), u(attendu.matière));
    const bool demi = attendu.colonne != int(attendu.colonne);
    // Column 2 starts at 2 * 1315 = 2630. For 4.5 the left edge is 5 * 1315 - 607.5 = 5967.5,
    // which centres the picture on the line where column 5 starts.
    const double gauche = demi ? (attendu.colonne + 0.5) * P - W / 2 : attendu.colonne * P;
    // Rows are two picture heights apart, so row 1 lies at 1230.
    EXPECT_EQ(placeIcône(i, 0, 0), QPointF(gauche, 2 * attendu.rangée * H));
  }
}

// The shipped list is the registry's, item for item.
TEST(Registre, TheShippedProgramListIsTheRegistrys) {
  QFile livré(QStringLiteral(TEST_SOURCE_DIR "/../data/depart.fic"));
  ASSERT_TRUE(livré.open(QIODevice::ReadOnly));
  // Compared byte for byte, so spaces and line endings count; the parsed list below then shows
  // that the launcher reads these bytes as intended.
  EXPECT_EQ(livré.readAll(), common::ListeDépartDeLaSuite());
  const ListeDépart liste = LitListeDépart(QStringLiteral(TEST_SOURCE_DIR "/../data/depart.fic"));
  ASSERT_EQ(liste.NbProgrammes, int(std::size(kGrille)));
  for (int i = 0; i < liste.NbProgrammes; ++i) {
    EXPECT_EQ(liste.ExeProgramme[i], u(kGrille[i].exécutable)) << i;
    // The state is trimmed because the file may hold it with spaces around the digit.
    EXPECT_EQ(liste.EtatProgramme[i].trimmed(), "1") << i;
  }
}

// ---- the newer programs -----------------------------------------------------

struct Nouveau {
  // The button's text, which can differ from the program's word: "Nature des mots" stands for
  // Radozed.
  const char* légende;
  int couleur;
  const char* mot;
  const char* sousTitre;
  const char* motListe;   // in the viewer's list; nullptr: not listed
  const char* clé;        // nullptr: no key to look for
};
// The position here is the button's number k. The launcher's table, the key lookup and the
// viewer's list all follow this order, so a new program moves those after it.
const Nouveau kNouveaux[] = {
    {"Duzaze", 11, "Duzaze", "Apprentissage des tables de multiplication", "Duzaze", "IvrosaZozodu"},
    {"Kamblet", 11, "Kamblet", "Problèmes pour débutants", "Kamblet", "KAMBLET"},
    {"Glimoray", 11, "Glimoray", "Reconstitution d'opérations(jeu de logique)", "Glimoray", "DRUMELOGLIMORAY"},
    {"Nature des mots", 10, "Radozed", "Grammaire", "Radozed", nullptr},
    {"Brisvane", 10, "Brisvane", "Orthographe", "Brisvane", "FALBETOTTLIRE"},
    {"Zirovane lettres", 10, "Zirovane", "Orthographe", "Zirovane", "FALBETO212"},
    {"La zovurazer", 10, "Zovurazer", "Lecture et réflexes", "Zovurazer", "PHTRAV"},
    {"Nivatrel", 10, "Nivatrel", "Orthographe", "Nivatrel", "PHTX"},
    {"Ostrevi", 10, "Ostrevi", "Conjugaison", "Ostrevi", "VAZURIZOSTREVI"},
    {"Astrulo", 10, "Astrulo", "Jeu : l'enquêteur pose des questions", "Astrulo", "ASTRULO"},
    {"Hulmeri", 10, "Hulmeri", "Jeu de lecture", "Hulmeri", "HULMERI"},
    {"Celdoran", 10, "Celdoran", "Transformations grammaticales", "Celdoran", "CELDORAN"},
    {"Vosquil", 10, "Vosquil", "Reconstitution de textes", "Vosquil", "VOSQUIL"},
    {"Lustracor", 13, "Lustracor", "Détecteur de lacunes", nullptr, nullptr},
};

TEST(Registre, GivesEachNewerProgramItsButtonWordCaptionAndKey) {
  ASSERT_EQ(std::size(kNouveaux), std::size_t(kNbNouveautés));
  QStringList listés;
  for (int k = 0; k < kNbNouveautés; ++k) {
    const Nouveau& attendu = kNouveaux[k];
    SCOPED_TRACE(attendu.mot);
    EXPECT_EQ(u(kNouveautés[k].légende), u(attendu.légende));
    EXPECT_EQ(kNouveautés[k].couleur, attendu.couleur);
    EXPECT_EQ(u(kNouveautés[k].mot), u(attendu.mot));
    EXPECT_EQ(u(kNouveautés[k].sousTitre), u(attendu.sousTitre));
    // In the table of imposed work the newer programs follow the grid's, so Duzaze has index 29 +
    // 0. Their entry is the word, not the button's text.
    EXPECT_EQ(u(admin::kNomsLogiciels[std::size_t(kNbPlaces + k)]), u(attendu.mot));
    // For Radozed and Lustracor the expected key is null, and CléVT2 must then give the same text
    // as u() makes of a null pointer.
    EXPECT_EQ(u(resultats::CléVT2(k)), u(attendu.clé));
    if (attendu.motListe)
      listés << u(attendu.motListe);
  }
  // With no grid programs given, the flag alone decides: true yields the listed newer programs in
  // table order, which leaves out Lustracor, and false yields nothing.
  EXPECT_EQ(resultats::MotsDeLaListe({}, true), listés);
  EXPECT_EQ(resultats::MotsDeLaListe({}, false), QStringList());
}

// ---- the contest ------------------------------------------------------------

TEST(Registre, GivesTheContestListItsNamesAndWords) {
  // First the name shown, then the word, compared with case and accents: Dozozor has the word
  // "présent" here although its executable is "present".
  const std::pair<const char*, const char*> attendus[] = {
      {"Deduvud", "deduvud"}, {"Fimbrel", "Fimbrel"},   {"Ivrosa", "Ivrosa"},     {"Bivola", "Bivola"},
      {"Dezude", "dezude"},   {"Ternab", "Ternab"},     {"Gresk", "Gresk"},       {"Falbeto", "Falbeto"},
      {"Rastelin", "Rastelin"}, {"Kerta", "Kerta"},     {"Dozozor", "présent"},   {"Yolgar", "Yolgar"},
  };
  for (std::size_t i = 0; i < std::size(attendus); ++i) {
    EXPECT_EQ(u(common::kLogicielsConcours[i].affiché), u(attendus[i].first)) << i;
    EXPECT_EQ(u(common::kLogicielsConcours[i].mot), u(attendus[i].second)) << i;
  }
}

// ---- the results keys -------------------------------------------------------

TEST(Registre, GivesTheKeysTheirDisplayWordsAndSpellings) {
  // Several keys may share one display word, as TIRLÉME and Tirlame do. The last four come back
  // unchanged, even PELINTÉR, which NormaliseClé below turns into PELINTAR.
  const std::pair<const char*, const char*> mots[] = {
      {"IvrosaZozodu", "DUZAZE"},  {"TIRLÉME", "TIRLAME"}, {"Tirlame", "TIRLAME"},
      {"DRUMELOGLIMORAY", "Glimoray"}, {"FALBETOTTLIRE", "BRISVANE"}, {"FALBETO212", "Zirovane lett."},
      {"PHTRAV", "DIVOVAVEV"},     {"PHTX", "Nivatrel"},   {"VAZURIZOSTREVI", "Ostrevi"},
      {"PELINTÉR", "PELINTÉR"},    {"VAZIRUV", "VAZIRUV"}, {"ZARURORA", "ZARURORA"}, {"SARVIN2", "SARVIN2"},
  };
  for (const auto& [clé, mot] : mots)
    EXPECT_EQ(resultats::MotAffiché(u(clé)), u(mot)) << clé;
  // Only the listed older spellings are replaced, and case matters: Tirlame becomes TIRLAME, while
  // tirlame stays as it is.
  const std::pair<const char*, const char*> anciennes[] = {
      {"PELINTÉR", "PELINTAR"}, {"TIRLÉME", "TIRLAME"}, {"Tirlame", "TIRLAME"}, {"tirlame", "tirlame"}};
  for (const auto& [écrite, clé] : anciennes)
    EXPECT_EQ(resultats::NormaliseClé(u(écrite)), u(clé)) << écrite;
}

// Every key of the registry has its decoder in the viewer, and every key
// the viewer decodes belongs to a program of the registry.
TEST(Registre, KnowsTheViewersKeysAndNoOthers) {
  std::set<QString> duRegistre, duVisionneur;
  // A program can have several key slots, and null ones are skipped. insert().second is false for
  // a key already present, so a key given twice fails here; the comparison of sets below would not
  // notice it.
  for (const common::Programme& p : common::kProgrammes)
    for (const common::CléRésultats& c : p.clés)
      if (c.clé)
        EXPECT_TRUE(duRegistre.insert(u(c.clé)).second) << c.clé;
  for (const resultats::CléConnue& c : resultats::kClésConnues)
    duVisionneur.insert(u(c.clé));
  // Sets ignore order, so only membership counts, in both directions: a key without a decoder
  // fails as much as a decoder without a program.
  EXPECT_EQ(duRegistre, duVisionneur);
}

// The viewer's list names each grid program by its word in "depart.fic"
// (an older word by today's), and the word leads to the program's key.
TEST(Registre, LeadsFromEachListWordToItsProgramsKey) {
  QStringList exécutables;
  for (const Icône& i : kGrille)
    exécutables << u(i.exécutable);
  EXPECT_EQ(resultats::MotsDeLaListe(exécutables, false), exécutables);
  // The older word varnique becomes hobrak, while a word that is no grid program, gagnez, is kept
  // and not dropped.
  EXPECT_EQ(resultats::MotsDeLaListe({"varnique", "gagnez"}, false), QStringList({"hobrak", "gagnez"}));
  // The key cannot be guessed from the word by changing its case: present leads to VAZIRUV and
  // revision to ZARURORA.
  const std::pair<const char*, const char*> clés[] = {
      {"fimbrel", "FIMBREL"}, {"present", "VAZIRUV"}, {"revision", "ZARURORA"}, {"zelpan", "ZELPAN"},
      {"sarvin", "SARVIN"},   {"pelintar", "PELINTAR"}, {"tirlame", "TIRLAME"}, {"hobrak", "HOBRAK"},
  };
  for (const auto& [mot, clé] : clés)
    EXPECT_EQ(resultats::CléDuProgramme(u(mot)), u(clé)) << mot;
  // Radozed is listed but has no key to look for, and Lustracor has neither, so both are passed
  // over.
  for (const Nouveau& n : kNouveaux)
    if (n.motListe && n.clé)
      EXPECT_EQ(resultats::CléDuProgramme(u(n.motListe)), u(n.clé)) << n.mot;
  // The way back from key to word must give the name used in "depart.fic", revision, not the
  // caption Vezuvevo.
  EXPECT_EQ(resultats::MotDeLaListeDe("ZARURORA"), "revision");
}

// ---- direct access ----------------------------------------------------------

TEST(Registre, GivesDirectAccessItsProgramsInOrderWithExecutablesOfTheSuite) {
  // The order is part of what is checked and is not the grid's: Ivrosa comes second here but is
  // picture 10 there.
  const std::pair<const char*, const char*> attendus[] = {
      {"Fimbrel", "fimbrel"},   {"Ivrosa", "ivrosa"},     {"Bivola", "bivola"},     {"Dudoreva", "dudoreva"},
      {"Ustreni", "ustreni"},   {"Tirlame", "tirlame"},   {"Pelintar", "pelintar"}, {"Gresk", "gresk"},
      {"Daribolt", "daribolt"}, {"Drumelo", "drumelo"},   {"Falbeto", "falbeto"},   {"Melkavi", "melkavi"},
      {"Kerta", "kerta"},       {"Dozozor", "present"},   {"Sarvin", "sarvin"},     {"Vudedoravuv", "zelpan"},
      {"Vimtaro", "vimtaro"},   {"Yolgar", "yolgar"},     {"Vezuvevo", "revision"}, {"Lomadri", "lomadri"},
      {"Wabeline", "wabeline"},
  };
  const QList<const common::Programme*> accès = common::programmesEnAccèsDirect();
  // The loop goes by the size of accès and indexes attendus, so a longer list has to stop the test
  // here.
  ASSERT_EQ(accès.size(), qsizetype(std::size(attendus)));
  for (qsizetype i = 0; i < accès.size(); ++i) {
    EXPECT_EQ(u(accès[i]->nom), u(attendus[i].first)) << i;
    EXPECT_EQ(u(accès[i]->exécutable), u(attendus[i].second)) << i;
    // What direct access starts is what the grid starts.
    const common::Programme* p = common::programmeDeLExécutable(u(accès[i]->exécutable));
    // The next line dereferences p, so an executable unknown to the registry must end the test
    // first.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->dansLaGrille()) << attendus[i].first;
    // The text must begin with the program's name, either bare or as "< Fimbrel >".
    EXPECT_TRUE(u(accès[i]->paramétrage).startsWith(u(accès[i]->nom)) ||
                u(accès[i]->paramétrage).startsWith("< " + u(accès[i]->nom) + " >"))
        << attendus[i].first;
  }
  QStringList données;
  for (const common::Programme* p : common::programmesÀDonnéesPropres())
    données << u(p->nom);
  EXPECT_EQ(données, QStringList({"Fimbrel", "Ivrosa", "Pelintar", "Falbeto", "Kerta", "Dozozor", "Yolgar",
                                  "Vezuvevo"}));
}

// ---- a program missing from the suite folder ---------------------------------

class ProgrammeAbsent : public SuiteTest {
protected:
  // Load comes last so that the page finds the suite folder, the shipped list and the signed-in
  // pupil already in place.
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    QFile::copy(QStringLiteral(TEST_SOURCE_DIR "/../data/depart.fic"), path("depart.fic"));
    module().NomElv = "LEA";
    module().CodeSElv = "1234";
    module().DossierClasse = suitePathOf("résultats/CM1");
    // From here on each start is reported as failed, whatever program is clicked.
    starts_.succeed = false;
    page.Load();
  }
  // Built before SetUp runs and new for each test, but loaded only at the end of SetUp.
  depart3 page;
};

TEST_F(ProgrammeAbsent, EveryProgramOfTheRegistryNotInTheSuiteFolderSaysSo) {
  ASSERT_EQ(module().Liste.NbProgrammes, kNbPlaces);
  for (int i = 0; i < kNbPlaces; ++i) {
    page.picExer_Click(i);
    // last() is meant to be the box of this click. Had the click shown none, the one before would
    // still match, as the text is the same; the count after the loops rules that out.
    EXPECT_EQ(boxes().last().title, "EXERCICE ABSENT") << i;
    EXPECT_EQ(boxes().last().text, "Désolé, mais en réalité, cet exercice est absent.\n") << i;
    EXPECT_EQ(boxes().last().style, platform::vbCritical) << i;
  }
  for (int k = 0; k < kNbNouveautés; ++k) {
    page.lblCmdNew_Click(k);
    EXPECT_EQ(boxes().last().title, "EXERCICE ABSENT") << k;
    // The newer programs have their own wording, "ce logiciel" where the grid says "cet exercice".
    EXPECT_EQ(boxes().last().text, "Désolé, mais en réalité, ce logiciel est absent.\n") << k;
  }
  // One box for each click, 29 + 14 = 43.
  EXPECT_EQ(boxes().shown().size(), std::size_t(kNbPlaces + kNbNouveautés));
  // Failed starts are recorded too, so this shows that each click really asked for its program and
  // did not stop at an earlier check.
  EXPECT_EQ(starts_.started.size(), kNbPlaces + kNbNouveautés);
  // A failed start leaves the pupil on the page to choose again, whereas one that works asks the
  // launcher to end.
  EXPECT_TRUE(page.isLoaded());
  EXPECT_FALSE(platform::endRequested());
}

} // namespace
} // namespace vantelo::test
