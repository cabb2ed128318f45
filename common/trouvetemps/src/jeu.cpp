/*
 * Works out the rules of the game without touching the screen. A module number picks its answer
 * rows, whose keys select the lines loaded from the sentence file; a draw then gives a row and a
 * line index into those lists, and the line is cut first into its parts, then into words. The
 * score kept from the answers is turned into a percentage, bar heights and, at the end, a verdict.
 * The verdict changes the pupil's item in memory only, so the caller has to save it afterwards.
 */
#include "trouvetemps/jeu.h"

#include "common/resultsfile.h"
#include "items/vazurizostrevi.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>

namespace trouvetemps {
namespace {

// The table in modules() takes these names at its first call, so that call must come after the
// statics of this file are set up.
const QString kPrésent = QStringLiteral("Présent");
const QString kFutur = QStringLiteral("Futur");
const QString kPassé = QStringLiteral("Passé");
const QString kComposé = QStringLiteral("Passé composé");
const QString kSimple = QStringLiteral("Passé simple");
const QString kImparfait = QStringLiteral("Imparfait");

// Rows of each module, by the level letter its keys carry.
std::vector<Rangée> présentPassé(QChar n, bool avecSimple) {
  // A key is a tense letter followed by the level letter: with level A the past row loads "EA"
  // then "CA". The tense letters are A present, B future, C passé composé, D passé simple and E
  // imparfait.
  QStringList passés{QStringLiteral("E") + n, QStringLiteral("C") + n};
  if (avecSimple)
    passés = {QStringLiteral("C") + n, QStringLiteral("D") + n, QStringLiteral("E") + n};
  return {{kPrésent, {QStringLiteral("A") + n}}, {kPassé, passés}};
}
std::vector<Rangée> présentFutur(QChar n) {
  return {{kPrésent, {QStringLiteral("A") + n}}, {kFutur, {QStringLiteral("B") + n}}};
}
std::vector<Rangée> troisTemps(QChar n, bool avecSimple) {
  // Same keys as the past row above, but loaded C before E; the order only changes the place of a
  // line in its list, not its chance of being drawn.
  QStringList passés{QStringLiteral("C") + n, QStringLiteral("E") + n};
  if (avecSimple)
    passés = {QStringLiteral("C") + n, QStringLiteral("D") + n, QStringLiteral("E") + n};
  return {{kPrésent, {QStringLiteral("A") + n}}, {kFutur, {QStringLiteral("B") + n}}, {kPassé, passés}};
}
std::vector<Rangée> troisPassés(QChar n) {
  return {{kComposé, {QStringLiteral("C") + n}}, {kSimple, {QStringLiteral("D") + n}},
          {kImparfait, {QStringLiteral("E") + n}}};
}
std::vector<Rangée> cinqTemps(QChar n) {
  return {{kPrésent, {QStringLiteral("A") + n}},  {kFutur, {QStringLiteral("B") + n}},
          {kComposé, {QStringLiteral("C") + n}},  {kSimple, {QStringLiteral("D") + n}},
          {kImparfait, {QStringLiteral("E") + n}}};
}

const std::array<std::vector<Rangée>, kNbModules>& modules() {
  // Built once, at the first call. The order must stay that of kNiveaux, and the position is also
  // the module number handed to the item's functions, so moving an entry would change what an item
  // already saved means.
  static const std::array<std::vector<Rangée>, kNbModules> m{
      présentPassé(u'A', false), présentFutur(u'A'), présentPassé(u'B', false), présentFutur(u'B'),
      troisTemps(u'A', false),   troisTemps(u'B', false), troisPassés(u'B'),  présentPassé(u'C', true),
      présentFutur(u'C'),        troisTemps(u'C', true), troisPassés(u'C'),  cinqTemps(u'B'),
      cinqTemps(u'C')};
  return m;
}

bool estSéparateur(QChar c) { return QStringLiteral(". ,:;?!").contains(c); }

// The leading blank separates the number from the text before it: "sur" and 12 give "sur 12".
QString nombre(int n) { return u' ' + QString::number(n); }

} // namespace

const std::array<QString, kNbModules> kNiveaux{
    QStringLiteral("Présent ou passé (facile)"),
    QStringLiteral("Présent ou futur (facile)"),
    QStringLiteral("Présent ou passé (moyen)"),
    QStringLiteral("Présent ou futur (moyen)"),
    QStringLiteral("Présent ou passé ou futur (facile)"),
    QStringLiteral("Présent ou passé ou futur (moyen)"),
    QStringLiteral("Les 3 passés (moyen)"),
    QStringLiteral("Présent ou passé (difficile)"),
    QStringLiteral("Présent ou futur (difficile)"),
    QStringLiteral("Présent ou passé ou futur (difficile)"),
    QStringLiteral("Les 3 passés (difficile)"),
    QStringLiteral("Les 5 temps (moyen)"),
    QStringLiteral("Les 5 temps (difficile)"),
};

const std::vector<Rangée>& rangées(int module) {
  // A number outside the table is brought to its nearest end: -1 reads module 0 and 20 reads
  // module 12.
  return modules().at(std::size_t(std::clamp(module, 0, kNbModules - 1)));
}

QStringList clésLues() {
  QStringList clés;
  // Modules share keys, "AA" for one feeding three of them, so a key already met is skipped;
  // fourteen remain.
  for (const auto& rangs : modules())
    for (const Rangée& r : rangs)
      for (const QString& c : r.clés)
        if (!clés.contains(c))
          clés << c;
  clés.sort();
  return clés;
}

LignePhrase coupeLigne(const QString& ligne) {
  const qsizetype barre = ligne.indexOf(u'/');
  const qsizetype dièse = ligne.indexOf(u'#');
  // indexOf gives -1 for a missing sign, so these tests also catch a line without "/" or "#". A
  // slash before position 2 would leave no room for the key.
  if (ligne.size() < 2 || barre < 2 || dièse < barre)
    throw PhrasesIllisibles("Une phrase du fichier « ostrevi.pre » est abîmée : le jeu ne peut pas continuer.");
  // For "AAêtre/Le chat $ gris.#est " the slash is at 6 and the hash at 22: the verb is the 4
  // characters from 2, the sentence the 15 from 7, and the form "est " keeps its final blank,
  // which later separates it from the next word.
  return {ligne.left(2), ligne.mid(2, barre - 2), ligne.mid(barre + 1, dièse - barre - 1), ligne.mid(dièse + 1)};
}

// Reads the whole file for one key, so a module with five keys reads it five times. Only the first
// two characters are compared: a damaged line of another key does not stop this one, and a key
// without lines gives an empty list, which the caller judges.
QStringList ChargePhrases(const QString& chemin, const QString& clé) {
  QStringList lignes;
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    while (!f.eof()) {
      const QString ligne = f.readLine();
      if (ligne.left(2) == clé)
        lignes << ligne;
    }
  } catch (const platform::FileError&) {
    // The file error is changed into the game's own type, so that a caller has one exception to
    // catch for everything wrong with the sentences.
    throw PhrasesIllisibles("Le fichier des phrases « ostrevi.pre » est introuvable ou illisible : "
                            "le jeu ne peut pas commencer.");
  }
  return lignes;
}

