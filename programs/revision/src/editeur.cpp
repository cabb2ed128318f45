/*
 * Holds the text work behind the exercise editors, without touching any panel: each function takes
 * text or lists and returns a new value. One group normalises line breaks and trims selections,
 * another finds and fills the gaps, words and masks of an exercise text, and the last sorts words
 * and numbers. Refusals come back as messages for the caller to show, an empty one meaning
 * acceptance. Candidate positions count from 1, while string indexes count from 0.
 */
#include "editeur.h"

#include "routines.h"

#include "platform/files.h"

#include <algorithm>
#include <tuple>

namespace revision {
namespace {

const QString kMarquesFinales = QStringLiteral(".,;?!");

// The letters that make a stem of kind 4.
bool lettreDeRadical(QChar c) {
  static const QString kAccentuées = QString::fromUtf8("àâäçèéêëîïûüôö");
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' || kAccentuées.contains(c);
}

} // namespace

// The length is kept, so a carriage return followed by a line feed gives two blanks and positions
// in the text stay valid. AplatitTexte gives one blank for the same pair and therefore shifts what
// follows.
QString RemplaceRetours(const QString& texte) {
  QString r = texte;
  r.replace(u'\r', u' ').replace(u'\n', u' ');
  return r;
}

QString AplatitTexte(const QString& texte) {
  QString r = texte;
  r.remove(u'\r').replace(u'\n', u' ');
  return r;
}

bool EstSéparateur(QChar c) { return c == kLivre.front(); }

QString RefusDuTexte(const QString& texte) {
  if (texte.contains(kLivre))
    return QString::fromUtf8("Le signe « £ » ne peut pas être utilisé dans un exercice.\n\n"
                             "Enlevez-le de votre texte.");
  if (texte.size() > kLongueurMaxTexte)
    return QString::fromUtf8("Ce texte est trop long : un exercice ne peut pas dépasser 32 767 caractères.");
  return {};
}

MotChoisi MotDeLaSélection(const SélectionTexte& s) {
  qsizetype blancs = 0;
  while (blancs < s.texte.size() && s.texte[blancs] == u' ')
    ++blancs;
  QString mot = s.texte.mid(blancs);
  while (mot.endsWith(u' '))
    mot.chop(1);
  // The start moves past the blanks removed in front: "  chat " selected at 10 gives "chat" at 12.
  // A selection of blanks alone gives an empty word.
  return {mot, s.début + int(blancs)};
}

MotChoisi GroupeDeLaSélection(const SélectionTexte& s) {
  MotChoisi g = MotDeLaSélection(s);
  // A single mark is taken off, so "quoi?!" becomes "quoi?". The emptiness test protects the call
  // to back().
  if (!g.mot.isEmpty() && kMarquesFinales.contains(g.mot.back()))
    g.mot.chop(1);
  return g;
}

QStringList FonctionsGM() {
  return {QStringLiteral(" groupe sujet"),     QStringLiteral(" groupe C.O.D"),
          QStringLiteral(" groupe C.O.I"),     QStringLiteral(" groupe C.C.L"),
          QStringLiteral(" groupe C.C.T"),     QStringLiteral(" groupe C.C.M"),
          QStringLiteral(" groupe attribut"),  QString::fromUtf8(" adjectif épithète"),
          QStringLiteral(" AUTRE")};
}

QStringList MotsDuTexteNM(const QString& texte) {
  QStringList mots;
  const QStringList jetons = JetonsDeLaPhrase(texte);
  for (qsizetype i = 1; i < jetons.size(); ++i)
    mots << jetons[i].trimmed();
  return mots;
}

QStringList NaturesNM() {
  return {QStringLiteral("noms"),         QStringLiteral("verbes"),       QStringLiteral("adjectifs"),
          QStringLiteral("noms communs"), QStringLiteral("noms propres"), QString::fromUtf8("déterminants"),
          QStringLiteral("adverbes"),     QStringLiteral("pronoms"),      QStringLiteral("AUTRES")};
}

SériesTER ChercheSériesTER(const QString& texte) {
  SériesTER s;
  if (texte.isEmpty()) {
    s.refus = QStringLiteral("Entrez d'abord votre texte.");
    s.titre = QStringLiteral("ATTENTION");
    return s;
  }
  if (!texte.contains(QStringLiteral("..."))) {
    s.refus = QString::fromUtf8("Aucune série de 3 points (...) n'a été repérée.");
    s.titre = QStringLiteral("ATTENTION");
    return s;
  }
  // Once longer runs are refused, each series is exactly three points, and the search below can
  // step by 3 without counting one twice.
  if (texte.contains(QStringLiteral("...."))) {
    s.refus = QString::fromUtf8("Ne prévoyez pas de séries de plus de 3 points.\n\nSi vous voulez un point de "
                                "ponctuation après la série de 3 points, laissez un espace.\n\nExemple :     ... .");
    return s;
  }
  for (qsizetype i = texte.indexOf(QStringLiteral("...")); i >= 0; i = texte.indexOf(QStringLiteral("..."), i + 3)) {
    // Walks back from the points to the start of the stem: "Il chant... bien" gives "chant".
    // Points with no letter before them give an empty stem, which is kept so that stems and series
    // match one to one.
    qsizetype d = i;
    while (d > 0 && lettreDeRadical(texte[d - 1]))
      --d;
    s.radicaux << texte.mid(d, i - d);
  }
  return s;
}

QString TexteReconstitué(const LigneExercice4& l) {
  QString r;
  qsizetype depuis = 0;
  for (const LigneExercice4::Trou& t : l.trous) {
    // The search runs in the original text, from after the previous gap, so an ending already
    // inserted is never taken for a gap. If the gaps run out before the endings, the rest of the
    // text is added unchanged.
    const qsizetype i = l.texte.indexOf(QStringLiteral("..."), depuis);
    if (i < 0)
      break;
    r += l.texte.mid(depuis, i - depuis);
    // "RIEN" marks a gap that takes no ending: its points vanish and nothing replaces them.
    if (t.terminaison != QLatin1String("RIEN"))
      r += t.terminaison;
    depuis = i + 3;
  }
  return r + l.texte.mid(depuis);
}

QList<CandidatQCM> ChercheMotsQCM(const QString& texte, const QStringList& réponses) {
  QList<CandidatQCM> candidats;
  for (const QString& w : réponses) {
    if (w.isEmpty())
      continue;
    // Advancing by one character also finds overlapping occurrences. Each position keeps one
    // candidate, the longest: with "arbre" and "arbres" as answers, the text "arbres" gives only
    // "arbres" at position 1. A repeated answer adds nothing.
    for (qsizetype i = texte.indexOf(w); i >= 0; i = texte.indexOf(w, i + 1)) {
      const int p = int(i) + 1;
      const auto là = std::find_if(candidats.begin(), candidats.end(), [p](const CandidatQCM& c) { return c.position == p; });
      if (là == candidats.end())
        candidats << CandidatQCM{p, w};
      else if (w.size() > là->mot.size())
        là->mot = w;
    }
  }
  std::stable_sort(candidats.begin(), candidats.end(),
                   [](const CandidatQCM& a, const CandidatQCM& b) { return a.position < b.position; });
  return candidats;
}

QString TexteMasqué(const QString& texte, const QList<CandidatQCM>& acceptés) {
  QString r = texte;
  // Each letter is replaced by one star, so the text keeps its length and the other positions
  // still hold. The second bound stops a word that would run past the end.
  for (const CandidatQCM& c : acceptés)
    for (qsizetype k = c.position - 1; k < c.position - 1 + c.mot.size() && k < r.size(); ++k)
      r[k] = u'*';
  return r;
}

QList<LigneExercice7::Mot> MotsRangésOU(QList<LigneExercice7::Mot> mots) {
  std::stable_sort(mots.begin(), mots.end(),
                   [](const LigneExercice7::Mot& a, const LigneExercice7::Mot& b) { return a.position < b.position; });
  for (LigneExercice7::Mot& m : mots)
    if (m.mot.startsWith(u'\'')) {
      // Dropping the apostrophe moves the start of the word by one: "'ou" at 5 becomes "ou" at 6.
      m.mot.remove(0, 1);
      ++m.position;
    }
  return mots;
}

// ---- kinds 1 and 8 ------------------------------------------------------------------

namespace {

QString sansDiacritiques(const QString& mot) {
  QString r;
  // Decomposition splits "é" into "e" and a separate accent mark, and dropping the marks leaves
  // the bare letter.
  for (const QChar c : mot.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing)
      r += c;
  return r;
}

// First the letters alone, then their accents, then their case: "a" <
// "à" < "A" < "b".
bool avantEnFrançais(const QString& a, const QString& b) {
  const auto clés = [](const QString& m) {
    QString casse;
    for (const QChar c : m)
      casse += c.isLower() ? c.toUpper() : c.toLower();
    return std::tuple{sansDiacritiques(m).toLower(), m.toLower().normalized(QString::NormalizationForm_D), casse};
  };
  return clés(a) < clés(b);
}

} // namespace

QStringList RangeMots(QStringList mots) {
  std::stable_sort(mots.begin(), mots.end(), avantEnFrançais);
  return mots;
}

QStringList RangeNombres(const QStringList& entrées, bool croissant) {
  QList<double> valeurs;
  // Sorting works on values, not on text, so "9" comes before "10". Equal numbers are all kept,
  // and each is written anew from its value.
  for (const QString& e : entrées)
    valeurs << nombre(e);
  std::stable_sort(valeurs.begin(), valeurs.end());
  if (!croissant)
    std::reverse(valeurs.begin(), valeurs.end());
  QStringList r;
  for (const double v : valeurs) {
    const QString t = platform::numberText(v).trimmed();
    // The number text may begin with its point, so ".5" is completed to "0.5".
    r << (t.startsWith(u'.') ? QStringLiteral("0") + t : t);
  }
  return r;
}

QString MotSansAccents(const QString& mot) { return SansAccents(mot.toLower()); }

} // namespace revision
