/*
 * Lets a teacher set the class's crossing game parameters and open its results. The constructor
 * draws the controls and wires them, Form_Load adapts them to the screen and adds the repeated
 * ones, and Form_Activate places what depends on the window size. Edits gather in copie_:
 * ouvreParamètres fills it from the file, the click handlers change it, and imaOkParamTrav_Click
 * checks it, asks for confirmation and writes it. Only after a successful write does the caller's
 * callback receive the choices.
 */
#include "paramresultat.h"

#include "form1.h"

#include "histoires/images.h"
#include "histoires/paramresultat.h"
#include "histoires/textes.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

namespace zovurazer {
namespace {

QString u(const char* texte) { return QString::fromUtf8(texte); }

const QColor kViolet(64, 0, 64);

// A number typed or picked in a box, blanks around it allowed; 0 when the
// box holds none.
int valeur(const platform::ComboBox& boîte) { return boîte.Text().trimmed().toInt(); }

// Zero means that nothing was set, so the box stays blank instead of showing "0".
QString texteDeValeur(int n) { return n == 0 ? QString() : QString::number(n); }

void info(const char* texte, const QString& titre = {}) { platform::MsgBox(u(texte), platform::vbInformation, titre); }

} // namespace

ParamRésult::ParamRésult(QString dossierClasse, QString dossierProgramme,
                         std::function<void(const ChoixTrav&)> enregistré)
    : Form(QStringLiteral("ParamRésult")), dossierClasse_(std::move(dossierClasse)),
      dossierProgramme_(std::move(dossierProgramme)), enregistré_(std::move(enregistré)) {
  // Wiring comes after drawing, so nothing done while drawing can reach a handler.
  dessine();
  relie();
}

void ParamRésult::dessine() {
  setCaption(u("Paramètres et résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(QColor(0, 0, 64));
  histoires::poseImage(RetParam, histoires::Cellule::Retour, dossierProgramme_);

  fraChoix.setCaption(QStringLiteral(" "));
  fraChoix.setBackColor(QColor(128, 0, 0));
  fraChoix.setForeColor(QColor(255, 255, 0));
  // Only element 0 is laid out here; Form_Load derives the second from it. The same goes for the
  // work-mode options.
  platform::Label& c0 = lblChoix(0);
  c0.Move(720, 480, 4215, 615);
  c0.setAlignment(platform::vbCenter);
  c0.setBackColor(QColor(0, 192, 192));
  c0.setForeColor(QColor(0, 0, 128));
  platform::setFont(c0, QStringLiteral("Arial"), 20.25);

  fraParamTrav.setCaption(u("Paramètres pour <Zovurazer> (Clic sur ? pour info) "));
  fraParamTrav.setBackColor(kViolet);
  fraParamTrav.setForeColor(platform::vbWhite);
  platform::setFont(fraParamTrav, QStringLiteral("Arial"), 14.25);
  chkParamPersoTrav.Move(240, 480, 3240, 375);
  chkParamPersoTrav.setBackColor(kViolet);
  chkParamPersoTrav.setForeColor(platform::vbWhite);
  chkParamPersoTrav.setCaption(u("Vos paramètres personnels"));
  platform::setFont(chkParamPersoTrav, QStringLiteral("Arial"), 12, true);
  imaInfoParamPerso.Move(3600, 540);
  fraRalentisseur.Move(240, 1080, 2760, 735);
  fraRalentisseur.setCaption(u("Vitesse de la zovurazer     ?"));
  fraDurée.Move(240, 1980, 2760, 735);
  fraDurée.setCaption(u("Durée du jeu (en s)     ?"));
  for (platform::Frame* cadre : {&fraRalentisseur, &fraDurée}) {
    cadre->setBackColor(kViolet);
    cadre->setForeColor(platform::vbWhite);
    platform::setFont(*cadre, QStringLiteral("Arial"), 9.75, true);
  }
  cmbRalentisseur.Move(240, 330, 1200, 315);
  cmbDurée.Move(240, 330, 1200, 315);
  // The speeds must run from 1 without a gap: the Click handler takes the speed from the position
  // in the list, plus one.
  for (int v = 1; v <= 10; ++v)
    cmbRalentisseur.AddItem(QString::number(v));
  // Nine durations, 20 to 100 by tens. Here the handler reads the text, so the steps can change
  // freely.
  for (int d = 20; d <= 100; d += 10)
    cmbDurée.AddItem(QString::number(d));
  fraModeTrav.Move(3600, 1080, 2535, 300);
  fraModeTrav.setCaption(u("Mode de travail"));
  fraModeTrav.setBackColor(kViolet);
  fraModeTrav.setForeColor(platform::vbWhite);
  platform::setFont(fraModeTrav, QStringLiteral("Arial"), 9.75, true);
  platform::OptionButton& o0 = optModeTrav(0);
  o0.Move(3600, 1440, 2535, 255);
  cmbNiv.Move(3600, 2400, 2535, 315);
  cmbTx.Move(3600, 2790, 2535, 315);
  // These two accept only what is in their list, which is why ouvreParamètres adds the saved name
  // as an item in order to show it. The speed and duration boxes are not restricted here, and
  // their content is checked at the OK picture.
  cmbNiv.setStyle(platform::ComboBox::DropDownList);
  cmbTx.setStyle(platform::ComboBox::DropDownList);
  chkAffMotsTrav.Move(240, 3240, 5895, 315);
  chkAffMotsTrav.setCaption(u("Les mots à trouver seront effacés d'emblée"));
  chkTxEntierTrav.Move(240, 3600, 5895, 315);
  chkTxEntierTrav.setCaption(u("Le texte sera affiché avant la zovurazer"));
  for (platform::Control* c : std::initializer_list<platform::Control*>{&o0, &chkAffMotsTrav, &chkTxEntierTrav}) {
    c->setBackColor(QColor(192, 192, 192));
    c->setForeColor(platform::vbBlue);
    platform::setFont(*c, QStringLiteral("Arial"), 8.25, true);
  }
  imaRetParamTrav.Move(240, 4080);
  imaInfoTrav.Move(3000, 4080);
  imaOkParamTrav.Move(5880, 4080);
  histoires::poseImage(imaInfoParamPerso, histoires::Cellule::Info, dossierProgramme_);
  histoires::poseImage(imaRetParamTrav, histoires::Cellule::Retour, dossierProgramme_);
  histoires::poseImage(imaInfoTrav, histoires::Cellule::Info, dossierProgramme_);
  histoires::poseImage(imaOkParamTrav, histoires::Cellule::Ok, dossierProgramme_);
  fraParamTrav.setVisible(false);
}

void ParamRésult::relie() {
  lblChoix.Click = [this](int i) {
    if (i == 0)
      ouvreParamètres();
    else
      ouvreRésultats();
  };
  // The border appears when the mouse is over a label and goes when it reaches the frame around
  // it, in the handler below.
  lblChoix.MouseMove = [this](int i, int, int, double, double) { lblChoix(i).setBorderStyle(1); };
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < 2; ++i)
      lblChoix(i).setBorderStyle(0);
  };
  chkParamPersoTrav.Click = [this] { persoTrav(); };
  // This follows picks in the list; a number typed in the box is read later, at the OK picture.
  cmbRalentisseur.Click = [this] { copie_.VitesseTrav = int16_t(cmbRalentisseur.ListIndex() + 1); };
  cmbDurée.Click = [this] { copie_.DuréeJeu = int16_t(valeur(cmbDurée)); };
  chkAffMotsTrav.Click = [this] { copie_.AffMotsTrav = int16_t(chkAffMotsTrav.Value() == 1 ? 1 : 0); };
  chkTxEntierTrav.Click = [this] { copie_.TxEntierTrav = int16_t(chkTxEntierTrav.Value() == 1 ? 1 : 0); };
  // MouseDown answers the teacher's hand only. When ouvreParamètres selects the saved mode by
  // code, modeTrav must not run, or it would replace the saved level shown in the list.
  optModeTrav.MouseDown = [this](int i, int, int, double, double) { modeTrav(i); };
  cmbNiv.Click = [this] { niveauChoisi(); };
  cmbTx.Click = [this] { texteChoisi(); };
  imaOkParamTrav.Click = [this] { imaOkParamTrav_Click(); };
  // Nothing is saved or undone here: copie_ is read again from the file at the next opening, so
  // unsaved edits are dropped then.
  imaRetParamTrav.Click = [this] {
    fraParamTrav.setVisible(false);
    fraChoix.setVisible(true);
  };
  RetParam.Click = [this] { Unload(); };
  const auto bordure = [](platform::Image& image) {
    // The capture refers to a picture that is a member of the form, so it stays valid as long as
    // the handler does.
    image.MouseMove = [&image](int, int, double, double) { image.setBorderStyle(1); };
  };
  for (platform::Image* image : {&imaInfoParamPerso, &imaInfoTrav, &imaOkParamTrav, &imaRetParamTrav, &RetParam})
    bordure(*image);
  fraParamTrav.MouseMove = [this](int, int, double, double) {
    for (platform::Image* image : {&imaInfoParamPerso, &imaInfoTrav, &imaOkParamTrav, &imaRetParamTrav})
      image->setBorderStyle(0);
  };
  fraRalentisseur.Click = [] {
    info("Vous pouvez définir la vitesse de la zovurazer des mots.\n\n1 est la vitesse la plus lente, 10 la plus "
         "rapide.\n\nATTENTION : cette nouvelle vitesse sera affectée à TOUS les textes.");
  };
  fraDurée.Click = [] {
    info("La durée d'un jeu peut varier de 20 à 100 secondes.\n\nPour chaque texte, une durée est prévue, mais vous "
         "pouvez la changer.");
  };
  imaInfoParamPerso.Click = [] {
    info("Chaque texte utilise des paramètres qui lui sont propres. Vous pouvez donc laisser le logiciel les "
         "gérer.\n\nMais vous pouvez aussi choisir de les modifier. Dans ce cas, vos paramètres personnels se "
         "substitueront à ceux du logiciel.\n\nPour choisir vos paramètres, cochez la case\n <VOS PARAMETRES "
         "PERSONNELS>",
         QStringLiteral("Information"));
  };
  imaInfoTrav.Click = [] {
    info("VITESSE DE DIVOVAVEV : (gérée par l'ordinateur, mais modifiable)\nCe paramètre définit la vitesse à laquelle "
         "les mots traversent l'écran. La vitesse 1 est la plus lente.\n\nDUREE DU JEU : (gérée par l'ordinateur, "
         "mais modifiable)\nCe paramètre définit le nombre de secondes maximum que doit durer le travail de "
         "l'élève.\n\nLES MOTS A TROUVER SERONT EFFACES D'EMBLEE\n Par défaut, tous les mots du texte sont affichés "
         "avant la zovurazer.\n Mais vous pouvez faire en sorte qu'ils ne s'affichent pas. Cela complique le jeu, "
         "mais lui donne un intérêt supplémentaire.\n\nLE TEXTE SERA AFFICHE AVANT LA DIVOVAVEV.\n Par défaut, le "
         "texte n'est fourni qu'une fois au début du jeu.\n Mais vous pouvez décider de le faire afficher une fois "
         "de plus, tout au début. Cette option est conseillée pour les élèves en difficulté.");
  };
}

void ParamRésult::Form_Load() {
  // The adaptation comes first, so that the positions below are computed from the adapted sizes of
  // element 0.
  common::AdapteEcran(*this, 1, common::scaling::kSinglePrecision);
  for (int i = 0; i < 2; ++i) {
    // Element 0 exists from the start; only the others have to be created.
    if (i > 0)
      lblChoix.Load(i);
    platform::Label& c = lblChoix(i);
    // At design size the second label falls at 480 + 615 + 200 = 1295.
    c.setTop(lblChoix(0).Top() + i * (lblChoix(0).Height() + 200));
    c.setCaption(i == 0 ? u("Paramétrage") : u("Résultats"));
    c.setVisible(true);
  }
  // The order is that of ModeTrav: 0 free choice, 1 imposed level, 2 imposed text.
  const char* const modes[] = {"L'élève choisit son texte", "Niveau imposé", "Texte imposé"};
  for (int i = 0; i < 3; ++i) {
    if (i > 0)
      optModeTrav.Load(i);
    platform::OptionButton& o = optModeTrav(i);
    // At design size the tops are 1440, 1745 and 2050; the last option ends at 2305, just above
    // the level box at 2400.
    o.setTop(optModeTrav(0).Top() + i * (optModeTrav(0).Height() + 50));
    o.setCaption(u(modes[i]));
    o.setVisible(true);
  }
}

void ParamRésult::Form_Activate() {
  // The picture is placed from the bottom of the window, one picture's height above the edge.
  RetParam.Move(120, ScaleHeight() - 2 * RetParam.Height());
  const platform::Label& c0 = lblChoix(0);
  // The frame is sized around its labels with equal margins, so it needs the second one, made in
  // Form_Load. At design size this gives 2 x 720 + 4215 = 5655 wide and 615 + 1295 + 480 = 2390
  // high.
  fraChoix.Move(0, 1000, 2 * c0.Left() + c0.Width(), c0.Height() + lblChoix(1).Top() + c0.Top());
  fraChoix.setLeft((ScaleWidth() - fraChoix.Width()) / 2);
}

QString ParamRésult::fichierTextes() const {
  return platform::joinPath(dossierProgramme_, QString::fromLatin1(histoires::kFichierTextes));
}

// ---- the settings --------------------------------------------------------------------

void ParamRésult::ouvreParamètres() {
  fraChoix.setVisible(false);
  // The OK picture is the one furthest to the right and bottom, so the frame's size is taken from
  // it, with one picture's size to spare.
  fraParamTrav.Move(0, 500, 2 * imaOkParamTrav.Width() + imaOkParamTrav.Left(),
                    2 * imaOkParamTrav.Height() + imaOkParamTrav.Top());
  fraParamTrav.setLeft((ScaleWidth() - fraParamTrav.Width()) / 2);
  fraParamTrav.setVisible(true);
  copie_ = ChargeChoixProf(dossierClasse_);
  // This second copy keeps what was read, because filling the controls can run handlers that write
  // in copie_, and persoTrav clears two of its flags when the box is not ticked.
  const ChoixTrav lu = copie_;
  cmbRalentisseur.setText(QString());
  cmbDurée.setText(QString());
  chkParamPersoTrav.setValue(lu.ParamPersoTrav == 1 ? 1 : 0);
  // Called directly so that the fields are enabled or greyed even if the tick has not changed.
  persoTrav();
  // Without personal parameters the fields stay blank, whatever numbers the file holds.
  if (lu.ParamPersoTrav == 1) {
    cmbDurée.setText(texteDeValeur(lu.DuréeJeu));
    cmbRalentisseur.setText(texteDeValeur(lu.VitesseTrav));
    chkTxEntierTrav.setValue(lu.TxEntierTrav == 1 ? 1 : 0);
    chkAffMotsTrav.setValue(lu.AffMotsTrav == 1 ? 1 : 0);
  }
  // Puts back the values read, whatever the filling above has changed.
  copie_ = lu;
  // A mode outside 0 to 2 in the file is not used as an index, and no option is selected for it.
  if (lu.ModeTrav >= 0 && lu.ModeTrav < 3)
    optModeTrav(lu.ModeTrav).setValue(true);
  cmbNiv.Clear();
  cmbTx.Clear();
  cmbNiv.setVisible(lu.ModeTrav == 1 || lu.ModeTrav == 2);
  cmbTx.setVisible(lu.ModeTrav == 2);
  // The boxes show what is held until a level is picked again.
  if (lu.ModeTrav >= 1) {
    // The list holds this single name. Being shorter than a full list of levels, it is recognised
    // by niveauChoisi and texteChoisi, which then do nothing.
    cmbNiv.AddItem(lu.NivImposé);
    cmbNiv.setListIndex(0);
  }
  if (lu.ModeTrav == 2) {
    cmbTx.AddItem(lu.TxImposé);
    cmbTx.setListIndex(0);
  }
  // Done a second time because the selections just made in the two lists can run handlers too.
  copie_ = lu;
}

// Runs at each click on the tick box and when the panel opens. Unticking blanks the four settings
// and greys them; ticking only makes them available, without bringing back earlier values.
void ParamRésult::persoTrav() {
  const bool coché = chkParamPersoTrav.Value() == 1;
  if (!coché) {
    cmbRalentisseur.setText(QString());
    cmbDurée.setText(QString());
    chkTxEntierTrav.setValue(0);
    chkAffMotsTrav.setValue(0);
    // The flags are cleared here as well, so they do not depend on the handlers of the two boxes.
    copie_.TxEntierTrav = copie_.AffMotsTrav = 0;
  }
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&fraRalentisseur, &fraDurée, &chkTxEntierTrav, &chkAffMotsTrav})
    c->setEnabled(coché);
}

