// The rules of the associating and selecting panels: what a selection of
// the text gives, the checks of "Terminé" in their order, and the places of
// the choices kept through the clean-ups of the text.
#include "associer.h"
#include "paramname.h"
#include "selectionner.h"

#include "platform/messagebox.h"

#include <gtest/gtest.h>

namespace revision::test {
namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The selection of the given text, its occurrence after the given start.
SélectionTexte sélection(const QString& texte, const QString& choisi, int après = 0) {
  return {choisi, int(texte.indexOf(choisi, après))};
}

struct Choix {
  const char* nom;
  const char* texte;
  const char* sélection;
  int après;
  const char* élément;   // "" when nothing is added
  int position;
  const char* refus;     // the box's text, "" for none
  const char* titre;
};

const char* const kTiretGauche =
    "Un tiret/trait d'union a été détecté à gauche de votre sélection.\n\nSi vous voulez que votre sélection soit un "
    "mot isolé, placez un espace. Exemple :\n\nPour isoler <nous> dans <avons-nous>, écrivez <avons- nous> avec un "
    "espace avant <nous>.\n\nSinon il faudra sélectionner l'ensemble <avons-nous>.";
const char* const kTiretDroite =
    "Un tiret/trait d'union a été détecté à droite de votre sélection.\n\nSi vous voulez que votre sélection soit un "
    "mot isolé, placez un espace. Exemple :\n\nPour isoler <avons> dans <avons-nous>, écrivez <avons -nous> avec un "
    "espace après <avons>.\n\nSinon il faudra sélectionner l'ensemble <avons-nous>.";
const char* const kEspace =
    "Impossible de garder un espace à l'intérieur de la sélection.\nSi vous voulez néanmoins attacher 2 mots, "
    "réunissez-les par #.\nExemple : bleu#clair.\n\nRassurez-vous, ce # n'apparaîtra pas dans le travail de l'élève.";
const char* const kApostrophe =
    "Impossible de garder une apostrophe à l'intérieur de la sélection.\nSi vous voulez néanmoins attacher les deux "
    "mots, remplacez l'apostrophe par un %.\nExemple : l%éclair jaillit.\n\nRassurez-vous, ce % n'apparaîtra pas dans "
    "le travail de l'élève.";

void PrintTo(const Choix& c, std::ostream* os) { *os << c.nom; }

class ChoixAS : public testing::TestWithParam<Choix> {};

TEST_P(ChoixAS, ASelectionGivesItsElementOrItsRefusal) {
  const Choix& c = GetParam();
  const QString texte = u8(c.texte);
  // "chat" already chosen at the place 4.
  const ElémentAS e =
      ElémentDeLaSélectionAS(texte, sélection(texte, u8(c.sélection), c.après), {MotChoisi{"chat", 4}});
  EXPECT_EQ(e.refus.texte, u8(c.refus));
  EXPECT_EQ(e.refus.titre, u8(c.titre));
  EXPECT_EQ(e.élément.mot, u8(c.élément));
  if (*c.élément)
    EXPECT_EQ(e.élément.position, c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Associer, ChoixAS,
    testing::Values(
        Choix{"WordWithItsComma", "Le loup, le chat.", " loup, ", 0, "loup", 4, "", ""},
        Choix{"SameWordElsewhere", "Le chat et le chat.", "chat", 5, "chat", 15, "", ""},
        Choix{"SameWordSamePlace", "Le chat et le chat.", "chat", 0, "", 0, "Ce mot a déjà été choisi.",
              "ATTENTION"},
        Choix{"JoinedWords", "Un ciel bleu#clair.", "bleu#clair.", 0, "bleu#clair", 9, "", ""},
        Choix{"TwoWords", "Un ciel bleu clair.", "bleu clair", 0, "", 0, kEspace, ""},
        Choix{"AcrossALineBreak", "Un ciel bleu\r\nclair.", "bleu\r\nclair", 0, "", 0, kEspace, ""},
        Choix{"Apostrophe", "Soudain l'éclair jaillit.", "l'éclair", 0, "", 0, kApostrophe, ""},
        Choix{"PercentApostrophe", "Soudain l%éclair jaillit.", "l%éclair", 0, "l%éclair", 9, "", ""},
        Choix{"HyphenOnTheLeft", "Nous avons-nous vu ?", "nous", 5, "", 0, kTiretGauche, "ATTENTION"},
        Choix{"HyphenOnTheRight", "Nous avons-nous vu ?", "avons", 0, "", 0, kTiretDroite, "ATTENTION"},
        Choix{"BlanksOnly", "Le chat dort.", "  ", 0, "", 0, "", ""},
        Choix{"TextNotLaidOut", "\r\nLe chat dort.", "dort", 0, "", 0, "Cliquez d'abord sur < TEXTE OK >",
              "ATTENTION"}),
    testing_support::ParamName());

// A text of so many pairs of a word and its blank, DécoupePhrPoncSép's
// tokens.
QString jetons(int paires) {
  QString t;
  for (int i = 0; i < paires; ++i)
    t += QStringLiteral("mot ");
  return t;
}

struct Terminé {
  const char* nom;
  const char* consigne;
  QString texte;
  QStringList catégories;
  QList<MotChoisi> éléments;
  QStringList données;
  const char* refus;
  int icône;
  const char* titre;
};

void PrintTo(const Terminé& t, std::ostream* os) { *os << t.nom; }

class TerminéAS : public testing::TestWithParam<Terminé> {};

TEST_P(TerminéAS, TheChecksComeInTheirOrder) {
  const Terminé& t = GetParam();
  const ContrôleAS c = ContrôleTerminéAS(u8(t.consigne), t.texte, t.catégories, t.éléments, t.données);
  EXPECT_EQ(c.refus.texte, u8(t.refus));
  if (*t.refus) {
    EXPECT_EQ(c.refus.icône, t.icône);
    EXPECT_EQ(c.refus.titre, u8(t.titre));
  }
  EXPECT_TRUE(c.avis.vide());
}

const QStringList kCat{"noms", "verbes"};
const QList<MotChoisi> kChat{{"chat", 4}};
const QStringList kNoms{"noms"};

INSTANTIATE_TEST_SUITE_P(
    Associer, TerminéAS,
    testing::Values(
        Terminé{"Accepted", "Range.", "Le chat dort.", kCat, kChat, kNoms, "", 0, ""},
        Terminé{"NoInstruction", "  ", "Le chat dort.", kCat, kChat, kNoms,
                "La fenêtre bleue doit contenir la consigne pour les élèves.", platform::vbExclamation, ""},
        Terminé{"NoText", "Range.", " ", {}, {}, {},
                "La fenêtre jaune doit contenir les données : phrase, texte, liste, nombres...",
                platform::vbExclamation, ""},
        Terminé{"PoundInACategory", "Range.", "Le chat dort.", {"noms £"}, kChat, kNoms,
                "Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le de votre texte.",
                platform::vbExclamation, "ATTENTION"},
        Terminé{"PoundInTheText", "Range.", u8("Le chat £ dort."), kCat, kChat, kNoms,
                "Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le de votre texte.",
                platform::vbExclamation, "ATTENTION"},
        Terminé{"390TokensAreAccepted", "Range.", QStringLiteral("Le chat ") + jetons(193), kCat, kChat, kNoms, "",
                0, ""},
        Terminé{"392TokensAreTooMany", "Range.", QStringLiteral("Le chat ") + jetons(194), {}, {}, {},
                "Le texte du cadre jaune est trop long. Il ne pourra pas être traité. Raccourcissez-le.\n\nIl y a "
                "environ  2 mot(s) de trop.",
                platform::vbCritical, ""},
        Terminé{"NoCategory", "Range.", "Le chat dort.", {}, kChat, kNoms,
                "La fenêtre violette doit contenir les différentes catégories.", platform::vbExclamation, ""},
        Terminé{"NoElement", "Range.", "Le chat dort.", kCat, {}, {},
                "La fenêtre bleu clair doit contenir les éléments sélectionnés.", platform::vbExclamation, ""},
        Terminé{"AnElementWithoutCategory", "Range.", "Le chat dort.", kCat, {{"chat", 4}, {"dort", 9}},
                {"noms", " "}, "Les 2 listes bleu clair doivent avoir le même nombre d'éléments.",
                platform::vbExclamation, ""},
        Terminé{"PartOfAWord", "Range.", "Le village dort.", kCat, {{"vill", 4}}, kNoms,
                "< vill > est mal sélectionné.\n\nSupprimez-le en cliquant dessus dans la liste bleue et "
                "sélectionnez-le à nouveau, si vous le désirez.",
                platform::vbInformation, "MAUVAISE SELECTION"},
        Terminé{"JoinedWordsAreOneWord", "Range.", "Un ciel bleu#clair et l%éclair.", kCat,
                {{"bleu#clair", 9}, {"l%éclair", 23}}, kCat, "", 0, ""},
        Terminé{"TheTextEditedAfterThePick", "Range.", "Le gros chat dort.", kCat, kChat, kNoms,
                "< chat > n'est plus à sa place dans le texte jaune, qui a été modifié.\n\nSupprimez-le en "
                "double-cliquant dessus dans la liste bleu clair et sélectionnez-le à nouveau.",
                platform::vbInformation, "MAUVAISE SELECTION"},
        Terminé{"ALineBreakCountsTwoBlanks", "Range.", "Le\r\nchat dort.", kCat, {{"chat", 5}}, kNoms, "", 0,
                ""}),
    testing_support::ParamName());

TEST(Associer, MoreThanTenCategoriesAreToldOnceAndTheChecksGoOn) {
  QStringList dix;
  for (int i = 0; i < 10; ++i)
    dix << QStringLiteral("c%1").arg(i);
  EXPECT_TRUE(ContrôleTerminéAS("Range.", "Le chat dort.", dix, {}, {}).avis.vide());
  const ContrôleAS c = ContrôleTerminéAS("Range.", "Le chat dort.", dix + QStringList{"c10"}, {}, {});
  EXPECT_EQ(c.avis.texte, u8("Le nombre de catégories est important : cela risque de créer des problèmes "
                             "d'affichage.\n\nMais il n'est pas obligatoire de changer ce nombre."));
  EXPECT_EQ(c.avis.icône, platform::vbInformation);
  EXPECT_EQ(c.refus.texte, u8("La fenêtre bleu clair doit contenir les éléments sélectionnés."));
}

TEST(Associer, ACorrectedCategoryRenamesOnlyItsOwnElements) {
  EXPECT_EQ(CatégorieRenommée({"noms", "verbes", "noms", " "}, "noms", "nom"),
            (QStringList{"nom", "verbes", "nom", " "}));
}

TEST(ChoixTexte, TheCleanUpsOfTheTextMoveThePlacesAlong) {
  struct Cas {
    const char* texte;
    bool rogne;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"  Le chat\r\ndort.\r\n", true, "Le chat dort."},
                       Cas{"  Le chat\r\ndort.\r\n", false, "  Le chat dort. "},
                       Cas{"Le\nchat\r\n\r\ndort.", true, "Le chat  dort."}}) {
    const QString texte = u8(c.texte);
    QList<MotChoisi> choix{{"chat", int(texte.indexOf("chat")) + 1}, {"dort", int(texte.indexOf("dort")) + 1}};
    const QString remanié = TexteRemanié(texte, c.rogne, choix);
    EXPECT_EQ(remanié, u8(c.attendu));
    EXPECT_EQ(remanié, AplatitTexte(c.rogne ? texte.trimmed() : texte)) << c.texte;
    EXPECT_EQ(ChoixDéplacé(remanié, choix), -1) << c.texte;
  }
}

