#include "blocs.h"

#include "grilles.h"
#include "kim.h"
#include "memoire.h"
#include "signesphon.h"
#include "syllabes.h"
#include "validateur.h"

#include "platform/files.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <functional>

namespace melkavi::validateur {
namespace {

using platform::TextFile;

// The label line an isolatable kind's block stands under.
QString étiquette(int16_t kind) {
  switch (kind) {
  case 5: return QStringLiteral("CASCADE");
  case 8: return QStringLiteral("CHUTE MOTS");
  case 16: return QStringLiteral("CHERCHE MOTS");
  case 20: return QStringLiteral("MOT EXPLOSE");
  case 21: return QStringLiteral("MOT COMMUN");
  case 24: return QStringLiteral("CONFETTI");
  case 27: return QStringLiteral("PHONETIC");
  case 30: return QStringLiteral("DE PH EN PH");
  case 31: return QStringLiteral("CORRECTO");
  default: return {};
  }
}

// Rows and columns the crossword's grid has room for, under the rule panel
// and beside the answer panel.
constexpr int kLignesGrille = 6, kColonnesGrille = 15;

class Bloc {
public:
  Bloc(TextFile& f, const common::modules::Section& s, const QHash<QString, QString>& exemples,
       QStringList& fautes, QStringList& textes)
      : f_(f), s_(s), exemples_(exemples), fautes_(fautes), textes_(textes) {}

  int nombre(int min, int max, const char* quoi) {
    const double v = f_.readNumber();
    if (v < min || v > max || v != int(v))
      faute(QStringLiteral("%1 %2, not %3 to %4").arg(QString::fromUtf8(quoi)).arg(v).arg(min).arg(max));
    return int(v);
  }
  QString mot() {
    const QString m = f_.readItem();
    if (!s_.MotsModule.contains(m))
      faute(m + QStringLiteral(" is no module word"));
    return m;
  }
  QString texte() {
    const QString t = f_.readItem();
    if (t.trimmed().isEmpty())
      faute(QStringLiteral("an empty text"));
    textes_ << t;
    return t;
  }
  TextFile& f() { return f_; }
  const QStringList& mots() const { return s_.MotsModule; }
  QString exemple(const QString& mot) const { return exemples_.value(mot); }
  void faute(const QString& quoi) { fautes_ << quoi; }
  QStringList& textes() { return textes_; }

private:
  TextFile& f_;
  const common::modules::Section& s_;
  const QHash<QString, QString>& exemples_;
  QStringList& fautes_;
  QStringList& textes_;
};

void chute(Bloc& b) {
  const int n = b.nombre(1, 15, "letters");
  const int mots = b.nombre(1, 17, "falling words");
  for (int i = 0; i < mots; ++i) {
    const QString m = b.mot();
    if (m.size() != n)
      b.faute(m + QStringLiteral(" has not %1 letters").arg(n));
  }
}

void explose(Bloc& b) {
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    if (m.size() < 3)
      b.faute(m + QStringLiteral(": an exploding word of fewer than three letters"));
  }
  if (b.f().readNumber() <= 0)
    b.faute(QStringLiteral("no time to show the word"));
}

void croix(Bloc& b) {
  const int colonnes = b.nombre(1, kColonnesGrille, "columns");
  const int lignes = b.nombre(1, kLignesGrille, "rows");
  const int n = b.nombre(1, 10, "missing words");
  QStringList mots;
  QVector<int> chiffres;
  for (int i = 0; i < n; ++i) {
    mots << b.mot();
    chiffres << b.nombre(0, 9, "digit");
  }
  if (QSet<int>(chiffres.begin(), chiffres.end()).size() != chiffres.size())
    b.faute(QStringLiteral("two words of one digit"));
  const QString grille = b.f().readItem();
  if (grille.size() != colonnes * lignes) {
    b.faute(QStringLiteral("a grid of %1 characters, not %2").arg(grille.size()).arg(colonnes * lignes));
    return;
  }
  QVector<bool> dansUnMot(grille.size(), false);
  for (int i = 0; i < n; ++i) {
    const QString& m = mots[i];
    const qsizetype début = grille.indexOf(QChar(u'0' + chiffres[i]));
    if (début < 0 || début % colonnes + m.size() > colonnes) {
      b.faute(m + QStringLiteral(": its run is not on one row of the grid"));
      continue;
    }
    for (qsizetype k = 0; k < m.size(); ++k) {
      const QChar c = grille[début + k];
      dansUnMot[début + k] = true;
      if (c != QChar(u'0' + chiffres[i]) && c != m[k])
        b.faute(m + QStringLiteral(": its run crosses the letter %1 at its letter %2").arg(c).arg(m[k]));
    }
  }
  for (qsizetype k = 0; k < grille.size(); ++k)
    if (grille[k].isDigit() && !dansUnMot[k])
      b.faute(QStringLiteral("a coloured cell outside its word's run"));
}

void orthographe(Bloc& b) {
  const int séries = b.nombre(1, 10, "series");
  for (int i = 0; i < séries; ++i) {
    b.texte();
    const int n = b.nombre(1, 12, "words");
    bool une = false;
    for (int j = 0; j < n; ++j) {
      b.mot();
      une |= b.nombre(0, 1, "flag") == 1;
    }
    if (!une)
      b.faute(QStringLiteral("a series with no word that holds its difficulty"));
  }
}

void difficulté(Bloc& b) {
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    b.mot();
    const int c = b.nombre(2, 4, "choices");
    QStringList choix;
    for (int j = 0; j < c; ++j)
      choix << b.texte();
    b.nombre(1, c, "right choice");
    if (QSet<QString>(choix.begin(), choix.end()).size() != choix.size())
      b.faute(QStringLiteral("a choice twice"));
  }
}