// Called when the teacher presses an option. The level list is filled again in full, with nothing
// selected, and the text list stays hidden until a level is picked in mode 2.
void ParamRésult::modeTrav(int mode) {
  copie_.ModeTrav = int16_t(mode);
  cmbNiv.setVisible(mode != 0);
  if (mode != 0) {
    cmbNiv.Clear();
    for (int n = 1; n <= histoires::kNbNiveaux; ++n)
      cmbNiv.AddItem(histoires::légendeNiveau(n));
  }
  cmbTx.setVisible(false);
}

void ParamRésult::niveauChoisi() {
  // No selection, or the single saved name placed by ouvreParamètres: in both cases the position
  // in the list would not be a level number.
  if (cmbNiv.ListIndex() < 0 || cmbNiv.ListCount() < histoires::kNbNiveaux)
    return;
  copie_.NoNivImposé = int16_t(cmbNiv.ListIndex() + 1);
  copie_.NivImposé = cmbNiv.Text();
  cmbTx.Clear();
  // With an imposed level the work ends here; titles are needed only for an imposed text.
  if (copie_.ModeTrav != 2)
    return;
  cmbTx.setVisible(true);
  try {
    const histoires::TextesDuNiveau niveau = histoires::litNiveau(fichierTextes(), copie_.NivImposé);
    // The number of texts before this level is kept for texteChoisi, which needs it to number the
    // title picked.
    textesAvantNiveau_ = niveau.TextesAvant;
    for (const QString& titre : niveau.titres)
      cmbTx.AddItem(titre);
  } catch (const platform::FileError&) {
    // The list stays empty, so no title can be picked until a level is chosen again with the file
    // in place.
    platform::MsgBox(u("Le fichier des textes est introuvable : aucun texte ne peut être imposé."),
                     platform::vbExclamation);
  }
}

