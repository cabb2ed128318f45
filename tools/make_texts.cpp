// make_texts <data source> <output folder> <illustrations>: draws the
// pictures of Rizudarodaru from the blocks of its data source (UTF-8) and
// writes them as 24-bit BMP files into the folder: each block's text
// picture, and the grid picture that holds the three decoding grids.
//
// A text picture holds the text twice. Above, the finished text, every word
// in its rectangle; below, from row NbLignes × HauteurLigne on, the same
// rectangles as the pupil first sees them: the given words, an empty box for
// each word to place, a box showing the hint of each word to type. Under
// both lies the illustration, an emoji scene whose emojis the illustrations
// file gives ("rizutexte05.pdn 🐸 🌿", "#" beginning a comment line).
//
// Everything is drawn by the sheet painter from a description built here. A
// block, a hint or an illustration that cannot be drawn fails the build with
// the line to mend, and nothing is written.
#include "sheet_description.h"
#include "sheet_painter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kTwips = sheets::kTwipsPerPixel;
constexpr int kMarge = 6;  // right of the widest line

const QString kMotRepère = QStringLiteral("$Rizudarodaru");
const QString kFichierGrilles = QStringLiteral("rizugrilles.pdn");
// The three grids of the grid picture, in its pixels; a block lists the
// grids of its coded words by these rectangles.
const QRect kGrilleNombres(0, 0, 400, 200);    // a = 1 … z = 26
const QRect kGrilleSuivantes(0, 200, 400, 200);  // a → b … z → a
const QRect kGrilleÀLEnvers(0, 400, 400, 200);   // read from right to left

const QString kEncre = QStringLiteral("#1b2a6b");
const QString kCase = QStringLiteral("#e6ecfa");
const QString kCaseÀÉcrire = QStringLiteral("#fde6e1");
const QString kEncreIndice = QStringLiteral("#9b1c1c");

// A line of a source file, to point at in a message.
struct Erreur : std::runtime_error {
  Erreur(int ligne, const QString& texte)
      : std::runtime_error(texte.toStdString()), ligne(ligne) {}
  int ligne;
};

// The items of a block as the game reads them: an item ends at a comma or
// at the end of its line, leading and trailing blanks dropped; a quoted item
// runs to its closing quote, and what follows it up to the comma is passed
// over.
class Items {
public:
  Items(const QStringList& lignes, int début) : lignes_(lignes), ligne_(début) {}

  int ligne() const { return ligne_ + 1; }

  QString texte() {
    if (ligne_ >= lignes_.size())
      throw Erreur(ligne(), QStringLiteral("the block ends early"));
    const QString& l = lignes_[ligne_];
    while (pos_ < l.size() && l[pos_] == ' ')
      ++pos_;
    const bool cité = pos_ < l.size() && l[pos_] == '"';
    const qsizetype fermante = cité ? l.indexOf('"', pos_ + 1) : -1;
    const qsizetype virgule = l.indexOf(',', fermante < 0 ? pos_ : fermante);
    const qsizetype fin = virgule < 0 ? l.size() : virgule;
    const QString item = cité ? l.mid(pos_ + 1, fermante < 0 ? -1 : fermante - pos_ - 1)
                              : l.mid(pos_, fin - pos_).trimmed();
    pos_ = fin + 1;
    if (pos_ >= l.size())
      passeLaLigne();
    return item;
  }

  int entier() {
    const int où = ligne();
    const QString item = texte();
    bool ok = false;
    const int n = item.toInt(&ok);
    if (!ok)
      throw Erreur(où, QStringLiteral("\"%1\" is not a number").arg(item));
    return n;
  }

  QRect rectangle() {
    const int x = entier(), y = entier(), w = entier(), h = entier();
    return QRect(x, y, w, h);
  }

  void passeLaLigne() {
    ++ligne_;
    pos_ = 0;
  }

private:
  const QStringList& lignes_;
  int ligne_;
  qsizetype pos_ = 0;
};

struct Mot {
  QString texte;
  QRect cadre;  // in the upper copy
  int CodeMot = 0;
  int ligne = 0;
};

// What the pictures need of a block.
struct Texte {
  int ligne = 0;  // of its marker
  QString FichierTexte;
  int NbLignes = 0, HauteurLigne = 0;
  QList<Mot> mots;  // the text's words; the decoys have no place
  QRect CadreIllustration;
  QList<QRect> CadreGrille;
};

