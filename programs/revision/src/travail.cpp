/*
 * Resets the pupil's state, reads the resume record, refuses a revision already done and branches
 * on the work mode. The steps share their results through état(): the record gives RévReprise and
 * NoReprise, from which the mode's function sets RévEnCours and NoPartie before it hands over to
 * the sequencer. ReprendFiche restores sheet and score on a resume and reports through
 * RepriseRatée, which its callers test. A failed read shows a box and names no next screen.
 */
#include "travail.h"

#include "choixprof.h"
#include "etat.h"
#include "fiche.h"
#include "resultat.h"
#include "revisio2.h"
#include "routines.h"

#include "common/ecrans.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::MsgBox;

const QChar kEspaceInsécable(0xA0);

void erreur(const QString& texte) { MsgBox(texte, platform::vbCritical); }

// The revision cannot be read: the pupil is told and the title screen stays.
bool charge() {
  try {
    ChargeRévision();
    return true;
  } catch (const FileError&) {
    MsgBox(QString::fromUtf8("Impossible de lire la révision < ") + état().RévEnCours +
               QStringLiteral(" >."),
           platform::vbCritical, QStringLiteral("ERREUR"));
    return false;
  }
}

void enregistrementEndommagé() {
  MsgBox(QStringLiteral("Impossible de continuer."), platform::vbCritical,
         QStringLiteral("ERREUR DANS L'ENREGISTREMENT DES RESULTATS"));
}

enum class Reprise { Aucune, Lue, Endommagée };

// The resume record, created empty when the pupil has none.
Reprise litReprise() {
  Etat& e = état();
  const QString chemin = dansLaClasse(e.NomElv + QStringLiteral(".rex"));
  QString ligne;
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    if (f.eof())
      return Reprise::Aucune;
    ligne = f.readItem();
  } catch (const FileError& err) {
    // Errors other than a missing file go up to DébutTravail, which shows its own box for them.
    if (err.kind() != FileErrorKind::NotFound)
      throw;
    platform::FileLock verrou(chemin, true);
    return Reprise::Aucune;
  }
  // The name starts after a seven-letter prefix and ends at the first slash: "encoursVerbes/3" has
  // its slash at 13, so the name is "Verbes" and the number 3.
  const qsizetype barre = ligne.indexOf(u'/', 7);
  const QString préfixe = ligne.left(7);
  if (barre < 0 || (préfixe != QLatin1String("personn") && préfixe != QLatin1String("encours")))
    return Reprise::Endommagée;
  e.RévReprise = ligne.mid(7, barre - 7);
  e.NoReprise = int16_t(ligne.mid(barre + 1).trimmed().toInt());
  e.RepriseExiste = 1;
  if (préfixe == QLatin1String("personn")) {
    // A personalised record overrides the class's mode for this pupil.
    e.TravailPerso = 1;
    e.ModeTravail = 2;
  }
  return Reprise::Lue;
}

void versAiguille() {
  common::ensuite([] { passeLaMain(Suite::Aiguille); });
}

void travailLibre() {
  Etat& e = état();
  if (e.RepriseExiste != 1) {
    ChoisitRévision();
    return;
  }
  const int réponse = MsgBox(
      QStringLiteral("Tu as commencé < ") + e.RévReprise +
          QStringLiteral(" >.\n\nVeux-tu la continuer?\n\n"
                         "Si tu cliques sur < NON >, tu pourras en choisir une autre."),
      platform::vbYesNoCancel | platform::vbInformation,
      QString::fromUtf8("Il y a une révision en cours."));
  // Cancel matches neither branch: nothing is loaded and no screen follows.
  if (réponse == platform::vbYes) {
    e.RévEnCours = e.RévReprise;
    if (!charge())
      return;
    // NoPartie is set one below the recorded number: 4 gives 3.
    e.NoPartie = int16_t(e.NoReprise - 1);
    ReprendFiche();
    if (e.RepriseRatée != 1)
      versAiguille();
  } else if (réponse == platform::vbNo) {
    e.RepriseExiste = 0;
    ChoisitRévision();
  }
}

void travailImposé() {
  Etat& e = état();
  e.RévEnCours = e.RévImposée;
  // The record counts here when it names the imposed revision; otherwise the work starts afresh at
  // PremièrePartie.
  if (e.RévImposée != e.RévReprise) {
    e.FicheTravail += LigneRévision(e.RévEnCours);
    if (!charge())
      return;
    // A last part of 0 stands for the end of the revision, so it is filled in from NbParties once
    // the revision is loaded.
    if (e.DernièrePartie == 0)
      e.DernièrePartie = e.NbParties;
    // With a first part of 0 the subtraction would give -1, so NoPartie is left alone.
    if (e.PremièrePartie != 0)
      e.NoPartie = int16_t(e.PremièrePartie - 1);
  } else {
    e.NoPartie = int16_t(e.RepriseExiste == 1 ? e.NoReprise - 1 : e.PremièrePartie - 1);
    if (!charge())
      return;
    ReprendFiche();
    if (e.RepriseRatée == 1)
      return;
    if (e.DernièrePartie == 0)
      e.DernièrePartie = e.NbParties;
  }
  versAiguille();
}

