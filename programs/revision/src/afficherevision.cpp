/*
 * Turns the stored text of a revision into a plain text page: the title, then one block for each
 * exercise it can present. Marche walks through the fields, and Rendu, which shares that walk, has
 * one method for each exercise type from 1 to 16. A method must consume exactly the fields of its
 * exercise, shown or not, because the main loop takes the next field as the type of the next
 * exercise. Exceptions end the walk early: a missing field or a bad count and type 17 give a
 * refusal, while a type 13 exercise short of answers keeps the text built so far.
 */
#include "afficherevision.h"

#include "lignes.h"

#include "common/scaling.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>
#include <stdexcept>

namespace revision {
namespace {

constexpr int kPassesMax = 1000;
const QString kCRLF = QStringLiteral("\r\n");

// Thrown when a field is missing or a count is out of range; AfficheRévision turns it into a
// refusal.
struct Inutilisable : std::runtime_error {
  Inutilisable() : std::runtime_error("cut short") {}
};
struct Type17 {};
// A kind-13 line cut short while its answers are looked for: what is built
// so far is shown.
struct FinSansMessage {};

// The width follows the screen ratio: 80 dashes at a ratio of 1, 100 at 1.25.
QString tirets() { return QString(qsizetype(std::nearbyint(common::RapportX * 80)), u'-') + kCRLF; }

// The walk over the fields, each closed by "£".
class Marche {
public:
  // Only a reference is kept, so the text must outlive the walk and stay unchanged during it;
  // never pass a temporary.
  explicit Marche(const QString& t) : t_(t) {}
  // Also true when the next separator is the last character: a lone final field such as "9£" is
  // not taken for an exercise type. An empty text is at its end at once.
  bool fin() const {
    const qsizetype i = t_.indexOf(QChar(0xa3), pos_);
    return i < 0 || i == t_.size() - 1;
  }
  // Unlike fin(), this counts the very last field as one still to read.
  bool resteUnChamp() const { return t_.indexOf(QChar(0xa3), pos_) >= 0; }
  // Text after the last separator is never returned, and two separators in a row give an empty
  // field.
  QString champ() {
    const qsizetype i = t_.indexOf(QChar(0xa3), pos_);
    if (i < 0)
      throw Inutilisable();
    const QString c = t_.mid(pos_, i - pos_);
    pos_ = i + 1;
    return c;
  }
  void passe(int n = 1) {
    for (int k = 0; k < n; ++k)
      champ();
  }
  int compte() { return compteDe(champ()); }
  // A field shown as stored that counts the fields after it.
  static int compteDe(const QString& champ) {
    // The range is checked before the conversion to int, so a damaged count can neither overflow
    // nor start a huge loop.
    const double v = nombre(champ);
    if (v < 0 || v > 32767)
      throw Inutilisable();
    return int(std::nearbyint(v));
  }
  // So many fields, each followed by the separator, on one line.
  QString suite(int n, const QString& séparateur, int pas = 1) {
    // With pas above 1, the first field of each group is shown and the others are skipped: two
    // groups of 2 over a£b£c£d£ show a and c. The separator also follows the last one.
    QString l;
    for (int k = 0; k < n; ++k) {
      l += champ() + séparateur;
      passe(pas - 1);
    }
    return l;
  }

private:
  const QString& t_;
  qsizetype pos_ = 0;
};

class Rendu {
public:
  explicit Rendu(Marche& m) : m_(m) {}
  void l(const QString& texte = {}) { texte_ += texte + kCRLF; }
  void tirets() { texte_ += revision::tirets(); }
  QString& texte() { return texte_; }