// A form of the word in letters or marks: `marque` in some places, the
// word's own letter (or `autre`) elsewhere.
void forme(Bloc& b, const QString& mot, const QString& forme, QChar marque, std::optional<QChar> autre) {
  if (forme.size() != mot.size()) {
    b.faute(mot + QStringLiteral(": a form of another length, ") + forme);
    return;
  }
  if (!forme.contains(marque))
    b.faute(mot + QStringLiteral(": nothing to find in ") + forme);
  for (qsizetype k = 0; k < mot.size(); ++k)
    if (forme[k] != marque && forme[k] != (autre ? *autre : mot[k]))
      b.faute(mot + QStringLiteral(": the form ") + forme + QStringLiteral(" does not follow the word"));
}

void muettes(Bloc& b) {
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    forme(b, m, b.f().readItem(), u'1', QChar(u'0'));
  }
}

void manquantes(Bloc& b) {
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    forme(b, m, b.f().readItem(), u'_', std::nullopt);
  }
}

void couleurs(Bloc& b) {
  const int k = b.nombre(1, 4, "coloured letters");
  QString lettres;
  for (int i = 0; i < k; ++i) {
    const QString l = b.f().readItem();
    if (l.size() != 1)
      b.faute(QStringLiteral("a coloured letter ") + l);
    lettres += l;
    b.nombre(0, 15, "colour");
  }
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    if (std::none_of(m.begin(), m.end(), [&](QChar c) { return lettres.contains(c); }))
      b.faute(m + QStringLiteral(" holds none of the coloured letters"));
  }
}

void dernière(Bloc& b) {
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    if (b.mot().size() < 2)
      b.faute(QStringLiteral("a word too short to hide its last letter"));
    b.textes() << b.f().readLine();
  }
}

void quelle(Bloc& b) {
  if (b.f().readNumber() <= 0)
    b.faute(QStringLiteral("no time to show the word"));
  const int n = b.nombre(1, 30, "words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    b.nombre(1, int(m.size()), "letter asked");
  }
}

// The words to write or to pick: each stands, spelt exactly so, in its own
// example sentence, which the form shows with a blank in its place.
void motsAEcrire(Bloc& b) {
  const int n = b.nombre(1, 40, "words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    if (!b.exemple(m).contains(m))
      b.faute(m + QStringLiteral(" is not in its example sentence"));
  }
}

// The module words that fit a row of `longueur` boxes whose known letters
// are `connues` (place in the word, letter).
qsizetype motsPossibles(const QStringList& mots, qsizetype longueur, const std::map<qsizetype, QChar>& connues) {
  return std::count_if(mots.begin(), mots.end(), [&](const QString& m) {
    return m.size() == longueur &&
           std::all_of(connues.begin(), connues.end(), [&m](const auto& c) { return m[c.first] == c.second; });
  });
}

