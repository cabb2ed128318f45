/*
 * Lays out the full-screen options form and opens the frame behind each of its choices. The
 * constructor places the controls, then connects their events; Form_Load calls AdapteEcran before
 * it builds the list entries and the four class buttons from their element 0. A left click on an
 * entry passes through lblCmdAutresFonctions_MouseUp to montreCadre, which places a frame by the
 * list's position, shows it and for some entries runs its preparation; a right click shows a help
 * text. Captions, help texts and frames are tied together only by the entry's index, so their
 * orders must change together.
 */
#include "optavan.h"

#include "apparence.h"
#include "depart0.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <QDir>

namespace vantelo::admin {

using platform::QBColor;
using platform::RGB;

namespace {

// The five entries of "Autres fonctions" and what a right click says of them.
const char* const kEntrées[] = {
    "Afficher toute l'arborescence",
    "Supprimer des logiciels inutilisés",
    "Permettre à l'élève d'imprimer ses résultats",
    "Changer le répertoire où s'enregistrent les résultats",
    "Changer un élève de classe   -  Interdire de nouvelles inscriptions",
};
// Must equal the number of strings in kEntrées: Form_Load reads that array up to this bound, and
// lblCmdAutresFonctions_MouseUp refuses any index from here on.
constexpr int kNbEntrées = 5;

// The case numbers are positions in kEntrées. An index outside 0 to 4 gives an empty text. Entry 3
// asks for the launcher's folder at each call, so the path is not fixed in the text.
QString explicationEntrée(int entrée) {
  switch (entrée) {
  case 0:
    return QStringLiteral("Cette fonction ne sert que si plusieurs classes ont été créées et, surtout, si elles "
                          "contiennent des sous-classes.") +
           kLF + QStringLiteral("Par défaut, l'élève choisit sa classe dans de simples listes.") + kLF +
           QStringLiteral("Ces listes peuvent être remplacées par l'arborescence des répertoires, ce qui ") +
           QStringLiteral("entraîne les élèves à s'en servir.");
  case 1:
    return QStringLiteral("Cette fonction vous permettra de faire de la place sur votre disque dur.");
  case 2:
    return QStringLiteral("Si vous cochez la case, les élèves auront le droit d'imprimer leurs résultats.") + kLF +
           kLF + QStringLiteral("Si vous voulez faire des économies de papier, laissez la case décochée") +
           QStringLiteral(" et imprimez vous-même les résultats.");
  case 3:
    return QStringLiteral("Par défaut, les résultats sont enregistrés dans le répertoire où Vantelo a été installé.") +
           kLF + QStringLiteral("Généralement, c'est dans < ") + QDir::toNativeSeparators(dossierLanceur()) +
           QStringLiteral(" >.") + kLF + kLF +
           QStringLiteral("Vous pouvez les enregistrer ailleurs sans déplacer les logiciels : dans un autre "
                          "répertoire, sur un autre ordinateur du réseau, sur une clé USB.") +
           kLF + kLF +
           QStringLiteral("Vous pouvez aussi écrire directement le nouveau répertoire dans le fichier "
                          "< vers résultats.txt >, qui se trouve dans le répertoire de Vantelo :") +
           kLF + QDir::toNativeSeparators(dossierLanceur());
  case 4:
    return QStringLiteral("Cette fonction permet aux élèves d'une classe de passer eux-mêmes dans une autre "
                          "classe en emportant leurs résultats, et d'interdire toute nouvelle inscription ") +
           QStringLiteral("dans les classes de votre choix.") + kLF + kLF +
           QStringLiteral("Ouvrez la classe, cliquez sur < Classe OK >, puis choisissez.");
  default:
    return {};
  }
}

} // namespace

OptAvan::OptAvan() : platform::Form(QStringLiteral("OptAvan")) {
  dessine();
  dessineClasses();
  dessineDrapeaux();
  dessineOptions();
  dessineKillLog();
  // The handlers are connected after all the layout, so a property set by the dessine methods,
  // such as a text or a path, cannot run one of them.
  relieÉvénements();
  relieClasses();
  relieDrapeaux();
  relieOptions();
  relieKillLog();
}

void OptAvan::dessine() {
  setCaption(QStringLiteral("Options avancées"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kMarine);

  fraOptions.Move(0, 0, 9495, 975);
  fraOptions.setCaption(QStringLiteral("Cliquez sur l'option choisie"));
  couleurs(fraOptions, vbCyan, Qt::black);
  const std::pair<platform::CommandButton*, const char*> boutons[] = {
      {&cmdClasses, "Créer des classes"},
      {&cmdVoirTsElv, "Voir tous les élèves"},
      {&cmdViderTtesClasses, "Vider des classes"},
      {&CmdAutresFonctions, "Autres fonctions"},
  };
  // Each button starts 2280 after the previous one, its own width of 1455 plus a gap of 825: 600,
  // 2880, 5160 and 7440. The last ends at 8895, inside the frame's width of 9495; a fifth would
  // not fit.
  double gauche = 600;
  for (const auto& [bouton, légende] : boutons) {
    bouton->Move(gauche, 240, 1455, 615);
    bouton->setCaption(QString::fromUtf8(légende));
    platform::setFont(*bouton, kArial, 8.25, true);
    gauche += 2280;
  }

  fraAutresFonctions.Move(9960, 7200, 3975, 2175);
  fraAutresFonctions.setCaption(QStringLiteral("Autres fonctions"));
  platform::setFont(fraAutresFonctions, kArial, 9.75, true);
  couleurs(fraAutresFonctions, kRoseClair, Qt::black);
  // Entry 0 is the pattern of the list: Form_Load reads its left, top and height to place the
  // entries, and gives it the caption left empty here.
  platform::Label& entrée = lblCmdAutresFonctions[0];
  entrée.Move(360, 360, 2775, 450);
  boutonÉtiquette(entrée, QString(), 8.25);
  couleurs(entrée, kBordeaux, vbWhite);
  entrée.setWordWrap(true);

  // The top of this label is also the lower limit of the class frames: cmdClasses_Click and
  // cmdVoirTsElv_Click stretch theirs down to it.
  lblCmdRetour.Move(-120, 6840, 2295, 495);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<  RETOUR"), 15.75);
  couleurs(lblCmdRetour, kMarine, vbWhite);

  // The form opens with the bar and the return label alone; each of these frames stays hidden
  // until a click asks for it.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &fraAutresFonctions, &fraListeClasses, &fraVoirTsElv, &fraArborescence, &fraImpElv,
           &fraChangerRépertoire, &fraChangerInterdire, &fraKillLog})
    c->setVisible(false);
}

