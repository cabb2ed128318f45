// The editor's panels of the grammar kinds: word groups (kind 2), word
// classes (kind 3) and endings (kind 4).
#include "entrexer.h"

#include "entrexer_commun.h"

#include "platform/files.h"

namespace revision {

using namespace editeur;
using platform::MsgBox;
using platform::RGB;


// ---- kind 2: word groups ----------------------------------------------------------------

void EntrExer::dessineGM() {
  panneau(fraGM, "Grammaire - Les groupes de mots");
  consigne(lblExpliGM, 120, 240, 6840, 1320);
  zone(txtPhGM, 120, 1680, 6840, 1560, kVertClair);
  BoutonImage(imaOkGM, Image::Ok, 120, 3360, 375);
  BoutonImage(imaCorrGM, Image::Non, 600, 3360, 375);
  BoutonImage(imaPoliceMoins, Image::PolMoins, 6120, 3360, 375);
  BoutonImage(imaPolicePlus, Image::PolPlus, 6585, 3360, 375);
  PrépareIndice(lblInfoBoutonGM, 8.25);
  liste(lstFonctionGM, 120, 3840, 2400, 2160, platform::vbWhite);
  lstFonctionGM.setVisible(false);
  CadreRose(fraGroupesGM, "Groupes de mots sélectionnés", 8.25);
  fraGroupesGM.Move(2640, 3840, 4320, 2160);
  liste(lstGroupesAffGM, 120, 300, 4080, 1740, RGB(255, 255, 192));
  CadreRose(fraAutreGM, "Ecrivez-la et ENTREE             X", 8.25);
  fraAutreGM.Move(2640, 3840, 4320, 840);
  zone(txtAutreGM, 120, 360, 4080, 360, platform::vbWhite, false);
  bouton(lblcmdQuitterGM, " Quitter ", 120, 6120);
  bouton(lblcmdAnnulGM, "  Annuler  ", 1560, 6120);
  bouton(lblCmdTerminéGM, "   Terminé   ", 3000, 6120);
}

void EntrExer::relieGM() {
  txtPhGM.KeyPress = [](int& k) { refuseTouche(k, "\r\""); };
  txtPhGM.MouseUp = [this](int, int, double, double) { txtPhGM_MouseUp(); };
  imaOkGM.Click = [this] { imaOkGM_Click(); };
  imaCorrGM.Click = [this] { imaCorrGM_Click(); };
  imaPoliceMoins.Click = [this] { changePolice({&txtPhGM}, -1); };
  imaPolicePlus.Click = [this] { changePolice({&txtPhGM}, 1); };
  for (const auto& [imageLue, texteLu] : {std::pair{&imaPoliceMoins, "Diminuer la police"},
                              std::pair{&imaPolicePlus, "Augmenter la police"},
                              std::pair{&imaOkGM, "Valider le texte"}, std::pair{&imaCorrGM, "Corriger le texte"}})
    imageLue->MouseMove = [this, image = imageLue, texte = texteLu](int, int, double, double) {
      image->setBorderStyle(1);
      MontreIndice(lblInfoBoutonGM, texte);
      const bool àDroite = image == &imaPoliceMoins || image == &imaCorrGM;
      const double haut = image == &imaOkGM || image == &imaCorrGM
                              ? imaCorrGM.Top() + imaCorrGM.Height()
                              : image->Top() - lblInfoBoutonGM.Height();
      lblInfoBoutonGM.Move(àDroite ? image->Left() + image->Width() - lblInfoBoutonGM.Width() : image->Left(), haut);
    };
  fraGM.MouseMove = [this](int, int, double, double) { lblInfoBoutonGM.setVisible(false); };
  lstFonctionGM.Click = [this] { lstFonctionGM_Click(); };
  lstFonctionGM.KeyDown = [](int& k, int) { k = 0; };
  lstFonctionGM.KeyPress = [](int& k) { k = 0; };
  txtAutreGM.KeyPress = [this](int& k) {
    refuseTouche(k, "\"");
    if (k != 13)
      return;
    k = 0;
    FonctionChoisie_ = txtAutreGM.Text();
    fraGroupesGM.setVisible(true);
    fraAutreGM.setVisible(false);
  };
  fraAutreGM.Click = [this] { fraAutreGM.setVisible(false); };
  lstGroupesAffGM.Click = [this] {
    const int i = lstGroupesAffGM.ListIndex();
    if (i < 0 || i >= groupesGM_.size())
      return;
    groupesGM_.removeAt(i);
    lstGroupesAffGM.RemoveItem(i);
    lstGroupesAffGM.setListIndex(-1);
    désarme(lblExpliGM);
  };
  lblCmdTerminéGM.Click = [this] { lblCmdTerminéGM_Click(); };
  lblExpliGM.Click = [this] { lblExpliGM_Click(); };
  lblcmdAnnulGM.Click = [this] {
    désarme(lblExpliGM);
    lstGroupesAffGM.Clear();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhGM, &lstFonctionGM, &lstGroupesAffGM,
                                                                            &imaOkGM, &imaCorrGM})
      c->setEnabled(true);
    lblCommEx.setVisible(false);
    prépareGM();
  };
  lblcmdQuitterGM.Click = [this] {
    if (!quitteLePanneau("Groupes de mots", false))
      return;
    désarme(lblExpliGM);
    retourAuChoix(fraGM);
  };
}

