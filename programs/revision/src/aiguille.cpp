/*
 * Runs a revision part by part on the shared state that état() returns. On load, EtatAiguille
 * leads to an announcement, a save or the leave choices. The announcement advances NoPartie and
 * keeps the kind of the part's line in typeExercice_, which the forward arrow turns into the next
 * screen before the form unloads. Past the last part, the work sheet gets its score and is filed,
 * and only then is the resume record erased. A stopped run writes the resume record first and
 * files the sheet after it. A file error on either path ends on the leave choices.
 */
#include "aiguille.h"

#include "associer.h"
#include "calcment.h"
#include "clavier.h"
#include "encadre.h"
#include "etat.h"
#include "fiche.h"
#include "fichierseleve.h"
#include "groupmot.h"
#include "images.h"
#include "lignes.h"
#include "naturmot.h"
#include "ordralph.h"
#include "orthusag.h"
#include "pecheauxmots.h"
#include "qplusrep.h"
#include "qtexte.h"
#include "remplacer.h"
#include "repqcm.h"
#include "resultat.h"
#include "routines.h"
#include "selectionner.h"
#include "tableau.h"
#include "termine.h"
#include "tri.h"

#include "common/ecrans.h"
#include "common/records.h"
#include "common/resultsfile.h"
#include "common/scaling.h"
#include "common/startform.h"

#include "platform/appearance.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

