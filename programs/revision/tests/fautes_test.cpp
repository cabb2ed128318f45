// The class's error statistics: load, creation, extension, reset, and the
// errors added under the file's lock.
#include "fautes.h"
#include "revision_fixture.h"

namespace revision::test {
namespace {

const char* const kFichier = "résultats/CM1/TtesFautes.rev";

// A statistics file of `types` types, the given slots filled (type, slot,
// name, count), cut after `éléments` items when that is given.
QByteArray statistiques(int types, std::vector<std::tuple<int, int, QString, int>> places = {},
                        int éléments = -1) {
  // Slot s of type t is item t * 30 + s in each half. With 17 types there are 510 names, the
  // separator at index 510 and 510 counts, 1021 items in all.
  QStringList noms(types * 30, QString::fromUtf8("£personne£"));
  QStringList nombres(types * 30, QStringLiteral(" 0 "));
  for (const auto& [t, s, nom, n] : places) {
    noms[t * 30 + s] = nom;
    nombres[t * 30 + s] = QStringLiteral(" %1 ").arg(n);
  }
  QStringList tout = noms + QStringList{"SEPARATEUR"} + nombres;
  // The cut applies to names, separator and counts taken together: 1000 items of a 17-type file
  // keep all the names and lose the last 21 counts.
  if (éléments >= 0)
    tout = tout.mid(0, éléments);
  return platform::toCp1252(tout.join(QStringLiteral("\r\n")) + (tout.isEmpty() ? "" : "\r\n"));
}

// The file ends with a line break, so the split leaves an empty last element; removing it makes
// the size equal the number of items.
QStringList lignes(const QByteArray& octets) {
  QStringList l = platform::fromCp1252(octets).split(QStringLiteral("\r\n"));
  l.removeLast();
  return l;
}

class FautesTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
  }
};

TEST_F(FautesTest, AMissingFileIsCreatedFree) {
  ASSERT_TRUE(ChargeFautes());
  EXPECT_EQ(read(kFichier), statistiques(17));
  EXPECT_EQ(lignes(read(kFichier)).size(), 1021);
  EXPECT_EQ(lignes(read(kFichier))[510], "SEPARATEUR");
  EXPECT_EQ(état().ElvStat[16][29], QString::fromUtf8("£personne£"));
}

struct Extension {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* nom;
  int typesÉcrits;
  int éléments;   // -1: the whole file
  bool question;
};
void PrintTo(const Extension& x, std::ostream* os) { *os << x.nom; }

class AdapteFichierFautesTest : public FautesTest,
                                public ::testing::WithParamInterface<Extension> {};

TEST_P(AdapteFichierFautesTest, GivesSeventeenTypesOrAsks) {
  const Extension& x = GetParam();
  write(kFichier, x.typesÉcrits == 0 ? QByteArray()
                                     : statistiques(x.typesÉcrits,
                                                    {{0, 0, "LEA", 4}, {x.typesÉcrits - 1, 2, "TOM", 7}},
                                                    x.éléments));
  // Queued for every case, but used only where the reset question comes up; the number of boxes
  // checked below tells the two apart.
  boxes().answer(platform::vbYes);
  ASSERT_TRUE(ChargeFautes());
  EXPECT_EQ(boxes().shown().size(), x.question ? 1u : 0u);
  // An extension must move the counts, not just add items at the end. With 12 types TOM's count is
  // item 361 + 332 = 693 of 721; with 17 types it is item 511 + 332 = 843 of 1021. A reset or an
  // empty file gives free slots throughout.
  const QByteArray attendu =
      x.question || x.typesÉcrits == 0
          ? statistiques(17)
          : statistiques(17, {{0, 0, "LEA", 4}, {x.typesÉcrits - 1, 2, "TOM", 7}});
  EXPECT_EQ(read(kFichier), attendu);
  if (!x.question && x.typesÉcrits > 0) {
    EXPECT_EQ(état().ElvStat[x.typesÉcrits - 1][2], "TOM");
    EXPECT_EQ(état().FautesStat[x.typesÉcrits - 1][2], 7);
    EXPECT_EQ(état().FautesStat[0][0], 4);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, AdapteFichierFautesTest,
    ::testing::Values(Extension{"Complete1021ItemsIsReadAsItIs", 17, -1, false},
                      Extension{"Twelve721ItemsIsExtended", 12, -1, false},
                      Extension{"EmptyBecomesAFreeFile", 0, 0, false},
                      Extension{"CutAfter1000ItemsAsksForAReset", 17, 1000, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FautesTest, TheResetQuestionAnsweredNoEndsTheStartUp) {
  write(kFichier, statistiques(17, {}, 1000));
  boxes().answer(platform::vbNo);
  EXPECT_FALSE(ChargeFautes());
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "FICHIER INUTILISABLE");
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Le fichier des statistiques est inutilisable.\n"
                              "Le seul moyen de régler ce problème est de le remettre à zéro.\n"
                              "Souhaitez-vous le remettre à zéro ?\n"));
  EXPECT_EQ(boxes().last().style, platform::vbYesNo | platform::vbCritical);
}

