// PhTx: the design of the form, the choice of a level and a text, the
// pupil's progress item, the shared question box and the results frame.
#include "histoires/phtx.h"

#include "histoires/images.h"

#include "common/resultsfile.h"
#include "common/routines.h"
#include "common/scaling.h"
#include "items/histoires.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/surface.h"

#include "platform/clock.h"

namespace histoires {

using platform::u;

PhTx::PhTx(int16_t jeu, Élève é, ÉtapesJeu ét)
    : Form(QStringLiteral("PhTx")), JeuChoisi(jeu), élève(std::move(é)), étapes(std::move(ét)) {
  // Settled before dessine runs, since the pictures are looked for in this folder.
  if (élève.dossierProgramme.isEmpty())
    élève.dossierProgramme = platform::suiteFolder();
  tirage = [] { return double(platform::Random::Rnd()); };
  dessine();
  relie();
}

QString PhTx::cheminTextes() const { return platform::joinPath(élève.dossierProgramme, QString::fromUtf8(kFichierTextes)); }
QString PhTx::cheminLexique() const {
  return platform::joinPath(élève.dossierProgramme, QStringLiteral("lexique.krt"));
}

// ---- design ------------------------------------------------------------------

void PhTx::dessine() {
  setCaption(QStringLiteral("Reconstruction de textes"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(QColor(0, 0, 128));
  // Lets the form receive keys before the control that has the focus.
  KeyPreview = true;
  dessineChoix();
  dessinePlateau();
  dessineTraversée();
  dessineCommun();
}

void PhTx::dessineChoix() {
  fraChoixTx.Move(240, 120, 8055, 5295);
  fraChoixTx.setCaption(QStringLiteral("Choix du niveau et du titre"));
  fraChoixTx.setBackColor(QColor(0, 64, 64));
  fraChoixTx.setForeColor(QColor(255, 255, 0));
  platform::setFont(fraChoixTx, "Arial", 14.25);
  lblChoixTx.Move(240, 360, 7575, 495);
  lblChoixTx.setAlignment(platform::vbCenter);
  lblChoixTx.setWordWrap(true);
  lblChoixTx.setBackColor(QColor(0, 64, 64));
  lblChoixTx.setForeColor(QColor(255, 128, 255));
  platform::setFont(lblChoixTx, "Arial", 9.75);
  lstNivTx.Move(240, 960, 1455, 2040);
  platform::setFont(lstNivTx, "Arial", 14.25);
  lstChoixTx.Move(1920, 960, 6015, 2940);
  lstChoixTx.setColumns(2);
  platform::setFont(lstChoixTx, "Courier New", 6.75, true);
  imaRetChoixTx.Move(240, 3360);
  ImaPolice.Move(1200, 3360);
  imaSuitePrésentation.Move(7320, 3960);
  poseImage(imaRetChoixTx, Cellule::Retour, élève.dossierProgramme);
  poseImage(ImaPolice, Cellule::Police, élève.dossierProgramme);
  poseImage(imaSuitePrésentation, Cellule::Suite, élève.dossierProgramme);
  ImaPolice.setVisible(false);
  // Hidden until a text is loaded, because a click on it starts the game.
  imaSuitePrésentation.setVisible(false);
}

void PhTx::dessineCommun() {
  // The two end pictures occupy the same spot, so showing one supposes that the other is hidden.
  imaOuiFin.Move(2880, 360);
  imaNonFin.Move(2880, 360);
  poseImage(imaOuiFin, Cellule::Gagné, élève.dossierProgramme);
  poseImage(imaNonFin, Cellule::Perdu, élève.dossierProgramme);
  imaOuiFin.setVisible(false);
  imaNonFin.setVisible(false);

  fraRésults.Move(1800, 1500, 6000, 3600);
  fraRésults.setCaption(u("Résultats"));
  fraRésults.setBackColor(QColor(64, 0, 64));
  fraRésults.setForeColor(QColor(255, 255, 0));
  platform::setFont(fraRésults, "Arial", 14.25, true);
  lblRésults.Move(240, 480, 5520, 2400);
  lblRésults.setAlignment(platform::vbCenter);
  lblRésults.setWordWrap(true);
  lblRésults.setBackColor(QColor(64, 0, 64));
  lblRésults.setForeColor(QColor(255, 0, 255));
  platform::setFont(lblRésults, "Arial", 12, true, true);
  imaSortieRésults.Move(240, 3060);
  poseImage(imaSortieRésults, Cellule::Retour, élève.dossierProgramme);
  fraRésults.setVisible(false);

  // Room for a message of five lines, as the end of a game by time gives.
  fraBox.Move(0, 1000, 5895, 2865);
  fraBox.setBackColor(QColor(128, 0, 0));
  fraBox.setForeColor(QColor(255, 255, 0));
  fraBox.setCaption(QStringLiteral("Arrêter?"));
  platform::setFont(fraBox, "Arial", 12, true);
  lblBox.Move(120, 360, 5655, 1665);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setWordWrap(true);
  lblBox.setBackColor(QColor(128, 0, 0));
  lblBox.setForeColor(QColor(255, 0, 255));
  platform::setFont(lblBox, "Arial", 14.25, true, true);
  lblCmdBoxOui.Move(480, 2130, 1575, 495);
  lblCmdBoxNon.Move(3840, 2130, 1455, 495);
  // Starting captions only: montreBoîte replaces them each time the box is shown.
  lblCmdBoxOui.setCaption(QStringLiteral("O U I"));
  lblCmdBoxNon.setCaption(QStringLiteral("N O N"));
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(QColor(128, 0, 0));
    l->setForeColor(QColor(255, 255, 0));
    platform::setFont(*l, "Arial", 20.25, true);
  }
  fraBox.setVisible(false);
}

void PhTx::relie() {
  relieChoix();
  reliePlateau();
  relieTraversée();
  relieSurvols();
  lblCmdBoxOui.Click = [this] { répondOui(); };
  lblCmdBoxNon.Click = [this] { répondNon(); };
  imaSortieRésults.Click = [this] { quitteRésultats(); };
}

void PhTx::relieChoix() {
  lstNivTx.Click = [this] { choisitNiveau(); };
  lstChoixTx.Click = [this] { choisitTexte(); };
  imaRetChoixTx.Click = [this] { Unload(); };
  imaSuitePrésentation.Click = [this] {
    // The steps of the game are supplied from outside and may be empty, hence this test before
    // each call.
    if (étapes.départ)
      étapes.départ(*this);
  };
  // The left button enlarges the text by 2 and the right one reduces it by 2 while the size is
  // above 4. Starting at 9.75, right clicks give 7.75, 5.75 and 3.75, then have no further effect.
  ImaPolice.MouseUp = [this](int button, int, double, double) {
    if (button == platform::vbLeftButton)
      lblChoixTx.setFontSize(lblChoixTx.FontSize() + 2);
    else if (button == platform::vbRightButton && lblChoixTx.FontSize() > 4)
      lblChoixTx.setFontSize(lblChoixTx.FontSize() - 2);
  };
}

// ---- load and activation -----------------------------------------------------

void PhTx::Form_Load() {
  common::AdapteEcran(*this, étapes.policesÀLÉchelle, étapes.échelle);
  platform::Random::Randomize();
  NbDéjàTrouvés = 0;
  // Serves until a level is known: choisitNiveau and imposeTexte replace it by 6 minus the level's
  // number.
  param.Entre2Mots = 5;
  param.TexteAvantTx = param.TexteAvantTrav = param.EffaceTrav = 0;
  ArrêtVague = PhaseTrav = LigneFlèche = 0;
  for (int i = 1; i <= kMaxMots; ++i) {
    lblRép.Load(i);
    lblAff.Load(i);
    lblMotTrav.Load(i);
  }
  // Element 0 counts as the first credit, so loading stops at kNbCrédits - 1, whereas the word
  // labels above go up to kMaxMots inclusive.
  for (int i = 1; i < kNbCrédits; ++i)
    lblCrédits.Load(i);
  for (int i = 1; i <= 10; ++i)
    lblChoixInfo.Load(i);
  for (int i = 1; i <= 5; ++i)
    lblChoixInfoTrav.Load(i);
  for (int i = 1; i <= 9; ++i) {
    lblBateaux.Load(i);
    lineSép.Load(i);
  }
  picAide.setVisible(false);
  ErreurSignalée = 0;
  litAvancement();
  if (!étapes.recordsDeClasse)
    return;
  try {
    records = LitRecords(élève.dossierClasse, élève.nom);
  } catch (const platform::FileError&) {
    // The game is played all the same; its points are not kept.
  }
}

// The blank item handed over both when reading and when saving, so the two agree on what a new
// pupil starts with. The caller's own version wins if there is one.
QString PhTx::avancementNeuf() const {
  return étapes.avancementNeuf.isEmpty() ? items::histoires::nouveau() : étapes.avancementNeuf;
}

// Fills Avancement for the game being played; the list legends, the marks and SauveRésult all work
// on that one copy. Success returns from inside the try, so the lines after the catch run only on
// failure.
void PhTx::litAvancement() {
  const QString clé = JeuChoisi == kJeuReconstruction ? QString::fromLatin1(items::histoires::kCléReconstruction)
                                                       : QString::fromLatin1(items::histoires::kCléTraversée);
  try {
    Avancement = common::ResultsFile(élève.cheminRésultats, clé, avancementNeuf()).findOrAppend();
    return;
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::NotFound)
      platform::MsgBox(u("Le fichier de résultats de l'élève est absent."), platform::vbExclamation);
    else
      platform::MsgBox(u("Le fichier de résultats de l'élève ne peut pas être lu.\n\n"
                         "Tu ne peux pas jouer maintenant : reviens plus tard."),
                       platform::vbExclamation);
  }
  // With no progress to show or update, the lists from which a text is picked are hidden.
  lstNivTx.setVisible(false);
  lstChoixTx.setVisible(false);
}

void PhTx::Form_Activate() {
  // Sized from its contents once Form_Load has adapted them, with equal margins to the left and
  // right of the label.
  fraChoixTx.setWidth(2 * lblChoixTx.Left() + lblChoixTx.Width());
  fraChoixTx.setHeight(imaRetChoixTx.Top() + 2 * imaRetChoixTx.Height());
  fraChoixTx.setTop(1500 * common::RapportY);
  fraChoixTx.setLeft((ScaleWidth() - fraChoixTx.Width()) / 2);
  // Emptied first, so that a second activation does not list the levels twice.
  lstNivTx.Clear();
  for (int n = 1; n <= kNbNiveaux; ++n)
    lstNivTx.AddItem(légendeNiveau(n));
  lblChoixTx.setCaption(u("Choisis d'abord ton niveau de travail.\n"
                          "Ensuite, tu auras à choisir le texte que tu voudras faire."));
  const int16_t mode = étapes.imposé.mode;
  // The bounds test allows légendesModes to be empty or short; the caption set in dessineChoix
  // then stays.
  if (mode >= 0 && mode < étapes.légendesModes.size()) {
    fraChoixTx.setCaption(étapes.légendesModes[mode]);
    lstChoixTx.setVisible(mode == 1);   // a level's titles, once there is one
  }
  // Mode 1 imposes a level and mode 2 a text; with other values the pupil chooses from the lists.
  if (mode == 1)
    imposeNiveau();
  else if (étapes.imposé.mode == 2)
    imposeTexte();
}

// The imposed level's texts are listed and no other level can be chosen.
void PhTx::imposeNiveau() {
  // If no entry bears the imposed name, nothing is locked and the pupil chooses freely.
  for (int k = 0; k < lstNivTx.ListCount(); ++k)
    if (lstNivTx.List(k) == étapes.imposé.niveau) {
      lstNivTx.setListIndex(k);   // lists its texts
      lstNivTx.setEnabled(false);
      if (!étapes.légendesModes.isEmpty()) {
        lstNivTx.setVisible(false);
        lblChoixTx.setCaption(étapes.imposé.niveau + u(" imposé"));
      }
      return;
    }
}

// The imposed text is loaded at once, without a question. It is found by its
// number, and its title checked: two texts may share a title.
void PhTx::imposeTexte() {
  const ChoixImposé& imposé = étapes.imposé;
  for (int n = 1; n <= kNbNiveaux; ++n) {
    TextesDuNiveau niveau;
    try {
      niveau = litNiveau(cheminTextes(), légendeNiveau(n));
    } catch (const platform::FileError&) {
      platform::MsgBox(u("Le fichier de données est introuvable."), platform::vbExclamation);
      return;
    }
    // Turns the text's number in the whole file into an index within this level: with 12 texts
    // before the level, number 15 gives 2, the third title. An index out of range means the text
    // belongs to another level.
    const int k = imposé.noTexte - niveau.TextesAvant - 1;
    if (k < 0 || k >= niveau.titres.size())
      continue;
    // A number that lands on another title ends the search, since the other levels hold other
    // numbers; the warning below follows.
    if (niveau.titres[k] != imposé.titre)
      break;
    // Sets by hand the state that choisitNiveau and choisitTexte would have left, because loading
    // and playing the text read these fields.
    NiveauChoisi = légendeNiveau(n);
    param.Entre2Mots = float(6 - n);
    TextesAvant = niveau.TextesAvant;
    NumTexte = imposé.noTexte;
    TitreTexte = imposé.titre;
    // An imposed text starts from its first word, without consulting the pupil's mark.
    NbDéjàTrouvés = 0;
    commenceTexte();
    return;
  }
  platform::MsgBox(u("Le texte imposé par ton enseignant(e) n'a pas été trouvé. Choisis ton texte."),
                   platform::vbExclamation);
}

// ---- level and text ----------------------------------------------------------

void PhTx::choisitNiveau() {
  if (lstNivTx.ListIndex() < 0)
    return;
  NiveauChoisi = lstNivTx.Text();
  lstChoixTx.Clear();
  // The delay between words shrinks as the level rises: a name ending in 1 gives 5, one ending in
  // 4 gives 2. imposeTexte gets the same figure from the level's number.
  param.Entre2Mots = float(6 - NiveauChoisi.right(1).toInt());
  TextesDuNiveau n;
  try {
    n = litNiveau(cheminTextes(), NiveauChoisi);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Le fichier de données est introuvable."), platform::vbExclamation);
    return;
  }
  TextesAvant = n.TextesAvant;
  lstChoixTx.setVisible(true);
  // Each entry is the legend of the pupil's mark followed by the title. choisitTexte recovers the
  // title by skipping 12 characters, so the legend must keep that width.
  for (int k = 0; k < n.titres.size(); ++k)
    lstChoixTx.AddItem(items::histoires::légende(items::histoires::marque(Avancement, TextesAvant + k + 1)) +
                       n.titres[k]);
}

void PhTx::choisitTexte() {
  if (lstChoixTx.ListIndex() < 0)
    return;
  // The list counts from 0 within the level and texts count from 1 in the whole file: the third
  // entry after 12 earlier texts is 2 + 12 + 1 = 15.
  NumTexte = lstChoixTx.ListIndex() + TextesAvant + 1;
  TitreTexte = lstChoixTx.Text().mid(12);
  NbDéjàTrouvés = 0;
  const QChar m = items::histoires::marque(Avancement, NumTexte);
  // The mark decides what follows: a finished text asks before being redone, one with words kept
  // offers to continue, and any other starts at once.
  if (m == QChar(items::histoires::kTerminé)) {
    if (platform::MsgBox(u("Tu as déjà fait ce texte.\n\nVeux-tu le recommencer?"),
                         platform::vbInformation + platform::vbYesNo) != platform::vbYes)
      return;
    // The mark goes back to "begun" and is saved straight away, before the text is loaded.
    items::histoires::écritMarque(Avancement, NumTexte, items::histoires::kCommencé);
    SauveRésult();
  } else if (const int gardés = items::histoires::motsGardés(m); gardés > 0) {
    imaSuitePrésentation.setVisible(false);
    // Set before the question is built, because questionContinuer receives the form and can read
    // it.
    NbDéjàTrouvés = int16_t(gardés);
    const QString combien = gardés == 1 ? QStringLiteral("le premier mot")
                                        : QStringLiteral("les") + platform::numberText(gardés) +
                                              QStringLiteral(" premiers mots");
    const QString question = étapes.questionContinuer
                                 ? étapes.questionContinuer(*this)
                                 : u("\n\nTu as déjà trouvé ") + combien + u(". Veux-tu continuer?");
    // The box does not wait for its answer, so the method ends here. Type 2 makes répondOui load
    // the text if the pupil accepts.
    montreBoîte(QStringLiteral("Continuer?"), question, QStringLiteral("OUI"), QStringLiteral("NON"), 2);
    return;
  }
  commenceTexte();
}

void PhTx::commenceTexte() {
  chargeEtPrésente();
  // Has to follow the load, which is what settles PasMots23 and PasMots45 in param.
  cacheBoutonsRetenus();
  // A supplied presentation replaces the standard one entirely.
  if (étapes.présentation) {
    étapes.présentation(*this);
    return;
  }
  présente(imaRetChoixTx.Top() - lblChoixTx.Top());
  ImaPolice.setTop(imaRetChoixTx.Top());
}

// The word buttons the teacher withholds.
void PhTx::cacheBoutonsRetenus() {
  if (param.PasMots23 == 1) {
    ima2Let.setVisible(false);
    ima3Let.setVisible(false);
  }
  if (param.PasMots45 == 1) {
    ima4Let.setVisible(false);
    ima5Let.setVisible(false);
  }
}

// The order gives precedence: the text's own parameters come first, the teacher's settings are
// applied over them, and the speed is set last from the result. When réglagesDuJeu is supplied,
// réglages is not called.
void PhTx::chargeEtPrésente() {
  ChargeTexte();
  if (étapes.réglagesDuJeu)
    étapes.réglagesDuJeu(*this);
  else if (étapes.réglages)
    étapes.réglages(élève.dossierClasse, param);
  RègleVitesse();
}

void PhTx::présente(double hauteur) {
  lblChoixTx.setHeight(hauteur);
  // The whole text appears at this stage only if the caller allows it, the game is the
  // kJeuTraversée one and the setting asks for it; otherwise the presentation is shown.
  const bool texteEntier = étapes.texteEntierAuChoix && JeuChoisi == kJeuTraversée && param.TexteAvantTrav == 1;
  lblChoixTx.setCaption(QStringLiteral("\n") + (texteEntier ? texte.TexteJeu : texte.TextePrésentation));
  if (texteEntier) {
    fraChoixTx.setCaption(u("Voici le texte entier. Lis-le bien avant de le reconstruire."));
    ImaPolice.setVisible(texteChargé);
  }
  lstNivTx.setVisible(false);
  lstChoixTx.setVisible(false);
  imaSuitePrésentation.setTop(imaRetChoixTx.Top());
  // After a failed load there is no start picture, so the game cannot be started from here.
  imaSuitePrésentation.setVisible(texteChargé);
}

void PhTx::ChargeTexte() {
  try {
    texte = histoires::ChargeTexte(cheminTextes(), TitreTexte);
    prendDuTexte(param, texte);
    // Becomes true only once the text is read and its parameters taken. présente and répondOui
    // rely on it before offering or starting the game.
    texteChargé = true;
  } catch (const TexteIllisible& e) {
    platform::MsgBox(e.message(), platform::vbExclamation);
    fraBoutons.setEnabled(false);
    texteChargé = false;
  }
  imaRetTx.setEnabled(false);
}

// Writes under the same file and key that litAvancement read. A failure is reported but does not
// interrupt play, and Avancement keeps the change in memory.
void PhTx::SauveRésult() {
  const QString clé = JeuChoisi == kJeuReconstruction ? QString::fromLatin1(items::histoires::kCléReconstruction)
                                                       : QString::fromLatin1(items::histoires::kCléTraversée);
  try {
    common::ResultsFile(élève.cheminRésultats, clé, avancementNeuf()).SauveRésult(Avancement);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Ton travail n'a pas pu être enregistré dans ton fichier de résultats."),
                     platform::vbExclamation);
  }
}

