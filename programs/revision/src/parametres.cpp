/*
 * Saves the teacher's choices for the class and carries out what they entail. EnregistreChoix
 * leads: it settles the choices, has them confirmed, deletes the resume files if asked, writes the
 * line of choices, updates the shared state, and lastly resets the lists of revisions done. The
 * class folder comes from état(), which must be filled in beforehand.
 */
#include "parametres.h"

#include "choixprof.h"
#include "etat.h"
#include "fichierseleve.h"
#include "resultat.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

namespace revision {
namespace {

using platform::numberText;

QString nombre(int16_t n) { return numberText(n); }

// The file object is gone on return, so the caller can delete the file just read. A failure to
// open or read reaches the caller's handler.
QString premierÉlément(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  return f.readItem();
}

} // namespace

// The order of the fields is the format, and each ends with "/", the last one too. A "/" in the
// revision's name would shift all the fields after it.
QString LigneDesChoix(const ChoixDeLaClasse& c) {
  return nombre(c.mode) + u'/' + c.révision + u'/' + nombre(c.impression) + u'/' +
         nombre(c.refaireInterdit) + u'/' + nombre(c.effacerFaites) + u'/' + nombre(c.début) + u'/' +
         nombre(c.fin) + u'/';
}

QString TexteConfirmation(const ChoixDeLaClasse& c) {
  QString imposée = QStringLiteral(" aucune");
  if (c.mode != 0) {
    imposée = c.révision;
    // A start of 0 means that the whole revision is imposed.
    if (c.début != 0)
      imposée += QStringLiteral(" (limitée de ") + nombre(c.début) + QString::fromUtf8(" à ") +
                 nombre(c.fin) + QStringLiteral(" )");
  }
  return QString::fromUtf8("Vos choix sont :\n\nRévision imposée :\n") + imposée +
         QStringLiteral("\n\nImpression des résultats :\n") +
         (c.impression == 1 ? QStringLiteral(" permise") : QStringLiteral(" interdite")) +
         QString::fromUtf8("\n\nRefaire une révision déjà faite :\n") +
         (c.refaireInterdit == 1 ? QStringLiteral(" interdit") : QString::fromUtf8(" autorisé")) +
         QString::fromUtf8("\n\nRemise à zéro des noms de révision faites :\n") +
         (c.effacerFaites == 1 ? QStringLiteral(" O U I") : QStringLiteral(" N O N"));
}

void EffaceReprises(bool conserver, const QString& révisionImposée) {
  const QString classe = état().CheminClasse;
  for (const QString& nom : platform::listFiles(classe, QStringLiteral("*.rex"))) {
    const QString chemin = platform::joinPath(classe, nom);
    // With `conserver`, a file whose first item does not mention the imposed revision is kept. The
    // handler is inside the loop, so a file that resists is left in place and the next ones are
    // still treated.
    try {
      if (conserver && !premierÉlément(chemin).contains(révisionImposée))
        continue;
      platform::removeFile(chemin);
    } catch (const platform::FileError&) {
    }
  }
}

QStringList EffaceRévisionsFaites() {
  const QString classe = état().CheminClasse;
  QStringList ratés;
  for (const QString& nom : platform::listFiles(classe, QStringLiteral("*.res"))) {
    // Drops the four characters of ".res": "eleve1.res" gives "eleve1".
    const QString élève = nom.left(nom.size() - 4);
    try {
      // One pupil's failure is reported and noted in the result without stopping the others.
      SauveRésult(classe, élève, QString::fromLatin1(kAucuneRévision));
    } catch (const platform::FileError&) {
      ratés << élève;
      platform::MsgBox(QString::fromUtf8("Les révisions déjà faites de ") + élève +
                           QString::fromUtf8(" n'ont pas pu être remises à zéro : son fichier de "
                                             "résultats ne peut pas être modifié."),
                       platform::vbExclamation, QStringLiteral("ERREUR"));
    }
  }
  return ratés;
}

bool EnregistreChoix(ChoixDeLaClasse c, bool révisionCliquée, bool conserver) {
  // `c` is a copy, so the caller's choices stay as they were. With no revision clicked, a leftover
  // name or range must not reach the confirmation or the file.
  if (!révisionCliquée) {
    c.début = c.fin = 0;
    c.révision.clear();
  }
  c.mode = révisionCliquée ? 1 : 0;
  // Nothing has been deleted or written yet, so a refusal leaves everything as it was.
  if (platform::MsgBox(TexteConfirmation(c), platform::vbOKCancel | platform::vbQuestion,
                       QStringLiteral("CONFIRMATION")) != platform::vbOK)
    return false;
  Etat& e = état();
  if (révisionCliquée && !conserver)
    EffaceReprises(false, c.révision);
  try {
    common::RéécritFichier(dansLaClasse(QString::fromLatin1(kChoixProf)),
                           [&](platform::TextFile& f) { f.printLine(LigneDesChoix(c)); });
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("Vos choix n'ont pas pu être enregistrés : le fichier des "
                                       "choix de la classe ne peut pas être écrit."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    return false;
  }
  // Reached once the file is written, so the line in memory matches it; ExtractionParam takes no
  // argument and comes after the update.
  e.LigneChoixProf = LigneDesChoix(c);
  ExtractionParam();
  platform::MsgBox(QString::fromUtf8("Vos choix ont été enregistrés."), platform::vbInformation,
                   QStringLiteral("ENREGISTREMENT"));
  // The result stays true even if some pupils could not be reset, since the choices themselves are
  // saved.
  if (c.effacerFaites == 1)
    EffaceRévisionsFaites();
  return true;
}

} // namespace revision
