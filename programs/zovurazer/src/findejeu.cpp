#include "findejeu.h"

#include "histoires/phtx.h"
#include "items/histoires.h"

#include "common/scaling.h"
#include "platform/files.h"

namespace zovurazer {
namespace {

QString pluriel(const QString& mot, int n) { return mot + (n <= 1 ? QStringLiteral(".") : QStringLiteral("s.")); }

// The points the win brings, against the class record, which a beaten
// record takes.
QString victoire(histoires::PhTx& f) {
  histoires::Records& r = f.records;
  const int16_t restant = std::max<int16_t>(0, f.param.DuréeTrav);
  r.PointsTrav = int16_t(r.PointsTrav + restant);
  QString m = QStringLiteral("Tu as trouvé tous les mots dans le temps prévu.\n\nBravo!\n\nIl te restait ") +
              pluriel(platform::numberText(restant) + QStringLiteral(" seconde"), restant) + u'\n' +
              QStringLiteral("Tu as donc maintenant ") +
              pluriel(platform::numberText(r.PointsTrav) + QStringLiteral(" point"), r.PointsTrav) +
              QStringLiteral("\n\n");
  if (r.PointsTrav < r.RecClasseTrav)
    m += QStringLiteral("Tu n'as pas battu le record qui est de ") + platform::numberText(r.RecClasseTrav) + u'.';
  else if (r.PointsTrav == r.RecClasseTrav)
    m += QStringLiteral("Tu as égalé le record : pas mal!");
  else {
    m += QStringLiteral("Tu as battu le record qui était de ") + platform::numberText(r.RecClasseTrav) +
         QStringLiteral(".\nUn grand bravo!");
    r.RecClasseTrav = r.PointsTrav;
  }
  try {
    histoires::SauveRecords(f.élève.dossierClasse, f.élève.nom, r);
  } catch (const platform::FileError&) {
    // The records are the game's bonus: the pupil's progress is saved apart.
  }
  return m;
}

// The results frame as this game lays it out: room for the eleven lines of
// a won game, the exit picture at the bottom right, the frame sized to it.
void disposeRésultats(histoires::PhTx& f) {
  const double rx = common::RapportX, ry = common::RapportY;
  f.lblRésults.Move(240 * rx, 480 * ry, 5535 * rx, 3015 * ry);
  f.imaSortieRésults.Move(5760 * rx, 3600 * ry);
  f.fraRésults.setHeight(2 * f.imaSortieRésults.Height() + f.imaSortieRésults.Top());
  f.fraRésults.setWidth(2 * f.imaSortieRésults.Width() + f.imaSortieRésults.Left());
  f.fraRésults.setTop(1500);
}

} // namespace

QString AffRésultats(histoires::PhTx& f) {
  f.Timer1.setEnabled(false);
  f.ArrêtVague = 1;
  QString message = QStringLiteral("Texte : ") + f.TitreTexte + QStringLiteral(" - ") + f.NiveauChoisi +
                    QStringLiteral("\n\n");
  char16_t état = items::histoires::kCommencé;
  if (f.FinRaison == 2) {
    état = items::histoires::kTerminé;
    message += victoire(f);
  } else if (f.FinRaison == 3) {
    état = items::histoires::kARefaire;
    message += QStringLiteral("Tu n'as pas eu le temps de trouver tous les mots.\n\nSans doute la prochaine fois.");
  } else {
    message += QStringLiteral("Tu as arrêté la <Zovurazer> sans atteindre le port.");
  }
  items::histoires::écritMarque(f.Avancement, f.NumTexte, état);
  f.SauveRésult();
  disposeRésultats(f);
  f.montreRésultats(message);
  f.fraRésults.setCaption(QStringLiteral("Résultats de la <Zovurazer>"));
  return message;
}

} // namespace zovurazer