void travailPersonnalisé() {
  Etat& e = état();
  // A no-break space in the name means several revisions. They are merged first, because
  // FusionneRévisions splits RévReprise; then the names are kept aside and RévReprise takes the
  // merged name, which ReprendFiche looks for in the log.
  if (e.RévReprise.contains(kEspaceInsécable)) {
    try {
      FusionneRévisions();
    } catch (const FileError&) {
      MsgBox(QString::fromUtf8("Impossible de lire les révisions de ton travail personnalisé."),
             platform::vbCritical, QStringLiteral("ERREUR"));
      return;
    }
    e.NomsTravailPerso = e.RévReprise;
    e.RévReprise = QString::fromUtf8(kRévFusionnées);
  }
  e.RévEnCours = e.RévReprise;
  e.DernièrePartie = 2000;
  // Number 1 opens a new sheet with the revision's line; another number resumes and takes the
  // sheet from the log.
  if (e.NoReprise == 1) {
    e.NoPartie = 0;
    e.FicheTravail += LigneRévision(e.RévEnCours);
    if (!charge())
      return;
  } else {
    e.NoPartie = int16_t(e.NoReprise - 1);
    if (!charge())
      return;
    ReprendFiche();
    if (e.RepriseRatée == 1)
      return;
  }
  versAiguille();
}

} // namespace

void DébutTravail() {
  Etat& e = état();
  e.NoPartie = 0;
  e.BonnesRépEx = e.NbRépEx = e.BonnesRépRév = e.NbRépRév = 0;
  e.LibelléScore.clear();
  e.TravailPerso = 0;
  e.RepriseExiste = 0;
  e.RévReprise.clear();
  e.NoReprise = 0;
  e.RévisionFusionnée.reset();
  // Mode 2 may come from an earlier personalised record, so the class's mode is put back before
  // the next record is read.
  if (e.ModeTravail == 2)
    e.ModeTravail = e.ModeTravailClasse;

  try {
    if (litReprise() == Reprise::Endommagée) {
      enregistrementEndommagé();
      return;
    }
    LitSection();
  } catch (const FileError&) {
    MsgBox(QString::fromUtf8("Impossible de lire les résultats de ") + e.NomElv +
               QStringLiteral("."),
           platform::vbCritical, QStringLiteral("ERREUR"));
    return;
  }

  e.DéjàFaite = 0;
  ExtraitRévFaites();
  if (e.DéjàFaite == 1) {
    MsgBox(QString::fromUtf8("Tu as déjà fait cette révision et tu ne peux pas la refaire."),
           platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  e.TravailCommencé = 0;
  // The heading must be in place before the mode functions run: they append to the sheet, or
  // ReprendFiche replaces it whole.
  e.FicheTravail = PièceEnTête(e.NomElv);
  switch (e.ModeTravail) {
  case 0: travailLibre(); break;
  case 1: travailImposé(); break;
  case 2: travailPersonnalisé(); break;
  default: break;
  }
}

void ReprendFiche() {
  Etat& e = état();
  e.RepriseRatée = 0;
  QString dernière;
  try {
    platform::TextFile f(dansLaClasse(e.NomElv + QStringLiteral(".rrp")),
                         platform::TextFile::Mode::Input);
    while (!f.eof())
      dernière = f.readLine();
  } catch (const FileError&) {
  }
  // A missing log leaves the line empty, just as an empty log does.
  if (dernière.isEmpty()) {
    erreur(QString::fromUtf8("Impossible de trouver les résultats de ") + e.NomElv +
           QStringLiteral("."));
    e.RepriseRatée = 1;
    return;
  }
  const QString livre = QString::fromUtf8("£");
  // The score lies between the second and third pound signs, the earlier pieces between the third
  // and the stop mark. A sign that is not found gives -1, which carries through to arrêt and ends
  // in the failure box.
  const qsizetype deuxième = dernière.indexOf(livre, dernière.indexOf(livre) + 1);
  const qsizetype troisième = deuxième < 0 ? -1 : dernière.indexOf(livre, deuxième + 1);
  const qsizetype arrêt =
      troisième < 0 ? -1 : dernière.indexOf(QString::fromUtf8(kMarqueArrêt), troisième + 1);
  if (!dernière.contains(e.RévReprise) || arrêt < 0) {
    erreur(QString::fromUtf8("Impossible de trouver les résultats de la révision en cours."));
    e.RepriseRatée = 1;
    return;
  }
  const QString score = dernière.mid(deuxième + 1, troisième - deuxième - 1);
  const QString ancien = dernière.mid(troisième + 1, arrêt - troisième - 1);
  // The score field is filled with X again, as the score itself goes into the counters. The old
  // pieces are copied without the stop mark, and the resume piece takes its place.
  e.FicheTravail = PièceEnTête(e.NomElv) + QStringLiteral("2   ZARURORA : ") + e.RévReprise +
                   QString::fromUtf8("£XXXXXXXXXXXXXXX£") + LigneTirets() + livre + ancien +
                   QString::fromUtf8(kPièceReprise);
  const qsizetype barre = score.indexOf(u'/');
  const qsizetype x = score.indexOf(u'X');
  // "7/10XXX" has its slash at 1 and its first X at 4, which gives 7 and 10.
  if (barre >= 0 && x >= 0) {
    e.BonnesRépRév = valeur(score.left(barre));
    e.NbRépRév = valeur(score.mid(barre + 1, x - barre - 1));
  } else {
    e.BonnesRépRév = e.NbRépRév = 0;
  }
}

void FusionneRévisions() {
  Etat& e = état();
  QStringList lignes;
  for (const QString& nom : e.RévReprise.split(kEspaceInsécable))
    lignes += LitRévision(nom);
  // Assigned once every revision has been read, so a throw on the way leaves no partial merge.
  e.RévisionFusionnée = lignes;
}

} // namespace revision
