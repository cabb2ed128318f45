/*
 * Keeps a class contest in two text files, one for its settings and one for the pupils' points,
 * and words the messages that pupils read. EntréeConcours loads both files into an ÉtatConcours
 * and finds or adds the pupil. AffInfoConcours then works out the best score, and BilanConcours or
 * AjouteEtRecord adds the points won and compares the new total with that best score, so
 * AffInfoConcours has to run before them. The Analyse functions turn lines into values, and
 * AjoutePointsConcours rewrites one pupil's line under a lock.
 */
#include "common/concours.h"

#include "common/programmes.h"
#include "common/reecriture.h"
#include "common/textroutines.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace common {

// The table is filled from programmesDuConcours, which must supply at least kNbLogicielsConcours
// entries because at() is called for each slot.
const std::array<LogicielConcours, kNbLogicielsConcours> kLogicielsConcours = [] {
  std::array<LogicielConcours, kNbLogicielsConcours> logiciels{};
  const QList<const Programme*> concours = programmesDuConcours();
  for (std::size_t i = 0; i < logiciels.size(); ++i)
    logiciels[i] = {concours.at(qsizetype(i))->nom, concours.at(qsizetype(i))->motConcours};
  return logiciels;
}();

bool MêmeMotConcours(const QString& a, const QString& b) {
  // ascii_ansi changes its argument, so it is given copies and the caller's words stay as they
  // were.
  QString x = a, y = b;
  ascii_ansi(x);
  ascii_ansi(y);
  return x.compare(y, Qt::CaseInsensitive) == 0;
}

bool ParamConcours::participe(const QString& mot) const {
  return std::any_of(logiciels.begin(), logiciels.end(), [&](const QString& l) { return MêmeMotConcours(l, mot); });
}