// Entry r of the result belongs to row r of rangées(module); the draw and the answer check both
// rely on the rows keeping this order.
std::vector<QStringList> listesDuModule(const QString& chemin, int module) {
  std::vector<QStringList> listes;
  for (const Rangée& r : rangées(module)) {
    QStringList liste;
    for (const QString& clé : r.clés)
      liste << ChargePhrases(chemin, clé);
    // The row is judged as a whole: a past row with lines for one of its tenses only is accepted.
    if (liste.isEmpty())
      throw PhrasesIllisibles("Le fichier « ostrevi.pre » n'a pas de phrase pour ce module : "
                              "le jeu ne peut pas commencer.");
    // The cut parts are thrown away; this only makes a damaged line fail now, before play, and not
    // when it is drawn in the middle of a module.
    for (const QString& l : liste)
      coupeLigne(l);
    listes.push_back(liste);
  }
  return listes;
}

// Each separator closes a word, and début marks where the next one begins. "Le chat $ gris." with
// the form "est " gives "Le ", "chat ", "$est " and "gris. ".
QStringList DécoupeTexte(const QString& phrase, const QString& forme) {
  QStringList mots;
  qsizetype début = 0;
  for (qsizetype i = 0; i < phrase.size(); ++i) {
    const QChar c = phrase.at(i);
    if (!estSéparateur(c))
      continue;
    QString mot = phrase.mid(début, i - début + 1);
    // The marker counts only when it is a word by itself, a dollar and its blank. The dollar is
    // kept in front of the form, as it tells the display which word to colour.
    if (mot == QStringLiteral("$ "))
      mot = u'$' + forme;
    début = i + 1;
    // After "," or "." the word takes a blank of its own, and the next
    // character is not examined; a blank there is dropped, or it would show
    // twice and hide a verb that follows the comma (" $ ").
    if (c == u',' || c == u'.') {
      mot += u' ';
      // Passing over one character has an effect on runs of signs: "..." gives ". " and then "..
      // ", because the second dot only begins the next word.
      ++i;
      if (i < phrase.size() && phrase.at(i) == u' ')
        début = i + 1;
    }
    mots << mot;
  }
  return mots;
}