  // The type field has already been consumed, and the caller lets through whole numbers from 1 to
  // 16 only.
  void type(int t) {
    switch (t) {
    case 1: classement(); break;
    case 2: fonctions(); break;
    case 3: nature(); break;
    case 4: terminaisons(); break;
    case 5: calcul(); break;
    case 6: qcm(); break;
    case 7: orthographe(); break;
    case 8: encadrements(); break;
    case 9: uneQuestion(); break;
    case 10: pêche(); break;
    case 11: tri(); break;
    case 12: clavier(); break;
    case 13: remplacer(); break;
    case 14: associer(); break;
    case 15: sélectionner(); break;
    case 16: tableau(); break;
    }
  }

private:
  // The count covers two lists, the words as given and then the same number of solution fields.
  // With 5, five words are shown and the next five fields skipped, so the answer is not printed.
  void classement() {
    l(QStringLiteral("CLASSEMENT"));
    l(QStringLiteral("Classement par ") + m_.champ() + QStringLiteral(" de :"));
    const int n = m_.compte();
    l(m_.suite(n, QStringLiteral("   ")));
    m_.passe(n);
    tirets();
  }
  void fonctions() {
    l(QStringLiteral("FONCTIONS"));
    m_.passe();
    // The phrase is stored before the element to find but printed after it, so it is held here.
    const QString texte = m_.champ();
    l(QStringLiteral("Recherche de < ") + m_.champ() + QStringLiteral(" > dans la phrase :"));
    l(QStringLiteral("(Les nombres donnent la position des groupes dans la phrase.)"));
    l();
    l(texte);
    // Each group takes two fields, its words and its position: a count of 1 prints two fields.
    l(m_.suite(2 * m_.compte(), QStringLiteral(" / ")));
    tirets();
  }
  void nature() {
    l(QStringLiteral("NATURE DES MOTS "));
    m_.passe();
    const QString texte = m_.champ();
    l(QStringLiteral("Recherche de < ") + m_.champ() + QStringLiteral(" > dans la phrase :"));
    l(texte);
    // The solution positions are skipped: for " 3£ 1£ 3£ 6£" the count 3 is read, then three
    // fields passed.
    m_.passe(m_.compte());
    tirets();
  }
  void terminaisons() {
    l(QStringLiteral("TERMINAISONS "));
    l(QStringLiteral("Recherche des ") + m_.champ() + QStringLiteral(" dans la phrase :"));
    l();
    l(m_.champ());
    m_.passe(2 * m_.compte());
    tirets();
  }
  void calcul() {
    l(QStringLiteral("CALCUL MENTAL "));
    m_.passe();
    // One field has two uses: with a # it is a template and nothing else is read, otherwise it is
    // the number of operations, each stored as two fields of which the first is shown.
    const QString mode = m_.champ();
    if (mode.contains(u'#')) {
      l();
      l(QString::fromUtf8("Plusieurs opérations semblables."));
      l();
      l(QStringLiteral("Gabarit : ") + mode);
      l();
    } else {
      l(QString::fromUtf8("Calcul mental des opérations suivantes :"));
      l(m_.suite(Marche::compteDe(mode), QStringLiteral("      "), 2));
      m_.passe();
    }
    tirets();
  }
  void qcm() {
    l(QStringLiteral("Q C M "));
    m_.passe();
    const QString texte = m_.champ();
    l(QStringLiteral("Placer les mots :"));
    l(m_.suite(m_.compte(), QStringLiteral("      ")));
    l(QString::fromUtf8("à la place des étoiles, dans le texte :"));
    l();
    l(texte);
    // A second list with its own count follows the text; it is skipped to reach the next exercise.
    m_.passe(m_.compte());
    tirets();
  }
  void orthographe() {
    l(QStringLiteral("ORTHOGRAPHE"));
    m_.passe();
    const QString texte = m_.champ();
    m_.passe();
    l(QString::fromUtf8("Récrire les mots :"));
    l(m_.suite(m_.compte(), QStringLiteral("      "), 2));
    l(QStringLiteral("du texte :"));
    l();
    l(texte);
    tirets();
  }
  void encadrements() {
    l(QStringLiteral("ENCADREMENTS"));
    m_.passe();
    const bool nombres = nombre(m_.champ()) == 0;
    l(QStringLiteral("Trouver un ") + (nombres ? QStringLiteral("nombre") : QStringLiteral("mot")) +
      QStringLiteral(" compris entre :"));
    l();
    const int n = m_.compte();
    for (int k = 0; k < n; ++k) {
      // The lower bound gets a statement of its own, because two champ() calls within one +
      // expression could run in either order and swap the bounds.
      const QString min = m_.champ();
      l(min + QStringLiteral("  et   ") + m_.champ());
      m_.passe();
    }
    l();
    tirets();
  }
  void uneQuestion() {
    l(QStringLiteral("1 QUESTION - PLUSIEURS REPONSES "));
    m_.passe();
    l(m_.champ());
    l();
    l(m_.suite(m_.compte(), QStringLiteral("   "), 2));
    tirets();
  }
  void pêche() {
    l(QStringLiteral("PECHE AUX REPONSES"));
    m_.passe();
    l(QString::fromUtf8("Questions posées et réponses :"));
    l();
    const int n = m_.compte();
    // Questions and answers alternate, so 3 questions print 6 lines.
    for (int k = 0; k < 2 * n; ++k)
      l(m_.champ());
    l();
    l(QStringLiteral("Intrus :"));
    l();
    const int m = m_.compte();
    for (int k = 0; k < m; ++k)
      l(m_.champ());
    m_.passe();
    l();
    tirets();
  }
  void tri() {
    l(QStringLiteral("T R I "));
    m_.passe();
    const int c = m_.compte();
    for (int j = 1; j <= c; ++j) {
      l();
      l(QStringLiteral("CATEGORIE No ") + platform::numberText(j) + QStringLiteral(" : ") + m_.champ());
      // Each category carries its own count; a count of 0 prints the heading alone.
      const int k = m_.compte();
      for (int e = 0; e < k; ++e)
        l(m_.champ());
    }
    l();
    l(QStringLiteral("INTRUS : "));
    const int m = m_.compte();
    for (int k = 0; k < m; ++k)
      l(m_.champ());
    m_.passe();
    l();
    tirets();
  }
  void clavier() {
    l(QStringLiteral("ECRIRE AU CLAVIER"));
    m_.passe();
    const int n = m_.compte();
    for (int i = 1; i <= n; ++i) {
      l();
      l(QStringLiteral("QUESTION No ") + platform::numberText(i) + QStringLiteral(" : ") + m_.champ());
      // The tolerance is stored before the answer but shown after it, so it is read first and kept
      // as a label.
      const double tolérance = nombre(m_.champ());
      const QString étiquette = tolérance == 0   ? QString::fromUtf8("  > à la lettre près")
                                : tolérance == 1 ? QString::fromUtf8("  > imprécision acceptée")
                                                 : QString::fromUtf8("  > plusieurs réponses possibles");
      l(m_.champ() + étiquette);
    }
    l();
    tirets();
  }
  void remplacer() {
    l(QStringLiteral("REMPLACER"));
    m_.passe();
    l(m_.champ());
    const QString texte = m_.champ();
    l(texte);
    l(QString::fromUtf8("Réponses :"));
    // The number of answers is not stored: it is the number of opening parentheses in the text.
    // "(il) dort." has one, so one answer is read.
    for (qsizetype k = texte.count(u'('); k > 0; --k) {
      // Checked first because champ() would throw Inutilisable and the whole page would be refused
      // instead of shown up to here.
      if (!m_.resteUnChamp())
        throw FinSansMessage();
      l(QStringLiteral("   > ") + m_.champ());
    }
    l();
    tirets();
  }
  void associer() {
    l(QStringLiteral("ASSOCIER "));
    m_.passe();
    l(m_.champ());
    l(m_.champ());
    l();
    // Compared as text, so only the exact strings "1" and "2" print a line; other values print
    // nothing.
    const QString marquage = m_.champ();
    if (marquage == QLatin1String("1"))
      l(QString::fromUtf8("affichage souligné"));
    else if (marquage == QLatin1String("2"))
      l(QStringLiteral("affichage en vert"));
    tirets();
    // Kept as stored for display, then converted separately for the loop.
    const QString nc = m_.champ();
    l(nc + QString::fromUtf8(" catégories :"));
    for (int k = Marche::compteDe(nc); k > 0; --k)
      l(QStringLiteral("      -") + m_.champ());
    // Three fields for each element, such as fin, nom and its position, are skipped.
    m_.passe(3 * m_.compte());
    tirets();
  }
  void sélectionner() {
    l(QStringLiteral("SELECTIONNER "));
    m_.passe();
    l(m_.champ());
    l(m_.champ());
    l();
    const QString n = m_.champ();
    l(n + QString::fromUtf8(" réponses :"));
    for (int k = Marche::compteDe(n); k > 0; --k) {
      l(QStringLiteral("      -") + m_.champ());
      m_.passe();
    }
    tirets();
  }
  // The count with its leading blank, the text, then each field and " - ".
  void énumère(const QString& quoi) {
    const int n = m_.compte();
    l(platform::numberText(n) + quoi + m_.suite(n, QStringLiteral(" - ")));
  }
  void tableau() {
    l(QStringLiteral("TABLEAU "));
    m_.passe();
    énumère(QStringLiteral(" colonnes : "));
    énumère(QStringLiteral(" lignes : "));
    énumère(QStringLiteral(" cases : "));
    l();
    // The instruction stands at a different place in each case below, so this must be called
    // exactly where its field comes up.
    const auto consigne = [this] { l(QStringLiteral("Consigne : ") + m_.champ()); };
    switch (int(nombre(m_.champ()))) {
    case 0: {
      const int q = m_.compte();
      l(platform::numberText(q) + QStringLiteral(" questions :"));
      for (int k = 0; k < q; ++k) {
        l(m_.champ());
        m_.passe();
      }
      l();
      consigne();
      l();
      break;
    }
    case 1:
      l(QString::fromUtf8("Il faudra replacer ces éléments dans le tableau."));
      l();
      consigne();
      break;
    case 2:
      // 1 means the whole table; otherwise a count and the list of cells follow.
      if (nombre(m_.champ()) == 1) {
        l(QString::fromUtf8("L'élève devra réécrire le contenu de toutes les cases."));
        l();
        consigne();
      } else {
        const int n = m_.compte();
        l(QString::fromUtf8("L'élève devra réécrire le contenu de ") + platform::numberText(n) +
          QStringLiteral(" cases."));
        QString cases;
        // Cells are stored from 0 and shown from 1: stored 0 and 4 appear as 1 and 5.
        for (int k = 0; k < n; ++k)
          cases += platform::numberText(nombre(m_.champ()) + 1) + QStringLiteral(" - ");
        l(cases);
        consigne();
        l();
      }
      break;
    case 3:
      l(QString::fromUtf8("Il faudra récrire les noms des lignes et ceux des colonnes."));
      l();
      if (nombre(m_.champ()) == 1) {
        l(QString::fromUtf8("Réponses à la lettre près."));
        l();
        consigne();
      } else {
        l(QString::fromUtf8("Réponses incomplètes autorisées :"));
        l(m_.suite(m_.compte(), QStringLiteral(" - ")));
        consigne();
      }
      break;
    case 4:
      // Nothing is printed for this case: a count of 4 skips those four fields and one more.
      m_.passe(m_.compte() + 1);
      break;
    default:
      break;
    }
    tirets();
  }