Texte litTexte(const QStringList& lignes, int repère) {
  Items items(lignes, repère + 1);
  Texte t;
  t.ligne = repère + 1;
  items.entier();  // NiveauTexte
  t.FichierTexte = items.texte();
  const int N = items.entier();
  t.NbLignes = items.entier();
  t.HauteurLigne = items.entier();
  for (int i = 0; i < N; ++i) {
    Mot m;
    m.ligne = items.ligne();
    m.texte = items.texte();
    const int x = items.entier(), y = items.entier(), w = items.entier();
    m.cadre = QRect(x, y, w, t.HauteurLigne);
    t.mots << m;
  }
  const int NbIntrus = items.entier();
  if (NbIntrus < 0 || NbIntrus > N)
    throw Erreur(items.ligne(), QStringLiteral("%1 decoys in %2 words").arg(NbIntrus).arg(N));
  for (Mot& m : t.mots)
    m.CodeMot = items.entier();
  t.mots.resize(N - NbIntrus);
  items.entier();  // NbATrouver
  items.entier();  // NbCrédits
  const int TypeIllustration = items.entier();
  if (TypeIllustration == 1)
    items.passeLaLigne();
  else if (TypeIllustration == 2)
    t.CadreIllustration = items.rectangle();
  const int NbGrilles = items.entier();
  if (const int où = items.ligne(); NbGrilles > 0 && items.texte() != kFichierGrilles)
    throw Erreur(où, QStringLiteral("the grids lie in %1").arg(kFichierGrilles));
  for (int k = 0; k < NbGrilles; ++k) {
    const int où = items.ligne();
    const QRect g = items.rectangle();
    if (g != kGrilleNombres && g != kGrilleSuivantes && g != kGrilleÀLEnvers)
      throw Erreur(où, QStringLiteral("no grid of %1 has this rectangle").arg(kFichierGrilles));
    t.CadreGrille << g;
  }
  return t;
}

// Every block of the source, in file order.
QList<Texte> litTextes(const QStringList& lignes) {
  static const QRegularExpression repère(
      QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(kMotRepère)));
  QList<Texte> textes;
  for (int i = 0; i < lignes.size(); ++i)
    if (repère.match(lignes[i]).hasMatch())
      textes << litTexte(lignes, i);
  return textes;
}

// The emojis of each illustration, by the text picture's name.
QMap<QString, QStringList> litIllustrations(const QStringList& lignes) {
  QMap<QString, QStringList> illustrations;
  for (int i = 0; i < lignes.size(); ++i) {
    const QStringList mots = lignes[i].split(' ', Qt::SkipEmptyParts);
    if (mots.isEmpty() || mots.first().startsWith('#'))
      continue;
    if (mots.size() < 2 || illustrations.contains(mots.first()))
      throw Erreur(i + 1, QStringLiteral("a picture's name once, then its emojis"));
    illustrations[mots.first()] = mots.mid(1);
  }
  return illustrations;
}

// What the gap of a word to type shows, by its code: the first letter and a
// dot for each other letter, the letters' numbers (a = 1), each letter's
// next one (z gives a), or the word backwards. Nothing for another code, or
// for a coded word with a letter outside a to z.
std::optional<QString> indice(const QString& mot, int code) {
  static const QRegularExpression minuscules(QStringLiteral("^[a-z]+$"));
  if (code == -10)
    return mot.left(1) + QStringLiteral(" .").repeated(mot.size() - 1);
  if (!minuscules.match(mot).hasMatch())
    return std::nullopt;
  QStringList nombres;
  QString suivantes, àLEnvers;
  for (const QChar c : mot) {
    nombres << QString::number(c.unicode() - 'a' + 1);
    suivantes += c == 'z' ? QChar('a') : QChar(c.unicode() + 1);
    àLEnvers.prepend(c);
  }
  switch (code) {
  case -20:
    return nombres.join('-');
  case -30:
    return suivantes;
  case -40:
    return àLEnvers;
  default:
    return std::nullopt;
  }
}

sheets::Picture dessin(const QRect& pixels, const QString& kind, int ligne,
                       const QMap<QString, QString>& params) {
  sheets::Picture p;
  p.cuts << sheets::Cut{QRect(pixels.topLeft() * kTwips, pixels.size() * kTwips), ligne};
  p.kind = kind;
  p.params = params;
  p.line = ligne;
  return p;
}