void EntrExer::prépareGM() {
  désarme(lblExpliGM);
  lstFonctionGM.Clear();
  lstFonctionGM.setVisible(false);
  groupesGM_.clear();
  lstGroupesAffGM.Clear();
  fraGroupesGM.setVisible(false);
  fraAutreGM.setVisible(false);
  FonctionChoisie_.clear();
  txtPhGM.setText({});
  txtPhGM.setLocked(false);
  imaOkGM.setVisible(true);
  place(fraGM, lblExpliGM, lblcmdQuitterGM);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nVous allez écrire une phrase ou un texte dans lequel l'élève devra trouver un ou plusieurs groupes "
      "fonctionnels donnés.\n\n Exemple : dans la phrase :\n\n Ce matin, il fait très froid.\n\nL'élève devra "
      "trouver le CCT.\n\n"));
  lblExpliGM.setCaption(QString::fromUtf8(
      "\nDans la fenêtre verte, écrivez la phrase ou le texte dans lequel l'élève devra rechercher le ou les "
      "groupes de mots dont vous allez choisir la fonction :\nGS, COD, CCL, CCM, CCT.\nCliquez sur <OK> pour "
      "valider."));
  txtPhGM.setVisible(true);
  txtPhGM.setEnabled(true);
  txtPhGM.SetFocus();
}

void EntrExer::imaOkGM_Click() {
  const QString texte = txtPhGM.Text().trimmed();
  if (texte.isEmpty()) {
    dit(kRienÉcrit, platform::vbExclamation, "ATTENTION");
    return;
  }
  if (!texteAccepté(texte))
    return;
  remplit(lstFonctionGM, FonctionsGM());
  lstFonctionGM.setVisible(true);
  fraGroupesGM.setVisible(true);
  imaOkGM.setVisible(false);
  lblInfoBoutonGM.setVisible(false);
  txtPhGM.setText(RemplaceRetours(texte));
  // The groups are found by their place in this text: a drag of the mouse
  // must not move its words.
  txtPhGM.setLocked(true);
  lblExpliGM.setCaption(QString::fromUtf8(
      "\nCliquez sur la fonction que l'élève devra rechercher.\n(Groupe sujet, COD, etc...)"));
}

void EntrExer::imaCorrGM_Click() {
  lstFonctionGM.setVisible(false);
  fraGroupesGM.setVisible(false);
  groupesGM_.clear();
  lstGroupesAffGM.Clear();
  imaOkGM.setVisible(true);
  txtPhGM.setLocked(false);
  désarme(lblExpliGM);
  txtPhGM.SetFocus();
}

