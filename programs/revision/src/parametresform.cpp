/*
 * Builds the teacher's settings screen of a class, wires its controls and turns clicks into the
 * ChoixDeLaClasse that EnregistreChoix saves. The constructor places and connects the controls;
 * Form_Load then completes the option rows and copies the run state into choix_. From the menu
 * frame two paths open: ouvreImposition, where a clicked revision and its part limits gather in
 * choix_ until lblCmdSauve_Click, and ouvrePersonnalisation, where changes gather in travaux_
 * until EnregistreTravauxPerso. The option ticks are read at the moment of saving, and ModeChoisi
 * tells whether a revision was clicked on this form.
 */
#include "parametresform.h"

#include "apparence.h"
#include "choixprof.h"
#include "etat.h"
#include "gestion.h"
#include "images.h"
#include "routines.h"

#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

using platform::MsgBox;
using platform::RGB;

const QColor kRose = kRoseCadre;

// The index is shared by three things: these captions, the help texts in kInfosOptions and the
// boxes chkParam(0) to chkParam(2), which lblCmdSauve_Click copies to impression, refaireInterdit
// and effacerFaites. Reordering one means reordering the others.
const std::array<const char*, 3> kOptions{"Permettre à l'élève d'imprimer ses résultats",
                                          "Interdire à l'élève de refaire une révision",
                                          "Remettre à zéro les révisions déjà faites."};
const std::array<const char*, 3> kInfosOptions{
    "Si vous cochez cette case, l'élève pourra imprimer lui-même sa fiche de travail.\n\nCette fiche contiendra "
    "tout ce qu'il aura écrit au cours de la révision.",
    "Si vous cochez cette case, l'élève ne pourra pas refaire une révision déjà faite.\n\nCette option vous "
    "permettra de tester le < premier jet > et empêchera l'élève de s'exercer à faire la révision pour avoir, au "
    "cours d'un autre essai, de meilleurs résultats.\n\nATTENTION, si cette case est décochée, l'élève pourra "
    "refaire les révisions déjà faites, mais le nom de ces révisions sera conservé en mémoire.\n( Voir < Remettre "
    "à zéro les révisions déjà faites. > )",
    "Si vous cochez cette case, les noms des révisions déjà faites seront effacés.\n\nCela vous permettra de faire "
    "refaire toutes les révisions déjà faites."};

void commande(platform::Label& l, const char* texte) { BoutonTexte(l, texte); }

// True only on OK. Both callers ask it when chkConserver is unticked, and on a refusal they return
// before changing anything.
bool attentionPersonnalisations() {
  return MsgBox(QString::fromUtf8("Si vous voulez conserver les travaux personnalisés, cochez la case "
                                  "correspondante.\n\nPour continuer, cliquez sur <OK>, sinon, annulez."),
                platform::vbOKCancel | platform::vbExclamation, QStringLiteral("ATTENTION")) == platform::vbOK;
}

void stop(const char* texte) { MsgBox(QString::fromUtf8(texte), platform::vbCritical); }

} // namespace

Paramètres::Paramètres() : platform::Form(QString::fromUtf8("Paramètres")) {
  dessine();
  relie();
}

