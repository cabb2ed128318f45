/*
 * Covers reading the text file, the lexicon and the settings line ChoixProf.krt, each written
 * afresh in the test folder. litNiveau lists the titles of a level, and ChargeTexte loads one
 * title as a full record or throws TexteIllisible with a message meant for the pupil. A text's own
 * values go into Paramètres first, then the class settings are laid over them. The two halves of
 * the settings line are saved separately, and each save must leave the other half as it was.
 */
#include "fichiers.h"
#include "histoires/lexique.h"
#include "histoires/reglages.h"
#include "histoires/textes.h"

#include "suitetest.h"

#include <gtest/gtest.h>

namespace histoires {
namespace {

using test::écrit;

class Textes : public testing_support::SuiteFolderTest {};

TEST_F(Textes, LesTextesDUnNiveauEtCeuxQuiLePrécèdent) {
  écrit("datatx.krt", test::deuxNiveaux());
  const TextesDuNiveau un = litNiveau("datatx.krt", "Niveau 1");
  EXPECT_EQ(un.TextesAvant, 0);
  EXPECT_EQ(un.titres, (QStringList{"Le chat", "Le loup"}));
  const TextesDuNiveau deux = litNiveau("datatx.krt", "Niveau 2");
  // TextesAvant counts the texts of the earlier levels: "Le chat" and "Le loup" come before Niveau
  // 2.
  EXPECT_EQ(deux.TextesAvant, 2);
  EXPECT_EQ(deux.titres, QStringList{"La pie"});
  EXPECT_TRUE(litNiveau("datatx.krt", "Niveau 4").titres.isEmpty());
  // A level heading on the very last line has no text after it, so the reader must stop at the end
  // of the file and return no titles. An unknown level gives the same empty result; only a missing
  // file throws.
  écrit("seul.krt", {"$£#Niveau 3"});
  EXPECT_TRUE(litNiveau("seul.krt", "Niveau 3").titres.isEmpty());
  EXPECT_THROW(litNiveau("absent.krt", "Niveau 1"), platform::FileError);
}

TEST_F(Textes, ChargeTexteLitLEnregistrementEntier) {
  écrit("datatx.krt", test::deuxNiveaux());
  const Texte t = ChargeTexte("datatx.krt", "Le loup");
  EXPECT_EQ(t.TexteJeu, "Le loup court, le loup mange.");
  EXPECT_EQ(t.TexteLexique, "le loup courir, le loup manger.");
  EXPECT_EQ(t.TextePrésentation, "Présentation de Le loup");
  EXPECT_FLOAT_EQ(t.TempsLecture, 2);
  EXPECT_EQ(t.CréditsTx, 10);
  EXPECT_EQ(t.ValRépJuste, 1);
  EXPECT_EQ(t.ValErreur, 3);
  EXPECT_EQ(t.MotsTrav, (QStringList{"court", "mange"}));
  EXPECT_EQ(t.NbATrouver, 2);
  EXPECT_EQ(t.VitesseTrav, 5);
  EXPECT_EQ(t.DuréeTrav, 30);
}

TEST_F(Textes, LesMessagesDesTextesQuiNeSeChargentPas) {
  // Returns the message of a refused text, or an empty string when it loads. Another exception
  // type is not caught here and fails the test.
  const auto raison = [](const QString& fichier, const QString& titre) {
    try {
      ChargeTexte(fichier, titre);
    } catch (const TexteIllisible& e) {
      return e.message();
    }
    return QString();
  };
  // This must run before datatx.krt is written: ChargeTexte turns the missing file into a
  // TexteIllisible, where litNiveau lets platform::FileError through.
  EXPECT_EQ(raison("datatx.krt", "Le chat"),
            QString::fromUtf8("Impossible de trouver le fichier <datatx.krt>.\n\nPeut-être a-t-il été déplacé."));
  // "Abîmé" has three words in its first line and two in its second; the two lines are matched
  // word for word, so their counts must agree.
  écrit("datatx.krt", test::deuxNiveaux() + test::texte("Abîmé", "Un deux trois.", "un deux.", {"deux"}));
  EXPECT_EQ(raison("datatx.krt", "Le renard"),
            QString::fromUtf8("Impossible de trouver le texte demandé.\n\n"
                              "Peut-être le fichier <datatx.krt> a-t-il été modifié ou altéré."));
  EXPECT_EQ(raison("datatx.krt", "Abîmé"),
            QString::fromUtf8("Le texte demandé est abîmé : ses deux premières lignes n'ont pas le même nombre "
                              "de mots.\n\nPréviens ton enseignant."));
  // A number past what a record can hold is a damaged file, not a wrapped value.
  const QString impossible =
      QString::fromUtf8("Le texte demandé est abîmé : un de ses nombres est impossible.\n\nPréviens ton enseignant.");
  // 40000 does not fit a signed 16-bit integer, whose maximum is 32767.
  écrit("datatx.krt", test::deuxNiveaux() + test::texte("Trop", "Un chat.", "un chat.", {"chat"}, 0, 40000));
  EXPECT_EQ(raison("datatx.krt", "Trop"), impossible);
  QStringList lecture = test::texte("Lent", "Un chat.", "un chat.", {"chat"});
  // 1E+41 is a well-formed number but exceeds the largest float, about 3.4E+38, so checking the
  // syntax alone would let it through.
  lecture[5] = " 1E+41 ";
  écrit("datatx.krt", test::deuxNiveaux() + lecture);
  EXPECT_EQ(raison("datatx.krt", "Lent"), impossible);
  // The crossing finds its words in the text, in their order.
  const QString absent = QString::fromUtf8(
      "Le texte demandé est abîmé : un des mots à retrouver n'y figure pas.\n\nPréviens ton enseignant.");
  // "Ordre" contains both of its words but lists "dort" before "chat": once "dort" is matched, no
  // "chat" is left further on, so it is refused just like the absent "chien". "Juste" has the same
  // text with the words in reading order and loads.
  écrit("datatx.krt", test::deuxNiveaux() + test::texte("Chien", "Un chat dort.", "un chat dort.", {"chien"}) +
                          test::texte("Ordre", "Un chat dort.", "un chat dort.", {"dort", "chat"}) +
                          test::texte("Juste", "Un chat dort.", "un chat dort.", {"chat", "dort"}));
  EXPECT_EQ(raison("datatx.krt", "Chien"), absent);
  EXPECT_EQ(raison("datatx.krt", "Ordre"), absent);
  EXPECT_EQ(raison("datatx.krt", "Juste"), QString());
}

TEST_F(Textes, LeLexiqueEtSesApostrophes) {
  // Each entry is a "$" key line followed by its definition. "$chat" and "$Chat" are separate
  // entries because lookup respects case.
  écrit("lexique.krt", {"$chat", "chat : un animal.", "$il", "il : un mot.", "$hui", "hui : pour le test.",
                        "$Chat", "autre"});
  // Spaces around the word are dropped before lookup. With an apostrophe the part after it is
  // looked up, so "qu'il" finds "il" and "aujourd'hui" finds "hui".
  EXPECT_EQ(définition("lexique.krt", " chat "), "chat : un animal.");
  EXPECT_EQ(définition("lexique.krt", "Chat"), "autre");
  EXPECT_EQ(définition("lexique.krt", "qu'il"), "il : un mot.");
  EXPECT_EQ(définition("lexique.krt", "aujourd'hui"), "hui : pour le test.");
  // An unknown word is an ordinary result, nullopt, whereas a missing lexicon file throws.
  EXPECT_EQ(définition("lexique.krt", "loup"), std::nullopt);
  EXPECT_THROW(définition("absent.krt", "chat"), platform::FileError);
}

TEST_F(Textes, ChaqueMoitiéDesRéglagesGardeLAutre) {
  écrit("ChoixProf.krt", {"1/50/4/2/3/1/0/1/0/0#1/7/60/1/0/0/0/0/0/0/"});
  // The crossing settings sit after the "#". Five values are passed and the expected half shows
  // them followed by five zeros; the half before the "#" must come back unchanged.
  écritMoitiéTraversée(".", "0/0/0/0/0/");
  EXPECT_EQ(test::litLignes("ChoixProf.krt"), QStringList{"1/50/4/2/3/1/0/1/0/0#0/0/0/0/0/0/0/0/0/0/"});
  écritMoitiéReconstruction(".", "1/0/0/0/0/0/1/0/");
  EXPECT_EQ(test::litLignes("ChoixProf.krt"), QStringList{"1/0/0/0/0/0/1/0/#0/0/0/0/0/0/0/0/0/0/"});
  platform::removeFile("ChoixProf.krt");
  // With no file to read, the other half has nothing to keep and is written as ten zeros.
  écritMoitiéTraversée(".", "1/3/0/1/1/");
  EXPECT_EQ(test::litLignes("ChoixProf.krt"), QStringList{"0/0/0/0/0/0/0/0/0/0#1/3/0/1/1/0/0/0/0/0/"});
}

TEST_F(Textes, LesRéglagesDeLaClasseRemplacentCeuxDuTexteSaufLesZéros) {
  écrit("datatx.krt", test::deuxNiveaux());
  Paramètres p;
  // The text's values must be loaded first, because a zero in the class settings means "keep what
  // p already holds".
  prendDuTexte(p, ChargeTexte("datatx.krt", "Le chat"));
  écrit("ChoixProf.krt", {"1/50/0/2/0/1/0/1/0/0#1/0/60/1/0/0/0/0/0/0/"});
  // In the first half 50 replaces the text's credits, while the 0 after it leaves the reading time
  // at 2. In the second half the speed 0 keeps the text's 5, and 60 replaces the duration. For
  // those two fields, then, a class setting cannot impose a zero.
  ChargeChoixProf(".", p);
  EXPECT_EQ(p.CréditsTx, 50);
  EXPECT_FLOAT_EQ(p.TempsLecture, 2);   // "0": the text's
  EXPECT_EQ(p.ValErreur, 2);
  EXPECT_EQ(p.PasMots45, 1);
  EXPECT_EQ(p.VitesseTrav, 5);          // "0": the text's
  EXPECT_EQ(p.DuréeTrav, 60);
  EXPECT_EQ(p.EffaceTrav, 1);
}

} // namespace
} // namespace histoires