namespace {

using platform::joinPath;

// VB's Val on a field: leading blanks skipped, then an optional sign and
// digits; anything else ends the number.
int valeurEntière(const QString& champ) {
  const QString t = champ.trimmed();
  qsizetype fin = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0;
  while (fin < t.size() && t.at(fin).isDigit())
    ++fin;
  // toInt gives 0 for an empty text, a lone sign or a number too large for an int.
  return t.left(fin).toInt();
}

QString nombre(int n) { return platform::numberText(n); }

bool queDesChiffres(const QString& t) {
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Each "/" closes a field; what follows the last one is not a field.
QStringList champs(const QString& ligne) {
  QStringList c = ligne.split(u'/');
  c.removeLast();
  return c;
}

} // namespace

// ---- ChoixProf.ccs ----------------------------------------------------------

QString LigneParamConcours(const ParamConcours& p) {
  // The order is actif, name, count of words, the words, then four options as 0 or 1. Two words A
  // and B with the first and last options on give "1/NOM/2/A/B/1/0/0/1/" when actif is 1.
  // AnalyseParamConcours depends on this order.
  QString ligne = QString::number(p.actif) + u'/' + p.nom + u'/' + nombre(int(p.logiciels.size())) + u'/';
  for (const QString& mot : p.logiciels)
    ligne += mot + u'/';
  for (bool option : {p.options.scoreDuLeader, p.options.nomDuLeader, p.options.prévenirÉlève,
                      p.options.refaireUneSérie})
    ligne += nombre(option ? 1 : 0) + u'/';
  return ligne;
}

ParamConcours AnalyseParamConcours(const QString& ligne) {
  const QStringList c = champs(ligne);
  ParamConcours p;
  p.actif = valeurEntière(c.value(0));
  p.nom = c.value(1);
  const int n = valeurEntière(c.value(2));
  // A count that cannot be right leaves no field whose place is known.
  if (c.size() < 3 || n < 0 || n > kNbLogicielsConcours) {
    p.complet = false;
    return p;
  }
  // Three leading fields, n words and four options make n + 7, so two words need 9 fields. A
  // shorter line is still read as far as it goes, with complet false and the missing options left
  // at their defaults.
  p.complet = c.size() >= n + 7;
  for (qsizetype i = 3; i < 3 + n && i < c.size(); ++i)
    p.logiciels << c[i];
  // The pointers stand in the order in which LigneParamConcours writes the options; changing one
  // list without the other would swap settings in existing files.
  bool* options[] = {&p.options.scoreDuLeader, &p.options.nomDuLeader, &p.options.prévenirÉlève,
                     &p.options.refaireUneSérie};
  for (qsizetype k = 0; k < 4 && 3 + n + k < c.size(); ++k)
    *options[k] = valeurEntière(c[3 + n + k]) != 0;
  return p;
}

ParamConcours LitParamConcours(const QString& dossierClasse) {
  // File errors are not caught here. EntréeConcours catches them and takes the class as having no
  // contest.
  platform::TextFile f(joinPath(dossierClasse, kParamConcours), platform::TextFile::Mode::Input);
  return AnalyseParamConcours(f.readLine());
}

void ÉcritParamConcours(const QString& dossierClasse, const ParamConcours& param) {
  RéécritFichier(joinPath(dossierClasse, kParamConcours),
                 [&](platform::TextFile& f) { f.printLine(LigneParamConcours(param)); });
}

// ---- Résultats.ccs ----------------------------------------------------------

std::optional<ScoreConcours> AnalyseScoreConcours(const QString& ligne) {
  // "NOM/35/" gives NOM with 35 points. A line without "/", with a name that is not a plain file
  // name, or with points that are not all digits gives no score; a minus sign is therefore refused
  // too.
  const qsizetype barre = ligne.indexOf(u'/');
  if (barre < 0)
    return std::nullopt;
  const QString nom = ligne.left(barre);
  const QString points = ligne.mid(barre + 1).section(u'/', 0, 0).trimmed();
  if (!platform::isPlainFileName(nom) || !queDesChiffres(points))
    return std::nullopt;
  return ScoreConcours{nom, std::min(points.toInt(), kPointsMax)};
}

std::vector<ScoreConcours> LitScoresConcours(const QString& dossierClasse) {
  // Lines that do not parse are skipped, so a place in this vector need not be the line's place in
  // the file. That is why points are added by name and not by rank.
  platform::TextFile f(joinPath(dossierClasse, kScoresConcours), platform::TextFile::Mode::Input);
  std::vector<ScoreConcours> scores;
  while (!f.eof())
    if (const auto s = AnalyseScoreConcours(f.readLine()))
      scores.push_back(*s);
  return scores;
}

std::vector<ScoreConcours> Classement(std::vector<ScoreConcours> scores) {
  // The sort is stable, so pupils with equal points keep the order they had in the list passed in.
  std::stable_sort(scores.begin(), scores.end(),
                   [](const ScoreConcours& a, const ScoreConcours& b) { return a.points > b.points; });
  return scores;
}

QString EntréeClassement(int rang, const ScoreConcours& score) {
  return QString::number(rang) + QStringLiteral(" - ") + score.nom + QStringLiteral("  :  ") +
         QString::number(score.points);
}

int AjoutePointsConcours(const QString& dossierClasse, const QString& nom, int points) {
  // AnalyseScoreConcours refuses such a name as well, so a line written with it could not be read
  // back.
  if (!platform::isPlainFileName(nom))
    throw std::invalid_argument("a contest line needs a pupil's plain name");
  const QString fichier = joinPath(dossierClasse, kScoresConcours);
  // The lock covers both the reading and the replacing. If it covered only the writing, two
  // programs could start from the same old total and one pupil's gain would be lost.
  platform::FileLock verrou(fichier, true);
  QStringList lignes = platform::fromCp1252(platform::readAllBytes(fichier)).split(u'\n');
  // The newline that closes the file leaves an empty last item, and an empty file gives one as
  // well. Without this removal a blank line would be written back.
  if (lignes.last().isEmpty())
    lignes.removeLast();
  for (QString& ligne : lignes)
    if (ligne.endsWith(u'\r'))
      ligne.chop(1);
  // This is the total for a pupil who has no line yet; a negative gain starts at 0.
  int total = std::clamp(points, 0, kPointsMax);
  bool trouvé = false;
  for (QString& ligne : lignes) {
    // section returns the whole text when there is no "/", so a bare name would match without the
    // second test.
    if (ligne.section(u'/', 0, 0) != nom || !ligne.contains(u'/'))
      continue;
    const auto ancien = AnalyseScoreConcours(ligne);
    // An old 35 and a gain of 12 give 47, if kPointsMax allows it. A line whose points cannot be
    // read counts as 0 and is replaced by a well-formed one.
    total = std::clamp((ancien ? ancien->points : 0) + points, 0, kPointsMax);
    ligne = nom + u'/' + QString::number(total) + u'/';
    trouvé = true;
    break;
  }
  if (!trouvé)
    lignes << nom + u'/' + QString::number(total) + u'/';
  // Lines that belong to others are written back with their text unchanged, even those that
  // AnalyseScoreConcours would refuse.
  platform::replaceFile(fichier, platform::toCp1252(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return total;
}

// ---- a program's side of the contest -----------------------------------------

bool EntréeConcours(ÉtatConcours& état, const QString& dossierClasse, const QString& nomÉlève,
                    const QString& motProgramme) {
  // Starting afresh drops the previous pupil's data. The test after the search also relies on a
  // new état having a negative rank, which is how a pupil with no line is noticed.
  état = {};
  try {
    état.param = LitParamConcours(dossierClasse);
  } catch (const platform::FileError&) {
    return false;
  }
  if (!état.param.participe(motProgramme))
    return false;
  try {
    const QString fichier = joinPath(dossierClasse, kScoresConcours);
    // This lock lasts no longer than the if statement. It is taken for its effect on the absent
    // file, so that the scores can be opened just below.
    if (!platform::fileExists(fichier))
      platform::FileLock créé(fichier, true);
    état.LignesConcours = LitScoresConcours(dossierClasse);
  } catch (const platform::FileError&) {
    état.LignesConcours.clear();
    return false;
  }
  for (std::size_t i = 0; i < état.LignesConcours.size(); ++i)
    if (état.LignesConcours[i].nom == nomÉlève) {
      état.RangElèveConcours = int(i);
      état.PointsElève = état.LignesConcours[i].points;
    }
  if (état.RangElèveConcours < 0) {
    // The newcomer is added in memory only; the line in the file appears with the first call to
    // AjoutePointsConcours. From here on the list holds at least this pupil.
    état.LignesConcours.push_back({nomÉlève, 0});
    état.RangElèveConcours = int(état.LignesConcours.size()) - 1;
  }
  return true;
}

QString QuestionConcours(const QString& nomConcours, const QString& nomProgramme) {
  return QStringLiteral("Ta classe participe à un concours ") + nomConcours +
         QStringLiteral(" .\n\nVeux-tu y participer?\n\nSi tu dis <NON>, tu pourras quand même faire <") +
         nomProgramme + QStringLiteral("> sans participer au concours.");
}

QString AffInfoConcours(ÉtatConcours& état, const QString& nomÉlève) {
  // The best score is stored even when the short message below is returned, because AjouteEtRecord
  // compares with it later.
  état.MeilleurScore = 0;
  for (const ScoreConcours& l : état.LignesConcours)
    état.MeilleurScore = std::max(état.MeilleurScore, l.points);
  if (état.LignesConcours.size() == 1)
    return QStringLiteral("Pour le moment, il n'y a que toi à avoir commencé ce concours.");
  QString texte = QStringLiteral("Actuellement, le meilleur score est ") + QString::number(état.MeilleurScore) +
                  QStringLiteral(".\n");
  if (état.param.options.nomDuLeader) {
    texte += QStringLiteral("Il est détenu par ");
    // When several pupils share the best score, the first in the list is named. The list must not
    // be empty, since the result is used without a test against end().
    const auto leader = std::find_if(état.LignesConcours.begin(), état.LignesConcours.end(),
                                     [&](const ScoreConcours& l) { return l.points == état.MeilleurScore; });
    if (leader->nom == nomÉlève)
      return texte + QStringLiteral("toi.");
    texte += leader->nom + u'.';
  }
  return texte + QStringLiteral("\n\nTon score est de ") + QString::number(état.PointsElève) + u'.';
}

// Two helps cancel one right answer, and the result is scaled to 20 and multiplied by the level.
// With 8 tries, 7 right, 3 helps and level 2: a = 7 - 1 = 6, b = 6 / 8 * 20 = 15, and 30 points
// are returned. More helps than the right answers can cover would give a negative number, which
// becomes 0.
int PointsExercice(const CoupsConcours& c) {
  if (c.joués <= 0)
    return 0;
  const int a = c.réussis - int(std::floor(c.aides / 2.0));
  const int b = int(std::floor(double(a) / c.joués * 20));
  return std::max(0, b * c.niveau);
}

QString BilanConcours(ÉtatConcours& état, IssueConcours issue, const CoupsConcours& coups,
                      const QString& dossierClasse, const QString& nomÉlève) {
  switch (issue) {
  // Giving up or stopping too soon returns before anything is added, so the file and état stay as
  // they were.
  case IssueConcours::Abandon:
    return QStringLiteral("Tu as abandonné.\n\nTu n'as gagné aucun point pour le concours.");
  case IssueConcours::TropCourt:
    return QStringLiteral("Tu n'as pas assez fait d'exercices.\n\nTu ne marques aucun point au concours.");
  case IssueConcours::Points:
    break;
  }
  const int points = PointsExercice(coups);
  QString t = QStringLiteral("Pour le concours, tu as gagné ") + nombre(points) + QStringLiteral(" point") +
              (points > 1 ? QStringLiteral("s") : QString()) + QStringLiteral("\n sur les 20 possibles.");
  if (coups.niveau > 1)
    t += QStringLiteral("Comme tu as travaillé au niveau ") + nombre(coups.niveau) +
         QStringLiteral(" les points gagnés ont été multipliés par ") + nombre(coups.niveau) + u'.';
  return t + AjouteEtRecord(état, points, dossierClasse, nomÉlève);
}

QString AjouteEtRecord(ÉtatConcours& état, int points, const QString& dossierClasse, const QString& nomÉlève) {
  bool écrit = true;
  try {
    // The handler takes std::exception, so a refused name is treated like a file error: the total
    // grows in memory only and the message ends by saying so.
    état.PointsElève = AjoutePointsConcours(dossierClasse, nomÉlève, points);
  } catch (const std::exception&) {
    état.PointsElève = std::min(état.PointsElève + points, kPointsMax);
    écrit = false;
  }
  if (état.RangElèveConcours >= 0 && état.RangElèveConcours < int(état.LignesConcours.size()))
    état.LignesConcours[std::size_t(état.RangElèveConcours)].points = état.PointsElève;
  QString t = QStringLiteral("\nMaintenant, tu as donc ") + nombre(état.PointsElève) + QStringLiteral(" point") +
              (état.PointsElève > 1 ? QStringLiteral("s.") : QString()) + u'\n';
  // MeilleurScore takes in the pupil's own earlier points, so a leader who gains more beats the
  // record again. Points that other pupils have won since EntréeConcours are not seen here.
  if (état.PointsElève < état.MeilleurScore) {
    t += QStringLiteral("Tu n'as pas battu le record.");
  } else if (état.PointsElève == état.MeilleurScore) {
    t += QStringLiteral("Tu as égalé le record. Bravo!");
  } else {
    t += QStringLiteral("Tu as battu le record. Bravo!");
    // Keeps the new record for the next exercise, which must be compared with it and not with the
    // old one.
    état.MeilleurScore = état.PointsElève;
  }
  if (!écrit)
    t += QStringLiteral("\n\nTes points n'ont pas pu être enregistrés.");
  return t;
}

} // namespace common