// At the start the menu frame fraTypeImposer and the return arrow are in view; the other pages and
// the save label stay hidden until a command opens them. fraImposer and fraParam get no position
// here, because ouvreImposition computes it from the controls they contain.
void Paramètres::dessine() {
  setCaption(QString::fromUtf8("Paramètres"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(RGB(0, 0, 128));

  fraTypeImposer.Move(240, 240, 6000, 1800);
  fraTypeImposer.setCaption(QStringLiteral("Click gauche = votre choix     Click droit = infos"));
  fraTypeImposer.setBackColor(kRose);
  commande(lblCmdLaMême, "Imposer la même révision à tous et paramètres");
  lblCmdLaMême.Move(240, 360);
  commande(lblCmdPersonnaliser, "Personnaliser");
  lblCmdPersonnaliser.Move(240, 960);
  imaConseil.setStretch(true);
  imaConseil.Move(5280, 960, 480, 480);
  imaConseil.setPicture(image(Image::Ampoule));

  fraImposer.setCaption(QString::fromUtf8("Imposer une révision à tous"));
  fraImposer.setBackColor(kRose);
  fraImposer.setVisible(false);
  lblInfoImposer.Move(120, 240, 3600, 1200);
  lblInfoImposer.setWordWrap(true);
  lblInfoImposer.setBackStyle(0);
  lstImposer.Move(120, 1500, 3600, 3000);
  commande(lblImposerStop, "  Ne plus imposer  ");
  lblImposerStop.Move(120, 4620);
  chkConserver.setCaption(QStringLiteral("Conserver les personnalisations"));
  chkConserver.Move(120, 5040, 3600, 300);
  chkConserver.setBackColor(kRose);
  imaQuitterImposer.setStretch(true);
  imaQuitterImposer.Move(3240, 4560, 480, 480);
  imaQuitterImposer.setPicture(image(Image::Retour));
  BoutonImage(imaInfoImposer, Image::Info, 2760, 4620, 255);

  fraParam.setCaption(QStringLiteral("Autres paramètres"));
  fraParam.setBackColor(kRose);
  fraParam.setVisible(false);
  // Rows 1 and 2 are added in Form_Load, two row heights apart: tops 300, 900 and 1500 in these
  // units, so the last one ends at 1800, above fraLimiterRév at 2160.
  chkParam(0).Move(120, 300, 4200, 300);
  chkParam(0).setBackColor(kRose);
  lblInfoParam(0).Move(4440, 300, 300, 300);
  lblInfoParam(0).setCaption(QStringLiteral("?"));
  lblInfoParam(0).setAlignment(platform::vbCenter);
  fraLimiterRév.Move(120, 2160, 4800, 3000);
  fraLimiterRév.setBackColor(kRose);
  fraLimiterRév.setVisible(false);
  lblLimiterRév.Move(120, 240, 4560, 720);
  lblLimiterRév.setWordWrap(true);
  lblLimiterRév.setBackStyle(0);
  lstPourLimiter.Move(120, 960, 4560, 1200);
  platform::setFont(lstPourLimiter, QStringLiteral("Arial"), 3.75);
  txtLimiterRévDéb.Move(120, 2280, 2160, 315);
  txtLimiterRévDéb.setText(QStringLiteral("No de début + ENTREE"));
  txtLimiterRévFin.Move(2520, 2280, 2160, 315);
  txtLimiterRévFin.setText(QStringLiteral("No de fin + ENTREE"));
  commande(lblCmdLimiterNonRév, "  Ne pas limiter  ");
  lblCmdLimiterNonRév.Move(120, 2640);
  BoutonImage(imaInfoParam, Image::Info, 4320, 2640, 255);

  fraPersonn.setCaption(QString::fromUtf8("Imposer des révisions de façon personnalisée"));
  fraPersonn.setBackColor(kRose);
  fraPersonn.setVisible(false);
  fraPersonn.Move(50, 0, 9500, 5700);
  // The three columns sit 120 apart: 120 + 2375 + 120 = 2615, 2615 + 2375 + 120 = 5110, and 5110 +
  // 4200 = 9310 stays inside the 9500 of the frame. The pupil and work lists share top and height
  // because their rows are read side by side.
  lstRévPersonn.Move(120, 360, 2375, 4560);
  lstRévPersonn.setMultiSelect(platform::ListBox::vbMultiSelectSimple);
  lstElvPersonn.Move(2615, 360, 2375, 4560);
  lstPersonn.Move(5110, 360, 4200, 4560);
  lstPersonn.setBackColor(platform::vbYellow);
  imaQuitterPersonn.setStretch(true);
  imaQuitterPersonn.Move(120, 5040, 480, 480);
  imaQuitterPersonn.setPicture(image(Image::Retour));
  imaInfoPersonn.setStretch(true);
  imaInfoPersonn.Move(960, 5040, 480, 480);
  imaInfoPersonn.setPicture(image(Image::Info));
  commande(lblCmdSavePersonn, "   Enregistrer   ");
  lblCmdSavePersonn.Move(7200, 5040);
  BoutonImage(imaPolMoins, Image::PolMoins, 1800, 5040, 480);
  BoutonImage(imaPolPlus, Image::PolPlus, 2400, 5040, 480);

  commande(lblCmdSauve, "Enregistrer les choix");
  lblCmdSauve.Move(5400, 6120);
  lblCmdSauve.setVisible(false);
  imaRetour.setStretch(true);
  imaRetour.Move(120, 6240, 1215, 480);
  imaRetour.setPicture(image(Image::Retour));
}

void Paramètres::relie() {
  // MouseUp instead of Click, because the handler needs the button: left opens the page, right
  // explains it.
  lblCmdLaMême.MouseUp = [this](int bouton, int, double, double) {
    if (bouton == platform::vbLeftButton)
      ouvreImposition();
    else if (bouton == platform::vbRightButton)
      MsgBox(QString::fromUtf8("La même révision ou les mêmes exercices d'une révision seront imposés à TOUS les "
                               "élèves.\n\nCe choix sera valide tant que vous ne l'aurez pas changé.\n\nASTUCE : "
                               "cliquez sur l'ampoule."),
             platform::vbInformation);
  };
  lblCmdPersonnaliser.MouseUp = [this](int bouton, int, double, double) {
    if (bouton == platform::vbLeftButton)
      ouvrePersonnalisation();
    else if (bouton == platform::vbRightButton)
      MsgBox(QString::fromUtf8("Vous pouvez personnaliser le travail de chaque élève de cette classe.\n\nPar "
                               "exemple, vous pouvez imposer :\n    - une révision de conjugaison à Tom,\n    - une "
                               "révision de calcul mental à Frida,\n    - une révision de grammaire à Gaston.\nLes "
                               "autres élèves continueront à avoir accès à toutes les révisions.\n\nASTUCE : "
                               "cliquez sur l'ampoule."),
             platform::vbInformation);
  };
  lstElvPersonn.Click = [this] { lstElvPersonn_Click(); };
  lstPersonn.MouseUp = [this](int bouton, int, double, double) {
    // The row number is also the index in travaux_, since montreTravaux adds the works in that
    // order; sorting lstPersonn would make a click act on another pupil's work.
    const int i = lstPersonn.ListIndex();
    if (i < 0 || i >= travaux_.size())
      return;
    if (bouton == platform::vbLeftButton) {
      RetireTravail(travaux_[i]);
      montreTravaux();
    } else if (bouton == platform::vbRightButton) {
      MsgBox(lstPersonn.List(i));
    }
  };
  imaInfoPersonn.Click = [] {
    MsgBox(QString::fromUtf8("Sélectionnez d'abord une révision ou plusieurs révisions, puis cliquez sur l'élève ou "
                             "les élèves qui doivent la ou les faire.\n\nPour supprimer une révision de la liste "
                             "jaune (maintenant, demain ou plus tard), cliquez sur cette révision avec le bouton "
                             "gauche. Le bouton droit vous donnera l'affichage complet de la ligne si elle est "
                             "tronquée.\n\nQuand vous aurez fini, n'oubliez pas d'enregistrer vos choix."),
           platform::vbInformation);
  };
  // Leaves without saving: the changes stay in travaux_ until ouvrePersonnalisation reads the
  // files again.
  imaQuitterPersonn.Click = [this] {
    fraPersonn.setVisible(false);
    fraTypeImposer.setVisible(true);
  };
  lblCmdSavePersonn.Click = [this] {
    // The page closes only when the whole save succeeded; after a failure it stays open with
    // travaux_ intact, so the teacher can try again.
    if (EnregistreTravauxPerso(travaux_))
      imaQuitterPersonn.Click();
  };
  imaConseil.Click = [] {
    MsgBox(QString::fromUtf8("Imaginez que vous ayez une classe de 25 élèves.\n\nVous voulez imposer la même "
                             "révision à 23 élèves et personnaliser le travail pour 2 d'entre eux.\n\nCommencez par "
                             "imposer à TOUS la révision pour les 23.\n\nEnsuite, personnalisez le travail des 2."),
           platform::vbInformation, QStringLiteral("ASTUCE"));
  };
  imaInfoImposer.Click = [] {
    MsgBox(QString::fromUtf8("Pour imposer une autre <révision>\n\n- commencer par <Ne plus imposer> l'ancienne,\n\n"
                             "- puis cliquez sur la nouvelle <révision> que vous voulez imposer.\n\n<Ne plus imposer> "
                             "supprime TOUS les travaux imposés, y compris les travaux personnalisés.\nPour conserver "
                             "ces derniers, cochez la case correspondante. Ils ne seront pas affectés par <Imposer> ni "
                             "par <Ne plus imposer>."),
           platform::vbInformation, QStringLiteral("UNE ASTUCE"));
  };
  imaInfoParam.Click = [] {
    MsgBox(QString::fromUtf8("Si vous voulez isoler un exercice d'une révision, par exemple le 4ème, écrivez <4> dans "
                             "No de début et <4> dans No de fin.\n\nSi vous voulez TOUS les exercices, cliquez sur "
                             "<Ne pas limiter>."),
           platform::vbInformation, QStringLiteral("Une astuce"));
  };
  lstImposer.Click = [this] { lstImposer_Click(); };
  lblImposerStop.Click = [this] { lblImposerStop_Click(); };
  imaQuitterImposer.Click = [this] { ferme(); };
  lblCmdSauve.Click = [this] { lblCmdSauve_Click(); };
  imaRetour.Click = [this] { Unload(); };
  // Zero in both fields means no limit, so the whole revision is imposed again.
  lblCmdLimiterNonRév.Click = [this] {
    fraLimiterRév.setVisible(false);
    choix_.début = choix_.fin = 0;
  };
  txtLimiterRévDéb.Click = [this] { txtLimiterRévDéb.setText({}); };
  txtLimiterRévFin.Click = [this] { txtLimiterRévFin.setText({}); };
  txtLimiterRévDéb.KeyPress = [this](int& k) { limite_KeyPress(true, k); };
  txtLimiterRévFin.KeyPress = [this](int& k) { limite_KeyPress(false, k); };
  for (auto [image, pasLu] : {std::pair{&imaPolMoins, -1}, std::pair{&imaPolPlus, 1}})
    image->Click = [this, pas = pasLu] {
      // Both lists take one size, so that a pupil and the work on the same row stay level. The
      // floor is 1: from 1.5 the minus button gives 0.5, which becomes 1.
      const double taille = std::max(1.0, lstElvPersonn.FontSize() + pas);
      lstElvPersonn.setFontSize(taille);
      lstPersonn.setFontSize(taille);
    };
  relieSurvols();
}

void Paramètres::relieSurvols() {
  BorduresAuSurvol(fraTypeImposer, {&lblCmdLaMême, &lblCmdPersonnaliser, &imaConseil});
  BorduresAuSurvol(fraImposer, {&lblImposerStop, &imaInfoImposer, &imaQuitterImposer});
  BorduresAuSurvol(fraLimiterRév, {&lblCmdLimiterNonRév});
  BorduresAuSurvol(fraPersonn, {&imaPolPlus, &imaPolMoins, &lblCmdSavePersonn, &imaInfoPersonn, &imaQuitterPersonn});
  BordureAuSurvol({&lblCmdSauve, &imaRetour});
  lblInfoParam.MouseMove = [this](int i, int, int, double, double) { lblInfoParam(i).setBorderStyle(1); };
  fraParam.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < lblInfoParam.Count(); ++i)
      lblInfoParam(i).setBorderStyle(0);
  };
}

