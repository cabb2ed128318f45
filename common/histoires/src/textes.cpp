/*
 * Reads the story texts from a file where marker lines announce the levels and titles, and each
 * title is followed by its record. litNiveau lists the titles of one level, ChargeTexte loads and
 * checks one text, and tousLesTextes reads them all without those checks. The readers share
 * litEnregistrement, which takes fields strictly in file order. ChargeTexte turns file errors into
 * TexteIllisible, whose message is meant for the pupil, while the other two let FileError through.
 */
#include "histoires/textes.h"

#include "histoires/decoupe.h"
#include "histoires/regles.h"

#include "platform/files.h"

#include <cmath>
#include <limits>

namespace histoires {
namespace {

// A number of a text's record; one that no 16-bit value can hold means a
// damaged file, never a wrapped value.
int16_t entier(platform::TextFile& f) {
  const double v = std::nearbyint(f.readNumber());
  // The test is written as a negation so that NaN, for which every comparison is false, is refused
  // too.
  if (!(v >= INT16_MIN && v <= INT16_MAX))
    throw TexteIllisible(ÉchecTexte::NombreImpossible);
  return int16_t(v);
}

float réel(platform::TextFile& f) {
  const double v = f.readNumber();
  if (!(std::abs(v) <= std::numeric_limits<float>::max()))
    throw TexteIllisible(ÉchecTexte::NombreImpossible);
  return float(v);
}

// The order of these reads is the file format; moving one shifts all the fields after it. The word
// count n comes just before its words, and a count of zero or less reads none.
Texte litEnregistrement(platform::TextFile& f) {
  Texte t;
  t.TexteJeu = f.readLine();
  t.TexteLexique = f.readLine();
  t.TextePrésentation = f.readLine();
  t.TexteAvantTx = entier(f);
  t.TempsLecture = réel(f);
  t.CréditsTx = entier(f);
  t.ValRépJuste = entier(f);
  t.ValErreur = entier(f);
  const int n = entier(f);
  for (int i = 0; i < n; ++i)
    t.MotsTrav.append(f.readItem());
  t.NbATrouver = entier(f);
  t.TexteAvantTrav = entier(f);
  t.EffaceTrav = entier(f);
  t.VitesseTrav = entier(f);
  t.DuréeTrav = entier(f);
  return t;
}

bool enPas(const Texte& t) {
  // Both lines are cut by the same function and must give equally many words, so that word i of
  // one can stand for word i of the other.
  return DécoupePh(t.TexteJeu).NbMotsTexte == DécoupePh(t.TexteLexique).NbMotsTexte;
}

// The crossing finds its words in the text as it is cut, one after the
// other in their order.
bool motsTravDansLeTexte(const Texte& t) {
  const Découpage d = DécoupePh(t.TexteJeu);
  // k never goes back, so each place serves once. In "le chat et le chien", the list "chat", "le"
  // is found at 2 and 4, but "chien", "chat" fails.
  int k = 1;
  for (const QString& mot : t.MotsTrav) {
    while (k <= d.NbMotsTexte && légendeMot(d, k).trimmed() != mot)
      ++k;
    if (k > d.NbMotsTexte)
      return false;
    ++k;
  }
  return true;
}

} // namespace

QString légendeNiveau(int niveau) { return QStringLiteral("Niveau %1").arg(niveau); }

TexteIllisible::TexteIllisible(ÉchecTexte raison)
    : std::runtime_error("story text not loaded"), raison_(raison) {}

QString TexteIllisible::message() const {
  switch (raison_) {
  case ÉchecTexte::FichierAbsent:
    return QStringLiteral("Impossible de trouver le fichier <datatx.krt>.\n\nPeut-être a-t-il été déplacé.");
  case ÉchecTexte::TitreAbsent:
    return QStringLiteral("Impossible de trouver le texte demandé.\n\n"
                          "Peut-être le fichier <datatx.krt> a-t-il été modifié ou altéré.");
  case ÉchecTexte::NombreImpossible:
    return QStringLiteral("Le texte demandé est abîmé : un de ses nombres est impossible.\n\n"
                          "Préviens ton enseignant.");
  case ÉchecTexte::MotTravAbsent:
    return QStringLiteral("Le texte demandé est abîmé : un des mots à retrouver n'y figure pas.\n\n"
                          "Préviens ton enseignant.");
  case ÉchecTexte::LignesDiscordantes:
    // Leaves the switch for the return below it, which also gives any other value a message.
    break;
  }
  return QStringLiteral("Le texte demandé est abîmé : ses deux premières lignes n'ont pas "
                        "le même nombre de mots.\n\nPréviens ton enseignant.");
}

TextesDuNiveau litNiveau(const QString& fichier, const QString& niveau) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  const QString entête = QString::fromUtf8(kMarqueNiveau) + niveau;
  const QString marqueTexte = QString::fromUtf8(kMarqueTexte);
  TextesDuNiveau n;
  bool dansLeNiveau = false;
  while (!f.eof()) {
    const QString ligne = f.readLine();
    if (!dansLeNiveau) {
      // The whole line must match, so asking for level 1 does not stop at level 10.
      if (ligne == entête)
        dansLeNiveau = true;
      else if (ligne.startsWith(marqueTexte))
        ++n.TextesAvant;
      continue;
    }
    if (ligne.startsWith(QString::fromUtf8(kMarqueNiveau)))
      break;
    if (ligne.startsWith(marqueTexte))
      n.titres.append(ligne.mid(2));
  }
  if (!dansLeNiveau)
    n.TextesAvant = 0;
  return n;
}

Texte ChargeTexte(const QString& fichier, const QString& titre) {
  try {
    platform::TextFile f(fichier, platform::TextFile::Mode::Input);
    const QString entête = QString::fromUtf8(kMarqueTexte) + titre;
    while (!f.eof()) {
      if (f.readLine() != entête)
        continue;
      // The reader stands just after the title line, where the record begins. The first matching
      // title decides: its text is returned or the load fails, and no later one is tried.
      Texte t = litEnregistrement(f);
      if (!enPas(t))
        throw TexteIllisible(ÉchecTexte::LignesDiscordantes);
      if (!motsTravDansLeTexte(t))
        throw TexteIllisible(ÉchecTexte::MotTravAbsent);
      return t;
    }
  } catch (const platform::FileError& e) {
    // A record cut short reads past the end: the file was altered.
    throw TexteIllisible(e.kind() == platform::FileErrorKind::PastEnd ? ÉchecTexte::TitreAbsent
                                                                       : ÉchecTexte::FichierAbsent);
  }
  throw TexteIllisible(ÉchecTexte::TitreAbsent);
}

QList<TexteNuméroté> tousLesTextes(const QString& fichier) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  QList<TexteNuméroté> textes;
  int niveau = 0;
  while (!f.eof()) {
    const QString ligne = f.readLine();
    if (ligne.startsWith(QString::fromUtf8(kMarqueNiveau))) {
      // The level is the rank of its marker line, not the name written there; texts before the
      // first marker get 0.
      ++niveau;
    } else if (ligne.startsWith(QString::fromUtf8(kMarqueTexte))) {
      TexteNuméroté t;
      t.numéro = int(textes.size()) + 1;
      t.niveau = niveau;
      t.titre = ligne.mid(2);
      // Consumes the record, so the loop goes on at the line after it and record lines are not
      // tested as markers.
      t.texte = litEnregistrement(f);
      textes.append(t);
    }
  }
  return textes;
}

} // namespace histoires