namespace revision {
namespace {

using platform::MsgBox;
using platform::QBColor;

constexpr int kBleuClair = 9, kRougeClair = 12;

// quoi is UTF-8 and opens the sentence, so it must be a feminine singular subject with its
// capital, such as "Ta fiche de travail", to agree with "enregistrée".
void pasEnregistré(const char* quoi) {
  MsgBox(QString::fromUtf8(quoi) +
             QString::fromUtf8(" n'a pas pu être enregistrée dans le dossier de la classe.\n\n"
                               "Préviens ton maître ou ta maîtresse."),
         platform::vbExclamation, QStringLiteral("ATTENTION"));
}

// The qualified call is needed: inside this unnamed namespace the plain name finds this
// two-argument helper, which hides the one-argument image() that yields the picture.
void image(platform::Image& ima, Image quelle) {
  ima.setStretch(true);
  ima.setPicture(revision::image(quelle));
}

void commande(platform::Label& l, const QString& texte, double haut) {
  l.Move(480, haut, 6240, 600);
  l.setCaption(texte);
  l.setAlignment(platform::vbCenter);
  l.setBackStyle(0);
  l.setForeColor(QBColor(kBleuClair));
  platform::setFont(l, QStringLiteral("Arial"), 14, true);
}

// A hint label: small, light yellow, hidden until the pointer comes.
void styleIndice(platform::Label& info) {
  info.setAutoSize(true);
  info.setVisible(false);
  info.setBackColor(QBColor(14));
  platform::setFont(info, QStringLiteral("Arial"), 9, true);
}

// The hint beside a picture button, and its border.
void indice(platform::Image& ima, platform::Label& info, const QString& texte, double gauche,
            double haut) {
  ima.setBorderStyle(1);
  info.setCaption(texte);
  info.Move(gauche, haut);
  info.setVisible(true);
}

} // namespace

// Reads the state that annonce() has just set, so it must run after NoPartie and LigneExercice are
// up to date; called earlier, it would describe the part before.
QString TexteAnnonce() {
  const Etat& e = état();
  static const char* const kTravail[] = {"Travail de ton choix",
                                         "Travail choisi par l'enseignant(e)",
                                         "Travail personnalisé"};
  // A mode outside 0 to 2 gives an empty heading instead of reading past the three-entry table.
  QString t = e.ModeTravail >= 0 && e.ModeTravail <= 2 ? QString::fromUtf8(kTravail[e.ModeTravail])
                                                       : QString();
  t += QStringLiteral("\n\n");
  t += e.NoPartie == 1 ? QStringLiteral("La révision que tu vas faire est : ")
                       : QString::fromUtf8("La révision que tu as commencée est : ");
  t += u'\n' + e.RévEnCours + QStringLiteral("\n\n");
  t += QStringLiteral("Elle contient ") + platform::numberText(e.NbParties) +
       QStringLiteral(" partie") + (e.NbParties > 1 ? QStringLiteral("s.") : QStringLiteral("."));
  // The stopping point is told only in mode 1 and when it cuts the revision short: with 5 parts
  // and DernièrePartie at 3 the line appears, at 5 or 0 it does not.
  if (e.ModeTravail == 1 && e.DernièrePartie != 0 && e.DernièrePartie < e.NbParties)
    t += QString::fromUtf8("\nMais tu t'arrêteras à la partie ") +
         platform::numberText(e.DernièrePartie) + u'.';
  t += QStringLiteral("\n\nTu vas faire la partie No ") + platform::numberText(e.NoPartie) + u'.';
  t += QStringLiteral("\n\nNom de l'exercice : < ") + NomDeLExercice(e.LigneExercice) +
       QStringLiteral(" >.");
  return t;
}

// The kind numbers must match those that TypeDeLigne() gives: a line of kind 5 leads to CalcMent.
// An unlisted kind names no next screen, so on false the caller must keep its form open.
bool ensuiteJoueur(int type) {
  switch (type) {
  case 1: common::ensuiteMontre<OrdrAlph>(); return true;
  case 2: common::ensuiteMontre<GroupMot>(); return true;
  case 3: common::ensuiteMontre<NaturMot>(); return true;
  case 4: common::ensuiteMontre<Termine>(); return true;
  case 5: common::ensuiteMontre<CalcMent>(); return true;
  case 6: common::ensuiteMontre<RépQCM>(); return true;
  case 7: common::ensuiteMontre<OrthUsag>(); return true;
  case 8: common::ensuiteMontre<Encadre>(); return true;
  case 9: common::ensuiteMontre<QPlusRép>(); return true;
  case 10: common::ensuiteMontre<PêcheAuxMots>(); return true;
  case 11: common::ensuiteMontre<Tri>(); return true;
  case 12: common::ensuiteMontre<Clavier>(); return true;
  case 13: common::ensuiteMontre<Remplacer>(); return true;
  case 14: common::ensuiteMontre<Associer>(); return true;
  case 15: common::ensuiteMontre<Sélectionner>(); return true;
  case 16: common::ensuiteMontre<Tableau>(); return true;
  case 17: common::ensuiteMontre<QTexte>(); return true;
  default: return false;
  }
}

Aiguille::Aiguille() : platform::Form(QStringLiteral("Aiguille")) {
  dessine();
  relieÉvénements();
}

void Aiguille::dessine() {
  setCaption(QStringLiteral("Aiguillage"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(255, 128, 0));

  // The four frames overlap on the form, so they start hidden; montreCadre() later shows one of
  // the first three, and pageDeFiche() lays the viewer over it.
  for (platform::Frame* f : {&fraSuite, &fraDeFin, &fraFinTrav, &fraVoir}) {
    f->setVisible(false);
    f->setBackColor(platform::RGB(255, 224, 160));
    platform::setFont(*f, QStringLiteral("Arial"), 12, true);
  }

  fraSuite.Move(1200, 600, 7200, 5400);
  lblSuite.Move(240, 360, 6720, 4080);
  lblSuite.setWordWrap(true);
  lblSuite.setAlignment(platform::vbCenter);
  lblSuite.setBackColor(QBColor(15));
  platform::setFont(lblSuite, QStringLiteral("Arial"), 12, true);
  imaRetour.Move(240, 4560, 600, 600);
  image(imaRetour, Image::Retour);
  imaSuite.Move(6360, 4560, 600, 600);
  image(imaSuite, Image::Suite);
  styleIndice(lblInfoFlèche);

  fraDeFin.setCaption(QString::fromUtf8("Révision terminée"));
  fraDeFin.Move(1800, 600, 6000, 3000);
  lblInfoFin.Move(240, 480, 5520, 1080);
  lblInfoFin.setAlignment(platform::vbCenter);
  lblInfoFin.setWordWrap(true);
  lblInfoFin.setBackStyle(0);
  platform::setFont(lblInfoFin, QStringLiteral("Arial"), 14, true);
  ImaVoirRés.Move(480, 1800, 720, 720);
  image(ImaVoirRés, Image::VoirRés);
  imaFin.Move(4800, 1800, 720, 720);
  image(imaFin, Image::Fin);
  styleIndice(lblInfoVoirRés);

  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  fraFinTrav.Move(1200, 600, 7200, 3600);
  commande(lblCmdAutrTxt, QStringLiteral("Continuer < Révisions >"), 600);
  commande(lblCmdAutrEx, QStringLiteral("Un exercice autre que < Révisions >"), 1560);
  commande(lblCmdStop, QStringLiteral("Arrêter et laisser la place à un autre"), 2520);

  fraVoir.setCaption(QStringLiteral("Fiche de résultats"));
  fraVoir.Move(0, 0, 9600, 7200);
  picFiche.Move(200, 300, 9200, 5900);
  picFiche.setBackColor(QBColor(15));
  picFiche.AutoRedraw = true;
  const double basVoir = 6480;
  ImaDébDoc.Move(240, basVoir, 480, 480);
  image(ImaDébDoc, Image::DébDoc);
  imaFinDoc.Move(960, basVoir, 480, 480);
  image(imaFinDoc, Image::FinDoc);
  imaImprime.Move(1680, basVoir, 480, 480);
  image(imaImprime, Image::Imprime);
  imaFermer.Move(2400, basVoir, 480, 480);
  image(imaFermer, Image::Fermer);
  cmdImprime.Move(4800, basVoir, 1400, 480);
  cmdImprime.setCaption(QStringLiteral("IMPRIMER"));
  cmdImprime.setVisible(false);
  cmdDébutDoc.Move(6300, basVoir, 1400, 480);
  cmdDébutDoc.setCaption(QStringLiteral("<<< DEBUT"));
  cmdDébutDoc.setVisible(false);
  cmdSuiteDoc.Move(7800, basVoir, 1400, 480);
  cmdSuiteDoc.setCaption(QStringLiteral("SUITE >>>"));
  cmdSuiteDoc.setVisible(false);
  styleIndice(lblInfRés);
}

void Aiguille::relieÉvénements() {
  imaSuite.Click = [this] { imaSuite_Click(); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaFin.Click = [this] { imaFin_Click(); };
  ImaVoirRés.Click = [this] { ImaVoirRés_Click(); };
  ImaDébDoc.Click = [this] { ImaDébDoc_Click(); };
  imaFinDoc.Click = [this] { imaFinDoc_Click(); };
  imaImprime.Click = [this] { imaImprime_Click(); };
  imaFermer.Click = [this] { imaFermer_Click(); };
  lblCmdAutrTxt.Click = [this] { lblCmdAutrTxt_Click(); };
  lblCmdAutrEx.Click = [this] { lblCmdAutrEx_Click(); };
  lblCmdStop.Click = [this] { lblCmdStop_Click(); };

  const auto sousLaFlèche = [this](platform::Image& flèche, const QString& texte) {
    indice(flèche, lblInfoFlèche, texte, flèche.Left(), flèche.Top() + flèche.Height());
  };
  imaSuite.MouseMove = [=, this](int, int, double, double) { sousLaFlèche(imaSuite, QStringLiteral("  Suite  ")); };
  imaRetour.MouseMove = [=, this](int, int, double, double) { sousLaFlèche(imaRetour, QStringLiteral(" Retour ")); };
  fraSuite.MouseMove = [this](int, int, double, double) {
    imaSuite.setBorderStyle(0);
    imaRetour.setBorderStyle(0);
    lblInfoFlèche.setVisible(false);
  };
  imaFin.MouseMove = [this](int, int, double, double) {
    indice(imaFin, lblInfoVoirRés, QStringLiteral("Suite"), imaFin.Left() - lblInfoVoirRés.Width(),
           imaFin.Top());
    // Placed a second time because the width passed above was read before the new caption was set.
    // The label is shared with the longer "Voir la fiche de travail" and sizes itself to its text,
    // so only now does its right edge meet the picture's left edge.
    lblInfoVoirRés.Move(imaFin.Left() - lblInfoVoirRés.Width());
  };
  ImaVoirRés.MouseMove = [this](int, int, double, double) {
    indice(ImaVoirRés, lblInfoVoirRés, QStringLiteral("Voir la fiche de travail"),
           ImaVoirRés.Left() + ImaVoirRés.Width(), ImaVoirRés.Top());
  };
  fraDeFin.MouseMove = [this](int, int, double, double) {
    imaFin.setBorderStyle(0);
    ImaVoirRés.setBorderStyle(0);
    lblInfoVoirRés.setVisible(false);
  };
  for (platform::Label* l : {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop})
    l->MouseMove = [l](int, int, double, double) { l->setForeColor(QBColor(kRougeClair)); };
  fraFinTrav.MouseMove = [this](int, int, double, double) {
    for (platform::Label* l : {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop})
      l->setForeColor(QBColor(kBleuClair));
  };
  const auto àDroite = [this](platform::Image& ima, const QString& texte) {
    // ima is captured by reference although it is a parameter: it refers to a member control,
    // which outlives this call and lives as long as the handler stored in it.
    ima.MouseMove = [this, &ima, texte](int, int, double, double) {
      indice(ima, lblInfRés, texte, ima.Left() + ima.Width(), ima.Top());
    };
  };
  àDroite(ImaDébDoc, QStringLiteral("Début de la fiche"));
  àDroite(imaFinDoc, QStringLiteral("Suite de la fiche"));
  àDroite(imaImprime, QStringLiteral("Imprimer la fiche"));
  àDroite(imaFermer, QStringLiteral("Sortie"));
  fraVoir.MouseMove = [this](int, int, double, double) {
    for (platform::Image* ima : {&ImaDébDoc, &imaFinDoc, &imaImprime, &imaFermer})
      ima->setBorderStyle(0);
    lblInfRés.setVisible(false);
  };
}

// ---- the steps -----------------------------------------------------------------

void Aiguille::Form_Load() {
  common::AdapteEcran(*this, 1);
  vue_.auDébut();
  Etat& e = état();
  if (e.EtatAiguille == 2)
    montreFinTrav();
  else if (e.EtatAiguille == 1)
    SauveEnCours();
  else
    annonce();
}

// Exactly one of the three step frames is left visible, and fraVoir is not touched. The frame is
// centred across the form: on a width of 9600, fraSuite at 7200 wide goes to 1200 and fraDeFin at
// 6000 wide to 1800.
void Aiguille::montreCadre(platform::Frame& cadre) {
  for (platform::Frame* f : {&fraSuite, &fraDeFin, &fraFinTrav})
    f->setVisible(f == &cadre);
  cadre.Move((Width() - cadre.Width()) / 2, fraFinTrav.Top());
}

void Aiguille::montreFinTrav() { montreCadre(fraFinTrav); }

void Aiguille::annonce() {
  Etat& e = état();
  // NoPartie holds the part last announced, so the advance comes first: from 0 it announces part
  // 1, and after the last of 4 parts it reaches 5 and ends the revision.
  ++e.NoPartie;
  if (e.ModeTravail == 0)
    e.DernièrePartie = 20000;
  // Done before the caption is built, so the pupil reads the names of the personal work instead of
  // the name of the merged revision.
  if (e.RévEnCours == QString::fromUtf8(kRévFusionnées) && e.ModeTravail == 2)
    e.RévEnCours = e.NomsTravailPerso;
  if (e.NoPartie > e.NbParties || e.NoPartie > e.DernièrePartie) {
    finDeRévision();
    return;
  }
  e.LigneExercice = e.Parties.value(e.NoPartie);
  typeExercice_ = TypeDeLigne(e.LigneExercice);
  // TypeEnCours counts from 0 while typeExercice_ counts from 1: kind 14 is kept as 13.
  e.TypeEnCours = int16_t(typeExercice_ - 1);
  lblSuite.setCaption(TexteAnnonce());
  montreCadre(fraSuite);
}

void Aiguille::finDeRévision() {
  Etat& e = état();
  e.FicheTravail += PièceSéparation();
  lblInfoFin.setCaption(QString::fromUtf8("Tu as fait tout ce que tu devais faire."));
  montreCadre(fraDeFin);
  // A revision that ends before any part was played has no score caption
  // yet: its counters give it.
  if (!TamponneScore(e.FicheTravail, e.LibelléScore)) {
    TexteScore();
    TamponneScore(e.FicheTravail, e.LibelléScore);
  }
  // The sheet is filed before the resume record is erased: when filing fails, the return leaves
  // that record in place.
  try {
    AjouteFiche(e.FicheTravail);
  } catch (const platform::FileError&) {
    pasEnregistré("Ta fiche de travail");
    montreFinTrav();
    return;
  }
  EffaceReprise();
  e.RepriseExiste = 0;
  e.RévReprise.clear();
  // A revision that may not be done again is recorded as done; if that cannot be written, the
  // leave choices replace the end frame already shown.
  if (e.RefaireInterdit == 1 &&
      !enregistre(items::zarurora::avecRévisionFaite(e.ItemRévision, e.RévEnCours)))
    montreFinTrav();
}

// Called both on load after a stopped run and from the return arrow. The steps depend on each
// other: without a score stamp nothing is written, and a failed resume record stops the sheet from
// being filed. Each way out shows the leave choices.
void Aiguille::SauveEnCours() {
  Etat& e = état();
  if (!TamponneScore(e.FicheTravail, e.LibelléScore)) {
    montreFinTrav();
    return;
  }
  if (!e.FicheTravail.endsWith(kLivre))
    e.FicheTravail += kLivre;
  // The resume record must carry the names of the personal work, not that of the merged revision,
  // whose file versLeLanceur() deletes.
  if (e.TravailPerso == 1 && e.RévEnCours == QString::fromUtf8(kRévFusionnées))
    e.RévEnCours = e.NomsTravailPerso;
  const QString préfixe = QString::fromLatin1(e.TravailPerso == 1 ? kPersonn : kEnCours);
  try {
    EcritReprise(préfixe, e.RévEnCours, e.NoPartie);
  } catch (const platform::FileError&) {
    pasEnregistré("Ta place dans la révision");
    montreFinTrav();
    return;
  }
  try {
    AjouteFiche(e.FicheTravail);
  } catch (const platform::FileError&) {
    pasEnregistré("Ta fiche de travail");
    montreFinTrav();
    return;
  }
  // Reset only after both writes, so that the next load of the form announces a part instead of
  // saving again.
  e.EtatAiguille = 0;
  montreFinTrav();
}

// ---- announcement ------------------------------------------------------------

void Aiguille::imaSuite_Click() {
  état().TravailCommencé = 1;
  if (!ensuiteJoueur(typeExercice_)) {
    MsgBox(QString::fromUtf8("Votre version de <Vezuvevo> est ancienne. Elle ne peut utiliser "
                             "l'exercice qui vient d'être sélectionné.\n\n"
                             "Procurez-vous la nouvelle version."),
           platform::vbCritical, QString::fromUtf8("IMPOSSIBLE D'UTILISER CET EXERCICE."));
    return;
  }
  Unload();
}

void Aiguille::imaRetour_Click() {
  if (MsgBox(QString::fromUtf8("Es-tu sûr de vouloir abandonner cette révision ?\n\n"
                               "Tu pourras la continuer plus tard."),
             platform::vbYesNo | platform::vbInformation, QStringLiteral("ABANDON ?")) !=
      platform::vbYes)
    return;
  Etat& e = état();
  // Until the forward arrow has been used there is nothing to file, so a return writes nothing and
  // goes straight to the leave choices.
  if (e.TravailCommencé == 1) {
    e.FicheTravail += QString::fromUtf8(kNoticeArrêt) + PièceSéparation();
    SauveEnCours();
  }
  montreFinTrav();
}

// ---- end of revision and the sheet ------------------------------------------------

void Aiguille::imaFin_Click() { montreFinTrav(); }

// Shows the page that vue_ points to, so callers move vue_ first. The sizes follow the form's
// width at each call, and the picture stops 100 above the row of buttons. AfficheFiche() gives
// back the flag that shows or hides cmdSuiteDoc.
void Aiguille::pageDeFiche() {
  fraVoir.Move(0, 0, Width());
  fraVoir.setVisible(true);
  fraVoir.ZOrder(0);
  picFiche.setWidth(fraVoir.Width() - 400);
  picFiche.setHeight(imaFermer.Top() - 100 - picFiche.Top());
  cmdSuiteDoc.setVisible(AfficheFiche(picFiche, état().FicheTravail, vue_));
}

void Aiguille::ImaVoirRés_Click() { pageDeFiche(); }

void Aiguille::ImaDébDoc_Click() {
  picFiche.Cls();
  vue_.auDébut();
  cmdDébutDoc.setVisible(false);
  pageDeFiche();
}

void Aiguille::imaFinDoc_Click() {
  picFiche.Cls();
  vue_.pageSuivante();
  cmdDébutDoc.setVisible(true);
  pageDeFiche();
}

void Aiguille::imaImprime_Click() {
  const Etat& e = état();
  if (e.ImpressionPermise == 0) {
    MsgBox(QString::fromUtf8("L'impression de tes résultats n'est pas autorisée.\n\n"
                             "Demande à ton maître ou à ta maîtresse."),
           platform::vbInformation);
    return;
  }
  imaImprime.setMousePointer(11);
  // ImprimeFiche() gets a local copy, so whatever it does to its argument, the sheet in the state
  // stays as it was.
  QString fiche = e.FicheTravail;
  ImprimeFiche(fiche);
  imaImprime.setMousePointer(0);
}

void Aiguille::imaFermer_Click() { fraVoir.setVisible(false); }

// ---- leave choices --------------------------------------------------------------

void Aiguille::lblCmdAutrTxt_Click() {
  état().EtatAiguille = 0;
  Unload();
}

void Aiguille::lblCmdAutrEx_Click() { versLeLanceur(QStringLiteral("1"), true); }

void Aiguille::lblCmdStop_Click() { versLeLanceur(QStringLiteral("0"), false); }

// Hands the pupil back to the launcher: drapeau goes into the record, and disquette asks for
// SauveEA() as well. A file error or a launcher that does not start returns early and keeps this
// form open, so the pupil can choose again.
void Aiguille::versLeLanceur(const QString& drapeau, bool disquette) {
  Etat& e = état();
  e.IndicRetour = drapeau;
  const common::StartRecord élève{QString::fromLatin1(common::kSuiteWord), e.NomElv, e.CodeElv,
                                  e.IndicRetour, e.CheminClasse};
  // The record must be on the clipboard before startLauncher(), because this program ends right
  // after it.
  platform::Clipboard::SetText(common::returnRecord(élève, e.IndicRetour));
  try {
    const QString fusion = dansLaClasse(QString::fromUtf8(kRévFusionnées) + QStringLiteral(".rvt"));
    if (platform::fileExists(fusion))
      platform::removeFile(fusion);
    if (disquette)
      common::SauveEA(e.départ.drivePrefix, e.NomElv, e.CodeElv, QStringLiteral("1"));
  } catch (const platform::FileError&) {
    return;
  }
  if (!common::startLauncher())
    return;
  Unload();
  platform::EndProgram();
}

} // namespace revision