void Paramètres::Form_MouseMove(int, int, double, double) { EffaceBordures({&imaRetour, &lblCmdSauve}); }

// Must run before ouvreImposition, which writes captions and values to chkParam(1) and
// chkParam(2): those exist only once loaded here.
void Paramètres::Form_Load() {
  common::AdapteEcran(*this, 1);
  for (int i = 0; i < 3; ++i) {
    platform::CheckBox& c = chkParam.Load(i);
    platform::Label& info = lblInfoParam.Load(i);
    // Read back from element 0 after AdapteEcran, so the new rows follow the size it has by then.
    c.setTop(chkParam(0).Top() + 2 * i * chkParam(0).Height());
    info.setTop(c.Top());
    const int index = i;
    info.Click = [index] {
      MsgBox(QString::fromUtf8(kInfosOptions[std::size_t(index)]), platform::vbInformation,
             QStringLiteral("INFORMATION"));
    };
  }
  const Etat& e = état();
  // The values fill the struct by position, so they must follow the field order of
  // ChoixDeLaClasse: mode, révision, impression, refaireInterdit, effacerFaites, début, fin. A
  // swap among the numbers could compile unnoticed.
  choix_ = {e.ModeTravail, e.RévImposée, e.ImpressionPermise, e.RefaireInterdit, e.RAZRévFaites,
            e.PremièrePartie, e.DernièrePartie};
}