void EntrExer::lstFonctionGM_Click() {
  const QString fonction = lstFonctionGM.Text();
  if (fonction.isEmpty())
    return;
  lblExpliGM.setCaption(QString::fromUtf8("Dans le texte vert, sélectionnez les mots ou groupes de mots dont la "
                                          "fonction est :\n< ") +
                        fonction + QString::fromUtf8(" >.\n\nQuand vous aurez terminé, cliquez sur < Terminé >."));
  FonctionChoisie_ = fonction;
  if (fonction == QLatin1String(" AUTRE")) {
    fraAutreGM.setVisible(true);
    fraAutreGM.ZOrder(0);
    txtAutreGM.SetFocus();
    return;
  }
  fraGroupesGM.setVisible(true);
  désarme(lblExpliGM);
}

// The group is read on the text as it will be stored: the OK picture has
// turned its line breaks into blanks, and a line break still in the box
// counts as the two blanks it becomes.
void EntrExer::txtPhGM_MouseUp() {
  const MotChoisi g = GroupeDeLaSélection(sélection(txtPhGM));
  if (std::any_of(groupesGM_.begin(), groupesGM_.end(), [&g](const LigneExercice2::Groupe& d) {
        return d.mots == g.mot && d.position == g.position;
      })) {
    dit("Ce mot a déjà été choisi.", platform::vbExclamation, "ATTENTION");
    return;
  }
  if (!FonctionChoisie_.isEmpty() && !g.mot.isEmpty() && !imaOkGM.Visible()) {
    groupesGM_ << LigneExercice2::Groupe{g.mot, int16_t(g.position)};
    lstGroupesAffGM.AddItem(g.mot);
    fraGroupesGM.setVisible(true);
  }
  désarme(lblExpliGM);
}

void EntrExer::lblCmdTerminéGM_Click() {
  if (groupesGM_.isEmpty()) {
    dit(QString::fromUtf8("Aucun groupe n'a été sélectionné."), platform::vbInformation);
    return;
  }
  const int n = int(groupesGM_.size());
  lblExpliGM.setCaption(QString::fromUtf8("L'élève devra trouver ") + platform::numberText(n).trimmed() +
                        (n == 1 ? QString::fromUtf8(" mot ou groupe de mots dont la fonction est :")
                                : QString::fromUtf8(" mots ou groupes de mots dont la fonction est :")) +
                        u'\n' + FonctionChoisie_ +
                        QString::fromUtf8("\n\nSi tout vous convient, cliquez dans cette fenêtre jaune."));
  arme(lblExpliGM);
}

void EntrExer::lblExpliGM_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 2)
    return;
  LigneExercice2 l;
  l.texte = AplatitTexte(txtPhGM.Text());
  l.fonction = FonctionChoisie_;
  l.groupes = groupesGM_;
  stocke(fraGM, lblExpliGM, l.écris());
}

void EntrExer::exempleGM() {
  désarme(lblExpliGM);
  txtPhGM.setText(QString::fromUtf8("Le chevreuil a franchi sans difficulté la barrière. Ensuite, il a "
                                    "tranquillement brouté mes rosiers."));
  remplit(lstFonctionGM, FonctionsGM());
  lstFonctionGM.setListIndex(0);
  lstFonctionGM.setVisible(true);
  remplit(lstGroupesAffGM, {QStringLiteral("Le chevreuil"), QStringLiteral("il")});
  fraGroupesGM.setVisible(true);
  groupesGM_.clear();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhGM, &lstFonctionGM, &lstGroupesAffGM,
                                                                          &imaOkGM, &imaCorrGM})
    c->setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8("Dans cet exemple, ce sont les groupes sujets que l'élève devra "
                                         "trouver.\nCliquez sur <Annuler> pour écrire vos données."));
}