void OptAvan::relieÉvénements() {
  cmdClasses.Click = [this] { cmdClasses_Click(); };
  cmdVoirTsElv.Click = [this] { cmdVoirTsElv_Click(); };
  cmdViderTtesClasses.Click = [this] { cmdViderTtesClasses_Click(); };
  CmdAutresFonctions.Click = [this] { CmdAutresFonctions_Click(); };
  // MouseUp and not Click, because the handler needs the button number to tell a choice from a
  // request for help.
  lblCmdAutresFonctions.MouseUp = [this](int i, int b, int, double, double) { lblCmdAutresFonctions_MouseUp(i, b); };
  // The border marks the entry under the mouse. It is taken off by the frame's own MouseMove, once
  // the pointer reaches the bare part around the entries.
  lblCmdAutresFonctions.MouseMove = [this](int i, int, int, double, double) {
    lblCmdAutresFonctions[i].setBorderStyle(1);
  };
  fraAutresFonctions.Click = [this] { fraAutresFonctions.ZOrder(0); };
  fraAutresFonctions.MouseMove = [this](int, int, double, double) {
    // The exists test ends the loop at the first entry not loaded, so the handler does not index a
    // missing element.
    for (int i = 0; i < kNbEntrées && lblCmdAutresFonctions.exists(i); ++i)
      lblCmdAutresFonctions[i].setBorderStyle(0);
  };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  lblCmdRetour.MouseMove = [this](int, int, double, double) { lblCmdRetour.setForeColor(QBColor(12)); };
  // Under the mouse a button takes the focus.
  for (platform::CommandButton* b : {&cmdClasses, &cmdVoirTsElv, &cmdViderTtesClasses, &CmdAutresFonctions})
    b->MouseMove = [b](int, int, double, double) { b->SetFocus(); };
}

// Undoes the hover colours once the pointer is back on the bare form: 15 is the white that
// lblCmdRetour had before its MouseMove turned it light red (12).
void OptAvan::Form_MouseMove(int, int, double, double) {
  lblCmdRetour.setForeColor(QBColor(15));
  fraKillLog.setForeColor(QBColor(15));
}

// ---- load -------------------------------------------------------------------