void ParamRésult::texteChoisi() {
  // The level list is tested too: while it holds only the saved name, no level has been read and
  // textesAvantNiveau_ does not belong to the title shown.
  if (cmbTx.ListIndex() < 0 || cmbNiv.ListCount() < histoires::kNbNiveaux)
    return;
  copie_.TxImposé = cmbTx.Text();
  // Texts are numbered across all levels, from 1: with 12 texts before the level, the third title
  // has index 2 and gets 12 + 2 + 1 = 15.
  copie_.NoTxImposé = int16_t(textesAvantNiveau_ + cmbTx.ListIndex() + 1);
}

void ParamRésult::imaOkParamTrav_Click() {
  // Checks and changes are made on a copy, so a refusal or a "no" leaves copie_ as the teacher had
  // it.
  ChoixTrav choix = copie_;
  QString résumé = u("PARAMETRES :\n");
  // It returns nothing, which lets each check show its message and leave the method in one
  // statement.
  const auto refus = [](const char* texte, const QString& titre = {}) {
    platform::MsgBox(u(texte), platform::vbExclamation, titre);
  };
  if (chkParamPersoTrav.Value() == 1) {
    choix.ParamPersoTrav = 1;
    résumé += u("1- Vitesse de zovurazer : ");
    // Taken from the box and not from copie_, because a typed number does not pass through the
    // list's handler. Text that is not a whole number counts as 0 and gets the same message as an
    // empty box, while 12 is refused as too fast.
    const int vitesse = valeur(cmbRalentisseur);
    if (vitesse > 10)
      return refus("La vitesse la plus rapide est 10.");
    if (vitesse <= 0)
      return refus("Choisissez une vitesse de zovurazer.");
    résumé += cmbRalentisseur.Text().trimmed() + u("\n2- durée du jeu (en s) : ");
    const int durée = valeur(cmbDurée);
    if (durée > 100)
      return refus("La durée d'un jeu ne doit pas dépasser 100 secondes.");
    if (durée <= 0)
      return refus("Choisissez une durée de jeu.");
    résumé += cmbDurée.Text().trimmed() + u("\n3- effacement d'emblée des mots à trouver : ");
    résumé += (chkAffMotsTrav.Value() == 1 ? u("oui") : u("non")) + u("\n4- voir le texte avant la zovurazer : ");
    résumé += chkTxEntierTrav.Value() == 1 ? u("oui") : u("non");
    // The limits checked above keep both numbers well within 16 bits.
    choix.VitesseTrav = int16_t(vitesse);
    choix.DuréeJeu = int16_t(durée);
  } else {
    résumé += u("Pas de paramètres personnels, donc les paramètres seront ceux prévus dans chaque texte.");
    // All the personal values go back to 0, so the file keeps no setting from an earlier choice
    // that is no longer in force.
    choix.ParamPersoTrav = choix.VitesseTrav = choix.DuréeJeu = choix.AffMotsTrav = choix.TxEntierTrav =
        choix.Réservé = 0;
  }
  résumé += u("\n\nMODE DE TRAVAIL :\n");
  // A name may be "0" as well as empty, since the default line gives "0" for the level and the
  // title.
  const auto vide = [](const QString& t) { return t.isEmpty() || t == QLatin1String("0"); };
  // This covers mode 2 as well: an imposed text needs its level first, then its title, checked
  // next.
  if (choix.ModeTrav >= 1 && vide(choix.NivImposé))
    return refus("Aucun niveau n'a été choisi.", QStringLiteral("ATTENTION"));
  if (choix.ModeTrav == 2 && vide(choix.TxImposé))
    return refus("Aucun texte n'a été choisi.", QStringLiteral("ATTENTION"));
  résumé += choix.ModeTrav == 1   ? u("Niveau imposé : ") + choix.NivImposé
            : choix.ModeTrav == 2 ? u("Texte imposé : ") + choix.TxImposé
                                  : u("L'élève choisit son texte.");
  résumé += u("\n\nVoulez-vous enregistrer ce choix?");
  // Anything but yes leaves the panel open, with the edits still in place.
  if (platform::MsgBox(résumé, platform::vbQuestion + platform::vbYesNo, u("ENREGISTRER?")) != platform::vbYes)
    return;
  // After a failed write the panel also stays open, and neither copie_ nor the caller learns of
  // the new choices.
  if (!SauveParam(dossierClasse_, choix)) {
    platform::MsgBox(u("Impossible d'enregistrer ces paramètres."));
    return;
  }
  copie_ = choix;
  // The callback may have been left empty, and calling an empty one would throw.
  if (enregistré_)
    enregistré_(choix);
  info("Paramètres enregistrés");
  fraParamTrav.setVisible(false);
}

// ---- the results -------------------------------------------------------------------------

void ParamRésult::ouvreRésultats() {
  // This is the story games' form, which bears the same name as this class, hence the namespace.
  // The view passed last gives it this program's own texts and reset.
  histoires::ParamRésult résultats(histoires::kVueRésultatsTrav, dossierClasse_, dossierProgramme_, {},
                                   vueDesRésultats());
  résultats.ShowModal();
}

} // namespace zovurazer