// ---- kind 3: word classes ----------------------------------------------------------------

void EntrExer::dessineNM() {
  panneau(fraNM, "Nature des mots");
  consigne(lblConsigneNM, 120, 240, 6840, 1080);
  zone(txtPhNM, 120, 1440, 4200, 1800, platform::vbWhite);
  liste(lstVeraRedoNM, 120, 3360, 4200, 2640, kVertClair);
  lstVeraRedoNM.setColumns(3);
  liste(lstRadozedNM, 4440, 1440, 2520, 2160, platform::vbWhite);
  CadreRose(fraAutreNatNM, "Ecrivez-la et ENTREE                          X", 6.75);
  fraAutreNatNM.Move(4440, 3720, 2520, 840);
  zone(txtAutreNatNM, 120, 360, 2280, 360, platform::vbWhite, false);
  liste(lstBonsMotsNM, 4440, 3720, 2520, 2280, kBleuClair);
  bouton(lblcmdRetNM, "  Quitter   ", 120, 6120);
  bouton(lblcmdAnnulerNM, "  Annuler   ", 1560, 6120);
  bouton(lblcmdOkNM, "  Terminé  ", 3000, 6120);
  BoutonImage(imaPolMoinsNM, Image::PolMoins, 6120, 6060, 375);
  BoutonImage(imaPolPlusNM, Image::PolPlus, 6585, 6060, 375);
}

void EntrExer::relieNM() {
  txtPhNM.KeyPress = [this](int& k) { txtPhNM_KeyPress(k); };
  lstRadozedNM.Click = [this] { lstRadozedNM_Click(); };
  lstVeraRedoNM.Click = [this] { lstVeraRedoNM_Click(); };
  lstBonsMotsNM.Click = [this] {
    const int i = lstBonsMotsNM.ListIndex();
    if (i < 0 || i >= PositionsBonsMots_.size())
      return;
    lstBonsMotsNM.RemoveItem(i);
    PositionsBonsMots_.removeAt(i);
    lstBonsMotsNM.setListIndex(-1);
    désarme(lblConsigneNM);
  };
  for (platform::ListBox* l : {&lstRadozedNM, &lstVeraRedoNM, &lstBonsMotsNM}) {
    l->KeyDown = [](int& k, int) { k = 0; };
    l->KeyPress = [](int& k) { k = 0; };
  }
  txtAutreNatNM.KeyPress = [this](int& k) {
    refuseTouche(k, "\"");
    if (k != 13)
      return;
    k = 0;
    NatureChoisie_ = txtAutreNatNM.Text().trimmed();
    lblConsigneNM.setCaption(QString::fromUtf8("Dans la liste verte, cliquez sur les mots dont la nature est : ") +
                             NatureChoisie_);
    lstBonsMotsNM.setVisible(true);
    fraAutreNatNM.setVisible(false);
  };
  fraAutreNatNM.Click = [this] { fraAutreNatNM.setVisible(false); };
  imaPolPlusNM.Click = [this] { changePolice({&txtPhNM, &lstVeraRedoNM}, 1); };
  imaPolMoinsNM.Click = [this] { changePolice({&txtPhNM, &lstVeraRedoNM}, -1); };
  lblcmdOkNM.Click = [this] { lblcmdOkNM_Click(); };
  lblConsigneNM.Click = [this] { lblConsigneNM_Click(); };
  lblcmdAnnulerNM.Click = [this] {
    lblCommEx.setVisible(false);
    prépareNM();
  };
  lblcmdRetNM.Click = [this] {
    if (!quitteLePanneau("Nature des mots", false))
      return;
    désarme(lblConsigneNM);
    lstBonsMotsNM.Clear();
    PositionsBonsMots_.clear();
    retourAuChoix(fraNM);
  };
}