void OptAvan::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  for (int i = 1; i <= 10; ++i) {
    optKillLog.Load(i);
    lblTailleKillLog.Load(i);
  }
  MontreOptions();
  // Read after AdapteEcran, so the entries follow the pattern as it stands on this screen. With
  // the layout's own values, top 360 and height 450, the step is 650 and the tops are 360, 1010,
  // 1660, 2310 and 2960.
  const platform::Label& entrée = lblCmdAutresFonctions[0];
  for (int i = 0; i < kNbEntrées; ++i) {
    platform::Label& e = lblCmdAutresFonctions.Load(i);
    e.Move(entrée.Left(), entrée.Top() + i * (entrée.Height() + 200));
    e.setCaption(QString::fromUtf8(kEntrées[i]));
    e.setVisible(true);
  }
  const char* const légendes[] = {
      "Interdire toute nouvelle inscription", "Autoriser de nouvelles inscriptions",
      "Permettre aux élèves de changer de classe", "Interdire aux élèves de changer de classe"};
  const platform::CommandButton& bouton = cmd4Boutons[0];
  for (int i = 0; i < 4; ++i) {
    platform::CommandButton& b = cmd4Boutons.Load(i);
    b.Move(bouton.Left(), bouton.Top() + i * (bouton.Height() + 200));
    b.setCaption(QString::fromUtf8(légendes[i]));
    b.setVisible(true);
    // Disabled at load: as the help of entry 4 says, the teacher confirms a class with < Classe OK
    // > before choosing.
    b.setEnabled(false);
  }
}

// ---- the list of other functions --------------------------------------------

void OptAvan::CmdAutresFonctions_Click() {
  fraVoirTsElv.setVisible(false);
  fraListeClasses.setVisible(false);
  fraAutresFonctions.Move(0, fraOptions.Top() + fraOptions.Height());
  fraAutresFonctions.setVisible(true);
  fraAutresFonctions.setCaption(QStringLiteral("Autres fonctions : click gauche = choix : click droit = infos"));
  // Needs the five entries loaded by Form_Load. The frame ends half an entry below the last one:
  // with the layout's values, 2960 + 675 = 3635.
  fraAutresFonctions.setHeight(lblCmdAutresFonctions[4].Top() + 1.5 * lblCmdAutresFonctions[0].Height());
}

void OptAvan::lblCmdAutresFonctions_MouseUp(int index, int button) {
  if (index < 0 || index >= kNbEntrées)
    return;
  if (button == platform::vbLeftButton)
    montreCadre(index);
  else if (button == platform::vbRightButton)
    platform::MsgBox(explicationEntrée(index), platform::vbInformation);
}

// A frame right of the list, at its top, sized to reach past its close label.
void OptAvan::cadreÀDroite(platform::Frame& cadre, const platform::Control& fermer) {
  // The close label's position counts from the inside of its frame, so it gives the size directly.
  // A label at 1000, 500 measuring 800 by 300 makes a frame of 2000 by 1100.
  cadre.Move(fraAutresFonctions.Left() + fraAutresFonctions.Width(), fraAutresFonctions.Top(),
             fermer.Left() + fermer.Width() + 200, fermer.Top() + 2 * fermer.Height());
}

// Nothing here hides a frame opened by an earlier choice. Positions are read from the list at each
// call, because CmdAutresFonctions_Click moves and resizes it.
void OptAvan::montreCadre(int entrée) {
  const platform::Frame& liste = fraAutresFonctions;
  switch (entrée) {
  case 0:
    cadreÀDroite(fraArborescence, lblFermerArborescence);
    fraArborescence.setVisible(true);
    break;
  case 1:
    fraKillLog.Move(liste.Left() + liste.Width(), liste.Top());
    fraKillLog.setVisible(true);
    // Called directly, as if the frame had been clicked, so opening it and clicking on it run the
    // same code.
    fraKillLog_Click();
    break;
  case 2:
    cadreÀDroite(fraImpElv, lblCmdFermerImpElv);
    fraImpElv.setVisible(true);
    break;
  case 3: {
    // This frame goes under the list, from the left edge, and not beside it like the others.
    const platform::Label& fermer = lblCmdFermerChangerRépertoire;
    fraChangerRépertoire.Move(0, liste.Top() + liste.Height(), fermer.Left() + fermer.Width() + 200,
                              fermer.Top() + 2 * fermer.Height());
    fraChangerRépertoire.setVisible(true);
    PrépareChangerRépertoire();
    break;
  }
  case 4: {
    // The width must be set before the Move, which reads it back to centre the frame. On a form
    // 15000 wide with a list of 4000, the frame is 11000 wide and starts at 2000.
    fraChangerInterdire.setWidth(ScaleWidth() - liste.Width());
    fraChangerInterdire.Move((ScaleWidth() - fraChangerInterdire.Width()) / 2, liste.Top(),
                             fraChangerInterdire.Width(),
                             imaRetourChange.Top() + imaRetourChange.Height() + 2000);
    fraChangerInterdire.setVisible(true);
    PrépareChangerInterdire();
    break;
  }
  default:
    break;
  }
}

void OptAvan::lblCmdRetour_Click() { Unload(); }

} // namespace vantelo::admin
