/*
 * Splits texts into words or tokens, tidies strings, and fills the shared state with the score
 * caption, the exercises of a revision and the class list. Lists of tokens and exercises leave
 * index 0 empty, so that item k sits at index k. The two sentence splitters share one walk, which
 * also rewrites Positions in the state; a caller that needs the positions must use them before the
 * next sentence is cut. File errors pass through to the caller, except in ChercheClasses.
 */
#include "routines.h"

#include "etat.h"

#include "platform/files.h"

#include <QRegularExpression>

namespace revision {
namespace {

using platform::FileError;
using platform::FileErrorKind;

bool caractèreDeMot(QChar c) {
  static const QString kAccentuées = QString::fromUtf8("àâäçèéêëîïôöùûü");
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         c == u'-' || c == u'#' || c == u'%' || kAccentuées.contains(c);
}

// Not the complement of caractèreDeMot: a parenthesis is in neither set, so "(non)" gives the word
// "non" in ExtraitMots but stays whole inside a token of découpe.
bool séparateur(QChar c) {
  static const QString kSéparateurs = QStringLiteral("'. ,:;?!");
  return kSéparateurs.contains(c);
}

// The walk the two splitters share: for each token, the word, its separator
// text and its 1-based start.
template <class Ajoute>
void découpe(const QString& texte, QStringList& mots, int16_t& n, Ajoute ajoute) {
  // Whatever the caller had in n, mots and Positions is dropped. The empty first entry keeps both
  // lists in step, Positions[k] being the start of token k.
  n = 0;
  mots = QStringList{QString()};
  état().Positions = QStringList{QString()};
  // Both are 1-based: début is where the current word starts, dernier where the last separator
  // stood. "Le chat, noir." gives "Le", "chat" and "noir" with starts 1, 4 and 10; the blank after
  // the comma only moves début from 9 to 10.
  qsizetype début = 1, dernier = 0;
  for (qsizetype i = 1; i <= texte.size(); ++i) {
    const QChar c = texte[i - 1];
    if (!séparateur(c))
      continue;
    QString sép(c);
    // The colon itself is then met at distance 1 from the blank and skipped, so it is not counted
    // twice.
    if (c == u' ' && i < texte.size() && texte[i] == u':')
      sép = QStringLiteral(" :");
    // No word lies between two separators. As dernier starts at 0, a separator opening the text is
    // skipped by the same test.
    if (i - dernier == 1) {
      ++début;
    } else {
      ajoute(texte.mid(début - 1, i - début), sép, début);
      début = i + 1;
    }
    dernier = i;
  }
}

void ajouteJeton(QStringList& mots, int16_t& n, const QString& jeton, qsizetype position) {
  mots << jeton;
  état().Positions << QString::number(position);
  ++n;
}

} // namespace

void ExtraitMots(QString& texte, QStringList& mots, int16_t& n) {
  texte = texte.trimmed();
  // Brings mots to exactly n + 1 entries, padding or cutting, so that the next word lands at index
  // n + 1: with n = 2 and five entries, the last two go and the new word takes index 3.
  while (mots.size() <= n)
    mots << QString();
  mots = mots.mid(0, n + 1);
  QString mot;
  const auto range = [&] {
    if (mot.isEmpty())
      return;
    mots << mot;
    ++n;
    mot.clear();
  };
  for (const QChar c : texte) {
    if (caractèreDeMot(c))
      mot += c;
    else
      range();
  }
  // The last word may have no character after it to close it; découpe has no such step, which is
  // why PhraseComplète adds a full stop.
  range();
}

void DécoupePhrAvecPonc(const QString& texte, QStringList& mots, int16_t& n) {
  découpe(texte, mots, n, [&](const QString& mot, const QString& sép, qsizetype début) {
    ajouteJeton(mots, n, mot + sép, début);
  });
}

void DécoupePhrPoncSép(const QString& texte, QStringList& mots, int16_t& n) {
  découpe(texte, mots, n, [&](const QString& mot, const QString& sép, qsizetype début) {
    ajouteJeton(mots, n, mot, début);
    ajouteJeton(mots, n, sép, début);
  });
}

QString PhraseComplète(const QString& phrase) {
  if (phrase.endsWith(u'.') || phrase.endsWith(u'?') || phrase.endsWith(u'!'))
    return phrase;
  return phrase + u'.';
}

// An empty phrase becomes "." and yields no token, just the empty entry 0. Positions is
// overwritten here too.
QStringList JetonsDeLaPhrase(const QString& phrase) {
  QStringList jetons;
  int16_t n = 0;
  DécoupePhrAvecPonc(PhraseComplète(phrase), jetons, n);
  return jetons;
}

QString EnlèveRetours(const QString& texte) {
  QString sans = texte;
  sans.remove(u'\r');
  sans.remove(u'\n');
  return sans;
}

QString SansBlancs(const QString& texte) {
  const int début = BlancsEnTête(texte);
  qsizetype fin = texte.size();
  // Stopping at début keeps the length from going negative when the text is all blanks.
  while (fin > début && texte[fin - 1] == u' ')
    --fin;
  return texte.mid(début, fin - début);
}

int BlancsEnTête(const QString& texte) {
  int n = 0;
  while (n < texte.size() && texte[n] == u' ')
    ++n;
  return n;
}

// The caption is a snapshot: it has to be rebuilt after the counts change.
void TexteScore() {
  Etat& e = état();
  const auto nombre = [](int16_t v) { return platform::numberText(v); };
  e.LibelléScore = e.NomElv + QStringLiteral("\nExercice :") + nombre(e.BonnesRépEx) + u'/' +
                   nombre(e.NbRépEx) + QString::fromUtf8("\nRévision :") + nombre(e.BonnesRépRév) +
                   u'/' + nombre(e.NbRépRév);
}

QStringList LitRévision(const QString& nom) {
  const QString chemin = dansLaClasse(nom + QStringLiteral(".rvt"));
  // Tested before the file is opened, so a name carrying a path cannot reach outside the class
  // folder; chemin is built first only to be named in the error.
  if (!platform::isPlainFileName(nom))
    throw FileError(FileErrorKind::NotFound, chemin);
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  static const QRegularExpression kNombre(QStringLiteral("^\\s*\\d+\\s*$"));
  const QString premier = f.readLine();
  if (!kNombre.match(premier).hasMatch())
    throw FileError(FileErrorKind::Access, chemin, QStringLiteral("no count of exercises"));
  const int nb = premier.trimmed().toInt();
  QStringList lignes;
  // The announced count rules: lines beyond it are ignored.
  for (int k = 0; k < nb; ++k)
    lignes << f.readLine();
  return lignes;
}

void ChargeRévision() {
  Etat& e = état();
  if (e.RévEnCours.isEmpty())
    return;
  // The lines are complete before the state is touched, so a failed read leaves Parties and
  // NbParties as they were. Without a merged revision in memory, its name is looked up as a file
  // like any other.
  const QStringList lignes = e.RévEnCours == QString::fromUtf8(kRévFusionnées) && e.RévisionFusionnée
                                 ? *e.RévisionFusionnée
                                 : LitRévision(e.RévEnCours);
  e.Parties = QStringList{QString()} + lignes;
  e.NbParties = int16_t(lignes.size());
}

QStringList LitLignes(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  QStringList lignes;
  while (!f.eof())
    lignes << f.readLine();
  return lignes;
}

void ChercheClasses() {
  Etat& e = état();
  // Emptied first, so that a listing that fails leaves no classes rather than the previous ones.
  e.Classes.clear();
  e.NbClasses = 0;
  try {
    e.Classes = platform::listFolders(e.RacineRésultats);
  } catch (const FileError&) {
  }
  e.NbClasses = int16_t(e.Classes.size());
}

// Replaces one character by one, so length and positions hold: "é" is 233 and falls in 232 to 235,
// giving "e".
QString SansAccents(const QString& mot) {
  QString r;
  r.reserve(mot.size());
  for (const QChar c : mot) {
    const char16_t u = c.unicode();
    if (u >= 224 && u <= 229)
      r += u'a';
    else if (u == 231)
      r += u'c';
    else if (u >= 232 && u <= 235)
      r += u'e';
    else if (u >= 236 && u <= 239)
      r += u'i';
    else if (u >= 244 && u <= 246)
      r += u'o';
    else if (u >= 249 && u <= 252)
      r += u'u';
    else
      r += c;
  }
  return r;
}

} // namespace revision