void EntrExer::prépareNM() {
  désarme(lblConsigneNM);
  fraAutreNatNM.setVisible(false);
  for (platform::ListBox* l : {&lstBonsMotsNM, &lstRadozedNM, &lstVeraRedoNM}) {
    l->Clear();
    l->setEnabled(true);
    l->setVisible(false);
  }
  PositionsBonsMots_.clear();
  TexteExercice_.clear();
  NatureChoisie_.clear();
  txtPhNM.setText({});
  txtPhNM.setEnabled(true);
  txtAutreNatNM.setText({});
  lblcmdOkNM.setVisible(false);
  place(fraNM, lblConsigneNM, lblcmdOkNM);
  lblExplicExer.setCaption(QString::fromUtf8("\nVous allez écrire un petit texte dans lequel l'élève devra trouver "
                                             "tous les mots d'une nature donnée.\n\n Exemple : trouver tous les "
                                             "adjectifs du texte.\n\n"));
  lblConsigneNM.setCaption(QString::fromUtf8("Dans la fenêtre blanche, écrivez votre phrase ou votre petit texte.\n"
                                             "Validez en pressant ENTREE."));
  txtPhNM.SetFocus();
}

void EntrExer::txtPhNM_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"<>");
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const QString texte = txtPhNM.Text().trimmed();
  if (texte.isEmpty()) {
    dit(kRienÉcrit, platform::vbExclamation, "ATTENTION");
    return;
  }
  if (!texteAccepté(texte))
    return;
  TexteExercice_ = AplatitTexte(texte).trimmed();
  remplit(lstVeraRedoNM, MotsDuTexteNM(TexteExercice_));
  lstVeraRedoNM.setVisible(true);
  // Ranks chosen on an earlier cutting would name other words.
  lstBonsMotsNM.Clear();
  PositionsBonsMots_.clear();
  désarme(lblConsigneNM);
  lblConsigneNM.setCaption(QString::fromUtf8("Cliquez sur la nature des mots que l'élève devra trouver."));
  remplit(lstRadozedNM, NaturesNM());
  lstRadozedNM.setVisible(true);
}

void EntrExer::lstRadozedNM_Click() {
  const QString nature = lstRadozedNM.Text();
  if (nature.isEmpty())
    return;
  fraAutreNatNM.setVisible(false);
  NatureChoisie_ = nature;
  if (nature == QLatin1String("AUTRES")) {
    fraAutreNatNM.setVisible(true);
    fraAutreNatNM.ZOrder(0);
    txtAutreNatNM.SetFocus();
    return;
  }
  lblConsigneNM.setCaption(QString::fromUtf8("Dans la liste verte, cliquez sur les mots dont la nature est : ") +
                           nature + QString::fromUtf8("\nPour supprimer un mot de la liste bleue, cliquez dessus."));
  lstBonsMotsNM.setVisible(true);
}

void EntrExer::lstVeraRedoNM_Click() {
  const int i = lstVeraRedoNM.ListIndex();
  if (i < 0)
    return;
  lstVeraRedoNM.setListIndex(-1);
  if (NatureChoisie_.isEmpty()) {
    dit("Choisissez d'abord une nature.", platform::vbExclamation, "ATTENTION");
    return;
  }
  lstBonsMotsNM.AddItem(lstVeraRedoNM.List(i));
  PositionsBonsMots_ << int16_t(i);
  lblcmdOkNM.setVisible(true);
  désarme(lblConsigneNM);
}

void EntrExer::lblcmdOkNM_Click() {
  if (PositionsBonsMots_.isEmpty()) {
    dit(kRienÉcrit, platform::vbExclamation, "ATTENTION");
    return;
  }
  const int n = int(PositionsBonsMots_.size());
  lblConsigneNM.setCaption(QString::fromUtf8("Vous voulez que l'élève recherche la nature suivante :\n") +
                           NatureChoisie_ + u'\n' + platform::numberText(n).trimmed() +
                           (n == 1 ? QStringLiteral(" mot") : QStringLiteral(" mots")) +
                           QString::fromUtf8(" correspond(ent) à cette nature. Si tout vous semble correct, cliquez "
                                             "dans ce cadre jaune, sinon, annulez."));
  arme(lblConsigneNM);
}

