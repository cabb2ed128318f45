// The teacher's management of the class's revision files.
#include "gestion.h"
#include "revision_fixture.h"

namespace revision::test {
namespace {

// Checks the sentences that explain an exercise line to the teacher, then the operations on the
// revision files of a class: correcting, recovering a backup, reordering, copying and deleting.
// GestionTest starts each test with a revision "Verbes" of three exercises, and verbes() builds
// the bytes the file should hold, so files are compared exactly. A correction follows a fixed
// path: choose the revision, select an exercise, validate the new text, then save. Answers to
// message boxes are queued before the call that asks, and the messages are read back afterwards.
const QString kS = QString::fromUtf8("Les <£> sont des séparateurs indispensables pour séparer les données.");
const QString kV = QString::fromUtf8("VALIDEZ VOTRE CORRECTION AVEC ENTREE ET CLIQUEZ SUR <ENREGISTRER>.");
// Expected for kind 7, whose line stores the positions of words in its text: one letter more or
// less would shift the positions after it.
const QString kA = QString::fromUtf8("\n\nATTENTION : n'ajoutez ni n'enlevez aucune lettre du texte.");

TEST(ExplicationDuTypeTest, EachKindItsSentences) {
  // The kind is the number before the first "£", and a leading blank does not matter.
  EXPECT_EQ(ExplicationDuType(QString::fromUtf8(" 1£ 1£ 2£b£a£a£b£")),
            QString::fromUtf8("Le <1> est le No du type de révision.\n") + kS +
                QString::fromUtf8("\nVous voyez le type de classement.\nLe nombre est le nombre d'éléments à classer\n"
                                  "Enfin, vous voyez les éléments à classer puis les mêmes éléments par ordre "
                                  "alphabétique.\n") +
                kV);
  EXPECT_EQ(ExplicationDuType(QString::fromUtf8("7£Orthographe£texte£")),
            QString::fromUtf8("Le <7> est le No du type de révision.\n") + kS +
                QString::fromUtf8("\nVous voyez le type de révision puis le texte.\nLe premier nombre (0 ou 1) contrôle "
                                  "la présence d'étoiles.\nLe nombre suivant est le nombre de mots à trouver.\nEnfin, "
                                  "ces mots et leur position dans le texte.\n") +
                kV + kA);
  // Kind 5 has two forms. A template such as #+# gets no closing sentence about validating, while
  // the form below, which spells out each operation with its result, does.
  EXPECT_EQ(ExplicationDuType(QString::fromUtf8("5£Calcul mental£#+#£ 10£")),
            QString::fromUtf8("Le <5> est le No du type de révision.\n") + kS +
                QString::fromUtf8("\n<Calcul mental> est le type de révision.\nLe reste est le gabarit de l'opération, "
                                  "sauf le dernier nombre qui est le nombre d'opérations à faire."));
  EXPECT_EQ(ExplicationDuType(QString::fromUtf8("5£Calcul mental£ 1£2+2£4£ 0£")),
            QString::fromUtf8("Le <5> est le No du type de révision.\n") + kS +
                QString::fromUtf8("\n<Calcul mental> est le type de révision.\nLe 1er nombre est le nombre de calculs à "
                                  "faire.\nPuis, vous voyez chaque opération suivie de son résultat.\nLe dernier nombre "
                                  "est 1 si la présentation est aléatoire, sinon c'est 0.\n") +
                kV);
  // An empty answer stands for a line with no explanation: kind 17, a line without any "£", or a
  // first field that is not a number.
  EXPECT_TRUE(ExplicationDuType(QString::fromUtf8(" 17£Questions sur un texte£Lafoudr£")).isEmpty());
  EXPECT_TRUE(ExplicationDuType("1 sans separateur").isEmpty());
  EXPECT_TRUE(ExplicationDuType(QString::fromUtf8("x£")).isEmpty());
  // Every kind 1 to 16 is explained, and the V sentence closes it.
  for (int k = 1; k <= 16; ++k)
    EXPECT_TRUE(ExplicationDuType(QString::number(k) + QString::fromUtf8("£a£")).contains(kV)) << k;
}

class GestionTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    revision("Verbes", 3);
  }
  // Builds a revision file in Latin-1, where "£" is the single byte A3: a count between two
  // blanks, then one exercise per line. {3, 1} gives " 2 ", then "9£Verbes 3£" and "9£Verbes 1£".
  QByteArray verbes(std::initializer_list<int> ordre) const {
    QByteArray t = " " + QByteArray::number(int(ordre.size())) + " \r\n";
    for (int k : ordre)
      t += "9\xa3Verbes " + QByteArray::number(k) + "\xa3\r\n";
    return t;
  }
};