// The cascade: each row's boxes run unbroken, as many as its word's
// letters; each arrow marks a letter its two rows share; each given letter
// is its word's; and with the letters known when the row is current (the
// given ones and the one the arrow brings down), one module word only fits.
void cascade(Bloc& b) {
  const int colonnes = b.nombre(1, 20, "columns");
  const int lignes = b.nombre(1, 6, "rows");
  QStringList rangées;
  for (int i = 0; i < lignes; ++i)
    rangées << b.mot();
  QVector<int> flèches;
  for (int i = 0; i + 1 < lignes; ++i)
    flèches << b.nombre(0, colonnes - 1, "arrow column");
  const int données = b.nombre(0, colonnes * lignes, "letters given");
  std::vector<std::pair<QString, int>> lettres;
  for (int i = 0; i < données; ++i) {
    const QString l = b.f().readItem();
    lettres.emplace_back(l, b.nombre(0, colonnes * lignes - 1, "box of a given letter"));
  }
  const QString masque = b.f().readItem();
  b.f().readNumber();
  if (masque.size() != colonnes * lignes) {
    b.faute(QStringLiteral("a mask of %1 boxes, not %2").arg(masque.size()).arg(colonnes * lignes));
    return;
  }
  QVector<int> débuts;
  for (int r = 0; r < lignes; ++r) {
    const QString rangée = masque.mid(r * colonnes, colonnes);
    const int début = int(std::find_if(rangée.begin(), rangée.end(), [](QChar c) { return c != u'?'; }) -
                          rangée.begin());
    débuts << début;
    if (rangée.count(u'?') != colonnes - rangées[r].size() ||
        rangée.mid(début, rangées[r].size()).contains(u'?'))
      b.faute(QStringLiteral("row %1: its boxes do not hold %2 unbroken").arg(r).arg(rangées[r]));
  }
  std::vector<std::map<qsizetype, QChar>> connues(lignes);
  for (const auto& [l, k] : lettres) {
    const int r = k / colonnes, i = k % colonnes - débuts[r];
    if (l.size() != 1 || i < 0 || i >= rangées[r].size() || rangées[r][i] != l[0])
      b.faute(QStringLiteral("the letter %1 given in box %2 is not its word's").arg(l).arg(k));
    else
      connues[r][i] = l[0];
  }
  for (int r = 0; r + 1 < lignes; ++r) {
    const int haut = flèches[r] - débuts[r], bas = flèches[r] - débuts[r + 1];
    if (haut < 0 || haut >= rangées[r].size() || bas < 0 || bas >= rangées[r + 1].size() ||
        rangées[r][haut] != rangées[r + 1][bas]) {
      b.faute(QStringLiteral("the arrow under %1 marks no letter it shares with %2").arg(rangées[r], rangées[r + 1]));
      continue;
    }
    connues[r + 1][bas] = rangées[r + 1][bas];
  }
  for (int r = 0; r < lignes; ++r)
    if (motsPossibles(b.mots(), rangées[r].size(), connues[r]) != 1)
      b.faute(QStringLiteral("row %1: more than one module word fits where %2 goes").arg(r).arg(rangées[r]));
}