void EntrExer::lblConsigneNM_Click() {
  if (!PanneauValidé_ || !lblcmdOkNM.Visible() || TypeExercice_ != 3)
    return;
  LigneExercice3 l;
  l.phrase = TexteExercice_;
  l.nature = NatureChoisie_;
  l.rangs = PositionsBonsMots_;
  stocke(fraNM, lblConsigneNM, l.écris());
}

void EntrExer::exempleNM() {
  désarme(lblConsigneNM);
  lblcmdOkNM.setVisible(false);
  txtPhNM.setText(QString::fromUtf8("L'aube pâle a chassé la nuit noire et a étiré sur le sol gelé des ombres "
                                    "immenses."));
  remplit(lstVeraRedoNM, QString::fromUtf8("L'aube/pâle/a/chassé/la nuit/noire/et/a/étiré/sur/le sol/gelé/des/"
                                           "ombres/immenses").split(u'/'));
  remplit(lstRadozedNM, NaturesNM());
  lstRadozedNM.setListIndex(2);
  remplit(lstBonsMotsNM, QString::fromUtf8("pâle/noire/gelé/immenses").split(u'/'));
  PositionsBonsMots_.clear();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhNM, &lstVeraRedoNM, &lstRadozedNM,
                                                                          &lstBonsMotsNM}) {
    c->setVisible(true);
    c->setEnabled(false);
  }
  lblCommEx.setCaption(QString::fromUtf8("Dans cet exemple, ce sont les adjectifs que l'élève devra trouver.\n"
                                         "Cliquez sur <Annuler> pour écrire vos données."));
}

// ---- kind 4: endings ---------------------------------------------------------------------

void EntrExer::dessineTER() {
  panneau(fraTerm, "Terminaisons  + -");
  consigne(lblConsigneTER, 120, 240, 6840, 1800);
  zone(txtPhTER, 120, 2160, 6840, 1200, platform::vbWhite);
  liste(lstMotsTER, 120, 3480, 2400, 2520, kBleuClair);
  liste(lstTermTER, 2640, 3480, 2400, 2520, platform::vbWhite);
  CadreRose(fraEcritTermTER, "Terminaison de ", 8.25);
  fraEcritTermTER.setBackColor(kBleuClair);
  fraEcritTermTER.Move(5160, 3480, 1800, 960);
  zone(txtEcritTermTER, 120, 420, 1560, 360, kVertClair, false);
  bouton(lblcmdRetourTER, "   Quitter    ", 120, 6120);
  bouton(lblcmdAnnuleTER, "   Annuler   ", 1560, 6120);
  bouton(lblcmdOkTER, "   Terminé   ", 3000, 6120);
  BoutonImage(imaInfoTER, Image::Info, 6585, 6060, 375);
}