void Paramètres::ouvreImposition() {
  fraTypeImposer.setVisible(false);
  // The frames take their size from their contents. In the units of dessine, fraImposer is 2 * 120
  // + 3600 = 3840 wide and 5040 + 2 * 300 = 5640 high, and fraParam starts where it ends.
  fraImposer.Move(0, 0, 2 * lstImposer.Left() + lstImposer.Width(), chkConserver.Top() + 2 * chkConserver.Height());
  fraImposer.setVisible(true);
  fraParam.Move(fraImposer.Width(), 0, 2 * fraLimiterRév.Left() + fraLimiterRév.Width(),
                fraLimiterRév.Top() + fraLimiterRév.Height() + 200);
  fraParam.setVisible(true);
  lblCmdSauve.setVisible(true);
  // Emptied first, since the page can be opened several times and the names would otherwise add
  // up.
  lstImposer.Clear();
  const QStringList noms = NomsDeLaClasse(".rvt");
  for (const QString& nom : noms)
    lstImposer.AddItem(nom);
  if (noms.isEmpty()) {
    stop("Aucune révision n'a été créée dans cette classe.");
    return;
  }
  // Without a name, mode 0 makes infoImposer ask for a choice instead of showing an empty name as
  // imposed.
  if (choix_.révision.isEmpty())
    choix_.mode = 0;
  infoImposer();
  for (int i = 0; i < 3; ++i) {
    chkParam(i).setCaption(QString::fromUtf8(kOptions[std::size_t(i)]));
    chkParam(i).setVisible(true);
    lblInfoParam(i).setVisible(true);
  }
  // The boxes are set again from choix_, so ticks abandoned by leaving the page are dropped; they
  // enter choix_ only in lblCmdSauve_Click.
  chkParam(0).setValue(choix_.impression == 1);
  chkParam(1).setValue(choix_.refaireInterdit == 1);
  chkParam(2).setValue(choix_.effacerFaites == 1);
}

