/*
 * Gives the decoders their low-level reading: letters picked from an item by position, numbers
 * taken from loose text, and data files read item by item. Positions count from 1, and one outside
 * the item gives an empty text or false, not an error. FichierDonnées keeps its place in the file,
 * so its calls must follow the order of the items there.
 */
#include "results/decoders/outils_a.h"

#include "results/decoders/decodeur.h"

#include "common/textroutines.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantelo::resultats::outilsA {
namespace {

bool estBlanc(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Returns the index after the run of digits, or i itself when there is none; ValeurTexte compares
// the two to learn whether a digit was read.
qsizetype chiffres(const QString& t, qsizetype i) {
  while (i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9')
    ++i;
  return i;
}

} // namespace

QString Bloc(const QStringList& lignes, const TravailRésultats& travail) {
  return lignes.join(travail.FinLigne) + travail.FinLigne + Règle();
}

QString Car(const QString& donnée, int position) {
  if (position < 1 || position > donnée.size())
    return {};
  return donnée.mid(position - 1, 1);
}

bool EstParmi(const QString& donnée, int position, QStringView lettres) {
  return position >= 1 && position <= donnée.size() && lettres.contains(donnée.at(position - 1));
}

// For example "  -12.5D2 kg" is cut to "-12.5D2", becomes "-12.5e2" and gives -1250, while "." or
// "-" alone holds no digit and gives 0.
double ValeurTexte(const QString& texte) {
  qsizetype i = 0;
  while (i < texte.size() && estBlanc(texte.at(i)))
    ++i;
  const qsizetype début = i;
  if (i < texte.size() && (texte.at(i) == u'+' || texte.at(i) == u'-'))
    ++i;
  qsizetype fin = chiffres(texte, i);
  bool vu = fin > i;
  if (fin < texte.size() && texte.at(fin) == u'.') {
    const qsizetype fraction = fin + 1;
    fin = chiffres(texte, fraction);
    vu = vu || fin > fraction;
  }
  if (!vu)
    return 0;
  if (fin < texte.size() && QStringView(u"eEdD").contains(texte.at(fin))) {
    qsizetype exposant = fin + 1;
    if (exposant < texte.size() && (texte.at(exposant) == u'+' || texte.at(exposant) == u'-'))
      ++exposant;
    if (chiffres(texte, exposant) > exposant)
      fin = chiffres(texte, exposant);
  }
  QString nombre = texte.mid(début, fin - début);
  nombre.replace(QChar(u'd'), QChar(u'e'), Qt::CaseInsensitive);
  return nombre.toDouble();
}

QString VersAnsi(QString texte) {
  common::ascii_ansi(texte);
  return texte;
}

FichierDonnées::FichierDonnées(const QString& nom) : fichier_(nom, platform::TextFile::Mode::Input) {}

// Stricter than ValeurTexte: the whole item must be a number, so "12 m" throws here where
// ValeurTexte would give 12.
int FichierDonnées::nombre() {
  const QString texte = item().trimmed();
  if (texte.isEmpty())
    return 0;
  bool ok = false;
  const double valeur = texte.toDouble(&ok);
  if (!ok)
    throw ÉchecDécodage("nombre attendu dans " + fichier_.path().toStdString());
  return Entier16(valeur);
}

void FichierDonnées::passe(int items) {
  for (int i = 0; i < items; ++i)
    fichier_.readItem();
}

} // namespace vantelo::resultats::outilsA