TEST_F(GestionTest, TheBackupHoldsTheRevisionAsItStoodBeforeTheCorrection) {
  CorrectionRévision c;
  ASSERT_TRUE(c.choisit("Verbes"));
  // Validating before an exercise is selected is refused without a message, as the exact list of
  // texts further down confirms.
  EXPECT_FALSE(c.valide("sans ligne choisie"));
  // Exercises are selected from 0, so 1 is the second.
  EXPECT_EQ(c.sélectionne(1), QString::fromUtf8("9£Verbes 2£"));
  EXPECT_EQ(read("résultats/CM1/Verbes.sav"), verbes({1, 2, 3}));
  // The typed line break is two characters and becomes two blanks in the saved file. An exercise
  // has to stay on one line, because the file is divided by lines.
  ASSERT_TRUE(c.valide(QString::fromUtf8("9£Verbes\r\ndeux£")));
  // Selecting another exercise after a validated change must not renew the backup, or it would no
  // longer hold the starting state.
  c.sélectionne(2);
  EXPECT_EQ(read("résultats/CM1/Verbes.sav"), verbes({1, 2, 3}));
  ASSERT_TRUE(c.enregistre());
  EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), " 3 \r\n9\xa3Verbes 1\xa3\r\n9\xa3Verbes  deux\xa3\r\n9\xa3Verbes 3\xa3\r\n");
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("N'oubliez pas de cliquer sur <Enregistrer>."),
                                  QString::fromUtf8("Correction enregistrée.\n\nFaites un test pour voir si la "
                                                    "correction n'a pas affecté la <révision>.")}));
  // The first save used up the validated correction, so a second one has nothing to write and is
  // refused.
  EXPECT_FALSE(c.enregistre());
  EXPECT_EQ(texts().back(), "Enregistrement impossible\n\nSuivez bien les instructions.");
  // The recovery brings the old version back and uses the backup up.
  EXPECT_EQ(LitSauvegarde("Verbes").size(), 3);
  EXPECT_EQ(NomsDeLaClasse(".sav"), QStringList{"Verbes"});
  ASSERT_TRUE(RécupèreSauvegarde("Verbes"));
  EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), verbes({1, 2, 3}));
  EXPECT_FALSE(exists("résultats/CM1/Verbes.sav"));
  EXPECT_EQ(texts().back(), "L'ancienne version est maintenant la version en fonction.");
}

TEST_F(GestionTest, ARecoveryThatCannotReadTheBackupKeepsTheRevision) {
  EXPECT_FALSE(RécupèreSauvegarde(""));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Aucune révision n'a été sélectionnée."));
  // No backup exists yet at this point. The refusal has to come before the revision is touched, or
  // its content would be lost.
  EXPECT_FALSE(RécupèreSauvegarde("Verbes"));
  EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), verbes({1, 2, 3}));
  // A deleted revision comes back from its backup.
  write("résultats/CM1/Calcul.sav", verbes({2}));
  // No Calcul.rvt exists here, so the recovery creates the revision instead of replacing one.
  ASSERT_TRUE(RécupèreSauvegarde("Calcul"));
  EXPECT_EQ(read("résultats/CM1/Calcul.rvt"), verbes({2}));
}

TEST_F(GestionTest, TheNewOrderOnlyOnceEveryExerciseIsPlaced) {
  const QStringList ordre{QString::fromUtf8("9£Verbes 3£"), QString::fromUtf8("9£Verbes 1£"),
                          QString::fromUtf8("9£Verbes 2£")};
  // The last argument is the number of exercises still to be placed. With 1 left the order is
  // refused, since saving two of three would lose an exercise.
  EXPECT_FALSE(EnregistreNouvelOrdre("Verbes", ordre.mid(0, 2), 1));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Tous les exercices n'ont pas été recopiés dans la liste bleue."));
  EXPECT_FALSE(EnregistreNouvelOrdre("", ordre, 0));
  EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), verbes({1, 2, 3}));
  ASSERT_TRUE(EnregistreNouvelOrdre("Verbes", ordre, 0));
  EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), verbes({3, 1, 2}));
  EXPECT_EQ(texts().back(), QString::fromUtf8("La révision est enregistrée avec un nouvel ordre pour les exercices."));
}

