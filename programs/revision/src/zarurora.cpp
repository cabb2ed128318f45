/*
 * Holds the revision being composed in memory and writes it to the class folder. ListeExercices
 * keeps one empty entry after its NbExercices lines, the place where the next exercise goes.
 * Adding, emptying and continuing a revision each leave that entry in place.
 */
#include "zarurora.h"

#include "etat.h"
#include "routines.h"

#include "common/reecriture.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {

void AjouteExercice(const QString& ligne) {
  Etat& e = état();
  QString sansRetours = ligne;
  // A line break left in the text would split one exercise over two lines of the file.
  sansRetours.replace(u'\r', u' ').replace(u'\n', u' ');
  e.ListeExercices[e.NbExercices] = sansRetours;
  ++e.NbExercices;
  e.ListeExercices << QString();
  SauveTemporaire();
}

bool SauveTemporaire() {
  try {
    EcritRévision(dansLaClasse(QString::fromLatin1(kTemporaire)));
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("La sauvegarde provisoire de la révision n'a pas pu être "
                                       "écrite dans le dossier de la classe.\n\n"
                                       "Vos exercices sont gardés : vous pourrez les enregistrer "
                                       "plus tard."),
                     platform::vbExclamation, QStringLiteral("ATTENTION"));
    return false;
  }
}

void EcritRévision(const QString& chemin) {
  const Etat& e = état();
  common::RéécritFichier(chemin, [&e](platform::TextFile& f) {
    f.printNumber(e.NbExercices);
    for (int k = 0; k < e.NbExercices; ++k)
      f.printLine(e.ListeExercices[k]);
  });
}

void ContinueRévision() {
  Etat& e = état();
  e.RévEnCours = e.RévisionÀContinuer;
  ChargeRévision();
  // Parties is read from index 1, so part 1 becomes exercise 0; the blank added is the next free
  // entry.
  e.ListeExercices = e.Parties.mid(1, e.NbParties) << QString();
  e.NbExercices = e.NbParties;
}

void VideRévision() {
  Etat& e = état();
  e.NbExercices = 0;
  e.ListeExercices = QStringList{QString()};
}

} // namespace revision
