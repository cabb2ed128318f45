/*
 * Reads, changes and saves the personalised work of the pupils, kept as the first item of a
 * pupil's .rex file. LitTravauxPerso builds one entry per .res file of the class; Personnalise and
 * RetireTravail change entries in memory and mark them changé; EnregistreTravauxPerso then touches
 * the files of the marked entries only.
 */
#include "personnalisation.h"

#include "etat.h"
#include "fichierseleve.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

QString reprise(const QString& élève) { return dansLaClasse(élève + QStringLiteral(".rex")); }

} // namespace

QList<TravailPerso> LitTravauxPerso() {
  QList<TravailPerso> travaux;
  for (const QString& nom : platform::listFiles(état().CheminClasse, QStringLiteral("*.res"))) {
    // Tom.res gives the pupil Tom. The default text remains when the .rex file is absent, empty,
    // unreadable or of another kind.
    TravailPerso t{nom.left(nom.size() - 4), QString::fromUtf8(kPasDePersonnalisation)};
    try {
      const QString chemin = reprise(t.élève);
      if (platform::fileExists(chemin)) {
        platform::TextFile f(chemin, platform::TextFile::Mode::Input);
        if (f.eof()) {
          f.close();
          platform::removeFile(chemin);
        } else if (const QString premier = f.readItem(); premier.startsWith(QLatin1String(kPersonn))) {
          const qsizetype barre = premier.indexOf(u'/');
          // Keeps what lies between the first 7 characters and the slash: with the slash at index
          // 15, 8 characters; without one, the rest of the item.
          t.travail = premier.mid(7, barre < 0 ? -1 : barre - 7);
        }
      }
    } catch (const platform::FileError&) {
    }
    travaux << t;
  }
  return travaux;
}

bool Personnalise(TravailPerso& t, const QStringList& révisions) {
  if (révisions.isEmpty()) {
    platform::MsgBox(QString::fromUtf8("Sélectionnez d'abord la révision"), platform::vbExclamation);
    return false;
  }
  t.travail = révisions.join(QChar(0xa0));
  t.changé = true;
  return true;
}

void RetireTravail(TravailPerso& t) {
  t.travail = QString::fromUtf8(kPasDePersonnalisation);
  t.changé = true;
}

bool EnregistreTravauxPerso(const QList<TravailPerso>& travaux) {
  for (const TravailPerso& t : travaux) {
    if (!t.changé)
      continue;
    try {
      if (t.travail == QString::fromUtf8(kPasDePersonnalisation)) {
        if (platform::fileExists(reprise(t.élève)))
          platform::removeFile(reprise(t.élève));
        continue;
      }
      common::RéécritFichier(reprise(t.élève), [&](platform::TextFile& f) {
        f.printLine(QString::fromLatin1(kPersonn) + t.travail + QStringLiteral("/1"));
      });
    } catch (const platform::FileError&) {
      platform::MsgBox(QString::fromUtf8("Le travail personnalisé de ") + t.élève +
                           QString::fromUtf8(" n'a pas pu être enregistré."),
                       platform::vbCritical, QStringLiteral("ERREUR"));
      // Stops at the first failure; pupils handled before it are already saved, and as the flags
      // stay set a new try does them again.
      return false;
    }
  }
  platform::MsgBox(QString::fromUtf8("Vos choix sont enregistrés."), platform::vbInformation);
  return true;
}

} // namespace revision