// A word in its box, all in the same size unless a box is too narrow for
// it (a grid of one cell): on the page, or on a pale box with a thin border,
// the box of a gap.
sheets::Picture mot(const QRect& cadre, const QString& texte, int ligne,
                    const QString& boîte = QStringLiteral("transparent"),
                    const QString& encre = kEncre) {
  return dessin(cadre, QStringLiteral("wordgrid"), ligne,
                {{"rows", "1"}, {"cols", "1"}, {"words", texte}, {"panel", boîte}, {"ink", encre}});
}

QString affiché(const Mot& m) { return m.texte == QLatin1String("*") ? QStringLiteral(",") : m.texte; }

sheets::Picture caseDuMot(const Mot& m, const QRect& cadre) {
  if (m.CodeMot == -1)
    return mot(cadre, affiché(m), m.ligne);
  if (m.CodeMot > 0)
    return mot(cadre, QString(), m.ligne, kCase);
  const std::optional<QString> vu = indice(m.texte, m.CodeMot);
  if (!vu)
    throw Erreur(m.ligne, QStringLiteral("no hint for a word coded %1: -10, or -20, -30, -40 "
                                         "for a word of the letters a to z")
                              .arg(m.CodeMot));
  return mot(cadre, *vu, m.ligne, kCaseÀÉcrire, kEncreIndice);
}

// The emojis side by side, in a row that rises and falls a little when
// there are three or more.
sheets::Picture illustration(const Texte& t, const QStringList& emojis) {
  const QRect& r = t.CadreIllustration;
  const int n = int(emojis.size());
  const double taille = std::min(0.85, 0.95 * r.width() / (r.height() * n));
  QStringList items;
  for (int k = 0; k < n; ++k) {
    const double y = n < 3 ? 0.55 : k % 2 ? 0.42 : 0.6;
    items << QStringLiteral("emoji %1 %2 %3 %4")
                 .arg(emojis[k])
                 .arg((k + 0.5) / n, 0, 'f', 3)
                 .arg(y, 0, 'f', 2)
                 .arg(taille, 0, 'f', 3);
  }
  return dessin(r, QStringLiteral("scene"), t.ligne,
                {{"items", items.join(';')}, {"back", "#dff1ff"}, {"back2", "#fff6d8"},
                 {"subject", t.FichierTexte}});
}

sheets::Description descriptionDuTexte(const Texte& t, const QStringList& emojis) {
  sheets::Description d;
  QRect tout = t.CadreIllustration;
  const int copie = t.NbLignes * t.HauteurLigne;
  for (const Mot& m : t.mots) {
    d.pictures << mot(m.cadre, affiché(m), m.ligne);
    d.pictures << caseDuMot(m, m.cadre.translated(0, copie));
    tout |= m.cadre;
  }
  if (!t.CadreIllustration.isEmpty())
    d.pictures << illustration(t, emojis);
  d.twips = QSize(tout.right() + 1 + kMarge, std::max(2 * copie, tout.bottom() + 1)) * kTwips;
  return d;
}

// Each grid: its title above, its table or its example below.
sheets::Description descriptionDesGrilles() {
  const auto titre = [](const QRect& grille, const QString& texte) {
    return dessin(QRect(grille.topLeft(), QSize(grille.width(), 44)), QStringLiteral("word"), 0,
                  {{"text", texte}, {"panel", "#ffd166"}, {"ink", kEncre}});
  };
  const auto corps = [](const QRect& grille) { return grille.adjusted(0, 48, 0, 0); };
  QStringList nombres, suivantes;
  for (int rangée = 0; rangée < 2; ++rangée) {
    QStringList lettres, codes;
    for (int i = 13 * rangée; i < 13 * (rangée + 1); ++i) {
      lettres << QChar('a' + i);
      codes << QString::number(i + 1);
    }
    nombres << lettres.join('|') << codes.join('|');
  }
  for (int i = 0; i < 28; ++i)
    suivantes << (i < 26 ? QStringLiteral("%1→%2").arg(QChar('a' + i), QChar('a' + (i + 1) % 26))
                         : QString());
  const QRect exemple = corps(kGrilleÀLEnvers);
  sheets::Description d;
  d.twips = kGrilleÀLEnvers.united(kGrilleNombres).united(kGrilleSuivantes).size() * kTwips;
  d.pictures << titre(kGrilleNombres, QStringLiteral("Chaque lettre a son nombre :"))
             << dessin(corps(kGrilleNombres), QStringLiteral("wordgrid"), 0,
                       {{"rows", "4"}, {"cols", "13"}, {"words", nombres.join('|')}})
             << titre(kGrilleSuivantes, QStringLiteral("Chaque lettre devient la suivante :"))
             << dessin(corps(kGrilleSuivantes), QStringLiteral("wordgrid"), 0,
                       {{"rows", "4"}, {"cols", "7"}, {"words", suivantes.join('|')}})
             << titre(kGrilleÀLEnvers, QStringLiteral("Lis le mot de droite à gauche :"))
             << dessin(exemple.adjusted(60, 0, -60, -76), QStringLiteral("letters"), 0,
                       {{"text", "tahc"}, {"borders", "yes"}})
             << dessin(exemple.adjusted(80, 80, -80, -8), QStringLiteral("arrow"), 0,
                       {{"direction", "left"}, {"text", "chat"}});
  return d;
}