// The text depends on choix_.mode, not on ModeChoisi: a click on a name does not refresh it, while
// lblImposerStop_Click sets mode to 0 and calls this again to show the invitation to choose.
void Paramètres::infoImposer() {
  const QString classe = QString::fromUtf8(" élèves de la classe <") + état().ClasseEnCours + QStringLiteral(">.\n");
  lblInfoImposer.setCaption(
      choix_.mode != 0
          ? QStringLiteral("Actuellement, < ") + choix_.révision + QString::fromUtf8(" > est imposé aux") + classe +
                QStringLiteral("Pour l'annuler, cliquez sur <Ne plus imposer>.\nPour en changer, cliquez sur un "
                               "autre nom, et enregistrez votre choix.")
          : QString::fromUtf8("Choisissez la <révision> que vous souhaitez imposer aux") + classe +
                QStringLiteral("Enregistrez votre choix."));
}

// A click prepares the choice in choix_ and ModeChoisi; nothing is written until the save. It also
// counts the parts of the revision, which decides whether limits can be set.
void Paramètres::lstImposer_Click() {
  const QString nom = lstImposer.Text();
  if (nom.isEmpty())
    return;
  ModeChoisi = 1;
  choix_.révision = nom;
  // Limits given for an earlier revision need not fit the part count of this one.
  choix_.début = choix_.fin = 0;
  QStringList lignes;
  try {
    lignes = LitRévision(nom);
  } catch (const platform::FileError&) {
    stop("Cette révision ne peut pas être lue.");
  }
  // After a failed read lignes is still empty, so the count is 0 and the frame of limits is
  // hidden, as it is for a revision of one part, which cannot be shortened.
  nbParties_ = int(lignes.size());
  if (nbParties_ < 2) {
    fraLimiterRév.setVisible(false);
    return;
  }
  lblLimiterRév.setCaption(QStringLiteral("Cette révision contient ") + platform::numberText(nbParties_) +
                           QStringLiteral(" parties.\nVous pouvez limiter cette révision en choisissant son début "
                                          "et sa fin.\n"));
  fraLimiterRév.setCaption(QStringLiteral("Limiter ") + nom + QStringLiteral(" ?"));
  fraLimiterRév.setVisible(true);
  // White means that no limit has been accepted yet; limite_KeyPress turns a box yellow when its
  // number is stored.
  txtLimiterRévDéb.setBackColor(platform::vbWhite);
  txtLimiterRévFin.setBackColor(platform::vbWhite);
  lstPourLimiter.Clear();
  for (int k = 0; k < nbParties_; ++k)
    lstPourLimiter.AddItem(platform::numberText(k + 1) + u'>' + lignes[k]);
  txtLimiterRévDéb.SetFocus();
}

