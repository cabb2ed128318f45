/*
 * Turns pupils' results files into French text for the teacher. itemsZozodu collects the progress
 * strings of a file; the other functions work on such strings, in which the letter at a position,
 * counted from 1, gives the state of one stage. Lines end in CR LF.
 */
#include "resultatsclasse.h"

#include "items/zozodu.h"

#include "platform/files.h"

#include <array>

namespace tables {
namespace {

const QString CRLF = QStringLiteral("\r\n");

const std::array<const char*, 11> kLibellés{
    "Présentation", "Les exclus",     "La cour du roi 24", "Les gardes du 5", "Les cousins du 9", "Les carrés",
    "Le roi et la reine", "Les courtisans", "Jeux à la cour", "Divisions de pros", "La fin"};

QString signé(int n) { return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); }

QString texteLettre(int position, QChar l) {
  const char16_t c = l.unicode();
  const int n = int(c) - 67;
  switch (c) {
  case u'A': return QStringLiteral("pas fait");
  case u'B': return QString::fromUtf8("à continuer");
  case u'C': return QString::fromUtf8("à refaire");
  case u'D': return QStringLiteral("fait");
  default: break;
  }
  if (c >= u'E' && c <= u'I' && position != items::zozodu::kPositionJeux)
    return QStringLiteral("Manche No") + signé(n) + QStringLiteral("/6");
  if (c >= u'E' && c <= u'S')
    return QStringLiteral("Jeu No") + signé(n) + QStringLiteral("/16");
  return QString();
}

} // namespace

QStringList itemsZozodu(const QString& fichier) {
  QStringList trouvés;
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  // The second eof test covers a key at the very end of the file, with no item after it.
  while (!f.eof())
    if (f.readItem() == QLatin1String(items::zozodu::kClé) && !f.eof())
      trouvés << f.readItem();
  return trouvés;
}

QString rapportElève(const QString& nom, const QString& item) {
  QString texte = nom + CRLF + CRLF;
  for (int p = 1; p <= int(kLibellés.size()); ++p)
    texte += QString::fromUtf8(kLibellés[p - 1]).leftJustified(23) +
             texteLettre(p, items::zozodu::lettre(item, p)) + CRLF;
  return texte;
}

QString ligneVueDEnsemble(const QString& nom, const QStringList& items) {
  if (items.isEmpty())
    return nom + QStringLiteral("  : n'a pas commencé les Duzaze") + CRLF;
  QString lignes;
  for (const QString& item : items) {
    const int faites = int(item.left(items::zozodu::kLongueur).count(u'D'));
    lignes += nom + QStringLiteral("  :  ") + signé(faites) +
              (faites > 1 ? QString::fromUtf8(" étapes faites") : QString::fromUtf8(" étape faite")) +
              QStringLiteral(" sur 11") + CRLF;
  }
  return lignes;
}

// Stages count from 0 and positions from 1, hence k + 1.
bool étapeFaite(const QString& item, int k) { return items::zozodu::lettre(item, k + 1) == u'D'; }

} // namespace tables
