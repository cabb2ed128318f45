/*
 * Cuts a typed sentence into words with their places, then decides whether its length is
 * acceptable. découpePhrase does the cutting without any message; AnalysePh calls it, tells the
 * teacher what is wrong and returns the verdict. The caller gets the words in d even when the
 * sentence is refused.
 */
#include "analyseph.h"

#include "module.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/appearance.h"

namespace kerta {
namespace {

bool estSéparateur(QChar c) { return QStringLiteral(". ,:;?!").contains(c); }

} // namespace

Découpage découpePhrase(QString ph) {
  static const QStringList kFinsDétachées{QStringLiteral(" ."), QStringLiteral(" ?"), QStringLiteral(" !")};
  // Joins a detached final mark to its word. Otherwise in "chat ." the blank would end the word,
  // the point would be dropped, and the last chop would leave "cha".
  for (const QString& fin : kFinsDétachées)
    if (ph.endsWith(fin)) {
      ph.remove(ph.size() - 2, 1);
      break;
    }
  Découpage d;
  int début = 1;
  int dernierSéparateur = 0;
  for (int i = 1; i <= ph.size(); ++i) {
    const QChar c = ph[i - 1];
    if (!estSéparateur(c))
      continue;
    QString séparateur(c);
    // In "dit : oui." the word becomes "dit :"; the colon and the blank after it are then dropped
    // as signs that follow a sign.
    if (c == QLatin1Char(' ') && i < ph.size() && ph[i] == QLatin1Char(':'))
      séparateur = QStringLiteral(" :");
    // As dernierSéparateur starts at 0, a sign at the very beginning is dropped too.
    if (i - dernierSéparateur == 1) {
      dernierSéparateur = i;
      ++début;
      continue;
    }
    // Tested before the word is added, so exactly kMaxMots words still fit.
    if (d.NbMots() == kMaxMots) {
      d.tropLong = true;
      return d;
    }
    QString mot = ph.mid(début - 1, i - début);
    if (séparateur != QLatin1String(" "))
      mot += séparateur;
    d.mots << mot;
    d.positions.push_back(début);
    début = i + 1;
    dernierSéparateur = i;
  }
  if (!d.mots.isEmpty())
    d.mots.last().chop(1);
  return d;
}

bool AnalysePh(const QString& PhAnalysée, bool VérifVariante, Découpage& d) {
  using platform::u;
  d = découpePhrase(PhAnalysée);
  const QString titreLong = QStringLiteral("PHRASE TROP LONGUE");
  // Comes first because the count is cut short here and could not be quoted in the message.
  if (d.tropLong) {
    platform::MsgBox(QStringLiteral("Une phrase ne doit pas avoir plus de 20 mots."), platform::vbOKOnly, titreLong);
    return false;
  }
  const QString compte = platform::numberText(d.NbMots());
  if (d.NbMots() > 20) {
    platform::MsgBox(QStringLiteral("Votre phrase a ") + compte + QStringLiteral(" mots. Il en faut 20 au plus."),
                     platform::vbOKOnly, titreLong);
    return false;
  }
  // Nine words bring the question, and a no refuses the sentence; ten to twenty pass without a
  // message.
  if (d.NbMots() < 10 && !VérifVariante)
    return platform::MsgBox(u("Votre phrase n'a que ") + compte +
                                u(" mots. Il est conseillé qu'elle en ait au moins 10. "
                                  "Souhaitez-vous tout de même la garder ainsi ?"),
                            platform::vbYesNo, QStringLiteral("PHRASE TROP COURTE")) == platform::vbYes;
  return true;
}

} // namespace kerta