// The duration is a local copy here, so it cannot change during the wait. attenteRéglable passes
// on a reference to its caller's variable instead.
void PhTx::attente(float secondes) { attenteRéglable(secondes); }

void PhTx::attenteRéglable(const float& secondes) { common::attenteRéglable(secondes, &FinAttente); }

// ---- the question box ----------------------------------------------------------

void PhTx::montreBoîte(const QString& titre, const QString& message, const QString& oui, const QString& non,
                       int16_t type) {
  fraBox.setLeft((ScaleWidth() - fraBox.Width()) / 2);
  fraBox.setTop(1000 * common::RapportY);
  fraBox.setCaption(titre);
  lblBox.setCaption(message);
  lblCmdBoxOui.setCaption(oui);
  lblCmdBoxNon.setCaption(non);
  lblCmdBoxOui.setVisible(true);
  // An empty second caption turns the question into a plain message with one button.
  lblCmdBoxNon.setVisible(!non.isEmpty());
  fraBox.setVisible(true);
  // Brought to the front, or the frames of the game could cover it.
  fraBox.ZOrder(0);
  // The only trace of what was asked: répondOui and répondNon choose their action from it when the
  // click comes.
  TypeBoîte = type;
}

void PhTx::répondOui() {
  switch (TypeBoîte) {
  case 1:
    // Set before finJeu, which receives the form and can read why the game ended.
    FinRaison = 1;
    fraBox.setVisible(false);
    if (étapes.finJeu)
      étapes.finJeu(*this);
    break;
  case 2:
    chargeEtPrésente();
    cacheBoutonsRetenus();
    if (étapes.présentation) {
      // After a failed load the lists come back so that another text can be picked, though the
      // level list stays hidden when a choice was imposed.
      lstNivTx.setVisible(!texteChargé && étapes.imposé.mode == 0);
      lstChoixTx.setVisible(!texteChargé);
      imaSuitePrésentation.setTop(imaRetChoixTx.Top());
      imaSuitePrésentation.setVisible(texteChargé);
    } else {
      présente(lstNivTx.Height());
    }
    fraBox.setVisible(false);
    // Agreeing to continue starts the game directly, without a click on imaSuitePrésentation,
    // provided the text was loaded.
    if (texteChargé && étapes.départ)
      étapes.départ(*this);
    break;
  case 3:
  case 4:
    // Type 3 gives reason 2 and type 4 gives reason 3. The box is not hidden here as it is for
    // type 1; montreRésultats hides it when the results appear.
    FinRaison = TypeBoîte == 3 ? 2 : 3;
    if (étapes.finJeu)
      étapes.finJeu(*this);
    break;
  default:
    break;
  }
}

// Declining to stop closes the box and lets the board be played again. Declining to continue only
// closes the box, and the next choice of a text sets NbDéjàTrouvés afresh.
void PhTx::répondNon() {
  if (TypeBoîte == 1) {
    fraBox.setVisible(false);
    gèlePlateau(false);
  } else if (TypeBoîte == 2) {
    fraBox.setVisible(false);
  }
}

// ---- results -------------------------------------------------------------------

void PhTx::montreRésultats(const QString& t) {
  // Everything belonging to the game is hidden before the results frame is centred and brought to
  // the front.
  fraJeuTx.setVisible(false);
  fraTrav.setVisible(false);
  fraBox.setVisible(false);
  lblRésults.setCaption(t);
  fraRésults.setLeft((ScaleWidth() - fraRésults.Width()) / 2);
  fraRésults.setVisible(true);
  fraRésults.ZOrder(0);
}

void PhTx::quitteRésultats() {
  // The timer is stopped and both flags are set before Unload, so that code still running can read
  // them while the form closes.
  Timer1.setEnabled(false);
  ArrêtVague = 1;
  FinRaison = 5;
  Unload();
}

} // namespace histoires
