/*
 * Builds and runs the results screen: five choices on the left, four of which open a frame beside
 * them, while the fifth calls the reset of the statistics. The constructor lays the controls out
 * and attaches the handlers; Form_Load scales the form, then places the copies of the control
 * arrays. A click on a pupil fills the list of sheets, a click on a sheet sets FicheVue, and
 * dessineFiche draws it at the position held in vue_. A click on a revision lists its pupils, and
 * the score table is built from that list.
 */
#include "resultatsform.h"

#include "apparence.h"
#include "effacement.h"
#include "etat.h"
#include "fautes.h"
#include "fiche.h"
#include "gestion.h"
#include "images.h"
#include "routines.h"
#include "statistiques.h"

#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <algorithm>

namespace revision {
namespace {

using platform::MsgBox;
using platform::RGB;

const QColor kRose = kRoseCadre;
// The smallest font of the statistics' list of kinds.
constexpr double kPlancherStats = 6;

// The position in this table is the index lblCmdChoix_Click switches on, so a caption moved here
// must have its case moved too.
const std::array<const char*, Résultats::kChoix> kLibellés{
    "Un élève en particulier", "Une révision particulière", "Statistiques des erreurs", "Effacer les résultats",
    "Remettre à zéro les statistiques"};

void cadre(platform::Frame& f, const char* titre) { CadreRose(f, titre, 9); }

// The mouse over the frame's background hides its hint.
void cacheIndiceAuSurvol(platform::Frame& cadre, platform::Label& indice) {
  // The hint is captured by reference, so it must live as long as the frame's handler; both are
  // members of the form. The assignment replaces a handler set earlier.
  cadre.MouseMove = [&indice](int, int, double, double) { indice.setVisible(false); };
}

QString dateDuJour() { return platform::Clock::ShortDate(); }

} // namespace

Résultats::Résultats() : platform::Form(QString::fromUtf8("Résultats")) {
  dessine();
  relie();
}

void Résultats::dessine() {
  setCaption(QString::fromUtf8("Résultats détaillés des révisions"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(RGB(0, 0, 128));

  fraChoix.Move(360, 0, 2295, 5775);
  fraChoix.setCaption(QStringLiteral("Votre choix"));
  fraChoix.setBackColor(RGB(192, 0, 0));
  fraChoix.setForeColor(platform::vbWhite);
  platform::setFont(fraChoix, QStringLiteral("Arial"), 11.25);
  // Element 0 is the pattern for the other choices: Form_Load spaces them from its top and height.
  platform::Label& premier = lblCmdChoix(0);
  premier.Move(240, 480, 1815, 495);
  premier.setBackColor(platform::vbYellow);
  premier.setForeColor(RGB(0, 0, 255));
  premier.setAlignment(platform::vbCenter);
  premier.setWordWrap(true);
  platform::setFont(premier, QStringLiteral("Arial"), 9.75, true);
  imaRetour.setStretch(true);
  imaRetour.Move(120, 6000, 1215, 480);
  imaRetour.setPicture(image(Image::Retour));

  cadre(fraRésUnElv, "Quel élève ?");
  lstElv.Move(240, 360, 2055, 2160);
  lstRévUnElv.Move(240, 2640, 2055, 2610);
  lstRévUnElv.setMultiSelect(platform::ListBox::vbMultiSelectExtended);
  platform::setFont(lstRévUnElv, QStringLiteral("Arial"), 6);
  picVoir.Move(2400, 360, 4695, 4935);
  picVoir.setBackColor(platform::vbWhite);
  BoutonImage(ImaDébDoc, Image::DébDoc, 2640, 5400, 255);
  BoutonImage(imaFinDoc, Image::FinDoc, 3840, 5400, 255);
  BoutonImage(imaImpRés, Image::Imprime, 4800, 5280, 375);
  BoutonImage(imaSuppRés, Image::Non, 5520, 5400, 255);
  BoutonImage(imaRetourQuelElv, Image::Retour, 240, 5280, 375);
  PrépareIndice(lblInfoBoutons, 6);

  cadre(fraUneRév, "Quels élèves ont fait la révision ...");
  lstUneRév.Move(240, 240, 2535, 4680);
  lstElvUneRév.Move(3000, 240, 2775, 5100);
  txtVoirScores.setMultiLine(true);
  // Lies over lstElvUneRév, at the same place and width; it stays hidden until imaVoir_Click shows
  // it on top.
  txtVoirScores.Move(3000, 240, 2775, 5055);
  txtVoirScores.setBackColor(RGB(192, 255, 255));
  platform::setFont(txtVoirScores, QStringLiteral("Courier New"), 5.25, true);
  txtVoirScores.setVisible(false);
  // Three options whose captions fit, left of the eye.
  optFormeScore(0).Move(240, 5400, 1440, 255);
  optFormeScore(0).setBackColor(kRose);
  optFormeScore(0).setForeColor(RGB(0, 0, 255));
  platform::setFont(optFormeScore(0), QStringLiteral("Arial"), 8.25, true);
  BoutonImage(imaVoir, Image::VoirRés, 4680, 5400, 255);
  BoutonImage(imaDoubleFl, Image::DoubleFl, 5160, 5400, 255);
  BoutonImage(imaImpScore, Image::Imprime, 5520, 5400, 255);
  BoutonImage(imaRetourRév, Image::Retour, 240, 4980, 375);
  PrépareIndice(lblInfoBoutons2, 5.25);

  cadre(fraStats, "Statistiques des erreurs");
  lstStats.Move(120, 360, 1815, 4560);
  lstStats.setBackColor(kRose);
  platform::setFont(lstStats, QStringLiteral("Arial"), 9, true);
  txtStats.setMultiLine(true);
  txtStats.Move(2040, 360, 3975, 4695);
  platform::setFont(txtStats, QStringLiteral("Courier New"), 6);
  BoutonImage(imaImpStats, Image::Imprime, 5520, 5160, 480);
  BoutonImage(imaFermerStats, Image::Fermer, 240, 5160, 480);

  cadre(fraEffRés, "Effacer des résultats ...");
  optEff(0).Move(360, 600, 2175, 495);
  optEff(0).setBackColor(RGB(255, 128, 128));
  platform::setFont(optEff(0), QStringLiteral("Arial"), 12, true);
  lblInfoEff.Move(240, 2280, 2535, 2535);
  lblInfoEff.setWordWrap(true);
  lblInfoEff.setAlignment(platform::vbCenter);
  lblInfoEff.setForeColor(RGB(0, 0, 255));
  lblInfoEff.setBackColor(kRose);
  platform::setFont(lblInfoEff, QStringLiteral("Arial"), 9.75, true, true);
  lstEffRés.Move(3120, 600, 3975, 4380);
  lstEffRés.setColumns(2);
  // Simple selection: each click marks or unmarks one pupil without touching the others.
  lstEffRés.setMultiSelect(platform::ListBox::vbMultiSelectSimple);
  lstEffRés.setVisible(false);
  BoutonTexte(lblCmdLancerEff, "  Lancer l'effacement  ");
  lblCmdLancerEff.Move(4155, 5160);
  lblCmdLancerEff.setVisible(false);
  BoutonImage(imaRetourEffRés, Image::Retour, 360, 5160, 480);
}

void Résultats::relie() {
  imaRetour.Click = [this] { Unload(); };
  lstElv.Click = [this] { lstElv_Click(); };
  lstRévUnElv.Click = [this] { lstRévUnElv_Click(); };
  lstRévUnElv.KeyDown = [this](int& k, int) { lstRévUnElv_KeyDown(k); };
  ImaDébDoc.Click = [this] {
    // Moving vue_ shows nothing by itself; dessineFiche must follow each change.
    vue_.auDébut();
    dessineFiche();
  };
  imaFinDoc.Click = [this] {
    vue_.pageSuivante();
    dessineFiche();
  };
  imaImpRés.Click = [this] {
    if (!FicheVue.isEmpty())
      ImprimeFiche(FicheVue);
  };
  imaSuppRés.Click = [this] {
    // The cross deletes nothing: OK only arms the Delete key, which lstRévUnElv_KeyDown then
    // accepts for one attempt.
    if (MsgBox(QString::fromUtf8("Seuls les plus anciens résultats peuvent être supprimés.\nPour cela, "
                                 "sélectionnez-les avec la souris.\nPuis pressez la touche < Supp >\n\nSi vous "
                                 "voulez effectivement supprimer d'anciens résultats, cliquez sur < OK >."),
               platform::vbOKCancel, QStringLiteral("SUPPRESSION?")) == platform::vbOK)
      SuppArmée = 1;
  };
  lstUneRév.Click = [this] { lstUneRév_Click(); };
  imaVoir.Click = [this] { imaVoir_Click(); };
  // MouseUp instead of Click, because the handler needs to know which button was used.
  imaDoubleFl.MouseUp = [this](int b, int, double, double) { imaDoubleFl_MouseUp(b); };
  imaImpScore.Click = [this] { imaImpScore_Click(); };
  lstStats.Click = [this] { lstStats_Click(); };
  imaImpStats.Click = [this] {
    if (txtStats.Text().isEmpty())
      MsgBox(QString::fromUtf8("Sélectionnez d'abord une révision."), platform::vbExclamation,
             QStringLiteral("ATTENTION"));
    else
      ImprimeLignes(txtStats.Text());
  };
  imaRetourQuelElv.Click = [this] { fraRésUnElv.setVisible(false); };
  imaRetourRév.Click = [this] { fraUneRév.setVisible(false); };
  imaFermerStats.Click = [this] { fraStats.setVisible(false); };
  imaRetourEffRés.Click = [this] { fraEffRés.setVisible(false); };
  relieSurvols();
  lblCmdLancerEff.Click = [this] {
    QList<bool> choix;
    QStringList élèves;
    // Names and marks are collected in the same loop, so that entry i of one belongs to entry i of
    // the other.
    for (int i = 0; i < lstEffRés.ListCount(); ++i) {
      choix << lstEffRés.Selected(i);
      élèves << lstEffRés.List(i);
    }
    if (!EffaceRésultatsChoisis(élèves, choix))
      return;
    remplitEffacement();
    if (lstEffRés.ListCount() == 0) {
      MsgBox(QString::fromUtf8("Il ne reste plus aucun nom d'élève enregistré."));
      passeUnClic_ = true;
      fraEffRés.setVisible(false);
    }
  };
}

void Résultats::relieSurvols() {
  BordureAuSurvol({&imaRetour});
  lblCmdChoix.MouseMove = [this](int i, int, int, double, double) { lblCmdChoix(i).setBorderStyle(1); };
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < lblCmdChoix.Count(); ++i)
      lblCmdChoix(i).setBorderStyle(0);
  };
  // The sheet's pictures show their hint to their right, the red cross to
  // its left and without a border.
  for (auto [imageLue, texteLu] : {std::pair{&ImaDébDoc, "Haut du document"}, std::pair{&imaFinDoc, "Suite du document"},
                              std::pair{&imaImpRés, "Imprimer"}}) {
    // image and texte are copied into the handler: the loop's variables are gone by the time the
    // mouse moves.
    imageLue->MouseMove = [this, image = imageLue, texte = texteLu](int, int, double, double) {
      image->setBorderStyle(1);
      MontreIndice(lblInfoBoutons, texte);
      lblInfoBoutons.Move(image->Left() + image->Width(), image->Top());
    };
  }
  imaSuppRés.MouseMove = [this](int, int, double, double) {
    MontreIndice(lblInfoBoutons, "Supprimer quelques résultats");
    // Placed after MontreIndice has put the text in, because the hint's width decides where its
    // left edge goes.
    lblInfoBoutons.Move(imaSuppRés.Left() - lblInfoBoutons.Width(), imaSuppRés.Top());
  };
  BordureAuSurvol({&imaRetourQuelElv});
  // Must come before EffaceBorduresAuSurvol on the same frame: it assigns MouseMove outright and
  // would drop what that call attached.
  cacheIndiceAuSurvol(fraRésUnElv, lblInfoBoutons);
  EffaceBorduresAuSurvol(fraRésUnElv, {&ImaDébDoc, &imaFinDoc, &imaImpRés, &imaRetourQuelElv});
  // The viewer reaches down to 360 + 4935 = 5295 and the print picture starts at 5280, so the
  // mouse can pass from one to the other without touching the frame, whose handler would otherwise
  // clear the border.
  EffaceBorduresAuSurvol(picVoir, {&imaImpRés});
  // The score table's pictures show theirs under them, right edges aligned.
  for (auto [imageLue, texteLu] : {std::pair{&imaVoir, "Voir le document avant impression"},
                              std::pair{&imaDoubleFl, "Click droit/gauche = affinage de l'affichage"},
                              std::pair{&imaImpScore, "Imprimer la liste bleu clair"}}) {
    imageLue->MouseMove = [this, image = imageLue, texte = texteLu](int, int, double, double) {
      image->setBorderStyle(1);
      MontreIndice(lblInfoBoutons2, texte);
      lblInfoBoutons2.Move(image->Left() + image->Width() - lblInfoBoutons2.Width(), image->Top() + image->Height());
    };
  }
  BordureAuSurvol({&imaRetourRév});
  cacheIndiceAuSurvol(fraUneRév, lblInfoBoutons2);
  EffaceBorduresAuSurvol(fraUneRév, {&imaVoir, &imaDoubleFl, &imaImpScore, &imaRetourRév});
  BorduresAuSurvol(fraStats, {&imaImpStats, &imaFermerStats});
  BordureAuSurvol({&lblCmdLancerEff, &imaRetourEffRés});
  EffaceBorduresAuSurvol(lblInfoEff, {&lblCmdLancerEff});
  EffaceBorduresAuSurvol(fraEffRés, {&imaRetourEffRés});
}

void Résultats::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

void Résultats::Form_Load() {
  // Runs before the copies are placed, so that they are spaced from element 0 as it stands after
  // the scaling.
  common::AdapteEcran(*this, 1);
  // The statistics as the class folder holds them now: a start through the
  // launcher's settings record has not read them, and other machines add
  // to them.
  ChargeFautes();
  LargeurNom = kLargeurNomDépart;
  const platform::Label& premier = lblCmdChoix(0);
  for (int i = 0; i < kChoix; ++i) {
    platform::Label& l = lblCmdChoix.Load(i);
    // At design size the step is 495 + 300 = 795, which puts the tops at 480, 1275, 2070, 2865 and
    // 3660.
    l.setTop(premier.Top() + i * (premier.Height() + 300));
    l.setCaption(QString::fromUtf8(kLibellés[std::size_t(i)]));
    l.setVisible(true);
    const int index = i;
    l.Click = [this, index] { lblCmdChoix_Click(index); };
  }
  const std::array<const char*, 2> effacer{"... de TOUS les élèves", "... d'élèves à choisir"};
  for (int i = 0; i < 2; ++i) {
    platform::OptionButton& o = optEff.Load(i);
    o.setTop(optEff(0).Top() + i * optEff(0).Height());
    o.setCaption(QString::fromUtf8(effacer[std::size_t(i)]));
    o.setValue(false);
    o.setVisible(true);
    const int index = i;
    o.Click = [this, index] {
      // A pending flag turns this click into a plain reset: without the return, option 0 would go
      // on to the erasing of all results.
      if (passeUnClic_) {
        passeUnClic_ = false;
        return;
      }
      if (index == 1) {
        lstEffRés.setVisible(true);
        lblCmdLancerEff.setVisible(true);
        return;
      }
      lstEffRés.setVisible(false);
      lblCmdLancerEff.setVisible(false);
      QStringList élèves;
      // Even while hidden, the list holds the pupils with results, put there by remplitEffacement,
      // and serves here as the list of all.
      for (int k = 0; k < lstEffRés.ListCount(); ++k)
        élèves << lstEffRés.List(k);
      EffaceTousLesRésultats(élèves);
    };
  }
  const std::array<const char*, 3> formes{"Scores bruts", "Notes sur 20", "Pourcentages"};
  for (int i = 0; i < 3; ++i) {
    platform::OptionButton& o = optFormeScore.Load(i);
    // Lefts at 240, 1680 and 3120 at design size; the last option ends at 4560, short of the eye
    // at 4680.
    o.setLeft(optFormeScore(0).Left() + i * optFormeScore(0).Width());
    o.setCaption(QString::fromUtf8(formes[std::size_t(i)]));
    o.setVisible(true);
    const int index = i;
    // The index is cast straight to FormeScore, so the captions must follow the order of its
    // enumerators. The table on screen changes only when it is built again.
    o.Click = [this, index] { forme_ = FormeScore(index); };
  }
}

// The four frames open at the same place, so they are hidden together before one is shown.
void Résultats::cacheLesCadres() {
  for (platform::Frame* f : {&fraRésUnElv, &fraUneRév, &fraStats, &fraEffRés})
    f->setVisible(false);
}

// The frame is as wide as its widest control and its margin, but ends at
// the form's edge: the design's sheet box and erase list would run 350
// twips past it, so there the control narrows and keeps its margin.
void Résultats::ouvre(platform::Frame& cadre, platform::Control& plusLarge) {
  constexpr double kMarge = 200;
  cacheLesCadres();
  const double gauche = fraChoix.Left() + fraChoix.Width();
  // With a form 9600 wide, gauche is 360 + 2295 = 2655 and 6945 remain. The sheet box asks for
  // 2400 + 4695 + 200 = 7295, so the frame gets 6945 and the box is narrowed to 6945 - 200 - 2400
  // = 4345. On the next opening it fits and keeps that width.
  const double largeur = std::min(plusLarge.Left() + plusLarge.Width() + kMarge, ScaleWidth() - gauche);
  cadre.Move(gauche, 0, largeur, fraChoix.Height());
  if (plusLarge.Left() + plusLarge.Width() + kMarge > largeur)
    plusLarge.setWidth(largeur - kMarge - plusLarge.Left());
  cadre.setVisible(true);
}

void Résultats::lblCmdChoix_Click(int index) {
  lstRévUnElv.Clear();
  try {
    // In cases 0, 1 and 3 the frame is already shown and its list cleared when the names are read,
    // so a FileError caught below leaves the frame open with an empty list.
    switch (index) {
    case 0: {
      ouvre(fraRésUnElv, picVoir);
      lstElv.Clear();
      const QStringList élèves = ElèvesAvecRésultats();
      for (const QString& e : élèves)
        lstElv.AddItem(e);
      if (élèves.isEmpty()) {
        MsgBox(QString::fromUtf8("Aucun résultat n'est encore enregistré."), platform::vbCritical);
        fraRésUnElv.setVisible(false);
      }
      break;
    }
    case 1: {
      ouvre(fraUneRév, lstElvUneRév);
      lstUneRév.Clear();
      const QStringList noms = NomsDeLaClasse(".rvt");
      for (const QString& n : noms)
        lstUneRév.AddItem(n);
      if (noms.isEmpty())
        MsgBox(QString::fromUtf8("Aucune révision n'a été créée dans cette classe."), platform::vbCritical);
      break;
    }
    case 2:
      ouvre(fraStats, imaImpStats);
      lstStats.Clear();
      // Rows follow kNomsTypes, because lstStats_Click passes the row number on as the kind.
      for (const char* nom : kNomsTypes)
        lstStats.AddItem(QString::fromUtf8(nom));
      // The longest name, "Questions sur un texte", is wider than the
      // list in its design font: the font steps down until every name
      // shows whole.
      while (!lstStats.LinesFit() && lstStats.FontSize() > kPlancherStats)
        lstStats.setFontSize(lstStats.FontSize() - 0.5);
      break;
    case 3:
      ouvre(fraEffRés, lstEffRés);
      optEff(0).setValue(false);
      lblInfoEff.setCaption(AvertissementEffacement());
      remplitEffacement();
      if (lstEffRés.ListCount() == 0) {
        MsgBox(QString::fromUtf8("Aucun résultat n'est encore enregistré."), platform::vbCritical);
        passeUnClic_ = true;
        fraEffRés.setVisible(false);
      }
      break;
    case 4:
      cacheLesCadres();
      RemetÀZéroStatistiques();
      break;
    }
  } catch (const platform::FileError&) {
    MsgBox(QString::fromUtf8("Le dossier de la classe ne peut pas être lu."), platform::vbCritical);
  }
}

void Résultats::remplitEffacement() {
  lstEffRés.Clear();
  for (const QString& e : ElèvesAvecRésultats())
    lstEffRés.AddItem(e);
}

void Résultats::lstElv_Click() {
  lstRévUnElv.Clear();
  FichierRrp = dansLaClasse(lstElv.Text() + QStringLiteral(".rrp"));
  try {
    // One row per line of the file, in the file's order: lstRévUnElv_Click and the deletion rely
    // on row i being line i.
    for (const QString& fiche : LitLignes(FichierRrp)) {
      const int tiret = fiche.indexOf(QLatin1String("  -  "));
      const int livre = fiche.indexOf(QChar(0xa3));
      // Takes the text between the dash and the pound sign, keeping the two spaces after the dash
      // as a separator. "Verbes  -  12£" has the marks at 6 and 13 and yields mid(9, 4), "  12".
      // When either mark is absent the date is left empty.
      const QString date = tiret < 0 || livre < 0 ? QString() : fiche.mid(tiret + 3, livre - tiret - 3);
      lstRévUnElv.AddItem(u' ' + NomsDeLaFiche(fiche) + date);
    }
  } catch (const platform::FileError&) {
    MsgBox(QString::fromUtf8("Les résultats de cet élève ne peuvent pas être lus."), platform::vbCritical);
  }
}

void Résultats::lstRévUnElv_Click() {
  const int i = lstRévUnElv.ListIndex();
  try {
    // The file is read again at each click; the range check covers a row that no longer has its
    // line, and no selection (-1).
    const QStringList fiches = LitLignes(FichierRrp);
    if (i < 0 || i >= fiches.size())
      return;
    FicheVue = fiches[i];
  } catch (const platform::FileError&) {
    return;
  }
  // A newly chosen sheet starts from its top, not from the page reached in the last one.
  vue_.auDébut();
  dessineFiche();
}

void Résultats::dessineFiche() {
  picVoir.Cls();
  AfficheFiche(picVoir, FicheVue, vue_);
}

void Résultats::lstRévUnElv_KeyDown(int& KeyCode) {
  // Until the cross has armed the deletion, whatever key is pressed brings the explanation; once
  // armed, keys other than Delete are ignored.
  if (SuppArmée == 0) {
    MsgBox(QString::fromUtf8("Pour supprimer des résultats, commencez par cliquer sur la croix rouge."),
           platform::vbInformation);
    return;
  }
  if (KeyCode != platform::vbKeyDelete)
    return;
  QList<bool> choix;
  for (int k = 0; k < lstRévUnElv.ListCount(); ++k)
    choix << lstRévUnElv.Selected(k);
  // The first row stands for the oldest result, so a selection that leaves it out is refused.
  // SuppArmée stays at 1 then, and the user can select again at once.
  if (choix.isEmpty() || !choix.first()) {
    MsgBox(QString::fromUtf8("Sélectionnez bien les plus anciens résultats."), platform::vbExclamation);
    return;
  }
  SuppArmée = 0;
  if (SupprimeAnciensRésultats(FichierRrp, choix))
    lstElv_Click();
}

void Résultats::lstUneRév_Click() {
  txtVoirScores.setVisible(false);
  RévChoisie = lstUneRév.Text();
  lstElvUneRév.Clear();
  try {
    for (const QString& e : ElèvesDeLaRévision(état().CheminClasse, RévChoisie))
      lstElvUneRév.AddItem(e);
  } catch (const platform::FileError&) {
    MsgBox(QString::fromUtf8("Les résultats d'un élève ne peuvent pas être lus."), platform::vbCritical);
  }
}

void Résultats::imaVoir_Click() {
  QStringList entrées;
  for (int i = 0; i < lstElvUneRév.ListCount(); ++i)
    entrées << lstElvUneRév.List(i);
  // Built from the rows lstElvUneRév holds, so lstUneRév_Click must have filled that list for
  // RévChoisie.
  txtVoirScores.setText(TableDesScores(RévChoisie, dateDuJour(), entrées, forme_, LargeurNom));
  txtVoirScores.Move(lstElvUneRév.Left(), lstElvUneRév.Top());
  txtVoirScores.setVisible(true);
  txtVoirScores.ZOrder(0);
}

// The left button narrows the name column by one, the right one widens it, within kLargeurNomMin
// and kLargeurNomMax. The table is then rebuilt, even at a limit or for another button.
void Résultats::imaDoubleFl_MouseUp(int button) {
  if (button == platform::vbLeftButton)
    LargeurNom = std::max(kLargeurNomMin, LargeurNom - 1);
  else if (button == platform::vbRightButton)
    LargeurNom = std::min(kLargeurNomMax, LargeurNom + 1);
  imaVoir_Click();
}

void Résultats::imaImpScore_Click() {
  // What is printed is the text of the table, not a fresh computation: a score form chosen since
  // is printed only after a new build.
  if (txtVoirScores.Text().isEmpty()) {
    MsgBox(QString::fromUtf8("Cliquez d'abord sur l'oeil pour mettre en forme le document avant de l'imprimer."));
    return;
  }
  ImprimeTableau(txtVoirScores.Text());
}

void Résultats::lstStats_Click() {
  const int k = lstStats.ListIndex();
  if (k >= 0)
    txtStats.setText(TableDesErreurs(k, dateDuJour()));
}

} // namespace revision