void EntrExer::relieTER() {
  txtPhTER.KeyPress = [this](int& k) { txtPhTER_KeyPress(k); };
  lstMotsTER.Click = [this] { ouvreTerminaison(lstMotsTER.ListIndex()); };
  lstMotsTER.KeyPress = [](int& k) { k = 0; };
  lstTermTER.Click = [this] {
    const int i = lstTermTER.ListIndex();
    if (i < 0)
      return;
    txtEcritTermTER.setText(lstTermTER.List(i));
    ouvreTerminaison(i);
  };
  lstTermTER.KeyDown = [](int& k, int) { k = 0; };
  lstTermTER.KeyPress = [](int& k) { k = 0; };
  txtEcritTermTER.KeyPress = [this](int& k) { txtEcritTermTER_KeyPress(k); };
  lblcmdOkTER.Click = [this] { lblcmdOkTER_Click(); };
  lblConsigneTER.Click = [this] { lblConsigneTER_Click(); };
  imaInfoTER.Click = [] {
    dit(QString::fromUtf8("Pour SUPPRIMER une sélection, une seule solution :\nCorriger le texte en enlevant les "
                          "points du mot en question, et réécrire TOUTES les terminaisons. Donc, manoeuvre à éviter "
                          "dans la mesure du possible.\n\nPour CORRIGER une terminaison, cliquez dessus et "
                          "corrigez-la dans la fenêtre verte."),
        platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
  lblcmdAnnuleTER.Click = [this] {
    lblCommEx.setVisible(false);
    prépareTER();
  };
  lblcmdRetourTER.Click = [this] {
    if (!quitteLePanneau("Terminaisons", false))
      return;
    désarme(lblConsigneTER);
    retourAuChoix(fraTerm);
  };
}

void EntrExer::prépareTER() {
  désarme(lblConsigneTER);
  LigneCorrigée_ = 0;
  ter_ = {};
  fraEcritTermTER.setVisible(false);
  for (platform::ListBox* l : {&lstMotsTER, &lstTermTER}) {
    l->Clear();
    l->setVisible(false);
    l->setEnabled(true);
  }
  txtPhTER.setText({});
  txtPhTER.setEnabled(true);
  txtEcritTermTER.setText({});
  txtEcritTermTER.setEnabled(true);
  lblcmdAnnuleTER.setVisible(false);
  lblcmdOkTER.setVisible(false);
  place(fraTerm, lblConsigneTER, lblcmdRetourTER);
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nCet exercice vous permet de demander à l'élève de trouver la terminaison de plusieurs mots ou même des mots "
      "entiers.\n\n La conjugaison, les accords de mots, les homophones sont concernés par cet exercice.\n\n"));
  lblConsigneTER.setCaption(QString::fromUtf8(
      "Dans la fenêtre blanche, écrivez un petit texte dans lequel l'élève devra trouver les terminaisons que vous "
      "aurez prévues.\n Validez-le en pressant ENTREE.\n\nSuivez le modèle ci-dessous :\nDe grand... arbre... se "
      "reflèt... dans l'eau du lac.\nLes séries de 3 points (...) indiquent les terminaisons à trouver."));
  txtPhTER.SetFocus();
}

void EntrExer::txtPhTER_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const QString texte = txtPhTER.Text().trimmed();
  const SériesTER séries = ChercheSériesTER(texte);
  if (!séries.accepté()) {
    dit(séries.refus, séries.titre.isEmpty() ? platform::vbExclamation : platform::vbOKOnly, séries.titre);
    if (texte.isEmpty())
      txtPhTER.setText({});
    return;
  }
  if (!texteAccepté(texte))
    return;
  désarme(lblConsigneTER);
  ter_.texte = texte;
  ter_.trous.clear();
  for (const QString& r : séries.radicaux)
    ter_.trous << LigneExercice4::Trou{r, QStringLiteral(" ")};
  remplit(lstMotsTER, séries.radicaux);
  lstTermTER.Clear();
  for (int k = 0; k < séries.radicaux.size(); ++k)
    lstTermTER.AddItem(QStringLiteral(" "));
  lstMotsTER.setVisible(true);
  lblConsigneTER.setCaption(QString::fromUtf8(
      "\nCliquez sur un mot de la liste bleue, puis écrivez sa terminaison dans la fenêtre verte. Validez en pressant "
      "ENTREE.\n\nPour corriger une terminaison, cliquez dessus et corrigez dans la fenêtre verte."));
  lblcmdAnnuleTER.setVisible(true);
  LigneCorrigée_ = 0;
}

void EntrExer::ouvreTerminaison(int index) {
  if (index < 0 || index >= ter_.trous.size())
    return;
  LigneCorrigée_ = index;
  fraEcritTermTER.setCaption(QStringLiteral("Terminaison de ") + ter_.trous[index].début);
  fraEcritTermTER.setVisible(true);
  txtEcritTermTER.SetFocus();
}