// Letters to change, add or drop to go from one word to the other.
qsizetype distance(const QString& a, const QString& b) {
  std::vector<qsizetype> ligne(b.size() + 1);
  for (qsizetype j = 0; j <= b.size(); ++j)
    ligne[j] = j;
  for (qsizetype i = 1; i <= a.size(); ++i) {
    qsizetype diagonale = ligne[0];
    ligne[0] = i;
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const qsizetype haut = ligne[j];
      ligne[j] = std::min({ligne[j] + 1, ligne[j - 1] + 1, diagonale + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonale = haut;
    }
  }
  return ligne[b.size()];
}

// The changed word: each word stands whole in its example sentence, first
// of its letters; its look-alike is a near misspelling of it, and once it
// replaces the word the sentence games' splitter gives it a label of its
// own that the click finds (no colon or apostrophe after it, not at the
// sentence's end). Look-alikes are wrong on purpose: no spelling check.
void correcto(Bloc& b) {
  const int n = b.nombre(1, 40, "pairs");
  for (int i = 0; i < n; ++i) {
    const QString juste = b.mot();
    const QString sosie = b.f().readItem();
    const QString phrase = b.exemple(juste);
    const qsizetype p = phrase.indexOf(juste);
    if (p < 0 || (p > 0 && !QStringLiteral("'. ,:;?!-").contains(phrase[p - 1]))) {
      b.faute(juste + QStringLiteral(" does not stand whole, first of its letters, in its example sentence"));
      continue;
    }
    if (sosie == juste || sosie.isEmpty() || distance(juste, sosie) > 2)
      b.faute(QStringLiteral("%1 is no near misspelling of %2").arg(sosie, juste));
    QString changée = phrase;
    changée.replace(p, juste.size(), sosie);
    const QStringList jetons = découpePh(changée, Découpe::Jeux);
    if (std::none_of(jetons.begin(), jetons.end(), [&sosie](const QString& j) { return motDuJeton(j) == sosie; }))
      b.faute(QStringLiteral("no label of %1 can be clicked in its sentence").arg(sosie));
  }
}

// A sentence holds a word, maybe agreed or with a sentence's capital.
bool tient(const QString& phrase, const QString& mot) {
  QString petites = phrase;
  for (QChar& c : petites)
    if (c >= u'A' && c <= u'Z')
      c = QChar(c.unicode() + 32);
  const QStringList formes = {mot, mot + u'e', mot + u's', mot + QStringLiteral("es"), mot + u'x'};
  const QStringList jetons = découpePh(petites, Découpe::Jeux);
  return std::any_of(jetons.begin(), jetons.end(), [&formes](const QString& j) { return formes.contains(motDuJeton(j)); });
}

// The common word: each sentence of an item, the example of a lexicon
// word, holds the item's word, maybe agreed ("petite", "petits") or with
// the capital of a sentence's start, as a word the click recognises.
void commun(Bloc& b) {
  const int n = b.nombre(1, 40, "common words");
  const int max = b.nombre(1, 20, "sentences at most");
  for (int k = 0; k < n; ++k) {
    const QString mot = b.mot();
    b.nombre(0, 8, "word class");
    const int phrases = b.nombre(1, max, "sentences");
    for (int j = 0; j < phrases; ++j) {
      const QString lexique = b.f().readItem();
      const QString phrase = b.exemple(lexique);
      if (phrase.isEmpty())
        b.faute(lexique + QStringLiteral(" has no example sentence in the lexicon"));
      else if (!tient(phrase, mot))
        b.faute(QStringLiteral("the sentence of %1 does not hold %2").arg(lexique, mot));
    }
  }
}

// Which sentence: each question's word stands in its right sentence and in
// no other of the question; the question and its help are texts a pupil
// reads.
void quellePhrase(Bloc& b) {
  const int n = b.nombre(1, 40, "questions");
  const int phrases = b.nombre(1, 6, "sentences");
  for (int q = 0; q < n; ++q) {
    const QString mot = b.mot();
    const QString question = b.f().readLine();
    const int juste = b.nombre(0, phrases - 1, "right sentence");
    const QString aide = b.f().readLine();
    if (question.trimmed().isEmpty())
      b.faute(QStringLiteral("an empty question"));
    b.textes() << question << aide;
    for (int s = 0; s < phrases; ++s) {
      const QString lexique = b.f().readItem();
      b.nombre(6, 24, "font size");
      const QString phrase = b.exemple(lexique);
      if (phrase.isEmpty())
        b.faute(lexique + QStringLiteral(" has no example sentence in the lexicon"));
      else if (tient(phrase, mot) != (s == juste))
        b.faute(s == juste ? QStringLiteral("the right sentence of %1 does not hold it").arg(mot)
                           : QStringLiteral("the sentence of %1 holds %2 too").arg(lexique, mot));
    }
  }
  b.nombre(0, 20000, "milliseconds to choose");
}

// The sentence chain: each sentence ends with a mark, so its last word is a
// label; each pair's word is a label of the first sentence, as the click
// reads it, and a word of the second; its class has an article.
void chaîne(Bloc& b) {
  const int n = b.nombre(2, 16, "sentences");
  static const QStringList natures = {"nom",    "adjectif",  QString::fromUtf8("préposition"), "verbe",
                                      "adverbe", "pronom",   QString::fromUtf8("déterminant"), "article"};
  QStringList mots, phrases;
  for (int i = 0; i <= n; ++i) {
    mots << b.f().readItem();
    phrases << b.f().readLine();
    b.nombre(0, 40, "words shown");
    const QString nature = b.f().readItem();
    if (i < n - 1 && !natures.contains(nature))
      b.faute(QStringLiteral("%1: no word class %2").arg(mots.back(), nature));
    if (phrases.back().isEmpty() || !QStringLiteral(".?!").contains(phrases.back().back()))
      b.faute(QStringLiteral("a sentence without its final mark: ") + phrases.back());
  }
  b.nombre(0, 100, "errors allowed");
  const auto mots_de = [](const QString& phrase) {
    QStringList m;
    for (const QString& j : découpePh(phrase, Découpe::Jeux))
      m << motDuJeton(j);
    return m;
  };
  for (int p = 0; p + 1 < n; ++p)
    if (!mots_de(phrases[p]).contains(mots[p]) || !mots_de(phrases[p + 1]).contains(mots[p]))
      b.faute(QStringLiteral("sentences %1 and %2 do not share %3").arg(p + 1).arg(p + 2).arg(mots[p]));
}

// ---- riddles, general to particular, caterpillar, word search ----

// The riddles: each answer a module word, its riddle and its explanation
// texts, the explanation beginning with a capital.
void ziriditt(Bloc& b) {
  const int n = b.nombre(1, 40, "riddles");
  for (int i = 0; i < n; ++i) {
    const QString réponse = b.mot();
    const QString énoncé = b.f().readLine(), explication = b.f().readLine();
    for (const QString& t : {énoncé, explication}) {
      if (t.trimmed().isEmpty())
        b.faute(réponse + QStringLiteral(": an empty riddle or explanation"));
      b.textes() << t;
    }
    if (!explication.isEmpty() && !explication.front().isUpper())
      b.faute(réponse + QStringLiteral(": an explanation without its capital"));
  }
}

// General to particular: distinct module words, each with its clue and
// its help line.
void généParti(Bloc& b) {
  const int n = b.nombre(1, 40, "clues");
  QSet<QString> réponses;
  for (int i = 0; i < n; ++i) {
    const QString réponse = b.mot();
    if (réponses.contains(réponse))
      b.faute(réponse + QStringLiteral(" answers two clues"));
    réponses.insert(réponse);
    b.texte();
    const QString aide = b.f().readLine();
    if (aide.trimmed().isEmpty())
      b.faute(réponse + QStringLiteral(": no help line"));
    b.textes() << aide;
  }
}

// The caterpillar: module words, each ending with the letter the next
// begins with.
void chenille(Bloc& b) {
  const int n = b.nombre(2, 20, "caterpillar words");
  QStringList mots;
  for (int i = 0; i < n; ++i)
    mots << b.mot();
  for (const QString& f : défautsChenille(mots))
    b.faute(f);
}

// The word search: module words inside the grid, crossings agreeing.
void chercheMots(Bloc& b) {
  const int colonnes = b.nombre(1, 30, "columns");
  const int lignes = b.nombre(1, 16, "rows");
  const int n = b.nombre(1, 40, "hidden words");
  QVector<MotCaché> mots;
  for (int i = 0; i < n; ++i) {
    MotCaché m;
    m.mot = b.mot();
    m.sens = b.nombre(1, 2, "direction");
    m.début = b.nombre(0, colonnes * lignes - 1, "first cell");
    mots << m;
  }
  for (const QString& f : défautsGrille(colonnes, lignes, mots))
    b.faute(f);
}

// A rule of a file of its own: it reads the block and lists its faults.
using RègleÀPart = QStringList (*)(TextFile&, const QStringList&, QStringList&);
std::function<void(Bloc&)> àPart(RègleÀPart règle) {
  return [règle](Bloc& b) {
    for (const QString& f : règle(b.f(), b.mots(), b.textes()))
      b.faute(f);
  };
}

// The phonetic spelling: module words, each written in signs of the table
// in a row that the instruction holds.
void phonétique(Bloc& b) {
  const int n = b.nombre(1, 30, "phonetic words");
  for (int i = 0; i < n; ++i) {
    const QString m = b.mot();
    const QString codes = b.f().readItem();
    if (codes.isEmpty())
      b.faute(m + QStringLiteral(": no signs"));
    for (const QChar c : codes)
      if (!signePhonétique(c))
        b.faute(QStringLiteral("%1: %2 is no phonetic sign").arg(m, c));
    if (largeurSignes(codes) > kLargeurConsignePhon)
      b.faute(m + QStringLiteral(": its signs are wider than the instruction"));
  }
}

// Kim's game of words: each question of a known display kind, its style
// values within their range, and exactly one shown word fitting it: the
// word the pupil must write.
void kim(Bloc& b) {
  const int questions = b.nombre(1, 20, "Kim questions");
  const int mots = b.nombre(1, 8, "words shown");
  static const std::map<int, std::pair<int, int>> limites = {{1, {0, 15}}, {2, {0, 15}}, {3, {8, 48}},
                                                             {4, {0, 3}},  {5, {0, 4}},  {6, {0, 0}}};
  for (int q = 0; q < questions; ++q) {
    const int type = b.nombre(1, 6, "display kind");
    const QString question = b.texte();
    const QString cherché = b.f().readItem();
    QStringList montrés;
    QVector<int16_t> valeurs;
    const auto [min, max] = limites.count(type) ? limites.at(type) : std::pair{0, 0};
    for (int m = 0; m < mots; ++m) {
      montrés << b.mot();
      valeurs << int16_t(b.nombre(min, max, "style value"));
    }
    QString pourquoi;
    const QString désigné = motDésigné(int16_t(type), question, montrés, valeurs, &pourquoi);
    if (désigné.isEmpty())
      b.faute(pourquoi);
    else if (désigné != cherché)
      b.faute(QStringLiteral("\"%1\" names %2, not %3").arg(question, désigné, cherché));
  }
}

// A kind whose rule lives in a file of its own.
std::function<void(Bloc&)> externe(memoire::Règle règle) {
  return [règle](Bloc& b) {
    for (const QString& f : règle(b.f(), b.mots(), b.textes()))
      b.faute(f);
  };
}

const std::map<int16_t, std::function<void(Bloc&)>>& vérifications() {
  static const std::map<int16_t, std::function<void(Bloc&)>> v = {
      {1, orthographe}, {2, motsAEcrire}, {3, motsAEcrire}, {4, manquantes}, {5, cascade},
      {6, couleurs},    {7, dernière},   {8, chute},       {9, croix},       {12, muettes},
      {17, quelle},     {19, difficulté}, {20, explose},   {21, commun},     {22, quellePhrase},
      {30, chaîne},     {31, correcto},
      {13, ziriditt},   {15, chenille},  {16, chercheMots}, {18, généParti},
      {11, àPart(défautsCoupures)}, {14, àPart(défautsOrdre)}, {29, àPart(défautsSyllabesMélangées)},
      {27, phonétique}, {28, kim},
      {23, externe(memoire::pyramide)}, {24, externe(memoire::confetti)}, {25, externe(memoire::tri)},
      {26, externe(memoire::rayures)}};
  return v;
}

} // namespace

