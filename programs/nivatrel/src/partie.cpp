#include "partie.h"

#include "choixprof.h"
#include "etat.h"

#include "histoires/textes.h"
#include "items/histoires.h"

#include "common/fondicones.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"

#include <algorithm>

namespace nivatrel {

using histoires::PhTx;
using platform::numberText;

namespace {

// The help picture: how a tile is dragged onto its box.
constexpr common::SheetCell kImageAide{14115, 0, 3570, 4920};
constexpr char kPlancheAide[] = "imagesB.pdn";

QString pluriel(const QString& mot, int n) { return mot + (n < 2 ? QStringLiteral(".") : QStringLiteral("s.")); }

QString texteEntier() { return QStringLiteral("Voici le texte entier. Lis-le bien avant de le reconstruire."); }

// Once the text is loaded: the whole text to read when it (or the teacher)
// asks for it, else the board at once. An imposed text waits for the arrow.
void présentation(PhTx& f) {
  const bool imposé = f.étapes.imposé.mode == 2;
  // A title the file no longer holds plays nothing: the list again.
  if (!f.texteChargé && !imposé) {
    f.lstNivTx.setVisible(f.étapes.imposé.mode == 0);
    f.lstChoixTx.setVisible(true);
    return;
  }
  f.lblChoixTx.setHeight(f.imaRetChoixTx.Top() - f.lblChoixTx.Top());
  const bool entier = imposé ? état().choix.TxEntier != 0 : f.param.TexteAvantTx != 0;
  if (entier) {
    f.lblChoixTx.setCaption(QStringLiteral("\n") + f.texte.TexteJeu);
    f.fraChoixTx.setCaption(texteEntier());
    f.ImaPolice.setVisible(f.texteChargé);
    f.imaRetChoixTx.ZOrder(0);
  } else if (imposé) {
    f.lblChoixTx.setCaption(QStringLiteral("Tu vas faire < ") + f.TitreTexte + QStringLiteral(" >."));
  }
  f.lstNivTx.setVisible(false);
  f.lstChoixTx.setVisible(false);
  f.imaSuitePrésentation.setTop(f.imaRetChoixTx.Top());
  f.ImaPolice.setTop(f.imaRetChoixTx.Top());
  f.imaSuitePrésentation.setVisible(f.texteChargé);
  if (!entier && !imposé && f.texteChargé && f.étapes.départ)
    f.étapes.départ(f);
}

QString barre(const PhTx& f) {
  return f.élève.nom + QStringLiteral("  -  Texte à reconstruire : ") + f.TitreTexte + QStringLiteral("   ") +
         f.NiveauChoisi;
}

QString ligneRecord(const PhTx& f) {
  const ChoixNvt& c = état().choix;
  return QStringLiteral("Tous tes points            : ") + numberText(TotalPoints(f.Avancement, c.SérieRecord)) +
         u'\n' + QStringLiteral("Record de <Reconstruction> : ") + numberText(c.RecordClasse);
}

// The board, the pupil's points and the class record; a continued text
// keeps its first words and the credits of the share still to find.
void départ(PhTx& f) {
  f.fraBoutons.setCaption(barre(f));
  histoires::DémarreReconstruction(f);
  if (f.jeuFini)
    return;
  const int nbMots = f.mots.NbMotsTexte;
  if (f.NbDéjàTrouvés > 0 && nbMots > 0) {
    f.param.CréditsTx = int16_t((nbMots - f.NbMotsTrouvés) * f.param.CréditsTx / nbMots);
    f.NbDéjàTrouvés = 0;
    f.AffCrédits();
  }
  f.fraBoutons.setCaption(barre(f) + QString(50, u' ') + QStringLiteral("Nombre de mots trouvés : ") +
                          numberText(f.NbMotsTrouvés) + QStringLiteral(" / ") + numberText(nbMots));
}

void aide(PhTx& f, int sujet) {
  if (sujet != 1) {
    QString t = PhTx::texteAide(sujet);
    if (sujet == 0)
      t += QStringLiteral("\n\nUn texte commencé un jour peut être continué plus tard.");
    f.lblModeEmploi.setCaption(t);
    return;
  }
  f.lblModeEmploi.setCaption(QStringLiteral("\nCOMMENT FAIRE?\nIl suffit de cliquer sur un mot coloré et de le faire "
                                            "glisser jusqu'au rectangle vide où il doit être. Attention de bien "
                                            "positionner la souris."));
  const QImage planche = common::planche(QString::fromLatin1(kPlancheAide));
  if (planche.isNull())
    return;   // without its sheet the help is the text alone
  // At half its size in the bottom right corner of the text: whole, it
  // would cover the topics or the text of the panel.
  const double l = kImageAide.width / 2 * common::RapportX, h = kImageAide.height / 2 * common::RapportY;
  f.picAide.Move(f.fraModeEmploi.Width() - l - 100 * common::RapportX, f.fraModeEmploi.Height() - h - 50 * common::RapportY,
                 l, h);
  f.picAide.AutoRedraw = true;
  f.picAide.Cls();
  f.picAide.PaintPicture(planche, 0, 0, l, h, kImageAide.x, kImageAide.y, kImageAide.width, kImageAide.height);
  f.picAide.setVisible(true);
  f.picAide.ZOrder(0);
}

// The words are counted with their sign blank: "les  12 premiers mots".
QString questionContinuer(const PhTx& f) {
  const int n = f.NbDéjàTrouvés;
  return QStringLiteral("\n\nTu as déjà trouvé ") +
         (n == 1 ? QStringLiteral("le premier mot")
                 : QStringLiteral("les ") + numberText(n) + QStringLiteral(" premiers mots")) +
         QStringLiteral(". Veux-tu continuer?");
}

int motsGardés(const PhTx& f) {
  int n = 0;
  while (n < f.mots.NbMotsTexte && f.caseMontrée(n + 1))
    ++n;
  return n;
}

QString motsTrouvés(int n) {
  if (n == 1)
    return QStringLiteral("Tu as trouvé le premier mot.\nIl sera enregistré.\n\nTu pourras reprendre ce texte.\n"
                          "Ce mot sera affiché.");
  return QStringLiteral("Tu as trouvé les ") + numberText(n) +
         QStringLiteral(" premiers mots.\nIls sont enregistrés.\n\nTu pourras reprendre ce texte.\nCes ") +
         numberText(n) + QStringLiteral(" mots seront affichés.");
}

// The whole text found: the credits left become points, against the class
// record as it was read for this text.
QString victoire(PhTx& f, int16_t& total) {
  ChoixNvt& c = état().choix;
  const int16_t restant = std::max<int16_t>(0, f.param.CréditsTx);
  total = int16_t(std::min(32767, total + restant));
  QString m = QStringLiteral("Tu as trouvé le texte entier.\n\nB R A V O !\n\nIl te restait ") +
              pluriel(numberText(restant) + QStringLiteral(" crédit"), restant) + u'\n' +
              QStringLiteral("Tu as donc maintenant ") + pluriel(numberText(total) + QStringLiteral(" point"), total) +
              QStringLiteral("\n\n");
  if (total < c.RecordClasse)
    return m + QStringLiteral("Tu n'as pas battu le record qui est de ") + numberText(c.RecordClasse) + u'.';
  if (total == c.RecordClasse)
    return m + QStringLiteral("Tu as égalé le record : pas mal!");
  m += QStringLiteral("Tu as battu le record qui était de ") + numberText(c.RecordClasse) +
       QStringLiteral(".\nUn grand bravo!");
  try {
    c.RecordClasse = SauveRecord(f.élève.dossierClasse, total, c.SérieRecord);
  } catch (const platform::FileError&) {
    // The record is the class's bonus: the pupil's points are saved apart.
    c.RecordClasse = total;
  }
  return m;
}

} // namespace

QString avancementNeuf() { return items::histoires::nouveauNivatrel(); }

// The results frame as designed for the longest message, its exit arrow
// below the text, the frame two arrows larger than the arrow's corner.
void placeRésultats(PhTx& f) {
  const double x = common::RapportX, y = common::RapportY;
  f.lblRésults.Move(240 * x, 480 * y, 5535 * x, 3015 * y);
  f.imaSortieRésults.Move(5760 * x, 3600 * y);
  f.fraRésults.setWidth(f.imaSortieRésults.Left() + 2 * f.imaSortieRésults.Width());
  f.fraRésults.setHeight(f.imaSortieRésults.Top() + 2 * f.imaSortieRésults.Height());
  f.fraRésults.setTop(1500 * y);
}

int16_t TotalPoints(const QString& item, const QString& série) {
  const items::histoires::PartNivatrel p = items::histoires::partNivatrel(item);
  return p.série == série ? p.points : 0;
}

void réglagesDuJeu(PhTx& f) {
  const ChoixNvt c = ChargeChoixProf(f.élève.dossierClasse);
  état().choix.RecordClasse = c.RecordClasse;
  état().choix.SérieRecord = c.SérieRecord;
  if (c.ParamPerso != 1)
    return;
  histoires::Paramètres& p = f.param;
  // A continued text keeps its own credits unless the teacher's are above 20.
  if (f.NbDéjàTrouvés == 0 || c.NCrédits > 20)
    p.CréditsTx = c.NCrédits;
  p.TempsLecture = c.TLecture;
  p.ValErreur = c.ValMFaux;
  p.Entre2Mots = c.Entre2M;
  p.TexteAvantTx = c.TxEntier;
  p.PasMots23 = c.PasMot;
  p.PasMots45 = c.PasMot2;
}

QString AffRésultats(PhTx& f) {
  const ChoixNvt& c = état().choix;
  int16_t total = TotalPoints(f.Avancement, c.SérieRecord);
  const int n = motsGardés(f);
  QChar marque = items::histoires::marqueMotsGardés(n);
  QString message = QStringLiteral("Texte : ") + f.TitreTexte + QStringLiteral(" - ") + f.NiveauChoisi +
                    QStringLiteral("\n\n");
  if (f.FinRaison == 3) {
    marque = items::histoires::kTerminé;
    message += victoire(f, total);
  } else {
    if (f.FinRaison == 2)
      message += QStringLiteral("Tu as épuisé tous tes crédits.\n\n");
    if (n == 0) {
      marque = items::histoires::kPasFait;
      message += f.FinRaison == 2
                     ? QStringLiteral("Le début du texte n'est pas fait.\n\nAucun mot ne sera donc enregistré.")
                     : QStringLiteral("Tu as quitté ce texte sans rien faire.");
    } else {
      message += motsTrouvés(n);
    }
  }
  items::histoires::écritMarque(f.Avancement, f.NumTexte, marque);
  items::histoires::écritPartNivatrel(f.Avancement, c.SérieRecord, total);
  f.SauveRésult();
  placeRésultats(f);
  f.montreRésultats(message);
  f.fraRésults.setCaption(QStringLiteral("Résultats de la <Reconstruction>"));
  return message;
}

histoires::ÉtapesJeu étapesNivatrel() {
  const ChoixNvt& c = état().choix;
  histoires::ÉtapesJeu é;
  é.légendesModes = {QStringLiteral("NIVATREL : choix du niveau et du titre"), QStringLiteral("NIVATREL : choix du titre"),
                     QStringLiteral("NIVATREL : texte imposé")};
  é.imposé = {c.ModeTrav, c.NivImposé, c.NoTxImposé, c.TxImposé};
  é.réglagesDuJeu = réglagesDuJeu;
  é.présentation = présentation;
  é.départ = départ;
  é.finJeu = [](PhTx& f) { AffRésultats(f); };
  é.avancementNeuf = avancementNeuf();
  é.recordsDeClasse = false;
  é.aideAuPremierFaux = true;
  é.pauseRéponseJuste = 0.05f;
  é.définitionEnDernier = true;
  é.chercheSurPremièreLigne = true;
  é.aide = aide;
  é.questionContinuer = questionContinuer;
  é.ligneRecord = ligneRecord;
  é.policesÀLÉchelle = 1;
  é.échelle = common::scaling::kSinglePrecision;
  return é;
}

} // namespace nivatrel