void EntrExer::txtEcritTermTER_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  if (LigneCorrigée_ < 0 || LigneCorrigée_ >= ter_.trous.size())
    return;
  QString fin = txtEcritTermTER.Text().trimmed();
  if (!texteAccepté(fin))
    return;
  if (fin.isEmpty()) {
    ter_.trous[LigneCorrigée_].terminaison.clear();
    lstTermTER.setList(LigneCorrigée_, {});
    if (MsgBox(QString::fromUtf8("Une réponse vide est impossible à gérer.\nSi l'élève ne doit rien écrire, écrivez < "
                                 "RIEN >.\n\nVoulez-vous que < RIEN > soit écrit ?"),
               platform::vbYesNo | platform::vbInformation) == platform::vbNo)
      return;
    fin = QStringLiteral("RIEN");
  }
  if (fin == QLatin1String("rien"))
    fin = QStringLiteral("RIEN");
  ter_.trous[LigneCorrigée_].terminaison = fin;
  lstTermTER.setList(LigneCorrigée_, fin);
  désarme(lblConsigneTER);
  lstTermTER.setVisible(true);
  txtEcritTermTER.setText({});
  lblcmdOkTER.setVisible(true);
  fraEcritTermTER.setVisible(false);
  lstMotsTER.SetFocus();
}

void EntrExer::lblcmdOkTER_Click() {
  if (ter_.trous.isEmpty()) {
    dit(kRienÉcrit, platform::vbExclamation, "ATTENTION");
    return;
  }
  for (int k = 0; k < ter_.trous.size(); ++k)
    if (ter_.trous[k].terminaison.trimmed().isEmpty() &&
        MsgBox(QStringLiteral("La terminaison No ") + platform::numberText(k + 1) +
                   QString::fromUtf8(" semble vide.\nVoulez-vous la laisser ainsi?"),
               platform::vbYesNo | platform::vbQuestion, QStringLiteral("CONFIRMATION")) == platform::vbNo)
      return;
  ter_.texte = RemplaceRetours(ter_.texte);
  lblConsigneTER.setCaption(QString::fromUtf8("Voici la ou les phrases telles qu'elles seront reconstituées par "
                                              "l'élève.\n") +
                            TexteReconstitué(ter_) +
                            QString::fromUtf8("\n\nSi tout vous convient, cliquez dans ce cadre jaune."));
  arme(lblConsigneTER);
}

void EntrExer::lblConsigneTER_Click() {
  if (!PanneauValidé_ || TypeExercice_ != 4)
    return;
  stocke(fraTerm, lblConsigneTER, ter_.écris());
}

void EntrExer::exempleTER() {
  désarme(lblConsigneTER);
  txtPhTER.setText(QString::fromUtf8("De grand... arbre... se reflèt... dans l'eau du lac."));
  remplit(lstMotsTER, QString::fromUtf8("grand/arbre/reflèt").split(u'/'));
  remplit(lstTermTER, {QStringLiteral("s"), QStringLiteral("s"), QStringLiteral("ent")});
  fraEcritTermTER.setCaption(QString::fromUtf8("Terminaison de reflèt"));
  txtEcritTermTER.setText(QStringLiteral("ent"));
  ter_ = {};
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstMotsTER, &lstTermTER, &fraEcritTermTER}) {
    c->setVisible(true);
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{&txtPhTER, &lstMotsTER, &lstTermTER,
                                                                          &txtEcritTermTER})
    c->setEnabled(false);
  lblcmdAnnuleTER.setVisible(true);
  lblCommEx.setCaption(QString::fromUtf8("Dans cet exemple, vous écrivez des phrases à trous, puis vous écrivez les "
                                         "terminaisons manquantes.\nCliquez sur <Annuler> pour écrire vos données."));
}

} // namespace revision
