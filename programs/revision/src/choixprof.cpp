/*
 * Reads a class's choice line into the shared état() record and splits it for the rest of the
 * program. Both readers put the first item of the file, or kLigneParDéfaut, into LigneChoixProf
 * and then call ExtractionParam, which fills the separate variables. TexteBandeau builds its
 * sentence from those variables, so the line must be read and split before it is called.
 * LitSystèmeRvt does not depend on that line.
 */
#include "choixprof.h"

#include "etat.h"
#include "lignes.h"

#include "platform/files.h"
#include "platform/messagebox.h"


namespace revision {
namespace {

using platform::FileError;
using platform::FileErrorKind;

QString premierÉlément(const QString& chemin) {
  platform::TextFile f(chemin, platform::TextFile::Mode::Input);
  return f.readItem();
}

void erreur(const char* texte) {
  platform::MsgBox(QString::fromUtf8(texte), platform::vbCritical, QStringLiteral("ERREUR"));
}

} // namespace

int16_t valeur(const QString& texte) { return entier(texte); }
void ExtractionParam() {
  Etat& e = état();
  int champ = 0;
  qsizetype début = 0;
  const QString& ligne = e.LigneChoixProf;
  // A field counts only once its closing slash is met, so text after the last slash is not read.
  // "1/Verbes/0/" gives ModeTravail 1, RévImposée "Verbes" and ImpressionPermise 0, and the four
  // later variables keep their values.
  for (qsizetype i = 0; i < ligne.size() && champ < 7; ++i) {
    if (ligne[i] != u'/')
      continue;
    const QString texte = ligne.mid(début, i - début);
    début = i + 1;
    switch (++champ) {
    case 1: e.ModeTravail = e.ModeTravailClasse = valeur(texte); break;
    case 2: e.RévImposée = texte; break;
    case 3: e.ImpressionPermise = valeur(texte); break;
    case 4: e.RefaireInterdit = valeur(texte); break;
    case 5: e.RAZRévFaites = valeur(texte); break;
    case 6: e.PremièrePartie = valeur(texte); break;
    case 7: e.DernièrePartie = valeur(texte); break;
    }
  }
}

void ChargeChoixProf() {
  try {
    état().LigneChoixProf = premierÉlément(dansLaClasse(QString::fromLatin1(kChoixProf)));
  } catch (const FileError&) {
    état().LigneChoixProf = QString::fromLatin1(kLigneParDéfaut);
  }
  ExtractionParam();
}

bool RelitChoixProf() {
  Etat& e = état();
  try {
    e.LigneChoixProf = premierÉlément(dansLaClasse(QString::fromLatin1(kChoixProf)));
  } catch (const FileError& err) {
    switch (err.kind()) {
    case FileErrorKind::NotFound:
      e.LigneChoixProf = QString::fromLatin1(kLigneParDéfaut);
      break;
    case FileErrorKind::PastEnd:
      erreur("Les paramètres enregistrés dans le fichier des choix de l'enseignant(e) "
             "de cette classe ne peuvent pas être utilisés.");
      // The read threw before its assignment, so LigneChoixProf and the variables drawn from it
      // still hold their earlier values.
      return false;
    case FileErrorKind::DiskNotReady:
      erreur("Le périphérique de stockage est inaccessible.\n\n"
             "Vérifiez les cables qui relient les ordinateurs.");
      return false;
    default:
      erreur("Chemin d'accès introuvable.");
      return false;
    }
  }
  ExtractionParam();
  // With no revision named the working mode falls back to 0, while ModeTravailClasse keeps the
  // number read from the line.
  if (e.RévImposée.isEmpty())
    e.ModeTravail = 0;
  return true;
}

QString TexteBandeau() {
  const Etat& e = état();
  if (e.ModeTravail != 1)
    return {};
  QString texte = QString::fromUtf8("Révision à faire : ") + e.RévImposée;
  if (e.PremièrePartie != 0 && e.DernièrePartie != 0)
    texte += QStringLiteral(" ( de ") + platform::numberText(e.PremièrePartie) +
             QString::fromUtf8(" à ") + platform::numberText(e.DernièrePartie) +
             QStringLiteral(" )");
  return texte + QStringLiteral(". Sauf pour les travaux personnalisés.");
}

void LitSystèmeRvt() {
  platform::TextFile f(QString::fromLatin1(kSystèmeRvt), platform::TextFile::Mode::Input);
  // The first item is read only to reach the second, which is the one kept.
  f.readItem();
  état().RévImposéeNo = valeur(f.readItem());
}

} // namespace revision