TEST(Sélectionner, TheChecksComeInTheirOrder) {
  const QList<MotChoisi> ils{{"ils", 6}};
  EXPECT_EQ(RefusSE("", "Mais ils partent.", ils), u8("La fenêtre bleue doit contenir la consigne pour les élèves."));
  EXPECT_EQ(RefusSE("Sélectionne.", "\r\n", ils),
            u8("La fenêtre jaune doit contenir les données : phrase, texte, liste, nombres..."));
  EXPECT_EQ(RefusSE(u8("Sélectionne £."), "Mais ils partent.", ils),
            u8("Le signe « £ » ne peut pas être utilisé dans un exercice.\n\nEnlevez-le de votre texte."));
  EXPECT_EQ(RefusSE("Sélectionne.", "Mais ils partent.", {}),
            u8("La fenêtre violette doit contenir les réponses que l'élève devra trouver."));
  EXPECT_EQ(RefusSE("Sélectionne.", "Mais alors ils partent.", ils),
            u8("La réponse < ils > n'est plus à sa place dans le texte jaune, qui a été modifié.\n\nSupprimez-la en "
               "double-cliquant dessus dans la liste violette et sélectionnez-la à nouveau."));
  EXPECT_EQ(RefusSE("Sélectionne.", "Mais ils partent.", ils), QString());
}

} // namespace
} // namespace revision::test