// DéjàFaux works as a flag. From 5 good answers, three wrong answers and a right one on the same
// sentence give 5, 4, 3 and 3: the first mistake is free, each further one costs a point, and the
// late right answer earns nothing.
bool Score::répond(bool juste) {
  if (juste) {
    if (DéjàFaux > 0)
      DéjàFaux = 0;
    else
      ++NbBonnes;
    return true;
  }
  if (DéjàFaux > 0)
    NbBonnes = std::max(0, NbBonnes - 1);
  // Set after the test above, or the first mistake would already cost a point.
  DéjàFaux = 1;
  return false;
}

// The product is made in 64 bits so that a large score cannot overflow; the division cuts down, so
// 2 out of 3 gives 66.
int Score::pourcentage() const { return NbPhrases > 0 ? int(100LL * NbBonnes / NbPhrases) : 0; }

Barres barres(int hauteurRectangle, int nbPhrases, int minPhrases, int pourcentage) {
  // The height of one sentence is rounded before it is multiplied: 3000 twips for 20 sentences
  // give 150 each, so 7 sentences reach 1050. A minimum of 0 gives a flat bar and avoids the
  // division.
  const long long parPhrase = minPhrases > 0 ? std::llround(double(hauteurRectangle) / minPhrases) : 0;
  const long long phrases = std::min<long long>(parPhrase * std::max(0, nbPhrases), hauteurRectangle);
  // With a rectangle of 3000 twips, 80 percent gives 2400.
  const long long pc = std::llround(double(hauteurRectangle) / 100.0 * std::clamp(pourcentage, 0, 100));
  return {int(phrases), int(std::min<long long>(pc, hauteurRectangle))};
}

// Three outcomes: too few sentences, nothing to save; enough but too many mistakes, the item is
// saved as it was; both conditions met, the module is marked in the item. Reaching a limit exactly
// is enough for either condition.
FinModule finModule(QString& item, int module, bool progressionNormale, int fait, int minPhrases,
                    int pourcentage, int pourCentRequis) {
  FinModule fin;
  fin.texte = QStringLiteral("Tu as travaillé sur") + nombre(fait) + QStringLiteral(" phrase") +
              (fait >= 2 ? QStringLiteral("s") : QString()) + QStringLiteral(".\nIl fallait en faire") +
              nombre(minPhrases) + QStringLiteral(".\n");
  if (fait < minPhrases) {
    fin.texte += QStringLiteral("Tu n'en as pas fait assez.\n");
    return fin;
  }
  fin.enregistre = true;
  fin.texte += QStringLiteral("Donc, pour la quantité, c'est bien.");
  if (pourcentage < pourCentRequis) {
    fin.texte += QStringLiteral("\nMais ton pourcentage de réussites n'est pas suffisant.\nIl est de") +
                 nombre(pourcentage) + QStringLiteral("% alors qu'il doit être de") + nombre(pourCentRequis) +
                 QStringLiteral("%.");
    return fin;
  }
  fin.réussi = true;
  fin.texte += QStringLiteral("\nTon pourcentage de réussites est de") + nombre(pourcentage) +
               QStringLiteral("%.\nComme il devait être de") + nombre(pourCentRequis) +
               QStringLiteral("%, tu as donc réussi cet exercice.\nC'est parfait!");
  // Read before passe is given the item to update, since the level reached may no longer be this
  // module afterwards.
  const bool auNiveauAtteint = items::vazurizostrevi::moduleAtteint(item) == module;
  items::vazurizostrevi::passe(item, module, progressionNormale);
  // A pupil who redoes an easier module has opened nothing new and gets neither sentence.
  if (progressionNormale && auNiveauAtteint)
    fin.texte += module == kNbModules - 1
                     ? QStringLiteral("\n\nTu viens de faire le dernier module. Je n'en ai plus à te proposer.")
                     : QStringLiteral("\n\nTu pourras accéder au niveau supérieur.");
  return fin;
}

