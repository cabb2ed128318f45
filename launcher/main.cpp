// The launcher vantelo: the suite's entry point. It runs once: a second
// start hands over to the running copy and ends.
#include "admin/admin.h"
#include "depart0.h"
#include "depart1.h"
#include "depart2.h"
#include "results/ouverture.h"
#include "unecopie.h"

#include "common/programme.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  return common::démarre(argc, argv, {
      .nom = QStringLiteral("Vantelo"),
      .copieUnique = QString::fromLatin1(vantelo::kNomCopie),
      .passeLaMain = &vantelo::AutreCopieActivée,
      .appelé = &vantelo::ReçoitTouche,
      .prépare = [] {
        vantelo::module().DossierLanceur = platform::suiteFolder();
        vantelo::InscritPagesÉlève();
        vantelo::InscritPagesRésultats();
        vantelo::admin::enregistrePagesAdmin();
      },
      .formulaireDépart = [] { return std::make_unique<vantelo::depart1>(); },
  });
}
