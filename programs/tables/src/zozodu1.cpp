/*
 * Sets up the start form and carries the pupil's session between it and the course through the
 * shared record état(). Preparing the class fills in its path, name and imposed stage; opening the
 * course packs these choices with the results path and progress string into a HôteCours. When the
 * course closes, its progress string goes back into état(), so the class must be prepared before
 * the course opens.
 */
#include "zozodu1.h"

#include "choixprof.h"
#include "etat.h"
#include "infos.h"
#include "pourenseignant.h"
#include "zozodu.h"

#include "items/zozodu.h"

#include "common/ecrans.h"
#include "common/textroutines.h"

#include "platform/appearance.h"

namespace tables {
namespace {

const QColor kRougeSombre = platform::RGB(128, 0, 0);

// Designated initialisers must keep the order in which ModèleDépart declares its fields.
common::ModèleDépart modèle() {
  return {.titre = QStringLiteral("Duzaze  de  multiplication/division"),
          .version = QStringLiteral("Vantelo") + QChar(10) + QStringLiteral("Version du 5 octobre 2011"),
          .sujets = {},
          .identité = {.key = QString::fromLatin1(items::zozodu::kClé),
                       .defaultItem = items::zozodu::parDéfaut(),
                       .clearsClipboard = true,
                       .hasTeacherArea = true,
                       .findsSectionAtStart = false,
                       .scaling = {}},
          .tailleTitre = 36,
          .titreGras = true,
          // At 36 points the title takes two lines of the design width.
          .hauteurTitre = 1695,
          .titre2Italique = false,
          .salutGras = true,
          .fondConfirme = kRougeSombre,
          .encreConfirme = platform::vbYellow,
          .fondCode = kRougeSombre,
          .nomForme = QStringLiteral("Zozodu1"),
          .versionSousLaSuite = false};
}

} // namespace

Zozodu1::Zozodu1() : common::DépartNouveau(état().départ, modèle()) {}

// Once the start record has passed the start check (or for the class of a
// settings record): the class's choices, written back when missing, and the
// stage line they give.
void Zozodu1::prépareLaClasse(const QString& cheminClasse) {
  Etat& e = état();
  e.CheminClasse = cheminClasse;
  e.ClasseActive = common::NomClasse(cheminClasse);
  const ChoixEtape choix = ChargeChoixProf(cheminClasse);
  e.EtapeImposée = choix.EtapeImposée;
  e.NoEtapeImposée = choix.NoEtapeImposée;
  e.NomEtapeImposée = choix.NomEtapeImposée;
  // Only 0 and 1 have a text: a value of 2 would blank the line, and ouvreTravail would pass it on
  // as not imposed, since it tests for 1.
  if (e.EtapeImposée == 0)
    lblTitre2.setCaption(QStringLiteral("Progression normale"));
  else if (e.EtapeImposée == 1)
    lblTitre2.setCaption(QString::fromUtf8("L'étape < ") + e.NomEtapeImposée + QString::fromUtf8(" > est imposée."));
  else
    lblTitre2.setCaption(QString());
}

// ModeParamètres is set on direct access only; otherwise it keeps its earlier value.
void Zozodu1::ouvreEnseignant() {
  if (accèsDirect())
    état().ModeParamètres = 1;
  common::ensuite([this] {
    PourEnseignant area(*this);
    area.ShowModal();
  });
  common::enchaîne();
}

void Zozodu1::ouvreTravail() {
  if (!départ().openSection())
    return;
  const Etat& e = état();
  HôteCours hôte{e.départ.resultsPath, e.départ.ChaîneProgrès, e.EtapeImposée == 1, e.DéverrouZozodu == 1};
  // hôte is captured by value because the local one ends with this method.
  common::ensuite([hôte] {
    Zozodu cours(hôte);
    cours.ShowModal();
    // The next visit reads what this one saved.
    état().départ.ChaîneProgrès = cours.ChaîneProgrès();
  });
  common::enchaîne();
}

void Zozodu1::montreInfos(int sujet) {
  // Infos receives no argument, so the subject is stored before the form is built.
  état().ChoixInfos = int16_t(sujet);
  Infos infos;
  infos.ShowModal();
}

} // namespace tables