TEST_F(FautesTest, ACountThatIsNoNumberEndsTheStartUpSilently) {
  QByteArray octets = statistiques(17);
  // Only the last count is replaced, by a text of the same length. The number of items is still
  // 1021, so the failure comes from reading the number, and the file must stay untouched.
  octets.replace(octets.lastIndexOf(" 0 "), 3, "dix");
  write(kFichier, octets);
  EXPECT_FALSE(ChargeFautes());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(read(kFichier), octets);
}

TEST_F(FautesTest, AjouteFautesTakesTheFirstFreeSlotOrThePupilsOwn) {
  // In type 4 the slots 0 to 3 are taken, so LEA gets slot 4, even with 0 errors to add. In type 7
  // her own slot 25 wins over the free ones before it, and 3 + 2 gives 5.
  write(kFichier, statistiques(17, {{4, 0, "A", 1}, {4, 1, "B", 1}, {4, 2, "C", 1}, {4, 3, "D", 1}, {7, 25, "LEA", 3}}));
  ASSERT_TRUE(ChargeFautes());
  état().TypeEnCours = 4;
  état().FautesExo = 0;
  AjouteFautes();
  EXPECT_EQ(état().PlaceElève, 4);
  état().TypeEnCours = 7;
  état().FautesExo = 2;
  AjouteFautes();
  EXPECT_EQ(état().PlaceElève, 25);
  EXPECT_EQ(read(kFichier), statistiques(17, {{4, 0, "A", 1}, {4, 1, "B", 1}, {4, 2, "C", 1},
                                              {4, 3, "D", 1}, {4, 4, "LEA", 0}, {7, 25, "LEA", 5}}));
}

TEST_F(FautesTest, NamesAreToldApartExactly) {
  ASSERT_TRUE(ChargeFautes());
  état().NomElv = QString::fromUtf8("Léa");
  état().FautesExo = 1;
  AjouteFautes();
  état().NomElv = QString::fromUtf8("LÉA");
  AjouteFautes();
  // "Léa" took slot 0. Had the second name been compared without regard to case, it would have
  // found that slot again instead of taking slot 1.
  EXPECT_EQ(état().PlaceElève, 1);
}

TEST_F(FautesTest, ThirtyOtherPupilsLeaveNoSlot) {
  std::vector<std::tuple<int, int, QString, int>> pleine;
  for (int s = 0; s < 30; ++s)
    pleine.emplace_back(2, s, QStringLiteral("E%1").arg(s), 1);
  write(kFichier, statistiques(17, pleine));
  const QByteArray avant = read(kFichier);
  ASSERT_TRUE(ChargeFautes());
  état().TypeEnCours = 2;
  état().FautesExo = 3;
  AjouteFautes();
  // -1 means that no slot was found: neither the pupil nor the three errors are written, and the
  // file keeps its bytes.
  EXPECT_EQ(état().PlaceElève, -1);
  EXPECT_EQ(read(kFichier), avant);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Il y a déjà 30 élèves inscrits dans cette classe.\n\n"
                              "Impossible d'enregistrer tes erreurs. Tu as de la chance!!!\n\n"
                              "Mais tu peux quand même continuer à travailler."));
}

// Two machines start with the same file, then each records its pupil's
// errors: the second keeps what the first stored.
TEST_F(FautesTest, ErrorsOfAnotherMachineAreKept) {
  ASSERT_TRUE(ChargeFautes());
  const GrilleNoms noms = état().ElvStat;
  const GrilleFautes fautes = état().FautesStat;

  état().NomElv = QStringLiteral("TOM");
  état().TypeEnCours = 3;
  état().FautesExo = 2;
  AjouteFautes();

  // This machine's grids are still those of its start.
  état().ElvStat = noms;
  état().FautesStat = fautes;
  état().NomElv = QStringLiteral("LEA");
  état().FautesExo = 5;
  AjouteFautes();
  EXPECT_EQ(read(kFichier), statistiques(17, {{3, 0, "TOM", 2}, {3, 1, "LEA", 5}}));
}

TEST_F(FautesTest, ACountAtItsLimitStaysAndIsNotWritten) {
  // 32767 is the largest signed 16-bit number, so one more error could not be counted. The value
  // stays as it is and the file is not changed.
  write(kFichier, statistiques(17, {{0, 0, "LEA", 32767}}));
  const QByteArray avant = read(kFichier);
  ASSERT_TRUE(ChargeFautes());
  état().FautesExo = 1;
  AjouteFautes();
  EXPECT_EQ(état().FautesStat[0][0], 32767);
  EXPECT_EQ(read(kFichier), avant);
}

} // namespace
} // namespace revision::test
