#pragma once
// The find-the-tense game: thirteen modules in which the pupil names the
// tense of the verb shown in green in a sentence. What both programs that
// show it share: the modules and their answer rows, the sentence file
// "ostrevi.pre", the draw and the cutting of a sentence, the score bars and
// the end of a module, which marks it in the item VAZURIZOSTREVI.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace trouvetemps {

inline constexpr int kNbModules = 13;
inline constexpr char kFichierPhrases[] = "ostrevi.pre";

// The modules' titles, index 0 to 12.
extern const std::array<QString, kNbModules> kNiveaux;

// One answer row of a module: its name and the keys of the lines that
// feed it, in load order.
struct Rangée {
  QString nom;
  QStringList clés;
};
// The rows of module `module` (0 to 12), in list order.
const std::vector<Rangée>& rangées(int module);
// Every key a module reads ("AA" to "EC" but "DA").
QStringList clésLues();

// A sentence line cut: "AAêtre/Le chat $ gris.#est " gives the key "AA",
// the verb "être", the sentence and the verb form.
struct LignePhrase {
  QString clé;
  QString verbe;
  QString phrase;
  QString forme;
  int lettreTemps() const { return clé.isEmpty() ? -1 : clé.at(0).unicode() - u'A'; }
};

// A sentence file that cannot serve: missing, a line without "/" or "#",
// or a module row no line feeds. what() is the French message for the pupil.
class PhrasesIllisibles : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  QString message() const { return QString::fromUtf8(what()); }
};

// Cuts a line; throws PhrasesIllisibles when "/" or "#" is missing or in
// the wrong order.
LignePhrase coupeLigne(const QString& ligne);

// The lines of the file whose key is `clé`, in file order. Throws
// PhrasesIllisibles (platform errors become its message).
QStringList ChargePhrases(const QString& chemin, const QString& clé);

// The lists of a module's rows, each row's keys loaded in order. Throws
// PhrasesIllisibles when a row gets no line.
std::vector<QStringList> listesDuModule(const QString& chemin, int module);

// The words of the sentence as the game lays them out: each word keeps the
// separator that ends it (" ", ".", ",", ":", ";", "?", "!"); a word ending
// in "," or "." gets a blank, and the character after it is not examined:
// a blank there is dropped, anything else begins the next word; the marker "$ " becomes "$" followed by the
// verb form. Text after the last separator is left out.
QStringList DécoupeTexte(const QString& phrase, const QString& forme);

// The score of a module being played.
struct Score {
  int NbPhrases = 0;    // sentences drawn, the one on screen included
  int NbBonnes = 0;     // right at the first answer, less the penalties, never below 0
  int DéjàFaux = 0;     // wrong answers to the sentence on screen
  // An answer to the sentence on screen: true when it is right (a new
  // sentence is then drawn). A first right answer scores; a second wrong
  // answer costs a point.
  bool répond(bool juste);
  // The whole part of 100 × NbBonnes / NbPhrases; 0 before any sentence.
  int pourcentage() const;
};

// The heights of the two bars in twips: the sentences bar fills the
// rectangle at the minimum number of sentences and stops there, the
// percentage bar is its share of the rectangle. Computed in wide integers,
// so that no number of sentences overflows.
struct Barres {
  int hauteurPhrases = 0;
  int hauteurPourcentage = 0;
};
Barres barres(int hauteurRectangle, int nbPhrases, int minPhrases, int pourcentage);

// The end of a module: the text of the results frame and what becomes of
// the item.
struct FinModule {
  QString texte;
  bool enregistre = false;   // enough sentences: the item is written (changed or not)
  bool réussi = false;
};
// `fait` counts the sentences answered (the one on screen left out).
FinModule finModule(QString& item, int module, bool progressionNormale, int fait, int minPhrases,
                    int pourcentage, int pourCentRequis);

// The work modes of the class settings.
enum Mode { kProgressionNormale = 0, kChoixDeLÉlève = 1, kModuleImposé = 2 };

// What the choice screen shows for the pupil's item.
struct ÉcranChoix {
  QString cadre;               // the frame's caption
  QString texte;               // the instructions
  int modulesOuverts = 0;      // the ladder: modules 1 to this one answer clicks; 0: no ladder
  bool passésEnVert = false;   // the modules passed stand out in light green
  bool flècheDroite = false;   // the right arrow starts the module at once
  int module = 0;              // the module the arrow starts
};
ÉcranChoix écranChoix(const QString& item, int mode, int moduleImposé);

// The box of a module passed already, before it is played again.
inline constexpr char kTitreDéjàFait[] = "Déjà fait";
QString QuestionDéjàFait(int module);
// The help on the score bars.
QString TexteAideScore();

// A sentence drawn: every row equally likely, then every line of the row.
struct Tirage {
  int rangée = 0;
  int ligne = 0;
};
Tirage tire(const std::vector<QStringList>& listes);

// The game's item in the pupil's results file: found, or appended new; and
// rewritten into every section of the key. Throw platform::FileError.
QString ProgrèsOstrevi(const QString& cheminRésultats);
void SauveRésultOstrevi(const QString& cheminRésultats, const QString& item);

} // namespace trouvetemps
