// The MELKAVI item through the course: a fresh item (or a damaged one) in
// each work mode, the choice of the greeting click, a stop or a module's
// end in Résultats; the item that results, saved into LEA's results file
// and read back by the launcher's results viewer with the shipped titles.
#include "melkavi_fixture.h"

#include "shell/progression.h"

#include "common/modulesmlk.h"
#include "common/resultsfile.h"
#include "items/melkavi.h"
#include "paramname.h"
#include "results/decoders/registre.h"

#include <map>

namespace melkavi::test {
namespace {

// Runs each row of a table through the life of an item: built from the default with a few
// characters changed, given to choisitDépart, optionally closed by bilanDeModule, then compared
// whole, saved, read back and shown by the viewer. The enum says which closing a row wants, if
// any. Two further tests work on the item's text alone: the repair of a damaged one, and the words
// kept after its fixed part.
enum class Fin { Aucune, Arrêt, FinDeModule };

// One row of the table. Positions in the item count from 1, and characters left out of both maps
// must keep their default value.
struct Cas {
  const char* nom;
  int16_t mode;
  // Modes 0 to 2 store a module or a step as the character of code 64 plus its number: J is module
  // 10, D is step 4. Mode 3 uses 65 plus the number, so F is module 5, H is step 7 and A means
  // none.
  std::map<int, char16_t> avant;      // positions of the item before the click
  ParamClasse param;
  Départ::Cas départ;
  // Compared only when the start is Module or Reprendre; the other rows carry placeholders, such
  // as 20 and 1 for an imposed module already done.
  int16_t n, s;                       // the module and step the click chooses
  bool àSauver;
  Fin fin;
  // The step reached at a stop, and 0 when the module was finished.
  int16_t étapeArrêt;
  // Applied on top of avant, so a row lists only what changes. An empty map means the item must
  // come out as it went in.
  std::map<int, char16_t> après;      // positions of the saved item
  // Null leaves the viewer out of the row.
  const char* ligneDuBilan;           // a line the viewer shows
  // Null means the message is not compared, though bilanDeModule still runs.
  const char* message;
};

// The defaults make module 10 the start of mode 1, since J has code 74, with N as the mark
// compared with position 10 of the item.
ParamClasse réglages(const char* départ = "J", const char* marque = "N") {
  ParamClasse p;
  p.ModuleDépart = QString::fromUtf8(départ);
  p.MarqueDépart = QString::fromUtf8(marque);
  return p;
}

// Changes the imposed module but not its mark. The rows that use it already hold W at position 11,
// so the mark matches and nothing has to be saved at the start.
ParamClasse imposé(const char* module) {
  ParamClasse p;
  p.ModuleImposé = QString::fromUtf8(module);
  return p;
}

// A changed mark restarts the pupil: with L and E (module 12, step 5) under mark N, a class set to
// C and O begins at module 3, step 1, and the item must be saved. With the same mark the pupil
// goes on at 12 and 5. Finishing module 130 keeps the module and sets the done flag to B, at
// position 4 in mode 0 and 14 in mode 1. In mode 2 a finished module n is also ticked at position
// 19 + n: 39 for module 20, 144 for 125.
const Cas kCas[] = {
    {"Mode0ArretEtape4", 0, {}, réglages(), Départ::Module, 1, 1, false, Fin::Arrêt, 4, {{2, u'A'}, {3, u'D'}},
     "         Le premier module a été commencé.",
     "Tu as arrêté le module No 1 (La rentrée des classes).\n"
     "Tu pourras le reprendre plus tard, là où tu l'as laissé."},
    {"Mode0FinDuModule1", 0, {}, réglages(), Départ::Module, 1, 1, false, Fin::FinDeModule, 0,
     {{2, u'B'}, {3, u'A'}, {4, u'A'}}, "         Le module No  2 a été commencé. (La famille).",
     "Tu as terminé le module No 1 (La rentrée des classes)."},
    {"Mode0DernierModule", 0, {{2, QChar(64 + 130).unicode()}, {3, u'C'}}, réglages(), Départ::Module, 130, 3,
     false, Fin::FinDeModule, 0, {{4, u'B'}}, "         Le dernier jeu fait est le No  3.",
     "Tu as terminé le module No 130 (Le monde de demain)."},
    // Modules 64 to 95 are stored as characters of codes 128 to 159, which
    // the file's code page writes as other characters ("€" is 128).
    {"Mode0FinDuModule63", 0, {{2, u'\x7f'}, {3, u'C'}}, réglages(), Départ::Module, 63, 3, false, Fin::FinDeModule,
     0, {{2, u'€'}, {3, u'A'}}, "         Le module No  64 a été commencé. (Le boulanger).",
     "Tu as terminé le module No 63 (Les fleurs)."},
    {"Mode0ToutFini", 0, {{4, u'B'}}, réglages(), Départ::ToutFini, 0, 0, false, Fin::Aucune, 0, {}, nullptr,
     nullptr},
    {"Mode0ModuleHorsDuCours", 0, {{2, QChar(64 + 140).unicode()}}, réglages(), Départ::Module, 1, 1, false,
     Fin::Aucune, 0, {}, nullptr, nullptr},
    {"Mode1PremierDepart", 1, {}, réglages(), Départ::Module, 10, 1, true, Fin::Arrêt, 3,
     {{8, u'J'}, {9, u'C'}, {10, u'N'}, {14, u'A'}},
     "         Le module No  10 a été commencé. (Révision des modules 1 à 9).", nullptr},
    {"Mode1MarqueChangee", 1, {{8, u'L'}, {9, u'E'}, {10, u'N'}, {14, u'B'}}, réglages("C", "O"), Départ::Module,
     3, 1, true, Fin::Aucune, 0, {{8, u'C'}, {9, u'A'}, {10, u'O'}, {14, u'A'}},
     "         Le module No  3 a été commencé. (Le corps humain).", nullptr},
    {"Mode1MemeMarque", 1, {{8, u'L'}, {9, u'E'}, {10, u'N'}}, réglages("C", "N"), Départ::Module, 12, 5, false,
     Fin::FinDeModule, 0, {{8, u'M'}, {9, u'A'}}, "         Le module No  13 a été commencé. (La rue et la ville).",
     nullptr},
    {"Mode1DernierModule", 1, {{8, QChar(64 + 130).unicode()}, {10, u'N'}}, réglages(), Départ::Module, 130, 1,
     false, Fin::FinDeModule, 0, {{14, u'B'}}, nullptr, nullptr},
    {"Mode2FinDuModuleImpose", 2, {}, réglages(), Départ::Module, 20, 1, true, Fin::FinDeModule, 0,
     {{11, u'W'}, {12, u'B'}, {13, u'A'}, {39, u'B'}}, "              -No  20 : Révision des modules 11 à 19",
     "Tu as terminé le module No 20 (Révision des modules 11 à 19)."},
    // The last levels: modules 71 on are characters the code page writes
    // as other characters too ("‡" is 135, "½" 189).
    {"Mode1FinDuModule71", 1, {{8, u'‡'}, {9, u'L'}, {10, u'N'}}, réglages("‡", "N"), Départ::Module, 71, 12, false,
     Fin::FinDeModule, 0, {{8, u'ˆ'}, {9, u'A'}}, "         Le module No  72 a été commencé. (Les Romains).",
     "Tu as terminé le module No 71 (L'eau dans la nature)."},
    {"Mode2ModuleImpose125", 2, {{11, u'W'}}, imposé("½"), Départ::Module, 125, 1, false, Fin::FinDeModule, 0,
     {{12, u'B'}, {13, u'A'}, {144, u'B'}}, "              -No  125 : La compétition",
     "Tu as terminé le module No 125 (La compétition)."},
    {"Mode2ArretEtape6", 2, {{11, u'W'}}, réglages(), Départ::Module, 20, 1, false, Fin::Arrêt, 6,
     {{12, u'A'}, {13, u'F'}}, "             aucun", nullptr},
    {"Mode2DejaFini", 2, {{11, u'W'}, {12, u'B'}}, réglages(), Départ::ImposéFini, 20, 1, false, Fin::Aucune, 0,
     {}, nullptr, nullptr},
    {"Mode2MarqueChangee", 2, {{11, u'V'}, {12, u'B'}, {13, u'K'}}, réglages(), Départ::Module, 20, 1, true,
     Fin::Aucune, 0, {{11, u'W'}, {12, u'A'}, {13, u'A'}}, nullptr, nullptr},
    {"Mode2ModuleImpose64", 2, {{11, u'W'}}, imposé("€"), Départ::Module, 64, 1, false, Fin::FinDeModule, 0,
     {{12, u'B'}, {13, u'A'}, {83, u'B'}}, "              -No  64 : Le boulanger",
     "Tu as terminé le module No 64 (Le boulanger)."},
    {"Mode3SansModule", 3, {}, réglages(), Départ::Choisir, 0, 0, false, Fin::Aucune, 0, {}, nullptr, nullptr},
    {"Mode3ModuleCommence", 3, {{16, u'F'}, {17, u'H'}}, réglages(), Départ::Reprendre, 5, 7, false, Fin::Arrêt, 9,
     {{16, u'F'}, {17, u'J'}}, "                 Module  5  Jeu No  9", nullptr},
    {"Mode3Module70Commence", 3, {{16, u'‡'}, {17, u'H'}}, réglages(), Départ::Reprendre, 70, 7, false, Fin::Arrêt,
     9, {{17, u'J'}}, "                 Module  70  Jeu No  9", nullptr},
    {"Mode3FinDuModule", 3, {{16, u'F'}, {17, u'H'}}, réglages(), Départ::Reprendre, 5, 7, false,
     Fin::FinDeModule, 0, {{16, u'A'}, {17, u'A'}}, "                 Module  0  Jeu No  0", nullptr},
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// Joins the course fixture to the table, so each row starts from its own state and files.
class TransitionsDuMelkavi : public MelkaviTest, public testing::WithParamInterface<Cas> {};

TEST_P(TransitionsDuMelkavi, ChoixArrêtEtFinSontCeQueLitLeVisualiseur) {
  const Cas& c = GetParam();
  copieLivré(QStringLiteral("titres.mlk"));
  Etat& e = état();
  // The settings are copied whole, so the work mode must be set after them or the copy would
  // overwrite it.
  e.param = c.param;
  e.param.ModeTravail = c.mode;
  QString item = items::melkavi::parDéfaut();
  for (const auto& [pos, car] : c.avant)
    item[pos - 1] = QChar(car);
  e.ChaîneMelkavi() = item;

  // This call may already change the item, as when a mark differs, so the item is compared only
  // after the closing step has run too.
  const Départ d = choisitDépart(e);
  EXPECT_EQ(d.cas, c.départ);
  EXPECT_EQ(d.àSauver, c.àSauver);
  if (c.départ == Départ::Module || c.départ == Départ::Reprendre) {
    EXPECT_EQ(d.n, c.n);
    EXPECT_EQ(d.s, c.s);
  }
  // Sets by hand what the exercises would have left in the state. ArrêtElève is what tells a stop
  // from a finished module, and the titles count from 0 where modules count from 1.
  if (c.fin != Fin::Aucune) {
    e.NoModule = d.n;
    e.TitreModule = common::modules::litTitres().value(d.n - 1);
    e.NoEtape = c.étapeArrêt;
    e.ArrêtElève = c.fin == Fin::Arrêt ? 1 : 0;
    const QString message = bilanDeModule(e);
    if (c.message)
      EXPECT_EQ(message, QString::fromUtf8(c.message));
  }

  // The expected item is rebuilt from the default and both maps instead of being taken from the
  // state, so a character changed anywhere else fails the comparison.
  QString attendu = items::melkavi::parDéfaut();
  for (const auto& [pos, car] : c.avant)
    attendu[pos - 1] = QChar(car);
  for (const auto& [pos, car] : c.après)
    attendu[pos - 1] = QChar(car);
  EXPECT_EQ(e.ChaîneMelkavi(), attendu);

  // The entry is put in the file before the save and looked up again after it, so the comparison
  // covers the trip through the file's code page, where the high module codes could be lost.
  const common::ResultsFile fichier(e.départ.resultsPath, QStringLiteral("MELKAVI"), items::melkavi::parDéfaut());
  fichier.findOrAppend();
  SauveRésult(e);
  const QString relu = fichier.find();
  EXPECT_EQ(relu, attendu);
  // The section placed before this one must still open the file after the save.
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));
  if (c.ligneDuBilan) {
    // The viewer gets the text read from the file, not the item in memory. Its report is cut at
    // the line ends and the expected line must match one whole, leading blanks included.
    vantelo::resultats::TravailRésultats travail;
    const QString bilan = vantelo::resultats::RegistreDécodeurs::suite()
                              .décodeur(QStringLiteral("MELKAVI"))
                              ->Bilan({QStringLiteral("LEA"), QStringLiteral("MELKAVI"), relu}, travail);
    EXPECT_TRUE(bilan.split(QStringLiteral("\r\n")).contains(QString::fromUtf8(c.ligneDuBilan))) << bilan.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Melkavi, TransitionsDuMelkavi, testing::ValuesIn(kCas), testing_support::ParamName());

// A damaged item reads as not begun where it is damaged, keeps the rest
// (characters up to code 194 and the no-break space included), and goes
// back whole.
TEST_F(MelkaviTest, UnItemAbîméSeLitCommeNonCommencé) {
  // Five characters, of which only the third, code 1, cannot be read and becomes A. Code 194 is 64
  // + 130, the last module. Everything after the fifth comes from the default item at the same
  // position.
  const QString abîmé = QStringLiteral("AC\x01") + QChar(0xA0) + QChar(194);
  const QString item = items::melkavi::complété(abîmé);
  ASSERT_EQ(item.size(), items::melkavi::kLongueur);
  EXPECT_EQ(item.left(5), QStringLiteral("ACA") + QChar(0xA0) + QChar(194));
  EXPECT_EQ(item.mid(5), items::melkavi::parDéfaut().mid(5));
  // Text beyond the fixed length is the list of waiting words, which the repair must not cut.
  EXPECT_EQ(items::melkavi::complété(items::melkavi::parDéfaut() + "chat/ chien/"),
            items::melkavi::parDéfaut() + "chat/ chien/");
}

// Waiting words: all or nothing within 100; the revision removes every
// occurrence of the words it revised.
TEST_F(MelkaviTest, LesMotsEnAttente) {
  QString item = items::melkavi::parDéfaut();
  // With 98 words waiting, three more would make 101 and none is added; two more make exactly 100
  // and both are.
  QString quatreVingtDixHuit;
  for (int i = 0; i < 98; ++i)
    quatreVingtDixHuit += QStringLiteral("mot%1/").arg(i);
  items::melkavi::ajouteMotsEnAttente(item, quatreVingtDixHuit);
  ASSERT_EQ(items::melkavi::motsEnAttente(item).size(), 98);
  items::melkavi::ajouteMotsEnAttente(item, QStringLiteral("chat/chien/lapin/"));
  EXPECT_EQ(items::melkavi::motsEnAttente(item).size(), 98);
  items::melkavi::ajouteMotsEnAttente(item, QStringLiteral("chat/chien/"));
  EXPECT_EQ(items::melkavi::motsEnAttente(item).size(), 100);

  // The words follow the fixed part, each closed by a slash. Both copies of the first word go, and
  // the one between them stays.
  QString petit = items::melkavi::parDéfaut() + QStringLiteral("école/chat/école/règle/");
  items::melkavi::retireMotsEnAttente(petit, {QStringLiteral("école"), QStringLiteral("règle")});
  EXPECT_EQ(petit, items::melkavi::parDéfaut() + QStringLiteral("chat/"));
}

} // namespace
} // namespace melkavi::test