bool blocVérifié(int16_t kind) { return vérifications().count(kind) != 0; }

QStringList défautsDesBlocs(const QString& fichier, const QString& enTête, const common::modules::Section& s,
                            const QHash<QString, QString>& exemples, QStringList& textes) {
  QStringList fautes;
  for (qsizetype i = 0; i < s.ListeJeux.size(); ++i) {
    const int16_t kind = s.ListeJeux[i];
    const int étape = int(i + 1);
    const auto v = vérifications().find(kind);
    if (v == vérifications().end())
      continue;
    QStringList siennes;
    try {
      auto bloc = common::modules::ouvreBloc(fichier, enTête, common::modules::ligneBloc(étape));
      if (!bloc) {
        siennes << QStringLiteral("no block");
      } else {
        Bloc b(*bloc, s, exemples, siennes, textes);
        v->second(b);
      }
      if (const QString label = étiquette(kind); !label.isEmpty()) {
        int16_t trouvée = 0;
        auto isolé = common::modules::ouvreBlocIsolé(fichier, enTête, label, trouvée);
        if (!isolé || trouvée != étape)
          siennes << QStringLiteral("no label line before its block");
      }
    } catch (const platform::FileError&) {
      siennes << QStringLiteral("the file ends inside the block");
    }
    for (const QString& f : siennes)
      fautes << QStringLiteral("step %1 (kind %2): ").arg(étape).arg(kind) + f;
  }
  return fautes;
}

} // namespace melkavi::validateur
