/*
 * Finds one item's block in a series data file and hands out its values in file order.
 * Construction leaves the file just past the marker line. Each later read takes the next value
 * through lit, which throws at the end of the file.
 */
#include "pictureseries/bloc.h"

#include "platform/textcodec.h"

namespace pradune::série {
namespace {

platform::TextFile ouvre(const QString& fichier) {
  try {
    return platform::TextFile(fichier, platform::TextFile::Mode::Input);
  } catch (const platform::FileError&) {
    throw DonnéesInvalides(QStringLiteral("le fichier %1 ne peut pas être lu").arg(fichier));
  }
}

}  // namespace

QString nombre(int n) { return platform::numberText(n); }

// Uses QString::number rather than nombre, whose leading space (" 12") would keep the marker from
// equalling its line in the file.
QString repère(const QString& motRepère, int n) { return motRepère + QString::number(n); }

DonnéesInvalides::DonnéesInvalides(const QString& raison)
    : std::runtime_error(raison.toStdString()) {}

LecteurBloc::LecteurBloc(const QString& fichier, const QString& repère)
    : fichier_(ouvre(fichier)), repère_(repère) {
  while (!fichier_.eof())
    if (fichier_.readLine() == repère)
      return;
  throw DonnéesInvalides(QStringLiteral("aucune ligne %1 dans %2").arg(repère, fichier));
}

template <class Lecture>
QString LecteurBloc::lit(Lecture lecture) {
  if (fichier_.eof())
    throw DonnéesInvalides(QStringLiteral("le bloc %1 s'arrête trop tôt").arg(repère_));
  return lecture();
}

int16_t LecteurBloc::entier(int min, int max) {
  const QString item = lit([this] { return fichier_.readItem(); });
  bool ok = false;
  const int n = item.trimmed().toInt(&ok);
  // toInt gives 0 on failure, so without the test of ok a word would pass as 0 wherever 0 is
  // allowed.
  if (!ok || n < min || n > max)
    throw DonnéesInvalides(QStringLiteral("dans le bloc %1, \"%2\" n'est pas un nombre de %3 à %4")
                               .arg(repère_, item)
                               .arg(min)
                               .arg(max));
  return int16_t(n);
}

QRect LecteurBloc::rectangle() {
  // Read in separate statements because C++ does not fix the order in which arguments are
  // evaluated; inside the QRect call the four values could be mixed up.
  const int gauche = entier(0);
  const int haut = entier(0);
  const int largeur = entier(0);
  const int hauteur = entier(0);
  return QRect(gauche, haut, largeur, hauteur);
}

QString LecteurBloc::texte() {
  return lit([this] { return fichier_.readItem(); });
}

QString LecteurBloc::ligne() {
  return lit([this] { return fichier_.readLine(); });
}

}  // namespace pradune::série