ÉcranChoix écranChoix(const QString& item, int mode, int moduleImposé) {
  namespace o = items::vazurizostrevi;
  ÉcranChoix é;
  // Indexes the titles without a check, so the number must already be within 0 to 12.
  const auto titre = [](int m) { return QStringLiteral("< ") + kNiveaux[std::size_t(m)] + QStringLiteral(" >."); };
  switch (mode) {
  case kProgressionNormale: {
    é.cadre = QStringLiteral("Progression normale");
    // Keeps a level outside the table from indexing past the titles or opening more modules than
    // exist.
    const int atteint = std::clamp(o::moduleAtteint(item), 0, kNbModules - 1);
    é.module = atteint;
    if (atteint == 0) {
      é.texte = QStringLiteral("Tu en es au tout début de <Ostrevi>.\n\nTu vas donc faire le premier module \n\n") +
                titre(0);
      é.flècheDroite = true;
    } else {
      é.texte = QStringLiteral("Tu en es au module No") + nombre(atteint + 1) +
                QStringLiteral(".\n\nMais tu peux refaire un module plus facile.\n\nClique sur le module que tu veux faire.");
      // The level counts from 0 and the ladder from 1: level 4 is announced as "No 5" and opens
      // modules 0 to 4.
      é.modulesOuverts = atteint + 1;
    }
    break;
  }
  case kChoixDeLÉlève:
    é.cadre = QStringLiteral("Choix du module par l'élève");
    é.texte = QStringLiteral("Choisis le module que tu veux faire.\n\n(En vert, ceux que tu as déjà réussis.)");
    é.modulesOuverts = kNbModules;
    é.passésEnVert = true;
    break;
  case kModuleImposé:
    é.cadre = QStringLiteral("Module imposé");
    // An imposed module outside the table plays the first one.
    é.module = moduleImposé >= 0 && moduleImposé < kNbModules ? moduleImposé : 0;
    é.texte = QStringLiteral("Tu dois faire le module\n\n") + titre(é.module);
    // A module already passed stays playable; here the warning is in the text, because the arrow
    // starts it without a question box.
    if (o::passé(item, é.module))
      é.texte += QStringLiteral("\n\nMais tu l'as déjà fait.\n\nSi tu veux le refaire, clique sur la flèche de "
                                "droite, sinon, sur celle de gauche.");
    é.flècheDroite = true;
    break;
  // An unknown mode leaves the defaults: no text, no ladder and no right arrow, so no module can
  // be started.
  default:
    break;
  }
  return é;
}

QString QuestionDéjàFait(int module) {
  return QStringLiteral("Tu as déjà fait le module < ") + kNiveaux[std::size_t(std::clamp(module, 0, kNbModules - 1))] +
         QStringLiteral(" >\n\nEs-tu sûr(e) de vouloir le refaire?");
}

QString TexteAideScore() {
  return QStringLiteral("Le rectangle violet de gauche permet de voir le nombre de phrases faites.\n"
                        "Pour que l'exercice soit valable, il faut que ce rectangle soit plein. Mais tu peux faire "
                        "plus de phrases que prévu.\n\nLe rectangle violet de droite te permettra de voir ton "
                        "pourcentage de réussites.\nPour que l'exercice soit valable, il faudra que ce pourcentage ne "
                        "soit pas inférieur à celui qui est en face du trait noir.\n\n\nDonc, ton exercice sera "
                        "réussi si ces 2 conditions sont réunies.");
}

// Drawing the row first keeps the tenses balanced: of two rows with 10 and 200 lines, each comes
// up half the time.
Tirage tire(const std::vector<QStringList>& listes) {
  Tirage t;
  if (listes.empty())
    return t;
  // With 3 rows a draw of 0.5 gives 1.5, so row 1. The minimum keeps the index valid if the float
  // product is rounded up to the number of rows.
  t.rangée = std::min(int(platform::Random::Rnd() * float(listes.size())), int(listes.size()) - 1);
  const qsizetype n = listes[std::size_t(t.rangée)].size();
  t.ligne = n > 0 ? std::min(int(platform::Random::Rnd() * float(n)), int(n) - 1) : 0;
  return t;
}

// The new item passed here is what gets appended for a pupil who has no section for the game yet.
QString ProgrèsOstrevi(const QString& cheminRésultats) {
  return common::ResultsFile(cheminRésultats, QString::fromUtf8(items::vazurizostrevi::kClé),
                             items::vazurizostrevi::nouveau())
      .findOrAppend();
}

void SauveRésultOstrevi(const QString& cheminRésultats, const QString& item) {
  // The key must be the one ProgrèsOstrevi reads with, or the progress saved would not be found
  // again.
  common::ResultsFile(cheminRésultats, QString::fromUtf8(items::vazurizostrevi::kClé), {}).SauveRésult(item);
}

} // namespace trouvetemps