// KeyAscii is a reference: setting it to 0 swallows the key, Enter included. A number is checked
// and stored only on Enter, so digits typed without it leave choix_ as it was.
void Paramètres::limite_KeyPress(bool début, int& KeyAscii) {
  if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  if (KeyAscii != 13) {
    KeyAscii = 0;
    return;
  }
  KeyAscii = 0;
  platform::TextBox& boîte = début ? txtLimiterRévDéb : txtLimiterRévFin;
  const QString texte = boîte.Text().trimmed();
  // More than five characters give a number just past the last part, refused by both range tests:
  // with 4 parts, 123456 becomes 5, and so does the hint text left in the box. Empty or
  // non-numeric text gives 0, refused as well. The value stored thus lies between 1 and
  // nbParties_.
  const int n = texte.size() > 5 ? nbParties_ + 1 : texte.toInt();
  if (début) {
    if (n < 1 || n > nbParties_) {
      stop("Ce No ne peut être un début.");
      return;
    }
    choix_.début = int16_t(n);
    boîte.setBackColor(platform::vbYellow);
    txtLimiterRévFin.SetFocus();
    return;
  }
  // The end is compared with the start, so the start must be stored first. With 5 parts and a
  // start of 3, 2 is refused, 3 keeps that single part and 5 runs to the last.
  if (choix_.début == 0)
    stop("Commencez par le No de début.");
  else if (n < 1 || n > nbParties_)
    stop("Ce No ne peut être une fin.");
  else if (n < choix_.début)
    stop("Le No de fin doit être supérieur ou égal au No de début.");
  else {
    choix_.fin = int16_t(n);
    boîte.setBackColor(platform::vbYellow);
  }
}