QStringList litLignes(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly))
    throw Erreur(0, QStringLiteral("cannot be read"));
  return QString::fromUtf8(f.readAll()).remove('\r').split('\n');
}

void signale(const QString& fichier, int ligne, const QString& texte) {
  if (ligne > 0)
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(fichier), ligne, qPrintable(texte));
  else
    std::fprintf(stderr, "%s: %s\n", qPrintable(fichier), qPrintable(texte));
}

// The picture of a description; its problems are reported against the file
// that the description comes from.
std::optional<QImage> peint(const sheets::Description& d, const QString& source) {
  QStringList problèmes = sheets::layoutProblems(d);
  QImage image;
  if (problèmes.isEmpty())
    image = sheets::paintSheet(d, &problèmes);
  for (const QString& p : problèmes)
    signale(source, 0, p);
  return problèmes.isEmpty() ? std::optional(image) : std::nullopt;
}

// The text picture of the block, or nothing when it cannot be drawn.
std::optional<QImage> dessineTexte(const Texte& t, const QMap<QString, QStringList>& emojis,
                                   const QString& source, const QString& cheminIllustrations) {
  const bool illustré = !t.CadreIllustration.isEmpty();
  if (illustré != emojis.contains(t.FichierTexte)) {
    signale(source, t.ligne,
            (illustré ? QStringLiteral("%1 has an illustration and no emojis in %2")
                      : QStringLiteral("%1 has emojis in %2 and no illustration"))
                .arg(t.FichierTexte, cheminIllustrations));
    return std::nullopt;
  }
  try {
    return peint(descriptionDuTexte(t, emojis.value(t.FichierTexte)), source);
  } catch (const Erreur& e) {
    signale(source, e.ligne, QString::fromStdString(e.what()));
    return std::nullopt;
  }
}

// Every picture by its file name, or nothing when one cannot be drawn.
std::optional<QMap<QString, QImage>> dessine(const QString& source, const QString& cheminIllustrations) {
  QList<Texte> textes;
  QMap<QString, QStringList> emojis;
  QString enCours = source;
  try {
    textes = litTextes(litLignes(source));
    enCours = cheminIllustrations;
    emojis = litIllustrations(litLignes(cheminIllustrations));
  } catch (const Erreur& e) {
    signale(enCours, e.ligne, QString::fromStdString(e.what()));
    return std::nullopt;
  }
  QMap<QString, QImage> images;
  bool ok = true;
  QStringList sansTexte = emojis.keys();
  for (const Texte& t : textes) {
    sansTexte.removeOne(t.FichierTexte);
    const std::optional<QImage> image = dessineTexte(t, emojis, source, cheminIllustrations);
    ok = ok && image;
    if (image)
      images[t.FichierTexte] = *image;
  }
  for (const QString& nom : sansTexte)
    signale(cheminIllustrations, 0, QStringLiteral("no block names %1").arg(nom));
  const std::optional<QImage> grilles = peint(descriptionDesGrilles(), kFichierGrilles);
  if (!grilles || !ok || !sansTexte.isEmpty())
    return std::nullopt;
  images[kFichierGrilles] = *grilles;
  return images;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs fonts, not a screen: the build machine may have none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_texts <data source> <output folder> <illustrations>\n");
    return 2;
  }
  const QString dossier = QString::fromLocal8Bit(argv[2]);
  const std::optional<QMap<QString, QImage>> images =
      dessine(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]));
  if (!images)
    return 1;
  for (auto it = images->begin(); it != images->end(); ++it)
    if (!sheets::writeSheet(it.value(), QDir(dossier).filePath(it.key()))) {
      signale(QDir(dossier).filePath(it.key()), 0, QStringLiteral("cannot be written"));
      return 1;
    }
  return 0;
}
