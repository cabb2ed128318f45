// The exercise lines of the seventeen kinds: each example line goes through
// its kind's reader and comes back the same from its writer; the numbers are
// read as the lines read them; a line that lacks a field is refused.
#include "lignes.h"

#include "paramname.h"

#include <gtest/gtest.h>

namespace revision {
namespace {

// Carries sample exercise lines from text to parsed record and back, and compares both ends
// character for character. Each sample pairs a display name with a UTF-8 line whose fields end in
// £; the kind found in the first field picks the LigneExercice class whose lis parses it and whose
// écris rebuilds it. The plain tests further down call the helpers and single readers directly,
// for what a round trip cannot show: rounding, clamping, refusals and the contents of parsed
// fields. The tests share no state and can run in any order.
struct Exemple {
  const char* nom;
  const char* ligne;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Exemple. Without it a failure would show the struct's raw bytes.
void PrintTo(const Exemple& e, std::ostream* os) { *os << e.nom; }

// £ and accented letters take two bytes in UTF-8 but one QString character, so the text is decoded
// before fields are cut or positions counted.
QString ligneDe(const char* texte) { return QString::fromUtf8(texte); }

// An unknown kind gives a null string, which differs from every sample, so a sample with a misread
// kind fails instead of passing. A LigneInvalide thrown by lis is left uncaught here and fails the
// test as well.
QString allerRetour(const QString& ligne) {
  switch (TypeDeLigne(ligne)) {
  case 1: return LigneExercice1::lis(ligne).écris();
  case 2: return LigneExercice2::lis(ligne).écris();
  case 3: return LigneExercice3::lis(ligne).écris();
  case 4: return LigneExercice4::lis(ligne).écris();
  case 5: return LigneExercice5::lis(ligne).écris();
  case 6: return LigneExercice6::lis(ligne).écris();
  case 7: return LigneExercice7::lis(ligne).écris();
  case 8: return LigneExercice8::lis(ligne).écris();
  case 9: return LigneExercice9::lis(ligne).écris();
  case 10: return LigneExercice10::lis(ligne).écris();
  case 11: return LigneExercice11::lis(ligne).écris();
  case 12: return LigneExercice12::lis(ligne).écris();
  case 13: return LigneExercice13::lis(ligne).écris();
  case 14: return LigneExercice14::lis(ligne).écris();
  case 15: return LigneExercice15::lis(ligne).écris();
  case 16: return LigneExercice16::lis(ligne).écris();
  case 17: return LigneExercice17::lis(ligne).écris();
  default: return {};
  }
}

class AllerRetour : public testing::TestWithParam<Exemple> {};

TEST_P(AllerRetour, TheWriterGivesBackTheLineTheReaderRead) {
  const QString ligne = ligneDe(GetParam().ligne);
  EXPECT_EQ(allerRetour(ligne), ligne);
}

// Kinds 2, 3 and 9 start without the leading blank and the others with it; both forms must
// survive, as must the blanks before counts. Word positions count from 1: in "Le chat noir dort."
// chat starts at 4 and dort at 14. A list's count comes before its items, so a sample edited by
// hand needs its counts changed too.
INSTANTIATE_TEST_SUITE_P(
    Lignes, AllerRetour,
    testing::Values(
        Exemple{"1 mots", " 1£ordre alphabétique£ 3£pomme£abricot£cerise£abricot£cerise£pomme£"},
        Exemple{"1 nombres", " 1£ordre décroissant£ 3£2.05£2.3£2.019£2.3£2.05£2.019£"},
        Exemple{"2", "2£Groupes de mots£Le chevreuil a franchi la barrière.£ groupe sujet£ 1£Le chevreuil£ 0£"},
        Exemple{"3", "3£Nature des mots£La neige tombe.£noms£ 1£ 1£"},
        Exemple{"4", " 4£Terminaisons£Les enfant... jou... .£ 2£enfant£s£jou£ent£"},
        Exemple{"5 liste", " 5£Calcul Mental£ 2£49 + 2£ 51£8 * 7£ 56£ 0£"},
        Exemple{"5 modele", " 5£Calcul Mental£20 # 30 + 60 # 100 # 12£"},
        Exemple{"6", " 6£Réponses avec Q.C.M.£Il ** lève et ** chat dort.£ 2£ce£se£ 2£se£ce£"},
        Exemple{"7", " 7£Orthographe d'usage£Le chat dort.£ 0£ 1£chat£4£"},
        Exemple{"8", " 8£Encadrement£ 0£ 2£200£300£222£3.4£3.5£3.45£"},
        Exemple{"9", "9£numération£Ajoute 1 dixième aux nombres suivants :£ 2£2,3£2.4£15£15.1£"},
        Exemple{"10", " 10£Pêche aux réponses£ 2£Capitale du Maroc£Rabat£Capitale de l'Espagne£Madrid£ 1£Paris£ 1£"},
        Exemple{"11", " 11£Tri£ 2£Poissons£ 2£brochet£carpe£Oiseaux£ 1£moineau£ 1£vache£ 1£"},
        Exemple{"12", " 12£Ecriture au clavier£ 2£Quelle est la capitale du Maroc ? (avec la majuscule)£ 0£Rabat£Quel est l'animal qui rugit?£ 2£Le lion/lion/le roi des animaux/£"},
        Exemple{"13", " 13£Remplacer£Mets au futur.£Je (mange) et tu (bois)&.£mangerai£boiras£"},
        Exemple{"14", " 14£Associer£Range les mots.£Le chat noir dort.£1£ 2£noms£verbes£ 2£chat£noms£4£dort£verbes£14£"},
        Exemple{"15", " 15£Sélectionner£Sélectionne les verbes.£Paul court et saute.£ 2£court£6£saute£15£"},
        Exemple{"16 type 0", " 16£Tableau£ 2£Nom£Age£ 2£Léa£Tom£ 4£Léa£Tom£9£10£ 0£ 1£Quel âge a Tom ?£ 3£Complète.£"},
        Exemple{"16 type 2", " 16£Tableau£ 2£Nom£Age£ 2£Léa£Tom£ 4£Léa£Tom£9£10£ 2£ 0£ 2£ 2£ 3£Ecris l'âge.£"},
        Exemple{"16 type 3", " 16£Tableau£ 2£Nom£Age£ 2£Léa£Tom£ 4£Léa£Tom£9£10£ 3£ 0£ 4£nom£âge£lé£to£Trouve les noms.£"},
        Exemple{"17", " 17£Questions sur un texte£Lafoudr£ 4£Qui ?£ 1£Le berger£ 12£Où ?£ 2£ 4£ 2£au pré£dans le pré£Quand ?£ 3£ 2£le soir£le matin£le soir£Quoi ?£ 2£ 1£la foudre£"},
        Exemple{"17 vrac", " 17£Questions sur un texte£Lafoudr£ 2£Qui ?£ 4£Le berger£Quoi ?£ 4£la foudre£ 3£Le berger£la foudre£un loup£"}),
    testing_support::ParamName());

TEST(Lignes, NumbersAreReadAsTheLinesReadThem) {
  struct Cas {
    const char* texte;
    double valeur;
    int16_t entier;
  };
  // Blanks are skipped even between digits, and reading stops at the first character that cannot
  // continue the number: "2,5" gives 2 and "1.2.3" gives 1.2. The integer form rounds halves to
  // the even neighbour, 2.5 to 2 and 3.5 to 4, and holds 99999 at 32767, the top of int16_t.
  for (const Cas& c : {Cas{" 12", 12, 12}, Cas{"1 2", 12, 12}, Cas{"2.5", 2.5, 2}, Cas{"3.5", 3.5, 4},
                       Cas{"2,5", 2, 2}, Cas{"-7", -7, -7}, Cas{"abc", 0, 0}, Cas{"", 0, 0},
                       Cas{"1.2.3", 1.2, 1}, Cas{"99999", 99999, 32767}}) {
    EXPECT_DOUBLE_EQ(nombre(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
    EXPECT_EQ(entier(QString::fromUtf8(c.texte)), c.entier) << c.texte;
  }
}

TEST(Lignes, TheKindIsItsValueWithOrWithoutItsBlank) {
  EXPECT_EQ(TypeDeLigne(ligneDe("9£a£")), 9);
  EXPECT_EQ(TypeDeLigne(ligneDe(" 9£a£")), 9);
  // Text that is no number and a null string both give 0, the value that allerRetour sends to its
  // default branch.
  EXPECT_EQ(TypeDeLigne(ligneDe("x£a£")), 0);
  EXPECT_EQ(TypeDeLigne(QString()), 0);
  EXPECT_EQ(NomDeLExercice(ligneDe(" 1£ordre croissant£ 2£")), "ordre croissant");
}

TEST(Lignes, ALineThatLacksAFieldIsRefused) {
  // Kind 1 with a count of 3 needs three entries and the same three in order, and only five fields
  // follow. The kind 2 line stops before its closing number, the kind 3 line breaks off inside its
  // sentence, and the table announces four cells but has three.
  EXPECT_THROW(LigneExercice1::lis(ligneDe(" 1£ordre alphabétique£ 3£a£b£c£a£b£")), LigneInvalide);
  EXPECT_THROW(LigneExercice2::lis(ligneDe("2£Groupes de mots£Le chat dort.£sujet£ 1£Le chat£")), LigneInvalide);
  EXPECT_THROW(LigneExercice3::lis(ligneDe("3£Nature des mots£Le chat")), LigneInvalide);
  EXPECT_THROW(LigneExercice16::lis(ligneDe(" 16£Tableau£ 2£a£b£ 2£c£d£ 4£1£2£3£")), LigneInvalide);
}

TEST(Lignes, FieldsKeepCommasAndQuotesAndTheCountOfKindOneSkipsItsFirstCharacter) {
  // Only £ separates fields, so the commas and both sorts of quotes come back inside the one text
  // field.
  const LigneExercice2 l =
      LigneExercice2::lis(ligneDe("2£Groupes de mots£Il dit « oui », puis \"non\".£sujet£ 1£Il£ 0£"));
  EXPECT_EQ(l.texte, QString::fromUtf8("Il dit « oui », puis \"non\"."));
  // The count is read from its second character: without its blank, "12"
  // reads as 2.
  EXPECT_EQ(LigneExercice1::lis(ligneDe(" 1£ordre croissant£12£3£1£1£3£")).entrées,
            QStringList({"3", "1"}));
  // A kind-11 line without its order is sorted alphabetically.
  EXPECT_EQ(LigneExercice11::lis(ligneDe(" 11£Tri£ 1£A£ 1£a£ 0£")).ordre, 1);
}

} // namespace
} // namespace revision