void Paramètres::lblImposerStop_Click() {
  if (choix_.mode == 0 && ModeChoisi == 0) {
    MsgBox(QString::fromUtf8("Aucune révision n'étant imposée, cette commande n'est pas valide."),
           platform::vbExclamation);
    return;
  }
  const bool conserver = chkConserver.Value() == platform::CheckBox::vbChecked;
  if (!conserver && !attentionPersonnalisations())
    return;
  lstImposer.setListIndex(-1);
  ModeChoisi = 0;
  MsgBox(QStringLiteral("N'oubliez pas d'enregistrer ce choix."), platform::vbQuestion);
  // The resume records go at once, while mode 0 reaches ChoixProf.rev only through the save.
  // choix_.révision is passed because with conserver it selects the records to delete.
  EffaceReprises(conserver, choix_.révision);
  choix_.mode = 0;
  infoImposer();
}

// Up to two questions precede the writing: the warning here, when the personalised works are not
// kept, then the confirmation inside EnregistreChoix. If either is refused the page stays open.
void Paramètres::lblCmdSauve_Click() {
  const bool conserver = chkConserver.Value() == platform::CheckBox::vbChecked;
  if (!conserver && !attentionPersonnalisations())
    return;
  choix_.impression = chkParam(0).Value() == platform::CheckBox::vbChecked;
  choix_.refaireInterdit = chkParam(1).Value() == platform::CheckBox::vbChecked;
  choix_.effacerFaites = chkParam(2).Value() == platform::CheckBox::vbChecked;
  if (EnregistreChoix(choix_, ModeChoisi == 1, conserver))
    ferme();
}

void Paramètres::ouvrePersonnalisation() {
  fraTypeImposer.setVisible(false);
  fraPersonn.setVisible(true);
  lstRévPersonn.Clear();
  const QStringList noms = NomsDeLaClasse(".rvt");
  for (const QString& nom : noms)
    lstRévPersonn.AddItem(nom);
  if (noms.isEmpty()) {
    stop("Aucune révision n'a été créée dans cette classe.");
    return;
  }
  // Read from the files at this point, so changes not saved in an earlier visit are lost. The
  // pupil list is filled in the same order, which lets lstElvPersonn_Click use the row as index.
  travaux_ = LitTravauxPerso();
  lstElvPersonn.Clear();
  for (const TravailPerso& t : travaux_)
    lstElvPersonn.AddItem(t.élève);
  montreTravaux();
}

void Paramètres::montreTravaux() {
  lstPersonn.Clear();
  for (const TravailPerso& t : travaux_)
    lstPersonn.AddItem(t.travail);
}

// The clicked pupil receives all the selected revisions in place of the previous work, since
// Personnalise overwrites travail. With nothing selected, Personnalise refuses and the lists keep
// their content.
void Paramètres::lstElvPersonn_Click() {
  const int i = lstElvPersonn.ListIndex();
  if (i < 0 || i >= travaux_.size())
    return;
  QStringList choisies;
  for (int k = 0; k < lstRévPersonn.ListCount(); ++k)
    if (lstRévPersonn.Selected(k))
      choisies << lstRévPersonn.List(k);
  if (Personnalise(travaux_[i], choisies))
    montreTravaux();
  lstElvPersonn.setListIndex(-1);
}

// lblCmdSauve belongs to the form itself, not to a frame, so it must be hidden on its own. choix_
// is left as it is.
void Paramètres::ferme() {
  fraImposer.setVisible(false);
  fraParam.setVisible(false);
  lblCmdSauve.setVisible(false);
  fraTypeImposer.setVisible(true);
}

} // namespace revision