TEST_F(GestionTest, TheCopyCarriesTheTextsOfItsKind17Exercises) {
  // The kind 17 line names its text in the third field, without extension: "Lafoudr" stands for
  // Lafoudr.rtx, which must travel with the revision for the copy to be playable.
  write("résultats/CM1/Texte.rvt", QString::fromUtf8(" 2 \r\n9£Une£\r\n 17£Questions sur un texte£Lafoudr£ 1£Qui ?£ 1£"
                                                     "Le berger£ 12£\r\n").toLatin1());
  write("résultats/CM1/Lafoudr.rtx", "La foudre\r\n");
  QDir(path("résultats")).mkdir("CM2");
  const QString cm2 = platform::suitePath(path("résultats/CM2"));
  EXPECT_FALSE(CopieRévision("", cm2));
  EXPECT_FALSE(CopieRévision("Texte", ""));
  // The class's own folder is refused as a destination, so a revision is never copied onto itself.
  EXPECT_FALSE(CopieRévision("Texte", classe()));
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("Vous n'avez sélectionné aucune révision."),
                                  QString::fromUtf8("Vous n'avez sélectionné aucun répertoire/classe."),
                                  QString::fromUtf8("La révision est déjà dans cette classe : choisissez une autre "
                                                    "classe.")}));
  boxes().answer(platform::vbCancel);
  EXPECT_FALSE(CopieRévision("Texte", cm2));
  EXPECT_FALSE(exists("résultats/CM2/Texte.rvt"));
  boxes().answer(platform::vbOK);
  ASSERT_TRUE(CopieRévision("Texte", cm2));
  EXPECT_EQ(read("résultats/CM2/Texte.rvt"), read("résultats/CM1/Texte.rvt"));
  EXPECT_EQ(read("résultats/CM2/Lafoudr.rtx"), "La foudre\r\n");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le fichier est copié."));
  EXPECT_TRUE(texts().contains(QStringLiteral("Vous allez copier < Texte> dans la classe :\n\n") + cm2));
}

TEST_F(GestionTest, EachSelectedRevisionIsDeletedAfterItsOwnYes) {
  revision("Calcul", 1);
  revision("Dictée", 1);
  const QStringList noms = NomsDeLaClasse(".rvt");
  ASSERT_EQ(noms.size(), 3);
  // One flag per name, at the same index.
  QList<bool> tout(3, true);
  // With nothing ticked the list comes back unchanged and nobody is asked to confirm.
  EXPECT_EQ(SupprimeRévisions(noms, QList<bool>(3, false)), noms);
  EXPECT_EQ(titles(), QStringList{"PAS DE SELECTION"});
  boxes().clearShown();
  // The first answer covers the whole batch and the next three go to the names in order, so the No
  // spares noms[1].
  for (int r : {platform::vbYes, platform::vbYes, platform::vbNo, platform::vbYes})
    boxes().answer(r);
  const QStringList reste = SupprimeRévisions(noms, tout);
  EXPECT_EQ(reste, QStringList{noms[1]});
  EXPECT_EQ(texts()[0], QString::fromUtf8("Etes-vous sûr(e) de vouloir supprimer les  3 révisions sélectionnées?"));
  EXPECT_EQ(texts()[1], noms[0] + QString::fromUtf8(" détruit ?"));
  boxes().clearShown();
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);
  // A single selection has its own wording for the first question, and emptying the class adds a
  // closing message.
  EXPECT_TRUE(SupprimeRévisions(reste, {true}).isEmpty());
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("Etes-vous sûr(e) de vouloir supprimer la révision sélectionnée ?"),
                                  reste[0] + QString::fromUtf8(" détruit ?"),
                                  QString::fromUtf8("Il ne reste plus aucune révision enregistrée.")}));
}

} // namespace
} // namespace revision::test