  Marche& m_;
  QString texte_;
};

// A refusal carries a message and an icon with an empty text; a success carries the text, no
// message and icon 0.
RévisionEnTexte refus(const char* texte, int icône) { return {{}, QString::fromUtf8(texte), icône}; }

} // namespace

RévisionEnTexte AfficheRévision(const QString& titre, QString texteRévision) {
  // Line ends are removed before the walk starts, because fin() expects the last separator to be
  // the very last character.
  texteRévision.remove(u'\r').remove(u'\n');
  Marche marche(texteRévision);
  Rendu rendu(marche);
  rendu.l();
  rendu.l(titre);
  rendu.tirets();
  try {
    for (int passes = 1;; ++passes) {
      // Tested before the end of the text, so 998 exercises pass, while 999 are refused on the
      // thousandth pass even though nothing is left to read.
      if (passes >= kPassesMax)
        return refus("Cette révision est beaucoup trop longue. Impossible de l'afficher ici.", platform::vbExclamation);
      if (marche.fin())
        break;
      const double type = nombre(marche.champ());
      // One such exercise refuses the whole revision, including the blocks already built.
      if (type == 17)
        throw Type17();
      // Another value, such as 0 or 2.5, costs just its own field; the next field is then tried as
      // a type.
      if (type >= 1 && type <= 16 && type == std::floor(type))
        rendu.type(int(type));
    }
  } catch (const FinSansMessage&) {
  } catch (const Type17&) {
    return refus("Impossible de présenter cette révision. Désolé!", platform::vbCritical);
  } catch (const Inutilisable&) {
    return refus("Le fichier de données est inutilisable.", platform::vbCritical);
  }
  return {rendu.texte(), {}, 0};
}

} // namespace revision
