/*
 * Reads one game block in the order its values stand and gathers what is wrong with it as lines of
 * text. Each game's function builds a Lecture over the block, which shares the file position, the
 * module's word list and the collected pupil texts. A number read through Lecture comes back
 * within its limits even when faulty, so the reading that follows stays bounded. The confetti
 * check goes further and replays the groups one after another on the masked row.
 */
#include "memoire.h"

#include "platform/files.h"

#include <algorithm>

namespace melkavi::validateur::memoire {
namespace {

using platform::TextFile;

// One block's reading: its numbers within their limits, its module words.
class Lecture {
public:
  // Keeps references, so the file and both lists must outlive the object.
  Lecture(TextFile& f, const QStringList& mots, QStringList& textes) : f_(f), mots_(mots), textes_(textes) {}

  int nombre(int min, int max, const char* quoi) {
    const int v = f_.readInteger();
    if (v < min || v > max)
      fautes << QStringLiteral("%1 %2, not %3 to %4").arg(QString::fromUtf8(quoi)).arg(v).arg(min).arg(max);
    // Clamping lets callers use the result as a loop count: a count of 500 words against a limit
    // of 30 is reported, then 30 are read.
    return std::clamp(v, min, max);
  }
  QString mot() {
    const QString m = f_.readItem();
    if (!mots_.contains(m))
      fautes << m + QStringLiteral(" is no module word");
    return m;
  }
  // A text a pupil reads, `ligne` when it is a whole line.
  QString texte(bool ligne) {
    const QString t = ligne ? f_.readLine() : f_.readItem();
    if (t.trimmed().isEmpty())
      fautes << QStringLiteral("an empty text");
    textes_ << t;
    return t;
  }
  TextFile& f() { return f_; }
  QStringList fautes;

private:
  TextFile& f_;
  const QStringList& mots_;
  QStringList& textes_;
};

// Letters a pyramid holds (its rows) and a large print shows across the
// screen.
constexpr int kPyramideMin = 3, kPyramideMax = 13, kRayuresMax = 11;

QStringList motsDeLongueur(Lecture& l, int min, int max, const char* quoi) {
  const int n = l.nombre(1, 30, "words");
  QStringList mots;
  for (int i = 0; i < n; ++i) {
    mots << l.mot();
    if (mots.back().size() < min || mots.back().size() > max)
      l.fautes << mots.back() + QStringLiteral(": %1 letters, not %2 to %3 for %4")
                                    .arg(mots.back().size())
                                    .arg(min)
                                    .arg(max)
                                    .arg(QString::fromUtf8(quoi));
  }
  return mots;
}

} // namespace

QStringList pyramide(TextFile& bloc, const QStringList& motsModule, QStringList& textes) {
  Lecture l(bloc, motsModule, textes);
  motsDeLongueur(l, kPyramideMin, kPyramideMax, "a pyramid");
  const double délai = bloc.readNumber();
  // Written as a negated range so that a value that is not a number fails it too.
  if (!(délai >= 0 && délai <= 5))
    l.fautes << QStringLiteral("a pause of %1 s between letters").arg(délai);
  return l.fautes;
}

QStringList rayures(TextFile& bloc, const QStringList& motsModule, QStringList& textes) {
  Lecture l(bloc, motsModule, textes);
  motsDeLongueur(l, 1, kRayuresMax, "the large print");
  l.nombre(0, 11, "help limit");
  return l.fautes;
}

QStringList confetti(TextFile& bloc, const QStringList& motsModule, QStringList& textes) {
  Lecture l(bloc, motsModule, textes);
  const int n = l.nombre(1, 10, "words");
  QStringList mots;
  for (int i = 0; i < n; ++i)
    mots << l.mot();
  const QString masque = bloc.readItem();
  const int nbGroupes = l.nombre(1, 60, "groups");
  struct Groupe {
    QString lettres;
    int place;
  };
  std::vector<Groupe> groupes;
  for (int i = 0; i < nbGroupes; ++i) {
    const QString g = bloc.readItem();
    groupes.push_back({g, bloc.readInteger()});
    l.texte(true);
  }
  const int séparateur = bloc.readInteger();
  const int coulisses = l.nombre(1, 60, "group cells");
  const QString ligne = mots.join(séparateur == 1 ? u'-' : u' ');
  // Everything after this indexes masque and ligne by the same position, so unequal lengths end
  // the check.
  if (masque.size() != ligne.size()) {
    l.fautes << QStringLiteral("a mask of %1 cells for a row of %2").arg(masque.size()).arg(ligne.size());
    return l.fautes;
  }
  for (qsizetype k = 0; k < masque.size(); ++k)
    if (masque[k] != u'*' && masque[k] != ligne[k])
      l.fautes << QStringLiteral("the mask shows %1 where the row has %2").arg(masque[k]).arg(ligne[k]);
  // The groups in their order: each fills erased cells with the row's own
  // letters, and none also spells the row at another place still erased.
  QString rangée = masque;
  for (const Groupe& g : groupes) {
    const qsizetype longueur = g.lettres.size();
    if (longueur == 0 || longueur > coulisses)
      l.fautes << QStringLiteral("the group %1 has not 1 to %2 cells").arg(g.lettres).arg(coulisses);
    // Skipping here keeps remplit and the final copy inside the row; in a row of 10 cells a group
    // of 3 may start at 7 at most.
    if (g.place < 0 || g.place > rangée.size() - longueur) {
      l.fautes << QStringLiteral("the group %1 cannot reach its place %2").arg(g.lettres).arg(g.place);
      continue;
    }
    // A blank in the group leaves its cell alone; any other cell must be still erased and its
    // letter equal to the row's. The caller must keep place + longueur within the row.
    const auto remplit = [&](qsizetype place) {
      for (qsizetype k = 0; k < longueur; ++k)
        if (g.lettres[k] != u' ' && (rangée[place + k] != u'*' || ligne[place + k] != g.lettres[k]))
          return false;
      return true;
    };
    if (!remplit(g.place))
      l.fautes << QStringLiteral("the group %1 does not fill erased cells of the row at %2").arg(g.lettres).arg(g.place);
    // For the row "papa" fully erased, a first group "pa" at 0 also fits at 2 and is reported.
    // Once it is laid, a second "pa" at 2 no longer fits at 0, whose cells are filled.
    for (qsizetype p = 0; p + longueur <= rangée.size(); ++p)
      if (p != g.place && remplit(p))
        l.fautes << QStringLiteral("the group %1 fits at %2 too").arg(g.lettres).arg(p);
    for (qsizetype k = 0; k < longueur; ++k)
      if (g.lettres[k] != u' ')
        rangée[g.place + k] = g.lettres[k];
  }
  // Letters are laid even when the group failed its test, so a wrong letter can show here as well
  // as a cell still erased.
  if (rangée != ligne)
    l.fautes << QStringLiteral("the groups leave the row as %1").arg(rangée);
  return l.fautes;
}

QStringList tri(TextFile& bloc, const QStringList& motsModule, QStringList& textes) {
  Lecture l(bloc, motsModule, textes);
  const int classes = l.nombre(2, 4, "classes");
  for (int k = 0; k < classes; ++k)
    l.texte(false);
  const int n = l.nombre(1, 30, "words to sort");
  for (int i = 0; i < n; ++i) {
    l.mot();
    l.nombre(0, classes - 1, "class");
    l.texte(true);
  }
  return l.fautes;
}

} // namespace melkavi::validateur::memoire
