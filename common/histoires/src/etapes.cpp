// The component's own start and end of both games, as a playing program
// gives them: the board or the crossing screen laid out, the game played,
// then the results, the progress mark and the class records.
#include "histoires/phtx.h"

#include "common/scaling.h"
#include "items/histoires.h"
#include "platform/appearance.h"
#include "platform/files.h"

#include <algorithm>

namespace histoires {

using platform::u;

namespace {

QString ligneRecord(int16_t points, int16_t record) {
  return QStringLiteral("Tes points :") + platform::numberText(points) + QStringLiteral("   Record :") +
         platform::numberText(record);
}

void sauveRecords(PhTx& f) {
  try {
    SauveRecords(f.élève.dossierClasse, f.élève.nom, f.records);
  } catch (const platform::FileError&) {
    // The records are a game's bonus: the pupil's progress is saved apart.
  }
}

} // namespace

// ---- the reconstruction ------------------------------------------------------

void DémarreReconstruction(PhTx& f) {
  f.fraChoixTx.setVisible(false);
  f.fraJeuTx.Move(0, 0, f.ScaleWidth(), f.ScaleHeight());
  f.fraJeuTx.setEnabled(true);
  f.fraJeuTx.setVisible(true);
  f.fraJeuTx.ZOrder(0);
  f.fraCrédits.Move(0, 360, 375, f.ScaleHeight() - 360 - f.fraBoutons.Height() - 240);
  f.fraBoutons.Move(600, f.ScaleHeight() - f.fraBoutons.Height() - 120, f.ScaleWidth() - 720);
  f.lblRecPhtx.setLeft(f.fraBoutons.Width() - f.lblRecPhtx.Width() - 120);
  f.lblRecPhtx.setCaption(f.étapes.ligneRecord ? f.étapes.ligneRecord(f)
                                               : ligneRecord(f.records.PointsTx, f.records.RecClasseTx));
  f.imaRetTx.Move(f.ScaleWidth() - 600, 360);
  f.imaRetTx.setVisible(true);
  f.jeuFini = false;
  const Découpage lexique = DécoupePh(f.texte.TexteLexique);
  f.MotsLexique = lexique.MotsTexte;
  f.mots = DécoupePh(f.texte.TexteJeu);
  f.LégendeMots();
  f.PlaceMotsEnTexte();
  f.CréeCases();
  f.DisperseMots();
  f.HautCrédit = std::floor(f.fraCrédits.Height() / kNbCrédits);
  f.lblCrédits(0).Move(0, f.fraCrédits.Height() - f.HautCrédit, 375, f.HautCrédit);
  for (int j = 1; j <= std::min<int>(f.NbDéjàTrouvés, f.mots.NbMotsTexte); ++j)
    f.montreCase(j);
  f.AffCrédits();
}

namespace {

void finReconstruction(PhTx& f) {
  f.fraJeuTx.setVisible(false);
  QString message;
  QChar marque;
  if (f.FinRaison == 3) {
    marque = items::histoires::kTerminé;
    const int16_t points = std::max<int16_t>(0, f.param.CréditsTx);
    f.records.PointsTx = int16_t(f.records.PointsTx + points);
    f.records.RecClasseTx = std::max(f.records.RecClasseTx, f.records.PointsTx);
    sauveRecords(f);
    message = u("Bravo ! Tu as reconstruit tout le texte.\n\nTu gagnes") + platform::numberText(points) +
              u(" points.");
  } else {
    // The first boxes found one after the other are kept for next time.
    int gardés = 0;
    while (gardés < f.mots.NbMotsTexte && f.caseMontrée(gardés + 1))
      ++gardés;
    marque = items::histoires::marqueMotsGardés(gardés);
    message = f.FinRaison == 2 ? u("Tu as épuisé tes crédits.\n\nTu pourras reprendre ce texte plus tard.")
                               : u("Tu as arrêté le jeu.\n\nTu pourras reprendre ce texte plus tard.");
  }
  items::histoires::écritMarque(f.Avancement, f.NumTexte, marque);
  f.SauveRésult();
  f.montreRésultats(message);
}

// ---- the crossing ----------------------------------------------------------------

// The words of the text line after line from the top left, a word that
// would pass the green arrow's column starting the next line; gives the
// bottom of the last line.
double placeMotsTrav(PhTx& f, int nbMots) {
  const double gauche = 600, droite = f.imaSuiteTrav.Left() - 120;
  double x = gauche, y = 480, bas = y;
  for (int i = 1; i <= nbMots; ++i) {
    platform::Label& l = f.lblMotTrav(i);
    if (x + l.Width() > droite && x > gauche) {
      x = gauche;
      y += l.Height();
    }
    l.Move(x, y);
    x += l.Width();
    bas = y + l.Height();
  }
  return bas;
}

void démarreTraversée(PhTx& f) {
  f.fraChoixTx.setVisible(false);
  f.AffTrav();
  f.PosePlacesTrav();
  f.lblRecTrav.setCaption(ligneRecord(f.records.PointsTrav, f.records.RecClasseTrav));
  const Découpage d = DécoupePh(f.texte.TexteJeu);
  f.mots = d;
  f.LégendeMots();
  f.NbMotsTexteTrav = d.NbMotsTexte;
  for (int i = 1; i <= d.NbMotsTexte; ++i) {
    platform::Label& l = f.lblMotTrav(i);
    l.setForeColor(QColor(255, 255, 255));
    l.setBackColor(QColor(64, 0, 64));
    l.setVisible(true);
  }
  // The text stays above the river: 2 points smaller while it reaches it,
  // but never under a size a child reads.
  constexpr double kPlusPetiteTaille = 8;
  double taille = d.NbMotsTexte > 0 ? f.lblMotTrav(1).FontSize() : 0;
  while (placeMotsTrav(f, d.NbMotsTexte) > f.lineH.Y1() && taille - 2 >= kPlusPetiteTaille) {
    taille -= 2;
    for (int i = 1; i <= d.NbMotsTexte; ++i)
      f.lblMotTrav(i).setFontSize(taille);
  }
  f.PhaseTrav = 0;
  f.imaSuiteTrav.setVisible(true);
  f.imaRetTrav.setVisible(true);
  f.imaRetTrav.setEnabled(true);
  f.fraBoutonsTrav.setEnabled(true);
  if (f.param.EffaceTrav == 1)
    f.suiteTrav();
}

void finTraversée(PhTx& f) {
  f.Timer1.setEnabled(false);
  f.ArrêtVague = 1;
  QString message;
  if (f.FinRaison == 2) {
    const int16_t points = std::max<int16_t>(0, f.param.DuréeTrav);
    f.records.PointsTrav = int16_t(f.records.PointsTrav + points);
    f.records.RecClasseTrav = std::max(f.records.RecClasseTrav, f.records.PointsTrav);
    sauveRecords(f);
    items::histoires::écritMarque(f.Avancement, f.NumTexte, items::histoires::kTerminé);
    f.SauveRésult();
    message = u("Bravo ! Tu as retrouvé tous les mots.\n\nTu gagnes") + platform::numberText(points) + u(" points.");
  } else if (f.FinRaison == 3) {
    items::histoires::écritMarque(f.Avancement, f.NumTexte, items::histoires::kARefaire);
    f.SauveRésult();
    message = u("Le temps est épuisé.\n\nTu pourras refaire ce texte.");
  } else {
    message = u("Tu as arrêté le jeu.");
  }
  f.montreRésultats(message);
}

} // namespace

ÉtapesJeu étapesParDéfaut() {
  ÉtapesJeu é;
  é.départ = [](PhTx& f) {
    if (f.JeuChoisi == kJeuReconstruction)
      DémarreReconstruction(f);
    else
      démarreTraversée(f);
  };
  é.finJeu = [](PhTx& f) {
    if (f.JeuChoisi == kJeuReconstruction)
      finReconstruction(f);
    else
      finTraversée(f);
  };
  return é;
}

} // namespace histoires
