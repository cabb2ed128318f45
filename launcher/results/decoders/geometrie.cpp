/*
 * Decodes two items whose fields are separated by "/". The geometry games give one field per work
 * mode, shown with the module reached and its chapter. The world tour gives a stage and a game
 * number, told as countries visited and the visit in progress. Names come from tables in the code,
 * so no data file is opened here. Both decoders convert their numbers through Entier16, which
 * throws when a value does not fit.
 */
#include "results/decoders/geometrie.h"

#include "results/decoders/outils_a.h"

#include "platform/messagebox.h"

#include <QStringList>
#include <array>

namespace vantelo::resultats {

using namespace outilsA;

namespace {

// A chapter is given by its last module only; it starts just after the last module of the entry
// before it.
struct Chapitre {
  int dernierModule;
  const char* nom;
};

constexpr Chapitre kChapitres[] = {
    {1, "Présentation"},      {6, "Lignes courbes"},    {11, "Lignes droites"},
    {16, "Angles"},           {21, "Perpendiculaires"}, {26, "Parallèles"},
    {31, "Parallélogrammes"}, {36, "Losanges"},         {40, "Rectangles"},
};

// A module outside the chapters has no chapter name.
QString chapitre(int module) {
  if (module < 1)
    return {};
  // The first entry whose last module is not below the number wins, so the table must stay in
  // rising order. Module 7 passes 6 and stops at 11: "Lignes droites". Above 40 nothing matches.
  for (const Chapitre& c : kChapitres)
    if (module <= c.dernierModule)
      return QString::fromUtf8(c.nom);
  return {};
}

constexpr const char* kModes[] = {"Mode automatique 1", "Mode automatique 2", "Chapitre imposé", "Niveau imposé"};
constexpr int kChampsLus = 7;   // the modes chosen by the pupil (5 to 7) are not shown
constexpr int kNiveauImposé = 4;

} // namespace

QString BilanTirlame::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  const QString tab2 = QString(kTab) + kTab;
  travail.nouvelExercice(TitreEx(QStringLiteral("TIRLAME")));
  QString bloc = fl + fl + QStringLiteral(" TIRLAME :") + fl + kTab +
                 QStringLiteral("(Les résultats des modules choisis par l'élève ne sont pas enregistrés.)") + fl +
                 kTab;
  // An empty item is not an error here: the message is added, the loop below stops at once, and
  // the block is still closed, with an empty summary.
  if (d.isEmpty())
    bloc += fl + kTab +
            QStringLiteral("Les résultats de <Tirlame> ont mal été enregistrés. Impossible de les fournir.");

  QString bilan;
  qsizetype début = 0;
  for (int k = 1; k <= kChampsLus; ++k) {
    // A field counts only if a "/" closes it; text after the last "/" is ignored.
    const qsizetype barre = d.indexOf(u'/', début);
    if (barre < 0)
      break;
    const QString champ = d.mid(début, barre - début);
    début = barre + 1;
    if (k > kNiveauImposé)
      continue;

    QString module;
    QString résumé;
    // "000" marks a mode that was not used. It is tested as text before the conversion, so that a
    // 0 found afterwards can be told apart as badly recorded.
    if (champ.left(3) == QStringLiteral("000")) {
      module = fl + tab2 + QStringLiteral("Ce mode de travail n'a pas été utilisé.") + fl + fl;
    } else if (const int m = Entier16(ValeurTexte(champ.left(3))); m == 0) {
      module = fl + tab2 + QStringLiteral("Résultats mal enregistrés, donc impossible de les fournir. ") + fl;
    } else {
      module = fl + tab2 + QStringLiteral("Travail sur le module No ") + TexteSigné(m) + QStringLiteral(". ( ") +
               chapitre(m) + QStringLiteral(" )") + fl;
      résumé = QStringLiteral("Module No") + TexteSigné(m) + QStringLiteral(" atteint : ") + chapitre(m);
    }
    bloc += fl + kTab + QString::fromUtf8(kModes[k - 1]) + module;
    // The summary comes from the first mode alone. If that mode was not used, résumé is empty and
    // only the label remains.
    if (k == 1)
      bilan = QStringLiteral("Mode auto : ") + résumé;
    // In this field the level marks follow the first four characters: level 1 is at position 5 and
    // level 5 at position 9.
    if (k == kNiveauImposé)
      for (int niveau = 1; niveau <= 5; ++niveau)
        bloc += fl + tab2 + QStringLiteral("- niveau ") + TexteSigné(niveau) +
                (Est(champ, niveau + 4, u'B') ? QStringLiteral(" : FAIT") : QStringLiteral(" : non fait"));
  }
  bloc += fl + fl + Règle(u'-');
  travail.publieBilan(bilan);
  return bloc;
}

namespace {

// The stages of the tour: the twelve countries, then the final puzzle.
constexpr std::array<const char*, 13> kÉtapes{
    "le Mexique", "la Hongrie", "l'Australie", "l'Egypte",    "le Brésil",   "la Chine",  "la Grèce",
    "l'Islande",  "le Sénégal", "le Canada",   "l'Indonésie", "la France",   "le puzzle",
};

QString étape(int s) { return QString::fromUtf8(kÉtapes[s - 1]); }

} // namespace

QString BilanWabeline::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("WABELINE")));

  const qsizetype première = d.indexOf(u'/');
  const qsizetype seconde = première < 0 ? -1 : d.indexOf(u'/', première + 1);
  // Two separators are needed, as in "4/12/": stage 4, game 12. Without them the function returns
  // before publieBilan.
  if (seconde < 0) {
    platform::MsgBox(QStringLiteral("Résultats de Wabeline inaccessibles."), platform::vbCritical,
                     QStringLiteral("Désolé!"));
    return {};
  }
  const int s = Entier16(ValeurTexte(d.left(première)));
  const int jeu = Entier16(ValeurTexte(d.mid(première + 1, seconde - première - 1)));
  const QString àFaire = QStringLiteral("Le jeu No ") + TexteSigné(jeu) + QStringLiteral(" doit être fait. ");

  QString bloc = fl + fl + QStringLiteral(" WABELINE :") + fl + kTab;
  if (s == 1 && jeu == 1) {
    bloc += QStringLiteral("Wabeline n'a pas été vraiment commencé.");
  } else if (s == 1) {
    bloc += QStringLiteral("Le Mexique est en train d'être exploré.") + fl + kTab + àFaire;
  } else if (s >= 2 && s <= 12) {
    bloc += QStringLiteral("Pays entièrement visité(s) :") + fl + kTab;
    // The stage in progress is not yet visited, so the list stops before it: with s = 4 it names
    // stages 1 to 3, and "l'Egypte" is the visit in progress.
    for (int pays = 1; pays < s; ++pays) {
      bloc += étape(pays) + QStringLiteral(" - ");
      // Breaks the list after the sixth country, as it can hold up to eleven.
      if (pays == 6)
        bloc += fl + kTab;
    }
    bloc += fl + fl + kTab + QStringLiteral("Visite en cours : ") + étape(s) + fl + kTab + àFaire;
  } else if (s == 13) {
    bloc += QStringLiteral("Les 12 pays ont été visités.") + fl + fl + kTab +
            QStringLiteral("Jeux sur le puzzle en cours.");
  }
  bloc += fl + Règle();

  // Must come before publieBilan, because étape indexes the table with s - 1 and does no check of
  // its own. The block built so far is dropped.
  if (s < 1 || s > 13)
    throw ÉchecDécodage("étape du tour inconnue");
  travail.publieBilan(QStringLiteral("Visite en cours : ") + étape(s));
  return bloc;
}

} // namespace vantelo::resultats
